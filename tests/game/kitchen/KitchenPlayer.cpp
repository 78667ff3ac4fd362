/*
 * Plays a whole kitchen day through presses and drags on the stage, reading the game's state to
 * decide when to act. playDay is the scheduler: on each turn it picks one job, such as tending the
 * grill, taking an order, laying raw patties or building and serving, and starts a long job only
 * when no patty falls due before it should end. An Order goes from takeOrder through placePatties,
 * workGrill and buildAndServe, its patties being tracked in cooking_ until they reach the
 * cooked-patty bin. Time passes through frame(), which stops once the day is over, so the steps
 * give up early rather than touch a finished day. Mishaps are collected in troubles, and each
 * serving is recorded in served for the tests to compare.
 */
#include "kitchen/KitchenPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameModule.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Burger.h"
#include "models/BurgerPatty.h"
#include "models/BurgerTopping.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "platform/Stage.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/GrillScreen.h"
#include "screens/OrderScreen.h"

namespace ph::test {

namespace {
// Where the player presses: on the bin row, on the counter below the burger, and where the
// ticket is let go over the tray.
constexpr px::Point ROW_GRIP{240, 80};
constexpr px::Point DROP_POINT{330, 296};
constexpr px::Point TRAY_POINT{200, 272};
// Measured from ROW_GRIP at x 240, so a drag ends between x 40 and x 440; longer distances take
// several drags.
constexpr double LONGEST_ROW_DRAG = 200;
// Used twice: as the limit on the wait for the order to be taken, and as the time the grill must
// be able to spare before the player leaves for it.
constexpr int TAKE_ORDER_FRAMES = 520;
// Frames on the day's clock that the careless player lets a customer stand at the counter.
constexpr int CARELESS_DAWDLE = 900;
}  // namespace

KitchenPlayer::KitchenPlayer(FloorWorld& floor, Style style) : floor_(floor), style_(style) {}

// Aims at the middle of a sixteenth of the cook time, half a step (t/32) past its lower edge. With
// t = 1600 and doneness 8 that is 800 + 50 = 850, midway between 800 and 900.
double KitchenPlayer::sideTarget(int doneness, double t) { return doneness / 16.0 * t + t / 32.0; }

// dayExists is asked first. Code that reaches into the HUD, the screens or the controls should ask
// this again after any frame, since a frame can end the day.
bool KitchenPlayer::dayOver() { return !game().dayExists() || game().dayIsOver; }

// Runs up to n frames, fewer if the day ends. The day is tested again after the frame itself and
// after onFrame, so the callback is not run on a finished day.
void KitchenPlayer::frame(int n) {
  for (int i = 0; i < n && !dayOver(); ++i) {
    world().frames(1);
    if (onFrame && !dayOver()) onFrame();
    // Latched by sawClosingCountdown, so the totals are those of the first frame on which the
    // lobby waits to end, before the day's end resets them.
    if (!dayOver() && !sawClosingCountdown && game().orderScreen && game().orderScreen->isWaitingToEnd) {
      sawClosingCountdown = true;
      const UserData& user = *game().userData;
      pointsAtClosing = user.getTodayTotalScore();
      tipsAtClosing = user.getTipsToday();
      customersAtClosing = user.todayCustomers;
    }
  }
}

// Tests the condition before each frame and once more after the last, so a limit of 40 gives 41
// looks. The day is checked first because the conditions dereference the day's objects; a day that
// ends gives false whatever the condition would say.
bool KitchenPlayer::waitUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (dayOver()) return false;
    if (done()) return true;
    frame();
  }
  return !dayOver() && done();
}

bool KitchenPlayer::resting(const std::string& station) {
  return game().hud && game().hud->currentStation == station && !game().hud->duringTransition;
}

// Stamps the message with the day's clock, or -1 when there are no controls to read it from.
void KitchenPlayer::trouble(const std::string& what) {
  const int t = game().controls ? game().controls->gameplayTimer : -1;
  troubles.push_back(what + " (frame " + std::to_string(t) + ")");
}

// ---- Presses -----------------------------------------------------------------------------------

