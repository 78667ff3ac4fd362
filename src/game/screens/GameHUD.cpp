/*
 * Lays the shared controls over the stations and carries out the moves between them.
 * startTransition stores the target and direction and asks the shown station to leave;
 * triggerTransition then activates the target, and finishTransition lifts the lock and brings the
 * buttons back. updateHUD advances the side tray, the ticket panel, the two blinking alerts and
 * the tutorial's animation. currentStation, transitionToScreen and duringTransition are what the
 * buttons, alerts and ticket controls consult before they act. Moving to "ending" destroys this
 * object, so code that runs after a move checks isDestroyed first.
 */
#include "screens/GameHUD.h"

#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Ticket.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "screens/GrillScreen.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::hudMC;

namespace {

// Ties a station's name to its day object. "none" and "ending" have no row here, so they are not
// stations to the lookups below.
struct StationRow {
  const char* name;
  DayObjectKind kind;
};
// Left to right in the row.
constexpr StationRow STATIONS[] = {
    {"takeOrder", DayObjectKind::TakeOrderScreen}, {"order", DayObjectKind::OrderScreen},
    {"grill", DayObjectKind::GrillScreen},         {"build", DayObjectKind::BuildScreen},
    {"giveOrder", DayObjectKind::GiveOrderScreen},
};

// Compares the text of the name and returns null when no row matches.
const StationRow* stationRow(const std::string& name) {
  for (const StationRow& row : STATIONS)
    if (name == row.name) return &row;
  return nullptr;
}

constexpr int BLINK_FRAMES = 12;
constexpr double ALERT_Y = 295, ALERT_HALF_WIDTH = 25;
// The tray needs ten steps of 15 to leave the view.
constexpr double TRAY_OUT = 150, TRAY_STEP = 15;
// The panel covers 30 in steps of 6 and the rail inside it 90 in steps of 18, so both take five
// steps and arrive together. Changing one of these values alone breaks that.
constexpr double PANEL_RAIL_Y = -30, PANEL_OPEN_Y = 0, PANEL_STEP = 6;
constexpr double INSIDE_OPEN_Y = -90, INSIDE_STEP = 18;

}  // namespace

GameHUD::GameHUD(GameModule& game) : GameObject(game) { setupScreen(); }

bool GameHUD::isStationName(const std::string& name) { return stationRow(name) != nullptr; }

// An unknown name falls back to the order station, so callers should ask isStationName first, as
// station does.
DayObjectKind GameHUD::stationKind(const std::string& name) {
  const StationRow* row = stationRow(name);
  return row ? row->kind : DayObjectKind::OrderScreen;
}

// Null for a destroyed HUD and for names outside the table, such as "none"; startTransition reads
// a null for the shown station as nothing to wait for.
OwnedPtr GameHUD::station(const std::string& name) const {
  if (isDestroyed() || !isStationName(name)) return nullptr;
  return gameObj->dayObject(stationKind(name));
}

// ---------------------------------------------------------------------------------------------
// Construction

