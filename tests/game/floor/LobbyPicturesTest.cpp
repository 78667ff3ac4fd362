// The lobby as the player sees it at 960 x 640, on the generated art: a busy day, a lobby with
// all the furniture bought, and the day after the food critic's visit with the ribbon up.
// With PATTYHAUS_SCREENSHOTS set to a folder, each scene is written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

void picture(FloorWorld& floor, const std::string& name) {
  const char* folder = std::getenv("PATTYHAUS_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(floor.world.headless.screenshot((std::filesystem::path(folder) / (name + ".png")).string()));
}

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

TEST(LobbyPictures, ABusyDay) {
  FloorWorld floor({.sharedSheets = true});
  floor.newSlot(9, 8);
  floor.game().userData->bonusUpgrades[6] = 1;  // the jukebox
  floor.startDay();
  busyDay(floor);
  CustomerManager& customers = floor.customers();
  EXPECT_EQ(customers.orderline.size(), 3u);
  EXPECT_EQ(customers.leaveline.size(), 1u);
  EXPECT_EQ(customers.waitline.size(), 2u);
  picture(floor, "lobby-busy");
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
  picture(floor, "lobby-furniture");
}

TEST(LobbyPictures, TheDayAfterTheCriticWithTheRibbon) {
  FloorWorld floor({.sharedSheets = true});
  floor.newSlot(9, 6);
  // The food critic granted the ribbon at the end of day 8, the last critic's day.
  floor.game().userData->lastRibbon = 8;
  floor.startDay();
  ASSERT_TRUE(floor.framesUntil([&] { return !floor.customers().orderline.front()->isWalking; }, 400));
  floor.world.frames(10);
  picture(floor, "lobby-ribbon");
}

}  // namespace
}  // namespace ph::test
