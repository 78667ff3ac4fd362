// The lobby as the player sees it at 960 x 640, on the generated art: a busy day with all the
// furniture bought, the furniture on a quiet morning, and the day after the food critic's
// visit with the ribbon up.
// With PATTYHAUS_SCREENSHOTS set to a folder, each scene is written there as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "FloorWorld.h"
#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

// The front customer orders (as the take-order view has it) and walks out.
void takeFrontOrder(CustomerManager& customers) {
  ASSERT_FALSE(customers.orderline.empty());
  const CustomerManager::CustomerPtr front = customers.orderline.front();
  front->moveToTakeOrder();
  front->moveToLeaveLine();
}

// A day in full swing: three at the counter, one walking out after ordering, two waiting.
void busyDay(FloorWorld& floor) {
  CustomerManager& customers = floor.customers();
  floor.world.frames(40);
  customers.spawnCustomer();
  floor.world.frames(40);
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] { return !customers.orderline.back()->isWalking; }, 400));
  takeFrontOrder(customers);
  customers.spawnCustomer();
  floor.world.frames(140);
  takeFrontOrder(customers);
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] { return customers.waitline.size() == 2 && !customers.waitline[1]->isWalking; }, 600));
  takeFrontOrder(customers);
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] { return !customers.orderline.back()->isWalking; }, 400));
  floor.world.frames(12);
}

void buyAllFurniture(UserData& user) {
  for (const char* tag : {"furni_jukebox", "furni_newspaper", "furni_table", "furni_gumball", "furni_megapatty",
                          "furni_bubblo", "furni_plant", "furni_corvane", "furni_pimlo", "furni_burger",
                          "furni_window", "furni_bust"}) {
    const int index = user.gameObj.gameData ? user.gameObj.gameData->getUpgradeIndexFromTag(tag) : -1;
    ASSERT_GT(index, 0) << tag;
    user.bonusUpgrades[static_cast<std::size_t>(index)] = 1;
  }
}

TEST(LobbyPictures, ABusyDayWithTheFurnitureBought) {
  FloorWorld floor({.sharedSheets = true});
  floor.newSlot(9, 8);
  buyAllFurniture(*floor.game().userData);
  floor.startDay();
  busyDay(floor);
  CustomerManager& customers = floor.customers();
  EXPECT_EQ(customers.orderline.size(), 3u);
  EXPECT_EQ(customers.leaveline.size(), 1u);
  EXPECT_EQ(customers.waitline.size(), 2u);
  floor.world.screenshotIfAsked("lobby-busy");
}

TEST(LobbyPictures, EveryPieceOfFurnitureBought) {
  FloorWorld floor({.sharedSheets = true});
  floor.newSlot(12, 10, "selwa");
  buyAllFurniture(*floor.game().userData);
  floor.startDay();
  CustomerManager& customers = floor.customers();
  floor.world.frames(40);
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] { return !customers.orderline.back()->isWalking; }, 400));
  floor.world.frames(10);
  floor.world.screenshotIfAsked("lobby-furniture");
}

// The ribbon is drawn when a day starts and holds for the three days after the critic's
// visit, so it shows on the days after it: here the next morning, a few pieces bought, one
// customer at the counter, one walking out after ordering and one back for the burger.
TEST(LobbyPictures, TheDayAfterTheCriticWithTheRibbon) {
  FloorWorld floor({.sharedSheets = true});
  floor.newSlot(9, 6);
  UserData& user = *floor.game().userData;
  for (const char* tag : {"furni_jukebox", "furni_plant", "furni_window", "furni_pimlo"}) {
    const int index = floor.game().gameData->getUpgradeIndexFromTag(tag);
    ASSERT_GT(index, 0) << tag;
    user.bonusUpgrades[static_cast<std::size_t>(index)] = 1;
  }
  // The food critic granted the ribbon at the end of day 8.
  user.lastRibbon = 8;
  floor.startDay();
  CustomerManager& customers = floor.customers();
  ASSERT_TRUE(floor.framesUntil([&] { return !customers.orderline.front()->isWalking; }, 400));
  takeFrontOrder(customers);
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] {
    return customers.waitline.size() == 1 && !customers.waitline[0]->isWalking && !customers.orderline[0]->isWalking;
  }, 600));
  customers.spawnCustomer();
  ASSERT_TRUE(floor.framesUntil([&] { return !customers.orderline.back()->isWalking; }, 400));
  // The second orders; the third steps up to the counter at once.
  takeFrontOrder(customers);
  floor.world.frames(40);
  EXPECT_TRUE(floor.lobby().clip->findByPath("ribbon")->visible);
  EXPECT_EQ(customers.orderline.size(), 1u);
  EXPECT_EQ(customers.leaveline.size(), 1u);
  EXPECT_EQ(customers.waitline.size(), 1u);
  floor.world.screenshotIfAsked("lobby-ribbon");
}

}  // namespace
}  // namespace ph::test
