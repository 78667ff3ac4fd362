#include "events/GameControls.h"

#include "core/GameModule.h"
#include "platform/Stage.h"

namespace ph {

GameControls::GameControls(GameModule& game) : gameObj(&game) {}

GameControls::~GameControls() { removeGameCycle(); }

void GameControls::setupGameCycle() {
  if (!gameObj) return;
  if (!cycleListener_ && gameObj->gameStage) {
    cycleLayer_ = gameObj->gameStage;
    cycleListener_ = gameObj->gameStage->addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { gameCycle(); });
  }
  resetKeyFocus();
  if (!keyListener_) {
    keyStage_ = gameObj->runtime.stagePtr();
    keyListener_ = gameObj->runtime.stage().addEventListener(px::EventType::KEY_UP,
                                                             [this](px::Event& e) { keyListener(e); });
  }
}

void GameControls::removeGameCycle() {
  if (cycleListener_) {
    if (auto layer = cycleLayer_.lock()) layer->removeEventListener(cycleListener_);
    cycleListener_ = 0;
  }
  if (keyListener_) {
    if (auto stage = keyStage_.lock()) stage->removeEventListener(keyListener_);
    keyListener_ = 0;
  }
}

void GameControls::resetKeyFocus() {
  if (gameObj) gameObj->runtime.stage().focus();
}

void GameControls::keyListener(const px::Event& event) {
  if (!gameObj || event.keyCode != px::Key::NUMPAD_0) return;
  px::Runtime& runtime = gameObj->runtime;
  runtime.setFrameRate(runtime.frameRate() == 30 ? 1 : 30);
}

void GameControls::gameCycle() {
  if (!gameObj || gameObj->isPaused) return;
  GameModule& game = *gameObj;
  ++gameplayTimer;

  // Each handle is held for the length of its call; `gameObj` is cleared when a call ends
  // the day, and nothing more of this day may run after that.
  auto run = [&](DayObjectKind kind, void (OwnedObject::*update)()) {
    if (!gameObj) return false;
    if (OwnedPtr object = game.dayObject(kind)) ((*object).*update)();
    return gameObj != nullptr;
  };

  if (!run(DayObjectKind::HUD, &OwnedObject::updateHUD)) return;
  if (!game.dayIsOver) {
    if (!run(DayObjectKind::CustomerManager, &OwnedObject::updateManager)) return;
    if (!run(DayObjectKind::TicketManager, &OwnedObject::updateManager)) return;
    if (!run(DayObjectKind::TakeOrderScreen, &OwnedObject::updateScreen)) return;
    if (!run(DayObjectKind::GiveOrderScreen, &OwnedObject::updateScreen)) return;
    if (!run(DayObjectKind::BuildScreen, &OwnedObject::updateScreen)) return;
    if (!run(DayObjectKind::GrillScreen, &OwnedObject::updateScreen)) return;
  }
  run(DayObjectKind::OrderScreen, &OwnedObject::updateScreen);
}

void GameControls::destroy() {
  removeGameCycle();
  gameObj = nullptr;
}

}  // namespace ph
