/*
 * Checks the player names that act as cheat codes when a save slot is created, by calling
 * createNewSlot and reading the user data it leaves. A word followed by a number replays a career
 * up to that rank, while the whole-name codes each set up a state of their own. Unlocked customers
 * go through one shared helper, and saved progress is read back from the slot's record. Table
 * cases share one user object, so each case also relies on createNewSlot clearing what the code
 * before it granted.
 */
#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

// The helpers are public because the lambdas in the whole-name table reach them through a
// CheatCodeTest reference, which protected access would refuse.
class CheatCodeTest : public DataFixture {
 public:
  int unlockedCount() {
    int n = 0;
    // Entry 0 is left out because some codes set it too. Each comparison adds 0 or 1.
    for (int c = 1; c <= 65; ++c) n += user().customersUnlocked[static_cast<std::size_t>(c)] == 1;
    return n;
  }
  // Every customer 1..last unlocked with this seal and stars, first day c + 1, 99 orders.
  void expectReplayedCustomers(int last, int seal, int stars = 4) {
    // The loop goes on past last up to 65, so one customer too many fails as well. With last 28,
    // customer 28 must have day 29 and customer 29 must still be locked.
    for (int c = 1; c <= 65; ++c) {
      SCOPED_TRACE("customer " + std::to_string(c));
      const std::size_t i = static_cast<std::size_t>(c);
      if (c <= last) {
        EXPECT_EQ(user().customersUnlocked[i], 1);
        EXPECT_EQ(user().customerSeals[i], seal);
        EXPECT_EQ(user().customerStars[i], stars);
        EXPECT_EQ(user().customerFirstVisit[i], c + 1);
        EXPECT_EQ(user().customerVisits[i], 99);
      } else {
        EXPECT_EQ(user().customersUnlocked[i], 0);
        EXPECT_EQ(user().customerFirstVisit[i], 0);
      }
    }
  }
};

struct RankCode {
  const char* name;
  int rank;
  long long points;
  int day;
  int lastCustomer;
  int seal;
};

TEST_F(CheatCodeTest, RankReplays) {
  // From rank 19 up the points are 28350 + 3000 * (rank - 19) + 1, one above the rank's limit:
  // rank 54 gives 28350 + 105000 + 1 = 133351. The day is rank + 20. The last customer is rank +
  // 10 for 18 and 54, stops at 65 for rank 60, and is 19 for rank 2.
  const RankCode cases[] = {
      {"zuplomvex18", 18, 25501, 38, 28, 0},   {"ZUPLOMVEX18", 18, 25501, 38, 28, 0},
      {"my zuplomvex18", 18, 25501, 38, 28, 0}, {"zuplomvex18zuplomvex3", 18, 25501, 38, 28, 0},
      {"kliftu27", 54, 133351, 74, 64, 1},      {"vemp39", 54, 133351, 74, 64, 3},
      {"zuplomvex60", 60, 28350 + 3000LL * 41 + 1, 80, 65, 0},
      {"zuplomvex2", 2, 301, 22, 19, 0},
  };
  for (const RankCode& c : cases) {
    SCOPED_TRACE(c.name);
    // The same slot is overwritten for each case. Rank 2 comes after rank 60, so customers 20 to
    // 65 must be locked again.
    user().createNewSlot(1, c.name, "dovran");
    EXPECT_EQ(user().myName, c.name);
    EXPECT_EQ(user().myRank, c.rank);
    EXPECT_EQ(user().totalScore, c.points);
    EXPECT_EQ(user().lastRankLimit, UserData::rankLimit(c.rank));
    EXPECT_EQ(user().currentDay, c.day);
    EXPECT_EQ(user().totalTips, 500000);
    expectReplayedCustomers(c.lastCustomer, c.seal);
    EXPECT_EQ(user().getTotalBadgesEarned(), 0);
    // The code's progress is what the new slot holds.
    const px::Record r = record(1);
    EXPECT_EQ(r["rank"], c.rank);
    EXPECT_EQ(r["day"], c.day);
    EXPECT_EQ(r["playername"], c.name);
  }
}

