// Whole days played headless on the generated art with the game's own factory, by a scripted
// player that works only through presses and drags on the stage: every order taken, every
// patty grilled and turned, every burger built and its ticket dragged onto the tray, every
// customer served, until the lobby's closing countdown ends the day. The grades, points and
// tips are checked against the grading rules worked out here from what the player did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "floor/FloorWorld.h"
#include "kitchen/KitchenPlayer.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

// The waiting grade of an order from its times, with no decorations bought.
int expectedWait(const KitchenPlayer::Served& s, double totalCookTime) {
  int longest = 0;
  for (const OrderLayer& l : s.order)
    if (l.isPatty()) longest = std::max(longest, l.doneness);
  const double before = s.timeOrderTaken - s.timeEntered;
  const double prep = s.servedAt - s.timeOrderTaken;
  const double beforeOver = before - 750;
  const double prepOver = prep - (longest / 8.0 * totalCookTime + 1800);
  const double penalty = (beforeOver > 0 ? beforeOver / 30 * 0.3 : 0) + (prepOver > 0 ? prepOver / 30 * 0.3 : 0);
  return std::max(0, static_cast<int>(std::floor(100 - penalty)));
}

// The building grade of a burger stacked exactly as ordered: only its straightness costs.
int expectedStraightBuild(const KitchenPlayer::Served& s) {
  double off = 0;
  for (double centre : s.partCentres)
    if (std::abs(centre - 240) > 2) off += std::abs(centre - 240);
  return static_cast<int>(std::floor(100 - off * 0.1 + 0.5));
}

int accuracyOf(const KitchenPlayer::Served& s) {
  const int total = (s.waitScore + s.grillScore + s.buildScore) / 3;
  if (!s.isCloser) return total;
  return total <= 60 ? 0 : static_cast<int>(std::floor((total - 60) / 40.0 * 100));
}

class WholeDay : public ::testing::Test {
 protected:
  FloorWorld floor{{.testStations = false, .sharedSheets = true}};
  UserData& user() { return *floor.game().userData; }

  void openDay(int day, int rank) {
    floor.newSlot(day, rank);
    floor.startDay();
  }
};

TEST_F(WholeDay, ACarefulPlayerServesEveryCustomerAndTheDayCloses) {
  openDay(5, 2);
  const std::vector<int>& order = floor.customers().customerLineup;
  const std::size_t lineup = order.size();
  // Stars 0 to 4 in turn: the last of them wins a fifth, and a seal with it.
  for (std::size_t i = 0; i < lineup; ++i) user().earnCustomerStar(order[i], static_cast<int>(i % 5));
  user().earnCustomerStar(order.back(), 4);
  const double t = floor.game().totalCookTime;
  const long long pointsBefore = user().getTotalPoints(), tipsBefore = user().getTipsTotal();
  KitchenPlayer player(floor, KitchenPlayer::Style::Careful);
  ASSERT_TRUE(player.playDay()) << "the day never ended";
  EXPECT_TRUE(player.troubles.empty()) << player.troubles.front();
  EXPECT_TRUE(player.sawClosingCountdown);
  EXPECT_EQ(user().currentDay, 6) << "the day was banked and the next one set up";
  EXPECT_EQ(player.ordersTaken, static_cast<int>(lineup));
  ASSERT_EQ(player.served.size(), lineup);

  long long points = 0, tips = 0;
  for (const KitchenPlayer::Served& s : player.served) {
    SCOPED_TRACE("customer " + std::to_string(s.customerType));
    EXPECT_EQ(s.grillScore, 100) << "every side ended in its doneness' stage";
    std::vector<std::string> ordered;
    for (const OrderLayer& l : s.order) ordered.push_back(l.identifier);
    EXPECT_EQ(s.partTypes, ordered) << "every layer as ordered";
    EXPECT_EQ(s.buildScore, expectedStraightBuild(s));
    EXPECT_GE(s.buildScore, 99) << "every bin centred on the stack";
    EXPECT_EQ(s.waitScore, expectedWait(s, t));
    const int accuracy = accuracyOf(s);
    EXPECT_EQ(s.earnStar, accuracy >= 80 ? s.starsBefore + 1 : 0);
    if (s.earnStar == 5) {
      EXPECT_EQ(s.points, 3 * accuracy);
      EXPECT_EQ(s.tip, 900);
    } else {
      EXPECT_EQ(s.points, std::llround(accuracy * (1 + s.seal * 0.333)));
      const long long base = 300 + 100 * s.seal;
      EXPECT_EQ(s.tip, std::max(0LL, std::llround(accuracy / 100.0 * base - (100 - accuracy) / 100.0 * base)));
    }
    points += s.points;
    tips += s.tip;
  }
  EXPECT_EQ(player.pointsAtClosing, points);
  EXPECT_EQ(player.tipsAtClosing, tips);
  EXPECT_EQ(player.customersAtClosing, static_cast<int>(lineup));
  EXPECT_EQ(user().getTotalPoints(), pointsBefore + points) << "banked at the end of the day";
  EXPECT_GE(user().getTipsTotal(), tipsBefore + tips) << "banked, with any badge rewards won";
}

