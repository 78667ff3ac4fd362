// The platform hook: the place where a device-specific extension would start. The desktop
// has none, so it only remembers the root object.
#pragma once

namespace ph {

class GameModule;

class ExtensionAndroidHelper {
 public:
  explicit ExtensionAndroidHelper(GameModule& gameObj) : gameObj(&gameObj) {}
  void initExtensions() {}
  GameModule* gameObj;
};

}  // namespace ph
