// The take-order view: the plain rules (pace by seal, backdrop by the hour, star frames, the
// item pictures), the speaking beat against the frame clock for every award level, the
// ticket's rows uncovered in step, the awards shown, the critic's and closers' hints, and the
// odd orders: an empty one, nobody at the counter, a quit in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/CustomerOrder.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "floor/FloorWorld.h"
#include "managers/BitmapManager.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "platform/Clip.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Plain rules

TEST(TakeOrderRules, PaceBackdropAndStars) {
  // Each step in the seal takes ten frames off the pause between layers, from 40 without a seal
  // down to 10 for the highest.
  const std::map<int, int> pace = {{0, 40}, {1, 30}, {2, 20}, {3, 10}};
  for (const auto& [seal, frames] : pace) EXPECT_EQ(TakeOrderScreen::spacingForSeal(seal), frames) << seal;
  struct Hour {
    double fraction;
    int frame;
  };
  // The limits 0.4, 0.7 and 0.9 still belong to the earlier picture. A day that runs past its
  // length, such as 1.2, keeps the last one.
  for (const Hour& h : {Hour{0, 0}, Hour{0.4, 0}, Hour{0.41, 1}, Hour{0.7, 1}, Hour{0.71, 2}, Hour{0.9, 2},
                        Hour{0.95, 3}, Hour{1.2, 3}}) {
    EXPECT_EQ(TakeOrderScreen::backdropFrameFor(h.fraction), h.frame) << h.fraction;
  }
  // Seals 2 and 3 share the last star picture.
  for (const auto& [seal, frame] : std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
    EXPECT_EQ(TakeOrderScreen::starFrameFor(seal), frame) << seal;
  }
}

TEST(TakeOrderRules, ItemPictures) {
  struct Row {
    OrderLayer layer;
    const char* sheet;
    int frame;
  };
  // Most sheets are "build_" plus the identifier, sauces use "build_sauce_", and patties share one
  // sheet whose frame is the layer's number less one, so 4 gives frame 3. Cheese, egg and bacon
  // use frame 12, sauces 10, and the remaining rows frame 0.
  for (const Row& r : {Row{{"cheese", 0}, "build_cheese", 12}, Row{{"egg", 0}, "build_egg", 12},
                       Row{{"bacon", 0}, "build_bacon", 12}, Row{{"ketchup", 0}, "build_sauce_ketchup", 10},
                       Row{{"awesome", 0}, "build_sauce_awesome", 10}, Row{{"patty", 2}, "burger_top_sheet", 1},
                       Row{{"patty", 4}, "burger_top_sheet", 3}, Row{{"patty", 6}, "burger_top_sheet", 5},
                       Row{{"bun_heel", 0}, "build_bun_heel", 0}, Row{{"onionring", 0}, "build_onionring", 0}}) {
    const TakeOrderScreen::ItemPicture p = TakeOrderScreen::itemPictureFor(r.layer);
    EXPECT_EQ(p.sheet, r.sheet) << r.layer.identifier;
    EXPECT_EQ(p.frame, r.frame) << r.layer.identifier;
  }
}

// ---------------------------------------------------------------------------------------------
// Orders taken on a day

OrderList nineLayers() {
  // Written from the bottom bun up. Two patties with different numbers and one sauce are mixed in,
  // so the beat is tested over unlike layers.
  return {{"bun_heel", 0}, {"patty", 4}, {"cheese", 0}, {"lettuce", 0}, {"tomato", 0},
          {"ketchup", 0},  {"patty", 2}, {"onion", 0},  {"bun_top", 0}};
}

