/*
 * Plays a save slot forward one day at a time and checks what the player has gained: ranks,
 * customers, toppings, wages, tips, upgrades and badges. The fixture creates slot 1 before a test,
 * which then sets public fields of user() to the situation it needs and ends a day or calls a
 * getter. endDay drives most of the progress: saveScores banks todayScore, moves the day on and
 * hands out the unlocks. A rank set by hand needs a totalScore that fits it wherever a rank-up or
 * percentage is checked, because both are worked out from the score. Purchases and finished days
 * are also read back from the stored record.
 */
#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

// The slot really exists in the store, so what a finished day or a purchase saves can be read back
// with record(1).
class ProgressionTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    user().createNewSlot(1, "Dovran", "dovran");
  }
  // Ends a day on which `points` were made.
  int endDay(long long points) {
    // Assigned, not added: the argument is the whole score of the day and replaces what todayScore
    // held.
    user().todayScore = points;
    // The value handed back is the rank after the day, which is what callers compare.
    return user().saveScores();
  }
  // Lists the unlocked customers from `first` to 65 in ascending order. Starting at 14 skips the
  // thirteen that a new slot already has, so the result shows just what play has added.
  std::vector<int> unlockedFrom(int first) {
    std::vector<int> out;
    for (int c = first; c <= 65; ++c)
      if (user().customersUnlocked[static_cast<std::size_t>(c)] == 1) out.push_back(c);
    return out;
  }
};

// rankLimit(r) is the total score at which rank r begins, so `next` is the limit of the following
// rank. The step grows by 150 per rank until it reaches 3000: rank 2 to 3 takes 450, 18 to 19
// takes 2850, and from 19 on it stays at 3000.
TEST_F(ProgressionTest, RankLimits) {
  const struct {
    int rank;
    long long begins, next;
  } cases[] = {{1, 0, 300},          {2, 300, 750},         {3, 750, 1350},
               {5, 2100, 3000},      {10, 8100, 9750},      {18, 25500, 28350},
               {19, 28350, 31350},   {20, 31350, 34350},    {44, 103350, 106350},
               {55, 136350, 139350}, {56, 139350, 142350}};
  for (const auto& c : cases) {
    EXPECT_EQ(UserData::rankLimit(c.rank), c.begins) << c.rank;
    EXPECT_EQ(UserData::rankLimit(c.rank + 1), c.next) << c.rank;
  }
  // The closed forms on both sides of the plateau.
  for (int r = 1; r <= 19; ++r) { EXPECT_EQ(UserData::rankLimit(r), 150LL * (r * (r + 1) / 2 - 1)) << r; }
  // Rank 19 is in both loops to show that the two formulas meet: 150 * (190 - 1) is 28350. They
  // part at rank 21, where the growing formula would give 34500 instead of 34350.
  for (int r = 19; r <= 200; ++r) { EXPECT_EQ(UserData::rankLimit(r), 28350 + 3000LL * (r - 19)) << r; }
}

// Titles stop changing at rank 55, so a much higher rank such as 500 must still get the last one
// instead of reading past the list. Rank 0 has a placeholder of its own.
TEST_F(ProgressionTest, RankTitles) {
  const struct {
    int rank;
    const char* title;
  } cases[] = {{0, "!"},          {1, "Newbie"},         {2, "Trainee"},
               {19, "Lettuce Lover"}, {35, "Jalapeño Hero"}, {54, "Burger Champion"},
               {55, "Better Than Grumbo!"}, {56, "Better Than Grumbo!"}, {500, "Better Than Grumbo!"}};
  for (const auto& c : cases) { EXPECT_EQ(user().getRankTitle(c.rank), c.title) << c.rank; }
  // Without an argument the title is that of the current rank.
  user().myRank = 19;
  EXPECT_EQ(user().getRankTitle(), "Lettuce Lover");
}

TEST_F(ProgressionTest, OneRankADayAndTheRestCarriesOver) {
  EXPECT_EQ(user().getPointsUntilNextRank(), 300);
  // 800 points pass the limits of both rank 2 (300) and rank 3 (750), yet one day raises the rank
  // by one.
  EXPECT_EQ(endDay(800), 2);
  EXPECT_TRUE(user().hasTopping("bacon"));
  EXPECT_EQ(user().lastRankLimit, 300);
  // No new points are needed: the 800 already banked are past 750, so the waiting rank-up comes
  // now.
  EXPECT_EQ(endDay(0), 3);
  EXPECT_EQ(user().customersUnlocked[20], 1);
  // Rank 4 begins at 1350, so the carried points are used up and the rank stays.
  EXPECT_EQ(endDay(0), 3);
  EXPECT_EQ(user().currentDay, 4);
  EXPECT_EQ(record(1)["rank"], 3);
  EXPECT_EQ(record(1)["score"], 800);
}