px::Point KitchenPlayer::logicalCentre(const px::DisplayObjectPtr& object) {
  const px::Rect b = object->getBounds(&world().stage());
  return game().toLogical({b.x + b.width / 2, b.y + b.height / 2});
}

// An object that is null or off the stage gets no press at all; a covered one is still pressed,
// and the false result tells the caller.
bool KitchenPlayer::tapObject(const px::DisplayObjectPtr& object) {
  if (!object || !object->onStage()) return false;
  return tapAt(logicalCentre(object), object);
}

bool KitchenPlayer::tapAt(px::Point at, const px::DisplayObjectPtr& mustReach) {
  const px::Point device = world().toDevice(at);
  bool reaches = false;
  // Looked up before the press, because the press may change what is on the stage. Walking up the
  // parents lets a hit on a child of the wanted object count as a hit on it.
  for (px::DisplayObject* o = world().stage().pressTargetAt(device); o; o = o->parent())
    reaches = reaches || o == mustReach.get();
  world().pressAt(at);
  world().releaseAt(at);
  return reaches;
}

void KitchenPlayer::drag(px::Point from, px::Point to, int heldFrames) {
  world().pressAt(from);
  world().moveTo(to);
  // The pointer rests at the end point for these frames. If the day ends meanwhile, the release
  // still follows, so no press is left hanging.
  frame(heldFrames);
  world().releaseAt(to);
}

// ---- Stations ------------------------------------------------------------------------------------

bool KitchenPlayer::goTo(const std::string& station) {
  // The stations in their left-to-right order; comparing positions here picks the arrow. From
  // "order" to "build" takes two presses of the right arrow, with the third pass seeing the
  // arrival.
  static const std::vector<std::string> ROW = {"order", "grill", "build"};
  for (int step = 0; step < 4; ++step) {
    if (dayOver()) return false;
    if (!waitUntil([&] { return !game().hud->duringTransition; }, 40)) return false;
    const std::string& here = game().hud->currentStation;
    if (here == station) return true;
    const auto at = std::find(ROW.begin(), ROW.end(), here);
    const auto to = std::find(ROW.begin(), ROW.end(), station);
    // A station outside the row, such as "giveOrder", has no arrow to choose, so this pass just
    // lets a frame go by.
    if (at == ROW.end() || to == ROW.end()) {
      frame();
      continue;
    }
    const char* button = to > at ? "station_right_btn" : "station_left_btn";
    if (!tapObject(game().hud->clip->findByPath(button))) trouble(std::string("the ") + button + " was not there");
    waitUntil([&] { return !game().hud->duringTransition; }, 20);
  }
  if (!resting(station)) trouble("never reached " + station);
  return resting(station);
}

bool KitchenPlayer::customerAtCounter() {
  if (!game().customerManager || game().customerManager->orderline.empty()) return false;
  const CustomerManager::CustomerPtr& first = game().customerManager->orderline.front();
  // A customer still walking up does not count yet.
  return !first->isWalking && first->currentLine == "orderline";
}

void KitchenPlayer::takeOrder() {
  if (!goTo("order")) return;
  const px::DisplayObjectPtr bubble = game().orderScreen->clip->findByPath("takeorder_btn");
  if (!waitUntil([&] { return bubble->visible; }, 60)) {
    trouble("no take-order bubble");
    return;
  }
  if (!tapObject(bubble)) trouble("the take-order bubble was covered");
  if (!waitUntil([&] { return resting("takeOrder"); }, 20)) return;
  // No presses are needed at the take-order station: the player waits for the lobby to come back,
  // and the newest ticket is then the one just written.
  if (!waitUntil([&] { return resting("order"); }, TAKE_ORDER_FRAMES)) return;
  const std::shared_ptr<Ticket> ticket = game().ticketManager->tickets.back();
  Order o;
  o.ticketNumber = ticket->ticketNumber;
  o.order = ticket->order;
  for (const OrderLayer& layer : o.order)
    if (layer.isPatty()) ++o.pattiesToPlace;
  orders_.push_back(o);
  ++ordersTaken;
  // Clears the dawdle clock, so the next customer's wait is counted afresh.
  lastCounterSeen_ = -1;
}

