/*
 * Runs one customer's visit with two pictures: a figure that walks between the lobby's lines and a
 * portrait for the stations where orders are taken and given. The constructor sends the figure
 * into the order line; moveToLeaveLine walks it off screen, and on arrival updateCustomer calls
 * moveToWaitLine, which brings it back into the waiting line. updateCustomer moves the figure
 * whatever station is open but animates only what the current station shows. The line lists live
 * in the customer manager, and the moves to the leave and wait lines change them together with
 * currentLine, the target and the walking direction.
 */
#include "models/Customer.h"

#include <algorithm>

#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "models/CachedBitmapSheet.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/GiveOrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph {

namespace {

// Each pair of tables holds one entry per update: the portrait's frame and its shift from
// receiveOrderY, negative being up. Entry 4 here shows frame 3 raised by 6. A repeated frame holds
// the picture, and the last entry is where the portrait stays, here frame 4 with no shift.
constexpr int OVERJOYED_FRAMES[] = {0, 1, 1, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr int OVERJOYED_OFFSETS[] = {0, 0, -2, -4, -6, -8, -8, -9, -9, -9, -9, -8, -8, -6, -4, -2, 0, 1, 2, 2, 2, 1, 0};
constexpr int HAPPY_FRAMES[] = {0, 1, 1, 2, 2, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
constexpr int HAPPY_OFFSETS[] = {0, 0, 0, 0, -2, -4, -6, -8, -11, -13, -13, -13, -13, -12, -12, -11, -11};
constexpr int WORRIED_FRAMES[] = {0, 1, 1, 2, 2, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr int WORRIED_OFFSETS[] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  -1, -2, -3, -3,
                                   -3, -3, -3, -3, -3, -3, -3, -2, -2, -1, -1, 0};
constexpr int UPSET_FRAMES[] = {0, 1, 1, 2, 2, 9, 9, 10, 10, 10, 10, 10, 10, 10, 9, 9, 9, 9, 9, 9, 9};
constexpr int UPSET_OFFSETS[] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -2, -3, -3, -3, -2, 0, 2, 4, 4, 4, 3, 2};
constexpr int PISSED_FRAMES[] = {0, 1, 1, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12,
                                 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12};
constexpr int PISSED_OFFSETS[] = {0,   -2,  -4,  -7, -9, -16, -17, -18, -18, -18, -18, -17, -15,
                                  -13, -11, -9,  -8, -8, -8,  -8,  -8,  -8,  -9,  -9,  -10};

// The result points into the arrays passed in, so they must outlive it, as the static tables above
// do.
template <std::size_t N, std::size_t M>
constexpr Customer::Reaction reaction(const int (&frames)[N], const int (&offsets)[M]) {
  static_assert(N == M, "a reaction's frames and heights go in pairs");
  return {frames, offsets, static_cast<int>(N)};
}

// Where the lines stand: the lobby's geometry (its defaults while it is absent).
struct Lines {
  double orderX = 105, orderY = 150, leaveX = 140, leaveY = 180, waitX = 141, waitY = 65, spacing = 85;
  double offScreenX = 515;
  px::ContainerPtr orderHolder, leaveHolder, waitHolder;
};

Lines linesOf(const GameModule& game) {
  Lines lines;
  if (const std::shared_ptr<OrderScreen>& lobby = game.orderScreen) {
    // Values are matched to the fields by position, so a change of order in Lines must be made
    // here too.
    lines = {lobby->orderLineTargetX, lobby->orderLineTargetY, lobby->leaveLineTargetX, lobby->leaveLineTargetY,
             lobby->waitLineTargetX,  lobby->waitLineTargetY,  lobby->customerSpacing,  lobby->offScreenX,
             lobby->orderlineHolder(), lobby->leavelineHolder(), lobby->waitlineHolder()};
  }
  return lines;
}

// A figure joins its line's holder behind every figure already there.
void putBehind(const px::BitmapPtr& figure, const px::ContainerPtr& holder) {
  if (!holder) {
    // Without a holder the figure is taken off, so it doesn't linger in the line it left.
    figure->removeFromParent();
    return;
  }
  holder->addChildAt(figure, 0);
}

// Does nothing if the customer isn't in the line. Erasing may release the last owning pointer, so
// a caller that goes on using the customer must hold one itself.
void dropFrom(std::vector<CustomerManager::CustomerPtr>& line, const Customer* customer) {
  line.erase(std::remove_if(line.begin(), line.end(), [&](const auto& c) { return c.get() == customer; }),
             line.end());
}

// The portrait holder a station bound at set-up; none once the station is gone.
px::ContainerPtr portraitHolder(const TakeOrderScreen* station) {
  return station && station->clip ? station->customerHolder() : nullptr;
}
px::ContainerPtr portraitHolder(const GiveOrderScreen* station) {
  return station && station->clip ? station->customerholder : nullptr;
}

}  // namespace

Customer::Reaction Customer::reactionTable(const std::string& name) {
  if (name == "overjoyed") return reaction(OVERJOYED_FRAMES, OVERJOYED_OFFSETS);
  if (name == "happy") return reaction(HAPPY_FRAMES, HAPPY_OFFSETS);
  if (name == "worried") return reaction(WORRIED_FRAMES, WORRIED_OFFSETS);
  if (name == "upset") return reaction(UPSET_FRAMES, UPSET_OFFSETS);
  if (name == "pissed") return reaction(PISSED_FRAMES, PISSED_OFFSETS);
  // An unknown name gives length 0, which updateCustomer takes as nothing to play.
  return {nullptr, nullptr, 0};
}

Customer::Customer(GameModule& game, int type, int index) : GameObject(game), customerType(type), managerIndex(index) {
  isCloser = game.customerData->isCloser(type);
  customerName = game.customerData->getCustomerName(type);
  order = game.customerData->getCustomerOrder(type);
  timeEntered = game.controls ? game.controls->gameplayTimer : 0;

  if (const std::shared_ptr<CustomerManager>& manager = game.customerManager) {
    const auto sheetAt = [&](const std::vector<std::shared_ptr<CachedBitmapSheet>>& sheets) {
      // An index outside the manager's lists leaves the sheet null, and the bitmaps then show
      // nothing.
      return index >= 0 && index < static_cast<int>(sheets.size()) ? sheets[static_cast<std::size_t>(index)]
                                                                    : nullptr;
    };
    lobbyBitmapSheet = sheetAt(manager->lobbyBitmaps);
    orderBitmapSheet = sheetAt(manager->orderBitmaps);
  }
  lobbyBitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  orderBitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  showFigureFrame(0);
  showPortraitFrame(2);
  enterLobby();
  game.userData->addToCustomersToday(type);
}

void Customer::enterLobby() {
  const Lines lines = linesOf(*gameObj);
  // The customer is still being constructed, so the line can't hold it yet and the count covers
  // only those ahead. With two queued and the default geometry it heads for 105 + 2 * 85 = 275.
  const std::size_t queued = gameObj->customerManager ? gameObj->customerManager->orderline.size() : 0;
  putBehind(lobbyBitmap, lines.orderHolder);
  lobbyBitmap->x = lines.offScreenX;
  lobbyBitmap->y = lines.orderY;
  targetX = lines.orderX + static_cast<double>(queued) * lines.spacing;
  targetY = lines.orderY;
  isWalking = true;
  walkDir = -1;
  currentLine = "orderline";
}

void Customer::showFigureFrame(int frame) {
  CachedBitmapSheet::showFrame(lobbyBitmap, lobbyBitmapSheet.get(), frame);
}

void Customer::showPortraitFrame(int frame) {
  CachedBitmapSheet::showFrame(orderBitmap, orderBitmapSheet.get(), frame);
}

bool Customer::atFrontOfOrderLine() const {
  const std::shared_ptr<CustomerManager>& manager = gameObj->customerManager;
  return currentLine == "orderline" && manager && !manager->orderline.empty() &&
         manager->orderline.front().get() == this;
}

// Runs on arrival and after a standing customer is shifted, as either can put it first at the
// counter; one still walking gets no bubble yet.
void Customer::showBubbleIfAtCounter() {
  if (!atFrontOfOrderLine()) return;
  if (const std::shared_ptr<OrderScreen>& lobby = gameObj->orderScreen) lobby->showTakeOrderBubble(isCloser);
}

// ---------------------------------------------------------------------------------------------
// A frame

void Customer::updateCustomer() {
  if (isDestroyed() || gameObj->isPaused) return;

  if (isWalking) {
    double& x = lobbyBitmap->x;
    // The test looks one step ahead and snaps to the target, so the figure never passes it: at a
    // speed of 5 and a target of 105, an x of 109 becomes 105.
    if (walkDir == -1 && x - walkSpeed <= targetX) {
      x = targetX;
      isWalking = false;
      showBubbleIfAtCounter();
    } else if (walkDir == 1 && x + walkSpeed >= targetX) {
      x = targetX;
      if (currentLine == "leaveline") {
        // isWalking is not cleared here, because moveToWaitLine starts the next walk from off
        // screen.
        moveToWaitLine();
      } else {
        isWalking = false;
      }
    } else {
      x += walkSpeed * walkDir;
    }
  }

  const std::string station = gameObj->hud ? gameObj->hud->currentStation : "none";
  if (station == "order") {
    if (isWalking) {
      // One index reads both offsets and frames but wraps at the frames' length, so
      // walkAnimOffsets needs at least as many entries.
      lobbyBitmap->y = targetY + walkAnimOffsets[static_cast<std::size_t>(walkAnimFrame)];
      showFigureFrame(walkAnimCycleFrames[static_cast<std::size_t>(walkAnimFrame)]);
      walkAnimFrame = (walkAnimFrame + 1) % static_cast<int>(walkAnimCycleFrames.size());
    } else {
      // The height stays where the last step of the walk left it.
      showFigureFrame(standAnimCycleFrames[static_cast<std::size_t>(standAnimFrame)]);
      standAnimFrame = (standAnimFrame + 1) % static_cast<int>(standAnimCycleFrames.size());
    }
  } else if (station == "takeOrder") {
    if (isTalking) {
      showPortraitFrame(talkAnimCycleFrames[static_cast<std::size_t>(talkAnimFrame)]);
      talkAnimFrame = (talkAnimFrame + 1) % static_cast<int>(talkAnimCycleFrames.size());
    }
  } else if (station == "giveOrder" && isReacting) {
    const Reaction r = reactionTable(whichReaction);
    if (r.length > 0) {
      // A change to a shorter reaction is caught here: an index of 24 left from "pissed" becomes
      // 20 for "upset".
      reactFrame = std::clamp(reactFrame, 0, r.length - 1);
      showPortraitFrame(r.frames[reactFrame]);
      orderBitmap->y = receiveOrderY + r.offsets[reactFrame];
      if (reactFrame < r.length - 1) ++reactFrame;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Moving between lines and stations

void Customer::shiftInOrderLine(double x) {
  if (isDestroyed()) return;
  targetX = x;
  // A walking figure just heads for the new place and checks for the bubble on arrival. A standing
  // one jumps there and may now be first in line.
  if (isWalking) return;
  lobbyBitmap->x = x;
  showBubbleIfAtCounter();
}

void Customer::shiftInWaitLine(double x) {
  if (isDestroyed()) return;
  targetX = x;
  if (!isWalking) lobbyBitmap->x = x;
}

void Customer::moveToTakeOrder() {
  if (isDestroyed()) return;
  timeOrderTaken = gameObj->controls ? gameObj->controls->gameplayTimer : 0;
  if (px::ContainerPtr holder = portraitHolder(gameObj->takeOrderScreen.get())) {
    holder->addChild(orderBitmap);
  }
  orderBitmap->x = 180;
  orderBitmap->y = 30;
}

void Customer::startTalking() {
  if (isDestroyed()) return;
  talkAnimFrame = 0;
  isTalking = true;
}

void Customer::stopTalking() {
  if (isDestroyed()) return;
  isTalking = false;
  talkAnimFrame = 0;
  // Leaves the portrait on a fixed frame instead of the talking frame it happened to stop at.
  showPortraitFrame(14);
}

void Customer::moveToLeaveLine() {
  if (isDestroyed()) return;
  const Lines lines = linesOf(*gameObj);
  putBehind(lobbyBitmap, lines.leaveHolder);
  orderBitmap->removeFromParent();
  // Mirrored, the figure faces right and covers the ground of an unmirrored one at leaveX.
  lobbyBitmap->scaleX = -1;
  lobbyBitmap->x = lines.leaveX + LOBBY_FIGURE_WIDTH;
  lobbyBitmap->y = lines.leaveY;
  // The same shift applies at the far end: the walk stops with the figure's left edge at
  // offScreenX, so all of it is past that line.
  targetX = lines.offScreenX + LOBBY_FIGURE_WIDTH;
  targetY = lines.leaveY;
  isWalking = true;
  walkDir = 1;
  currentLine = "leaveline";
  if (std::shared_ptr<CustomerManager> manager = gameObj->customerManager) {
    // An owning pointer is taken before this customer is erased from the lists, as they may hold
    // the last one.
    const CustomerManager::CustomerPtr self = std::static_pointer_cast<Customer>(shared_from_this());
    dropFrom(manager->orderline, this);
    dropFrom(manager->waitline, this);
    dropFrom(manager->leaveline, this);
    manager->leaveline.push_back(self);
    // Must follow the removal: shiftInOrderLine shows the bubble only for the customer at the
    // front of the list.
    manager->shiftCustomersInOrderLine();
  }
}

void Customer::moveToWaitLine() {
  if (isDestroyed()) return;
  const Lines lines = linesOf(*gameObj);
  std::shared_ptr<CustomerManager> manager = gameObj->customerManager;
  const CustomerManager::CustomerPtr self = std::static_pointer_cast<Customer>(shared_from_this());
  if (manager) {
    dropFrom(manager->orderline, this);
    dropFrom(manager->leaveline, this);
    dropFrom(manager->waitline, this);
  }
  // Counted after this customer's own entry is dropped, so it leaves no gap for itself. With two
  // waiting and the default geometry the place is 141 + 2 * 85 = 311.
  const std::size_t waiting = manager ? manager->waitline.size() : 0;
  putBehind(lobbyBitmap, lines.waitHolder);
  // Undoes the mirroring from the leave line, since the figure now walks left.
  lobbyBitmap->scaleX = 1;
  lobbyBitmap->x = lines.offScreenX;
  lobbyBitmap->y = lines.waitY;
  targetX = lines.waitX + static_cast<double>(waiting) * lines.spacing;
  targetY = lines.waitY;
  isWalking = true;
  walkDir = -1;
  currentLine = "waitline";
  if (manager) manager->waitline.push_back(self);
}

void Customer::moveToReceiveOrder() {
  if (isDestroyed()) return;
  if (px::ContainerPtr holder = portraitHolder(gameObj->giveOrderScreen.get())) {
    holder->addChild(orderBitmap);
  }
  orderBitmap->x = 180;
  // A reaction shifts y, so the height is reset along with the index before another one plays.
  orderBitmap->y = receiveOrderY;
  reactFrame = 0;
  showPortraitFrame(0);
}

int Customer::getLongestPattyTime() const { return getLongestPattyTime(order); }

// Takes the largest doneness among the patties and ignores other layers: patties of 2 and 4 give
// 4. An empty order, or one with no patty, gives 0.
int Customer::getLongestPattyTime(const OrderList& layers) {
  int longest = 0;
  for (const OrderLayer& layer : layers)
    if (layer.isPatty()) longest = std::max(longest, layer.doneness);
  return longest;
}

// ---------------------------------------------------------------------------------------------

void Customer::onDestroy() {
  if (lobbyBitmap) lobbyBitmap->removeFromParent();
  if (orderBitmap) orderBitmap->removeFromParent();
  // The update and move methods test isDestroyed first because these pointers are null from here
  // on.
  lobbyBitmap = nullptr;
  orderBitmap = nullptr;
  // The manager frees the sheets, once; after its own end they are gone already.
  if (const std::shared_ptr<CustomerManager>& manager = gameObj->customerManager) {
    if (!manager->isDestroyed()) manager->clearCustomerBitmap(managerIndex);
  }
  lobbyBitmapSheet = nullptr;
  orderBitmapSheet = nullptr;
}

}  // namespace ph
