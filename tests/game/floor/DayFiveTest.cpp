// Day 5 of a slot, set up by the game's own setupGame on the generated art and with the
// game's own factory: the line-up's sheets load, the lobby slides in, and customers come by
// the timing rules until three queue at the counter.
#include <gtest/gtest.h>

#include "FloorWorld.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

TEST(DayFive, ThreeCustomersQueueInTheOrderLine) {
  FloorWorld floor({.testStations = false});
  UserData& user = *floor.game().userData;
  user.createNewSlot(1, "Dovran", "dovran");
  // Four days played at rank 1: the end of day 1 unlocked customer 19.
  for (int day = 1; day < 5; ++day) user.saveScores();
  ASSERT_EQ(user.currentDay, 5);

  floor.game().setupGame();
  CustomerManager& customers = floor.customers();
  EXPECT_EQ(customers.customerLineup.size(), 4u);
  EXPECT_EQ(customers.customerLineup.back(), 5) << "day 5's closer";
  ASSERT_TRUE(floor.framesUntil([&] { return !floor.game().preloadMC; }, 300));
  ASSERT_TRUE(floor.framesUntil([&] { return floor.hud().currentStation == "order" && !floor.hud().duringTransition; }, 10));

  const auto queued = [&] {
    if (customers.orderline.size() < 3) return false;
    for (const CustomerManager::CustomerPtr& c : customers.orderline)
      if (c->isWalking) return false;
    return true;
  };
  ASSERT_TRUE(floor.framesUntil(queued, 3200));
  const std::vector<CustomerManager::CustomerPtr>& line = customers.orderline;
  ASSERT_EQ(line.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(line[i]->customerType, customers.customerLineup[i]);
    EXPECT_EQ(line[i]->lobbyBitmap->x, 105 + 85 * static_cast<double>(i));
    EXPECT_TRUE(line[i]->lobbyBitmap->bitmapData) << "every figure shows its picture";
    EXPECT_TRUE(line[i]->lobbyBitmap->onStage());
  }
  // Nobody was served, so each came at the latest spacing after the one before.
  EXPECT_EQ(line[0]->timeEntered, 0);
  EXPECT_EQ(line[1]->timeEntered, 1500);
  EXPECT_EQ(line[2]->timeEntered, 3000);
  EXPECT_EQ(user.todayCustomers, 3);
  EXPECT_TRUE(floor.lobby().clip->findByPath("takeorder_btn")->visible);
  EXPECT_FALSE(floor.lobby().shouldCloseSign) << "the closer has not come yet";
  EXPECT_FALSE(floor.game().dayIsOver);
}

}  // namespace
}  // namespace ph::test
