#include "Main.h"

#include "core/StageFit.h"

namespace ph {

Main::Main(px::Runtime& runtime) {
  px::Stage& stage = runtime.stage();
  // A window that shows the stage at most at its own size gains nothing from the art's
  // extra pixels: it is read at one pixel a unit, a quarter of the memory.
  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight());
  if (fit.valid && fit.upscaleAmount <= 1) runtime.library().setDensityLimit(1);
  // Each finger as its own touch point where there is a touch screen. The stage delivers
  // presses only as the kind chosen here, so it must match the kind the game listens for
  // (GameModule::isMultiTouch).
  stage.setInputMode(stage.supportsTouch() ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
  gameModule = std::make_shared<GameModule>(runtime);
  stage.addChild(gameModule);
  gameModule->initGame();
}

Main::~Main() {
  if (gameModule) gameModule->removeFromParent();
}

}  // namespace ph
