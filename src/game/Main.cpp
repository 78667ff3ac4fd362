#include "Main.h"

namespace ph {

Main::Main(px::Runtime& runtime) {
  gameModule = std::make_shared<GameModule>(runtime);
  runtime.stage().addChild(gameModule);
}

Main::~Main() {
  if (gameModule) gameModule->removeFromParent();
}

}  // namespace ph
