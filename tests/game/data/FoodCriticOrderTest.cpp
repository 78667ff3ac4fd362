/*
 * Checks the order that customer 1 gets, which is generated from the day, the player's rank and
 * the unlocked toppings. The day seeds a small random generator, so the same inputs give the same
 * order each time it is asked for. The tests first fix the generator's number sequence, then two
 * complete orders with the number of draws they use, and last the general limits over many days,
 * ranks and unlocks. Current day, rank and unlocks live in the shared user data, so each case sets
 * them before it asks.
 */
#include <cmath>
#include <set>

#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

class FoodCriticOrderTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    user().createNewSlot(1, "Dovran", "dovran");
  }
  // Only adds unlocks, so a case that needs a smaller set has to call setupDefaultToppingData
  // first.
  void unlock(std::initializer_list<int> indexes) {
    for (int i : indexes) user().toppingsUnlocked[static_cast<std::size_t>(i)] = 1;
  }
  static std::int64_t stateAfter(std::int64_t seed, int draws) {
    // A separate copy of the generator step: 8 * 16807 = 134456. The product can reach about
    // 3.6e13, so it needs 64 bits before the remainder is taken.
    for (int i = 0; i < draws; ++i) seed = seed * 16807 % 2147483647;
    return seed;
  }
};

TEST_F(FoodCriticOrderTest, GeneratorFollowsTheMinimalStandardSequence) {
  // States after seed 8. The second shows the wrap: 134456 * 16807 = 2259801992, less 2147483647,
  // is 112318345.
  const std::int64_t states[] = {134456,    112318345, 96298702,  1437098323, 562936852,
                                 1614206529, 808220352, 925388789, 932805149, 1025516143};
  const double values[] = {0.0000626, 0.0523, 0.0448, 0.6692, 0.2621,
                           0.7517,    0.3764, 0.4309, 0.4344, 0.4775};
  customers().setRandomSeed(8);
  for (int i = 0; i < 10; ++i) {
    const double v = customers().randomize();
    EXPECT_EQ(customers().getRandomSeed(), states[i]) << "draw " << i + 1;
    EXPECT_NEAR(v, values[i], 0.00005) << "draw " << i + 1;
    // The table values are rounded, so this line checks the exact conversion, including the small
    // constant added after the division.
    EXPECT_DOUBLE_EQ(v, double(states[i]) / 2147483647.0 + 2.33e-10);
  }
}

TEST_F(FoodCriticOrderTest, WorkedExamples) {
  // draws is how many random numbers the order uses up. Adding or dropping a draw is caught even
  // if these orders happen to come out the same.
  const struct {
    int day, rank;
    std::vector<int> extraToppings;
    int draws;
    const char* order;
  } cases[] = {
      {8, 3, {10, 11}, 10, "bun_heel ketchup patty4 patty4 pickle bun_top"},
      {22, 30, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 13,
       "bun_heel lettuce mustard patty6 pepperjack awesome jalapenos mushrooms bun_top"},
  };
  for (const auto& c : cases) {
    // Returns the unlocks to the starting set, so each case depends only on its own extra
    // toppings.
    user().setupDefaultToppingData();
    for (int i : c.extraToppings) unlock({i});
    user().currentDay = c.day;
    user().myRank = c.rank;
    EXPECT_EQ(orderText(customers().getFoodCriticOrder().getOrderAsArray()), c.order) << c.day;
    // The day itself is the seed, so the state left behind must be the day advanced by the
    // expected number of draws.
    EXPECT_EQ(customers().getRandomSeed(), stateAfter(c.day, c.draws)) << c.day;
    // The customer and its ticket ask separately and agree.
    EXPECT_EQ(orderText(customers().getCustomerOrder(1)), c.order) << c.day;
  }
}