// Lays raw patties in the free slots, row by row. When the grill is full it returns false and
// leaves the rest in pattiesToPlace, so a later call carries on from there.
bool KitchenPlayer::placePatties(Order& order) {
  if (!goTo("grill")) return false;
  GrillScreen& grill = *game().grillScreen;
  std::vector<int> donenesses;
  for (const OrderLayer& layer : order.order)
    if (layer.isPatty()) donenesses.push_back(layer.doneness);
  while (order.pattiesToPlace > 0) {
    int column = -1, row = -1;
    for (int r = 0; r < 3 && column < 0; ++r)
      for (int c = 0; c < 3 && column < 0; ++c)
        if (!grill.grillArray[r][c].get()) column = c, row = r;
    if (column < 0) return false;
    const px::Point stack{grill.rawstack->x + 49, grill.rawstack->y + 20};
    drag(stack, {grill.slotX(column) + 43, grill.slotY(row) + 23}, 1);
    frame(8);
    std::shared_ptr<BurgerPatty> patty = grill.grillArray[row][column].get();
    if (!patty) {
      trouble("a raw patty did not take its slot");
      return false;
    }
    // Counts from the end to find the next patty still to lay: with three patties and two left,
    // index 3 - 2 = 1, the second.
    const int doneness = donenesses[donenesses.size() - order.pattiesToPlace];
    cooking_.push_back({patty, doneness, order.ticketNumber, false});
    --order.pattiesToPlace;
    ++order.pattiesCooking;
  }
  return true;
}

bool KitchenPlayer::freeGrillSlot() {
  const GrillScreen& grill = *game().grillScreen;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!grill.grillArray[r][c].get()) return true;
  return false;
}

// Takes one unit of bottomTime as one frame and rounds up, so 29.5 left gives 30. An overdue patty
// gives zero or less, and an empty grill gives 1 << 30, which lets any job start.
int KitchenPlayer::framesToNextGrillEvent() {
  int next = 1 << 30;
  const double t = game().totalCookTime;
  for (const Cooking& c : cooking_) {
    // The careless player waits until 100 past the full cook time and never flips.
    const double due = style_ == Style::Careful ? sideTarget(c.doneness, t) : t + 100;
    next = std::min(next, static_cast<int>(std::ceil(due - c.patty->bottomTime)));
  }
  return next;
}

// Stays at the grill until the next event is more than untilQuietFor frames away, which saves
// walking off between two patties due close together.
void KitchenPlayer::workGrill(int untilQuietFor) {
  if (!goTo("grill")) return;
  const double t = game().totalCookTime;
  while (!cooking_.empty() && !dayOver()) {
    bool acted = false;
    for (std::size_t i = 0; i < cooking_.size(); ++i) {
      Cooking& c = cooking_[i];
      // A patty in motion is passed over for now; if it is overdue, the loop below keeps running
      // frames until it can be handled.
      if (c.patty->isMoving || c.patty->isDragging) continue;
      const double due = style_ == Style::Careful ? sideTarget(c.doneness, t) : t + 100;
      if (c.patty->bottomTime < due) continue;
      grillEvent(c);
      acted = true;
      // grillEvent may erase from cooking_, which invalidates c and the index, so the search
      // starts again from the front.
      break;
    }
    if (acted) continue;
    if (framesToNextGrillEvent() > untilQuietFor) return;
    frame();
  }
}

// The careful player's first event for a patty is a flip, the second the bin. The same target is
// tested against bottomTime both times.
void KitchenPlayer::grillEvent(Cooking& c) {
  BurgerPatty& patty = *c.patty;
  if (style_ == Style::Careful && !c.flipped) {
    const px::Point centre{patty.clip->x + 43, patty.clip->y + 23};
    world().pressAt(centre);
    world().releaseAt(centre);
    c.flipped = true;
    if (!waitUntil([&] { return !patty.isMoving; }, 30)) trouble("a flip never landed");
    return;
  }
  binPatty(c);
}

