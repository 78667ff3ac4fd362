// Makes the screens and the day's objects for the root object.
//
// Each create call builds one object of the kind table (core/GameKinds.h) with the root
// object, stores it in the root object's typed field (`gameObj.splashScreen`,
// `gameObj.hud`, ...) so that objects made later can reach it, and returns the root object's
// own handle on it, of the kind's role (core/OwnedObject.h). A kind that is not part of the
// game yet gives nullptr (logged), and the root object then carries on without it.
//
// This file's .cpp is the one place that names the concrete classes. Tests hand the root
// object a factory of their own (GameModule::factory) that makes recording objects.
#pragma once
#include <optional>

#include "core/GameKinds.h"
#include "core/OwnedObject.h"
#include "core/YesterdayRecord.h"

namespace ph {

class GameModule;

class GameFactory {
 public:
  virtual ~GameFactory() = default;
  // `yesterday` is read only by the screens that take it (the between-days panel).
  virtual OwnedPtr createScreen(ScreenKind kind, GameModule& gameObj,
                                const std::optional<YesterdayRecord>& yesterday);
  virtual OwnedPtr createDayObject(DayObjectKind kind, GameModule& gameObj);
};

}  // namespace ph
