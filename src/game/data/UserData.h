// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class UserData {
 public:
  explicit UserData(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
