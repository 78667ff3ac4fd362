// What the root object calls on the screens and the day's objects it owns.
//
// The root object never needs the full class of a screen or a day object: it builds them
// through GameFactory and then sees each one through this interface. OwnedObjectOf<T> wraps
// any class that has some of these operations (a `destroy()` at least) and forwards the ones
// it has; the others do nothing. Tests plug recording objects in directly.
#pragma once
#include <memory>

namespace ph {

class OwnedObject {
 public:
  virtual ~OwnedObject() = default;
  // Unhooks everything the object added; its memory is freed after the frame.
  virtual void destroy() = 0;
  // Stations (the lobby, grill, build, take-order and serving stations).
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

template <class T>
class OwnedObjectOf : public OwnedObject {
 public:
  explicit OwnedObjectOf(std::shared_ptr<T> object) : object(std::move(object)) {}
  std::shared_ptr<T> object;

  void destroy() override { object->destroy(); }
  void updateScreen() override {
    if constexpr (requires(T& t) { t.updateScreen(); }) object->updateScreen();
  }
  void initStationUpgrades() override {
    if constexpr (requires(T& t) { t.initStationUpgrades(); }) object->initStationUpgrades();
  }
  void updateManager() override {
    if constexpr (requires(T& t) { t.updateManager(); }) object->updateManager();
  }
  void preloadCustomerBitmaps() override {
    if constexpr (requires(T& t) { t.preloadCustomerBitmaps(); }) object->preloadCustomerBitmaps();
  }
  void startSpawningCustomers() override {
    if constexpr (requires(T& t) { t.startSpawningCustomers(); }) object->startSpawningCustomers();
  }
  void updateHUD() override {
    if constexpr (requires(T& t) { t.updateHUD(); }) object->updateHUD();
  }
  void startHUD() override {
    if constexpr (requires(T& t) { t.startHUD(); }) object->startHUD();
  }
};

// Wraps an object the factory has just made (nullptr stays nullptr).
template <class T>
OwnedPtr owned(const std::shared_ptr<T>& object) {
  if (!object) return nullptr;
  return std::make_shared<OwnedObjectOf<T>>(object);
}

}  // namespace ph
