// What the root object calls on the screens and the day's objects it owns.
//
// The root object never needs the full class of a screen or a day object: it builds them
// through GameFactory and then sees each one through this interface. The kind table
// (core/GameKinds.h) gives each kind a role, and the role's handle below forwards exactly the
// operations of that role; a class missing one of them, or spelling it differently, does not
// compile. The operations a role does not have do nothing. Tests plug recording objects in
// directly.
#pragma once
#include <concepts>
#include <memory>

namespace ph {

class OwnedObject {
 public:
  virtual ~OwnedObject() = default;
  // Unhooks everything the object added; its memory is freed after the frame.
  virtual void destroy() = 0;
  // Stations (the lobby, grill, build, take-order and serving stations). The HUD slides
  // them in and out through the first two.
  virtual void activateScreen(int /*direction*/) {}
  virtual void deactivateScreen(int /*direction*/) {}
  virtual void updateScreen() {}
  virtual void initStationUpgrades() {}
  // The customer and ticket managers.
  virtual void updateManager() {}
  virtual void preloadCustomerBitmaps() {}
  virtual void startSpawningCustomers() {}
  // The HUD.
  virtual void updateHUD() {}
  virtual void startHUD() {}
};

using OwnedPtr = std::shared_ptr<OwnedObject>;

// ---- Roles ----------------------------------------------------------------------------------

template <class T>
concept ScreenRole = requires(T& t) { t.destroy(); };

// The station protocol: the HUD slides stations in and out through these, the loop updates
// them every frame, the day's start applies the bought upgrades.
template <class T>
concept StationRole = ScreenRole<T> && requires(T& t, int direction) {
  t.activateScreen(direction);
  t.deactivateScreen(direction);
  t.finishActivating();
  t.finishDeactivating();
  t.updateScreen();
  t.initStationUpgrades();
  { t.isActive } -> std::convertible_to<bool>;
  { t.isActivating } -> std::convertible_to<bool>;
  { t.isDeactivating } -> std::convertible_to<bool>;
};

template <class T>
concept ManagerRole = ScreenRole<T> && requires(T& t) { t.updateManager(); };

template <class T>
concept CustomerManagerRole = ManagerRole<T> && requires(T& t) {
  t.preloadCustomerBitmaps();
  t.startSpawningCustomers();
};

template <class T>
concept HudRole = ScreenRole<T> && requires(T& t) {
  t.updateHUD();
  t.startHUD();
};

// ---- Handles, one a role --------------------------------------------------------------------

template <ScreenRole T>
class OwnedScreen : public OwnedObject {
 public:
  explicit OwnedScreen(std::shared_ptr<T> object) : object(std::move(object)) {}
  std::shared_ptr<T> object;
  void destroy() override { object->destroy(); }
};

template <StationRole T>
class OwnedStation : public OwnedScreen<T> {
 public:
  using OwnedScreen<T>::OwnedScreen;
  void activateScreen(int direction) override { this->object->activateScreen(direction); }
  void deactivateScreen(int direction) override { this->object->deactivateScreen(direction); }
  void updateScreen() override { this->object->updateScreen(); }
  void initStationUpgrades() override { this->object->initStationUpgrades(); }
};

template <ManagerRole T>
class OwnedManager : public OwnedScreen<T> {
 public:
  using OwnedScreen<T>::OwnedScreen;
  void updateManager() override { this->object->updateManager(); }
};

template <CustomerManagerRole T>
class OwnedCustomerManager : public OwnedManager<T> {
 public:
  using OwnedManager<T>::OwnedManager;
  void preloadCustomerBitmaps() override { this->object->preloadCustomerBitmaps(); }
  void startSpawningCustomers() override { this->object->startSpawningCustomers(); }
};

template <HudRole T>
class OwnedHud : public OwnedScreen<T> {
 public:
  using OwnedScreen<T>::OwnedScreen;
  void updateHUD() override { this->object->updateHUD(); }
  void startHUD() override { this->object->startHUD(); }
};

// The operation a frame of the day calls on a handle of each role (nullptr: none).
template <template <class> class Role>
struct FrameOperation {
  static constexpr void (OwnedObject::*update)() = nullptr;
};
template <>
struct FrameOperation<OwnedStation> {
  static constexpr void (OwnedObject::*update)() = &OwnedObject::updateScreen;
};
template <>
struct FrameOperation<OwnedManager> {
  static constexpr void (OwnedObject::*update)() = &OwnedObject::updateManager;
};
template <>
struct FrameOperation<OwnedCustomerManager> {
  static constexpr void (OwnedObject::*update)() = &OwnedObject::updateManager;
};
template <>
struct FrameOperation<OwnedHud> {
  static constexpr void (OwnedObject::*update)() = &OwnedObject::updateHUD;
};

// Wraps an object the factory has just made in the handle of its role (nullptr stays nullptr).
template <template <class> class Role, class T>
OwnedPtr owned(const std::shared_ptr<T>& object) {
  if (!object) return nullptr;
  return std::make_shared<Role<T>>(object);
}

}  // namespace ph
