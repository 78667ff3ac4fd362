// The day's life cycle: building the day's objects, preparing and starting the day, ending
// it, tearing it down in two phases, and quitting to the title.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "events/GameControls.h"
#include "managers/SoundManager.h"

namespace ph::test {
namespace {

// Drives the game through whole days and compares the shared call log with complete sequences, so
// a missing, extra or reordered call fails just as wrong state does. The log is emptied before the
// step under check. Teardown has two phases: destroy is called on the day's objects and the game
// drops its handles at once, but the memory is released only when h.tick() finishes the frame.
// Weak pointers observe that second phase without keeping anything alive.
const CallLog DAY_CREATED = {"CustomerManager.create", "TicketManager.create",   "GameHUD.create",
                             "OrderScreen.create",     "GrillScreen.create",     "BuildScreen.create",
                             "TakeOrderScreen.create", "GiveOrderScreen.create"};
// The same order as creation, not the reverse, so CustomerManager goes first and GiveOrderScreen
// last.
const CallLog DAY_DESTROYED = {"CustomerManager.destroy", "TicketManager.destroy",   "GameHUD.destroy",
                               "OrderScreen.destroy",     "GrillScreen.destroy",     "BuildScreen.destroy",
                               "TakeOrderScreen.destroy", "GiveOrderScreen.destroy"};
// Upgrades reach all five stations, grill and build first, before the HUD starts and customers
// begin to spawn.
const CallLog DAY_STARTED = {"GrillScreen.initStationUpgrades",     "BuildScreen.initStationUpgrades",
                             "OrderScreen.initStationUpgrades",     "TakeOrderScreen.initStationUpgrades",
                             "GiveOrderScreen.initStationUpgrades", "GameHUD.startHUD",
                             "CustomerManager.startSpawningCustomers"};

CallLog concat(std::initializer_list<CallLog> parts) {
  CallLog all;
  for (const CallLog& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class DayLifeCycle : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->removeSplashScreen();
    log.clear();
  }
};

TEST_F(DayLifeCycle, DayOneBuildsTheDayThenTheStartOfDayScreen) {
  // Both values start out wrong, so the checks below pass only if setupGame itself turns training
  // on and puts the step back to 1.
  game->training = false;
  game->trainingStep = 9;
  game->setupGame();
  EXPECT_EQ(log, concat({DAY_CREATED, {"StartDayScreen.create"}}));
  EXPECT_TRUE(game->controls);
  EXPECT_TRUE(game->dayExists());
  EXPECT_TRUE(game->training);
  EXPECT_EQ(game->trainingStep, 1);
  EXPECT_EQ(game->controls->gameplayTimer, 0);
}

struct LaterDayCase {
  int day;
  bool withRecord;
  int cookTime;
};

class LaterDay : public DayLifeCycle, public ::testing::WithParamInterface<LaterDayCase> {};

TEST_P(LaterDay, OpensThePanelWithTheRecordGiven) {
  const LaterDayCase& c = GetParam();
  setCurrentDay(*game, c.day);
  // Starts true so that setupGame has to switch it off: for days 2 and 8 the comparison with day 1
  // below is false.
  game->training = true;
  std::optional<YesterdayRecord> record;
  if (c.withRecord) record = YesterdayRecord{"$12.34", "1,200", 0.25, 3};
  game->setupGame(record);
  EXPECT_EQ(log, concat({DAY_CREATED, {"StartDayPanel.create"}}));
  EXPECT_EQ(game->training, c.day == 1);
  ASSERT_EQ(factory->lastYesterday.has_value(), c.withRecord);
  if (c.withRecord) {
    EXPECT_EQ(factory->lastYesterday->tips, "$12.34");
  }
  game->startGame();
  EXPECT_EQ(game->totalCookTime, c.cookTime);
}

// Day 2 runs with and without a record, as the record is optional and the panel must open either
// way. Day 8 expects the same 5200 as day 2, against 4200 on the first day.
INSTANTIATE_TEST_SUITE_P(Days, LaterDay,
                         ::testing::Values(LaterDayCase{2, true, 5200}, LaterDayCase{2, false, 5200},
                                           LaterDayCase{8, true, 5200}));

TEST_F(DayLifeCycle, StartingTheDayRunsItsStepsInOrder) {
  game->setupGame();
  // Leftovers which startGame must replace: the flag goes back to false and the cook time from 1
  // to 4200.
  game->dayIsOver = true;
  game->totalCookTime = 1;
  log.clear();
  game->startGame();
  EXPECT_EQ(log, DAY_STARTED);
  EXPECT_FALSE(game->dayIsOver);
  EXPECT_EQ(game->totalCookTime, 4200);
}

TEST_F(DayLifeCycle, PreparingLoadsTheCustomersBehindTheLoadingClip) {
  game->setupGame();
  game->removeStartDayScreen();
  log.clear();
  game->prepareGameAssets();
  EXPECT_EQ(log, CallLog{"CustomerManager.preloadCustomerBitmaps"});
  ASSERT_TRUE(game->preloadMC);
  EXPECT_EQ(game->preloadMC->symbolName(), "setupDayMC");
  EXPECT_EQ(game->gameOverlay->getChildAt(game->gameOverlay->numChildren() - 1), game->preloadMC);
  auto text = game->preloadMC->findByPath("messages/message_txt");
  ASSERT_TRUE(text);
  log.clear();
  // This call alone removes the clip and starts the day; the test does not call startGame, yet the
  // log shows the full starting sequence.
  game->finishedPreparingGameAssets();
  EXPECT_FALSE(game->preloadMC);
  EXPECT_EQ(game->gameOverlay->numChildren(), 0);
  EXPECT_EQ(log, DAY_STARTED);
  h.tick();
  EXPECT_EQ(game->controls->gameplayTimer, 1);
}

TEST_F(DayLifeCycle, EndOfDayTearsDownThenShowsTheResults) {
  game->setupGame();
  game->startGame();
  log.clear();
  game->startEndOfDay();
  EXPECT_EQ(log, concat({DAY_DESTROYED, {"EndOfDayScreen.create"}}));
  EXPECT_FALSE(game->controls);
  EXPECT_FALSE(game->dayExists());
  // The results lead to the next day, which first removes them.
  log.clear();
  game->setupGame(YesterdayRecord{});
  EXPECT_EQ(log.front(), "EndOfDayScreen.destroy");
}

// One object's destroy may still reach another destroyed earlier in the same teardown (the
// build station's burger hands its ticket back to the ticket manager); every object is
// freed only after the frame.
TEST_F(DayLifeCycle, TeardownDestroysEverythingBeforeFreeingAnything) {
  game->setupGame();
  game->startGame();
  std::vector<std::weak_ptr<OwnedObject>> handles;
  for (int k = 0; k < DAY_OBJECT_KIND_COUNT; ++k) handles.push_back(game->dayObject(static_cast<DayObjectKind>(k)));
  std::weak_ptr<GameControls> loop = game->controls;
  bool ticketsReachable = false;
  // Runs after the destroy is logged, four steps after TicketManager was destroyed. The game must
  // still hand that manager out here, which would fail if each handle were cleared as soon as its
  // object is destroyed.
  object("BuildScreen")->onCall = [&](const std::string& op) {
    if (op != "destroy") return;
    // This strong handle ends with the callback; one kept longer would stop the weak handle from
    // expiring after the tick.
    OwnedPtr tickets = game->dayObject(DayObjectKind::TicketManager);
    ticketsReachable = tickets != nullptr;
    if (tickets) tickets->updateManager();  // stands in for handing back the ticket
  };
  log.clear();
  game->removeGame();
  EXPECT_TRUE(ticketsReachable);
  EXPECT_EQ(log, concat({{"CustomerManager.destroy", "TicketManager.destroy", "GameHUD.destroy", "OrderScreen.destroy",
                          "GrillScreen.destroy", "BuildScreen.destroy", "TicketManager.updateManager",
                          "TakeOrderScreen.destroy", "GiveOrderScreen.destroy"}}));
  for (auto& weak : handles) EXPECT_FALSE(weak.expired());
  EXPECT_FALSE(loop.expired());
  for (int k = 0; k < DAY_OBJECT_KIND_COUNT; ++k) EXPECT_FALSE(game->dayObject(static_cast<DayObjectKind>(k)));
  h.tick();
  for (auto& weak : handles) EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(loop.expired());
}

TEST_F(DayLifeCycle, RemovingWithoutADayOnlyEmptiesTheSoundCache) {
  game->soundManager->playCachedSound("buttonclick.wav");
  // Without this guard the last check would also pass if the sound had never been cached.
  ASSERT_FALSE(game->soundManager->cachedSoundNames.empty());
  game->removeGame();
  EXPECT_EQ(log, CallLog{});
  EXPECT_TRUE(game->soundManager->cachedSoundNames.empty());
}

TEST_F(DayLifeCycle, ADayIsTornDownOnce) {
  game->setupGame();
  game->removeGame();
  log.clear();
  game->removeGame();
  // startEndOfDay also tears the day down, but with none left it logs only the results screen.
  game->startEndOfDay();
  EXPECT_EQ(log, CallLog{"EndOfDayScreen.create"});
}

TEST_F(DayLifeCycle, QuittingClosesTheScreensAndTheDayThenShowsTheTitle) {
  game->setupGame();
  game->startGame();
  game->showShopScreen();
  game->showMenuScreen();
  h.tick();
  log.clear();
  game->quitToTitle();
  EXPECT_EQ(log, concat({{"ShopScreen.destroy", "MainMenuScreen.destroy"}, DAY_DESTROYED, {"SplashScreen.create"}}));
  EXPECT_FALSE(game->isPaused);
  EXPECT_FALSE(game->dayExists());
  // Quitting closes only the screens it can be asked from.
  EXPECT_TRUE(game->screen(ScreenKind::StartDay));
}

TEST_F(DayLifeCycle, ANewDayReplacesOneStillStanding) {
  game->setupGame();
  std::weak_ptr<GameControls> first = game->controls;
  log.clear();
  game->setupGame();
  // Equal sizes mean that nothing precedes the old day's first destroy, so the old day goes before
  // any new object is created.
  EXPECT_EQ(logFrom("CustomerManager.destroy").size(), log.size());
  h.tick();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(game->dayExists());
}

}  // namespace
}  // namespace ph::test
