#include "screens/GameHUD.h"

#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "managers/SoundManager.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::hudMC;

namespace {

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

const StationRow* stationRow(const std::string& name) {
  for (const StationRow& row : STATIONS)
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace

GameHUD::GameHUD(GameModule& game) : GameObject(game) { setupScreen(); }

bool GameHUD::isStationName(const std::string& name) { return stationRow(name) != nullptr; }

DayObjectKind GameHUD::stationKind(const std::string& name) {
  const StationRow* row = stationRow(name);
  return row ? row->kind : DayObjectKind::OrderScreen;
}

OwnedPtr GameHUD::station(const std::string& name) const {
  if (isDestroyed() || !isStationName(name)) return nullptr;
  return gameObj->dayObject(stationKind(name));
}

// ---------------------------------------------------------------------------------------------
// Construction

void GameHUD::setupScreen() {
  GameModule& game = *gameObj;
  clip = runtime().library().create(mc::symbol);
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
  parts_.railInside = from.object(mc::toppanel::inside::path);
  parts_.hiliteArrow = from.object(mc::toppanel::inside::hilitearrow::path);
  parts_.sideTray = from.object(mc::sidetray::path);
  parts_.zoomHolder = from.object(mc::zoomholder::path);
  parts_.pause = from.object(mc::pause_btn::path);
  parts_.mute = from.object(mc::mute_btn::path);
  parts_.unmute = from.object(mc::unmute_btn::path);

  onPress(parts_.stationLeft, [this](px::Event&) { clickStationLeft(); });
  onPress(parts_.stationRight, [this](px::Event&) { clickStationRight(); });
  parts_.stationLeft->x = game.OFFSCREEN_LEFT;
  parts_.stationRight->x = game.OFFSCREEN_RIGHT;
  parts_.ticketLeft->x = game.OFFSCREEN_LEFT;
  parts_.ticketRight->x = game.OFFSCREEN_RIGHT;
  parts_.sideTray->x = game.OFFSCREEN_RIGHT;
  parts_.hiliteArrow->visible = false;

  layOut();
  updateStationButtons();

  parts_.zoomHolder->visible = false;
  zoomScrollBounds = {0, 0, 0, 0};
  updateMuteButton();
}

void GameHUD::layOut() {
  const GameModule& game = *gameObj;
  const double w = game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT;
  constexpr double centre = 240;
  // Pause and mute sit halfway between 114 units from the centre and 83 in from their edge.
  const double g = std::floor(w / 2 - 197);
  parts_.pause->x = MathUtility::roundHalfUp(centre - 114 - g / 2 - parts_.pause->width() / 2);
  parts_.mute->x = MathUtility::roundHalfUp(centre + 114 + g / 2 - parts_.mute->width() / 2);
  parts_.unmute->x = parts_.mute->x;
  // The outer markers sit halfway between the centre and 108 units in from their edge.
  const double d = std::floor(w / 2 - 108);
  parts_.pointOrder->x = centre - d / 2;
  parts_.pointBuild->x = centre + d / 2;
}

// ---------------------------------------------------------------------------------------------
// Moves between stations

bool GameHUD::startTransition(const std::string& target, int direction) {
  if (isDestroyed() || duringTransition) return false;
  if (target != "ending" && !station(target)) {
    Tracer::warn("Transition to " + target + " refused: this build has no such station.");
    return false;
  }
  Tracer::debug("Transition to " + target);
  transitionToScreen = target;
  duringTransition = true;
  transitionDirection = direction;

  if (OwnedPtr shown = station(currentStation)) {
    shown->deactivateScreen(direction);
  } else {
    triggerTransition();
  }
  // An immediate move to "ending" has ended the day, and this HUD with it.
  if (isDestroyed()) return true;
  hideStationButtons();
  if (whichContextTraining != "none") removeContextTraining();
  return true;
}

void GameHUD::triggerTransition() {
  if (isDestroyed()) return;
  if (transitionToScreen == "none") {
    Tracer::warn("A station finished leaving, but no move was waiting for it.");
    return;
  }
  const std::string target = transitionToScreen;
  if (OwnedPtr next = station(target)) next->activateScreen(transitionDirection);
  if (isDestroyed()) return;
  if (target == "order") {
    gameObj->finishTrainingStep({7});
  } else if (target == "build") {
    gameObj->finishTrainingStep({29});
  } else if (target == "giveOrder") {
    gameObj->finishTrainingStep({28});
  }
  currentStation = target;
  transitionToScreen = "none";
  if (currentStation == "ending") {
    GameModule* game = gameObj;
    game->dayIsOver = true;
    // Destroys this HUD and every station; nothing of them may be touched afterwards.
    game->startEndOfDay();
  }
}

void GameHUD::finishTransition() {
  if (isDestroyed()) return;
  duringTransition = false;
  updateStationButtons();
}

void GameHUD::startHUD() {
  if (isDestroyed()) return;
  updateMuteButton();
  startTransition("order", -1);
}

void GameHUD::updateHUD() {
  // The side tray, the rail, the zoom row and the blinkers move here once the tickets are in
  // the build.
}

// ---------------------------------------------------------------------------------------------
// Station buttons

void GameHUD::hideStationButtons() {
  if (isDestroyed()) return;
  parts_.stationLeft->visible = false;
  parts_.stationRight->visible = false;
}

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
    marker->gotoAndStop(marker == current ? 1 : 2);
  }
  parts_.hilite->x = current ? current->x : -10000;
}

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
  if (moved && !isDestroyed()) gameObj->soundManager->playCachedSound("buttonclick.wav");
}

void GameHUD::clickStationRight() {
  if (isDestroyed()) return;
  Tracer::info("Click Station Right");
  if (!stationButtonGate(true)) return;
  bool moved = false;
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
// Tickets, zoom row, alerts, sound, pause and hints. While the tickets are not in the build
// there is nothing to hang, zoom or drag, and these keep only the state others read.

void GameHUD::changeActiveTicket(int /*direction*/, bool /*force*/) {}

void GameHUD::closeZoomTickets() {
  if (isDestroyed()) return;
  isZoomMode = false;
}

void GameHUD::showCustomerAlert() {}

void GameHUD::showTimerAlert(int /*doneness*/) {}

void GameHUD::hideTimerAlerts() {
  if (isDestroyed()) return;
  isShowingGrillAlert = false;
}

void GameHUD::updateMuteButton() {
  if (isDestroyed()) return;
  const bool muted = gameObj->soundManager->isMute;
  parts_.mute->visible = !muted;
  parts_.unmute->visible = muted;
}

void GameHUD::showContextTraining(const std::string& hintName) {
  if (isDestroyed()) return;
  whichContextTraining = hintName;
}

void GameHUD::removeContextTraining(const std::string& hintName) {
  if (isDestroyed()) return;
  if (hintName.empty() || hintName == whichContextTraining) whichContextTraining = "none";
}

void GameHUD::clickTicketLeft() {}
void GameHUD::clickTicketRight() {}
void GameHUD::clickZoomTickets() {}
void GameHUD::clickScrollZoomedTickets(px::Event& /*event*/) {}
void GameHUD::releaseScrollZoomedTickets(px::Event& /*event*/) {}
void GameHUD::clickPause() {}
void GameHUD::clickMute() {}
void GameHUD::clickUnmute() {}
void GameHUD::clickContextTraining() {}

}  // namespace ph
