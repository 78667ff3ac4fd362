// Hands web links to the system's browser through SDL_OpenURL (no shell involved).
#pragma once
#include "platform/UrlOpener.h"

namespace px::sdl {

class SdlUrlOpener : public px::UrlOpener {
 protected:
  bool openSystem(const std::string& url) override;
};

}  // namespace px::sdl
