// The build and serving stations' tests: the game's test world with the generated art and the
// shared sheets loaded, a slot on a chosen day (adjusted by `beforeDay` before the day is set
// up), the day opened as the game opens it, and the player walked to the build station through
// the HUD's moves. Presses go in at logical stage points, as the window would send them.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "GameWorld.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "managers/TicketManager.h"
#include "models/Burger.h"
#include "models/BurgerPatty.h"
#include "models/CachedBitmapSheet.h"
#include "models/Ticket.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"

namespace ph::test {

struct KitchenOptions {
  int day = 5;
  std::function<void(UserData&)> beforeDay;
  int width = 960, height = 640;
};

class KitchenWorld : public GameWorld {
 public:
  explicit KitchenWorld(const KitchenOptions& o = {}) : GameWorld(worldOptions(o)) {
    loadSharedSheets();
    UserData& user = *game->userData;
    user.createNewSlot(1, "Ann", "dovran");
    user.currentDay = o.day;
    if (o.beforeDay) o.beforeDay(user);
    game->setupGame();
    for (int i = 0; i < 200 && !(hud() && hud()->currentStation == "order" && !hud()->duringTransition); ++i) {
      pump();
      frames(1);
    }
  }

  GameHUD* hud() const { return game->hud.get(); }
  BuildScreen& build() const { return *game->buildScreen; }
  GiveOrderScreen& serving() const { return *game->giveOrderScreen; }
  TicketManager& tickets() const { return *game->ticketManager; }
  Burger& burger() const { return *game->buildScreen->currentBurger; }

  bool goTo(const std::string& station, int direction) {
    if (!hud()->startTransition(station, direction)) return false;
    for (int i = 0; i < 20 && hud() && hud()->duringTransition; ++i) frames(1);
    return hud() && hud()->currentStation == station && !hud()->duringTransition;
  }
  // The lobby to the build station, and frames until the row has turned to the bottom bun.
  bool toBuild() {
    if (!goTo("grill", -1) || !goTo("build", -1)) return false;
    for (int i = 0; i < 200 && (build().isScrollingToBun || build().switchingBins); ++i) frames(1);
    return !build().isScrollingToBun;
  }

  // A press and release on the counter below the burger.
  void tapDropArea() {
    pressAt({330, 296});
    releaseAt({330, 296});
  }
  // The row dragged by dx and held still until a release stops it dead.
  void dragRow(double dx) {
    pressAt({240, 80});
    moveTo({240 + dx, 80});
    frames(5);
    releaseAt({240 + dx, 80});
    frames(1);
  }
  // A cooked patty straight into the build station's queue, as the grill's bin hands it over.
  std::shared_ptr<BurgerPatty> queuePatty(double top, double bottom) {
    auto patty = std::make_shared<BurgerPatty>(*game, nullptr, 0, 0);
    patty->topTime = top;
    patty->bottomTime = bottom;
    patty->inCookedBin = true;
    build().addPattyToQueue(patty);
    return patty;
  }

 private:
  static WorldOptions worldOptions(const KitchenOptions& o) {
    WorldOptions w;
    w.width = o.width;
    w.height = o.height;
    return w;
  }
};

}  // namespace ph::test
