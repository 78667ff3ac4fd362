// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class GameData {
 public:
  explicit GameData(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