TEST_F(FoodCriticOrderTest, OrdersKeepTheirShapeForManyDaysRanksAndUnlocks) {
  // Each set contains the one before it, from only the starting toppings to all twenty entries.
  const std::vector<std::vector<int>> unlockSets = {
      {}, {10, 11}, {10, 11, 12, 13}, {10, 11, 12, 13, 14, 15, 16}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
  // The ranks lie on both sides of 9 and 19, where the doneness choices grow.
  const int ranks[] = {1, 8, 9, 18, 19, 55};
  int differentFromNextDay = 0, compared = 0;
  for (const auto& extra : unlockSets) {
    user().setupDefaultToppingData();
    for (int i : extra) unlock({i});
    std::set<std::string> cheeses, toppingsAllowed;
    for (const char* t : {"pepperjack", "swiss", "cheese"})
      if (user().hasTopping(t)) cheeses.insert(t);
    for (const char* t : {"tomato", "lettuce", "onion", "pickle", "onionring", "bacon", "mushrooms",
                          "jalapenos", "egg", "ketchup", "mustard", "mayo", "bbq", "awesome"})
      if (user().hasTopping(t)) toppingsAllowed.insert(t);
    for (int rank : ranks) {
      user().myRank = rank;
      const std::set<int> doneness = rank >= 19 ? std::set<int>{2, 4, 6}
                                     : rank >= 9 ? std::set<int>{2, 4}
                                                 : std::set<int>{4};
      std::string previous;
      for (int day = 1; day <= 400; ++day) {
        user().currentDay = day;
        const OrderList order = customers().getCustomerOrder(1);
        const std::string text = orderText(order);
        SCOPED_TRACE("day " + std::to_string(day) + " rank " + std::to_string(rank) + ": " + text);
        // Four layers are a heel, a patty, a topping and a top bun. The separate limits below
        // would add up to twelve, so the cap of nine is a rule of its own.
        ASSERT_GE(order.size(), 4u);
        ASSERT_LE(order.size(), 9u);
        EXPECT_EQ(order.front().identifier, "bun_heel");
        EXPECT_EQ(order.back().identifier, "bun_top");
        std::set<int> pattyDoneness;
        std::set<std::string> cheeseKinds;
        int patties = 0, cheeseLayers = 0, toppings = 0;
        std::string lastTopping;
        for (std::size_t i = 1; i + 1 < order.size(); ++i) {
          const OrderLayer& l = order[i];
          if (l.isPatty()) {
            ++patties;
            pattyDoneness.insert(l.doneness);
            EXPECT_TRUE(doneness.count(l.doneness));
          } else if (cheeses.count(l.identifier)) {
            ++cheeseLayers;
            cheeseKinds.insert(l.identifier);
          } else {
            ++toppings;
            EXPECT_TRUE(toppingsAllowed.count(l.identifier)) << l.identifier;
            // lastTopping is kept across patties and cheese, so the same topping on both sides of
            // a patty also counts as a repeat.
            EXPECT_NE(l.identifier, lastTopping);
            lastTopping = l.identifier;
          }
        }
        EXPECT_GE(patties, 1);
        EXPECT_LE(patties, 2);
        // An order with two patties has both at the same doneness.
        EXPECT_EQ(pattyDoneness.size(), 1u);
        EXPECT_LE(cheeseLayers, 2);
        EXPECT_LE(cheeseKinds.size(), 1u);
        EXPECT_GE(toppings, 1);
        EXPECT_LE(toppings, 6);
        EXPECT_EQ(orderText(customers().getCustomerOrder(1)), text);  // same day, same order
        // previous starts empty for each rank, so day 1 is not compared with the last day of
        // another rank.
        if (!previous.empty()) {
          ++compared;
          differentFromNextDay += previous != text;
        }
        previous = text;
      }
    }
  }
  // Orders change from day to day (an equal pair now and then is allowed).
  EXPECT_GT(differentFromNextDay, compared * 9 / 10);
}

// The doneness choices grow exactly at ranks 9 and 19: over many days each rank's orders
// use every choice it has and none it has not.
TEST_F(FoodCriticOrderTest, DonenessChoicesWidenAtRanksNineAndNineteen) {
  const struct {
    int rank;
    std::set<int> doneness;
  } cases[] = {{1, {4}}, {8, {4}}, {9, {2, 4}}, {18, {2, 4}}, {19, {2, 4, 6}}, {55, {2, 4, 6}}};
  for (const auto& c : cases) {
    user().myRank = c.rank;
    std::set<int> seen;
    for (int day = 1; day <= 200; ++day) {
      user().currentDay = day;
      for (const OrderLayer& l : customers().getCustomerOrder(1))
        if (l.isPatty()) seen.insert(l.doneness);
    }
    // Comparing whole sets fails both for a doneness the rank should not have and for one that did
    // not come up in 200 days.
    EXPECT_EQ(seen, c.doneness) << "rank " << c.rank;
  }
}

// The first state is day * 16807. Day 42591 gives 715826937, just under a third of 2147483647, and
// day 42592 gives 715843744, just over it.
TEST_F(FoodCriticOrderTest, CheeseIsTheBestUnlockedOneForEveryDayBelow42592) {
  // The first draw of any day below 42,592 is below one third, so it picks the first entry.
  for (std::int64_t day = 1; day < 42592; ++day) {
    customers().setRandomSeed(day);
    ASSERT_LT(customers().randomize(), 1.0 / 3.0) << day;
  }
  customers().setRandomSeed(42592);
  EXPECT_GT(customers().randomize(), 1.0 / 3.0);

  // The preference is pepperjack, then swiss, then cheese, and does not depend on what else is
  // unlocked: entry 16 alone already gives pepperjack.
  const struct {
    std::vector<int> extra;
    const char* cheese;
  } cases[] = {{{}, "cheese"}, {{13}, "swiss"}, {{13, 16}, "pepperjack"}, {{16}, "pepperjack"}};
  for (const auto& c : cases) {
    user().setupDefaultToppingData();
    for (int i : c.extra) unlock({i});
    for (int day = 1; day <= 300; ++day) {
      user().currentDay = day;
      for (const OrderLayer& l : customers().getCustomerOrder(1)) {
        // A day's order may have no cheese at all, so only the layers that are cheese are
        // compared.
        if (l.identifier == "cheese" || l.identifier == "swiss" || l.identifier == "pepperjack") {
          ASSERT_EQ(l.identifier, c.cheese) << "day " << day;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ph::datatest
