// The desktop window and the main loop: one window (resizable, HiDPI aware), its renderer
// (GPU when there is one, else software), input, and the loop that steps the runtime,
// draws, drives the sound and sleeps until the next frame is due.
//
// A frame whose draws are the same as the last presented one's (see FrameRecord) is neither
// drawn nor presented: a still screen costs a walk of the tree, not a repaint. The window
// system's own reasons to repaint (exposed, resized, a lost device) always repaint.
#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "SdlInput.h"
#include "SdlRenderer.h"
#include "platform/FrameRecord.h"

namespace px {
class Runtime;
}

namespace px::sdl {

class SdlApp {
 public:
  struct Config {
    int width = 960, height = 640;  // window size, in window coordinates
    bool fullscreen = false;
  };
  // Drawn at least this often even when no frame ticks (frame rate 0).
  static constexpr double MIN_REDRAW_MS = 100;
  // A software renderer draws the stage at about this much detail per pixel of the art's
  // density and scales it up (see the benchmarks: drawing every device pixel of a large
  // window costs several times more, while art drawn one to one with its pixels is copied).
  static constexpr int SOFTWARE_DETAIL_WIDTH = 480, SOFTWARE_DETAIL_HEIGHT = 320;
  // How much smaller a software renderer draws for a drawable of w x h (1: full size), for
  // art of the given density: never so small that the art's own pixels are lost.
  static int softwareReduction(int w, int h, double artDensity = 1);

  SdlApp();
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Starts SDL's video and opens the window; false with `error` set when it can't.
  bool open(const Config& config, std::string& error);
  // Binds the runtime: the stage takes the drawable size and the touch support.
  void attach(px::Runtime& runtime);
  // Runs until the window is closed.
  void run();
  void requestQuit() { quit_ = true; }
  // One event: window, keys of the window, then input for the stage.
  void handleEvent(const SDL_Event& e);
  // Draws and presents the stage; false (nothing drawn) when it would show the same as the
  // last frame presented.
  bool renderFrame();
  void toggleFullscreen();
  // The next frame is drawn whatever it shows.
  void invalidate() { repaint_ = true; }
  std::uint64_t presentedFrames() const { return presented_; }
  std::uint64_t unchangedFrames() const { return unchanged_; }

  bool softwareRenderer() const { return software_; }
  SDL_Window* window() const { return window_; }
  SdlRenderer* renderer() const { return renderer_.get(); }

 private:
  void syncSize();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  px::Runtime* runtime_ = nullptr;
  bool videoStarted_ = false;
  bool software_ = false;
  bool quit_ = false;
  bool repaint_ = true;
  px::FrameRecord shown_, next_;  // the frame last presented, and the one about to be
  std::uint64_t presented_ = 0, unchanged_ = 0;
};

}  // namespace px::sdl
