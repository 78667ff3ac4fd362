// Reading the generated assets folder in tests.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace arttest {

std::filesystem::path assetsDir();
// assets/library.json, parsed once; an empty object when it cannot be read.
const nlohmann::json& library();

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Pixels per unit of the generated pictures (the library's "density").
int density();
// The picture at a path below assets/, converted to 32-bit RGBA at the game's own units
// (the library's density averaged out, as a window of the stage's own size shows it); null
// when unreadable. The checks below are all in those units.
Surface loadImage(const std::string& relPath);
// The same for a picture already loaded at its stored size.
Surface atLogicalSize(const SDL_Surface* stored);

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};
Rgba pixel(const SDL_Surface* s, int x, int y);
// The mean colour of the opaque pixels (alpha above 128) of a rectangle; alpha is the share
// of such pixels, 0 to 255.
Rgba meanColour(const SDL_Surface* s, int x, int y, int w, int h);

// How many pixels of a rectangle hold any paint at all.
int paintedPixels(const SDL_Surface* s, int x, int y, int w, int h);

// The placement of a symbol found by a dotted path of instance names ("messages.message_txt"),
// descending through "symbol" children; nullopt when a step is missing.
std::optional<nlohmann::json> findChild(const std::string& symbol, const std::string& path);

}  // namespace arttest
