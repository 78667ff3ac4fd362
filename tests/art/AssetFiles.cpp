/*
 * Reads the generated assets for the tests and measures pictures in the game's units. The library
 * JSON is parsed on first use and shared from then on; its density sets how far a loaded picture
 * is shrunk. The pixel helpers then work on that shrunk RGBA copy and do no bounds checks, so
 * callers keep rectangles inside the surface.
 */
#include "AssetFiles.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace arttest {

std::filesystem::path assetsDir() { return PATTYHAUS_TEST_ASSETS; }

const nlohmann::json& library() {
  static const nlohmann::json lib = [] {
    std::ifstream in(assetsDir() / "library.json");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or malformed file gives a discarded value, which becomes an
    // empty object.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json::object() : parsed;
  }();
  return lib;
}

int density() {
  const auto& lib = library();
  return lib.contains("density") && lib["density"].is_number_integer() ? lib["density"].get<int>() : 1;
}

Surface atLogicalSize(const SDL_Surface* stored) {
  Surface rgba(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(stored), SDL_PIXELFORMAT_RGBA32, 0));
  const int d = density();
  if (!rgba || d <= 1) return rgba;
  // Integer division drops leftover pixels at the right and bottom: 5 wide at density 2 gives 2.
  const int w = rgba->w / d, h = rgba->h / d;
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  // Each unit the alpha-weighted average of its pixels, as the game's reduction does.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      long a = 0, c[3] = {0, 0, 0};
      for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
          const auto* p = static_cast<const Uint8*>(rgba->pixels) + (y * d + j) * rgba->pitch + (x * d + i) * 4;
          a += p[3];
          for (int k = 0; k < 3; ++k) c[k] += long(p[k]) * p[3];
        }
      auto* q = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
      // Weighting by alpha keeps clear pixels from darkening edges: at density 2, one opaque pixel
      // of red 200 and three clear ones give red 200, alpha 64.
      for (int k = 0; k < 3; ++k) q[k] = Uint8(a ? (c[k] + a / 2) / a : 0);
      q[3] = Uint8((a + d * d / 2) / (d * d));
    }
  return out;
}

Surface loadImage(const std::string& relPath) {
  const std::string path = (assetsDir() / relPath).string();
  Surface raw(IMG_Load(path.c_str()));
  if (!raw) return nullptr;
  return atLogicalSize(raw.get());
}

Rgba pixel(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

Rgba meanColour(const SDL_Surface* s, int x, int y, int w, int h) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const Rgba p = pixel(s, xx, yy);
      if (p.a <= 128) continue;
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  if (n == 0) return {};
  // Colour is averaged over the counted pixels, but alpha over the whole rectangle: 50 of 100
  // gives 127.
  return {int(r / n), int(g / n), int(b / n), int(255 * n / (long(w) * h))};
}

int paintedPixels(const SDL_Surface* s, int x, int y, int w, int h) {
  int n = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) n += pixel(s, xx, yy).a > 8 ? 1 : 0;
  return n;
}

std::optional<nlohmann::json> findChild(const std::string& symbol, const std::string& path) {
  const auto& symbols = library().value("symbols", nlohmann::json::object());
  if (!symbols.contains(symbol)) return std::nullopt;
  // A copy, since each step replaces it with the next symbol.
  nlohmann::json current = symbols[symbol];
  std::stringstream steps(path);
  std::string step;
  std::optional<nlohmann::json> found;
  while (std::getline(steps, step, '.')) {
    found.reset();
    for (const auto& child : current.value("children", nlohmann::json::array()))
      if (child.value("name", "") == step) found = child;
    if (!found) return std::nullopt;
    if (found->value("kind", "symbol") == "symbol") {
      const std::string inner = found->value("symbol", "");
      current = symbols.contains(inner) ? symbols[inner] : nlohmann::json::object();
    } else {
      // Other kinds have no children to enter, so a further step ends in nullopt.
      current = nlohmann::json::object();
    }
  }
  return found;
}

}  // namespace arttest
