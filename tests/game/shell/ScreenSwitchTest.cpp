// Showing and removing screens: one of each kind at most, safe removal, the pause memory of
// the pause menu, and the title screen's reset.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "events/GameControls.h"

namespace ph::test {
namespace {

struct PairCase {
  ScreenKind kind;
  void (GameModule::*show)();
  void (GameModule::*remove)();
};

class Screens : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->removeSplashScreen();
    log.clear();
  }
};

class ScreenPair : public Screens, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ScreenPair, BuildsOnceAndRemovesOnce) {
  const PairCase& c = GetParam();
  const std::string name = screenKindName(c.kind);
  (game.get()->*c.show)();
  (game.get()->*c.show)();
  EXPECT_EQ(factory->countMade(name), 1);
  ASSERT_TRUE(game->screen(c.kind));
  std::weak_ptr<OwnedObject> shown = game->screen(c.kind);
  (game.get()->*c.remove)();
  (game.get()->*c.remove)();
  EXPECT_EQ(std::count(log.begin(), log.end(), name + ".destroy"), 1);
  EXPECT_FALSE(game->screen(c.kind));
  // Freed after the frame, so a screen may remove itself from its own handler.
  EXPECT_FALSE(shown.expired());
  h.tick();
  EXPECT_TRUE(shown.expired());
  (game.get()->*c.show)();
  EXPECT_EQ(factory->countMade(name), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPair,
    ::testing::Values(PairCase{ScreenKind::Splash, &GameModule::showSplashScreen, &GameModule::removeSplashScreen},
                      PairCase{ScreenKind::SlotSelect, &GameModule::showSlotSelectScreen,
                               &GameModule::removeSlotSelectScreen},
                      PairCase{ScreenKind::Intro, &GameModule::showIntroScreen, &GameModule::removeIntroScreen},
                      PairCase{ScreenKind::StartDay, &GameModule::showStartDayScreen, &GameModule::removeStartDayScreen},
                      PairCase{ScreenKind::EndOfDay, &GameModule::showEndOfDayScreen, &GameModule::removeEndOfDayScreen},
                      PairCase{ScreenKind::Shop, &GameModule::showShopScreen, &GameModule::removeShopScreen},
                      PairCase{ScreenKind::PayDay, &GameModule::showPayDayScreen, &GameModule::removePayDayScreen},
                      PairCase{ScreenKind::NewCustomer, &GameModule::showNewCustomerScreen,
                               &GameModule::removeNewCustomerScreen},
                      PairCase{ScreenKind::NewTopping, &GameModule::showNewToppingScreen,
                               &GameModule::removeNewToppingScreen},
                      PairCase{ScreenKind::Menu, &GameModule::showMenuScreen, &GameModule::removeMenuScreen}),
    [](const auto& info) { return std::string(screenKindName(info.param.kind)); });

TEST_F(Screens, ThePanelIsBuiltOnceWithTheFirstRecord) {
  game->showStartDayPanel(YesterdayRecord{"$1.00", "10", 0.5, 2});
  game->showStartDayPanel();
  EXPECT_EQ(factory->countMade("StartDayPanel"), 1);
  ASSERT_TRUE(factory->lastYesterday);
  EXPECT_EQ(factory->lastYesterday->points, "10");
  game->removeStartDayPanel();
  game->removeStartDayPanel();
  EXPECT_EQ(std::count(log.begin(), log.end(), "StartDayPanel.destroy"), 1);
}

TEST_F(Screens, ADestroyThatAsksForItsOwnRemovalRunsOnce) {
  game->showSlotSelectScreen();
  object("SlotSelectScreen")->onCall = [&](const std::string& op) {
    if (op == "destroy") game->removeSlotSelectScreen();
  };
  game->removeSlotSelectScreen();
  EXPECT_EQ(std::count(log.begin(), log.end(), "SlotSelectScreen.destroy"), 1);
}

// Operations on the pause memory, in order: O open the menu, C close it, P pause by hand
// (as the background does), D / A the application leaving and coming back.
struct MenuCase {
  const char* name;
  const char* ops;
  bool paused;
};

class PauseMemory : public Screens {};
class PauseMemoryTable : public Screens, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PauseMemoryTable, RestoresThePauseFromBeforeTheMenu) {
  const MenuCase& c = GetParam();
  for (const char* op = c.ops; *op; ++op) {
    switch (*op) {
      case 'O': game->showMenuScreen(); break;
      case 'C': game->removeMenuScreen(); break;
      case 'P': game->isPaused = true; break;
      case 'D': game->handleAppDeactivate(); break;
      case 'A': game->handleAppActivate(); break;
    }
  }
  EXPECT_EQ(game->isPaused, c.paused);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PauseMemoryTable,
    ::testing::Values(MenuCase{"OpenIsPaused", "O", true}, MenuCase{"OpenClose", "OC", false},
                      MenuCase{"PausedBeforeOpenClose", "POC", true},
                      MenuCase{"SecondOpenKeepsTheMemory", "OOC", false},
                      MenuCase{"BackgroundDuringTheMenu", "ODAC", false},
                      MenuCase{"BackgroundAfterTheMenu", "OCDA", false},
                      MenuCase{"CloseWithoutAMenuRestoresTheMemory", "OCPC", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMemory, AMenuThatCannotBeBuiltLeavesThePauseAlone) {
  factory->missingScreens = {ScreenKind::Menu};
  game->showMenuScreen();
  EXPECT_FALSE(game->isPaused);
  EXPECT_FALSE(game->screen(ScreenKind::Menu));
  game->removeMenuScreen();
  EXPECT_FALSE(game->isPaused);
}

TEST_F(Screens, TheTitleClosesTheResultsAndTheMenuAndClearsThePause) {
  game->showEndOfDayScreen();
  game->isPaused = true;
  game->showMenuScreen();
  log.clear();
  game->showSplashScreen();
  EXPECT_EQ(log, (CallLog{"EndOfDayScreen.destroy", "MainMenuScreen.destroy", "SplashScreen.create"}));
  EXPECT_FALSE(game->isPaused);
  EXPECT_FALSE(game->wasPaused);
  // Shown again while it is up: the reset still happens, the screen is not rebuilt.
  game->isPaused = true;
  game->showSplashScreen();
  EXPECT_FALSE(game->isPaused);
  EXPECT_EQ(factory->countMade("SplashScreen"), 1);
}

// The real factory: screens that are not in this build are logged and left out safely.
TEST(GameFactoryDefault, ScreensNotInTheBuildAreSafeToAskFor) {
  TraceCapture trace;
  HeadlessRuntime h;
  addShellSymbols(h.runtime->library());
  h.runtime->stage().setSize(480, 320);
  auto game = std::make_shared<GameModule>(*h.runtime);
  h.runtime->stage().addChild(game);
  game->initGame();
  game->showSlotSelectScreen();
  game->showIntroScreen();
  game->showStartDayScreen();
  game->showStartDayPanel();
  game->showEndOfDayScreen();
  game->showShopScreen();
  game->showPayDayScreen();
  game->showNewCustomerScreen();
  game->showNewToppingScreen();
  game->showMenuScreen();
  // A maintainer finds each one named in the log.
  EXPECT_EQ(trace.count(Tracer::WARN_LEVEL, "StartDayScreen is not in this build."), 1);
  EXPECT_EQ(trace.count(Tracer::WARN_LEVEL, "MainMenuScreen is not in this build."), 1);
  // A pause menu that is not built must not leave the game paused.
  EXPECT_EQ(game->isPaused, game->screen(ScreenKind::Menu) != nullptr);
  game->quitToTitle();
  game->removeSlotSelectScreen();
  game->removeIntroScreen();
  game->removeStartDayScreen();
  game->removeEndOfDayScreen();
  game->removePayDayScreen();
  game->removeNewCustomerScreen();
  game->removeNewToppingScreen();
  for (int k = 1; k < SCREEN_KIND_COUNT; ++k) EXPECT_FALSE(game->screen(static_cast<ScreenKind>(k)));
  h.tick();
  game->setupGame();
  // A second preparation joins the running one; the customers' sheets (missing here) end it.
  game->prepareGameAssets();
  for (int turn = 0; turn < 100 && game->preloadMC; ++turn) h.runtime->pump();
  EXPECT_FALSE(game->preloadMC);
  h.tick();
  EXPECT_EQ(game->controls->gameplayTimer, 1);
  game->removeGame();
  EXPECT_FALSE(game->controls);
  h.finish(game);
}

}  // namespace
}  // namespace ph::test