void GameHUD::setupScreen() {
  GameModule& game = *gameObj;
  clip = runtime().library().create(mc::symbol);
  // The HUD's own root takes no presses, so that the station underneath stays usable between the
  // buttons.
  clip->mouseEnabled = false;
  game.gameOverlay->addChild(clip);

  const ArtParts from(clip);
  parts_.stationLeft = from.clip(mc::station_left_btn::path);
  parts_.stationRight = from.clip(mc::station_right_btn::path);
  parts_.ticketLeft = from.object(mc::ticket_left_btn::path);
  parts_.ticketRight = from.object(mc::ticket_right_btn::path);
  parts_.pointOrder = from.clip(mc::point_order::path);
  parts_.pointGrill = from.clip(mc::point_grill::path);
  parts_.pointBuild = from.clip(mc::point_build::path);
  parts_.hilite = from.object(mc::hilite::path);
  parts_.topPanel = from.object(mc::toppanel::path);
  parts_.railInside = from.container(mc::toppanel::inside::path);
  parts_.hiliteArrow = from.object(mc::toppanel::inside::hilitearrow::path);
  parts_.sideTray = from.container(mc::sidetray::path);
  parts_.zoomHolder = from.container(mc::zoomholder::path);
  parts_.pause = from.object(mc::pause_btn::path);
  parts_.mute = from.object(mc::mute_btn::path);
  parts_.unmute = from.object(mc::unmute_btn::path);

  onPress(parts_.stationLeft, [this](px::Event&) { clickStationLeft(); });
  onPress(parts_.stationRight, [this](px::Event&) { clickStationRight(); });
  // The side controls are tied to the edges of the view, which differ with the width of the
  // screen.
  parts_.stationLeft->x = game.OFFSCREEN_LEFT;
  parts_.stationRight->x = game.OFFSCREEN_RIGHT;
  onPress(parts_.ticketLeft, [this](px::Event&) { clickTicketLeft(); });
  onPress(parts_.ticketRight, [this](px::Event&) { clickTicketRight(); });
  parts_.ticketLeft->x = game.OFFSCREEN_LEFT;
  parts_.ticketRight->x = game.OFFSCREEN_RIGHT;
  parts_.sideTray->x = game.OFFSCREEN_RIGHT;
  parts_.hiliteArrow->visible = false;
  onPress(parts_.pause, [this](px::Event&) { clickPause(); });

  // Has to come before setupAlerts, which places the doorbell by the marker that is moved here.
  layOut();
  updateStationButtons();

  onPress(parts_.mute, [this](px::Event&) { clickMute(); });
  onPress(parts_.unmute, [this](px::Event&) { clickUnmute(); });
  onPress(parts_.topPanel, [this](px::Event&) { clickZoomTickets(); });
  parts_.zoomHolder->visible = false;
  zoomScrollBounds = {0, 0, 0, 0};
  updateMuteButton();

  setupAlerts();

  // On the first day the tutorial gets its clip here. It is closed to presses with its children,
  // so it does not block the controls it points at.
  if (game.userData->currentDay == 1 && game.tutorialRunning()) {
    trainingClip = runtime().library().create(art::trainingMC::symbol);
    trainingClip->mouseEnabled = false;
    trainingClip->mouseChildren = false;
    clip->addChild(trainingClip);
    trainingClip->gotoAndStop(1);
    game.setupTraining(trainingClip);
  }
}

// The two bitmaps start without a picture and so show nothing until an alert runs. Taking 25 from
// the marker's x centres them over it.
void GameHUD::setupAlerts() {
  const BitmapManager& sheets = *gameObj->bitmapManager;
  doorbellSheet = sheets.getCachedSheet("hud_doorbell_sheet");
  grillAlarmSheet = sheets.getCachedSheet("hud_grillalert_sheet");
  doorbellBitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  doorbellBitmap->x = parts_.pointOrder->x - ALERT_HALF_WIDTH;
  doorbellBitmap->y = ALERT_Y;
  clip->addChild(doorbellBitmap);
  grillAlarmBitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  grillAlarmBitmap->x = parts_.pointGrill->x - ALERT_HALF_WIDTH;
  grillAlarmBitmap->y = ALERT_Y;
  clip->addChild(grillAlarmBitmap);
}

void GameHUD::layOut() {
  const GameModule& game = *gameObj;
  const double w = game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT;
  constexpr double centre = 240;
  // Pause and mute sit halfway between 114 units from the centre and 83 in from their edge.
  const double g = std::floor(w / 2 - 197);
  // In a view 480 wide g is 43, so pause is centred on 240 - 114 - 21.5 = 104.5 and mute on 375.5.
  // In a view 640 wide g is 123 and they move out to 64.5 and 415.5.
  parts_.pause->x = MathUtility::roundHalfUp(centre - 114 - g / 2 - parts_.pause->width() / 2);
  parts_.mute->x = MathUtility::roundHalfUp(centre + 114 + g / 2 - parts_.mute->width() / 2);
  parts_.unmute->x = parts_.mute->x;
  // The outer markers sit halfway between the centre and 108 units in from their edge.
  const double d = std::floor(w / 2 - 108);
  // At a width of 480 d is 132, which puts the outer markers at 174 and 306. The grill's marker is
  // not moved.
  parts_.pointOrder->x = centre - d / 2;
  parts_.pointBuild->x = centre + d / 2;
}

