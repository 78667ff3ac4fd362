// The restaurant floor on the game's test world: a slot, a day set up by the game's own
// setupGame, and, for the stations that are not in the build yet, plain test stations made by
// the day's factory so that the HUD can move between all five. A test station is a station
// of the common protocol whose clip is one flat rectangle over its content area; it records
// the station's own steps.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "art/MissingArtWatch.h"
#include "core/GameFactory.h"
#include "screens/StationScreen.h"

namespace ph {
class GameHUD;
class OrderScreen;
class CustomerManager;
class Customer;
}  // namespace ph

namespace ph::test {

class TestStation : public StationScreen {
 public:
  TestStation(GameModule& gameObj, const std::string& name);
  // "prepare", "deactivate", "leave", "beforeArrive", "arrive", in the order they ran.
  std::vector<std::string> steps;
  // Runs at the end of the station's leaving work (a serving station's, say).
  std::function<void()> onLeave;

 protected:
  void prepareActivating(int) override { steps.push_back("prepare"); }
  void prepareDeactivating(int) override { steps.push_back("deactivate"); }
  void leaveStation() override;
  void beforeArriving() override { steps.push_back("beforeArrive"); }
  void arriveStation() override { steps.push_back("arrive"); }
};

// Makes the day's objects as the game does, and a TestStation for each station kind this
// build does not have.
class FloorFactory : public GameFactory {
 public:
  OwnedPtr createDayObject(DayObjectKind kind, GameModule& gameObj) override;
  std::map<std::string, std::weak_ptr<TestStation>> stations;
};

struct FloorOptions {
  int width = 960, height = 640;
  bool testStations = true;  // false: the game's own factory, unbuilt stations absent
  bool sharedSheets = false;  // load the 117 shared sheets first (the peeking worker's)
  px::ImageDecoder* decoder = nullptr;
};

class FloorWorld {
 public:
  explicit FloorWorld(FloorOptions options = {});
  ~FloorWorld();

  MissingArtWatch watch;  // made first, so it hears everything
  GameWorld world;
  GameModule& game() { return *world.game; }
  FloorFactory* factory = nullptr;

  // A new slot on this day and rank; unlocks as a slot that reached that rank has them.
  void newSlot(int day, int rank = 1, const std::string& character = "dovran");
  // setupGame and frames until the day's sheets have loaded and the lobby has slid in.
  void startDay();
  // Frames until `done` holds (at most `limit`); false when it never did.
  bool framesUntil(const std::function<bool()>& done, int limit = 2000);

  GameHUD& hud();
  OrderScreen& lobby();
  CustomerManager& customers();
  // A station by name: the test station standing in for it, or the game's own once the
  // build has it (the kitchen stations join one by one).
  StationScreen* station(const std::string& name);
  // The test station of that name; none once the build has the station itself.
  TestStation* testStation(const std::string& name);
  // The first kitchen station this build does not have yet ("" once it has them all).
  static std::string firstStationNotBuilt();
  // Moves to a station through the HUD and runs frames until the move is over.
  bool moveTo(const std::string& target, int direction);
};

}  // namespace ph::test
