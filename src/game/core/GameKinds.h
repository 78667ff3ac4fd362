// The one table of what the root object owns: every screen and every day object, with its
// class, its typed field on GameModule, its role, whether this build has it, and (for the
// day's objects) its place in a frame of the day and in the start of the day.
//
// Everything else is made from these two tables: the kind enums and their counts, the kind
// names, the typed fields, the factory's create calls, the clearing of the fields and the
// orders of the day (see GameKinds below). Adding a screen or a day object is one row here
// (and, once its class exists, `1` in the built column and its header in GameFactory.cpp).
//
// Roles (core/OwnedObject.h) say which operations the root object calls on an object of the
// kind; a class that lacks one of its role's operations does not compile.
#pragma once
#include <array>
#include <cstddef>

#include "core/OwnedObject.h"

namespace ph {

// X(kind, class, field, role, built)
#define PH_SCREEN_KINDS(X)                                                     \
  X(Splash,        SplashScreen,      splashScreen,      OwnedScreen, 1)       \
  X(SlotSelect,    SlotSelectScreen,  slotSelectScreen,  OwnedScreen, 1)       \
  X(Intro,         IntroScreen,       introScreen,       OwnedScreen, 1)       \
  X(StartDay,      StartDayScreen,    startDayScreen,    OwnedScreen, 0)       \
  X(StartDayPanel, StartDayPanel,     startDayPanel,     OwnedScreen, 0)       \
  X(EndOfDay,      EndOfDayScreen,    endOfDayScreen,    OwnedScreen, 0)       \
  X(Shop,          ShopScreen,        shopScreen,        OwnedScreen, 0)       \
  X(PayDay,        PayDayScreen,      paydayScreen,      OwnedScreen, 0)       \
  X(NewCustomer,   NewCustomerScreen, newCustomerScreen, OwnedScreen, 0)       \
  X(NewTopping,    NewToppingScreen,  newToppingScreen,  OwnedScreen, 0)       \
  X(Menu,          MainMenuScreen,    mainMenuScreen,    OwnedScreen, 0)

// Rows in the order setupGame makes the day's objects (after the day's GameControls, which
// the root object makes itself) and removeGame destroys them.
//   frame:   the object's step in a frame of the day (0: the loop does not update it);
//   late:    1 when the step runs also once the day is over;
//   upgrade: its turn in startGame's initStationUpgrades calls (0: none).
// X(kind, class, field, role, built, frame, late, upgrade)
#define PH_DAY_OBJECT_KINDS(X)                                                                  \
  X(CustomerManager, CustomerManager, customerManager, OwnedCustomerManager, 1, 2, 0, 0)        \
  X(TicketManager,   TicketManager,   ticketManager,   OwnedManager,         1, 3, 0, 0)        \
  X(HUD,             GameHUD,         hud,             OwnedHud,             1, 1, 1, 0)        \
  X(OrderScreen,     OrderScreen,     orderScreen,     OwnedStation,         1, 8, 1, 3)        \
  X(GrillScreen,     GrillScreen,     grillScreen,     OwnedStation,         1, 7, 0, 1)        \
  X(BuildScreen,     BuildScreen,     buildScreen,     OwnedStation,         0, 6, 0, 2)        \
  X(TakeOrderScreen, TakeOrderScreen, takeOrderScreen, OwnedStation,         1, 4, 0, 4)        \
  X(GiveOrderScreen, GiveOrderScreen, giveOrderScreen, OwnedStation,         0, 5, 0, 5)

#define PH_KIND_ENUM(kind, ...) kind,
enum class ScreenKind { PH_SCREEN_KINDS(PH_KIND_ENUM) };
enum class DayObjectKind { PH_DAY_OBJECT_KINDS(PH_KIND_ENUM) };
#undef PH_KIND_ENUM

#define PH_KIND_COUNT(...) +1
inline constexpr int SCREEN_KIND_COUNT = 0 PH_SCREEN_KINDS(PH_KIND_COUNT);
inline constexpr int DAY_OBJECT_KIND_COUNT = 0 PH_DAY_OBJECT_KINDS(PH_KIND_COUNT);
#undef PH_KIND_COUNT

// The class name of a kind ("SplashScreen", "GameHUD").
const char* screenKindName(ScreenKind kind);
const char* dayObjectKindName(DayObjectKind kind);

namespace kinds {

struct DayRow {
  DayObjectKind kind;
  int frame;
  bool late;
  int upgrade;
  // What the frame's step calls: the update of the kind's role.
  void (OwnedObject::*update)();
};

#define PH_DAY_ROW(kind, cls, field, role, built, frame, late, upgrade) \
  DayRow{DayObjectKind::kind, frame, late != 0, upgrade, FrameOperation<role>::update},
inline constexpr std::array<DayRow, DAY_OBJECT_KIND_COUNT> DAY_ROWS = {PH_DAY_OBJECT_KINDS(PH_DAY_ROW)};
#undef PH_DAY_ROW

// The kinds whose `column` is non-zero, ordered by it.
template <int DayRow::*column>
constexpr auto orderedBy() {
  constexpr std::size_t n = [] {
    std::size_t count = 0;
    for (const DayRow& r : DAY_ROWS) count += r.*column != 0;
    return count;
  }();
  std::array<DayRow, n> out{};
  std::size_t at = 0;
  for (const DayRow& r : DAY_ROWS)
    if (r.*column != 0) out[at++] = r;
  // A plain insertion sort: the table is tiny and this runs at compile time.
  for (std::size_t i = 1; i < n; ++i)
    for (std::size_t j = i; j > 0 && out[j - 1].*column > out[j].*column; --j) {
      DayRow t = out[j];
      out[j] = out[j - 1];
      out[j - 1] = t;
    }
  return out;
}

// Whether this build has the day object of a kind (the table's built column).
#define PH_DAY_BUILT(kind, cls, field, role, built, ...) \
  case DayObjectKind::kind: return built != 0;
constexpr bool isBuilt(DayObjectKind k) {
  switch (k) { PH_DAY_OBJECT_KINDS(PH_DAY_BUILT) }
  return false;
}
#undef PH_DAY_BUILT

// A frame of the day, step by step; an order's numbers must be distinct.
inline constexpr auto FRAME_ORDER = orderedBy<&DayRow::frame>();
inline constexpr auto UPGRADE_ORDER = orderedBy<&DayRow::upgrade>();

template <std::size_t N>
constexpr bool distinct(const std::array<DayRow, N>& rows, int DayRow::*column) {
  for (std::size_t i = 1; i < N; ++i)
    if (rows[i - 1].*column == rows[i].*column) return false;
  return true;
}
static_assert(distinct(FRAME_ORDER, &DayRow::frame), "two day objects share a step of the frame");
static_assert(distinct(UPGRADE_ORDER, &DayRow::upgrade), "two day objects share a turn of the upgrades");

constexpr bool everyStepUpdates() {
  for (const DayRow& r : FRAME_ORDER)
    if (!r.update) return false;
  return true;
}
static_assert(everyStepUpdates(), "a day object in the frame has a role with nothing to update");

}  // namespace kinds
}  // namespace ph
