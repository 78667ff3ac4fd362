#include "Main.h"

namespace ph {

Main::Main(px::Runtime& runtime) {
  // Each finger as its own touch point where there is a touch screen. The stage delivers
  // presses only as the kind chosen here, so it must match the kind the game listens for
  // (GameModule::isMultiTouch).
  px::Stage& stage = runtime.stage();
  stage.setInputMode(stage.supportsTouch() ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
  gameModule = std::make_shared<GameModule>(runtime);
  stage.addChild(gameModule);
  gameModule->initGame();
}

Main::~Main() {
  if (gameModule) gameModule->removeFromParent();
}

}  // namespace ph
