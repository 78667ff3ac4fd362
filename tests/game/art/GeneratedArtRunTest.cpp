// The game run on the generated art library: start-up through the loading clip to the title
// screen, the title screen's controls and the badge panel. Every run must end without one
// "missing art:" line in the log, so a name the code asks for and the art lacks fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MissingArtWatch.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "platform/sdl/Headless.h"
#include "screens/IntroScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"

namespace ph::test {
namespace {

class GeneratedArtRun : public ::testing::Test {
 protected:
  void TearDown() override {
    if (game) game->removeFromParent();
    game.reset();
    headless.stepFrames(1);
    EXPECT_TRUE(watch.noMissingArt());
  }

  // Start-up on a window of this size, up to the title screen.
  void startUp(int width, int height) {
    ASSERT_TRUE(headless.runtime().library().hasSymbol("splashScreenMC")) << "no generated library";
    headless.setStageSize(width, height);
    game = std::make_shared<GameModule>(headless.runtime());
    headless.stage().addChild(game);
    game->initGame();
    ASSERT_TRUE(game->preloadMC);
    for (int frame = 0; frame < 1000 && !game->splashScreen; ++frame) headless.stepFrames(1);
    ASSERT_TRUE(game->splashScreen);
    headless.stepFrames(5);
  }
  px::DisplayObjectPtr titlePart(const std::string& path) { return game->splashScreen->clip->findByPath(path); }
  px::ClipPtr settingsPanel() { return std::dynamic_pointer_cast<px::Clip>(titlePart("settings")); }
  // A press and release at the middle of a part of the title screen, as the player would.
  void pressTitlePart(const std::string& path) {
    auto part = titlePart(path);
    ASSERT_TRUE(part) << path;
    const px::Rect b = part->getBounds(&headless.stage());
    headless.press(b.x + b.width / 2, b.y + b.height / 2);
    headless.release(b.x + b.width / 2, b.y + b.height / 2);
    headless.stepFrames(1);
  }

  // The same for a part of the save-slot screen, once the row or panel holding it has come in.
  void pressSlotPart(const std::string& path) {
    ASSERT_TRUE(game->slotSelectScreen);
    auto part = game->slotSelectScreen->clip->findByPath(path);
    ASSERT_TRUE(part) << path;
    const px::Rect b = part->getBounds(&headless.stage());
    headless.press(b.x + b.width / 2, b.y + b.height / 2);
    headless.release(b.x + b.width / 2, b.y + b.height / 2);
    headless.stepFrames(30);
  }

