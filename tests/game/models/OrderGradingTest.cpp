/*
 * Checks how a served order is turned into three grades and what follows from them. Waiting,
 * grilling and building are each graded from 0 to 100; their mean, rescaled for a closer, becomes
 * the accuracy, which decides the reaction, stars, points, tip and coins. The helpers build orders
 * and served stacks, so a test can grade one part alone, run the whole grading, or feed three
 * chosen grades straight into settleOrder(). Near the end, a test with player data reads progress
 * before grading and adds the result to the day's totals afterwards. Times are in frames, 30 to
 * the second, and many expected values sit exactly on a rounding edge.
 */
#include "models/OrderGrading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "game/data/DataFixture.h"
#include "game/shell/ShellFixture.h"

namespace ph {
namespace {

// NaN compares false with everything, itself included, so sorting cook times with a plain
// less-than would break the ordering that std::sort requires.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// "patty4" is a medium patty; anything else a topping identifier.
OrderList layers(std::initializer_list<const char*> names) {
  OrderList order;
  for (const std::string name : names) {
    // The digits after "patty" become the doneness, so "patty6" gives 6. A bare "patty" would
    // leave std::stoi an empty string, and it would throw.
    if (name.rfind("patty", 0) == 0)
      order.push_back({"patty", std::stoi(name.substr(5))});
    else
      order.push_back({name, 0});
  }
  return order;
}

// Parts placed by their offset from the centre line 240.
ServedPart topping(const std::string& type, double off = 0) {
  ServedPart part;
  part.type = type;
  part.x = 240 + off;
  return part;
}
// A patty is placed by its left edge and a topping by its centre, so half the patty's width, 43,
// is taken off here. An offset of -1 gives clipX 196, which the grading reads as centre 239.
ServedPart patty(double topTime, double bottomTime, double off = 0) {
  ServedPart part;
  part.type = "patty";
  part.clipX = 240 + off - 43;
  part.topTime = topTime;
  part.bottomTime = bottomTime;
  return part;
}

// Worked out here from the order alone; an order without a patty gives 0, which leaves only the
// fixed part of the preparation allowance.
int longestDoneness(const OrderList& order) {
  int longest = 0;
  for (const OrderLayer& layer : order)
    if (layer.isPatty()) longest = std::max(longest, layer.doneness);
  return longest;
}

// Day 5 (T = 5200), no decorations, a regular customer without seal or stars.
ServedOrder served(OrderList order, std::vector<ServedPart> parts) {
  ServedOrder s;
  s.customerType = 30;
  // This must come before the order is moved into s, since afterwards the parameter no longer
  // reliably holds the layers.
  s.longestPattyTime = longestDoneness(order);
  s.order = std::move(order);
  s.parts = std::move(parts);
  s.totalCookTime = 5200;
  return s;
}

// The three grades given, the rest settled from them.
OrderGrade settled(int wait, int grill, int build, const ServedOrder& s) {
  OrderGrade g;
  g.waitScore = wait;
  g.grillScore = grill;
  g.buildScore = build;
  OrderGrading::settleOrder(g, s);
  return g;
}

// --- the worked examples -----------------------------------------------------------------

// A bronze customer with 2 stars: waiting 91, grilling 85, building 73, "happy", star 3.
ServedOrder firstExample() {
  // The customer waits 1050 frames before ordering, 300 over the allowed 750: 10 seconds at 0.3,
  // so 3 off. Preparation takes 5000 frames against 4400, 600 over, so 6 off, which leaves 91. The
  // patty's sides fall in stages 5 and 4, one apart, so grilling loses 15.
  ServedOrder s = served(layers({"bun_heel", "patty4", "cheese", "lettuce", "bun_top"}),
                         {topping("bun_heel", 0), patty(1400, 1250, -1), topping("lettuce", 6),
                          topping("cheese", -2), topping("bun_top", 4)});
  s.customerStars = 2;
  s.customerSeal = 1;
  s.timeEntered = 1000;
  s.timeOrderTaken = 2050;
  s.now = 7050;
  return s;
}

TEST(OrderGradingTest, BronzeCustomerWithTwoLayersSwapped) {
  const OrderGrade g = OrderGrading::grade(firstExample());
  EXPECT_EQ(g.waitScore, 91);
  EXPECT_EQ(g.grillScore, 85);
  EXPECT_EQ(g.buildScore, 73);
  // (91 + 85 + 73) / 3 is exactly 83. The bronze seal adds a third to the points, 110.67 rounded
  // to 111, and to the tip, 33 x 6 x 4/3 = 264.
  EXPECT_EQ(g.accuracy, 83);
  EXPECT_EQ(g.customerReaction, "happy");
  EXPECT_EQ(g.earnStarNumber, 3);
  EXPECT_EQ(g.loseStarNumber, 0);
  EXPECT_EQ(g.totalScore, 111);
  EXPECT_EQ(g.tip, 264);
  EXPECT_EQ(g.tipText, "$2.64");
  EXPECT_EQ(g.coinFrame, 5);
}

TEST(OrderGradingTest, LayerLeftOut) {
  const ServedOrder s =
      served(layers({"bun_heel", "patty4", "cheese", "lettuce", "tomato", "bun_top"}),
             {topping("bun_heel"), patty(1300, 1300), topping("lettuce"), topping("tomato"),
              topping("bun_top")});
  EXPECT_EQ(OrderGrading::gradeBuilding(s), 76);
}

TEST(OrderGradingTest, RareAndWellDonePattiesMatchedByCookTime) {
  const ServedOrder s = served(layers({"bun_heel", "patty2", "patty6", "bun_top"}),
                               {topping("bun_heel"), patty(700, 650), patty(2000, 1900), topping("bun_top")});
  // Each patty lies inside its window. The rare one has both sides in stage 3 and scores 100; the
  // well done one has stages 7 and 6 and scores 85. The mean, 92.5, is rounded up.
  EXPECT_EQ(OrderGrading::gradeGrilling(s), 93);
}

// Examples 4 and 5, and the edge cases of the total and what it pays, from the three grades.
TEST(OrderGradingTest, TotalReactionStarsPointsTipAndCoins) {
  // The mean of the three grades is rounded down: 299 / 3 gives 99. Points are the accuracy raised
  // by a third for each seal level, 90 with silver giving 150, but a fifth star triples them
  // whatever the seal, 95 giving 285. Coins follow the accuracy and not the tip: 75 with a ribbon
  // pays 250 and shows 4, while 90 without one pays 240 and shows 6.
  const struct {
    const char* what;
    int wait, grill, build;
    bool closer;
    int stars, seal;
    bool ribbon;
    int accuracy;
    const char* reaction;
    int earn, lose;
    long long points, tip;
    const char* text;
    int coins;
  } cases[] = {
      {"closer, all 88", 88, 88, 88, true, 2, 0, false, 70, "worried", 0, 0, 70, 120, "$1.20", 4},
      {"fifth star, no seal", 95, 95, 96, false, 4, 0, false, 95, "overjoyed", 5, 0, 285, 900, "$9.00", 6},
      {"closer at 60", 60, 60, 60, true, 3, 2, false, 0, "pissed", 0, 3, 0, 0, " $0.00 ", 0},
      {"closer at 92", 92, 92, 92, true, 1, 0, false, 80, "happy", 2, 0, 80, 180, "$1.80", 5},
      {"closer at 84", 84, 84, 84, true, 3, 0, false, 60, "upset", 0, 0, 60, 60, "$0.60", 3},
      {"closer at 61", 61, 61, 61, true, 0, 0, false, 2, "pissed", 0, 0, 2, 0, " $0.00 ", 0},
      {"exactly 50", 50, 50, 50, false, 2, 0, false, 50, "upset", 0, 2, 50, 0, " $0.00 ", 0},
      {"51", 51, 51, 51, false, 0, 0, false, 51, "upset", 0, 0, 51, 6, "$0.06", 2},
      {"fifth star, gold, ribbon", 90, 90, 90, false, 4, 3, true, 90, "overjoyed", 5, 0, 270, 900, "$9.00", 6},
      {"gold, ribbon", 100, 100, 100, false, 1, 3, true, 100, "overjoyed", 2, 0, 200, 800, "$8.00", 6},
      {"silver", 90, 90, 90, false, 0, 2, false, 90, "overjoyed", 1, 0, 150, 400, "$4.00", 6},
      {"mean floored", 100, 100, 99, false, 0, 0, false, 99, "overjoyed", 1, 0, 99, 294, "$2.94", 6},
      {"ribbon raises the base", 75, 75, 75, false, 0, 0, true, 75, "worried", 0, 0, 75, 250, "$2.50", 4},
      {"all zero", 0, 0, 0, false, 4, 1, false, 0, "pissed", 0, 4, 0, 0, " $0.00 ", 0},
      // The critic, a closer: the ribbon won with a star pays only from the next order on.
      {"critic wins a star", 96, 96, 96, true, 0, 0, false, 90, "overjoyed", 1, 0, 90, 240, "$2.40", 6},
      {"critic's next order", 96, 96, 96, true, 1, 0, true, 90, "overjoyed", 2, 0, 90, 400, "$4.00", 6},
  };
  for (const auto& c : cases) {
    ServedOrder s;
    s.isCloser = c.closer;
    s.customerStars = c.stars;
    s.customerSeal = c.seal;
    s.hasRibbon = c.ribbon;
    const OrderGrade g = settled(c.wait, c.grill, c.build, s);
    EXPECT_EQ(g.accuracy, c.accuracy) << c.what;
    EXPECT_EQ(g.customerReaction, c.reaction) << c.what;
    EXPECT_EQ(g.earnStarNumber, c.earn) << c.what;
    EXPECT_EQ(g.loseStarNumber, c.lose) << c.what;
    EXPECT_EQ(g.totalScore, c.points) << c.what;
    EXPECT_EQ(g.tip, c.tip) << c.what;
    EXPECT_EQ(g.tipText, c.text) << c.what;
    EXPECT_EQ(g.coinFrame, c.coins) << c.what;
  }
}

// --- waiting -------------------------------------------------------------------------------

TEST(OrderGradingTest, WaitingAllowances) {
  // A medium patty: L = 2600, so the preparation allowance is 4400 frames.
  const struct {
    // Time before the order is allowed 750 frames, and each second of bonus adds 30 frames to both
    // allowances, so 39 seconds add 1170. Every second over costs 0.3 and the grade is rounded
    // down, which is why a single frame over already gives 99.
    const char* what;
    double beforeOrder, preparation, bonusSeconds;
    int grade;
  } cases[] = {
      {"within both", 750, 4400, 0, 100},
      {"one frame before the order", 751, 4400, 0, 99},
      {"one frame of preparation", 750, 4401, 0, 99},
      {"30 frames over", 780, 4400, 0, 99},
      {"10 seconds over", 1050, 4400, 0, 97},
      {"first example", 1050, 5000, 0, 91},
      // 7700 / 30 x 0.3 is 77 once each step is rounded; a fused multiply-add gives 22.
      {"7700 frames of preparation", 750, 12100, 0, 23},
      {"decorations widen both", 750 + 1170, 4400 + 1170, 39, 100},
      {"and a frame beyond them", 750 + 1170 + 1, 4400 + 1170, 39, 99},
      {"never below 0", 100000, 100000, 0, 0},
  };
  for (const auto& c : cases) {
    ServedOrder s = served(layers({"bun_heel", "patty4", "bun_top"}), {});
    // A start other than 0 shows that only the differences between the times count.
    s.timeEntered = 300;
    s.timeOrderTaken = 300 + c.beforeOrder;
    s.now = s.timeOrderTaken + c.preparation;
    s.bonusWaitOffset = c.bonusSeconds;
    EXPECT_EQ(OrderGrading::gradeWaiting(s), c.grade) << c.what;
  }
}

TEST(OrderGradingTest, WaitingAllowsForTheLongestPattyOnEitherScale) {
  ServedOrder s = served(layers({"bun_heel", "patty2", "patty6", "bun_top"}), {});
  ASSERT_EQ(s.longestPattyTime, 6);
  // The cook time allowed is doneness / 8 of the total: 6 / 8 x 4200 = 3150. With the fixed 1800
  // the allowance is 4950 frames, so the next frame costs a point. Taking the rare patty's share
  // instead would give only 2850.
  s.totalCookTime = 4200;  // well done: 3150 + 1800
  s.timeOrderTaken = 750;
  s.now = 750 + 4950;
  EXPECT_EQ(OrderGrading::gradeWaiting(s), 100);
  s.now += 1;
  EXPECT_EQ(OrderGrading::gradeWaiting(s), 99);
}

// --- grilling ------------------------------------------------------------------------------

TEST(OrderGradingTest, GrillingOnePatty) {
  // Two things cost points. The sum of both sides should lie within T / 8 of doneness / 8 x T, and
  // each 30 frames outside cost 1: a medium patty at 5200 has the window 1950 to 3250, so 1920
  // gives 99. Each stage between the two sides costs 15: 0 and 1950 are stages 1 and 7, six apart,
  // so 90 is lost although the sum is in the window.
  const struct {
    const char* what;
    const char* doneness;
    double totalCookTime, top, bottom;
    int grade;
  } cases[] = {
      {"first example", "patty4", 5200, 1400, 1250, 85},
      {"window's low end", "patty4", 5200, 975, 975, 100},
      {"window's high end", "patty4", 5200, 1625, 1625, 100},
      {"30 frames under", "patty4", 5200, 960, 960, 99},
      {"30 frames over", "patty4", 5200, 1640, 1640, 99},
      {"never flipped", "patty4", 5200, 0, 1950, 10},
      {"stage 9 against stage 5", "patty6", 5200, 2700, 1300, 40},
      {"same stage", "patty6", 5200, 2000, 1950, 100},
      {"burnt raised to 0", "patty2", 5200, 5000, 5000, 0},
      {"raw", "patty2", 5200, 0, 0, 78},
      {"day one, rare", "patty2", 4200, 525, 525, 100},
      {"day one, a stage apart", "patty2", 4200, 524, 525, 85},
      {"day one, window's high end", "patty6", 4200, 1837.5, 1837.5, 100},
  };
  for (const auto& c : cases) {
    ServedOrder s = served(layers({"bun_heel", c.doneness, "bun_top"}),
                           {topping("bun_heel"), patty(c.top, c.bottom), topping("bun_top")});
    // Must follow served(), which sets 5200. At 4200 a stage is 262.5 frames wide, so 524 is still
    // stage 2 while 525 is stage 3, and that one frame costs 15.
    s.totalCookTime = c.totalCookTime;
    EXPECT_EQ(OrderGrading::gradeGrilling(s), c.grade) << c.what;
  }
}

TEST(OrderGradingTest, SideStagesHaveNoUpperLimit) {
  // A stage is a sixteenth of the total cook time, counted from 1, and a time exactly on a
  // boundary belongs to the higher stage: 325 of 5200 is stage 2. Nothing caps the count at the
  // full cook time, so 6000 of 4200 gives 23.
  EXPECT_EQ(OrderGrading::sideStage(0, 5200), 1);
  EXPECT_EQ(OrderGrading::sideStage(324, 5200), 1);
  EXPECT_EQ(OrderGrading::sideStage(325, 5200), 2);
  EXPECT_EQ(OrderGrading::sideStage(2600, 5200), 9);
  EXPECT_EQ(OrderGrading::sideStage(2700, 5200), 9);
  EXPECT_EQ(OrderGrading::sideStage(262.5, 4200), 2);
  EXPECT_EQ(OrderGrading::sideStage(6000, 4200), 23);
}

TEST(OrderGradingTest, PattiesAreMatchedByCookTimeNotByPlace) {
  const OrderList order = layers({"bun_heel", "patty2", "patty6", "bun_top"});
  const ServedOrder right =
      served(order, {topping("bun_heel"), patty(700, 650), patty(2000, 1900), topping("bun_top")});
  const ServedOrder swapped =
      served(order, {topping("bun_heel"), patty(2000, 1900), patty(700, 650), topping("bun_top")});
  const OrderGrade a = OrderGrading::grade(right), b = OrderGrading::grade(swapped);
  EXPECT_EQ(a.grillScore, 93);
  EXPECT_EQ(b.grillScore, 93);
  // Building compares layer types only, and both patties have the type "patty", so swapping them
  // does not disturb the layering.
  EXPECT_EQ(a.buildScore, 100);
  EXPECT_EQ(b.buildScore, 100);
}

TEST(OrderGradingTest, PattiesMissingOrBeyondTheOrder) {
  const struct {
    const char* what;
    OrderList order;
    std::vector<ServedPart> patties;
    int grade;
  } cases[] = {
      {"one patty for two", layers({"bun_heel", "patty2", "patty6", "bun_top"}), {patty(650, 650)}, 50},
      {"none for two", layers({"bun_heel", "patty2", "patty6", "bun_top"}), {}, 0},
      // Only the least cooked of the two is graded.
      {"an extra patty", layers({"bun_heel", "patty4", "bun_top"}),
       {patty(3000, 3000), patty(1300, 1300)}, 100},
      // Matched by cook time: 1300 and 2600 pair with the rare and the medium, 5000 is left over.
      {"three for two", layers({"bun_heel", "patty4", "patty2", "bun_top"}),
       {patty(2500, 2500), patty(1300, 1300), patty(650, 650)}, 100},
  };
  for (const auto& c : cases) {
    std::vector<ServedPart> parts{topping("bun_heel")};
    parts.insert(parts.end(), c.patties.begin(), c.patties.end());
    parts.push_back(topping("bun_top"));
    EXPECT_EQ(OrderGrading::gradeGrilling(served(c.order, parts)), c.grade) << c.what;
  }
}

// Two patties of the same total: the lower one in the stack meets the smaller target. Which one
// that is shows, because the raw-side patty's score is raised to 0 only on the far target.
TEST(OrderGradingTest, EquallyCookedPattiesKeepTheirStackOrder) {
  const OrderList order = layers({"bun_heel", "patty2", "patty6", "bun_top"});
  const ServedPart uneven = patty(3900, 0);   // stages 13 and 1: 180 off
  const ServedPart even = patty(1950, 1950);  // stages 7 and 7
  // uneven with 1300 (0), even with 3900 (100): 50; even with 1300 (35), uneven with 3900 (0): 18.
  const ServedPart heel = topping("bun_heel"), top = topping("bun_top");
  // Both patties total 3900 frames, so sorting by cook time must keep equal ones in stack order.
  // The 35 comes from the rare window's upper end of 1950: 1950 frames over cost 65. In the second
  // stack (35 + 0) / 2 = 17.5 is rounded up to 18.
  EXPECT_EQ(OrderGrading::gradeGrilling(served(order, {heel, uneven, even, top})), 50);
  EXPECT_EQ(OrderGrading::gradeGrilling(served(order, {heel, even, uneven, top})), 18);
}

TEST(OrderGradingTest, OrderWithoutAPatty) {
  ServedOrder s = served(layers({"bun_heel", "cheese", "bun_top"}),
                         {topping("bun_heel"), topping("cheese"), topping("bun_top")});
  ASSERT_EQ(s.longestPattyTime, 0);
  s.timeOrderTaken = 750;
  // With no patty the cooking share is 0 and preparation is allowed just the fixed 1800 frames,
  // which this uses up exactly.
  s.now = 750 + 1800;
  const OrderGrade g = OrderGrading::grade(s);
  EXPECT_EQ(g.grillScore, 0);
  EXPECT_EQ(g.waitScore, 100);
  EXPECT_EQ(g.buildScore, 100);
  // The grilling grade of 0 still counts in the mean: (0 + 100 + 100) / 3 is rounded down to 66,
  // and the 16 points above 50 pay 6 each.
  EXPECT_EQ(g.accuracy, 66);
  EXPECT_EQ(g.totalScore, 66);
  EXPECT_EQ(g.tip, 96);
}

// A cook time that is not a number grades its patty 0 (not a crash or an undefined sort); one
// among the patties beyond the order sorts last and is not graded at all.
TEST(OrderGradingTest, CookTimesThatAreNotNumbers) {
  const OrderList one = layers({"bun_heel", "patty4", "bun_top"});
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(OrderGrading::gradeGrilling(served(one, {patty(NaN, 1300)})), 0);
  EXPECT_EQ(OrderGrading::gradeGrilling(served(one, {patty(inf, 1300)})), 0);
  // Tried with the bad patty first and then last, because the result must not depend on where the
  // sort meets it.
  EXPECT_EQ(OrderGrading::gradeGrilling(served(one, {patty(NaN, NaN), patty(1300, 1300)})), 100);
  EXPECT_EQ(OrderGrading::gradeGrilling(served(one, {patty(1300, 1300), patty(NaN, 0)})), 100);
  ServedOrder noScale = served(one, {patty(1300, 1300)});
  // Without a usable total, neither the grill window nor the preparation allowance is a number.
  // The wait grade is checked only for its range, but it must still come out as an integer from 0
  // to 100.
  noScale.totalCookTime = NaN;
  const OrderGrade g = OrderGrading::grade(noScale);
  EXPECT_EQ(g.grillScore, 0);
  EXPECT_GE(g.waitScore, 0);
  EXPECT_LE(g.waitScore, 100);
  EXPECT_GE(g.tip, 0);
}

// --- building ------------------------------------------------------------------------------

TEST(OrderGradingTest, Building) {
  const OrderList first = layers({"bun_heel", "patty4", "cheese", "lettuce", "bun_top"});
  const OrderList second = layers({"bun_heel", "patty4", "cheese", "lettuce", "tomato", "bun_top"});
  const struct {
    const char* what;
    // The cases hold references to first and second, so both orders must be declared before the
    // table and outlive it.
    const OrderList& order;
    std::vector<ServedPart> parts;
    int grade;
  } cases[] = {
      {"as ordered, within 2 units", first,
       {topping("bun_heel", 2), patty(1300, 1300, -2), topping("cheese", 1.5), topping("lettuce", -1),
        topping("bun_top", 2)},
       100},
      {"cheese and lettuce swapped: 26 off", first,
       {topping("bun_heel"), patty(1300, 1300), topping("lettuce"), topping("cheese"), topping("bun_top")},
       74},
      {"a pickle added inside", second,
       {topping("bun_heel"), patty(1300, 1300), topping("cheese"), topping("pickle"), topping("lettuce"),
        topping("tomato"), topping("bun_top")},
       87},
      {"offsets over 2 count in full", second,
       {topping("bun_heel", 3), patty(1300, 1300, -5), topping("cheese"), topping("lettuce"), topping("tomato"),
        topping("bun_top", 2.5)},
       99},
      {"a patty's centre is its left edge plus half its width", second,
       {topping("bun_heel"), patty(1300, 1300, 30), topping("cheese"), topping("lettuce"), topping("tomato"),
        topping("bun_top")},
       97},
      {"a bare heel", second, {topping("bun_heel")}, 5},
      {"nothing at all", second, {}, 0},
      // Only the two ends earn 50 each: the top bun at the bottom, the heel at the top.
      {"upside down", second,
       {topping("bun_top"), topping("tomato"), topping("lettuce"), topping("cheese"), patty(1300, 1300),
        topping("bun_heel")},
       47},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OrderGrading::gradeBuilding(served(c.order, c.parts)), c.grade) << c.what;
}

TEST(OrderGradingTest, BuildingAnEmptyOrderIsZeroNotANumber) {
  // With no ordered layers there is nothing to take a share of, and a division by that count must
  // not reach the conversion to an integer grade. Both a filled and an empty stack are tried.
  EXPECT_EQ(OrderGrading::gradeBuilding(served({}, {topping("bun_heel")})), 0);
  EXPECT_EQ(OrderGrading::gradeBuilding(served({}, {})), 0);
}

// --- the parts of the total ------------------------------------------------------------------

TEST(OrderGradingTest, CloserRescaling) {
  // A closer's mean is stretched from 60..100 to 0..100, as (total - 60) x 2.5 rounded down: 61
  // gives 2.5, so 2, and 84 gives 60. Anything up to 60 becomes 0. Other customers keep the mean
  // as it is.
  const struct {
    int total;
    bool closer;
    int accuracy;
  } cases[] = {{61, true, 2},   {84, true, 60},  {92, true, 80}, {96, true, 90}, {100, true, 100},
               {88, true, 70},  {60, true, 0},   {0, true, 0},   {84, false, 84}, {60, false, 60}};
  for (const auto& c : cases)
    EXPECT_EQ(OrderGrading::accuracyFor(c.total, c.closer), c.accuracy)
        << c.total << (c.closer ? " closer" : "");
}

TEST(OrderGradingTest, Reactions) {
  // Each reaction is tested at the lowest accuracy that still earns it, 90, 80, 65 and 50, and one
  // point below.
  const struct {
    int accuracy;
    const char* reaction;
  } cases[] = {{100, "overjoyed"}, {90, "overjoyed"}, {89, "happy"}, {80, "happy"}, {79, "worried"},
               {65, "worried"},    {64, "upset"},     {50, "upset"}, {49, "pissed"}, {0, "pissed"}};
  for (const auto& c : cases) EXPECT_EQ(OrderGrading::reactionFor(c.accuracy), c.reaction) << c.accuracy;
}

// Stars change at 80 and below 60; the index of the star shown winning or losing is one less
// than its number.
TEST(OrderGradingTest, StarBoundaries) {
  // An accuracy of 80 or more earns the star after those held, and one below 60 loses the highest
  // one held; in between nothing changes. An index of -1 means that no star is shown winning or
  // losing, which also covers someone with none to lose.
  const struct {
    int accuracy, stars, earn, lose, revealing, losing;
  } cases[] = {
      {80, 0, 1, 0, 0, -1}, {80, 4, 5, 0, 4, -1}, {79, 3, 0, 0, -1, -1}, {60, 3, 0, 0, -1, -1},
      {59, 3, 0, 3, -1, 2}, {59, 1, 0, 1, -1, 0}, {59, 4, 0, 4, -1, 3},  {59, 0, 0, 0, -1, -1},
      // A damaged slot's count: all of it is lost, the pictures stop at the fifth.
      {59, 9, 0, 9, -1, 4}, {80, 9, 0, 0, -1, -1},
  };
  for (const auto& c : cases) {
    ServedOrder s;
    s.customerStars = c.stars;
    const OrderGrade g = settled(c.accuracy, c.accuracy, c.accuracy, s);
    EXPECT_EQ(g.earnStarNumber, c.earn) << c.accuracy << " with " << c.stars;
    EXPECT_EQ(g.loseStarNumber, c.lose) << c.accuracy << " with " << c.stars;
    EXPECT_EQ(g.revealingWhichStar(), c.revealing) << c.accuracy << " with " << c.stars;
    EXPECT_EQ(g.losingWhichStar(), c.losing) << c.accuracy << " with " << c.stars;
  }
}

TEST(OrderGradingTest, TipsAndTheirMoneyText) {
  // Each point above 50 pays 6, raised by a third for each seal level, and a ribbon adds 4 more:
  // 51 with gold and a ribbon gives 12 + 4 = 16. Since only points above 50 pay, seal and ribbon
  // add nothing at 50.
  EXPECT_EQ(OrderGrading::tipFor(100, 0, false, 0), 300);
  EXPECT_EQ(OrderGrading::tipFor(50, 3, true, 0), 0);
  EXPECT_EQ(OrderGrading::tipFor(10, 0, false, 0), 0);  // negative becomes 0
  EXPECT_EQ(OrderGrading::tipFor(51, 0, false, 0), 6);
  EXPECT_EQ(OrderGrading::tipFor(51, 3, true, 0), 16);
  EXPECT_EQ(OrderGrading::tipFor(83, 1, false, 0), 264);
  // Earning the fifth star pays a flat 900 in place of the calculated tip, which would be 30 x 16
  // = 480.
  EXPECT_EQ(OrderGrading::tipFor(80, 3, true, 5), 900);
  EXPECT_EQ(OrderGrading::tipMoneyText(264), "$2.64");
  EXPECT_EQ(OrderGrading::tipMoneyText(1205), "$12.05");
  EXPECT_EQ(OrderGrading::tipMoneyText(900), "$9.00");
  EXPECT_EQ(OrderGrading::tipMoneyText(5), "$0.05");
  EXPECT_EQ(OrderGrading::tipMoneyText(0), " $0.00 ");
}

// --- what the station reads and writes -------------------------------------------------------

TEST(OrderGradingTest, TheTraceCarriesTheFiguresOfTheGrading) {
  // The capture has to exist before grade() runs, or the lines would be missed. Each text must
  // appear exactly once, so a change of wording or a repeated line fails too.
  test::TraceCapture trace;
  OrderGrading::grade(firstExample());
  for (const char* line : {"\nWAITING SCORE ----", "Before-Order Time Off = 300. 0.3% Off for each second.",
                           "(Ideal Prep = 4400)\nFINAL WAITING SCORE: 91 ", "Grilling Score: 85% ---",
                           "--> true,true,true,true,true", "  >> Layering: bun_heel is correct (100%)",
                           "    >>  lettuce is NOT correct (+0%) -- below:false, above:false",
                           "--> 60% Correct Order of Toppings. Current Score: 74",
                           "----> patty. Center = 239. Target Center: 240. Off by 1",
                           "--> 10 Pixels Off Alignment. Current Score: 73", "Build Score: 73% ---",
                           "ACCURACY: 83. Reaction = happy",
                           "Previous Stars: 2, Which Seal: 1, Point Bonus: 0.333, Total Score: 111"})
    EXPECT_EQ(trace.count(Tracer::DEBUG_LEVEL, line), 1) << line;
}

// GoogleTest does not allow TEST and TEST_F to share a suite name, so the tests that need player
// data get a suite of their own.
class OrderGradingProgressTest : public datatest::DataFixture {};

TEST_F(OrderGradingProgressTest, ReadsTheSlotAndAddsToTheDay) {
  user().createNewSlot(1, "Dovran", "dovran");
  for (std::size_t i = 0; i < gm->gameData->shopItems.size(); ++i) {
    const std::string& tag = gm->gameData->shopItems[i].tag;
    // bonusUpgrades counts from 1 while shopItems counts from 0, hence i + 1. The items are found
    // by tag, so their order in the shop data does not matter.
    if (tag == "furni_jukebox" || tag == "furni_bust") user().bonusUpgrades[i + 1] = 1;
  }
  // Type 30 is the customer type that served() sets; progress stored under another type would not
  // be found for this order.
  user().earnCustomerStar(30, 2);
  user().earnCustomerSeal(30, 1);
  user().currentDay = 5;
  user().lastRibbon = 3;

  ServedOrder s = firstExample();
  // Cleared so that the 2 and 1 expected below can only have come from the stored progress.
  s.customerStars = 0;
  s.customerSeal = 0;
  OrderGrading::readProgress(s, user());
  EXPECT_EQ(s.bonusWaitOffset, 12);
  EXPECT_EQ(s.customerStars, 2);
  EXPECT_EQ(s.customerSeal, 1);
  EXPECT_TRUE(s.hasRibbon);

  // 360 frames more patience on both sides: nothing over before the order, 240 over after.
  const OrderGrade g = OrderGrading::grade(s);
  // The 240 frames over are 8 seconds, which cost 2.4, and 97.6 is rounded down.
  EXPECT_EQ(g.waitScore, 97);
  OrderGrading::addToDailyScore(g, user());
  // Added twice, since a single call could not tell adding from overwriting.
  OrderGrading::addToDailyScore(g, user());
  EXPECT_EQ(user().todayWaitScore, 2 * 97);
  EXPECT_EQ(user().todayGrillScore, 2 * 85);
  EXPECT_EQ(user().todayBuildScore, 2 * 73);
  EXPECT_EQ(user().getTodayTotalScore(), 2 * g.totalScore);
  EXPECT_EQ(user().getTipsToday(), 2 * g.tip);
}

// The rules above hold only if the compiler rounds a product before adding to it.
TEST(OrderGradingTest, TheBuildRoundsProductsBeforeSums) {
  // Reading through volatile keeps the compiler from working out the result itself, and the plain
  // copies below leave it free to fuse the operations if the build allows that. Rounded first, 0.1
  // x 10 is exactly 1 and the difference is 0; fused, about 5.6e-17 remains from the error in 0.1.
  volatile double tenth = 0.1, ten = 10, one = 1;
  const double a = tenth, b = ten, c = one;
  EXPECT_EQ(a * b - c, 0.0) << "products are fused with sums: build with -ffp-contract=off";
}

}  // namespace
}  // namespace ph
