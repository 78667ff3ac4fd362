/*
 * Owns the window and its SDL renderer, and drives a runtime from them. open() comes first, then
 * attach(), then run(), which loops over events, a runtime step, a possible redraw and a sleep.
 * renderFrame() records what the stage would draw and compares it with the last presented record,
 * so repaint_ has to be set whenever the window's contents may be lost although the stage is
 * unchanged. syncSize() keeps the stage and the input mapping in line with the window.
 */
#include "SdlApp.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace px::sdl {

SdlApp::SdlApp() = default;

// Goes from the innermost object outwards: the wrapper before the SDL renderer it uses, then the
// window, then the video subsystem. Each check allows for an open() that stopped partway.
SdlApp::~SdlApp() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApp::open(const Config& config, std::string& error) {
  // Each physical press must reach the stage once: no mouse events made from touches and
  // no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Pattyhaus", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 160);
  // No vsync is asked for, so the sleep in run() sets the pace.
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!sdlRenderer_) {
    px::logInfo(std::string("no GPU renderer (") + SDL_GetError() + "); drawing in software");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!sdlRenderer_) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    // The renderer's own flags decide, whichever of the two calls made it; renderFrame() picks its
    // drawing size by this.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    px::logInfo(std::string("renderer: ") + info.name);
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  return true;
}

// Only a pointer is kept, so the runtime must outlive its use here. The input object has to exist
// before syncSize(), which passes sizes to it.
void SdlApp::attach(px::Runtime& runtime) {
  runtime_ = &runtime;
  input_ = std::make_unique<SdlInput>(runtime.stage());
  runtime.stage().setTouchSupported(SDL_GetNumTouchDevices() > 0);
  syncSize();
}

// Window coordinates and drawable pixels differ on a HiDPI screen: a 960x640 window at scale 2 has
// 1920x1280 pixels. The stage takes the pixels, while input gets both sizes. If the output size
// can't be read, the two are taken as equal.
void SdlApp::syncSize() {
  if (!window_ || !runtime_) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  input_->setSizes(ww, wh, dw, dh);
  runtime_->stage().setSize(dw, dh);
}

void SdlApp::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    px::logWarn(std::string("cannot change full screen: ") + SDL_GetError());
  syncSize();
}

void SdlApp::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        syncSize();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        invalidate();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The device has lost its texture contents. The recorded frame would still compare equal, so
      // a repaint is forced as well.
      if (renderer_) renderer_->dropTextures();
      invalidate();
      break;
    case SDL_KEYDOWN:
      // Key repeats are left out, or holding the keys would flip the mode over and over. The press
      // that toggles is not passed on to the stage.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                            ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                             (e.key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
      }
      break;
    default:
      break;
  }
  if (input_) input_->handle(e);
}

// Whole-number division rounds down and the tighter side wins. At density 1, 1920x1280 gives
// min(4, 4) = 4 and 1000x400 gives min(2, 1) = 1; at density 2, 1920x1280 gives 2. A window below
// the detail size gives 0, raised to 1.
int SdlApp::softwareReduction(int w, int h, double artDensity) {
  const int d = std::max(1, static_cast<int>(artDensity));
  return std::max(1, std::min(w / (SOFTWARE_DETAIL_WIDTH * d), h / (SOFTWARE_DETAIL_HEIGHT * d)));
}

bool SdlApp::renderFrame() {
  if (!runtime_ || !renderer_) return false;
  const px::Stage& stage = runtime_->stage();
  const int factor =
      software_ ? softwareReduction(stage.stageWidth(), stage.stageHeight(), runtime_->library().shownDensity()) : 1;
  // Recorded at the scale it will be drawn at, so a changed factor can also make the frame differ.
  next_.recordStage(stage, factor > 1 ? px::Matrix{1.0 / factor, 0, 0, 1.0 / factor, 0, 0} : px::Matrix{});
  if (!repaint_ && next_ == shown_) {
    ++unchanged_;
    return false;
  }
  // The new record becomes the one to compare with, and the old one is reused for the next frame.
  std::swap(shown_, next_);
  repaint_ = false;
  if (factor > 1) renderer_->renderStageReduced(stage, factor);
  else renderer_->renderStage(stage);
  SDL_RenderPresent(sdlRenderer_);
  renderer_->endFrame();
  ++presented_;
  return true;
}

void SdlApp::run() {
  if (!runtime_) return;
  px::Runtime& rt = *runtime_;
  // Set one interval back, so the first pass draws even if no frame ticked.
  double lastDraw = -MIN_REDRAW_MS;
  double lastTick = rt.nowMs();
  while (!quit_) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (quit_) break;
    const bool ticked = rt.step();
    double now = rt.nowMs();
    if (ticked) lastTick = now;
    if (ticked || now - lastDraw >= MIN_REDRAW_MS) {
      renderFrame();
      // Updated even when renderFrame() found nothing new, so a still stage is compared again only
      // after a tick or MIN_REDRAW_MS.
      lastDraw = now;
    }
    // step() has already polled the downloads and driven the sound. Work queued for the
    // next turn (a chain of loads) goes on at once; otherwise sleep until the next frame is
    // due, waking at least every 10 ms for input and downloads (and at frame rate 0, for
    // the slow redraw).
    if (rt.hasPendingWork()) continue;
    // Read again because drawing took time. At 30 frames a second, with the last tick at 1000 and
    // now at 1028, about 5.3 ms remain and SDL_Delay gets 5. An overdue frame gives a negative
    // wait, raised to 1.
    now = rt.nowMs();
    double wait = 10;
    if (rt.frameRate() > 0) wait = std::min(wait, lastTick + 1000.0 / rt.frameRate() - now);
    SDL_Delay(Uint32(std::max(1.0, wait)));
  }
}

}  // namespace px::sdl
