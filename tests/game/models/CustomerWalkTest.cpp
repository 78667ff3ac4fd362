// Customers in the lobby's three lines: walking in, queueing and spacing at the counter,
// walking out after ordering and back into the wait line, closing up as others are served;
// their pictures by station, and the reaction table's last picture.
#include <gtest/gtest.h>

#include "core/GameModule.h"
#include "floor/FloorWorld.h"
#include "managers/CustomerManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "platform/Clip.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

using CustomerPtr = CustomerManager::CustomerPtr;

// Starting the day already puts one customer in the order line, still walking in, so tests can
// take orderline.front() without spawning anyone.
class CustomerWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    floor.newSlot(9, 8);  // eight customers today
    floor.startDay();
  }
  CustomerManager& customers() { return floor.customers(); }
  bool standing(const CustomerPtr& c) { return !c->isWalking; }
  // An empty line counts as standing, so tests that need a number of customers check the size
  // separately.
  bool allStanding(const std::vector<CustomerPtr>& line) {
    for (const CustomerPtr& c : line)
      if (c->isWalking) return false;
    return true;
  }
  px::ClipPtr bubble() { return std::dynamic_pointer_cast<px::Clip>(floor.lobby().clip->findByPath("takeorder_btn")); }
  // Three at the counter, standing.
  void queueThree() {
    customers().spawnCustomer();
    customers().spawnCustomer();
    // The predicate reads orderline afresh on each call, so it follows both spawned customers as
    // well as the one from startDay(). A failed ASSERT here returns only from this helper, and the
    // calling test goes on; callers that index the line therefore check its size themselves.
    ASSERT_TRUE(floor.framesUntil([&] { return allStanding(customers().orderline); }, 400));
  }

  FloorWorld floor;
};

TEST_F(CustomerWalk, QueueAtTheCounterEightyFiveApart) {
  const CustomerPtr first = customers().orderline.front();
  EXPECT_EQ(first->currentLine, "orderline");
  EXPECT_EQ(first->lobbyBitmap->parent(), floor.lobby().orderlineHolder().get());
  EXPECT_LT(first->lobbyBitmap->x, floor.lobby().offScreenX) << "walking in from the right";
  EXPECT_FALSE(bubble()->visible) << "no one at the counter yet";
  queueThree();
  const std::vector<CustomerPtr>& line = customers().orderline;
  ASSERT_EQ(line.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The front slot is at 105, so the three stand at exactly 105, 190 and 275.
    EXPECT_EQ(line[i]->lobbyBitmap->x, 105 + 85 * static_cast<double>(i));
    // A standing figure keeps the height of its last step: 0 to 4 units below the line.
    EXPECT_GE(line[i]->lobbyBitmap->y, 150);
    EXPECT_LE(line[i]->lobbyBitmap->y, 154);
  }
  EXPECT_TRUE(bubble()->visible);
  EXPECT_EQ(bubble()->currentFrame(), 1) << "an ordinary customer";
  // Later customers stand behind earlier ones and behind the peeking worker.
  const px::ContainerPtr holder = floor.lobby().orderlineHolder();
  // A lower child index is drawn earlier and so lies underneath: the third customer is covered by
  // the first, and the worker, at the last index, covers them all.
  EXPECT_LT(holder->getChildIndex(line[2]->lobbyBitmap.get()), holder->getChildIndex(line[0]->lobbyBitmap.get()));
  EXPECT_EQ(holder->getChildIndex(floor.lobby().workerBitmap.get()), holder->numChildren() - 1);
}

TEST_F(CustomerWalk, WalkingFigureStepsThroughTheWalkTable) {
  const CustomerPtr c = customers().orderline.front();
  for (int frame = 0; frame < 28 && c->isWalking; ++frame) {
    // The table index is read before the frame runs, because that frame shows entry k and then
    // moves the index on. Reading it afterwards would compare the picture with the next entry.
    const int k = c->walkAnimFrame;
    const double x = c->lobbyBitmap->x;
    floor.world.frames(1);
    // The frame that ends the walk is not checked, since a customer who has arrived need not have
    // made a full step of 3.
    if (!c->isWalking) break;
    EXPECT_EQ(c->lobbyBitmap->x, x - 3);
    EXPECT_EQ(c->lobbyBitmap->y, 150 + Customer::walkAnimOffsets[static_cast<std::size_t>(k)]);
    EXPECT_EQ(c->lobbyBitmap->bitmapData,
              c->lobbyBitmapSheet->getBitmapData(Customer::walkAnimCycleFrames[static_cast<std::size_t>(k)]));
  }
  ASSERT_TRUE(c->lobbyBitmap->bitmapData) << "the figure shows its sheet";
}

