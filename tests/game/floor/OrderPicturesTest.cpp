// Taking orders as the player sees it at 960 x 640, on the generated art: the take-order view
// half way through an order, the lobby with tickets on the rail, and the zoom row open.
// With PATTYHAUS_SCREENSHOTS set to a folder, each scene is written there as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "FloorWorld.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph::test {
namespace {

class OrderPictures : public ::testing::Test {
 protected:
  FloorWorld floor{{.testStations = false, .sharedSheets = true}};
  GameHUD& hud() { return floor.hud(); }
  TakeOrderScreen& takeOrder() { return *floor.game().takeOrderScreen; }
  bool restingAt(const std::string& station) { return hud().currentStation == station && !hud().duringTransition; }

  // Brings the next customer to the counter at once and taps the bubble; waits until the
  // take-order view has slid in.
  void openOrder() {
    CustomerManager& customers = floor.customers();
    if (customers.orderline.empty()) customers.spawnCustomer();
    const px::DisplayObjectPtr bubble = floor.lobby().clip->findByPath("takeorder_btn");
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order") && bubble->visible; }, 600));
    ASSERT_TRUE(floor.world.tap(bubble));
    ASSERT_TRUE(floor.framesUntil([&] { return restingAt("takeOrder"); }, 10));
  }
  void finishOrder() { ASSERT_TRUE(floor.framesUntil([&] { return restingAt("order"); }, 600)); }
};

TEST_F(OrderPictures, MidOrderTheRailAndTheZoomRow) {
  floor.newSlot(9, 8);
  UserData& user = *floor.game().userData;
  // Seen already: the pictures show the controls, not the hints over them.
  for (const char* hint : {"ticketbuttons", "tickettray", "tickettrayclose", "critic", "closer"}) user.setTrained(hint);
  floor.startDay();
  for (int i = 0; i < 3; ++i) {
    openOrder();
    finishOrder();
  }

  // The fourth order, three layers said: three rows uncovered, the rest still covered.
  openOrder();
  ASSERT_TRUE(floor.framesUntil([&] { return takeOrder().whichTopping == 2; }, 200));
  floor.world.frames(8);
  const Ticket& ticket = *takeOrder().currentTicket.get();
  ASSERT_GE(ticket.coverParts.size(), 4u);
  for (std::size_t row = 0; row < ticket.coverParts.size(); ++row) {
    EXPECT_EQ(ticket.coverParts[row]->visible, row > 2) << row;
  }
  EXPECT_TRUE(takeOrder().bubble()->visible);
  floor.world.screenshotIfAsked("takeorder-midorder");
  finishOrder();

  // Back in the lobby with four tickets: the fourth hangs, the rail shows all four.
  floor.world.frames(20);
  TicketManager& tickets = *floor.game().ticketManager;
  ASSERT_EQ(tickets.tickets.size(), 4u);
  EXPECT_EQ(hud().hiliteArrow()->x, tickets.tickets[3]->smallClip->x);
  floor.world.screenshotIfAsked("hud-rail");

  hud().clickZoomTickets();
  floor.world.frames(12);
  for (const auto& t : tickets.tickets) EXPECT_FALSE(t->isMoving);
  floor.world.screenshotIfAsked("hud-zoomrow");
}

}  // namespace
}  // namespace ph::test
