/*
 * Links go out in two steps: openSystem asks systemOpener whether the handler program can be
 * found, and calls SDL only if so. Where openerName is empty the search is skipped and SDL alone
 * decides.
 */
#include "SdlUrlOpener.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "platform/Log.h"

namespace px::sdl {

namespace {

// The program SDL_OpenURL runs on this platform; empty where SDL talks to the system itself.
constexpr const char* openerName() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
  return "xdg-open";
#else
  return "";
#endif
}

}  // namespace

// An empty path still counts as found, so openSystem goes on to SDL; nullopt, after the whole PATH
// was searched, makes it give up first.
std::optional<std::filesystem::path> SdlUrlOpener::systemOpener() {
  const std::string_view name = openerName();
  if (name.empty()) return std::filesystem::path();
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    // An empty entry, as between the colons of /usr/bin::/bin, is skipped rather than searched as
    // the current directory.
    if (dir.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

bool SdlUrlOpener::openSystem(const std::string& url) {
  if (!systemOpener()) {
    px::logWarn("cannot open " + url + ": no " + openerName() + " on the PATH to hand links to the browser");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    px::logWarn("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace px::sdl