TEST_F(CustomerWalk, TheNextAtTheCounterMovesUpAtOnceOrWalksOn) {
  queueThree();
  // This has to be a copy: leaving takes customers out of orderline, and the indices below must go
  // on meaning the same people.
  const std::vector<CustomerPtr> line = customers().orderline;
  // With the bubble hidden first, finding it visible below proves that the next customer's move to
  // the counter showed it again.
  floor.lobby().hideTakeOrderBubble();  // the tap that took the first order
  line[0]->moveToTakeOrder();
  line[0]->moveToLeaveLine();
  EXPECT_EQ(line[1]->lobbyBitmap->x, 105) << "standing: put on the counter's slot at once";
  EXPECT_EQ(line[2]->lobbyBitmap->x, 190);
  EXPECT_TRUE(bubble()->visible);

  // One still walking in walks on to the counter and gets the bubble on arrival.
  floor.lobby().hideTakeOrderBubble();
  // The line is now line[1], line[2] and the walker. When line[1] leaves, line[2] is standing and
  // jumps to 105, which brings the bubble back, so it is hidden once more before line[2] leaves
  // too. Only then is the walker first in line.
  customers().spawnCustomer();
  const CustomerPtr walker = customers().orderline.back();
  line[1]->moveToLeaveLine();
  floor.lobby().hideTakeOrderBubble();
  line[2]->moveToLeaveLine();
  EXPECT_TRUE(walker->isWalking);
  // Only the target changes for someone still walking; the figure keeps its place and covers the
  // rest on foot.
  EXPECT_EQ(walker->targetX, 105);
  EXPECT_FALSE(bubble()->visible);
  ASSERT_TRUE(floor.framesUntil([&] { return standing(walker); }, 200));
  EXPECT_EQ(walker->lobbyBitmap->x, 105);
  EXPECT_TRUE(bubble()->visible);
}

TEST_F(CustomerWalk, OrderedCustomerWalksOutAndBackIntoTheWaitLine) {
  ASSERT_TRUE(floor.framesUntil([&] { return allStanding(customers().orderline); }, 400));
  const CustomerPtr c = customers().orderline.front();
  c->moveToTakeOrder();
  c->moveToLeaveLine();
  EXPECT_EQ(c->currentLine, "leaveline");
  EXPECT_TRUE(customers().orderline.empty());
  ASSERT_EQ(customers().leaveline.size(), 1u);
  EXPECT_EQ(c->lobbyBitmap->parent(), floor.lobby().leavelineHolder().get());
  EXPECT_EQ(c->lobbyBitmap->x, 255);
  EXPECT_EQ(c->lobbyBitmap->scaleX, -1) << "mirrored, facing right";
  // The walk out ends 115 beyond the entry point at 515, that is at 630.
  EXPECT_EQ(c->targetX, 515 + 115);
  ASSERT_TRUE(floor.framesUntil([&] { return c->currentLine == "waitline"; }, 200));
  EXPECT_EQ(c->lobbyBitmap->scaleX, 1);
  EXPECT_EQ(c->lobbyBitmap->parent(), floor.lobby().waitlineHolder().get());
  EXPECT_EQ(c->targetX, 141);
  // It came in at the entry point and took one step in the same frame's wait-line pass.
  EXPECT_EQ(c->lobbyBitmap->x, 515 - 3);
  // From 512 to 141 is 371 units, or 124 steps of 3, well inside the limit of 200 frames.
  ASSERT_TRUE(floor.framesUntil([&] { return standing(c); }, 200));
  EXPECT_EQ(c->lobbyBitmap->x, 141);
  EXPECT_GE(c->lobbyBitmap->y, 65);
  EXPECT_LE(c->lobbyBitmap->y, 69);
  EXPECT_TRUE(customers().leaveline.empty());
  EXPECT_EQ(customers().waitline.size(), 1u);
}

TEST_F(CustomerWalk, ServedCustomersLeaveTheWaitLineClosingUp) {
  queueThree();
  const std::vector<CustomerPtr> three = customers().orderline;
  // The loop runs over the copy because moveToWaitLine() changes orderline, which must not happen
  // while iterating over it.
  for (const CustomerPtr& c : three) c->moveToWaitLine();
  ASSERT_TRUE(floor.framesUntil([&] { return allStanding(customers().waitline); }, 400));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(three[i]->lobbyBitmap->x, 141 + 85 * static_cast<double>(i));

  // The third customer stood at 311 and moves up one slot to 226, while the one in front of the
  // gap stays at 141. Both are standing, so no frame has to run before the check.
  customers().deleteCustomer(three[1]);  // the middle one
  EXPECT_TRUE(three[1]->isDestroyed());
  ASSERT_EQ(customers().waitline.size(), 2u);
  EXPECT_EQ(three[0]->lobbyBitmap->x, 141);
  EXPECT_EQ(three[2]->lobbyBitmap->x, 226);
  customers().deleteCustomer(three[0]);  // the front one
  EXPECT_EQ(three[2]->lobbyBitmap->x, 141);
  EXPECT_EQ(customers().waitline.size(), 1u);
}

