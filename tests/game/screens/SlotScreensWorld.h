// Shared pieces of the save-slot screen's and the intro's tests: the game's test world with
// its own assets, at twice the logical size by default (the shared sheets are not loaded:
// these screens use none). Presses go in at device pixels where the player sees the object.
#pragma once
#include "GameWorld.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "platform/RecordStore.h"

namespace slotstest {

class SlotScreensWorld : public ph::test::GameWorld {
 public:
  static constexpr double SCALE = 2;

  explicit SlotScreensWorld(int stageWidth = 960, int stageHeight = 640)
      : GameWorld(sized(stageWidth, stageHeight)) {}

 private:
  static ph::test::WorldOptions sized(int w, int h) {
    ph::test::WorldOptions o;
    o.width = w;
    o.height = h;
    return o;
  }
};

}  // namespace slotstest
