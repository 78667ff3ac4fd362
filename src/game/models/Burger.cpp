/*
 * Holds the stack of patties and toppings built at the build station and carries it to the serving
 * station. Once finishBurger has set up the tray and tent, updateBurger runs one stage per frame:
 * slideTray, then depart after startDeliveringTray, then askForServing until the HUD accepts the
 * move. moveToGiveOrder puts the burger in its new holder and ends the waiting. Scoring reads the
 * parts through getToppingNames, and onDestroy gives the attached ticket back and destroys the
 * parts.
 */
#include "models/Burger.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/BurgerPatty.h"
#include "models/BurgerTopping.h"
#include "screens/GameHUD.h"
#include "managers/TicketManager.h"
#include "models/Ticket.h"

namespace ph {

namespace {
// type() returns a reference, so these two names need storage that outlives the call.
const std::string PATTY_TYPE = "patty";
const std::string NO_TYPE;
// The tray and tent start this far left of their resting places.
constexpr double TRAY_START_OFFSET = 640;
// Pixels the stack rises or sinks per frame while the tray slides in.
constexpr double STACK_LIFT = 2;
constexpr double TRAY_LIFT_DISTANCE = 80;
constexpr double DELIVERED_WITHIN = 20;
constexpr double SERVING_SCALE = 0.7;
constexpr double SERVING_Y = 62;

// Types that getTopCenterX looks through to find the part beneath them.
bool passedOverForTopCentre(const std::string& type) {
  return type == "cheese" || type == "pepperjack" || type == "swiss" || type == "bacon" || type == "ketchup" ||
         type == "mustard" || type == "mayo" || type == "bbq" || type == "awesome";
}
}  // namespace

// ---- Parts ------------------------------------------------------------------------------------

const std::string& BurgerPart::type() const {
  if (topping) return topping->type;
  if (patty) return PATTY_TYPE;
  return NO_TYPE;
}
int BurgerPart::spacing() const { return topping ? topping->spacing : patty ? patty->spacing : 0; }
int BurgerPart::padding() const { return topping ? topping->padding : patty ? patty->padding : 0; }
double BurgerPart::getCenter() const {
  if (topping) return topping->getCenter();
  if (patty) return patty->getCenter();
  return Burger::BUILD_X;
}
bool BurgerPart::isDropping() const {
  // A sauce that is still splatting counts as dropping, even when its own fall is over.
  if (topping) return topping->isDropping || topping->sauceSplatting;
  return patty && patty->isDropping;
}
void BurgerPart::updateDropping() const {
  if (topping) topping->updateDropping();
  if (patty) patty->updateDropping();
}
void BurgerPart::destroy() const {
  if (topping) topping->destroy();
  if (patty) patty->destroy();
}

// ---- The burger -------------------------------------------------------------------------------

Burger::Burger(GameModule& game, px::ContainerPtr holder) : GameObject(game), container(std::move(holder)) {
  clip = px::make<px::Clip>();
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  // The stack gets its own container inside clip, so slideTray can lift it without moving the tray
  // or the tent.
  holderClip = px::make<px::Container>();
  holderClip->mouseEnabled = false;
  holderClip->mouseChildren = false;
  clip->addChild(holderClip);
  if (container) container->addChild(clip);
}

void Burger::addPart(BurgerPart part) {
  if (isDestroyed() || (!part.topping && !part.patty)) return;
  parts.push_back(std::move(part));
}

// The spacings of all parts added up: parts of 10 and 12 give 22.
int Burger::getNextHeight() const {
  int height = 0;
  for (const BurgerPart& part : parts) height += part.spacing();
  return height;
}

// Walks from the top of the stack down, leaving out the topmost part unless includeTop is set.
// With a patty centred at 300 under cheese at 310 and includeTop set, the cheese is passed over
// and the result is 300. A stack of fewer than two parts, or one with no part that qualifies,
// gives buildX.
double Burger::getTopCenterX(bool includeTop) const {
  if (parts.size() < 2) return buildX;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (it == parts.rbegin() && !includeTop) continue;
    if (passedOverForTopCentre(it->type())) continue;
    return it->getCenter();
  }
  return buildX;
}