TEST_F(CustomerWalk, TheServingStationCallsFromTheWaitLineThenTheLeaveLine) {
  queueThree();
  const std::vector<CustomerPtr> three = customers().orderline;
  // No frame runs after these moves, so one customer is in the wait line and two are still at the
  // start of their walk out.
  three[0]->moveToWaitLine();
  three[1]->moveToLeaveLine();
  three[2]->moveToLeaveLine();
  EXPECT_EQ(customers().getWaitingCustomer(three[0]->customerType), three[0]);
  // Still walking out: taken from its own place in the leave line, the one ahead stays.
  EXPECT_EQ(customers().getWaitingCustomer(three[2]->customerType), three[2]);
  EXPECT_EQ(three[2]->currentLine, "waitline");
  // Exactly the entry point: without a frame in between, the first step of 3 has not been taken.
  EXPECT_EQ(three[2]->lobbyBitmap->x, 515);
  ASSERT_EQ(customers().leaveline.size(), 1u);
  EXPECT_EQ(customers().leaveline.front(), three[1]);
  ASSERT_EQ(customers().waitline.size(), 2u);
  EXPECT_EQ(customers().waitline.back(), three[2]);
  // A type that nobody in either line has gives null.
  EXPECT_EQ(customers().getWaitingCustomer(99), nullptr);
}

TEST_F(CustomerWalk, FiguresWalkOnWhileThePlayerIsAtTheGrill) {
  const CustomerPtr c = customers().orderline.front();
  ASSERT_TRUE(floor.moveTo("grill", -1));
  // Position and picture are noted only after the move to the grill, because frames pass while the
  // station changes.
  const double x = c->lobbyBitmap->x;
  const px::BitmapDataPtr picture = c->lobbyBitmap->bitmapData;
  floor.world.frames(10);
  EXPECT_EQ(c->lobbyBitmap->x, x - 30) << "walking on";
  EXPECT_EQ(c->lobbyBitmap->bitmapData, picture) << "but not drawn while unseen";
  ASSERT_TRUE(floor.moveTo("order", 1));
  EXPECT_LT(c->lobbyBitmap->x, x - 30);
}

TEST_F(CustomerWalk, PortraitTalksAtTheTakeOrderViewAndReactsAtTheServingStation) {
  const CustomerPtr c = customers().orderline.front();
  // The reference stays valid because c keeps the customer, and with it the sheet, alive through
  // the test.
  const CachedBitmapSheet& large = *c->orderBitmapSheet;
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(2)) << "the first picture";
  ASSERT_TRUE(floor.moveTo("takeOrder", 1));
  c->moveToTakeOrder();
  c->startTalking();
  floor.world.frames(1);
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(Customer::talkAnimCycleFrames[0]));
  // One frame has shown entry 0, so nine more reach entry 9.
  floor.world.frames(9);
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(Customer::talkAnimCycleFrames[9]));
  c->stopTalking();
  // The resting picture is set by stopTalking() itself, with no frame needed.
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(14));

  ASSERT_TRUE(floor.moveTo("order", -1));
  ASSERT_TRUE(floor.moveTo("grill", -1));
  ASSERT_TRUE(floor.moveTo("build", -1));
  ASSERT_TRUE(floor.moveTo("giveOrder", -1));
  c->moveToReceiveOrder();
  EXPECT_EQ(c->orderBitmap->y, 39);
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(0));
  c->whichReaction = "pissed";
  c->isReacting = true;
  // Forty frames outlast the 25 entries of this table, so the reaction has ended and its last
  // entry stays. That entry's height offset is -10, which lifts the portrait from 39 to 29.
  floor.world.frames(40);
  EXPECT_EQ(c->orderBitmap->bitmapData, large.getBitmapData(12)) << "holds the last picture";
  EXPECT_EQ(c->orderBitmap->y, 29);
}

TEST(CustomerReactions, TablesPairFramesWithHeights) {
  const std::vector<std::pair<const char*, int>> lengths = {
      {"overjoyed", 23}, {"happy", 17}, {"worried", 25}, {"upset", 21}, {"pissed", 25}};
  for (const auto& [name, length] : lengths) {
    const Customer::Reaction r = Customer::reactionTable(name);
    EXPECT_EQ(r.length, length) << name;
    EXPECT_EQ(r.frames[0], 0) << name;
    EXPECT_EQ(r.offsets[0], 0) << name;
  }
  // An unknown name gives an empty table of length 0 instead of failing.
  EXPECT_EQ(Customer::reactionTable("grumpy").length, 0);
  EXPECT_EQ(Customer::reactionTable("pissed").offsets[24], -10);
}

TEST(CustomerOrders, LongestPattyTimeIsTheHighestDoneness) {
  // The result is a doneness level, not a number of frames. The larger level is placed second
  // here, so returning the first patty's would fail, and an order without a patty gives 0.
  const OrderList rareAndWell = {{"bun_heel"}, {"patty", 2}, {"cheese"}, {"patty", 6}, {"bun_top"}};
  const OrderList noPatty = {{"bun_heel"}, {"lettuce"}, {"bun_top"}};
  EXPECT_EQ(Customer::getLongestPattyTime(rareAndWell), 6);
  EXPECT_EQ(Customer::getLongestPattyTime(noPatty), 0);
}

}  // namespace
}  // namespace ph::test
