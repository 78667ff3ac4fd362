// The day's main loop: one handler per displayed frame on the game layer, made by
// setupGame and destroyed by removeGame, plus the hidden frame-rate key.
//
// Order of one frame (gameCycle), skipped whole while the game is paused:
//   1. gameplayTimer + 1 (the first update of a day sees 1);
//   2. the HUD;
//   3. unless the day is over: customers, tickets, take-order, serving, build, grill;
//   4. the lobby, also once the day is over: its slide-out ends the day.
// Every station is updated whether it is shown or not, so patties cook while the player is
// elsewhere. Any step may end the day (and destroy this object); the loop then stops at once.
#pragma once
#include <memory>

#include "platform/Events.h"

namespace px {
class Container;
class Stage;
}  // namespace px

namespace ph {

class GameModule;

class GameControls {
 public:
  explicit GameControls(GameModule& gameObj);
  ~GameControls();
  GameControls(const GameControls&) = delete;
  GameControls& operator=(const GameControls&) = delete;

  GameModule* gameObj;  // cleared by destroy
  int gameplayTimer = 0;  // frames of unpaused play of this day

  void setupGameCycle();
  void removeGameCycle();
  void resetKeyFocus();
  void keyListener(const px::Event& event);
  void gameCycle();
  void destroy();

 private:
  std::weak_ptr<px::Container> cycleLayer_;
  std::weak_ptr<px::Stage> keyStage_;
  px::ListenerId cycleListener_ = 0;
  px::ListenerId keyListener_ = 0;
};

}  // namespace ph
