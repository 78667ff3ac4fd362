// The story intro with the game's own art: which cook's story plays, the music's turn to the
// grill on frame 337, the end on the last frame, and skipping.
#include "screens/IntroScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "SlotScreensWorld.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "platform/SymbolLibrary.h"

namespace {

using slotstest::SlotScreensWorld;

// Fixture for the intro tests. The world member lives as long as the test, and the clip pointer is
// kept beside it so that a test can still question the clip after the game has dropped its intro
// screen.
class Intro : public ::testing::Test {
 protected:
  SlotScreensWorld world;

  // Fills the clip member from the new screen. A failed assertion here returns from this helper
  // alone, leaving the clip null.
  void open(const std::string& character = "dovran") {
    world.game->userData->createNewSlot(1, "", character);
    world.game->showIntroScreen();
    ASSERT_NE(world.game->introScreen, nullptr);
    clip = world.game->introScreen->clip;
  }
  // Frames until the intro has handed over (or a limit); the track asked for on each frame
  // is checked against the frame the clip stood on.
  int runToTheEnd(int limit = 1000) {
    // Counts the frame that hands over too. An intro that never ends gives back the limit, so the
    // caller's comparison fails instead of the test hanging.
    int n = 0;
    while (world.game->introScreen && n < limit) {
      world.frames(1);
      ++n;
      // The screen may go during the frame just run, so the music of that last frame is left to
      // the caller to check.
      if (!world.game->introScreen) break;
      const int frame = clip->currentFrame();
      EXPECT_EQ(world.musicTrack(), frame < ph::IntroScreen::GRILL_MUSIC_FRAME ? "build" : "grill") << frame;
    }
    return n;
  }
  // The controls are null until the day is set up, which makes them the sign of the hand-over.
  bool dayWasSetUp() const { return world.game->controls != nullptr; }

  px::ClipPtr clip;
};

TEST_F(Intro, EachCookHasAStoryLongEnoughThatASkipNeverLandsOnTheMusicFrame) {
  px::SymbolLibrary& library = world.headless.runtime().library();
  for (const char* name : {"intro_dovran_MC", "intro_selwa_MC"}) {
    auto symbol = library.symbol(name);
    ASSERT_NE(symbol, nullptr) << name;
    // The skip goes to the next-to-last frame, which must lie beyond the music frame.
    EXPECT_GT(symbol->totalFrames - 1, ph::IntroScreen::GRILL_MUSIC_FRAME) << name;
    // A stop before the last frame would hold the story there and the hand-over would never come.
    for (int stop : symbol->stops) EXPECT_EQ(stop, symbol->totalFrames) << name << " stops early";
    auto made = library.create(name);
    EXPECT_NE(made->getChildByName("skip_btn"), nullptr) << name;
  }
}

struct CookCase {
  const char* character;
  const char* symbol;
};

class IntroCook : public Intro, public ::testing::WithParamInterface<CookCase> {};

TEST_P(IntroCook, PlaysTheStoryOfTheSlotsCook) {
  // Sets the cook directly instead of through open(), so the fixture's own clip stays null in
  // these cases.
  world.game->userData->whichCharacter = GetParam().character;
  world.game->showIntroScreen();
  ASSERT_NE(world.game->introScreen, nullptr);
  EXPECT_EQ(world.game->introScreen->clip->symbolName(), GetParam().symbol);
  EXPECT_EQ(world.game->introScreen->clip->parent(), world.game->gameOverlay.get());
}

// The last two cases pin the fallback: an empty name, and "Selwa" with a capital, both play
// Dovran's story, as the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Cooks, IntroCook,
                         ::testing::Values(CookCase{"dovran", "intro_dovran_MC"}, CookCase{"selwa", "intro_selwa_MC"},
                                           CookCase{"", "intro_dovran_MC"}, CookCase{"Selwa", "intro_dovran_MC"}),
                         [](const auto& info) {
                           // GoogleTest refuses an empty parameter name, so the empty cook is
                           // listed as "none".
                           return std::string(info.param.character).empty() ? std::string("none")
                                                                             : std::string(info.param.character);
                         });

TEST_F(Intro, WatchedToTheEndTheMusicTurnsToTheGrillAndTheDayIsSetUp) {
  open("selwa");
  EXPECT_EQ(world.musicTrack(), "build");
  const int total = clip->totalFrames();
  // Made on frame 1, the clip reaches its last frame after total - 1 frames.
  EXPECT_EQ(runToTheEnd(), total - 1);
  EXPECT_EQ(world.game->introScreen, nullptr);
  EXPECT_TRUE(dayWasSetUp());
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(world.musicTrack(), "grill");
}

struct SkipCase {
  const char* name;
  int skipOnFrame;
  const char* musicAfter;
};

class IntroSkip : public Intro, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(IntroSkip, HidesTheButtonAndHandsOverOnTheNextFrame) {
  const SkipCase& c = GetParam();
  open();
  while (clip->currentFrame() < c.skipOnFrame) world.frames(1);
  auto skip = clip->getChildByName("skip_btn");
  ASSERT_TRUE(world.tap(skip));
  EXPECT_FALSE(skip->visible);
  EXPECT_FALSE(world.tap(skip)) << "a second press is impossible";
  // The press moves the clip to the next-to-last frame and sets up nothing itself; the following
  // frame reaches the end and hands over.
  EXPECT_EQ(clip->currentFrame(), clip->totalFrames() - 1);
  EXPECT_FALSE(dayWasSetUp());
  world.frames(1);
  EXPECT_EQ(world.game->introScreen, nullptr);
  EXPECT_TRUE(dayWasSetUp());
  EXPECT_EQ(world.musicTrack(), c.musicAfter);
  world.frames(2);
}

// The edge lies between 336 and 337: a skip from 336 jumps past the music frame, so "build" plays
// on, while at 337 the track has already turned.
INSTANTIATE_TEST_SUITE_P(Moments, IntroSkip,
                         ::testing::Values(SkipCase{"at_once", 1, "build"}, SkipCase{"mid_story", 200, "build"},
                                           SkipCase{"just_before_the_grill", 336, "build"},
                                           SkipCase{"on_the_grill_frame", 337, "grill"},
                                           SkipCase{"after_the_grill", 400, "grill"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Intro, DestroyEndsTheFrameHandlerAndTheSkipPress) {
  open();
  world.frames(5);
  // This reference keeps the screen alive after the game lets go of it, so its state can be read.
  auto keep = world.game->introScreen;
  auto skip = clip->getChildByName("skip_btn");
  world.game->removeIntroScreen();
  EXPECT_EQ(keep->clip, nullptr);
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_FALSE(clip->hasEventListener(px::EventType::ENTER_FRAME));
  // Back on the overlay, the clip can receive frames and presses again; left detached, the checks
  // below would pass even with the handlers still attached.
  world.game->gameOverlay->addChild(clip);
  world.tap(skip);
  // A live skip handler would have hidden the button.
  EXPECT_TRUE(skip->visible);
  world.frames(3);
  EXPECT_FALSE(dayWasSetUp());
  clip->removeFromParent();
  // A second destroy, now with a null clip, must do no harm.
  keep->destroy();
}

}  // namespace
