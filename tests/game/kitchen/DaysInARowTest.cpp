// Three whole days in a row on one save slot, played by the scripted player through presses
// on the stage (careful, or careless and losing the stars its customers held), each next day
// opening by itself from the end of the one before. After each day: the day number has moved
// on by one, the day's points, tips and customer stars are banked once and written to the slot
// (a fresh UserData loaded from the record store sees what the game holds), nothing of the day
// before is still alive or hooked in the new one, and the log has no error.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "floor/FloorWorld.h"
#include "kitchen/KitchenPlayer.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Burger.h"
#include "models/BurgerPatty.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/GrillScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph::test {
namespace {

// Every object of one day the player's frames came across, held weakly: once the next day is
// up, each must be gone.
struct DayObjects {
  std::vector<std::pair<std::string, std::weak_ptr<GameObject>>> seen;

  void add(const std::string& what, const std::shared_ptr<GameObject>& object) {
    if (!object) return;
    for (const auto& [name, known] : seen)
      if (!known.owner_before(object) && !object.owner_before(known)) return;
    seen.emplace_back(what, object);
  }

  void gather(GameModule& game) {
    add("the HUD", game.hud);
    add("the customer manager", game.customerManager);
    add("the ticket manager", game.ticketManager);
    add("the lobby", game.orderScreen);
    add("the grill", game.grillScreen);
    add("the build station", game.buildScreen);
    add("the take-order station", game.takeOrderScreen);
    add("the serving station", game.giveOrderScreen);
    add("the day's loop", game.controls);
    if (CustomerManager* c = game.customerManager.get())
      for (const auto* line : {&c->orderline, &c->leaveline, &c->waitline})
        for (const auto& customer : *line) add("a customer", customer);
    if (game.giveOrderScreen) add("the served customer", game.giveOrderScreen->currentCustomer);
    if (game.ticketManager)
      for (const auto& ticket : game.ticketManager->tickets) add("a ticket", ticket);
    if (game.grillScreen) {
      for (const auto& patty : game.grillScreen->ownedPatties()) add("a patty on the grill", patty);
      for (const auto& patty : game.grillScreen->pattiesWaitingForBuild()) add("a cooked patty", patty);
    }
    if (game.buildScreen) {
      for (const auto& patty : game.buildScreen->burgers) add("a queued patty", patty);
      add("a burger", game.buildScreen->currentBurger);
    }
  }

  // What is still alive, by name.
  std::vector<std::string> leftOver() const {
    std::vector<std::string> alive;
    for (const auto& [name, object] : seen)
      if (!object.expired()) alive.push_back(name);
    return alive;
  }
};

struct Case {
  const char* name;
  int firstDay;
  int rank;
  const char* character;
  KitchenPlayer::Style style = KitchenPlayer::Style::Careful;
  int startStars = 0;  // every customer's stars on the new slot
};

class DaysInARow : public ::testing::TestWithParam<Case> {
 protected:
  // Warnings and errors of the whole run, but for the screens this build does not have yet,
  // which the day bridge reports as it passes them by.
  std::vector<std::string> troubles;
  int oldLevel = Tracer::level;
  Tracer::Output oldOutput = Tracer::setOutput([this](int level, const std::string& text) {
    const bool absent = text.find(" is not in this build.") != std::string::npos ||
                        text.rfind("No screen before the day", 0) == 0 || text.rfind("No results screen", 0) == 0;
    if (level <= Tracer::WARN_LEVEL && !absent) troubles.push_back(text);
  });
  FloorWorld floor{{.testStations = false, .sharedSheets = true}};

  ~DaysInARow() override {
    Tracer::setOutput(oldOutput);
    Tracer::setLevel(oldLevel);
  }
  void SetUp() override { Tracer::setLevel(Tracer::ALL); }

  GameModule& game() { return floor.game(); }
  UserData& user() { return *game().userData; }

  // The day's two layers (a badge won at the day's end may still be dropping down on the
  // badge layer above them, which outlives the days).
  std::vector<int> layerSizes() { return {game().gameStage->numChildren(), game().gameOverlay->numChildren()}; }

