/*
 * Drives the title screen inside a simulated game world and checks what a player would see, hear
 * and open. The fixture builds the screen from the world's game, sends presses to display objects
 * found by path, and reads the results from the sound history, the list of opened pages and the
 * scripted network requests. Frames and clock time pass when a test asks for them, so a promotion
 * test runs a frame, answers the requests and runs another before it looks for buttons. Visible
 * bounds and mute state are taken over while the screen is built, so they must be set before
 * open().
 */
#include "screens/SplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "managers/SoundManager.h"
#include "platform/TextField.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"
#include "game/utils/PromoTestKit.h"

namespace {

using titletest::World;

// The world is declared before the screen, so when the members are destroyed the screen's pointer
// goes first and the game it was built on goes last.
class TitleScreen : public ::testing::Test {
 protected:
  World world;
  std::shared_ptr<ph::SplashScreen> screen;

  void TearDown() override {
    // Null when a test never called open(), as when the game owns its title screen, or when the
    // test ended and reset the screen itself.
    if (screen) screen->destroy();
  }
  void open() {
    // A screen is ended before the next is made, as the root object does.
    if (screen) screen->destroy();
    screen = std::make_shared<ph::SplashScreen>(*world.game);
  }
  // Searches below the screen's current clip, so it can't be used once destroy() has run, which
  // sets that clip to null. A test that looks at a finished screen keeps its own pointer to the
  // clip.
  px::DisplayObjectPtr part(const std::string& path) { return screen->clip->findByPath(path); }
  std::shared_ptr<px::Clip> settings() { return std::dynamic_pointer_cast<px::Clip>(part("settings")); }
  void press(const std::string& path) { world.pressObject(part(path)); }
  // Counts exact file names over the whole history since the world was built or the history was
  // last cleared. A test that wants the sounds of one press clears it first.
  int played(const std::string& name) const {
    auto h = world.soundsPlayed();
    return static_cast<int>(std::count(h.begin(), h.end(), name));
  }
  // Ends the first request cycle with every slot failing.
  void failEveryIcon() {
    // The first frame lets the requests go out, the last lets the failures be taken in. The
    // numbers from open() are indexes into scripted.requests. A failed assertion here leaves this
    // helper, not the test that called it.
    world.frame();
    auto open = world.scripted.open();
    ASSERT_EQ(open.size(), 3u) << "the three icons are asked for at once";
    for (std::size_t r : open) world.scripted.answerError(r);
    world.frame();
  }
};

// ---- The hidden switch ------------------------------------------------------------------

struct CheatCase {
  const char* name;
  const char* steps;  // 'o' opens the panel, '1'..'4' taps that hidden area
  bool cheatMode;
  // How many taps of the sequence stand matched at the end: 4 after 3, 1, 4, 1, and 0 after a
  // wrong tap, a completed run or a reopened panel.
  int hitWhichCheat;
  int switchedOn, switchedOff;  // the two sounds
};

// GoogleTest finds this through the argument's type and prints it in place of the raw bytes of the
// struct.
void PrintTo(const CheatCase& c, std::ostream* os) { *os << c.name << " " << c.steps; }

// WithParamInterface brings in the parameter without a second test base class, since TitleScreen
// already derives from ::testing::Test.
class CheatSwitch : public TitleScreen, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(CheatSwitch, FiveTapsInOrderSwitchCheatMode) {
  const CheatCase& c = GetParam();
  open();
  for (const char* s = c.steps; *s; ++s) {
    // The std::string has to be built first: adding a character to the bare literal would move a
    // pointer instead of appending. Here '3' gives settings/inside/cheat3.
    if (*s == 'o') press("settings_btn");
    else press(std::string("settings/inside/cheat") + *s);
  }
  EXPECT_EQ(world.game->isCheatMode, c.cheatMode);
  EXPECT_EQ(screen->hitWhichCheat, c.hitWhichCheat);
  // Both counts cover the whole run, so the case that switches on and off again expects one of
  // each sound.
  EXPECT_EQ(played("customer_overjoyed.wav"), c.switchedOn);
  EXPECT_EQ(played("customer_pissed.wav"), c.switchedOff);
  // The first switch of a double run has already closed the panel, which is why its steps hold a
  // second 'o' before the second round of taps.
  if (c.switchedOn + c.switchedOff > 0) {
    // The last switch closes the panel as its back button would.
    EXPECT_EQ(settings()->currentLabel(), "hide");
    EXPECT_FALSE(part("settings/inside/back_btn")->visible);
  }
}

// Stops the build when the sequence changes, as the step strings would otherwise go on tapping the
// old one. The muted test further down taps the same five digits.
static_assert(ph::SplashScreen::CHEAT_SEQUENCE[0] == 3 && ph::SplashScreen::CHEAT_SEQUENCE[1] == 1 &&
                  ph::SplashScreen::CHEAT_SEQUENCE[2] == 4 && ph::SplashScreen::CHEAT_SEQUENCE[3] == 1 &&
                  ph::SplashScreen::CHEAT_SEQUENCE[4] == 2,
              "the cases below spell out the sequence");

// In "o3131412" the taps 3 and 1 match, then 3 comes where 4 is due and the count falls to 0. The
// remaining 1, 4, 1, 2 hold no 3 to begin again, so it stays 0. In "o3431412" the wrong 4 is
// followed by a complete 3, 1, 4, 1, 2, which does switch. The names become part of the test
// names, so they must be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CheatSwitch,
    ::testing::Values(CheatCase{"complete", "o31412", true, 0, 1, 0},
                      CheatCase{"twice_switches_back_off", "o31412o31412", false, 0, 1, 1},
                      CheatCase{"four_of_five", "o3141", false, 4, 0, 0},
                      CheatCase{"wrong_last_tap", "o31413", false, 0, 0, 0},
                      // The wrong tap is a 3, which begins the sequence, yet counts for nothing.
                      CheatCase{"wrong_tap_does_not_restart", "o3131412", false, 0, 0, 0},
                      CheatCase{"reopening_loses_progress", "o31o412", false, 0, 0, 0},
                      CheatCase{"after_a_reset_a_full_run_counts", "o3431412", true, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No sound can confirm the switch here, so the flag and the panel's label do. The master volume
// still at 0 shows that switching doesn't lift the mute.
TEST_F(TitleScreen, WhileMutedTheSwitchStillWorksAndClosesThePanel) {
  open();
  press("settings_btn");
  press("settings/inside/mute_btn");
  ASSERT_TRUE(world.game->soundManager->isMute);
  // Looping over a std::string gives just the five digits; the bare literal would also yield its
  // closing zero character.
  for (char c : std::string("31412")) press(std::string("settings/inside/cheat") + c);
  EXPECT_TRUE(world.game->isCheatMode);
  EXPECT_EQ(settings()->currentLabel(), "hide");
  EXPECT_DOUBLE_EQ(world.sound.masterVolume(), 0);
}

// ---- Layout -----------------------------------------------------------------------------

TEST_F(TitleScreen, PlacesFiveChildrenByTheVisibleWidth) {
  struct Case {
    double width;
    double promo1, promo3, settingsBtn, moreGamesBtn, copyright;
  };
  // 524 lies halfway between 480 and 568, and 631 halfway between 568 and 694, and their values
  // are the rounded midpoints: the settings button goes from 69 to -24, so 22.5 becomes 23. At 570
  // the change since 568 is too small to show after rounding, and 800 repeats the values of 694.
  const std::vector<Case> cases = {
      {480, 130, 278, 69, 352, 0},     {524, 120, 288, 23, 400, -22},  // 22.5 and 399.5 round up
      {568, 110, 298, -24, 447, -44},  {570, 110, 298, -24, 447, -44},
      {631, 110, 298, -37, 462, -58},  // -37.5 rounds up to -37
      {694, 110, 298, -51, 477, -72},  {800, 110, 298, -51, 477, -72},
  };
  for (const Case& c : cases) {
    // Widens the 480-unit stage evenly on both sides: a width of 524 gives -22 and 502. This has
    // to come before open(), which does the layout.
    world.game->OFFSCREEN_LEFT = -(c.width - 480) / 2;
    world.game->OFFSCREEN_RIGHT = 480 + (c.width - 480) / 2;
    open();
    EXPECT_DOUBLE_EQ(part("promo1")->x, c.promo1) << c.width;
    EXPECT_DOUBLE_EQ(part("promo3")->x, c.promo3) << c.width;
    EXPECT_DOUBLE_EQ(part("settings_btn")->x, c.settingsBtn) << c.width;
    EXPECT_DOUBLE_EQ(part("moregames_btn")->x, c.moreGamesBtn) << c.width;
    EXPECT_DOUBLE_EQ(part("copyright")->x, c.copyright) << c.width;
    EXPECT_DOUBLE_EQ(part("promo2")->x, 204) << "promo2 stays where the art puts it";
    EXPECT_DOUBLE_EQ(part("promo1")->y, 230);
    EXPECT_DOUBLE_EQ(part("settings_btn")->y, 260);
    // A resize while shown moves nothing.
    world.game->OFFSCREEN_LEFT = -80;
    // With -80 on the left this makes a visible width of 640, which none of the cases uses.
    world.game->OFFSCREEN_RIGHT = 560;
    world.frame();
    EXPECT_DOUBLE_EQ(part("settings_btn")->x, c.settingsBtn) << c.width;
    // Ended before the next pass changes the bounds, so no screen is alive while they are set.
    screen->destroy();
    screen.reset();
  }
}

// ---- Settings panel ---------------------------------------------------------------------

TEST_F(TitleScreen, SettingsPanelOpensClosesAndSwitchesSound) {
  open();
  auto version = std::dynamic_pointer_cast<px::TextField>(part("settings/inside/version_txt"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "Version 1.3.2");
  EXPECT_TRUE(part("settings/inside/mute_btn")->visible);
  EXPECT_FALSE(part("settings/inside/unmute_btn")->visible);

  // Drops whatever was played while the screen opened, so the count below belongs to the press
  // alone.
  world.sound.history.clear();
  press("settings_btn");
  EXPECT_EQ(played("buttonclick.wav"), 2);
  EXPECT_TRUE(settings()->visible);
  EXPECT_EQ(settings()->currentLabel(), "show");
  EXPECT_TRUE(part("settings/inside/back_btn")->visible);

  press("settings/inside/mute_btn");
  EXPECT_TRUE(world.game->soundManager->isMute);
  EXPECT_FALSE(part("settings/inside/mute_btn")->visible);
  EXPECT_TRUE(part("settings/inside/unmute_btn")->visible);

  // The mute press may have left entries of its own; the count after the unmute press must not
  // include them.
  world.sound.history.clear();
  press("settings/inside/unmute_btn");
  EXPECT_FALSE(world.game->soundManager->isMute);
  EXPECT_TRUE(part("settings/inside/mute_btn")->visible);
  EXPECT_FALSE(part("settings/inside/unmute_btn")->visible);
  EXPECT_EQ(played("buttonclick.wav"), 1);

  press("settings/inside/back_btn");
  EXPECT_EQ(settings()->currentLabel(), "hide");
  EXPECT_FALSE(part("settings/inside/back_btn")->visible);
}

TEST_F(TitleScreen, PlaysTheTitleMusic) {
  open();
  // Lets 1500 of clock time pass in steps of 100, by which point the title track must have reached
  // full volume.
  for (int i = 0; i < 15; ++i) world.advance(100);
  EXPECT_DOUBLE_EQ(world.game->soundManager->trackVolume("title"), 1);
  EXPECT_DOUBLE_EQ(world.game->soundManager->trackVolume("grill"), 0);
}

TEST_F(TitleScreen, AMutedGameOpensWithTheUnmuteButton) {
  // Muted before the screen exists, so the right button has to be picked while it is built and not
  // by a press.
  world.game->soundManager->muteSound();
  open();
  EXPECT_FALSE(part("settings/inside/mute_btn")->visible);
  EXPECT_TRUE(part("settings/inside/unmute_btn")->visible);
}

// ---- More games -------------------------------------------------------------------------

TEST_F(TitleScreen, MoreGamesOpensThePageOutsideEachTime) {
  open();
  press("moregames_btn");
  press("moregames_btn");
  // The platform is added to the configured address as a query. Two presses give two equal
  // entries, as repeated presses aren't merged.
  const std::string page = world.game->apiHelper->settings.moreGamesURL + "?platform=Android";
  EXPECT_EQ(world.urls.opened, (std::vector<std::string>{page, page}));
  EXPECT_FALSE(part("moregamesMC")->visible);
}

TEST_F(TitleScreen, AMoreGamesAddressOffTheAllowListIsDropped) {
  // Two rejected forms: plain http here, and https with a different host below. The screen is
  // opened again after each change, and one check at the end covers both presses.
  world.game->apiHelper->settings.moreGamesURL = "http://www.corvane.example/mobileapps_phone.html";
  open();
  press("moregames_btn");
  world.game->apiHelper->settings.moreGamesURL = "https://elsewhere.example/mobileapps_phone.html";
  open();
  press("moregames_btn");
  EXPECT_TRUE(world.urls.opened.empty());
}

// ---- Promotion row ----------------------------------------------------------------------

TEST_F(TitleScreen, ButtonsReadyBeforehandShowOnTheFirstFrame) {
  // As an earlier title screen left them.
  const auto& links = world.game->apiHelper->settings.defaultPromoURLs;
  // Slots count from 1 and the links from 0, hence n - 1. The default links go in before the load,
  // because the slots fall back on them when their icons fail.
  for (int n = 1; n <= 3; ++n) world.loader().setDefaultPromoURL(n, links[static_cast<std::size_t>(n - 1)]);
  world.loader().loadPromoButtonImages();
  failEveryIcon();
  ASSERT_TRUE(world.loader().areAllIconsAvailable());
  // Taken after the first three requests, so that the difference at the end shows what the new
  // screen asked for itself.
  std::size_t before = world.scripted.requests.size();
  open();
  // Ready buttons don't appear while the screen is built; its first frame brings them in.
  EXPECT_FALSE(part("promo1")->visible);
  world.frame();
  for (int n = 1; n <= 3; ++n) {
    auto slot = std::dynamic_pointer_cast<px::Container>(part("promo" + std::to_string(n)));
    EXPECT_TRUE(slot->visible);
    auto holder = std::dynamic_pointer_cast<px::Container>(slot->getChildByName("holder"));
    // The holder must contain the loader's own button object, so the screen shows what the loader
    // keeps and builds no second set.
    EXPECT_TRUE(holder->contains(world.loader().button(n).get())) << n;
  }
  auto label = std::dynamic_pointer_cast<px::Container>(part("promolabel"));
  EXPECT_TRUE(label->visible);
  EXPECT_FALSE(label->mouseEnabled);
  EXPECT_FALSE(label->mouseChildren);
  // The screen asked again: slot 1 alone is fetched anew.
  ASSERT_EQ(world.scripted.requests.size(), before + 1);
  EXPECT_NE(world.scripted.requests.back().url.find("_icon1.png"), std::string::npos);
  // A fallback button opens its default store link.
  world.pressObject(world.loader().button(2));
  EXPECT_EQ(world.urls.opened, std::vector<std::string>{world.game->apiHelper->settings.defaultPromoURLs[1]});
}

TEST_F(TitleScreen, ButtonsAppearOnceTheFetchEnds) {
  open();
  // Here the screen itself passes the default links to the loader while it is built.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(world.loader().defaultLink(n), world.game->apiHelper->settings.defaultPromoURLs[static_cast<std::size_t>(n - 1)]);
  }
  // The icons are still unanswered in these two frames, so the row has to stay hidden.
  world.frame();
  world.frame();
  EXPECT_FALSE(part("promo3")->visible);
  failEveryIcon();
  // One more frame, so the result doesn't hang on whether the screen or the loader ran first in
  // the frame that ended the fetch.
  world.frame();
  EXPECT_TRUE(part("promo3")->visible);
  EXPECT_TRUE(part("promolabel")->visible);
}

TEST_F(TitleScreen, LeavingBeforeTheButtonsAreReadyStopsEverything) {
  open();
  world.frame();
  // Clip and holder are fetched now because destroy() clears the screen's pointer to them.
  auto clip = screen->clip;
  auto holder = std::dynamic_pointer_cast<px::Container>(clip->findByPath("promo1/holder"));
  auto inFlight = world.scripted.open();
  ASSERT_EQ(inFlight.size(), 3u);
  screen->destroy();
  for (std::size_t r : inFlight) EXPECT_TRUE(world.scripted.requests[r].cancelled);
  EXPECT_FALSE(clip->hasEventListener(px::EventType::ENTER_FRAME));
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(screen->clip, nullptr);
  EXPECT_EQ(screen->gameObj, nullptr);
  // Far more time than the other tests need for a fetch, so a timer left running would have its
  // chance to fill the holder.
  world.advance(40000);
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_FALSE(clip->findByPath("promo1")->visible);
  // Presses on the old clip reach no handler.
  world.sound.history.clear();
  // The clip goes back on the stage so that the press can reach it; silence then means its
  // handlers are gone, not that it was off the stage.
  world.game->gameStage->addChild(clip);
  world.pressObject(clip->findByPath("play_btn"));
  EXPECT_EQ(played("buttonclick.wav"), 0);
  clip->removeFromParent();
  screen->destroy();  // a second call does nothing
  screen.reset();
}

// ---- Play -------------------------------------------------------------------------------

TEST_F(TitleScreen, PlayLeavesTheTitleScreen) {
  // The game makes and owns this screen, so the fixture's pointer stays null and TearDown has
  // nothing to end.
  world.game->showSplashScreen();
  ASSERT_NE(world.game->splashScreen, nullptr);
  // This pointer outlives the screen, which is destroyed while its own button press is still being
  // handled.
  auto clip = world.game->splashScreen->clip;
  world.sound.history.clear();
  world.pressObject(clip->findByPath("play_btn"));
  EXPECT_EQ(played("buttonclick.wav"), 1);
  EXPECT_EQ(world.game->splashScreen, nullptr);
  EXPECT_EQ(clip->parent(), nullptr);
  // Runs one more frame to bring out anything that still refers to the screen that has gone.
  world.frame();
}

}  // namespace