class TakingOrders : public ::testing::Test {
 protected:
  FloorWorld floor{{.width = 960, .height = 640, .sharedSheets = true}};
  void SetUp() override {
    floor.newSlot(6, 4);
    floor.startDay();
    // Waits for a customer who has reached the counter, as the tests read and change the first in
    // line straight away.
    ASSERT_TRUE(floor.framesUntil([&] { return front() && !front()->isWalking; }, 400));
  }
  GameHUD& hud() { return floor.hud(); }
  TakeOrderScreen& view() { return *floor.game().takeOrderScreen; }
  UserData& user() { return *floor.game().userData; }
  // Returns null while nobody is in line. The pointer returned keeps the customer alive after they
  // have left the line, so tests can check them later.
  CustomerManager::CustomerPtr front() {
    const auto& line = floor.customers().orderline;
    return line.empty() ? nullptr : line.front();
  }
  // Both parts are needed, because the new station's name is already current while it is still
  // sliding in.
  bool restingAt(const std::string& station) { return hud().currentStation == station && !hud().duringTransition; }
  // Taps the bubble and runs frames until the view has slid in (the frame in which the slide
  // ended has run).
  void tapBubble() {
    ASSERT_TRUE(floor.world.tap(floor.lobby().clip->findByPath("takeorder_btn")));
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("takeOrder"); }, 10));
  }
  // Null when the game has no sheet of that name; otherwise the frame the game itself has cached,
  // for comparing with what the view shows.
  px::BitmapDataPtr frameOf(const std::string& sheet, int frame) {
    CachedBitmapSheet* s = floor.game().bitmapManager->getCachedSheet(sheet);
    return s ? s->getBitmapData(frame) : nullptr;
  }
};

TEST_F(TakingOrders, TheBeatFollowsTheSealForANineLayerOrder) {
  struct Row {
    int seal;
    int interval;
  };
  for (const Row r : {Row{3, 10}, Row{2, 20}, Row{1, 30}, Row{0, 40}}) {
    SCOPED_TRACE("seal " + std::to_string(r.seal));
    // From the second row on, the last customer has walked off and the next may take long to
    // arrive, hence the high limit.
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order") && front() && !front()->isWalking; }, 3000));
    const CustomerManager::CustomerPtr customer = front();
    user().earnCustomerSeal(customer->customerType, r.seal);
    // The seal and the order have to be in place before the tap, as the view takes its pace and
    // its number of layers from them when it opens.
    customer->order = nineLayers();
    tapBubble();
    EXPECT_EQ(view().orderTimerMax, r.interval);
    EXPECT_EQ(view().totalToppings, 9);

    // Frames since the slide ended at which each layer was said, the bubble closed and the
    // slide back began.
    std::vector<int> said;
    // -1 means not seen yet; if either is never seen, the checks below fail on that value.
    int closed = -1, back = -1;
    int last = -1;
    // One frame is run per pass, so t is the number of frames since the slide ended. The limit
    // lies two frames beyond the expected return, which lets a late one end the loop and fail.
    for (int t = 1; t <= 4 + 9 * r.interval + 12 && back < 0; ++t) {
      floor.world.frames(1);
      if (view().whichTopping != last) {
        last = view().whichTopping;
        // When the count reaches 9 no layer is being said any more; that frame belongs to the
        // closing of the bubble.
        if (last < 9) said.push_back(t);
      }
      if (closed < 0 && view().whichTopping == 9) closed = t;
      if (view().isDeactivating) back = t;
    }
    // Asserted because the loop below indexes nine entries.
    ASSERT_EQ(said.size(), 9u);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(said[static_cast<std::size_t>(k)], 4 + k * r.interval) << "layer " << k;
    // For seal 3 the layers come at 4, 14 and so on to 84, the bubble closes at 94 and the slide
    // back begins at 104. Without a seal the same points are 4 to 324, 364 and 374.
    EXPECT_EQ(closed, 4 + 9 * r.interval);
    EXPECT_EQ(back, 4 + 9 * r.interval + 10);
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 10));
    // The customer is still in the game and goes on to wait, so the nine-layer order is replaced
    // by one drawn for their own type.
    customer->order = floor.game().customerData->getCustomerOrder(customer->customerType);
  }
}