  // The day that opened by itself: its sheets loaded and the lobby in.
  bool dayIsOpen() {
    return floor.framesUntil([this] {
      return game().dayExists() && !game().preloadMC && !game().hud->duringTransition && !game().dayIsOver;
    }, 600);
  }
};

TEST_P(DaysInARow, NothingIsLostFromOneDayToTheNext) {
  const Case c = GetParam();
  floor.newSlot(c.firstDay, c.rank, c.character);
  for (std::size_t i = 1; i < user().customerStars.size(); ++i)
    user().earnCustomerStar(static_cast<int>(i), c.startStars);
  // The slot as the save-slot screen leaves it: written, then loaded.
  user().saveData();
  user().loadData(1);
  floor.startDay();

  // What the first day put on the game's layers; each day after it puts up the same.
  const std::vector<int> layers = layerSizes();
  DayObjects yesterday;
  for (int d = 0; d < 3; ++d) {
    const int day = c.firstDay + d;
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_TRUE(game().dayExists()) << "the day never opened";
    ASSERT_EQ(user().currentDay, day);

    // Nothing of the day before is alive, and the new day starts from nothing.
    EXPECT_EQ(yesterday.leftOver(), std::vector<std::string>{}) << "left over from the day before";
    EXPECT_EQ(user().todayScore, 0);
    EXPECT_EQ(user().todayTips, 0);
    EXPECT_EQ(game().ticketManager->ticketNumber, 0);
    EXPECT_TRUE(game().ticketManager->tickets.empty());
    EXPECT_TRUE(game().grillScreen->ownedPatties().empty());
    EXPECT_TRUE(game().grillScreen->pattiesWaitingForBuild().empty());
    EXPECT_TRUE(game().buildScreen->burgers.empty());
    EXPECT_TRUE(game().customerManager->waitline.empty());
    EXPECT_TRUE(game().customerManager->leaveline.empty());
    EXPECT_LT(game().controls->gameplayTimer, 60) << "the day's clock started again";
    EXPECT_FALSE(game().isPaused);
    EXPECT_EQ(game().hud->currentStation, "order");
    EXPECT_EQ(floor.world.musicTrack(), "order") << "the lobby's music again after the quiet of closing time";
    EXPECT_TRUE(game().hud->clip->findByPath("station_right_btn")->visible) << "the way to the kitchen is open";
    EXPECT_EQ(layerSizes(), layers) << "the game's layers hold one day";

    EXPECT_EQ(game().totalCookTime, day == 1 ? game().trainingCookTime : game().normalCookTime);
    const int rankBefore = user().myRank;
    const long long scoreBefore = user().totalScore;
    const std::vector<int> visitsBefore = user().customerVisits;
    const std::size_t lineup = game().customerManager->customerLineup.size();

    DayObjects today;
    long long tipsAtClose = 0;  // the banked tips with the day's, at the last frame of play
    std::vector<int> badgesAtClose;
    KitchenPlayer player(floor, c.style);
    player.onFrame = [&] {
      today.gather(game());
      tipsAtClose = user().getTipsTotal(true);
      badgesAtClose = user().medalsEarned;
    };
    today.gather(game());
    ASSERT_TRUE(player.playDay(60000)) << "the day never ended";
    EXPECT_TRUE(player.troubles.empty()) << player.troubles.front();
    EXPECT_TRUE(player.sawClosingCountdown);
    ASSERT_EQ(player.served.size(), lineup) << "every customer served";

    long long points = 0, tips = 0;
    for (const KitchenPlayer::Served& s : player.served) {
      points += s.points;
      tips += s.tip;
    }
    EXPECT_EQ(player.pointsAtClosing, points);
    EXPECT_EQ(player.tipsAtClosing, tips);

    // Banked once, and the next day under way.
    EXPECT_EQ(user().currentDay, day + 1);
    EXPECT_EQ(user().totalScore, scoreBefore + points);
    EXPECT_EQ(user().todayScore, 0);
    EXPECT_EQ(user().todayTips, 0);
    EXPECT_EQ(user().todayCustomers, 0);
    // The day's tips once, with the rewards of the badges the day's end won (a rank's).
    long long rewards = 0;
    for (int b = 0; b < ChallengeManager::BADGE_COUNT; ++b) {
      const bool before = b < static_cast<int>(badgesAtClose.size()) && badgesAtClose[b] == 1;
      if (user().hasBadge(b) && !before) rewards += game().challengeManager->getChallengeRewardAmount(b);
    }
    EXPECT_EQ(user().totalTips, tipsAtClose + rewards) << "the day's tips, once";
    EXPECT_LE(user().myRank, rankBefore + 1);
    std::map<int, int> servings;
    for (const KitchenPlayer::Served& s : player.served) {
      SCOPED_TRACE("customer " + std::to_string(s.customerType));
      ++servings[s.customerType];
      if (s.earnStar > 0 && s.earnStar < 5) {
        EXPECT_EQ(user().getCustomerStars(s.customerType), s.earnStar);
      }
      if (s.loseStar > 0) {
        EXPECT_EQ(user().getCustomerStars(s.customerType), 0);
      }
      if (visitsBefore.at(s.customerType) == 0) {
        EXPECT_EQ(user().getCustomerFirstDay(s.customerType), day) << "first served today";
      }
    }
    if (c.style == KitchenPlayer::Style::Careless) {
      for (const auto& [customer, times] : servings) EXPECT_EQ(user().getCustomerStars(customer), 0) << customer;
    }
    for (const auto& [customer, times] : servings)
      EXPECT_EQ(user().customerVisits.at(customer), visitsBefore.at(customer) + times) << "customer " << customer;

    // The slot holds what the game holds.
    const std::vector<int> tallies = game().challengeManager->getMedalProgressArray();
    UserData saved(game());
    saved.loadData(1);
    EXPECT_EQ(saved.currentDay, user().currentDay);
    EXPECT_EQ(saved.myRank, user().myRank);
    EXPECT_EQ(saved.totalScore, user().totalScore);
    EXPECT_EQ(saved.totalTips, user().totalTips);
    EXPECT_EQ(saved.customerStars, user().customerStars);
    EXPECT_EQ(saved.customerSeals, user().customerSeals);
    EXPECT_EQ(saved.customerVisits, user().customerVisits);
    EXPECT_EQ(saved.customerFirstVisit, user().customerFirstVisit);
    EXPECT_EQ(saved.customersUnlocked, user().customersUnlocked);
    EXPECT_EQ(saved.toppingsUnlocked, user().toppingsUnlocked);
    EXPECT_EQ(saved.toppingsRevealed, user().toppingsRevealed);
    EXPECT_EQ(saved.medalsEarned, user().medalsEarned);
    EXPECT_EQ(saved.medalProgress, tallies);
    EXPECT_EQ(saved.lastRibbon, user().lastRibbon);
    EXPECT_EQ(saved.bonusUpgrades, user().bonusUpgrades);
    EXPECT_EQ(saved.trainingFlags, user().trainingFlags);
    EXPECT_EQ(saved.myName, user().myName);
    EXPECT_EQ(saved.whichCharacter, c.character);
    EXPECT_FALSE(user().loadLabelsForSlot(2).has_value()) << "only the slot played is written";
    EXPECT_FALSE(user().loadLabelsForSlot(3).has_value()) << "only the slot played is written";
    if (day == 1) {
      EXPECT_TRUE(user().hasTopping("mayo")) << "day one's end unlocks mayo";
      EXPECT_EQ(user().customersUnlocked.at(19), 1) << "and customer 19";
    }

    // The next day opens by itself, with objects of its own.
    ASSERT_TRUE(dayIsOpen()) << "the next day never opened";
    floor.world.frames(2);  // what the day before let go is freed after the frame
    yesterday = today;
  }
  EXPECT_EQ(yesterday.leftOver(), std::vector<std::string>{}) << "left over from the third day";
  EXPECT_EQ(troubles, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Slots, DaysInARow,
                         ::testing::Values(Case{"FromDayOne", 1, 1, "dovran"},
                                           Case{"OverPayDay", 6, 2, "selwa"},
                                           Case{"CarelessAndLosingStars", 3, 2, "dovran",
                                                KitchenPlayer::Style::Careless, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ph::test
