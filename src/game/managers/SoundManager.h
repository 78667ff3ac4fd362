// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class SoundManager {
 public:
  explicit SoundManager(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