// ---------------------------------------------------------------------------------------------
// Moves between stations

bool GameHUD::startTransition(const std::string& target, int direction) {
  // Returns whether the move was accepted. The lock set below stays until finishTransition, so a
  // second move cannot begin in between.
  if (isDestroyed() || duringTransition) return false;
  // "ending" has no station behind it and is let through by name.
  if (target != "ending" && !station(target)) {
    Tracer::warn("Transition to " + target + " refused: this build has no such station.");
    return false;
  }
  Tracer::debug("Transition to " + target);
  // Stored before the shown station is told to leave, because triggerTransition reads the target
  // and direction from here.
  transitionToScreen = target;
  duringTransition = true;
  transitionDirection = direction;

  if (OwnedPtr shown = station(currentStation)) {
    shown->deactivateScreen(direction);
  } else {
    // With no station shown there is nothing to wait for, as on the move made by startHUD, so the
    // target is activated at once.
    triggerTransition();
  }
  // An immediate move to "ending" has ended the day, and this HUD with it.
  if (isDestroyed()) return true;
  hideStationButtons();
  // A hint belongs to the station being left, so it goes with it.
  if (whichContextTraining != "none") removeContextTraining();
  return true;
}

// The second half of a move, run when the old station is gone. The waiting target is used once and
// then reset to "none", so a stray call ends with a warning.
void GameHUD::triggerTransition() {
  if (isDestroyed()) return;
  if (transitionToScreen == "none") {
    Tracer::warn("A station finished leaving, but no move was waiting for it.");
    return;
  }
  const std::string target = transitionToScreen;
  // "ending" gives null here and so activates nothing.
  if (OwnedPtr next = station(target)) next->activateScreen(transitionDirection);
  if (isDestroyed()) return;
  if (target == "order") {
    gameObj->finishTrainingStep({7});
  } else if (target == "build") {
    gameObj->finishTrainingStep({29});
  } else if (target == "giveOrder") {
    gameObj->finishTrainingStep({28});
  }
  // Set after the activation, so while activateScreen runs the old name still stands here and the
  // new one in transitionToScreen. The alerts test both for that reason.
  currentStation = target;
  transitionToScreen = "none";
  if (currentStation == "ending") {
    // Copied to a local, since the member goes away with this HUD during the call below.
    GameModule* game = gameObj;
    game->dayIsOver = true;
    // Destroys this HUD and every station; nothing of them may be touched afterwards.
    game->startEndOfDay();
  }
}

// Lifts the lock set by startTransition, then shows the buttons that fit the station reached.
void GameHUD::finishTransition() {
  if (isDestroyed()) return;
  duringTransition = false;
  updateStationButtons();
}

void GameHUD::startHUD() {
  if (isDestroyed()) return;
  updateMuteButton();
  // The direction -1 is the one clickStationRight uses as well.
  startTransition("order", -1);
}

void GameHUD::updateHUD() {
  if (isDestroyed()) return;
  slideSideTray();
  slideTopPanel();
  runBlinker(isShowingDoorbell, doorbellFrame, doorbellSheet, doorbellBitmap);
  runBlinker(isShowingGrillAlert, grillAlertFrame, grillAlarmSheet, grillAlarmBitmap);
  // The same clip also serves the hints, so the tutorial has to be running for it to be animated.
  if (trainingClip && gameObj->tutorialRunning()) gameObj->animateTraining();
}