TEST_F(CheatCodeTest, RankEighteenLeavesOnlyTheEggToAnnounce) {
  user().createNewSlot(1, "zuplomvex18", "dovran");
  EXPECT_EQ(user().toppingsUnlocked, std::vector<int>(20, 1));
  EXPECT_EQ(user().getToppingToReveal(), "egg");
  user().rememberRevealedTopping("egg");
  EXPECT_EQ(user().getToppingToReveal(), "none");
  user().createNewSlot(1, "kliftu27", "dovran");
  EXPECT_EQ(user().getToppingToReveal(), "none");
  // Customer 65 joins at the next rank-up.
  user().todayScore = 3000;
  // The slot stands at 133351 points, and 3000 more make 136351, one above the 136350 that rank 55
  // needs. One point less in the replay would leave the rank at 54.
  EXPECT_EQ(user().saveScores(), 55);
  EXPECT_EQ(user().customersUnlocked[65], 1);
}

TEST_F(CheatCodeTest, RankPrefixWithoutAValidNumberStopsAfterDayOne) {
  // The text after the word must be plain digits and more than 1; signs, spaces, trailing letters,
  // hex and exponent forms leave rank 1. The 500000 tips and mayo are granted all the same.
  for (const char* name : {"zuplomvex", "zuplomvexabc", "zuplomvex18abc", "zuplomvex 18", "zuplomvex-5",
                           "zuplomvex+18", "zuplomvex1", "zuplomvex0x12", "zuplomvex1e2"}) {
    SCOPED_TRACE(name);
    user().createNewSlot(2, name, "selwa");
    EXPECT_EQ(user().myRank, 1);
    EXPECT_EQ(user().currentDay, 1);
    EXPECT_EQ(user().totalScore, 0);
    EXPECT_EQ(user().totalTips, 500000);
    EXPECT_TRUE(user().hasTopping("mayo"));
    EXPECT_EQ(user().toppingsRevealed[10], 1);
    EXPECT_EQ(user().customersUnlocked[19], 1);
    EXPECT_EQ(user().customerFirstVisit[19], 1);
    EXPECT_EQ(user().customerVisits[19], 1);
    EXPECT_EQ(user().customerStars[19], 0);
  }
}

TEST_F(CheatCodeTest, AHugeRankIsBoundedAndFinishesQuickly) {
  // Twenty nines do not fit in 64 bits, so the number has to be capped without wrapping before the
  // replay runs over its ranks.
  user().createNewSlot(1, "zuplomvex99999999999999999999", "dovran");
  EXPECT_EQ(user().myRank, UserData::MAX_CHEAT_RANK);
  EXPECT_EQ(user().currentDay, UserData::MAX_CHEAT_RANK + 20);
  EXPECT_EQ(unlockedCount(), 65);
}