void Burger::updateBurger() {
  if (isDestroyed()) return;
  // By index: a landing part adds nothing to the stack, but the walk stays safe if one did.
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].updateDropping();
  // Updating a part may have destroyed the burger, and the stages below use clips that onDestroy
  // sets to null.
  if (isDestroyed()) return;
  // The tray's arrival comes first: a delivery started during the slide waits until isAddingTray
  // is cleared.
  if (isAddingTray) {
    slideTray();
  } else if (isDeliveringTray) {
    depart();
  } else if (isWaitingToServe) {
    askForServing();
  }
}

void Burger::slideTray() {
  if (!trayClip || !ticketTentClip) {
    isAddingTray = false;
    return;
  }
  // Each frame covers a fixed share of the distance left, so the slide slows down as it nears its
  // target. With a traySpeed of 5, the first step from 640 away would be 128, leaving 512.
  const double d = trayTargetX - trayClip->x;
  const double dTent = tentTargetX - ticketTentClip->x;
  trayClip->x += d / traySpeed;
  ticketTentClip->x += dTent / traySpeed;
  // The stack rises while the tray is more than 80 away, then sinks back, with the min stopping it
  // at its resting height of 0.
  if (std::abs(d) > TRAY_LIFT_DISTANCE) {
    holderClip->y -= STACK_LIFT;
  } else {
    holderClip->y = std::min(0.0, holderClip->y + STACK_LIFT);
  }
  // Easing alone would not land exactly on the target, so the last pixel is snapped. Testing the
  // tray is enough, because finishBurger starts the tent at the same distance from its own target.
  if (std::abs(d) <= 1) {
    trayClip->x = trayTargetX;
    trayClip->y = trayTargetY;
    ticketTentClip->x = tentTargetX;
    ticketTentClip->y = tentTargetY;
    holderClip->y = 0;
    isAddingTray = false;
  }
}

void Burger::depart() {
  const double d = deliverTargetX - clip->x;
  clip->x += d / deliverSpeed;
  // d was measured before this frame's step, so the burger counts as gone one frame after it comes
  // within 20.
  if (std::abs(d) > DELIVERED_WITHIN) return;
  isDeliveringTray = false;
  if (container && clip->parent() == container.get()) clip->removeFromParent();
  // Must be set before asking, because askForServing clears it when the HUD accepts; set
  // afterwards, it would make the burger ask again.
  isWaitingToServe = true;
  askForServing();
}

void Burger::askForServing() {
  const std::shared_ptr<GameHUD> hud = gameObj->hud;
  // isWaitingToServe stays set without a HUD, so the question is repeated next frame.
  if (!hud) return;
  if (hud->startTransition("giveOrder", -1)) {
    isWaitingToServe = false;
    toldWaiting_ = false;
    return;
  }
  // Another move is under way: the burger waits in transit and asks again next frame (said
  // once, not every frame it waits).
  if (!toldWaiting_) Tracer::info("The burger waits for the move to the serving station.");
  toldWaiting_ = true;
}

void Burger::finishBurger() {
  if (isDestroyed()) return;
  isAddingTray = true;
  BitmapManager& sheets = *gameObj->bitmapManager;
  // A repeated call would otherwise leave the earlier tray and tent on the clip.
  if (trayClip) trayClip->removeFromParent();
  if (ticketTentClip) ticketTentClip->removeFromParent();
  trayClip = sheets.getNewBitmap("build_foodtray_sheet");
  ticketTentClip = sheets.getNewBitmap("build_foodticket_sheet");
  // An empty bitmap stands in for a sheet that was not found, so slideTray still has both clips to
  // move and runs to its normal end.
  if (!trayClip) trayClip = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  if (!ticketTentClip) ticketTentClip = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  trayClip->x = trayTargetX - TRAY_START_OFFSET;
  trayClip->y = trayTargetY;
  ticketTentClip->x = tentTargetX - TRAY_START_OFFSET;
  ticketTentClip->y = tentTargetY;
  // The tray goes in at the bottom before the tent's index is read, since it shifts holderClip up
  // by one.
  clip->addChildAt(trayClip, 0);
  // Above the stack; a ticket dropped on the tray goes above the tent.
  clip->addChildAt(ticketTentClip, clip->getChildIndex(holderClip.get()) + 1);
}

