// The handle the root object keeps on a concrete screen or day object forwards exactly the
// operations the class has, each to its own namesake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OwnedObject.h"

namespace ph::test {
namespace {

struct Calls {
  std::vector<std::string> made;
};

// Has every operation the root object calls.
struct EveryOperation {
  Calls* calls;
  void destroy() { calls->made.push_back("destroy"); }
  void updateScreen() { calls->made.push_back("updateScreen"); }
  void initStationUpgrades() { calls->made.push_back("initStationUpgrades"); }
  void updateManager() { calls->made.push_back("updateManager"); }
  void preloadCustomerBitmaps() { calls->made.push_back("preloadCustomerBitmaps"); }
  void startSpawningCustomers() { calls->made.push_back("startSpawningCustomers"); }
  void updateHUD() { calls->made.push_back("updateHUD"); }
  void startHUD() { calls->made.push_back("startHUD"); }
};

// A screen: destroy alone.
struct DestroyOnly {
  Calls* calls;
  void destroy() { calls->made.push_back("destroy"); }
};

void callAll(OwnedObject& o) {
  o.updateScreen();
  o.initStationUpgrades();
  o.updateManager();
  o.preloadCustomerBitmaps();
  o.startSpawningCustomers();
  o.updateHUD();
  o.startHUD();
  o.destroy();
}

TEST(OwnedObject, ForwardsEachOperationToItsNamesake) {
  Calls calls;
  OwnedPtr handle = owned(std::make_shared<EveryOperation>(EveryOperation{&calls}));
  callAll(*handle);
  EXPECT_EQ(calls.made, (std::vector<std::string>{"updateScreen", "initStationUpgrades", "updateManager",
                                                  "preloadCustomerBitmaps", "startSpawningCustomers", "updateHUD",
                                                  "startHUD", "destroy"}));
}

TEST(OwnedObject, OperationsAClassLacksDoNothing) {
  Calls calls;
  OwnedPtr handle = owned(std::make_shared<DestroyOnly>(DestroyOnly{&calls}));
  callAll(*handle);
  EXPECT_EQ(calls.made, std::vector<std::string>{"destroy"});
}

TEST(OwnedObject, NothingMadeGivesNoHandle) {
  EXPECT_EQ(owned(std::shared_ptr<DestroyOnly>()), nullptr);
}

}  // namespace
}  // namespace ph::test
