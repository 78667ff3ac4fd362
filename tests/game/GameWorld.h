// The one test world of the game: a headless runtime (fake clock, silent sound, a save folder
// of its own, the real text and image code unless replaced) and a root object built by the
// game's own set-up steps, initStage and initServices, so that every layer and long-lived
// object is there as in the game. The start-up loading (the shared sheets) runs only when a
// test asks for it (startLoading, or GameModule::initGame's third step by hand).
//
// Presses go in where the player sees an object (tap) or at logical stage points (pressAt),
// in device pixels, through the stage, as the window would send them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/GameModule.h"
#include "platform/Loader.h"
#include "platform/sdl/Headless.h"

namespace ph::test {

struct WorldOptions {
  // The window in device pixels; 960 x 640 fits the stage at twice its logical size.
  int width = 960, height = 640;
  // The generated art of the build (its library loaded unless loadLibrary is false), or
  // (generatedArt false) a folder of the world's own holding assets/, empty but for what the
  // test writes there, and records/, the save slots. `art` adds art of the test's own before the root object is made.
  bool generatedArt = true;
  bool loadLibrary = true;
  std::function<void(px::Runtime&)> art;
  // Touch input (presses as touch points) instead of the mouse.
  bool touch = false;
  px::ImageDecoder* decoder = nullptr;
  px::Fetcher* fetcher = nullptr;
};

class GameWorld {
 public:
  explicit GameWorld(WorldOptions options = {});
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  px::sdl::Headless headless;
  std::shared_ptr<GameModule> game;

  px::Runtime& runtime() { return headless.runtime(); }
  px::Stage& stage() { return headless.stage(); }
  px::FakeClock& clock() { return headless.clock(); }
  px::NullSoundSystem& sound() { return headless.sound(); }
  px::RecordStore& records() { return headless.records(); }
  // The folder the world's assets paths resolve in.
  const std::filesystem::path& assets() const { return assets_; }

  // n frames of the clock, each stepping the runtime (a tick when the frame rate allows).
  void frames(int n) { headless.stepFrames(n); }
  // Turns of the loop without a frame (posted completions, due timers, releases).
  void pump(int turns = 1);
  // Asks every shared sheet of the sheet cache to load and pumps the loop until all have
  // their frames (as the splash screen's loading does); a test failure when they never do.
  void loadSharedSheets();

  // Presses and releases the centre of the object's visible bounds; false when the press
  // does not reach the object there (hidden, covered or absent).
  bool tap(const px::DisplayObjectPtr& object, int pointer = 0);
  // Device pixels of a logical point of the stage (the resizer's space).
  px::Point toDevice(px::Point logical) const;
  void pressAt(px::Point logical, int pointer = 0);
  void moveTo(px::Point logical, int pointer = 0);
  void releaseAt(px::Point logical, int pointer = 0);

  // Sounds played so far, by name.
  int played(const std::string& sound) const;
  void forgetSounds() { headless.sound().history.clear(); }
  // The music track asked for last (the one fading in, or the one playing).
  std::string musicTrack() const;

  // Writes a record of a slot straight to the store.
  void writeSlot(int slot, const px::Record& record);

  // With PATTYHAUS_SCREENSHOTS naming a folder, writes the stage as drawn now there as
  // <name>.png (the pictures in docs/screenshots are made this way); otherwise nothing.
  void screenshotIfAsked(const std::string& name);

 private:
  std::filesystem::path assets_;
  bool ownAssets_ = false;
};

}  // namespace ph::test
