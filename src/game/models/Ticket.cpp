/*
 * Draws an order into a large and a small picture and moves the large one between hanger, zoom row
 * and burger tray. The move methods only set a target and one direction flag; updateTicket then
 * eases the clip there and, on arrival, does what that flag calls for. A press goes through
 * clickTicket and pickUp into a drag, and releaseTicket ends it in moveToTray or returnToHanger.
 * Which ticket hangs is not stored here but in the manager's hangerTicket, which isHanging
 * compares with this object. Once isOnTray is set, the move methods return at once.
 */
#include "models/Ticket.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "data/CustomerData.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"
// The build station and its burger join the build later; the tray is asked of them once they are.
#if __has_include("screens/BuildScreen.h")
#include "models/Burger.h"
#include "screens/BuildScreen.h"
#endif

namespace ph {

namespace {

constexpr double LARGE_WIDTH = 89, LARGE_HEIGHT = 221;
constexpr double SMALL_WIDTH = 20, SMALL_HEIGHT = 39;
constexpr double NUMBER_CELL = 24;
constexpr double NUMBER_X = 61, NUMBER_Y = 2;
// These match the lowest piece of the large picture once the bitmap's offset inside clip is added:
// 4 - 44 = -40 and 194 - 110 = 84. Change the topping or offset fields in the header and the
// covers must follow, or they no longer lie over their rows.
constexpr double COVER_X = -40, COVER_BOTTOM_Y = 84;
constexpr double NEAR_TRAY = 120;
constexpr double TRAY_MARGIN = 20;

// Frame 0 of a shared sheet, or nullptr when the table lacks it or it has not loaded.
px::BitmapDataPtr sheetFrame(const GameModule& game, const std::string& name) {
  CachedBitmapSheet* sheet = game.bitmapManager->getCachedSheet(name);
  return sheet ? sheet->getBitmapData(0) : nullptr;
}

// What a ticket needs of the build station's burger while it can take a ticket (a finished
// burger with no ticket yet); without a build station no burger is free.
struct FreeTray {
  bool free = false;
  bool hasTray = false;
  double tentX = 0, tentY = 0;
  double trayX = 0, trayWidth = 0;
};

// A burger without a tray clip still counts as free: the ticket then shrinks as it nears the tent
// position, but releaseTicket also asks for hasTray and sends it back to the hanger.
FreeTray freeTrayOf(const GameModule& game) {
  return askLater<DayObjectKind::BuildScreen>(
      game.buildScreen,
      [](auto& build) {
        FreeTray spot;
        const auto& burger = build.currentBurger;
        if (!burger || burger->attachedTicket) return spot;
        spot.free = true;
        spot.tentX = burger->tentTargetX;
        spot.tentY = burger->tentTargetY;
        if (const auto& tray = burger->trayClip) {
          spot.hasTray = true;
          spot.trayX = tray->x;
          spot.trayWidth = tray->width();
        }
        return spot;
      },
      FreeTray{});
}

bool burgerIsDone(const GameModule& game) {
  return askLater<DayObjectKind::BuildScreen>(
      game.buildScreen, [](auto& build) { return static_cast<bool>(build.burgerIsDone); }, false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plain rules

std::string Ticket::pieceName(const OrderLayer& layer) {
  if (!layer.isPatty()) return layer.identifier;
  // The doneness is compared only for patties; other layers have already returned their
  // identifier.
  if (layer.doneness == CustomerOrder::RARE) return "rare";
  if (layer.doneness == CustomerOrder::MEDIUM) return "medium";
  return "welldone";
}

std::string Ticket::coverKind(int row) {
  if (row == 8) return "redcovertop";
  return row % 2 == 0 ? "redcover" : "whitecover";
}

double Ticket::railX(int n, double x, double spacing) { return x + (n - 1) * spacing; }

double Ticket::zoomRowX(int index, int count, double visibleLeft, double visibleRight, double ticketWidth,
                        double spacing) {
  const double place = ticketWidth + spacing;
  const double total = place * count;
  const double view = visibleRight - visibleLeft;
  const double margin = total < view ? (view - total) / 2 : 6;
  // Half a width is added because the result is the anchor, not the left edge. Three tickets of 89
  // with spacing 6 take 285; in a view from 0 to 480 the margin is 97.5, so the anchors stand at
  // 142, 237 and 332.
  return margin + visibleLeft + ticketWidth / 2 + place * index;
}

double Ticket::scaleNearTray(double distance, double smallest) {
  if (distance >= NEAR_TRAY) return 1;
  // Linear from the smallest scale at the spot to 1 at NEAR_TRAY: at distance 60 with 0.46 it
  // gives 0.46 + 0.54 / 2 = 0.73.
  return std::max(smallest, smallest + (1 - smallest) * distance / NEAR_TRAY);
}

bool Ticket::dropHitsTray(px::Point p, double trayX, double trayWidth, double screenHeight) {
  // The limits are exclusive: a tray at x 100 and 200 wide takes an anchor between 80 and 320, and
  // only in the lower half of the screen.
  return p.x > trayX - TRAY_MARGIN && p.x < trayX + trayWidth + TRAY_MARGIN && p.y > screenHeight / 2;
}

bool Ticket::canPickUp(const PickUpState& s) {
  return s.station == "build" && !s.duringTransition && s.burgerIsDone && !s.zoomOpen && s.hanging && !s.onTray;
}

// ---------------------------------------------------------------------------------------------
// Construction and drawing

Ticket::Ticket(GameModule& game, int type, int number, Ref<Customer> who)
    : GameObject(game), customerType(type), ticketNumber(number), customer(std::move(who)) {
  // The setup must come first: moveToHanger places clip and smallClip, which are created there,
  // and starts from hangerOffscreenX, which a notched phone changes there.
  setupTicket();
  moveToHanger();
}

void Ticket::setupTicket() {
  GameModule& game = *gameObj;
  if (game.isNotchedPhone) hangerOffscreenX = 71;
  // Fetched before createBitmaps, which draws one piece and adds one cover for each layer of the
  // order.
  order = game.customerData->getCustomerOrder(customerType);

  clip = px::make<px::Clip>();
  clip->mouseChildren = false;
  smallClip = px::make<px::Clip>();
  smallClip->mouseEnabled = false;
  smallClip->mouseChildren = false;
  createBitmaps();

  if (game.hud) {
    smallClip->x = railX(ticketNumber, lineX, lineSpacing);
    smallClip->y = lineDownY;
    game.hud->railInside()->addChild(smallClip);
  }
  onPress(clip, [this](px::Event& e) { clickTicket(e); });
}

void Ticket::createBitmaps() {
  const GameModule& game = *gameObj;
  const std::string smallSheet = "ticket_small" + std::to_string(ticketNumber) + "_sheet";
  const px::BitmapDataPtr blankLarge = sheetFrame(game, "ticket_big_sheet");
  const px::BitmapDataPtr blankSmall = sheetFrame(game, smallSheet);
  if (!blankLarge || !blankSmall) Tracer::error("Ticket " + std::to_string(ticketNumber) + " drawn without its blank.");
  // The blank is cloned because the pieces are drawn into it and onDestroy disposes of it; working
  // on the sheet's own frame would spoil it for its other users. Without a blank, an empty bitmap
  // of the usual size keeps the copying below valid.
  largeBitmapData = blankLarge ? blankLarge->clone()
                               : px::BitmapData::create(static_cast<int>(LARGE_WIDTH), static_cast<int>(LARGE_HEIGHT));
  smallBitmapData = blankSmall ? blankSmall->clone()
                               : px::BitmapData::create(static_cast<int>(SMALL_WIDTH), static_cast<int>(SMALL_HEIGHT));

  // Layer 0 is the bottom row and later layers go upwards: row 2 lands at 194 - 2 x 24 = 146 in
  // the large picture and at 33 - 2 x 4 = 25 in the small one. A layer whose sheet is missing
  // leaves its row empty without shifting the others.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string piece = pieceName(order[i]);
    const double row = static_cast<double>(i);
    if (px::BitmapDataPtr big = sheetFrame(game, "ticket_" + piece + "1_sheet")) {
      largeBitmapData->copyPixels(*big, big->rect(),
                                  {largeToppingX, largeToppingY - largeToppingSpacing * row}, true);
    }
    if (px::BitmapDataPtr mark = sheetFrame(game, "ticket_" + piece + "2_sheet")) {
      smallBitmapData->copyPixels(*mark, mark->rect(),
                                  {smallToppingX, smallToppingY - smallToppingSpacing * row}, true);
    }
  }
  if (px::BitmapDataPtr numbers = sheetFrame(game, "ticket_number_sheet")) {
    // The numbers stand side by side in one frame, so ticket 3 copies the cell that starts at x =
    // 48.
    largeBitmapData->copyPixels(*numbers, {(ticketNumber - 1) * NUMBER_CELL, 0, NUMBER_CELL, NUMBER_CELL},
                                {NUMBER_X, NUMBER_Y}, true);
  }

  largeBitmap = px::make<px::Bitmap>(largeBitmapData, px::PixelSnapping::Auto, true);
  largeBitmap->x = ticketClipOffsetX;
  largeBitmap->y = ticketClipOffsetY;
  clip->addChild(largeBitmap);
  smallBitmap = px::make<px::Bitmap>(smallBitmapData, px::PixelSnapping::Auto, true);
  smallClip->addChild(smallBitmap);

  for (std::size_t i = 0; i < order.size(); ++i) {
    const int row = static_cast<int>(i);
    px::BitmapPtr cover = game.bitmapManager->getNewBitmap("ticket_" + coverKind(row) + "_sheet");
    // An empty bitmap stands in for a missing cover, so that index and row stay equal in
    // coverParts and drawTicketDetails uncovers the right one.
    if (!cover) cover = px::make<px::Bitmap>();
    cover->x = COVER_X;
    cover->y = COVER_BOTTOM_Y - largeToppingSpacing * row;
    clip->addChild(cover);
    coverParts.push_back(cover);
  }
  // The rail shows the blank ticket until the order has been spoken.
  smallBitmap->bitmapData = blankSmall;
}

void Ticket::drawTicketDetails(int row) {
  if (isDestroyed() || row < 0 || row >= static_cast<int>(coverParts.size())) return;
  // The cover is hidden but stays in the list, so isCovered remains true, even with every row
  // showing, until finishDrawingTicket clears it.
  coverParts[static_cast<std::size_t>(row)]->visible = false;
}

void Ticket::finishDrawingTicket() {
  if (isDestroyed()) return;
  for (const px::BitmapPtr& cover : coverParts) cover->removeFromParent();
  coverParts.clear();
  smallBitmap->bitmapData = smallBitmapData;
}

// ---------------------------------------------------------------------------------------------
// Moves

std::shared_ptr<TicketManager> Ticket::manager() const {
  // Also asked from onDestroy, while the root object is still reachable.
  if (!gameObj) return nullptr;
  const std::shared_ptr<TicketManager>& m = gameObj->ticketManager;
  return m && !m->isDestroyed() ? m : nullptr;
}

// False as well when there is no manager or it has been destroyed, so callers need no check of
// their own.
bool Ticket::isHanging() const {
  const std::shared_ptr<TicketManager> m = manager();
  return m && m->hangerTicket.refersTo(this);
}

void Ticket::showOnHangerInRail() {
  smallClip->y = lineUpY;
  if (!gameObj->hud) return;
  const px::DisplayObjectPtr arrow = gameObj->hud->hiliteArrow();
  arrow->visible = true;
  arrow->x = smallClip->x;
  // The arrow becomes the rail's last child, in front of the small tickets added since.
  if (px::Container* rail = arrow->parent()) rail->setChildIndex(arrow.get(), rail->numChildren() - 1);
}

// Places the ticket and marks it in the rail, but does not make it the manager's hangerTicket;
// that is up to the caller.
void Ticket::moveToHanger(bool immediate) {
  // A ticket on a tray stays with its burger.
  if (isDestroyed() || isOnTray || !gameObj->hud) return;
  isMoving = true;
  isMovingToHanger = true;
  isLeavingHanger = false;
  isReturningToHanger = false;
  targetX = hangerX;
  targetY = hangerY;
  const px::ContainerPtr tray = gameObj->hud->sideTray();
  if (clip->parent() != tray.get()) tray->addChild(clip);
  // With immediate the clip already stands on its target, so the next updateTicket finds no
  // distance left and simply ends the move.
  clip->x = immediate ? hangerX : hangerOffscreenX;
  clip->y = hangerY;
  showOnHangerInRail();
}

// Lowers the rail picture in both cases. Without stay the clip also slides out, and updateTicket
// takes it off the side tray on arrival. hangerTicket is left as it is.
void Ticket::moveToLine(bool stay) {
  if (isDestroyed() || isOnTray) return;
  if (!stay) {
    isMoving = true;
    isLeavingHanger = true;
    isMovingToHanger = false;
    isReturningToHanger = false;
    targetX = hangerOffscreenX;
    targetY = hangerY;
  }
  smallClip->y = lineDownY;
}

// Unlike moveToHanger this keeps the clip where it was let go, so it eases back from the drop
// point. Its scale recovers on the way in updateTicket and is set to exactly 1 on arrival.
void Ticket::returnToHanger() {
  if (isDestroyed() || isOnTray || !gameObj->hud) return;
  isMoving = true;
  isReturningToHanger = true;
  isMovingToHanger = false;
  isLeavingHanger = false;
  targetX = hangerX;
  targetY = hangerY;
  const px::ContainerPtr tray = gameObj->hud->sideTray();
  if (clip->parent() != tray.get()) tray->addChild(clip);
}

void Ticket::showZoom(int index, int count) {
  if (isDestroyed() || isOnTray || !gameObj->hud) return;
  const GameModule& game = *gameObj;
  GameHUD& hud = *game.hud;
  // The hanger's x expressed in the row's units, so that the flight starts from the hanger
  // whatever the clip's last parent and position were.
  clip->x = hud.sideTray()->x + hangerX;
  clip->y = hangerY;
  hud.zoomHolder()->addChild(clip);
  targetX = zoomRowX(index, count, game.OFFSCREEN_LEFT, game.OFFSCREEN_RIGHT, largeBitmapData->width(), zoomSpacing);
  targetY = zoomY;
  isMoving = true;
  // Unlike the slide flags, this one outlasts the arrival: it marks the ticket as being in the
  // row, and selectZoomedTicket refuses releases without it.
  isZooming = true;
  isUnzooming = false;
  // The flight into the row replaces a slide on or off the hanger, or the way back from a
  // missed drop (which would have given the ticket its full size back on arrival): left set,
  // such a flag would take the arrival from the row and strand the ticket in it.
  isMovingToHanger = false;
  isLeavingHanger = false;
  isReturningToHanger = false;
  clip->scaleX = clip->scaleY = 1;
  // The stored id also tells that a listener exists, so showing the row again does not make one
  // release select the ticket twice.
  if (!zoomReleaseHook_) zoomReleaseHook_ = listen(clip, releaseEvent(), [this](px::Event& e) { selectZoomedTicket(e); });
}

void Ticket::hideZoom() {
  if (isDestroyed() || isOnTray || !gameObj->hud) return;
  unhook(zoomReleaseHook_);
  GameHUD& hud = *gameObj->hud;
  const px::ContainerPtr row = hud.zoomHolder();
  if (clip->parent() != row.get()) {
    // Hung again from the rail while the row was open: it is not in the row to fly back.
    isZooming = false;
    isUnzooming = false;
    return;
  }
  // The row may have been scrolled: the hanger point in the row's own units.
  targetX = hud.sideTray()->x + hangerX - row->x;
  targetY = hangerY;
  isMoving = true;
  isUnzooming = true;
  // The hanging ticket flies in front of the others, since it is the one that stays in view at the
  // hanger.
  if (isHanging()) row->setChildIndex(clip.get(), row->numChildren() - 1);
}

void Ticket::updateTicket() {
  if (isDestroyed()) return;
  // isMoving alone moves nothing; one of these flags must also say which move it is, as the
  // arrival below depends on it.
  const bool moving =
      isMovingToHanger || isLeavingHanger || isReturningToHanger || isZooming || isUnzooming;
  if (isMoving && moving) {
    const double dx = targetX - clip->x;
    const double dy = targetY - clip->y;
    clip->x += dx / hangerSpeed;
    clip->y += dy / hangerSpeed;
    // The test uses the distance before this step. Sliding in from 44 to -50 the gap runs 94, 47,
    // 23.5 and so on, and the eighth call finds about 0.73 and snaps.
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
      clip->x = targetX;
      clip->y = targetY;
      isMoving = false;
      GameHUD* hud = gameObj->hud.get();
      if (isLeavingHanger) {
        // The parent is checked because the clip may have been moved elsewhere since the slide
        // began; it is then left there.
        if (hud && clip->parent() == hud->sideTray().get()) clip->removeFromParent();
      } else if (isReturningToHanger) {
        clip->scaleX = clip->scaleY = 1;
      } else if (isUnzooming) {
        if (hud && clip->parent() == hud->zoomHolder().get()) clip->removeFromParent();
        // The other tickets just leave the row. The hanging one goes over to the side tray at the
        // same spot, and its arrival is what hides the row.
        if (isHanging()) {
          moveToHanger(true);
          if (hud) hud->zoomHolder()->visible = false;
        }
        isZooming = false;
        isUnzooming = false;
      }
      isMovingToHanger = false;
      isLeavingHanger = false;
      isReturningToHanger = false;
    }
  }

  // This runs after the move so that the scale fits the new position. On the arrival of a return
  // the flag is already cleared, so the full size set above is not overwritten.
  if (isDragging || isReturningToHanger) {
    const FreeTray spot = freeTrayOf(*gameObj);
    if (spot.free && gameObj->hud) {
      const px::DisplayObjectPtr tray = gameObj->hud->sideTray();
      // The spot where moveToTray would put the clip, turned into side tray units, because the
      // clip is still a child of the side tray here.
      const double sx = spot.tentX + trayOffsetX - tray->x;
      const double sy = spot.tentY + trayOffsetY - tray->y;
      const double d = std::hypot(clip->x - sx, clip->y - sy);
      clip->scaleX = clip->scaleY = scaleNearTray(d, trayScale);
    }
  }
}

void Ticket::moveToTray() {
  if (isDestroyed() || isOnTray) return;
  // Besides being handed to the burger, this pointer keeps the ticket alive to the end of the
  // method, even if the burger's calls destroy it. The isDestroyed test further down relies on
  // that.
  const std::shared_ptr<Ticket> self = std::static_pointer_cast<Ticket>(shared_from_this());
  const bool attached = askLater<DayObjectKind::BuildScreen>(
      gameObj->buildScreen,
      [&](auto& build) {
        const auto burger = build.currentBurger;
        if (!burger || !burger->clip) return false;
        burger->clip->addChild(clip);
        // Set before the burger is called, so that anything calling back into the ticket already
        // finds it on the tray. It stays false when no burger takes the ticket, and so
        // returnToHanger below still works.
        isOnTray = true;
        clip->x = burger->tentTargetX + trayOffsetX;
        clip->y = burger->tentTargetY + trayOffsetY;
        clip->scaleX = clip->scaleY = trayScale;
        clip->mouseEnabled = false;
        smallClip->visible = false;
        burger->attachTicket(self);
        burger->startDeliveringTray();
        return true;
      },
      false);
  if (!attached) {
    returnToHanger();
    return;
  }
  if (isDestroyed()) return;
  if (const std::shared_ptr<TicketManager> m = manager(); m && m->hangerTicket.refersTo(this)) {
    // The hanger is given up only after the ticket is attached; a failed attempt leaves it the
    // hanging ticket.
    m->hangerTicket.reset();
    if (gameObj->hud) gameObj->hud->hiliteArrow()->visible = false;
  }
}

// ---------------------------------------------------------------------------------------------
// Input

void Ticket::clickTicket(px::Event& event) {
  if (isDestroyed() || isDragging || !gameObj->hud) return;
  const GameHUD& hud = *gameObj->hud;
  // The values are matched to PickUpState by position, and most are bools, so a swapped pair would
  // compile unnoticed. Keep them in the order of the struct.
  const PickUpState state{hud.currentStation, hud.duringTransition, burgerIsDone(*gameObj), hud.isZoomMode,
                          isHanging(), isOnTray};
  if (!canPickUp(state)) return;
  pickUp(pointerOf(event));
}

void Ticket::pickUp(int pointer) {
  if (isDestroyed() || isDragging || isOnTray) return;
  releaseHook_ = onRelease([this](px::Event& e) { releaseTicket(e); });
  isDragging = true;
  // Stops an easing still under way, such as a return caught in flight; otherwise updateTicket
  // would pull the clip away from the finger.
  isMoving = false;
  myTouchPointID = pointer;
  runtime().stage().startDrag(clip.get(), true, std::nullopt, pointer);
  gameObj->soundManager->playCachedSound("grabticket.wav");
  if (const std::shared_ptr<TicketManager> m = manager()) m->isDraggingTicket = true;
}

void Ticket::stopDragging() {
  isDragging = false;
  unhook(releaseHook_);
  runtime().stage().stopDrag(clip.get());
  if (const std::shared_ptr<TicketManager> m = manager()) m->isDraggingTicket = false;
}

void Ticket::releaseTicket(px::Event& event) {
  if (isDestroyed() || !isDragging) return;
  // Another finger lifting does not drop the ticket.
  if (pointerOf(event) != myTouchPointID) return;
  // The drag ends before the drop is judged, so moveToTray and returnToHanger start with the stage
  // no longer holding the clip.
  stopDragging();
  gameObj->soundManager->playCachedSound("dropticket.wav");

  const FreeTray spot = freeTrayOf(*gameObj);
  if (spot.free && spot.hasTray && gameObj->hud) {
    const px::DisplayObjectPtr tray = gameObj->hud->sideTray();
    // The clip's position is in side tray units, while the burger's tray is compared in HUD units.
    const px::Point anchor{clip->x + tray->x, clip->y + tray->y};
    if (dropHitsTray(anchor, spot.trayX, spot.trayWidth, gameObj->screenHeight)) {
      moveToTray();
      return;
    }
  }
  returnToHanger();
}

void Ticket::selectZoomedTicket(px::Event& /*event*/) {
  if (isDestroyed() || !isZooming || !gameObj->hud) return;
  const std::shared_ptr<GameHUD> hud = gameObj->hud;
  // Must run before zoomMovedX is read. A row moved by more than 1 counts as scrolled, and the
  // release then selects nothing.
  hud->measureZoomDrag();
  if (hud->zoomMovedX > 1) {
    Tracer::debug("You were scrolling, don't select this ticket.");
    return;
  }
  Tracer::debug("Clicked Ticket " + std::to_string(ticketNumber));
  if (const std::shared_ptr<TicketManager> m = manager()) {
    // The old ticket only drops in the rail and stays in the row, to fly back with it. If this
    // same ticket was hanging already, showOnHangerInRail raises it again below.
    if (const std::shared_ptr<Ticket> hanging = m->hangerTicket.get()) hanging->moveToLine(true);
    // Must be set before the row closes: hideZoom and updateTicket ask isHanging to decide which
    // ticket comes to the front and ends on the hanger.
    m->hangerTicket = std::static_pointer_cast<Ticket>(shared_from_this());
  }
  showOnHangerInRail();
  gameObj->soundManager->playCachedSound("dropticket.wav");
  hud->closeZoomTickets();
}

// ---------------------------------------------------------------------------------------------

void Ticket::onDestroy() {
  // A drag ends with the ticket: the stage lets go of it and the station buttons, arrows and
  // trash answer again.
  if (isDragging) stopDragging();
  if (smallClip) smallClip->removeFromParent();
  for (const px::BitmapPtr& cover : coverParts) cover->removeFromParent();
  coverParts.clear();
  if (largeBitmap) largeBitmap->removeFromParent();
  if (smallBitmap) smallBitmap->removeFromParent();
  if (largeBitmapData) largeBitmapData->dispose();
  // Only the ticket's own data is disposed of. A ticket destroyed while still covered shows the
  // sheet's blank in the rail, and that frame stays intact.
  if (smallBitmapData) smallBitmapData->dispose();
  largeBitmap = smallBitmap = nullptr;
  largeBitmapData = smallBitmapData = nullptr;
  smallClip = nullptr;
  order.clear();
  customer.reset();
}

}  // namespace ph
