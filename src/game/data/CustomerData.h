// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class CustomerData {
 public:
  explicit CustomerData(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