void GameHUD::slideSideTray() {
  const GameModule& game = *gameObj;
  // A reference, so that adding to it moves the tray itself.
  double& x = parts_.sideTray->x;
  if (currentStation == "giveOrder") {
    // Out of view while the burger is presented, taking the hanger with it.
    if (x < game.OFFSCREEN_RIGHT + TRAY_OUT) x += TRAY_STEP;
    return;
  }
  // After the day's last serving it stays out.
  if (game.everyoneServed()) return;
  // The maximum stops the last step exactly at the edge instead of past it.
  if (x > game.OFFSCREEN_RIGHT) x = std::max(game.OFFSCREEN_RIGHT, x - TRAY_STEP);
}

// Opens or closes the ticket panel by one step, according to isZoomMode. The rail inside moves
// against the panel, and both are set to their end values on arrival.
void GameHUD::slideTopPanel() {
  double& panelY = parts_.topPanel->y;
  double& insideY = parts_.railInside->y;
  if (isZoomMode) {
    if (panelY < PANEL_OPEN_Y) {
      panelY += PANEL_STEP;
      insideY -= INSIDE_STEP;
    }
    if (panelY >= PANEL_OPEN_Y) {
      panelY = PANEL_OPEN_Y;
      insideY = INSIDE_OPEN_Y;
    }
    // Measured in each step while the row is open, so the farthest point of a drag is caught as
    // well as its end.
    measureZoomDrag();
    return;
  }
  if (panelY > PANEL_RAIL_Y) {
    panelY -= PANEL_STEP;
    insideY += INSIDE_STEP;
  }
  if (panelY <= PANEL_RAIL_Y) {
    panelY = PANEL_RAIL_Y;
    insideY = 0;
  }
  // The holder stays visible until its last child has left, or tickets on their way back to the
  // rail would vanish.
  if (parts_.zoomHolder->visible && parts_.zoomHolder->numChildren() == 0) parts_.zoomHolder->visible = false;
}