void KitchenPlayer::binPatty(Cooking& c) {
  GrillScreen& grill = *game().grillScreen;
  BurgerPatty& patty = *c.patty;
  const px::Point centre{patty.clip->x + 43, patty.clip->y + 23};
  const px::Point bin{grill.cookedBinBounds + 12 + 43, grill.grillBoundsBottom + 8 + 23};
  drag(centre, bin, 2);
  frame();
  // A miss leaves the patty in cooking_, so workGrill comes back to it.
  if (!patty.inCookedBin) {
    trouble("a cooked patty missed the cooked-patty bin");
    return;
  }
  // A copy, because c refers into cooking_ and the erase below would leave it dangling. It also
  // keeps the patty alive until the order holds it.
  const Cooking done = c;
  std::erase_if(cooking_, [&](const Cooking& k) { return k.patty == done.patty; });
  for (Order& o : orders_) {
    if (o.ticketNumber != done.ticketNumber) continue;
    o.cooked.emplace_back(done.patty, done.doneness);
    --o.pattiesCooking;
  }
}

// Orders are searched in the order taken, so the oldest finished one is served first. One without
// patties is ready at once.
KitchenPlayer::Order* KitchenPlayer::readyOrder() {
  for (Order& o : orders_)
    if (!o.served && o.pattiesToPlace == 0 && o.pattiesCooking == 0) return &o;
  return nullptr;
}

// ---- Building --------------------------------------------------------------------------------------

bool KitchenPlayer::switchMode(const std::string& mode) {
  BuildScreen& build = *game().buildScreen;
  if (build.scrollMode != mode) {
    if (!tapObject(mode == "burger" ? build.burger_btn : build.topping_btn)) trouble("the mode switch was covered");
  }
  return waitUntil([&] { return build.scrollMode == mode && !build.switchingBins && !build.isScrollingToBun; }, 60);
}

// Drags the bin row until a bin that satisfies shows stands over the burger, then confirms that it
// is the open one.
bool KitchenPlayer::centreBinOn(const std::function<bool(int bin)>& shows) {
  BuildScreen& build = *game().buildScreen;
  const GameModule& g = game();
  for (int attempt = 0; attempt < 12; ++attempt) {
    int found = -1;
    for (int b = 0; b < BuildScreen::numBins; ++b) {
      const double c = build.binCentreX(b);
      // Bins within 40 of the screen's edges do not count as in view.
      if (shows(b) && c > g.OFFSCREEN_LEFT + 40 && c < g.OFFSCREEN_RIGHT - 40) found = b;
    }
    double dx = -2 * BuildScreen::binSpacing;
    if (found >= 0) {
      dx = Burger::BUILD_X - build.binCentreX(found);
      // Leaves the bin 30 to the right of the burger's centre, so the layers land off centre.
      if (style_ == Style::Careless) dx += 30;
      if (std::abs(dx) < 0.25) return true;
    }
    dx = std::clamp(dx, -LONGEST_ROW_DRAG, LONGEST_ROW_DRAG);
    const px::Point to{ROW_GRIP.x + dx, ROW_GRIP.y};
    // Held still long enough that the release stops the row dead.
    drag(ROW_GRIP, to, 5);
    frame();
    // Only a drag that was not cut short can have finished the job. A bin 260 away takes one drag
    // of 200, then another pass for the remaining 60.
    if (found >= 0 && std::abs(dx) < LONGEST_ROW_DRAG) {
      return waitUntil([&] { return build.scrollSpeed == 0; }, 10) && shows(build.openWhichBin);
    }
  }
  trouble("the wanted bin never came into view");
  return false;
}

void KitchenPlayer::dropHere() {
  if (!tapAt(DROP_POINT, game().buildScreen->clip)) trouble("the drop area was covered");
}

std::string KitchenPlayer::carelessTopping(const std::string& wanted) const {
  // Always the wrong one of two common toppings.
  return wanted == "ketchup" ? "mustard" : "ketchup";
}