TEST_F(CheatCodeTest, WholeNameCodes) {
  const struct {
    const char* name;
    std::function<void(CheatCodeTest&)> check;
  } cases[] = {
      {"quibbernox",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         EXPECT_EQ(u.myRank, 44);
         EXPECT_EQ(u.totalScore, 149000);
         EXPECT_EQ(u.totalTips, 999999);
         EXPECT_EQ(u.lastRankLimit, 103350);
         EXPECT_EQ(u.currentDay, 999);
         // Entry 0 gets the same unlock, seal and stars as the customers; only customer 64 has
         // seal 2 instead of 3.
         for (int c = 0; c <= 64; ++c) {
           EXPECT_EQ(u.customersUnlocked[static_cast<std::size_t>(c)], 1) << c;
           EXPECT_EQ(u.customerSeals[static_cast<std::size_t>(c)], c == 64 ? 2 : 3) << c;
           EXPECT_EQ(u.customerStars[static_cast<std::size_t>(c)], 4) << c;
         }
         EXPECT_EQ(u.customersUnlocked[65], 0);
         EXPECT_EQ(u.customerFirstVisit[65], 0);
         // Entry 0 plus the seventeen shop items: the code hands out tips but buys nothing.
         EXPECT_EQ(u.bonusUpgrades, std::vector<int>(18, 0));
         EXPECT_EQ(u.getToppingToReveal(), "none");
       }},
      {"drosselwin",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         EXPECT_EQ(u.myRank, 56);
         EXPECT_EQ(u.totalScore, 189000);
         EXPECT_EQ(u.lastRankLimit, 139350);
         EXPECT_EQ(u.currentDay, 999);
         t.expectReplayedCustomers(65, 3);
         EXPECT_EQ(u.customersUnlocked[0], 1);
       }},
      {"tumblewix",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         EXPECT_EQ(u.myRank, 44);
         t.expectReplayedCustomers(64, 1, 0);
         EXPECT_EQ(u.toppingsUnlocked, std::vector<int>(20, 1));
       }},
      {"shimmerquad",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         // No bonus is left to buy, although entry 0, which stands for no shop item, stays 0 and
         // no tips were given.
         EXPECT_TRUE(u.getAvailableBonuses().empty());
         EXPECT_EQ(u.bonusUpgrades[0], 0);
         EXPECT_EQ(u.currentDay, 2);
         EXPECT_EQ(u.myRank, 1);
         EXPECT_EQ(u.totalTips, 0);
       }},
      {"fernbuckles",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         EXPECT_EQ(u.totalTips, 999999);
         EXPECT_EQ(u.toppingsUnlocked, std::vector<int>(20, 1));
         // Unlocking is separate from revealing: all twenty entries are unlocked, yet bacon still
         // waits to be announced.
         EXPECT_EQ(u.getToppingToReveal(), "bacon");
         EXPECT_EQ(u.currentDay, 2);
       }},
      {"jaspor6",
       [](CheatCodeTest& t) {
         UserData& u = t.user();
         EXPECT_TRUE(u.hasTopping("mushrooms"));
         EXPECT_FALSE(u.hasTopping("awesome"));
         EXPECT_EQ(u.getToppingToReveal(), "none");
         EXPECT_EQ(u.currentDay, 8);
         EXPECT_EQ(t.customers().getCustomerName(u.getCloserCustomer()), "Pimlo");
       }},
      {"jaspor2", [](CheatCodeTest& t) { EXPECT_EQ(t.user().currentDay, 8); }},
      {"jaspor19",
       [](CheatCodeTest& t) {
         EXPECT_TRUE(t.user().hasTopping("egg"));
         EXPECT_EQ(t.user().currentDay, 15);
       }},
      {"jaspor23", [](CheatCodeTest& t) { EXPECT_EQ(t.user().currentDay, 15); }},
      {"plonkish",
       [](CheatCodeTest& t) {
         EXPECT_EQ(t.user().totalTips, 50000);
         EXPECT_EQ(t.user().currentDay, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user().createNewSlot(3, c.name, "dovran");
    c.check(*this);
    // The tips are compared with the stored record too, so a code that changed only the object in
    // memory would fail.
    EXPECT_EQ(record(3)["tips"], user().totalTips);
  }
}

TEST_F(CheatCodeTest, WholeNameCodesAreCaseSensitive) {
  // Unlike the numbered word, which also works after "my ", these codes must match the whole name:
  // a changed capital, a trailing space or a leading letter gives an ordinary slot.
  for (const char* name : {"Kliftu27", "VEMP39", "plonkisH", "kliftu27 ", "xvemp39", "Dovran", "Selwa"}) {
    SCOPED_TRACE(name);
    user().createNewSlot(1, name, "dovran");
    EXPECT_EQ(user().myRank, 1);
    EXPECT_EQ(user().currentDay, 1);
    EXPECT_EQ(user().totalTips, 0);
    EXPECT_EQ(unlockedCount(), 13);
    EXPECT_FALSE(user().hasTopping("mayo"));
  }
}

}  // namespace
}  // namespace ph::datatest