// Shows the current frame and then moves on, with 11 followed by 0. Once the alert is over the
// picture is taken away, and later steps find nothing to do.
void GameHUD::runBlinker(bool running, int& frame, CachedBitmapSheet* sheet, const px::BitmapPtr& bitmap) {
  if (running) {
    CachedBitmapSheet::showFrame(bitmap, sheet, frame);
    frame = (frame + 1) % BLINK_FRAMES;
  } else if (bitmap->bitmapData) {
    bitmap->bitmapData = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// Station buttons

void GameHUD::hideStationButtons() {
  if (isDestroyed()) return;
  parts_.stationLeft->visible = false;
  parts_.stationRight->visible = false;
}

// Sets the buttons, markers and highlight from currentStation alone. On stations without a marker,
// such as "giveOrder", both buttons stay hidden.
void GameHUD::updateStationButtons() {
  if (isDestroyed()) return;
  namespace left = mc::station_left_btn;
  namespace right = mc::station_right_btn;
  px::ClipPtr current;
  bool leftShown = false, rightShown = false;
  const char* leftLabel = left::label_order;
  const char* rightLabel = right::label_grill;
  if (currentStation == "order") {
    current = parts_.pointOrder;
    rightShown = true;
  } else if (currentStation == "grill") {
    current = parts_.pointGrill;
    leftShown = rightShown = true;
    rightLabel = right::label_build;
  } else if (currentStation == "build") {
    current = parts_.pointBuild;
    leftShown = true;
    leftLabel = left::label_grill;
    rightLabel = right::label_build;
  }
  parts_.stationLeft->visible = leftShown;
  parts_.stationRight->visible = rightShown;
  parts_.stationLeft->gotoAndStop(leftLabel);
  parts_.stationRight->gotoAndStop(rightLabel);
  for (const px::ClipPtr& marker : {parts_.pointOrder, parts_.pointGrill, parts_.pointBuild}) {
    // The current station's marker shows frame 1, the others frame 2. Without a current marker the
    // highlight is moved far out of view.
    marker->gotoAndStop(marker == current ? 1 : 2);
  }
  parts_.hilite->x = current ? current->x : -10000;
}

// Refuses while a ticket is dragged, the ticket row is open or a move is under way. In the
// tutorial a button works just in the steps that ask for it, the same ones the click handlers
// finish after the move.
bool GameHUD::stationButtonGate(bool right) const {
  const bool dragging = askLater<DayObjectKind::TicketManager>(
      gameObj->ticketManager, [](auto& tickets) { return tickets.isDraggingTicket; }, false);
  if (dragging || isZoomMode || duringTransition) return false;
  if (!gameObj->tutorialRunning()) return true;
  if (right) {
    return (currentStation == "order" && gameObj->isTraining({1, 8})) ||
           (currentStation == "grill" && gameObj->isTraining({2, 14}));
  }
  return (currentStation == "build" && gameObj->isTraining({3, 30})) ||
         (currentStation == "grill" && gameObj->isTraining({4, 31}));
}

// Moving left passes the direction 1 and moving right -1. The tutorial step is finished after the
// move has been accepted, not on the tap alone.
void GameHUD::clickStationLeft() {
  if (isDestroyed()) return;
  Tracer::info("Click Station Left");
  if (!stationButtonGate(false)) return;
  bool moved = false;
  if (currentStation == "grill") {
    moved = startTransition("order", 1);
    if (moved) gameObj->finishTrainingStep({4, 31});
  } else if (currentStation == "build") {
    moved = startTransition("grill", 1);
    if (moved) gameObj->finishTrainingStep({3, 30});
  }
  // An accepted move can have destroyed this HUD, and then its sound manager must not be reached
  // through it.
  if (moved && !isDestroyed()) gameObj->soundManager->playCachedSound("buttonclick.wav");
}

void GameHUD::clickStationRight() {
  if (isDestroyed()) return;
  Tracer::info("Click Station Right");
  if (!stationButtonGate(true)) return;
  bool moved = false;
  // The build station has no move to the right here.
  if (currentStation == "order") {
    moved = startTransition("grill", -1);
    if (moved) gameObj->finishTrainingStep({1, 8});
  } else if (currentStation == "grill") {
    moved = startTransition("build", -1);
    if (moved) gameObj->finishTrainingStep({2, 14});
  }
  if (moved && !isDestroyed()) gameObj->soundManager->playCachedSound("buttonclick.wav");
}

// ---------------------------------------------------------------------------------------------
// Tickets and the zoom row

bool GameHUD::ticketControlsRefuse() const {
  const bool dragging = gameObj->ticketManager && gameObj->ticketManager->isDraggingTicket;
  // Shared by the ticket arrows and the rail. isZoomMode is left out on purpose: a tap on the
  // panel must still pass while the row is open, as that tap closes it.
  return dragging || gameObj->isPaused || duringTransition || currentStation == "giveOrder" ||
         currentStation == "takeOrder";
}

// Swaps the hanging ticket for the next one in the given direction. force passes over the
// refusals, which BuildScreen needs when it sets up the next burger after serving.
void GameHUD::changeActiveTicket(int direction, bool force) {
  if (isDestroyed()) return;
  if (!force && (isZoomMode || ticketControlsRefuse())) return;
  const std::shared_ptr<TicketManager> tickets = gameObj->ticketManager;
  if (!tickets) return;
  const std::shared_ptr<Ticket> hanging = tickets->hangerTicket.get();
  // With nothing on the hanger the search starts from number 0.
  const std::shared_ptr<Ticket> next = tickets->getNextTicket(hanging ? hanging->ticketNumber : 0, direction);
  // When there is no other ticket the hanging one stays, since it has not been moved yet.
  if (!next) return;
  if (hanging) hanging->moveToLine();
  // The new ticket is recorded as the hanging one before it starts to move.
  tickets->hangerTicket = next;
  next->moveToHanger();
  gameObj->soundManager->playCachedSound("dropticket.wav");
}

void GameHUD::clickTicketLeft() { clickTicketArrow(-1); }
void GameHUD::clickTicketRight() { clickTicketArrow(1); }

// The tap itself retires the hint, whether or not the ticket changed.
void GameHUD::clickTicketArrow(int direction) {
  if (isDestroyed()) return;
  changeActiveTicket(direction);
  if (whichContextTraining == "ticketbuttons") {
    gameObj->userData->setTrained("ticketbuttons");
    removeContextTraining("ticketbuttons");
  }
}

// A row 700 wide in a view of 480 may lie between x -220 and 0, so both of its ends can be
// reached. A row narrower than the view gets no width to move in and stays at 0.
px::Rect GameHUD::zoomScrollBoundsFor(double rowWidth, double visibleWidth, double y) {
  if (rowWidth < visibleWidth) return {0, y, 0, 0};
  return {visibleWidth - rowWidth, y, rowWidth - visibleWidth, 0};
}

// One press both opens and closes the row. Opening waits until the panel is fully back up, so the
// two movements do not overlap.
void GameHUD::clickZoomTickets() {
  if (isDestroyed()) return;
  const std::shared_ptr<TicketManager> tickets = gameObj->ticketManager;
  if (gameObj->tutorialRunning() || ticketControlsRefuse() || !tickets || tickets->outOfTickets()) return;
  if (isZoomMode) {
    closeZoomTickets();
  } else if (parts_.topPanel->y <= PANEL_RAIL_Y) {
    openZoomTickets();
  }
  // Closed, but the panel is still on its way back up: nothing.
}

// Expects a ticket manager, which clickZoomTickets has checked. The tickets are spread out by
// zoomTickets before the width of their row is asked for, as the drag bounds depend on it.
void GameHUD::openZoomTickets() {
  GameModule& game = *gameObj;
  TicketManager& tickets = *game.ticketManager;
  parts_.zoomHolder->x = 0;
  parts_.zoomHolder->visible = true;
  tickets.zoomTickets();
  isZoomMode = true;
  game.soundManager->playCachedSound("trayslide.wav");
  zoomPressHook_ = onPress(parts_.zoomHolder, [this](px::Event& e) { clickScrollZoomedTickets(e); });
  zoomScrollBounds = zoomScrollBoundsFor(tickets.getZoomWidth(), game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT,
                                         parts_.zoomHolder->y);
  // Nothing on the shown station can be touched while the row is open.
  game.gameStage->mouseChildren = false;
  if (game.userData->currentDay >= 2 && whichContextTraining == "tickettray") {
    UserData& user = *game.userData;
    // Leads from the hint about opening the row straight to the one about closing it, unless that
    // one has been seen already.
    const bool closeSeen = user.hasTrained("tickettrayclose");
    user.setTrained("tickettray");
    removeContextTraining("tickettray");
    if (!closeSeen) showContextTraining("tickettrayclose");
  }
}

void GameHUD::closeZoomTickets() {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  game.soundManager->playCachedSound("trayslide.wav");
  // The press hook and a drag under way go before the tickets are sent back, so no finger can move
  // the row while they fly.
  unhook(zoomPressHook_);
  stopDraggingZoom();
  if (game.ticketManager) game.ticketManager->stopZoomTickets();
  isZoomMode = false;
  // Gives the station its presses back, which openZoomTickets took away; onDestroy does the same
  // if the day ends with the row open.
  game.gameStage->mouseChildren = true;
  if (whichContextTraining == "tickettrayclose") {
    game.userData->setTrained("tickettrayclose");
    removeContextTraining("tickettrayclose");
  }
}

// A second finger is ignored while one is dragging. The start position is kept so measureZoomDrag
// can tell how far the row has been moved.
void GameHUD::clickScrollZoomedTickets(px::Event& event) {
  if (isDestroyed() || !isZoomMode || isDraggingZoom) return;
  zoomClickStartX = parts_.zoomHolder->x;
  zoomMovedX = 0;
  isDraggingZoom = true;
  const int pointer = pointerOf(event);
  if (gameObj->isMultiTouch) zoomTouchPointID = pointer;
  zoomReleaseHook_ = onRelease([this](px::Event& e) { releaseScrollZoomedTickets(e); });
  runtime().stage().startDrag(parts_.zoomHolder.get(), false, zoomScrollBounds, pointer);
}

void GameHUD::releaseScrollZoomedTickets(px::Event& event) {
  if (isDestroyed() || !isDraggingZoom) return;
  // With several touches, just the finger that began the drag can end it.
  if (gameObj->isMultiTouch && pointerOf(event) != zoomTouchPointID) return;
  // Measured before the drag stops, because measureZoomDrag does nothing once isDraggingZoom is
  // false. This catches movement since the last step.
  measureZoomDrag();
  stopDraggingZoom();
}

// Can be called without a drag, as closeZoomTickets and onDestroy may do; it then returns before
// it touches the stage.
void GameHUD::stopDraggingZoom() {
  unhook(zoomReleaseHook_);
  if (!isDraggingZoom) return;
  runtime().stage().stopDrag(parts_.zoomHolder.get());
  isDraggingZoom = false;
  zoomTouchPointID = -1;
}

void GameHUD::measureZoomDrag() {
  if (isDestroyed() || !isDraggingZoom) return;
  // Keeps the farthest distance: a row pulled 40 to the left and back to 5 still counts as moved
  // by 40.
  zoomMovedX = std::max(zoomMovedX, std::abs(parts_.zoomHolder->x - zoomClickStartX));
}

// ---------------------------------------------------------------------------------------------
// Alerts

void GameHUD::showCustomerAlert() {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  if (!game.userData->hasBonus("doorbell")) return;
  if (!game.customerManager || game.customerManager->orderline.empty()) return;
  // The light is for players who are elsewhere, so it stays off when the order station is shown or
  // on its way. The chime below sounds either way.
  if (currentStation != "order" && transitionToScreen != "order") {
    isShowingDoorbell = true;
    doorbellFrame = 0;
    CachedBitmapSheet::showFrame(doorbellBitmap, doorbellSheet, doorbellFrame);
  }
  game.soundManager->playCachedSound("doorchime.wav");
}

// The doneness does not change the alert. At the grill, or on the way there, no light is needed.
void GameHUD::showTimerAlert(int /*doneness*/) {
  if (isDestroyed()) return;
  if (currentStation == "grill" || transitionToScreen == "grill") return;
  isShowingGrillAlert = true;
  grillAlertFrame = 0;
  // Shows the first frame at once instead of waiting for the next updateHUD.
  CachedBitmapSheet::showFrame(grillAlarmBitmap, grillAlarmSheet, grillAlertFrame);
}

void GameHUD::hideTimerAlerts() {
  if (isDestroyed()) return;
  isShowingGrillAlert = false;
  grillAlertFrame = 0;
  // Takes the picture away right now; runBlinker would do so a step later.
  grillAlarmBitmap->bitmapData = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pause and sound

void GameHUD::clickPause() {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  // The grill's sound is quieted before the menu comes up. If there is no grill station, the
  // question is answered with false and nothing happens.
  askLater<DayObjectKind::GrillScreen>(
      game.grillScreen,
      [](auto& grill) {
        grill.quietSoundWhenPaused();
        return true;
      },
      false);
  game.soundManager->playCachedSound("buttonclick.wav");
  game.showMenuScreen();
  if (!game.mainMenuScreen) Tracer::warn("No pause menu in this build: the day goes on.");
}

// One of the two buttons is visible at a time, going by the sound manager's own state, so call
// this after changing it.
void GameHUD::updateMuteButton() {
  if (isDestroyed()) return;
  const bool muted = gameObj->soundManager->isMute;
  parts_.mute->visible = !muted;
  parts_.unmute->visible = muted;
}

void GameHUD::clickMute() {
  if (isDestroyed()) return;
  gameObj->soundManager->muteSound();
  updateMuteButton();
}

void GameHUD::clickUnmute() {
  if (isDestroyed()) return;
  // The sound comes back before the click is played, or the click would be silent.
  gameObj->soundManager->unmuteSound();
  updateMuteButton();
  gameObj->soundManager->playCachedSound("buttonclick.wav");
}

// ---------------------------------------------------------------------------------------------
// One-time hints

bool GameHUD::isTappableHint(const std::string& hintName) {
  // These hints are closed by a tap on the hint itself; the others let presses through to what
  // they point at.
  return hintName == "trashbuild" || hintName == "trashgrill" || hintName == "grilltimer";
}

// Shows the frame named after the hint. Outside the tutorial a clip is made when there is none;
// within it the tutorial's own clip is used, and without one nothing is shown.
void GameHUD::showContextTraining(const std::string& hintName) {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  if (!trainingClip && !game.tutorialRunning()) {
    trainingClip = runtime().library().create(art::trainingMC::symbol);
    trainingClip->mouseEnabled = false;
    trainingClip->mouseChildren = false;
    clip->addChild(trainingClip);
  }
  if (!trainingClip) return;
  whichContextTraining = hintName;
  trainingClip->gotoAndStop(hintName);
  try {
    // Looked up after the jump to the hint's frame, since a finger may be missing from some
    // frames. If this fails the error is logged and the hint still stands.
    const ArtParts frame(trainingClip);
    if (px::DisplayObjectPtr finger = frame.optional(art::trainingMC::finger_left::path)) finger->x = game.OFFSCREEN_LEFT;
    if (px::DisplayObjectPtr finger = frame.optional(art::trainingMC::finger_right::path)) {
      finger->x = game.OFFSCREEN_RIGHT;
    }
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error adjusting fingers for resolution: ") + e.what());
  }
  // A hint replacing a tappable one stops taking taps.
  unhook(hintPressHook_);
  trainingClip->mouseEnabled = isTappableHint(hintName);
  if (isTappableHint(hintName)) hintPressHook_ = onPress(trainingClip, [this](px::Event&) { clickContextTraining(); });
}

// An empty name removes whatever hint is up. With a name, a different hint is left alone: asking
// for "trashbuild" does not take away "ticketbuttons".
void GameHUD::removeContextTraining(const std::string& hintName) {
  if (isDestroyed()) return;
  if (!hintName.empty() && hintName != whichContextTraining) return;
  // The tutorial's clip stays for the tutorial.
  if (!gameObj->tutorialRunning() && trainingClip) dropHintClip();
  whichContextTraining = "none";
}

// Also called when there may be no clip at all, as on destruction. The press hook is released
// before the clip it listens on.
void GameHUD::dropHintClip() {
  unhook(hintPressHook_);
  if (trainingClip) trainingClip->removeFromParent();
  trainingClip = nullptr;
}

void GameHUD::clickContextTraining() {
  if (isDestroyed() || !trainingClip) return;
  unhook(hintPressHook_);
  trainingClip->mouseEnabled = false;
  // Must come before the removal, which resets whichContextTraining to "none" and would lose the
  // hint's name.
  gameObj->userData->setTrained(whichContextTraining);
  removeContextTraining();
}

// ---------------------------------------------------------------------------------------------

void GameHUD::onDestroy() {
  GameModule& game = *gameObj;
  // The tickets are gone by now: the row is not asked to fly back, only to let go.
  stopDraggingZoom();
  // An open ticket row has closed the station to presses, so this is undone here, or the stage
  // would stay dead after the HUD is gone.
  if (isZoomMode) game.gameStage->mouseChildren = true;
  isZoomMode = false;
  dropHintClip();
  for (px::BitmapPtr* blinker : {&doorbellBitmap, &grillAlarmBitmap}) {
    if (*blinker) (*blinker)->removeFromParent();
    *blinker = nullptr;
  }
  // The sheets are the shared cache's: only forgotten here.
  doorbellSheet = nullptr;
  grillAlarmSheet = nullptr;
}

}  // namespace ph
