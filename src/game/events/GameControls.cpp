#include "events/GameControls.h"

#include "core/GameModule.h"
#include "platform/Stage.h"

namespace ph {

GameControls::GameControls(GameModule& game) : GameObject(game) {}

void GameControls::setupGameCycle() {
  if (isDestroyed()) return;
  if (!cycleHook_) cycleHook_ = onFrame([this] { gameCycle(); }, gameObj->gameStage);
  resetKeyFocus();
  if (!keyHook_) {
    keyHook_ = listen(runtime().stagePtr(), px::EventType::KEY_UP, [this](px::Event& e) { keyListener(e); });
  }
}

void GameControls::removeGameCycle() {
  unhook(cycleHook_);
  unhook(keyHook_);
}

void GameControls::resetKeyFocus() {
  if (!isDestroyed()) runtime().stage().focus();
}

void GameControls::keyListener(const px::Event& event) {
  if (isDestroyed() || event.keyCode != px::Key::NUMPAD_0) return;
  runtime().setFrameRate(runtime().frameRate() == 30 ? 1 : 30);
}

void GameControls::gameCycle() {
  if (isDestroyed() || gameObj->isPaused) return;
  GameModule& game = *gameObj;
  ++gameplayTimer;

  // Each handle is held for the length of its call; a call that ends the day destroys this
  // object, and nothing more of this day may run after that.
  for (const kinds::DayRow& step : kinds::FRAME_ORDER) {
    if (game.dayIsOver && !step.late) continue;
    if (OwnedPtr object = game.dayObject(step.kind)) ((*object).*step.update)();
    if (isDestroyed()) return;
  }
}

}  // namespace ph