// Pages through the line of tickets with the right arrow, at most ten presses, and waits for the
// wanted one to stop moving so that it can be gripped.
void KitchenPlayer::hangTicket(int ticketNumber) {
  TicketManager& tickets = *game().ticketManager;
  for (int i = 0; i < 10; ++i) {
    const std::shared_ptr<Ticket> hanging = tickets.hangerTicket.get();
    if (hanging && hanging->ticketNumber == ticketNumber) {
      waitUntil([&] { return !hanging->isMoving; }, 40);
      return;
    }
    if (!tapObject(game().hud->clip->findByPath("ticket_right_btn"))) trouble("the ticket arrow was covered");
    frame(2);
  }
  trouble("the burger's ticket never hung");
}

void KitchenPlayer::sendTicketToTray() {
  const std::shared_ptr<Ticket> ticket = game().ticketManager->hangerTicket.get();
  if (!ticket) {
    trouble("no ticket to send");
    return;
  }
  const px::Point grip = logicalCentre(ticket->clip);
  world().pressAt(grip);
  world().moveTo(TRAY_POINT);
  frame(2);
  world().releaseAt(TRAY_POINT);
  if (!ticket->isOnTray) trouble("the ticket did not land on the tray");
}

void KitchenPlayer::buildAndServe(Order& order) {
  if (!goTo("build")) return;
  BuildScreen& build = *game().buildScreen;
  if (!waitUntil([&] { return !build.switchingBins && !build.isScrollingToBun && build.currentBurger->isEmpty(); },
                 120)) {
    trouble("the build station never got ready");
    return;
  }
  // Worked on as a copy: patties are struck off as they are used, while the order keeps its full
  // list.
  std::vector<std::pair<std::shared_ptr<BurgerPatty>, int>> patties = order.cooked;
  for (std::size_t i = 0; i < order.order.size() && !dayOver(); ++i) {
    const OrderLayer& layer = order.order[i];
    const std::shared_ptr<Burger> burger = build.currentBurger;
    // Each drop must add exactly one part; the count afterwards is compared with this.
    const std::size_t before = burger->parts.size();
    if (layer.isPatty()) {
      if (!switchMode("burger")) break;
      // The patty of this doneness, or any left.
      auto pick = std::find_if(patties.begin(), patties.end(), [&](const auto& p) { return p.second == layer.doneness; });
      if (pick == patties.end()) pick = patties.begin();
      if (pick == patties.end()) break;
      const std::shared_ptr<BurgerPatty> patty = pick->first;
      patties.erase(pick);
      centreBinOn([&](int b) { return b >= 0 && patty->whichBuildSlot == b; });
    } else {
      std::string wanted = layer.identifier;
      const bool bun = wanted == "bun_heel" || wanted == "bun_top";
      // Buns are exempt, so a careless burger still gets its heel and top.
      if (style_ == Style::Careless && !bun) wanted = carelessTopping(wanted);
      if (!switchMode("topping")) break;
      // The wait above lasts until the row has finished scrolling to the bun, so the opening heel
      // is dropped without moving the row.
      if (!(i == 0 && wanted == "bun_heel")) {
        centreBinOn([&](int b) {
          // centreBinOn also passes openWhichBin in here, and a negative value must not be used as
          // an index.
          if (b < 0) return false;
          const int index = build.binToppingIndexes[b];
          return index >= 0 && index < static_cast<int>(build.toppingBinTypes.size()) &&
                 build.toppingBinTypes[index] == wanted;
        });
      }
    }
    dropHere();
    if (burger->parts.size() != before + 1) trouble("a layer did not drop: " + layer.identifier);
    waitUntil([&] { return !burger->parts.back().isDropping(); }, 40);
  }
  if (!build.burgerIsDone) {
    trouble("the burger never closed");
    return;
  }
  waitUntil([&] { return !build.currentBurger->isAddingTray; }, 30);
  hangTicket(order.ticketNumber);
  sendTicketToTray();
  // Set before the wait, so readyOrder does not offer this order again even if the serving station
  // is slow to appear.
  order.served = true;
  if (!waitUntil([&] { return game().giveOrderScreen->isPresentingOrder; }, 60)) {
    trouble("the burger never reached the serving station");
    return;
  }
  recordServing();
  waitUntil(
      [&] {
        // Called from inside the wait's condition, so it runs between frames while the order is
        // being presented.
        if (onServingFrame && game().giveOrderScreen->isPresentingOrder) onServingFrame();
        return !game().giveOrderScreen->isPresentingOrder && (resting("build") || resting("order"));
      },
      400);
}

