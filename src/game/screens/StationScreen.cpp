/*
 * Runs the slide that brings a station in or takes it out, and calls the station's own hooks at
 * fixed points. activateScreen and deactivateScreen only set the target, direction and flags;
 * updateScreen then moves the clip each frame and calls the matching finish function on arrival.
 * Hooks and HUD calls may destroy the station, so isDestroyed is checked again after them before
 * any member is used.
 */
#include "screens/StationScreen.h"

#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "screens/GameHUD.h"

namespace ph {

StationScreen::StationScreen(GameModule& game, std::string name) : GameObject(game), stationName(std::move(name)) {}

// With edges -44 and 524, a station laid out from the visible left is shown at -44, waits at -684
// or 524, and has its soft edges at 0 and 568. Any other is shown at 0, waits at -604 or 604, and
// has them at -44 and 524.
StationScreen::SlidePositions StationScreen::slidePositionsFor(bool fromVisibleLeft, double left, double right) {
  if (fromVisibleLeft) return {left, left - MAX_SCREEN_WIDTH, right, 0, right - left};
  return {0, left - SCREEN_WIDTH - MAX_SCREEN_OFFSET, right + MAX_SCREEN_OFFSET, left, right};
}

std::string StationScreen::musicTrackFor(const std::string& station) {
  if (station == "takeOrder" || station == "order") return "order";
  if (station == "grill") return "grill";
  if (station == "build") return "build";
  if (station == "giveOrder") return "none";
  return "";
}

StationScreen::SlidePositions StationScreen::slidePositions() const {
  const GameModule& game = *gameObj;
  return slidePositionsFor(laysOutFromVisibleLeft(stationName), game.OFFSCREEN_LEFT, game.OFFSCREEN_RIGHT);
}

double StationScreen::transitionSpeed() const {
  return gameObj->hud ? gameObj->hud->transitionSpeed : DEFAULT_TRANSITION_SPEED;
}

void StationScreen::activateScreen(int direction) {
  if (isDestroyed() || !clip) return;
  const int d = slideDirection(direction);
  beforeActivating(d);
  if (isDestroyed()) return;

  const px::ContainerPtr& layer = gameObj->gameStage;
  if (clip->parent() != layer.get()) layer->addChild(clip);
  const SlidePositions at = slidePositions();
  // A clip moving right starts on the left, and one moving left starts on the right.
  clip->x = d == 1 ? at.offLeft : at.offRight;
  transitionTargetX = at.shown;
  // The soft edge faces the station being left.
  placeSoftEdge(d == -1);
  isActivating = true;
  isDeactivating = false;
  transitionDir = d;
  isActive = true;

  prepareActivating(d);
  if (isDestroyed()) return;
  const std::string music = activatingMusic();
  if (!music.empty()) gameObj->soundManager->switchMusic(music);
}

void StationScreen::deactivateScreen(int direction) {
  if (isDestroyed() || !clip) return;
  const int d = slideDirection(direction);
  const SlidePositions at = slidePositions();
  transitionTargetX = d == 1 ? at.offRight : at.offLeft;
  // The soft edge faces the station coming next.
  placeSoftEdge(d == 1);
  isActivating = false;
  isDeactivating = true;
  transitionDir = d;
  prepareDeactivating(d);
}

void StationScreen::updateScreen() {
  if (isDestroyed()) return;
  if (isActive && (isActivating || isDeactivating) && clip) {
    clip->x += transitionSpeed() * transitionDir;
    // Compared by direction, because a step rarely lands exactly on the target. From -560 towards
    // 0 at speed 165 the clip reaches -395, -230, -65 and 100, and is then set back to 0.
    const bool arrived =
        transitionDir == 1 ? clip->x >= transitionTargetX : clip->x <= transitionTargetX;
    if (arrived) {
      clip->x = transitionTargetX;
      if (isDeactivating) {
        finishDeactivating();
      } else {
        finishActivating();
      }
      // The last slide of the day ends it, and this station with it.
      if (isDestroyed()) return;
    }
  }
  updateStation();
}

void StationScreen::finishDeactivating() {
  if (isDestroyed()) return;
  if (clip) clip->removeFromParent();
  isDeactivating = false;
  isActive = false;
  removeSoftEdge();
  // The clip is already off the layer and the flags are cleared when the station's hook runs.
  leaveStation();
  if (isDestroyed()) return;
  // Held for the call: the move to "ending" destroys the HUD inside it.
  if (std::shared_ptr<GameHUD> hud = gameObj->hud) hud->triggerTransition();
}

void StationScreen::finishActivating() {
  if (isDestroyed()) return;
  isActivating = false;
  isActive = true;
  removeSoftEdge();
  beforeArriving();
  if (isDestroyed()) return;
  // The local shared pointer keeps the HUD alive for the whole call.
  if (std::shared_ptr<GameHUD> hud = gameObj->hud) hud->finishTransition();
  if (isDestroyed()) return;
  arriveStation();
}

void StationScreen::placeSoftEdge(bool left) {
  // Removing the old edge first means that a slide begun during another never leaves two.
  removeSoftEdge();
  const SlidePositions at = slidePositions();
  blurClip = runtime().library().create(left ? art::blurLeftEdgeMC::symbol : art::blurRightEdgeMC::symbol);
  blurClip->x = left ? at.leftEdge : at.rightEdge;
  blurClip->mouseEnabled = false;
  blurClip->mouseChildren = false;
  clip->addChild(blurClip);
}

void StationScreen::removeSoftEdge() {
  if (!blurClip) return;
  blurClip->removeFromParent();
  blurClip = nullptr;
}

void StationScreen::onDestroy() { removeSoftEdge(); }

}  // namespace ph
