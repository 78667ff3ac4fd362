// library.json as the game meets it in its data folder: loaded from the file, then every
// symbol (up to 16 of them, which few inputs exceed) made, played (frames, labels, the last
// frame) and drawn, by the SDL renderer as the window is and by the software renderer as
// bitmaps are. Images named by the library resolve in a folder holding one PNG
// ("pixel.png") and one JPEG ("photo.jpg").
//
// Rules: nothing throws, hangs or reads out of bounds; a clip's frame stays within its
// timeline.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "platform/BitmapData.h"
#include "platform/SymbolLibrary.h"
#include "platform/sdl/Headless.h"

namespace phfuzz {

namespace {

namespace fs = std::filesystem;

// Enough symbols, labels and frames to reach every part of a timeline, few enough that one
// input stays quick (a symbol fanning out to the library's budget takes a good part of a
// second to make and draw).
constexpr std::size_t MAX_SYMBOLS = 16;
constexpr std::size_t MAX_LABELS = 4;
// The software renderer works pixel by pixel: a clip of thousands of objects (a symbol that
// fans out to the library's budget) is drawn by the SDL renderer only.
constexpr int MAX_SOFTWARE_DRAWN = 500;

int objectsIn(const px::DisplayObject& o) {
  int n = 1;
  if (o.isContainer())
    for (const auto& k : static_cast<const px::Container&>(o).children()) n += objectsIn(*k);
  return n;
}

void writeImages(const fs::path& folder) {
  auto pixel = px::BitmapData::create(3, 2, true, 0x80FF8000);
  pixel->setPixel32(0, 0, 0xFF0000FF);
  px::writePng(*pixel, (folder / "pixel.png").string());
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_FillRect(s, nullptr, 0xFF20A040);
    IMG_SaveJPG(s, (folder / "photo.jpg").c_str(), 90);
    SDL_FreeSurface(s);
  }
}

px::sdl::Headless& world() {
  static const fs::path& folder = scratchFolder("library");
  static bool images = (writeImages(folder), true);
  (void)images;
  static px::sdl::Headless headless(240, 160, folder);
  return headless;
}

void exercise(px::sdl::Headless& h, px::SymbolLibrary& lib, const std::string& name) {
  px::ClipPtr clip = lib.create(name);
  FUZZ_CHECK(clip != nullptr);
  h.stage().addChild(clip);
  h.stepFrames(2);
  std::shared_ptr<const px::SymbolDef> def = lib.symbol(name);
  std::size_t labels = 0;
  for (const auto& [label, frame] : def->labels) {
    if (++labels > MAX_LABELS) break;
    clip->gotoAndPlay(label);
    h.stepFrames(1);
  }
  clip->gotoAndStop(clip->totalFrames());
  FUZZ_CHECK(clip->currentFrame() >= 1 && clip->currentFrame() <= clip->totalFrames());
  (void)h.capture();
  if (objectsIn(*clip) <= MAX_SOFTWARE_DRAWN) {
    auto bitmap = px::BitmapData::create(96, 64, true, 0);
    bitmap->draw(*clip);
  }
  clip->removeFromParent();
}

}  // namespace

int library(const std::uint8_t* data, std::size_t size) {
  QuietLog quiet;
  px::sdl::Headless& h = world();
  const fs::path file = scratchFolder("library") / "library.json";
  FUZZ_CHECK(writeBytes(file, data, size));
  {
    px::SymbolLibrary lib;
    lib.loadFile(file);
    std::size_t made = 0;
    for (const std::string& name : lib.symbolNames()) {
      if (++made > MAX_SYMBOLS) break;
      exercise(h, lib, name);
    }
    // What the clips handed over goes before the library they point into.
    h.runtime().pump();
  }
  return 0;
}

}  // namespace phfuzz
