// The day's main loop: one handler per displayed frame on the game layer, made by
// setupGame and destroyed by removeGame, plus the hidden frame-rate key.
//
// Order of one frame (gameCycle), skipped whole while the game is paused: gameplayTimer + 1
// (the first update of a day sees 1), then each day object's step in the order of the kind
// table (core/GameKinds.h): the HUD; unless the day is over the customers, tickets,
// take-order, serving, build and grill; last the lobby, also once the day is over (its
// slide-out ends the day). Every station is updated whether it is shown or not, so patties
// cook while the player is elsewhere. Any step may end the day (and destroy this object);
// the loop then stops at once.
#pragma once
#include "core/GameObject.h"

namespace ph {

class GameModule;

class GameControls : public GameObject {
 public:
  explicit GameControls(GameModule& gameObj);

  int gameplayTimer = 0;  // frames of unpaused play of this day

  void setupGameCycle();
  void removeGameCycle();
  void resetKeyFocus();
  void keyListener(const px::Event& event);
  void gameCycle();

 private:
  HookId cycleHook_ = 0;
  HookId keyHook_ = 0;
};

}  // namespace ph