TEST_F(TakingOrders, RowsAreUncoveredInStepWithTheSpeech) {
  const CustomerManager::CustomerPtr customer = front();
  tapBubble();
  // Held here so the ticket can still be examined after the view has let go of it.
  const std::shared_ptr<Ticket> ticket = view().currentTicket.get();
  ASSERT_TRUE(ticket);
  EXPECT_TRUE(floor.game().ticketManager->hangerTicket.refersTo(ticket.get()));
  EXPECT_EQ(ticket->order, customer->order);
  const int layers = static_cast<int>(customer->order.size());
  // One cover for each layer, asserted because the rows are indexed together with the order below.
  ASSERT_EQ(static_cast<int>(ticket->coverParts.size()), layers);
  for (const auto& cover : ticket->coverParts) EXPECT_TRUE(cover->visible);
  EXPECT_FALSE(view().bubble()->visible);

  for (int said = 0; said < layers; ++said) {
    ASSERT_TRUE(floor.framesUntil([&] { return view().whichTopping == said; }, 50)) << said;
    for (int row = 0; row < layers; ++row) {
      // Rows up to the layer being said are open and later ones still covered: while layer 2 is
      // said, rows 0 to 2 can be read.
      EXPECT_EQ(ticket->coverParts[static_cast<std::size_t>(row)]->visible, row > said) << "said " << said << ", row " << row;
    }
    EXPECT_TRUE(view().bubble()->visible);
    EXPECT_TRUE(customer->isTalking);
    const TakeOrderScreen::ItemPicture picture =
        TakeOrderScreen::itemPictureFor(customer->order[static_cast<std::size_t>(said)]);
    const px::BitmapPtr item = view().toppingBitmap;
    EXPECT_EQ(item->bitmapData, frameOf(picture.sheet, picture.frame)) << "layer " << said;
    // The pictures differ in size, so it is the centre that must fall on 55, 45.
    EXPECT_DOUBLE_EQ(item->x + item->width() / 2, 55);
    EXPECT_DOUBLE_EQ(item->y + item->height() / 2, 45);
  }
  ASSERT_TRUE(floor.framesUntil([&] { return view().whichTopping == layers; }, 50));
  EXPECT_FALSE(view().bubble()->visible);
  EXPECT_FALSE(customer->isTalking);
  // isCovered() stays true although each cover is hidden by now, so it can't be used to ask
  // whether the rows can be read.
  EXPECT_TRUE(ticket->isCovered()) << "the covers go only when the view has slid out";

  ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 60));
  EXPECT_FALSE(ticket->isCovered());
  EXPECT_FALSE(view().currentTicket.get());
  EXPECT_FALSE(view().currentCustomer.get());
  EXPECT_EQ(customer->currentLine, "leaveline") << "walking out, to come back into the wait line";
  EXPECT_TRUE(std::find(floor.customers().orderline.begin(), floor.customers().orderline.end(), customer) ==
              floor.customers().orderline.end());
}

TEST_F(TakingOrders, TheCustomersAwardsAndTheHourAreShown) {
  const CustomerManager::CustomerPtr customer = front();
  user().earnCustomerStar(customer->customerType, 3);
  user().earnCustomerSeal(customer->customerType, 2);
  // Puts the day at 95 percent, late enough for the last backdrop, which is frame 3.
  floor.game().controls->gameplayTimer = static_cast<int>(floor.game().timePerDay * 0.95);
  // Read back after the rounding, as the lower limit for the time the order is taken.
  const int tapped = floor.game().controls->gameplayTimer;
  tapBubble();
  EXPECT_EQ(view().nameText()->text(), customer->customerName);
  for (int k = 0; k < 5; ++k) {
    const px::BitmapPtr& star = view().starBitmaps[static_cast<std::size_t>(k)];
    EXPECT_EQ(star->visible, k < 3) << k;
    if (k < 3) {
      // The number of stars decides how many show, but the seal decides which picture they use:
      // seal 2 gives star frame 2.
      EXPECT_EQ(star->bitmapData, frameOf("order_star_sheet", 2)) << k;
    }
  }
  EXPECT_TRUE(view().sealBitmap->visible);
  // The seal sheet has no picture for "no seal", so seal 2 is frame 1.
  EXPECT_EQ(view().sealBitmap->bitmapData, frameOf("order_seal_sheet", 1));
  EXPECT_EQ(view().backdropBitmap->bitmapData, frameOf("order_backdrop_sheet", 3));
  EXPECT_EQ(view().orderTimerMax, 20);
  EXPECT_EQ(customer->orderBitmap->parent(), view().customerHolder().get()) << "the portrait is at the counter";
  // Taken when the view starts sliding in, after the lobby has slid out.
  EXPECT_GT(customer->timeOrderTaken, tapped);
  EXPECT_LT(customer->timeOrderTaken, floor.game().controls->gameplayTimer);
}