TEST_F(ProgressionTest, RankUpsAtThePlateauAndPastTheLastCustomer) {
  user().myRank = 18;
  user().totalScore = 28349;
  user().lastRankLimit = UserData::rankLimit(18);
  // A day other than 1 keeps the day 1 unlocks out of the result.
  user().currentDay = 30;
  // 28349 + 1 is exactly the limit of rank 19, so reaching a limit is enough; it need not be
  // passed.
  EXPECT_EQ(endDay(1), 19);
  EXPECT_EQ(user().getRankTitle(), "Lettuce Lover");
  EXPECT_EQ(user().customersUnlocked[29], 1);

  user().myRank = 55;
  user().totalScore = UserData::rankLimit(56);
  const auto before = user().customersUnlocked;
  const auto toppingsBefore = user().toppingsUnlocked;
  EXPECT_EQ(endDay(0), 56);
  // The last customer, 65, comes with rank 55, so rank 56 has nothing left to give. Customer 14 is
  // still locked here, which also shows that a rank-up day brings no filler.
  EXPECT_EQ(user().customersUnlocked, before);
  EXPECT_EQ(user().toppingsUnlocked, toppingsBefore);
  EXPECT_EQ(user().getRankTitle(), "Better Than Grumbo!");
}

TEST_F(ProgressionTest, UnlockScheduleRankByRank) {
  // Each row: what one rank-up (reached with a day other than day 1) unlocks.
  const struct {
    // The rank reached by the day. Customer 0 and an empty topping mean that this rank unlocks
    // none of that kind.
    int rank;
    int customer;
    const char* topping;
  } schedule[] = {
      {2, 0, "bacon"},  {3, 20, ""},  {4, 0, "bbq"},        {5, 21, ""}, {6, 0, "swiss"},
      {7, 22, ""},      {8, 23, "mushrooms"}, {9, 24, ""},  {10, 0, "awesome"}, {11, 25, ""},
      {12, 0, "pepperjack"}, {13, 26, ""}, {14, 0, "onionring"}, {15, 27, ""},
      {16, 0, "jalapenos"}, {17, 28, ""}, {18, 0, "egg"},  {19, 29, ""}, {37, 47, ""}, {55, 65, ""},
  };
  user().currentDay = 2;
  for (const auto& s : schedule) {
    SCOPED_TRACE(s.rank);
    // One rank below the target with the score exactly at its limit, so a day without points gives
    // this one rank-up.
    user().myRank = s.rank - 1;
    user().totalScore = UserData::rankLimit(s.rank);
    // Copies taken before the day. Unlocks pile up from row to row, so a row is compared with the
    // state just before it, not with a new slot.
    const auto customersBefore = user().customersUnlocked;
    const auto toppingsBefore = user().toppingsUnlocked;
    EXPECT_EQ(endDay(0), s.rank);
    // The whole list is compared, so an extra unlock fails the test as surely as a missing one.
    for (int c = 1; c <= 65; ++c)
      EXPECT_EQ(user().customersUnlocked[static_cast<std::size_t>(c)],
                c == s.customer ? 1 : customersBefore[static_cast<std::size_t>(c)]) << c;
    for (int t = 0; t < 20; ++t)
      EXPECT_EQ(user().toppingsUnlocked[static_cast<std::size_t>(t)],
                UserData::toppingIndexes[static_cast<std::size_t>(t)] == s.topping
                    ? 1 : toppingsBefore[static_cast<std::size_t>(t)]) << t;
    // Unlocked in play means still to be announced.
    if (s.customer) { EXPECT_EQ(user().customerFirstVisit[static_cast<std::size_t>(s.customer)], 0); }
  }
}

