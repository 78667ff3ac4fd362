// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class APIHelper {
 public:
  explicit APIHelper(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
