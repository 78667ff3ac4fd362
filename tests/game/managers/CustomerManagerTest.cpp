// The day's customer manager in the game: the customers' sheets behind the day's loading
// clip (a sheet that fails included), the spawns of a day, the closing sign, running out of
// customers, and customers destroyed twice or after the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "floor/FloorWorld.h"
#include "managers/CustomerManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

using CustomerPtr = CustomerManager::CustomerPtr;

// Samples the two bitmap lists before each pump and compares the changes seen with the order the
// loads must take. For two customers that order would be {1, 0}, {1, 1}, {2, 1}, {2, 2}.
TEST(CustomerSheets, LoadOneAfterAnotherBehindTheDaysLoadingClip) {
  FloorWorld floor;
  floor.newSlot(9, 8);
  GameModule& game = floor.game();
  game.setupGame();
  CustomerManager& customers = floor.customers();
  const std::size_t n = customers.customerLineup.size();
  ASSERT_EQ(n, 8u);
  // Large 0, small 0, large 1, small 1, ...: each load starts when the one before has come.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  // The bound of 400 turns ends the loop if a load never finishes; the assertion after it then
  // reports the clip still being there.
  for (int turn = 0; turn < 400 && game.preloadMC; ++turn) {
    ASSERT_TRUE(game.preloadMC->parent()) << "the loading clip stays up while sheets load";
    const std::pair<std::size_t, std::size_t> counts{customers.orderBitmaps.size(), customers.lobbyBitmaps.size()};
    // Turns that change nothing add no entry. Two sheets added within one pump would skip a pair
    // and fail the comparison, so this also proves the loads don't overlap.
    if (seen.empty() || seen.back() != counts) seen.push_back(counts);
    floor.world.pump();
  }
  ASSERT_FALSE(game.preloadMC);
  std::vector<std::pair<std::size_t, std::size_t>> expected;
  for (std::size_t i = 1; i <= n; ++i) {
    expected.push_back({i, i - 1});
    expected.push_back({i, i});
  }
  EXPECT_EQ(seen, expected);
  // Both lists share the line-up's index: entry i holds the sheets of the customer at place i.
  for (std::size_t i = 0; i < n; ++i) {
    const std::string art = game.customerData->getCustomerClipName(customers.customerLineup[i]);
    EXPECT_EQ(customers.orderBitmaps[i]->sheetName, "customers/customer_" + art + "_large");
    EXPECT_EQ(customers.lobbyBitmaps[i]->sheetName, "customers/customer_" + art + "_small");
    EXPECT_EQ(customers.orderBitmaps[i]->getBitmapData(15)->width(), 230);
    EXPECT_EQ(customers.lobbyBitmaps[i]->getBitmapData(5)->height(), 200);
  }
  EXPECT_EQ(game.hud->currentStation, "order") << "the day started";
  EXPECT_EQ(customers.orderline.size(), 1u) << "the first customer comes at once";
}

// Decodes as the game does, but refuses the customers' large sheets (told by their shape,
// which holds at every density the art is drawn at).
class NoLargePortraits : public px::sdl::SdlImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override {
    px::BitmapDataPtr image = SdlImageDecoder::decode(bytes, error);
    // Cross-multiplied, so no division rounds the ratio: 3680 by 860 matches just as 1840 by 430
    // does. An image that already failed to decode keeps the decoder's own error.
    if (image && image->width() * 430 == image->height() * 1840) {
      error = "damaged file";
      return nullptr;
    }
    return image;
  }
};

// The decoder is declared before the floor that holds a pointer to it, so it outlives every load.
TEST(CustomerSheets, ASheetThatFailsStillLetsTheDayStart) {
  NoLargePortraits decoder;
  std::vector<std::string> errors;
  // The handler writes to a local vector, so the old output must be back before the test returns.
  // Until then the checks are EXPECTs, which carry on after a failure where an ASSERT would return
  // early.
  const Tracer::Output old = Tracer::setOutput([&](int level, const std::string& text) {
    if (level == Tracer::ERROR_LEVEL) errors.push_back(text);
  });
  {
    FloorWorld floor({.decoder = &decoder});
    floor.newSlot(3, 2);
    floor.startDay();
    EXPECT_EQ(floor.hud().currentStation, "order");
    const CustomerPtr first = floor.customers().orderline.front();
    EXPECT_FALSE(first->orderBitmap->bitmapData) << "no portrait, rather than no day";
    EXPECT_TRUE(first->lobbyBitmap->bitmapData);
  }
  Tracer::setOutput(old);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("_large.png"), std::string::npos) << errors[0];
}

// Every test starts with the day running and the first customer already in the order line.
class DayOfCustomers : public ::testing::Test {
 protected:
  void SetUp() override {
    floor.newSlot(5, 3);  // five customers
    floor.startDay();
  }
  CustomerManager& customers() { return floor.customers(); }
  FloorWorld floor;
};

