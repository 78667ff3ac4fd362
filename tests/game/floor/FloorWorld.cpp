/*
 * Sets up a game world for the floor tests and steps it frame by frame until a condition holds.
 * The constructor installs the station factory, newSlot fills the save slot, and startDay then
 * builds the day from both, so they run in that order. Station lookups try the live test stations
 * first, then the game's own screens.
 */
#include "FloorWorld.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "platform/DisplayObject.h"
#include "screens/GameHUD.h"
#include "screens/GrillScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph::test {

namespace {

// The name serves as the key in FloorFactory::stations; nullptr hands the kind to the game's own
// factory.
const char* testStationName(DayObjectKind kind) {
  switch (kind) {
    case DayObjectKind::GrillScreen: return "grill";
    case DayObjectKind::BuildScreen: return "build";
    case DayObjectKind::GiveOrderScreen: return "giveOrder";
    default: return nullptr;
  }
}

WorldOptions worldOptions(const FloorOptions& o) {
  WorldOptions w;
  w.width = o.width;
  w.height = o.height;
  w.decoder = o.decoder;
  return w;
}

}  // namespace

TestStation::TestStation(GameModule& game, const std::string& name) : StationScreen(game, name) {
  clip = px::make<px::Clip>();
  auto content = px::make<px::Shape>();
  // The stations laid out in stage units cover -80..560.
  content->addRect(-MAX_SCREEN_OFFSET, 0, MAX_SCREEN_WIDTH, 320, 0xFF3A6EA5);
  clip->addChild(content);
}

// The step is recorded before the callback, so onLeave already finds "leave" in steps.
void TestStation::leaveStation() {
  steps.push_back("leave");
  if (onLeave) onLeave();
}

OwnedPtr FloorFactory::createDayObject(DayObjectKind kind, GameModule& game) {
  const char* name = testStationName(kind);
  if (!name) return GameFactory::createDayObject(kind, game);
  auto made = std::make_shared<TestStation>(game, name);
  // Held weakly, so the map never keeps a station alive; making the same kind again replaces the
  // entry.
  stations[name] = made;
  return owned<OwnedStation>(made);
}

FloorWorld::FloorWorld(FloorOptions options) : world(worldOptions(options)) {
  if (options.testStations) {
    auto made = std::make_unique<FloorFactory>();
    // The raw pointer is taken before the move, since the game owns the factory from then on.
    factory = made.get();
    world.game->factory = std::move(made);
  }
  if (options.sharedSheets) {
    world.game->startLoading();
    framesUntil([this] { return world.game->splashScreen != nullptr; }, 1000);
    world.game->removeSplashScreen();
  }
}

FloorWorld::~FloorWorld() {
  // The game goes first and the pump follows, so the art check also covers whatever the teardown
  // reports.
  world.game->removeGame();
  world.pump();
  EXPECT_TRUE(watch.noMissingArt());
}

void FloorWorld::newSlot(int day, int rank, const std::string& character) {
  UserData& user = *world.game->userData;
  user.createNewSlot(1, character == "selwa" ? "Selwa" : "Dovran", character);
  if (rank > 1) user.cheatLevelUp(rank);
  user.currentDay = day;
}

void FloorWorld::startDay() {
  world.game->setupGame();
  // A failed ASSERT returns from startDay only; the calling test carries on unless it checks for
  // the failure.
  ASSERT_TRUE(framesUntil([this] { return !world.game->preloadMC; }, 300)) << "the day's sheets never loaded";
  ASSERT_TRUE(framesUntil([this] { return !hud().duringTransition; }, 10)) << "the lobby never slid in";
}

bool FloorWorld::framesUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    world.frames(1);
  }
  // One last check after the final frame: a limit of 10 runs at most 10 frames but asks up to 11
  // times, and a limit of 0 still asks once.
  return done();
}

GameHUD& FloorWorld::hud() { return *world.game->hud; }
OrderScreen& FloorWorld::lobby() { return *world.game->orderScreen; }
CustomerManager& FloorWorld::customers() { return *world.game->customerManager; }

StationScreen* FloorWorld::station(const std::string& name) {
  if (TestStation* t = testStation(name)) return t;
  if (name == "order") return world.game->orderScreen.get();
  if (name == "takeOrder") return world.game->takeOrderScreen.get();
  if (name == "grill" && kinds::isBuilt(DayObjectKind::GrillScreen)) return world.game->grillScreen.get();
  return nullptr;
}

std::string FloorWorld::firstStationNotBuilt() {
  for (DayObjectKind kind : {DayObjectKind::GrillScreen, DayObjectKind::BuildScreen, DayObjectKind::TakeOrderScreen,
                             DayObjectKind::GiveOrderScreen})
    if (!kinds::isBuilt(kind)) return testStationName(kind);
  return "";
}

TestStation* FloorWorld::testStation(const std::string& name) {
  if (!factory) return nullptr;
  auto found = factory->stations.find(name);
  if (found == factory->stations.end()) return nullptr;
  // The lock lasts only for this call, so the returned pointer is non-owning and good only while
  // the station lives.
  std::shared_ptr<TestStation> s = found->second.lock();
  return s && !s->isDestroyed() ? s.get() : nullptr;
}

bool FloorWorld::moveTo(const std::string& target, int direction) {
  // False means either that the HUD refused the move or that it was still running after 20 frames.
  if (!hud().startTransition(target, direction)) return false;
  return framesUntil([this] { return !hud().duringTransition; }, 20);
}

}  // namespace ph::test
