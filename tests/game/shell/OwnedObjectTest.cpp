// The handle the root object keeps on a concrete screen or day object forwards exactly the
// operations of the object's role, each to its own namesake; the others do nothing. (A class
// lacking one of its role's operations does not compile, which no test can show.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OwnedObject.h"

namespace ph::test {
namespace {

struct Calls {
  std::vector<std::string> made;
};

// Has every operation the root object calls, and the station's flags and slides.
struct EveryOperation {
  Calls* calls;
  bool isActive = false, isActivating = false, isDeactivating = false;
  void activateScreen(int) {}
  void deactivateScreen(int) {}
  void finishActivating() {}
  void finishDeactivating() {}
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

struct RoleCase {
  const char* name;
  OwnedPtr (*make)(Calls&);
  std::vector<std::string> forwarded;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

class OwnedObjectRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(OwnedObjectRoles, ForwardEachOperationOfTheRoleToItsNamesake) {
  Calls calls;
  OwnedPtr handle = GetParam().make(calls);
  callAll(*handle);
  EXPECT_EQ(calls.made, GetParam().forwarded);
}

template <template <class> class Role>
OwnedPtr every(Calls& calls) {
  return owned<Role>(std::make_shared<EveryOperation>(EveryOperation{&calls}));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, OwnedObjectRoles,
    ::testing::Values(
        RoleCase{"screen", every<OwnedScreen>, {"destroy"}},
        RoleCase{"station", every<OwnedStation>, {"updateScreen", "initStationUpgrades", "destroy"}},
        RoleCase{"manager", every<OwnedManager>, {"updateManager", "destroy"}},
        RoleCase{"customer_manager", every<OwnedCustomerManager>,
                 {"updateManager", "preloadCustomerBitmaps", "startSpawningCustomers", "destroy"}},
        RoleCase{"hud", every<OwnedHud>, {"updateHUD", "startHUD", "destroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnedObject, OperationsAClassLacksDoNothing) {
  Calls calls;
  OwnedPtr handle = owned<OwnedScreen>(std::make_shared<DestroyOnly>(DestroyOnly{&calls}));
  callAll(*handle);
  EXPECT_EQ(calls.made, std::vector<std::string>{"destroy"});
}

TEST(OwnedObject, NothingMadeGivesNoHandle) {
  EXPECT_EQ(owned<OwnedScreen>(std::shared_ptr<DestroyOnly>()), nullptr);
}

}  // namespace
}  // namespace ph::test
