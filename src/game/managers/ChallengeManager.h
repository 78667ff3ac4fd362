// Placeholder until the class is written.
#pragma once

namespace ph {
class GameModule;
class ChallengeManager {
 public:
  explicit ChallengeManager(GameModule& gameObj) : gameObj(gameObj) {}
  GameModule& gameObj;
};
}  // namespace ph
