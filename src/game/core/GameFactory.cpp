#include "core/GameFactory.h"

#include <string>
#include <type_traits>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
// The classes of the kinds this build has (the table's built column).
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "screens/GameHUD.h"
#include "screens/GrillScreen.h"
#include "screens/IntroScreen.h"
#include "screens/OrderScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"
#include "screens/TakeOrderScreen.h"

namespace ph {

#define PH_KIND_NAME(kind, cls, ...) \
  case Kind::kind: return #cls;
const char* screenKindName(ScreenKind k) {
  using Kind = ScreenKind;
  switch (k) { PH_SCREEN_KINDS(PH_KIND_NAME) }
  return "?";
}
const char* dayObjectKindName(DayObjectKind k) {
  using Kind = DayObjectKind;
  switch (k) { PH_DAY_OBJECT_KINDS(PH_KIND_NAME) }
  return "?";
}
#undef PH_KIND_NAME

namespace {

// Makes one object into its typed field, or says that this build has no such kind. The
// class of a kind not built yet may be incomplete: only the built branch names it.
template <template <class> class Role, bool built, class T>
OwnedPtr makeKind(std::shared_ptr<T>& field, GameModule& game, const std::optional<YesterdayRecord>& yesterday,
                  const char* name) {
  if constexpr (built) {
    if constexpr (std::is_constructible_v<T, GameModule&, const std::optional<YesterdayRecord>&>) {
      field = std::make_shared<T>(game, yesterday);
    } else {
      field = std::make_shared<T>(game);
    }
    return owned<Role>(field);
  } else {
    (void)field;
    (void)game;
    (void)yesterday;
    // A screen or day object of a later stage of the game: the call is safe and says so.
    Tracer::warn(std::string(name) + " is not in this build.");
    return nullptr;
  }
}

}  // namespace

OwnedPtr GameFactory::createScreen(ScreenKind kind, GameModule& gameObj,
                                   const std::optional<YesterdayRecord>& yesterday) {
#define PH_MAKE_SCREEN(k, cls, field, role, built) \
  case ScreenKind::k: return makeKind<role, built>(gameObj.field, gameObj, yesterday, #cls);
  switch (kind) { PH_SCREEN_KINDS(PH_MAKE_SCREEN) }
#undef PH_MAKE_SCREEN
  return nullptr;
}

OwnedPtr GameFactory::createDayObject(DayObjectKind kind, GameModule& gameObj) {
#define PH_MAKE_DAY(k, cls, field, role, built, ...) \
  case DayObjectKind::k: return makeKind<role, built>(gameObj.field, gameObj, std::nullopt, #cls);
  switch (kind) { PH_DAY_OBJECT_KINDS(PH_MAKE_DAY) }
#undef PH_MAKE_DAY
  return nullptr;
}

}  // namespace ph
