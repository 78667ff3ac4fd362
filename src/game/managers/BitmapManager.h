// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class BitmapManager {
 public:
  explicit BitmapManager(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
