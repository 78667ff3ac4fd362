#include "SdlUrlOpener.h"

#include <SDL.h>

#include "platform/Log.h"

namespace px::sdl {

bool SdlUrlOpener::openSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    px::logWarn("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace px::sdl
