// A day played headless on the generated art with the game's own factory, through presses on
// the stage only: from the day's opening, three orders are taken (a tap on the take-order
// bubble, then the customer's speech), the ticket arrows and the zoom row are used when
// their hints come up, and the three customers end in the wait line with their tickets
// written. The hint flags survive a save and a reload of the slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FloorWorld.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "platform/Clip.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph::test {
namespace {

class ThreeOrders : public ::testing::Test {
 protected:
  // Every warning and error of the day: a ticket drawn without its sheets, an item with no
  // picture, a move refused.
  std::vector<std::string> troubles;
  int oldLevel = Tracer::level;
  Tracer::Output oldOutput = Tracer::setOutput([this](int level, const std::string& text) {
    // The kitchen's stations and the screen before the day are not in this build, and the
    // day says so as it opens.
    const bool absent = text.find(" is not in this build.") != std::string::npos ||
                        text.rfind("No screen before the day", 0) == 0;
    if (level <= Tracer::WARN_LEVEL && !absent) troubles.push_back(text);
  });
  FloorWorld floor{{.testStations = false, .sharedSheets = true}};
  ~ThreeOrders() override {
    Tracer::setOutput(oldOutput);
    Tracer::setLevel(oldLevel);
  }
  void SetUp() override { Tracer::setLevel(Tracer::ALL); }
  GameHUD& hud() { return floor.hud(); }
  TicketManager& tickets() { return *floor.game().ticketManager; }
  px::DisplayObjectPtr hudPart(const std::string& path) { return hud().clip->findByPath(path); }

  bool restingAt(const std::string& station) { return hud().currentStation == station && !hud().duringTransition; }

  // Waits for a customer at the counter, taps the bubble and waits until the customer has
  // said the order and the lobby is back. The customer whose order was taken.
  CustomerManager::CustomerPtr takeOrder() {
    CustomerManager& customers = floor.customers();
    const px::DisplayObjectPtr bubble = floor.lobby().clip->findByPath("takeorder_btn");
    const bool atCounter = floor.framesUntil(
        [&] { return restingAt("order") && !customers.orderline.empty() && bubble->visible; }, 4000);
    EXPECT_TRUE(atCounter) << "nobody came to the counter";
    if (!atCounter) return nullptr;
    const CustomerManager::CustomerPtr customer = customers.orderline.front();
    EXPECT_TRUE(floor.world.tap(bubble)) << "the bubble is covered";
    EXPECT_TRUE(floor.framesUntil([&] { return restingAt("takeOrder"); }, 10));
    EXPECT_TRUE(floor.game().takeOrderScreen->currentCustomer.refersTo(customer.get()));
    // Nine layers at the slowest pace, the beats before and after, and the two slides.
    EXPECT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 4 + 9 * 40 + 10 + 10));
    return customer;
  }
};

TEST_F(ThreeOrders, FromTheOpeningToThreeTicketsAndThreeCustomersWaiting) {
  floor.newSlot(3, 2);
  UserData& user = *floor.game().userData;
  ASSERT_FALSE(user.hasTrained("ticketbuttons"));
  floor.startDay();

  std::vector<CustomerManager::CustomerPtr> served;
  served.push_back(takeOrder());
  ASSERT_TRUE(served.back());
  EXPECT_EQ(hud().whichContextTraining, "none") << "one ticket: no ticket hint yet";
  ASSERT_TRUE(tickets().hangerTicket.refersTo(tickets().tickets.back().get()));

  served.push_back(takeOrder());
  ASSERT_TRUE(served.back());
  // Two tickets on day 3: the arrows' hint. A press on an arrow hangs the other ticket.
  ASSERT_EQ(hud().whichContextTraining, "ticketbuttons");
  ASSERT_EQ(tickets().hangerTicket.get()->ticketNumber, 2);
  ASSERT_TRUE(floor.world.tap(hudPart("ticket_right_btn")));
  EXPECT_EQ(tickets().hangerTicket.get()->ticketNumber, 1) << "next from 2 wraps to 1";
  EXPECT_TRUE(user.hasTrained("ticketbuttons"));
  EXPECT_EQ(hud().whichContextTraining, "none");

  served.push_back(takeOrder());
  ASSERT_TRUE(served.back());
  EXPECT_EQ(tickets().hangerTicket.get()->ticketNumber, 3) << "a new ticket hangs";
  // The arrows' hint seen: the zoom row's. Opening the row swaps it for the closing hint,
  // closing the row marks that one seen.
  ASSERT_EQ(hud().whichContextTraining, "tickettray");
  ASSERT_TRUE(floor.world.tap(hudPart("toppanel")));
  EXPECT_TRUE(hud().isZoomMode);
  EXPECT_TRUE(user.hasTrained("tickettray"));
  EXPECT_EQ(hud().whichContextTraining, "tickettrayclose");
  floor.world.frames(10);
  for (const auto& t : tickets().tickets) EXPECT_EQ(t->clip->parent(), hud().zoomHolder().get());
  ASSERT_TRUE(floor.world.tap(hudPart("toppanel")));
  EXPECT_FALSE(hud().isZoomMode);
  EXPECT_TRUE(user.hasTrained("tickettrayclose"));
  EXPECT_EQ(hud().whichContextTraining, "none");
  floor.world.frames(10);

  // Three tickets, numbered in turn, each for its customer and written out in full.
  ASSERT_EQ(tickets().tickets.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Ticket& t = *tickets().tickets[i];
    EXPECT_EQ(t.ticketNumber, static_cast<int>(i) + 1);
    EXPECT_EQ(t.customerType, served[i]->customerType);
    EXPECT_EQ(t.order, served[i]->order);
    EXPECT_FALSE(t.isCovered());
    EXPECT_EQ(t.smallBitmap->bitmapData, t.smallBitmapData) << "the rail shows the written ticket";
    EXPECT_EQ(t.smallClip->x, 27 + 22 * static_cast<double>(i));
  }
  EXPECT_EQ(tickets().hangerTicket.get()->ticketNumber, 3);
  EXPECT_TRUE(tickets().hangerTicket.get()->clip->onStage());

  // The three walked out and back in at the end of the wait line, in the order served.
  CustomerManager& customers = floor.customers();
  ASSERT_TRUE(floor.framesUntil(
      [&] {
        if (customers.waitline.size() != 3) return false;
        for (const auto& c : customers.waitline)
          if (c->isWalking) return false;
        return true;
      },
      1500));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(customers.waitline[i], served[i]);
    EXPECT_EQ(customers.waitline[i]->currentLine, "waitline");
    EXPECT_FALSE(customers.waitline[i]->orderBitmap->parent()) << "the portrait left the counter";
  }
  EXPECT_GT(served[2]->timeOrderTaken, served[1]->timeOrderTaken);

  // The flags are the slot's: saved with it and read back.
  user.saveData();
  user.loadData(1);
  for (const char* hint : {"ticketbuttons", "tickettray", "tickettrayclose"}) EXPECT_TRUE(user.hasTrained(hint)) << hint;
  EXPECT_FALSE(user.hasTrained("trashgrill"));
  for (const std::string& t : troubles) ADD_FAILURE() << "logged: " << t;
}

}  // namespace
}  // namespace ph::test