TEST_F(TakingOrders, TheCriticAndTheClosersShowTheirHintsOnce) {
  struct Row {
    int customerType;
    bool closer;
    const char* hint;  // "none": no hint
  };
  // The lobby's own hints, seen already, stay out of the way.
  user().setTrained("ticketbuttons");
  user().setTrained("tickettray");
  // The critic first; then a closer; the critic again (its own hint seen, the closers' too);
  // an ordinary customer.
  for (const Row r : {Row{1, true, "critic"}, Row{7, true, "closer"}, Row{1, true, "none"}, Row{3, false, "none"}}) {
    SCOPED_TRACE(std::to_string(r.customerType) + " " + r.hint);
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order") && front() && !front()->isWalking; }, 3000));
    // The customer in line is turned into the one the row needs, before the tap that makes the
    // view look at them.
    front()->customerType = r.customerType;
    front()->isCloser = r.closer;
    tapBubble();
    EXPECT_EQ(hud().whichContextTraining, r.hint);
    EXPECT_EQ(view().bubble()->currentFrame(), r.closer ? 2 : 1);
    if (std::string(r.hint) != "none") {
      EXPECT_TRUE(user().hasTrained(r.hint));
    }
    // Lets the whole order be spoken and the view slide back, since the hint is taken away by that
    // move.
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 600));
    EXPECT_EQ(hud().whichContextTraining, "none") << "the move back takes it away";
  }
}

TEST_F(TakingOrders, AClosersFirstOrderAfterTheCriticsHintShowsTheClosersHint) {
  // The critic is a closer too: with the critic's hint seen and the closers' not, the second one
  // must take its place.
  user().setTrained("critic");
  front()->customerType = 1;
  front()->isCloser = true;
  tapBubble();
  EXPECT_EQ(hud().whichContextTraining, "closer");
}

TEST_F(TakingOrders, AnEmptyOrderEndsTheSpeechAtOnce) {
  const CustomerManager::CustomerPtr customer = front();
  customer->order.clear();
  tapBubble();
  EXPECT_EQ(view().totalToppings, 0);
  // With no layers, the count of 0 already equals the total when the speech would start, so the
  // view must turn back without saying anything.
  ASSERT_TRUE(floor.framesUntil([&] { return view().isDeactivating; }, 30)) << "the view never went back";
  EXPECT_EQ(view().whichTopping, 0);
  EXPECT_FALSE(view().bubble()->visible);
  EXPECT_FALSE(customer->isTalking);
  ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 10));
  // The customer moves on as after any other order and doesn't block the counter.
  EXPECT_EQ(customer->currentLine, "leaveline");
}

TEST_F(TakingOrders, NobodyAtTheCounterSendsTheViewBackWithNoTicket) {
  // Everyone of the line-up has come, and the one at the counter steps over to wait.
  CustomerManager& customers = floor.customers();
  // Makes the count of arrived customers equal to the line-up, so nobody new steps up while the
  // view is open.
  customers.totalCustomers = static_cast<int>(customers.customerLineup.size());
  front()->moveToWaitLine();
  ASSERT_TRUE(customers.orderline.empty());
  // Requested from the HUD directly, as there is no customer whose bubble could be tapped.
  ASSERT_TRUE(hud().startTransition("takeOrder", 1));
  ASSERT_TRUE(floor.framesUntil([&] { return restingAt("takeOrder"); }, 10));
  EXPECT_FALSE(view().currentTicket.get());
  EXPECT_TRUE(floor.game().ticketManager->outOfTickets());
  ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 40));
}

TEST_F(TakingOrders, QuittingMidOrderEndsTheViewItsCustomerAndTheHalfWrittenTicket) {
  const CustomerManager::CustomerPtr customer = front();
  tapBubble();
  // Stops while the second layer is being said, with the ticket partly uncovered.
  ASSERT_TRUE(floor.framesUntil([&] { return view().whichTopping == 1; }, 100));
  const std::shared_ptr<Ticket> ticket = view().currentTicket.get();
  ASSERT_TRUE(ticket);
  // Customer, ticket and view are held here, so they can still be asked whether they were
  // destroyed after the game has dropped them.
  const std::shared_ptr<TakeOrderScreen> station = floor.game().takeOrderScreen;
  // The customer manager goes first at the day's end and destroys every customer; the view
  // then destroys its customer again, harmlessly.
  floor.game().removeGame();
  EXPECT_TRUE(customer->isDestroyed());
  EXPECT_TRUE(ticket->isDestroyed());
  EXPECT_TRUE(station->isDestroyed());
  // Destroying a customer again must do no harm, as both the manager and the view do it when a day
  // is ended.
  customer->destroy();
  // Runs the world on without the game, so a callback or frame handler left behind would show
  // itself.
  floor.world.pump();
  floor.world.frames(2);
}

}  // namespace
}  // namespace ph::test
