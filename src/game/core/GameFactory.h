// Makes the screens and the day's objects for the root object.
//
// Each create call builds one object with the root object, stores it in the root object's
// typed field (`gameObj.splashScreen`, `gameObj.hud`, ...) so that objects made later can
// reach it, and returns the root object's own handle on it (see OwnedObject). A kind that is
// not part of the game yet gives nullptr, and the root object then carries on without it.
//
// This file's .cpp is the one place that names the concrete classes. Tests hand the root
// object a factory of their own (GameModule::factory) that makes recording objects.
#pragma once
#include <optional>

#include "core/OwnedObject.h"
#include "core/YesterdayRecord.h"

namespace ph {

class GameModule;

enum class ScreenKind {
  Splash, SlotSelect, Intro, StartDay, StartDayPanel, EndOfDay, Shop, PayDay, NewCustomer,
  NewTopping, Menu
};
inline constexpr int SCREEN_KIND_COUNT = 11;

// In the order setupGame makes them; the day's GameControls is made by the root object.
enum class DayObjectKind {
  CustomerManager, TicketManager, HUD, OrderScreen, GrillScreen, BuildScreen, TakeOrderScreen,
  GiveOrderScreen
};
inline constexpr int DAY_OBJECT_KIND_COUNT = 8;

const char* screenKindName(ScreenKind kind);
const char* dayObjectKindName(DayObjectKind kind);

class GameFactory {
 public:
  virtual ~GameFactory() = default;
  // `yesterday` is read only for the between-days panel.
  virtual OwnedPtr createScreen(ScreenKind kind, GameModule& gameObj,
                                const std::optional<YesterdayRecord>& yesterday);
  virtual OwnedPtr createDayObject(DayObjectKind kind, GameModule& gameObj);
};

}  // namespace ph