  MissingArtWatch watch;  // first made, last gone: it hears the teardown too
  px::sdl::Headless headless{480, 320, PATTYHAUS_TEST_ASSETS};
  std::shared_ptr<GameModule> game;
};

struct WindowCase {
  const char* name;
  int width, height;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name << " " << c.width << "x" << c.height; }

class StartUpOnGeneratedArt : public GeneratedArtRun, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(StartUpOnGeneratedArt, ReachesTheTitleScreen) {
  startUp(GetParam().width, GetParam().height);
  EXPECT_FALSE(game->preloadMC);
  EXPECT_EQ(game->bitmapManager->sheetsRendered, 117);
  // The day's loading clip writes its message the same way.
  game->prepareGameAssets();
  headless.stepFrames(1);
}

// The widest window shows the border's corners and the notched phone's smaller message.
INSTANTIATE_TEST_SUITE_P(Windows, StartUpOnGeneratedArt,
                         ::testing::Values(WindowCase{"Plain", 480, 320}, WindowCase{"Wide", 1136, 640},
                                           WindowCase{"Notched", 2400, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tall window is fitted by its width with bars above and below: the title's buttons are
// all inside it and take presses.
TEST_F(GeneratedArtRun, APortraitWindowShowsTheWholeTitle) {
  startUp(400, 700);
  EXPECT_EQ(game->appLeftOffset, 0);
  EXPECT_GT(game->appTopOffset, 0);
  for (const char* path : {"play_btn", "moregames_btn", "settings_btn"}) {
    const px::Rect b = titlePart(path)->getBounds(&headless.stage());
    EXPECT_GE(b.x, 0) << path;
    EXPECT_GE(b.y, 0) << path;
    EXPECT_LE(b.right(), 400) << path;
    EXPECT_LE(b.bottom(), 700) << path;
  }
  if (const char* keep = std::getenv("PATTYHAUS_PORTRAIT_PNG")) headless.screenshot(keep);
  pressTitlePart("moregames_btn");
  EXPECT_EQ(headless.urls().opened.size(), 1u);
  pressTitlePart("play_btn");
  headless.stepFrames(30);
  EXPECT_TRUE(game->slotSelectScreen);
}

TEST_F(GeneratedArtRun, TitleSettingsPanelOpensSwitchesSoundAndCloses) {
  startUp(480, 320);
  pressTitlePart("settings_btn");
  headless.stepFrames(15);
  EXPECT_EQ(settingsPanel()->currentLabel(), "show");
  EXPECT_FALSE(settingsPanel()->isPlaying());
  pressTitlePart("settings/inside/mute_btn");
  EXPECT_TRUE(game->soundManager->isMute);
  pressTitlePart("settings/inside/unmute_btn");
  EXPECT_FALSE(game->soundManager->isMute);
  pressTitlePart("settings/inside/back_btn");
  headless.stepFrames(15);
  EXPECT_EQ(settingsPanel()->currentLabel(), "hide");
}

TEST_F(GeneratedArtRun, TitleMoreGamesPressOpensThePage) {
  startUp(480, 320);
  pressTitlePart("moregames_btn");
  EXPECT_EQ(headless.urls().opened.size(), 1u);
}

// Play, a new game on slot 1, the cook, the whole intro: the save-slot screen fills its cards
// (rank digits included) and both cooks' intros run to the day's set-up.
TEST_F(GeneratedArtRun, NewGameThroughTheSaveSlotScreenAndTheIntro) {
  for (const char* cook : {"characters/dovran", "characters/selwa"}) {
    startUp(480, 320);
    pressTitlePart("play_btn");
    headless.stepFrames(30);
    pressSlotPart("slots/slot1MC/new_btn");
    pressSlotPart(cook);
    for (int frame = 0; frame < 120 && !game->introScreen; ++frame) headless.stepFrames(1);
    ASSERT_TRUE(game->introScreen) << cook;
    for (int frame = 0; frame < 600 && game->introScreen; ++frame) headless.stepFrames(1);
    EXPECT_FALSE(game->introScreen) << cook;
    // Back at the title, the filled card is drawn, then erased for the next cook.
    game->quitToTitle();
    headless.stepFrames(5);
    pressTitlePart("play_btn");
    headless.stepFrames(30);
    ASSERT_TRUE(game->slotSelectScreen);
    game->userData->eraseSlot(1);
    game->removeFromParent();
    game.reset();
    headless.stepFrames(1);
  }
}

TEST_F(GeneratedArtRun, BadgePanelComesDownWithItsIconAndGoes) {
  startUp(480, 320);
  game->userData->createNewSlot(1, "Dovran", "dovran");
  game->challengeManager->recordPayDay();
  ASSERT_TRUE(game->challengeManager->badgeDropdown);
  const px::ClipPtr panel = game->challengeManager->badgeDropdown;
  for (int frame = 0; frame < 400 && game->challengeManager->badgeDropdown; ++frame) headless.stepFrames(1);
  EXPECT_FALSE(game->challengeManager->badgeDropdown);
  ASSERT_TRUE(game->challengeManager->thumbIcon);
  EXPECT_NE(game->challengeManager->thumbIcon->bitmapData, nullptr);
  EXPECT_EQ(game->challengeManager->thumbIcon->parent(), panel->findByPath("panel").get());
}

// A save folder that can't be written: the new game still starts, and the player is told
// once, on top of everything, where the progress should have gone; presses go through.
TEST_F(GeneratedArtRun, AnUnwritableSaveFolderIsToldOnceAndPlayGoesOn) {
  startUp(960, 640);
  const std::filesystem::path folder = headless.saveDir();
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "a file where the save folder was";
  auto notices = [&] {
    std::vector<px::ClipPtr> found;
    for (const auto& child : game->badgeOverlay->children())
      if (auto clip = std::dynamic_pointer_cast<px::Clip>(child); clip && clip->symbolName() == "saveFailedNoticeMC")
        found.push_back(clip);
    return found;
  };
  EXPECT_TRUE(notices().empty());
  pressTitlePart("play_btn");
  headless.stepFrames(30);
  pressSlotPart("slots/slot1MC/new_btn");
  pressSlotPart("characters/dovran");
  ASSERT_EQ(notices().size(), 1u);
  const px::ClipPtr notice = notices().front();
  auto message = std::dynamic_pointer_cast<px::TextField>(notice->findByPath("message_txt"));
  ASSERT_TRUE(message);
  EXPECT_NE(message->text().find(folder.filename().string()), std::string::npos) << message->text();
  EXPECT_LE(message->textWidth(), message->boxWidth + 0.5);
  EXPECT_FALSE(notice->mouseEnabled);
  EXPECT_FALSE(notice->mouseChildren);
  if (const char* keep = std::getenv("PATTYHAUS_NOTICE_PNG")) headless.screenshot(keep);
  // Play goes on: the intro comes, and a second failure tells nothing new.
  for (int frame = 0; frame < 120 && !game->introScreen; ++frame) headless.stepFrames(1);
  EXPECT_TRUE(game->introScreen);
  game->userData->saveData();
  EXPECT_EQ(notices().size(), 1u);
  for (int frame = 0; frame < 400 && !notices().empty(); ++frame) headless.stepFrames(1);
  EXPECT_TRUE(notices().empty()) << "the notice fades after a few seconds";
  std::filesystem::remove(folder);
}

}  // namespace
}  // namespace ph::test
