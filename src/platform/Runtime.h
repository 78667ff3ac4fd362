// The runtime: one per process (tests make their own). It owns the stage, the art library
// and the services, runs the frame ticker and the timers, and holds the queue of work that
// must happen on a later turn of the loop.
//
// One frame (tick), in this order:
//   1. posted tasks that were queued before the tick began (loader and fetch completions);
//   2. timers that are due, in order of their due time;
//   3. every playing clip in the stage's tree advances one frame, parents before children;
//   4. ENTER_FRAME goes to every object that listens for it, on or off the stage, in the
//      order the listeners were first added;
//   5. objects handed to releaseLater() are freed.
// The backend draws after each tick. With frame rate 0 no tick runs, but input, posted
// tasks, timers and drawing go on (pump()).
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ImagePrefetch.h"
#include "Stage.h"
#include "SymbolLibrary.h"

namespace px {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;  // milliseconds since some fixed start
};

class SystemClock : public Clock {
 public:
  SystemClock();
  double nowMs() const override;

 private:
  std::int64_t start_;
};

class FakeClock : public Clock {
 public:
  double nowMs() const override { return now_; }
  void advance(double ms) { now_ += ms; }
  void set(double ms) { now_ = ms; }

 private:
  double now_ = 0;
};

class SoundSystem;
class RecordStore;
class ImageDecoder;
class Fetcher;
class UrlOpener;

struct Services {
  Clock* clock = nullptr;            // required
  SoundSystem* sound = nullptr;      // a null sound system when none
  RecordStore* records = nullptr;
  ImageDecoder* images = nullptr;    // decodes PNG and JPEG
  Fetcher* fetcher = nullptr;        // network fetches (may be null: every fetch fails)
  UrlOpener* urls = nullptr;         // opening links outside the application
  std::filesystem::path assetsDir;   // where "assets/..." paths are read
};

class Runtime {
 public:
  explicit Runtime(Services services);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this process (the most recently constructed one still alive).
  static Runtime& current();
  static bool exists();

  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }
  SymbolLibrary& library() { return library_; }
  Clock& clock() { return *services_.clock; }
  SoundSystem& sound();
  RecordStore& records();
  ImageDecoder* imageDecoder() { return services_.images; }
  Fetcher* fetcher() { return services_.fetcher; }
  UrlOpener* urls() { return services_.urls; }
  const std::filesystem::path& assetsDir() const { return services_.assetsDir; }
  // Pictures of the assets folder decoded ahead on worker threads (see ImagePrefetch).
  ImagePrefetch& prefetch() { return prefetch_; }
  // Starts decoding these files of the assets folder ahead, at the library's density.
  void prefetchImages(const std::vector<std::string>& urls);
  double nowMs() const { return services_.clock->nowMs(); }

  // Frames per second: 30 by default; 1 and 0 are used by the game (0: no ticks; below 0
  // counts as 0). A change takes effect from the next step: speeding up never waits out
  // the old, longer frame.
  void setFrameRate(double fps);
  double frameRate() const { return frameRate_; }
  std::uint64_t tickCount() const { return ticks_; }

  // Queue work for a later turn of the loop (never runs inside the call).
  void post(std::function<void()> task);
  // Whether work is queued for the next turn (the loop then need not sleep).
  bool hasPendingWork() const { return !posted_.empty() || !releases_.empty(); }
  // Keep an object alive until the end of the current tick (or the next pump), so a
  // handler may end its own owner.
  void releaseLater(std::shared_ptr<void> keepAlive);

  // One frame as documented above.
  void tick();
  // A turn of the loop without a frame: posted tasks, due timers, the fetcher's and the
  // sound system's own work, and releases.
  void pump();
  // Called by the backend's loop: pump(), then a tick() when one is due by the clock and
  // the frame rate. Returns true when a tick ran.
  bool step();

  // Timers and ENTER_FRAME bookkeeping (used by Timer and DisplayObject).
  struct TimerEntry;
  void registerTimer(class Timer* t);
  void unregisterTimer(class Timer* t);
  void registerFrameListener(DisplayObject* obj);
  void unregisterFrameListener(DisplayObject* obj);
  // Called as a display object or a timer ends: every live runtime forgets it.
  static void objectDestroyed(DisplayObject* obj);
  static void timerDestroyed(class Timer* t);

 private:
  void runPosted();
  void runTimers();
  void advanceClips(DisplayObject& obj);
  void broadcastEnterFrame();
  void freeReleased();
  Services services_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<SoundSystem> ownSound_;
  std::unique_ptr<RecordStore> ownRecords_;
  std::shared_ptr<Stage> stage_;
  SymbolLibrary library_;
  ImagePrefetch prefetch_;  // after the library: its workers stop first
  double frameRate_ = 30;
  double nextTickMs_ = 0;
  std::uint64_t ticks_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<std::shared_ptr<void>> releases_;
  std::vector<class Timer*> timers_;
  // First-registration order; the raw pointer identifies, the weak one keeps it safe.
  struct FrameListener {
    DisplayObject* obj;
    std::weak_ptr<DisplayObject> ref;
    std::uint64_t serial;
  };
  std::vector<FrameListener> frameListeners_;
  std::uint64_t frameListenerSerial_ = 0;
};

// Repeating or one-shot timer on the runtime's clock. TIMER every `delayMs`; after
// `repeatCount` firings (0: for ever) it stops and sends TIMER_COMPLETE. A timer fires at
// most once a loop turn; after a stall it fires once and keeps its rhythm from then on.
// start() needs a live runtime (the current one then runs it).
class Timer : public EventDispatcher {
 public:
  Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;
  void start();
  void stop();
  void reset();  // stop and count from 0
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay = 0;
  int repeatCount = 0;

 private:
  friend class Runtime;
  void fire();
  Runtime* runtime_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool running_ = false;
  int count_ = 0;
  double dueMs_ = 0;
};

// Convenience: a new clip of a library symbol from the current runtime.
ClipPtr makeClip(const std::string& symbolName);

}  // namespace px