TEST_F(ProgressionTest, DayOneFillersAndTheirEnd) {
  // Day 1 gives mayo and customer 19 even though no rank was gained.
  EXPECT_EQ(endDay(0), 1);  // day 1
  EXPECT_TRUE(user().hasTopping("mayo"));
  EXPECT_EQ(unlockedFrom(14), std::vector<int>{19});
  endDay(0);  // day 2, still rank 1: no filler
  EXPECT_EQ(unlockedFrom(14), std::vector<int>{19});
  // From rank 2 on, a day without a rank-up unlocks the next filler customer. A score of 300 is
  // held at rank 2, since rank 3 needs 750, so none of the following days is a rank-up.
  user().myRank = 2;
  user().lastRankLimit = 300;
  user().totalScore = 300;
  for (int filler = 14; filler <= 18; ++filler) {
    endDay(0);
    EXPECT_EQ(user().customersUnlocked[static_cast<std::size_t>(filler)], 1) << filler;
    // Fillers come one a day in ascending order, so the next one must still be locked.
    if (filler < 18) { EXPECT_EQ(user().customersUnlocked[static_cast<std::size_t>(filler + 1)], 0); }
  }
  const auto all = unlockedFrom(14);
  // With 18 unlocked the fillers have run out, and a further quiet day changes nothing.
  endDay(0);
  EXPECT_EQ(unlockedFrom(14), all);
}

TEST_F(ProgressionTest, DayOneWithARankUpAnnouncesBothToppingsOnSuccessiveDays) {
  // Two toppings arrive on the same evening: mayo for day 1 and bacon for rank 2. One is offered
  // at a time, and the next appears once the first is remembered as revealed.
  EXPECT_EQ(endDay(300), 2);
  EXPECT_EQ(user().getToppingToReveal(), "mayo");
  user().rememberRevealedTopping("mayo");
  EXPECT_EQ(user().getToppingToReveal(), "bacon");
  user().rememberRevealedTopping("bacon");
  EXPECT_EQ(user().getToppingToReveal(), "none");
  user().rememberRevealedTopping("ham");  // not a topping: ignored
  EXPECT_EQ(user().toppingsRevealed.size(), 20u);
}

TEST_F(ProgressionTest, PointsAndThePercentageWithinTheRank) {
  user().totalScore = 350;
  // Negative, because the rank moves when a day ends and not when the score changes: 300 - 350 is
  // -50.
  EXPECT_EQ(user().getPointsUntilNextRank(), -50);
  user().myRank = 2;
  user().lastRankLimit = 300;
  // Rank 2 runs from 300 to 750, a span of 450. 525 banked is 225 into it, so 0.5; 900 would give
  // more than 1 and 200 less than 0, and both are held to the range 0 to 1. Today's 225 counts if
  // asked for.
  const struct {
    long long banked, today;
    bool withToday;
    double expected;
  } cases[] = {{525, 0, true, 0.5}, {900, 0, true, 1}, {200, 0, true, 0},
               {300, 225, true, 0.5}, {300, 225, false, 0}};
  for (const auto& c : cases) {
    user().totalScore = c.banked;
    user().todayScore = c.today;
    EXPECT_DOUBLE_EQ(user().getCurrentPointPercentage(c.withToday), c.expected) << c.banked;
  }
  user().totalScore = 500;
  user().todayScore = 100;
  // The limit of rank 3 less banked and current points: 750 - (500 + 100).
  EXPECT_EQ(user().getPointsUntilNextRank(true), 150);
  EXPECT_EQ(user().getTotalPoints(true), 600);
}