TEST_F(DayOfCustomers, TheLastSpawnClosesTheSign) {
  const int n = static_cast<int>(customers().customerLineup.size());
  // Stops one short of the line-up. With five customers the sign must still be open at four, close
  // at the fifth, and a further call must add nobody.
  while (customers().totalCustomers < n - 1) {
    EXPECT_FALSE(floor.lobby().shouldCloseSign);
    customers().spawnCustomer();
  }
  EXPECT_FALSE(floor.lobby().shouldCloseSign);
  customers().spawnCustomer();
  EXPECT_TRUE(floor.lobby().shouldCloseSign);
  EXPECT_EQ(customers().totalCustomers, n);
  customers().spawnCustomer();
  EXPECT_EQ(customers().totalCustomers, n) << "nobody beyond the line-up";
  EXPECT_EQ(static_cast<int>(customers().orderline.size()), n);
}

// The flag picks the question: true asks whether everyone has gone, false is already satisfied
// when the last customer is in the wait line and nobody is left to come.
TEST_F(DayOfCustomers, RunsOutOnlyOnceEveryoneHasComeAndGone) {
  CustomerManager& m = customers();
  const int n = static_cast<int>(m.customerLineup.size());
  EXPECT_FALSE(m.outOfCustomers(true));
  EXPECT_FALSE(m.outOfCustomers(false));
  while (m.totalCustomers < n) m.spawnCustomer();
  EXPECT_FALSE(m.outOfCustomers(false)) << "still queueing";
  // A copy, so that the loops below don't walk the order line while customers leave it.
  std::vector<CustomerPtr> everyone = m.orderline;
  for (const CustomerPtr& c : everyone) c->moveToWaitLine();
  for (std::size_t i = 0; i + 1 < everyone.size(); ++i) m.deleteCustomer(everyone[i]);
  EXPECT_TRUE(m.outOfCustomers(false)) << "the last one is being served";
  EXPECT_FALSE(m.outOfCustomers(true));
  m.deleteCustomer(everyone.back());
  EXPECT_TRUE(m.outOfCustomers(true));
}

TEST_F(DayOfCustomers, ACustomerDeletedOutsideTheWaitLineLeavesItsLineToo) {
  // The copied pointer keeps the customer alive, so its state can still be read after the manager
  // has let go of it.
  const CustomerPtr c = customers().orderline.front();
  customers().deleteCustomer(c);
  EXPECT_TRUE(c->isDestroyed());
  EXPECT_TRUE(customers().orderline.empty()) << "a destroyed customer would keep the day from ending";
}

TEST_F(DayOfCustomers, ACustomerDestroyedTwiceFreesItsSheetsOnce) {
  customers().spawnCustomer();
  const CustomerPtr first = customers().orderline[0];
  const CustomerPtr second = customers().orderline[1];
  ASSERT_TRUE(customers().lobbyBitmaps[0] && customers().orderBitmaps[0]);
  first->destroy();
  // The entries are emptied, not erased: the second customer's sheets must stay at index 1, where
  // the checks below look for them.
  EXPECT_FALSE(customers().lobbyBitmaps[0]);
  EXPECT_FALSE(customers().orderBitmaps[0]);
  EXPECT_FALSE(first->lobbyBitmap) << "its figure left the lobby";
  first->destroy();
  EXPECT_TRUE(customers().lobbyBitmaps[1]) << "the next customer's sheets are untouched";

  // The day ends (the manager goes first), then the take-order view lets go of its customer.
  floor.game().removeGame();
  EXPECT_TRUE(second->isDestroyed());
  // The manager is already gone here, so this second destroy has to finish without it. The frame
  // run afterwards gives anything still listening a chance to fail.
  second->destroy();
  floor.world.frames(1);
}

TEST_F(DayOfCustomers, EachComesInWithTheClockAndIsCounted) {
  const int before = floor.game().userData->todayCustomers;
  // Moves the clock on from the first customer's arrival, so the entry time checked below can't
  // match merely because both are at their starting value.
  floor.world.frames(20);
  customers().spawnCustomer();
  const CustomerPtr c = customers().orderline.back();
  EXPECT_EQ(c->timeEntered, floor.game().controls->gameplayTimer);
  EXPECT_EQ(customers().lastSpawnTime, c->timeEntered);
  // A rise of exactly one also shows that the clock brought nobody in by itself during the twenty
  // frames.
  EXPECT_EQ(floor.game().userData->todayCustomers, before + 1);
  EXPECT_EQ(c->customerName, floor.game().customerData->getCustomerName(c->customerType));
  EXPECT_EQ(c->isCloser, c->customerType <= UserData::closerCustomers);
  EXPECT_FALSE(c->order.empty());
}

}  // namespace
}  // namespace ph::test