void KitchenPlayer::recordServing() {
  const GiveOrderScreen& serving = *game().giveOrderScreen;
  Served s;
  s.customerType = serving.servedCustomerType;
  // The customer may be absent; the fields copied here then keep their defaults, while the type
  // comes from the screen itself.
  if (serving.currentCustomer) {
    const Customer& c = *serving.currentCustomer;
    s.isCloser = c.isCloser;
    s.order = c.order;
    s.timeEntered = c.timeEntered;
    s.timeOrderTaken = c.timeOrderTaken;
  }
  s.servedAt = game().controls->gameplayTimer;
  s.seal = game().userData->getCustomerSeal(s.customerType);
  s.starsBefore = game().userData->getCustomerStars(s.customerType);
  s.waitScore = serving.waitScore;
  s.grillScore = serving.grillScore;
  s.buildScore = serving.buildScore;
  s.points = serving.totalScore;
  s.tip = serving.lastGrade.tip;
  s.earnStar = serving.earnStarNumber;
  s.loseStar = serving.loseStarNumber;
  for (const BurgerPart& part : game().buildScreen->currentBurger->parts) {
    if (part.patty) s.patties.emplace_back(part.patty->topTime, part.patty->bottomTime);
    s.partTypes.push_back(part.type());
    // A patty's x is its left edge, so half its width is added; a topping's x is taken as its
    // centre already.
    s.partCentres.push_back(part.patty ? part.patty->clip->x + part.patty->clipWidth / 2 : part.topping->x);
  }
  served.push_back(s);
}

// ---- The day -----------------------------------------------------------------------------------------

bool KitchenPlayer::playDay(int frameLimit) {
  // Returns true once the day is over, false if more than frameLimit frames of the day's clock
  // pass first.
  const int start = game().controls ? game().controls->gameplayTimer : 0;
  while (!dayOver()) {
    if (game().controls->gameplayTimer - start > frameLimit) return false;
    if (!game().hud->duringTransition && game().hud->currentStation == "giveOrder") {
      frame();
      continue;
    }
    const int next = framesToNextGrillEvent();
    // The grill comes before other work, since the jobs below are not broken off for a patty that
    // falls due.
    if (next <= 30) {
      workGrill(300);
      continue;
    }
    if (customerAtCounter() && next > TAKE_ORDER_FRAMES) {
      const int now = game().controls->gameplayTimer;
      if (lastCounterSeen_ < 0) lastCounterSeen_ = now;
      if (style_ == Style::Careful || now - lastCounterSeen_ >= CARELESS_DAWDLE) {
        takeOrder();
        continue;
      }
    }
    bool placed = false;
    for (Order& o : orders_) {
      // With an event within 60 frames no new patties are laid, as laying them takes time away
      // from the one due.
      if (o.pattiesToPlace == 0 || next <= 60 || !freeGrillSlot()) continue;
      placePatties(o);
      placed = true;
      // Laying patties changes the grill and makes next stale, so the choice of job starts over.
      break;
    }
    if (placed) continue;
    if (Order* o = readyOrder()) {
      // About 40 frames a layer plus 320 for the walk, the ticket and the serving: a seven-layer
      // burger needs 600 frames clear on the grill.
      const int estimate = 40 * static_cast<int>(o->order.size()) + 320;
      if (next > estimate) {
        buildAndServe(*o);
        continue;
      }
    }
    frame();
  }
  // The lobby slides out towards the end of the day, which banks it and sets up the next.
  const int day = game().userData->currentDay;
  // Steps the world directly, because frame() does nothing once the day is over. It stops as soon
  // as currentDay moves on, or after 30 frames.
  for (int i = 0; i < 30 && game().userData->currentDay == day; ++i) world().frames(1);
  return true;
}

}  // namespace ph::test
