// Hands web links to the system's browser through SDL_OpenURL (no shell involved).
//
// On Linux SDL starts "xdg-open" from the PATH in a process of its own and reports success
// even when there is no such program, so the opener looks for it first: without one, the
// link is refused and the log says why.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/UrlOpener.h"

namespace px::sdl {

class SdlUrlOpener : public px::UrlOpener {
 public:
  // The program the system opens links with, from the PATH; nullopt when there is none.
  static std::optional<std::filesystem::path> systemOpener();

 protected:
  bool openSystem(const std::string& url) override;
};

}  // namespace px::sdl
