// The grill's tests: the game's test world with the generated art and the shared sheets
// loaded, a slot on a chosen day with chosen grill upgrades, the day opened as the game opens
// it, and the player walked to the grill through the HUD's move. Presses go in at logical
// stage points, as the window would send them.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "GameWorld.h"
#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/Upgrade.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "models/BurgerPatty.h"
#include "models/CachedBitmapSheet.h"
#include "screens/GameHUD.h"
#include "screens/GrillScreen.h"

namespace ph::test {

struct GrillOptions {
  int day = 2;
  std::initializer_list<const char*> upgrades = {};
  bool touch = false;
  int width = 960, height = 640;
};

class GrillWorld : public GameWorld {
 public:
  explicit GrillWorld(const GrillOptions& o = {}) : GameWorld(worldOptions(o)) {
    loadSharedSheets();
    UserData& user = *game->userData;
    user.createNewSlot(1, "Ann", "dovran");
    user.currentDay = o.day;
    user.totalTips = 100000000;
    for (const char* tag : o.upgrades) own(tag);
    game->setupGame();
    // The day opens at once (no screens between days in this build): wait for the lobby.
    for (int i = 0; i < 200 && !(hud() && hud()->currentStation == "order" && !hud()->duringTransition); ++i) {
      pump();
      frames(1);
    }
  }

  GameHUD* hud() const { return game->hud.get(); }
  GrillScreen& grill() const { return *game->grillScreen; }
  double timer() const { return game->controls ? game->controls->gameplayTimer : 0; }

  // A move through the HUD, waited for until it has arrived.
  bool goTo(const std::string& station, int direction) {
    if (!hud()->startTransition(station, direction)) return false;
    for (int i = 0; i < 20 && hud() && hud()->duringTransition; ++i) frames(1);
    return hud() && hud()->currentStation == station && !hud()->duringTransition;
  }
  bool toGrill() { return goTo("grill", -1); }

  // A press and release (a drag) at logical points, with moves between them.
  void drag(px::Point from, px::Point to, int pointer = 0, int framesHeld = 1) {
    pressAt(from, pointer);
    moveTo(to, pointer);
    frames(framesHeld);
    releaseAt(to, pointer);
  }

  // Where the player sees the raw stack's top patty, and a slot's centre.
  px::Point stackPoint() const { return {grill().rawstack->x + 49, grill().rawstack->y + 20}; }
  px::Point slotCentre(int column, int row) const {
    return {grill().slotX(column) + 43, grill().slotY(row) + 23};
  }
  px::Point centreOf(const BurgerPatty& p) const { return {p.clip->x + 43, p.clip->y + 23}; }

  // A raw patty dragged from the stack onto a slot and left to land there.
  std::shared_ptr<BurgerPatty> placePatty(int column, int row) {
    drag(stackPoint(), slotCentre(column, row));
    frames(8);
    return grill().grillArray[row][column].get();
  }

  void own(const std::string& tag) {
    for (int b = 1;; ++b) {
      const Upgrade* u = game->gameData->getUpgradeFromBonusIndex(b);
      ASSERT_NE(u, nullptr) << "no upgrade " << tag;
      if (u->tag == tag) {
        ASSERT_TRUE(game->userData->purchaseBonus(b));
        return;
      }
    }
  }

  // The volume of the live channel of a looping sound, or -1 when none plays.
  double loopVolume(const px::SoundChannel& channel) {
    return channel && sound().isPlaying(channel) ? sound().volume(channel) : -1;
  }

 private:
  static WorldOptions worldOptions(const GrillOptions& o) {
    WorldOptions w;
    w.width = o.width;
    w.height = o.height;
    w.touch = o.touch;
    return w;
  }
};

}  // namespace ph::test
