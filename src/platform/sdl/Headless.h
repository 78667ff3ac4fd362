// A runtime with no window, for tests: a fake clock stepped as fast as the CPU allows, a
// silent sound system, a save folder of its own (removed with the harness), the real text
// rasterizer and image decoder, and screenshots drawn by the SDL software renderer.
//
// Input goes in stage positions (device pixels), as the backend would send it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Loader.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"

namespace px::sdl {

class SdlImageDecoder;
class SdlTextRasterizer;

class Headless {
 public:
  static constexpr double FRAME_MS = 1000.0 / 30.0;

  struct Options {
    int stageWidth = 960, stageHeight = 640;
    // Where "assets/..." paths resolve; its library.json is loaded when present and asked.
    std::filesystem::path assetsDir;
    bool loadLibrary = true;
    // The save slots' folder (made when missing, removed with the harness); a fresh
    // temporary one when empty.
    std::filesystem::path saveDir;
    // Stand-ins for the real image decoder and for the network (none: every fetch fails).
    px::ImageDecoder* decoder = nullptr;
    px::Fetcher* fetcher = nullptr;
  };
  explicit Headless(const Options& options);
  explicit Headless(int stageWidth = 960, int stageHeight = 640, std::filesystem::path assetsDir = {})
      : Headless(sized(stageWidth, stageHeight, std::move(assetsDir))) {}
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  px::Runtime& runtime() { return *runtime_; }
  px::Stage& stage() { return runtime_->stage(); }
  px::FakeClock& clock() { return clock_; }
  px::NullSoundSystem& sound() { return sound_; }
  px::RecordingUrlOpener& urls() { return urls_; }
  px::RecordStore& records() { return *records_; }
  const std::filesystem::path& saveDir() const { return saveDir_; }

  // n frames: each advances the clock by FRAME_MS and steps the runtime (so a frame ticks
  // unless the frame rate says otherwise).
  void stepFrames(int n);

  void press(double x, double y, int pointerId = 0);
  void release(double x, double y, int pointerId = 0);
  void move(double x, double y, int pointerId = 0);

  // "a/b/c" below `from` (the stage when null); nullptr when a step is missing.
  px::DisplayObjectPtr find(const std::string& path, const px::Container* from = nullptr);

  void setStageSize(int w, int h);
  // The stage as drawn now (its background colour under the tree).
  px::BitmapDataPtr capture();
  // capture() written as a PNG; false when it can't be written.
  bool screenshot(const std::string& path);

 private:
  static Options sized(int w, int h, std::filesystem::path assetsDir) {
    Options o;
    o.stageWidth = w;
    o.stageHeight = h;
    o.assetsDir = std::move(assetsDir);
    return o;
  }
  px::FakeClock clock_;
  px::NullSoundSystem sound_;
  px::RecordingUrlOpener urls_;
  std::filesystem::path saveDir_;
  std::unique_ptr<px::RecordStore> records_;
  std::unique_ptr<SdlImageDecoder> images_;
  std::unique_ptr<SdlTextRasterizer> text_;
  px::TextRasterizer* previousText_ = nullptr;  // put back when this harness goes
  std::unique_ptr<px::Runtime> runtime_;
};

}  // namespace px::sdl
