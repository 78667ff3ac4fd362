// The day's line-up and the spawn timing as plain rules, without a runtime; and the line-up
// the game's own data gives for a range of days and ranks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "api/utils/Tracer.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"

namespace ph::test {
namespace {

using Lineup = std::vector<int>;

// What each customer of the little roster below orders today.
const std::map<int, std::set<std::string>> ORDERS = {
    {8, {"cheese"}},  {9, {"lettuce"}}, {10, {"mayo"}}, {11, {"ketchup"}}, {12, {"mayo", "bacon"}},
    {13, {}},         {14, {"bacon"}},  {15, {}},       {16, {}},          {17, {}},
    {18, {}},         {19, {"lettuce"}}, {20, {"bbq"}},
};

struct LineupCase {
  const char* name;
  int rank;
  int newest;
  bool newestEarned;
  int closer;
  std::string topping;
  std::vector<int> pool;  // unlocked, below gold
  std::vector<int> gold;  // unlocked, gold
  double random;          // every draw
  Lineup expected;
  bool showNewCustomer;
};

void PrintTo(const LineupCase& c, std::ostream* os) { *os << c.name; }

CustomerManager::LineupSources sourcesOf(const LineupCase& c) {
  CustomerManager::LineupSources in;
  in.rank = c.rank;
  in.numberOfCustomers = {4, 4, 5, 5, 6, 7, 7, 8};
  in.customerPool = [c](int count) {
    std::vector<int> pool = c.pool;
    if (count == 999 || static_cast<int>(pool.size()) < count) {
      for (int g : c.gold) {
        if (count != 999 && static_cast<int>(pool.size()) >= count) break;
        pool.push_back(g);
      }
    }
    std::sort(pool.begin(), pool.end());
    return pool;
  };
  in.newestCustomer = c.newest;
  in.newestAlreadyEarned = c.newestEarned;
  in.closerCustomer = c.closer;
  in.toppingToReveal = c.topping;
  in.ordersTopping = [](int customer, const std::string& t) {
    auto found = ORDERS.find(customer);
    return found != ORDERS.end() && found->second.count(t) > 0;
  };
  in.customerWithTopping = [in](const std::string& t, const std::vector<int>& from) {
    for (int customer : from)
      if (in.ordersTopping(customer, t)) return customer;
    return -1;
  };
  in.random = [r = c.random] { return r; };
  return in;
}

const std::vector<int> EIGHT_TO_THIRTEEN = {8, 9, 10, 11, 12, 13, 19};

class LineupRules : public ::testing::TestWithParam<LineupCase> {};

TEST_P(LineupRules, PicksNewestFeaturedRandomAndCloserInThatOrder) {
  const LineupCase& c = GetParam();
  const CustomerManager::Lineup out = CustomerManager::chooseLineup(sourcesOf(c));
  EXPECT_EQ(out.customers, c.expected);
  EXPECT_EQ(out.showNewCustomer, c.showNewCustomer);
  if (c.showNewCustomer) {
    EXPECT_EQ(out.showNewCustomerNum, c.newest);
  }
  const std::set<int> distinct(out.customers.begin(), out.customers.end());
  EXPECT_EQ(distinct.size(), out.customers.size()) << "no customer twice";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineupRules,
    ::testing::Values(
        // Rank 1, day 2: the newest first (never seen: announced), the customer who shows off
        // the new topping, one random pick, the day's closer last.
        LineupCase{"RankOneDayTwo", 1, 19, false, 2, "mayo", EIGHT_TO_THIRTEEN, {}, 0, {19, 10, 8, 2}, true},
        LineupCase{"NewestSeenBeforeStillFirst", 1, 19, true, 2, "mayo", EIGHT_TO_THIRTEEN, {}, 0, {19, 10, 8, 2}, false},
        // The newest orders the topping already: nobody is featured, one more random pick.
        LineupCase{"NewestShowsTheTopping", 1, 19, false, 2, "lettuce", EIGHT_TO_THIRTEEN, {}, 0, {19, 8, 9, 2}, true},
        // Nobody in the pool orders it; a gold customer does and is featured.
        LineupCase{"GoldCustomerFeatured", 1, 19, false, 2, "bbq", EIGHT_TO_THIRTEEN, {20}, 0, {19, 20, 8, 2}, true},
        LineupCase{"NobodyOrdersTheTopping", 1, 19, false, 2, "egg", EIGHT_TO_THIRTEEN, {}, 0, {19, 8, 9, 2}, true},
        LineupCase{"NoToppingToReveal", 2, 19, true, 3, "none", EIGHT_TO_THIRTEEN, {}, 0, {19, 8, 9, 10, 3}, false},
        LineupCase{"NoNewestCustomer", 1, 0, false, 2, "mayo", {8, 9, 10, 11, 12, 13}, {}, 0, {10, 8, 9, 2}, false},
        // Picks are without replacement: always drawing the last left takes them top down.
        LineupCase{"DrawsWithoutReplacement", 1, 0, false, 2, "none", {8, 9, 10, 11}, {}, 0.999, {11, 10, 9, 2}, false},
        // Rank 12 brings eight; day 8's closer is the food critic, day 14's customer 7.
        LineupCase{"RankTwelveCriticDay", 12, 19, true, 1, "none", {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 0,
                   {19, 8, 9, 10, 11, 12, 13, 1}, false},
        LineupCase{"RankTwelveDayFourteen", 12, 19, true, 7, "none", {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {},
                   0, {19, 8, 9, 10, 11, 12, 13, 7}, false},
        LineupCase{"RankSixtyIsEight", 60, 0, false, 4, "none", {8, 9, 10, 11, 12, 13, 14, 15}, {}, 0,
                   {8, 9, 10, 11, 12, 13, 14, 4}, false},
        LineupCase{"RankFourIsSix", 4, 0, false, 4, "none", {8, 9, 10, 11, 12, 13}, {}, 0, {8, 9, 10, 11, 12, 4}, false},
        // A pool too small for the day: the picks stop when it is empty, the day is shorter.
        LineupCase{"PoolRunsOut", 5, 19, false, 5, "none", {19}, {}, 0, {19, 5}, true},
        LineupCase{"EmptyPool", 1, 0, false, 2, "none", {}, {}, 0, {2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineupRules, AnEmptyPoolIsLoggedNotIndexed) {
  std::vector<std::string> warnings;
  const Tracer::Output old = Tracer::setOutput([&](int level, const std::string& text) {
    if (level == Tracer::WARN_LEVEL) warnings.push_back(text);
  });
  LineupCase c{"x", 5, 19, false, 5, "none", {19}, {}, 0, {}, false};
  const CustomerManager::Lineup out = CustomerManager::chooseLineup(sourcesOf(c));
  Tracer::setOutput(old);
  EXPECT_EQ(out.customers, (Lineup{19, 5}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("pool ran out"), std::string::npos) << warnings[0];
}

TEST(LineupRules, DayOneIsCustomersElevenAndTwelve) {
  const CustomerManager::Lineup out = CustomerManager::chooseTrainingLineup();
  EXPECT_EQ(out.customers, (Lineup{11, 12}));
  EXPECT_FALSE(out.showNewCustomer);
}

TEST(LineupRules, DaySizeByRank) {
  const std::vector<int> table = {4, 4, 5, 5, 6, 7, 7, 8};
  const std::vector<std::pair<int, int>> cases = {{1, 4}, {2, 5}, {3, 5}, {4, 6}, {5, 7}, {6, 7}, {7, 8}, {8, 8}, {55, 8}};
  for (const auto& [rank, size] : cases) EXPECT_EQ(CustomerManager::customersForRank(table, rank), size) << rank;
}

// The game's own data: every later day's line-up has the rank's size, no one twice, the
// newest customer first, the day's closer (day mod 7, 0 read as 7) last and no closer before.
TEST(LineupOfTheGame, FollowsTheRulesForDaysAndRanks) {
  GameWorld world;
  UserData& user = *world.game->userData;
  for (const auto& [day, rank] : std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {7, 4}, {8, 6}, {14, 9}, {15, 12}, {30, 25}}) {
    user.createNewSlot(1, "Ann", "dovran");
    if (rank > 1) user.cheatLevelUp(rank);
    user.currentDay = day;
    auto manager = std::make_shared<CustomerManager>(*world.game);
    const std::vector<int>& lineup = manager->customerLineup;
    ASSERT_EQ(static_cast<int>(lineup.size()), CustomerManager::customersForRank(manager->numberOfCustomers, rank))
        << "day " << day;
    const int closer = day % 7 == 0 ? 7 : day % 7;
    EXPECT_EQ(lineup.back(), closer) << "day " << day;
    EXPECT_EQ(lineup.front(), user.getNewestCustomer()) << "day " << day;
    EXPECT_EQ(manager->showNewCustomer, !user.alreadyEarnedCustomer(lineup.front())) << "day " << day;
    const std::set<int> distinct(lineup.begin(), lineup.end());
    EXPECT_EQ(distinct.size(), lineup.size());
    for (std::size_t i = 0; i + 1 < lineup.size(); ++i) {
      EXPECT_GT(lineup[i], UserData::closerCustomers) << "day " << day;
      EXPECT_EQ(user.customersUnlocked[static_cast<std::size_t>(lineup[i])], 1);
    }
    EXPECT_FALSE(manager->showNoGrumbo);
    manager->destroy();
  }
}

TEST(LineupOfTheGame, DayTwoAnnouncesCustomerNineteen) {
  GameWorld world;
  UserData& user = *world.game->userData;
  user.createNewSlot(1, "Ann", "dovran");
  user.saveScores();  // the end of day 1 unlocks customer 19 and mayo
  auto manager = std::make_shared<CustomerManager>(*world.game);
  EXPECT_EQ(manager->customerLineup.size(), 4u);
  EXPECT_EQ(manager->customerLineup.front(), 19);
  EXPECT_EQ(manager->customerLineup.back(), 2);
  EXPECT_TRUE(manager->showNewCustomer);
  EXPECT_EQ(manager->showNewCustomerNum, 19);
  manager->destroy();
}

// ---------------------------------------------------------------------------------------------
// Spawn timing

TEST(SpawnTimings, TheNominalDayAlwaysGives1500And1200) {
  for (int n = 2; n <= 8; ++n) {
    const auto t = CustomerManager::spawnTimingsFor(10800, n);
    EXPECT_EQ(t.spawnTiming, 1500) << n;
    EXPECT_EQ(t.minSpawnTiming, 1200) << n;
  }
  const auto shortDay = CustomerManager::spawnTimingsFor(3000, 5);
  EXPECT_EQ(shortDay.spawnTiming, 750);
  EXPECT_EQ(shortDay.minSpawnTiming, 750);
  // One customer has no spacing to spread (and no division by zero).
  EXPECT_EQ(CustomerManager::spawnTimingsFor(10800, 1).spawnTiming, 1500);
}

// A day at 30 frames a second against a scripted lobby: `lines(t, spawned)` gives the three
// lines' lengths at frame t. The first customer comes at frame 0.
std::vector<int> simulateDay(int lineupLength, const std::function<std::array<std::size_t, 3>(int, int)>& lines) {
  const auto timings = CustomerManager::spawnTimingsFor(10800, lineupLength);
  std::vector<int> spawns = {0};
  for (int t = 1; t <= 10800; ++t) {
    const auto [order, leave, wait] = lines(t, static_cast<int>(spawns.size()));
    CustomerManager::SpawnState s{t, spawns.back(), static_cast<int>(spawns.size()), lineupLength, order, leave, wait};
    if (CustomerManager::shouldSpawn(s, timings, 750)) spawns.push_back(t);
  }
  return spawns;
}

TEST(SpawnTimings, NobodyServedComesEvery1500Frames) {
  const auto spawns = simulateDay(8, [](int, int spawned) {
    return std::array<std::size_t, 3>{static_cast<std::size_t>(spawned), 0, 0};
  });
  EXPECT_EQ(spawns, (std::vector<int>{0, 1500, 3000, 4500, 6000, 7500, 9000, 10500}));
}

TEST(SpawnTimings, AnEmptyLobbyCallsTheNextAtOnce) {
  // Each customer is gone from the lobby 400 frames after coming in.
  std::vector<int> comeAt = {0};
  const auto spawns = simulateDay(4, [&](int t, int spawned) {
    if (static_cast<int>(comeAt.size()) < spawned) comeAt.push_back(t - 1);
    const bool inLobby = t - comeAt.back() < 400;
    return std::array<std::size_t, 3>{0, 0, inLobby ? 1u : 0u};
  });
  EXPECT_EQ(spawns, (std::vector<int>{0, 400, 800, 1200}));
}

TEST(SpawnTimings, TheSecondComesAfter750WhenTheFirstHasOrdered) {
  // The first orders at frame 500 and walks out; the second comes at 750, then the counter
  // stays taken.
  const auto spawns = simulateDay(5, [](int t, int spawned) {
    if (spawned == 1) return std::array<std::size_t, 3>{t < 500 ? 1u : 0u, t < 500 ? 0u : 1u, 0};
    return std::array<std::size_t, 3>{1, 0, 1};
  });
  ASSERT_GE(spawns.size(), 3u);
  EXPECT_EQ(spawns[1], 750);
  EXPECT_EQ(spawns[2], 750 + 1500);
}

TEST(SpawnTimings, WaitingCustomersAndAFreeCounterCallTheNextAfter1200) {
  const auto spawns = simulateDay(6, [](int, int spawned) {
    // Everyone orders at once and waits for the burger.
    return std::array<std::size_t, 3>{0, 0, static_cast<std::size_t>(std::min(spawned, 3))};
  });
  ASSERT_GE(spawns.size(), 4u);
  EXPECT_EQ(spawns[1], 750) << "while only one has come";
  EXPECT_EQ(spawns[2], 750 + 1200);
  EXPECT_EQ(spawns[3], 750 + 2400);
}

}  // namespace
}  // namespace ph::test