TEST_F(WholeDay, ACarelessPlayerGetsLowGradesLosesStarsAndTheDayStillEnds) {
  openDay(5, 2);
  const std::vector<int> lineup = floor.customers().customerLineup;
  for (int c : lineup) user().earnCustomerStar(c, 3);
  KitchenPlayer player(floor, KitchenPlayer::Style::Careless);
  ASSERT_TRUE(player.playDay(60000)) << "the day never ended";
  EXPECT_TRUE(player.troubles.empty()) << player.troubles.front();
  EXPECT_TRUE(player.sawClosingCountdown);
  ASSERT_EQ(player.served.size(), lineup.size());
  for (const KitchenPlayer::Served& s : player.served) {
    SCOPED_TRACE("customer " + std::to_string(s.customerType));
    EXPECT_EQ(s.grillScore, 0) << "burnt and never turned";
    EXPECT_LT(s.buildScore, 80);
    EXPECT_LT(s.waitScore, 100);
    EXPECT_LT(accuracyOf(s), 60);
    EXPECT_EQ(s.loseStar, 3) << "all three stars held";
    EXPECT_EQ(user().getCustomerStars(s.customerType), 0);
  }
}

// The player keeps pressing pause (there is no pause menu in this build, so the day goes on),
// mutes and unmutes, and the window loses focus now and then, at whatever moment of a slide,
// a drop, a fall, a speech or the closing countdown the frame falls on: nothing stays paused,
// no frame of the day passes while the window is away, and the day still ends and is banked.
TEST_F(WholeDay, PausePressesMutingAndLostFocusNeverStopTheDay) {
  openDay(5, 2);
  GameModule& game = floor.game();
  KitchenPlayer player(floor, KitchenPlayer::Style::Careful);
  int frame = 0;
  player.onFrame = [&] {
    ++frame;
    if (!game.hud) return;
    GameHUD& hud = *game.hud;
    if (frame % 37 == 0) hud.clickPause();
    if (frame % 41 == 0) hud.clickMute();
    if (frame % 43 == 0) hud.clickUnmute();
    if (frame % 53 == 0) {
      const int clock = game.controls->gameplayTimer;
      game.handleAppDeactivate();
      floor.world.frames(3);
      EXPECT_EQ(game.controls->gameplayTimer, clock) << "frame " << frame << ": the day ran while away";
      game.handleAppActivate();
    }
    EXPECT_FALSE(game.isPaused) << "frame " << frame;
  };
  ASSERT_TRUE(player.playDay()) << "the day never ended";
  EXPECT_TRUE(player.troubles.empty()) << player.troubles.front();
  EXPECT_TRUE(player.sawClosingCountdown);
  EXPECT_EQ(user().currentDay, 6) << "the day was banked and the next one set up";
}

}  // namespace
}  // namespace ph::test
