/*
 * Builds a complete runtime around a fake clock, a silent sound system and a save folder, then
 * lets a caller step it, send it pointer input and read back what it draws. The constructor hands
 * the runtime pointers to services this object owns or was given, and swaps in its own text
 * rasterizer for the whole process. The destructor undoes this in reverse, with the runtime going
 * first. capture() draws the current stage into a memory surface, and screenshot() writes that as
 * a PNG.
 */
#include "Headless.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <unistd.h>

#include "SdlImageDecoder.h"
#include "SdlRenderer.h"
#include "SdlTextRasterizer.h"
#include "platform/Log.h"

namespace px::sdl {

namespace {

// The process id separates concurrent runs and the shared counter separates harnesses within one
// process. create_directory gives false for a folder that already exists, so a leftover name is
// passed over and the next number tried. After 1000 failures the path is empty.
std::filesystem::path makeSaveDir() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    auto dir = base / ("pattyhaus-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  px::logError("cannot make a save folder for the test run");
  return {};
}

}  // namespace

// records_ is built from saveDir_, so saveDir_ must stay declared before it in the class: members
// are initialised in declaration order.
Headless::Headless(const Options& options)
    : saveDir_(options.saveDir.empty() ? makeSaveDir() : options.saveDir),
      records_(std::make_unique<px::RecordStore>(saveDir_)),
      images_(std::make_unique<SdlImageDecoder>()),
      text_(std::make_unique<SdlTextRasterizer>()) {
  std::error_code made;
  std::filesystem::create_directories(saveDir_, made);
  px::Services services;
  services.clock = &clock_;
  services.sound = &sound_;
  services.records = records_.get();
  services.images = options.decoder ? options.decoder : images_.get();
  services.fetcher = options.fetcher;
  services.urls = &urls_;
  services.assetsDir = options.assetsDir;
  // Taken before the swap, so that the destructor can put it back.
  previousText_ = &px::textRasterizer();
  if (text_->ok()) px::setTextRasterizer(text_.get());
  runtime_ = std::make_unique<px::Runtime>(services);
  runtime_->stage().setSize(options.stageWidth, options.stageHeight);
  const std::filesystem::path& assets = options.assetsDir;
  std::error_code ec;
  if (options.loadLibrary && !assets.empty() && std::filesystem::is_regular_file(assets / "library.json", ec))
    runtime_->library().loadFile(assets / "library.json");
}

Headless::~Headless() {
  // The runtime holds pointers to the other members, so it goes before any of them.
  runtime_.reset();
  // Restores the old rasterizer only if this harness's own is still installed; one set since then
  // by other code stays.
  if (&px::textRasterizer() == text_.get()) px::setTextRasterizer(previousText_);
  text_.reset();
  std::error_code ec;
  // An empty path means no folder could be made, and there is nothing to remove.
  if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
}

void Headless::stepFrames(int n) {
  for (int i = 0; i < n; ++i) {
    // The clock moves before the step, so each step sees the new time: 30 frames advance it by
    // 1000 ms.
    clock_.advance(FRAME_MS);
    runtime_->step();
  }
}

void Headless::press(double x, double y, int pointerId) { stage().pointerDown(pointerId, x, y); }
void Headless::release(double x, double y, int pointerId) { stage().pointerUp(pointerId, x, y); }
void Headless::move(double x, double y, int pointerId) { stage().pointerMove(pointerId, x, y); }

px::DisplayObjectPtr Headless::find(const std::string& path, const px::Container* from) {
  return (from ? from : static_cast<const px::Container*>(&stage()))->findByPath(path);
}

void Headless::setStageSize(int w, int h) { stage().setSize(w, h); }

px::BitmapDataPtr Headless::capture() {
  // At least 1x1, so a stage without area still gives an image.
  const int w = std::max(1, stage().stageWidth()), h = std::max(1, stage().stageHeight());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    px::logError(std::string("cannot make a surface: ") + SDL_GetError());
    return nullptr;
  }
  px::BitmapDataPtr out;
  if (SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner scope destroys this wrapper while the SDL renderer it draws with still exists.
      SdlRenderer renderer(sdlRenderer);
      renderer.renderStage(stage());
      // SDL may hold draw commands back in a batch; they must reach the surface before its pixels
      // are read.
      SDL_RenderFlush(sdlRenderer);
    }
    SDL_DestroyRenderer(sdlRenderer);
    std::vector<std::uint32_t> pixels(std::size_t(w) * h);
    // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
    for (int row = 0; row < h; ++row)
      std::memcpy(pixels.data() + std::size_t(row) * w, static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch,
                  std::size_t(w) * 4);
    // The stage is opaque: its background is drawn under everything.
    for (auto& p : pixels) p |= 0xFF000000u;
    out = px::BitmapData::fromPixels(w, h, std::move(pixels), false);
  } else {
    px::logError(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return out;
}

bool Headless::screenshot(const std::string& path) {
  auto data = capture();
  return data && px::writePng(*data, path);
}

}  // namespace px::sdl