TEST_F(ProgressionTest, PoolTakesNonGoldCustomersAndTopsUpFromGold) {
  // The argument is a minimum, not a cap: all six unsealed customers are returned though three
  // were asked for. Customers 1 to 7 are unlocked too but stay out of this pool.
  EXPECT_EQ(user().getCustomerPool(3), (std::vector<int>{8, 9, 10, 11, 12, 13}));
  // Seal 3 is gold. With 8 to 13 gold, customer 14 at seal 2 is the one non-gold choice, and two
  // more must be drawn.
  for (int c = 8; c <= 13; ++c) user().customerSeals[static_cast<std::size_t>(c)] = 3;
  user().customersUnlocked[14] = 1;
  user().customerSeals[14] = 2;
  const double draws[] = {0.99, 0.0, 0.5};
  int next = 0;
  user().random = [&] { return draws[next++ % 3]; };
  // Others 8..13: 0.99 takes 13, then 0.0 takes 8.
  EXPECT_EQ(user().getCustomerPool(3), (std::vector<int>{8, 13, 14}));
  // A request larger than the supply takes everybody, so the draws no longer matter.
  user().random = [] { return 0.3; };
  EXPECT_EQ(user().getCustomerPool(999), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
  // A broken source can't index outside the list.
  user().random = [] { return 7.0; };
  EXPECT_EQ(user().getCustomerPool(2).size(), 2u);
}

TEST_F(ProgressionTest, NewestCustomerAndFirstVisits) {
  endDay(0);  // day 1 unlocks customer 19
  // Unlocked but not yet served, so the first visit is still 0 and the customer counts as the
  // newest.
  EXPECT_EQ(user().getNewestCustomer(), 19);
  EXPECT_FALSE(user().alreadyEarnedCustomer(19));
  user().addToCustomersToday(19);
  user().recordCustomerVisit(19);
  // The visit falls on day 2, because endDay has already moved the day on.
  EXPECT_EQ(user().customerFirstVisit[19], 2);
  endDay(0);
  EXPECT_EQ(user().getNewestCustomer(), 19);
  EXPECT_TRUE(user().alreadyEarnedCustomer(19));
  // A known customer takes the real day of its first served visit.
  user().addToCustomersToday(9);
  EXPECT_EQ(user().customerFirstVisit[9], 3);
  // A locked customer who comes in is unlocked; of equal first days the lowest number wins.
  user().addToCustomersToday(40);
  EXPECT_EQ(user().customersUnlocked[40], 1);
  EXPECT_EQ(user().customerFirstVisit[40], 3);
  // Customers 9 and 40 both have first day 3, later than the 2 of customer 19, and 9 is the lower
  // number.
  EXPECT_EQ(user().getNewestCustomer(), 9);
}

TEST_F(ProgressionTest, CustomerGettersAnswerZeroOutsideTheLists) {
  user().earnCustomerStar(5, 3);
  user().earnCustomerSeal(5, 2);
  EXPECT_EQ(user().getCustomerStars(5), 3);
  EXPECT_EQ(user().getCustomerSeal(5), 2);
  // -1 and 66 lie just outside the valid indexes 0 to 65. The setters must ignore them and must
  // not grow the lists, which the size check at the end confirms.
  for (int c : {-1, 66, 5000}) {
    user().earnCustomerStar(c, 3);
    user().earnCustomerSeal(c, 3);
    user().recordCustomerVisit(c);
    user().addToCustomersToday(c);
    EXPECT_EQ(user().getCustomerStars(c), 0);
    EXPECT_EQ(user().getCustomerSeal(c), 0);
    EXPECT_EQ(user().getCustomerFirstDay(c), 0);
    EXPECT_EQ(user().getCustomerTotalOrders(c), 0);
  }
  EXPECT_EQ(user().customerStars.size(), 66u);
}

TEST_F(ProgressionTest, ClosersPayDaysAndWages) {
  // Closers repeat every seven days, and the seventh is payday. Day 10 is the third day of the
  // second week, so closer 3 and four days to wait; one day left uses the singular.
  const struct {
    int day;
    int closer;
    bool payday;
    const char* message;
  } cases[] = {{1, 1, false, "Payday in 6 Days!"}, {6, 6, false, "Payday in 1 Day!"},
               {7, 7, true, "Payday Today!"},      {8, 1, false, "Payday in 6 Days!"},
               {13, 6, false, "Payday in 1 Day!"}, {14, 7, true, "Payday Today!"},
               {15, 1, false, "Payday in 6 Days!"}, {10, 3, false, "Payday in 4 Days!"}};
  for (const auto& c : cases) {
    user().currentDay = c.day;
    EXPECT_EQ(user().getCloserCustomer(), c.closer) << c.day;
    EXPECT_EQ(user().isPayday(), c.payday) << c.day;
    EXPECT_EQ(user().getPaydayMessage(), c.message) << c.day;
  }
  // The wage is $100 at rank 1 and $5 more per rank: rank 10 gives 100 + 9 * 5 = 145.
  const struct {
    int rank;
    const char* wage;
  } wages[] = {{1, "$100.00"}, {10, "$145.00"}, {23, "$210.00"}, {55, "$370.00"}};
  for (const auto& w : wages) {
    user().myRank = w.rank;
    EXPECT_EQ(user().getWeeklyWageText(), w.wage) << w.rank;
  }
  user().currentDay = 14;
  EXPECT_EQ(user().getPaydayMessage(true), "Payday! $370.00");
}

TEST_F(ProgressionTest, MoneyText) {
  const struct {
    long long cents;
    const char* text;
  } cases[] = {{10000, "$100.00"}, {123456, "$1,234.56"}, {5, "$0.05"}, {0, "$0.00"},
               {123456789, "$1,234,567.89"}, {110, "$1.10"},
               // One to nine cents after whole dollars keep their leading zero.
               {309, "$3.09"}, {1005, "$10.05"}, {100009, "$1,000.09"}};
  for (const auto& c : cases) { EXPECT_EQ(UserData::moneyText(c.cents), c.text) << c.cents; }
  user().totalTips = 123456;
  // 44 cents today bring the total to a round $1,235.00, so the carry into the dollars and the two
  // zeros are both checked.
  user().todayTips = 44;
  EXPECT_EQ(user().getTipsTotalText(), "$1,234.56");
  EXPECT_EQ(user().getTipsTotalText(true), "$1,235.00");
  EXPECT_EQ(user().getTipsTodayText(), "$0.44");
  for (int cents = 1; cents <= 9; ++cents)
    EXPECT_EQ(UserData::moneyText(700 + cents), "$7.0" + std::to_string(cents)) << cents;
}

TEST_F(ProgressionTest, RibbonHoldsForThreeDaysAfter) {
  // Day 1 is within three days of a stored 0, so 0 has to mean that no ribbon was earned.
  EXPECT_FALSE(user().hasRibbon());
  user().currentDay = 8;
  user().earnBlueRibbon();
  const struct {
    int day;
    bool holds;
  } cases[] = {{8, true}, {9, true}, {11, true}, {12, false}, {30, false}};
  for (const auto& c : cases) {
    user().currentDay = c.day;
    EXPECT_EQ(user().hasRibbon(), c.holds) << c.day;
  }
}

TEST_F(ProgressionTest, DayAveragesAndServiceQuality) {
  EXPECT_EQ(user().getTodayWaitingAverage(), 0);
  EXPECT_EQ(user().getTodayTotalAverage(), 0);  // nobody came: no division by zero
  // The quality is the mean of the three stations rounded to the nearest whole number: 275 / 3 is
  // 91.67 and gives 92, while 241 / 3 is 80.33 and gives 80.
  const struct {
    double waiting, grilling, building;
    int quality;
  } cases[] = {{100, 100, 99, 100}, {0, 0, 1, 0}, {0, 1, 1, 1}, {100, 85, 90, 92}, {80, 81, 80, 80}};
  for (const auto& c : cases) {
    user().clearScoresForToday();
    user().addToCustomersToday(9);
    user().addToDailyScore(c.waiting, c.grilling, c.building, 10, 5);
    EXPECT_EQ(user().getTodayTotalAverage(), c.quality) << c.waiting << c.grilling << c.building;
  }
  user().clearScoresForToday();
  user().addToCustomersToday(9);
  user().addToCustomersToday(10);
  user().addToDailyScore(100, 90, 81, 200, 150);
  user().addToDailyScore(95, 80, 80, 100, 50);
  // Station averages drop the fraction instead of rounding: (100 + 95) / 2 is 97.5 and gives 97,
  // and the building average of 80.5 gives 80.
  EXPECT_EQ(user().getTodayWaitingAverage(), 97);
  EXPECT_EQ(user().getTodayGrillAverage(), 85);
  EXPECT_EQ(user().getTodayBuildAverage(), 80);
  EXPECT_EQ(user().getTodayTotalScore(), 300);
  EXPECT_EQ(user().getTipsToday(), 200);
}

TEST_F(ProgressionTest, PurchasesPayOnceAndSave) {
  const int bust = 17;  // 60000 cents
  user().totalTips = 59999;
  EXPECT_FALSE(user().purchaseBonus(bust));
  EXPECT_EQ(user().totalTips, 59999);
  EXPECT_EQ(record(1)["bonuses"][bust], 0);
  // Twice the price, so the second attempt below can still be afforded and its refusal must come
  // from ownership.
  user().totalTips = 120000;
  EXPECT_TRUE(user().purchaseBonus(bust));
  EXPECT_EQ(user().totalTips, 60000);
  // No save is called here: the purchase itself writes both the upgrade and the reduced tips.
  EXPECT_EQ(record(1)["bonuses"][bust], 1);
  EXPECT_EQ(record(1)["tips"], 60000);
  // A second press on the same upgrade pays nothing.
  EXPECT_FALSE(user().purchaseBonus(bust));
  EXPECT_EQ(user().totalTips, 60000);
  // Upgrades are numbered 1 to 17; entry 0 of the list is not for sale.
  for (int bad : {0, 18, -1}) { EXPECT_FALSE(user().purchaseBonus(bad)) << bad; }
  EXPECT_EQ(user().totalTips, 60000);
  EXPECT_TRUE(user().hasBonus("furni_bust"));
  EXPECT_TRUE(user().hasBonus(bust));
  EXPECT_FALSE(user().hasBonus("doorbell"));
  EXPECT_FALSE(user().hasBonus("timer"));
  EXPECT_FALSE(user().hasBonus(0));
  EXPECT_FALSE(user().hasBonus(99));
  std::vector<int> expected;
  for (int i = 1; i <= 16; ++i) expected.push_back(i);
  EXPECT_EQ(user().getAvailableBonuses(), expected);
}

// The price check is inclusive: the tips may fall to exactly 0.
TEST_F(ProgressionTest, ExactlyThePriceBuysAnUpgrade) {
  const int bust = 17;  // 60000 cents
  user().totalTips = 60000;
  EXPECT_TRUE(user().purchaseBonus(bust));
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_EQ(record(1)["tips"], 0);
  EXPECT_EQ(record(1)["bonuses"][bust], 1);
}

TEST_F(ProgressionTest, WaitOffsetSumsTheBoughtFurniture) {
  EXPECT_DOUBLE_EQ(user().getBonusWaitOffset(), 0);
  user().bonusUpgrades.assign(18, 1);
  EXPECT_DOUBLE_EQ(user().getBonusWaitOffset(), 39);
  user().bonusUpgrades.assign(18, 0);
  // 5 + 0 + 7 gives 12; the doorbell is owned but adds nothing to the wait.
  user().bonusUpgrades[6] = 1;   // jukebox 5
  user().bonusUpgrades[1] = 1;   // doorbell 0
  user().bonusUpgrades[17] = 1;  // bust 7
  EXPECT_DOUBLE_EQ(user().getBonusWaitOffset(), 12);
}

TEST_F(ProgressionTest, HintFlags) {
  user().trainingFlags.clear();  // as loaded from a slot without flags
  EXPECT_FALSE(user().hasTrained("ribbon"));
  // Setting a known hint grows the empty list to its full ten entries, while an unknown name such
  // as "dance" changes nothing.
  user().setTrained("ribbon");
  EXPECT_TRUE(user().hasTrained("ribbon"));
  EXPECT_EQ(user().trainingFlags.size(), 10u);
  EXPECT_FALSE(user().hasTrained("critic"));
  user().setTrained("dance");
  EXPECT_FALSE(user().hasTrained("dance"));
  EXPECT_EQ(user().trainingFlags.size(), 10u);
  user().saveData();
  // The ribbon hint has index 9, the last entry, so a list that was grown too short would show up
  // here.
  EXPECT_EQ(record(1)["trainingflags"][9], 1);
}

// Mustard is among a new slot's toppings and mayo is not until day 1 ends. Unknown and empty
// identifiers answer false.
TEST_F(ProgressionTest, ToppingsByIdentifier) {
  EXPECT_TRUE(user().hasTopping("bun_heel"));
  EXPECT_TRUE(user().hasTopping("mustard"));
  EXPECT_FALSE(user().hasTopping("mayo"));
  EXPECT_FALSE(user().hasTopping("ham"));
  EXPECT_FALSE(user().hasTopping(""));
}

TEST_F(ProgressionTest, BadgesOwned) {
  // The third argument is paid into the tips. Badge 2 is earned without a reward, and the two
  // invalid numbers must neither count nor pay, so the tips end at 900.
  user().earnBadge(7, "ignored", 900);
  user().earnBadge(2);
  user().earnBadge(52, "", 100);  // not a badge
  user().earnBadge(-1, "", 100);
  EXPECT_TRUE(user().hasBadge(7));
  EXPECT_TRUE(user().hasBadge(2));
  EXPECT_FALSE(user().hasBadge(3));
  EXPECT_FALSE(user().hasBadge(52));
  EXPECT_EQ(user().getTotalBadgesEarned(), 2);
  EXPECT_EQ(user().totalTips, 900);
}

}  // namespace
}  // namespace ph::datatest