void Burger::attachTicket(const std::shared_ptr<Ticket>& ticket) {
  if (isDestroyed()) return;
  // From here on the ticket shares the burger's end: onDestroy hands it back or destroys it.
  attachedTicket = ticket;
  if (gameObj->hud) gameObj->hud->hideStationButtons();
}

void Burger::startDeliveringTray() {
  if (isDestroyed()) return;
  // Only sets the stage; depart does the moving from a later updateBurger.
  isDeliveringTray = true;
  gameObj->soundManager->playCachedSound("trayslide.wav");
}

void Burger::moveToGiveOrder(const px::ContainerPtr& giveOrderHolder) {
  if (isDestroyed()) return;
  if (container && clip->parent() == container.get()) clip->removeFromParent();
  container = giveOrderHolder;
  if (container) container->addChild(clip);
  clip->scaleX = clip->scaleY = SERVING_SCALE;
  clip->x = 0;
  clip->y = SERVING_Y;
  // It has arrived: nothing more to ask of the HUD.
  isDeliveringTray = false;
  isWaitingToServe = false;
}

// Names the doneness by the share of the full cooking time. For 5200 the limits are 1950, 3250 and
// 5200: 1949 is rare, 1950 medium, 3250 welldone, and from 5200 on the name is empty, so the patty
// matches no order.
std::string Burger::pattyName(double total, double totalCookTime) {
  const double t = totalCookTime;
  if (total < 3.0 / 8.0 * t) return "rare";
  if (total < 5.0 / 8.0 * t) return "medium";
  if (total < t) return "welldone";
  return "";
}

// Must use the same words as pattyName, because getToppingNames compares the two as strings.
std::string Burger::orderedPattyName(int doneness) {
  switch (doneness) {
    case CustomerOrder::RARE: return "rare";
    case CustomerOrder::MEDIUM: return "medium";
    case CustomerOrder::WELL_DONE: return "welldone";
    default: return "";
  }
}

// Gives the names that are both on the burger and in the order, each once, in stacking order. If a
// rare patty and cheese were ordered and the stack holds two cheeses and a medium patty, only
// "cheese" comes back.
std::vector<std::string> Burger::getToppingNames(const OrderList& order) const {
  std::vector<std::string> ordered;
  for (const OrderLayer& layer : order) {
    if (layer.isPatty()) {
      const std::string name = orderedPattyName(layer.doneness);
      if (!name.empty()) ordered.push_back(name);
    } else {
      ordered.push_back(layer.identifier);
    }
  }
  const double t = gameObj ? gameObj->totalCookTime : 5200;
  std::vector<std::string> names;
  for (const BurgerPart& part : parts) {
    const std::string name = part.patty ? pattyName(part.patty->accuracyTotalTime, t) : part.type();
    if (name.empty()) continue;
    if (std::find(ordered.begin(), ordered.end(), name) == ordered.end()) continue;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(name);
  }
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
  Tracer::log("Valid and ordered: " + joined);
  return names;
}

void Burger::onDestroy() {
  // The local pointer keeps the ticket alive through removeTicket, so its state can still be
  // checked afterwards.
  if (const std::shared_ptr<Ticket> ticket = attachedTicket.get()) {
    askLater<DayObjectKind::TicketManager>(
        gameObj->ticketManager,
        [&ticket](auto& tickets) {
          tickets.removeTicket(ticket);
          return true;
        },
        false);
    // No manager to hand it to (the day's end took it first): the ticket goes with the burger.
    if (!ticket->isDestroyed()) ticket->destroy();
  }
  attachedTicket.reset();
  // The parts are moved out before they are destroyed, so a part that calls back finds an empty
  // stack, not a list being walked.
  const std::vector<BurgerPart> gone = std::move(parts);
  parts.clear();
  for (const BurgerPart& part : gone) part.destroy();
  if (clip && container && clip->parent() == container.get()) clip->removeFromParent();
  if (trayClip) trayClip->removeFromParent();
  if (ticketTentClip) ticketTentClip->removeFromParent();
  if (holderClip) holderClip->removeFromParent();
  trayClip = ticketTentClip = nullptr;
  holderClip = nullptr;
  container = nullptr;
}

}  // namespace ph
