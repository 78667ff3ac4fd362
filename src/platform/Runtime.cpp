#include "Runtime.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "Log.h"
#include "Loader.h"
#include "RecordStore.h"
#include "Sound.h"

namespace px {

namespace {

// Every live runtime, the newest last (tests may nest them).
std::vector<Runtime*>& liveRuntimes() {
  static std::vector<Runtime*> all;
  return all;
}

// Whether a weak pointer was ever bound to an owner (expired or not).
bool everOwned(const std::weak_ptr<DisplayObject>& w) {
  std::weak_ptr<DisplayObject> none;
  return w.owner_before(none) || none.owner_before(w);
}

}  // namespace

SystemClock::SystemClock()
    : start_(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                 .count()) {}

double SystemClock::nowMs() const {
  auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return double(us - start_) / 1000.0;
}

Runtime::Runtime(Services services) : services_(std::move(services)) {
#ifdef M_MMAP_THRESHOLD
  // Pictures are large and many are short-lived (a sheet goes once it is cut, a decoder's
  // buffers at once): each large block gets a mapping of its own, so freeing it gives the
  // memory back at once instead of leaving the heap grown (glibc would otherwise raise the
  // threshold as big blocks come and go, and keep them).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  if (!services_.clock) {
    ownClock_ = std::make_unique<SystemClock>();
    services_.clock = ownClock_.get();
  }
  if (!services_.sound) {
    ownSound_ = std::make_unique<NullSoundSystem>(services_.clock);
    services_.sound = ownSound_.get();
  }
  liveRuntimes().push_back(this);
  stage_ = make<Stage>();
  nextTickMs_ = services_.clock->nowMs();
}

Runtime::~Runtime() {
  prefetch_.stop();
  // What goes may post, release or stop timers from its destructor: each batch is taken
  // out of its list before it is dropped, and the rounds go on until nothing is left.
  stage_.reset();
  for (int round = 0; round < 16 && (!posted_.empty() || !releases_.empty()); ++round) {
    std::vector<std::function<void()>> dropped;
    dropped.swap(posted_);
    dropped.clear();
    freeReleased();
  }
  for (Timer* t : timers_) {
    t->runtime_ = nullptr;
    t->running_ = false;
  }
  timers_.clear();
  frameListeners_.clear();
  auto& all = liveRuntimes();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Runtime& Runtime::current() { return *liveRuntimes().back(); }
bool Runtime::exists() { return !liveRuntimes().empty(); }

SoundSystem& Runtime::sound() { return *services_.sound; }

RecordStore& Runtime::records() {
  if (!services_.records) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pattyhaus-records";
    logWarn("no record store given; records go to " + folder.string());
    ownRecords_ = std::make_unique<RecordStore>(folder);
    services_.records = ownRecords_.get();
  }
  return *services_.records;
}

void Runtime::setFrameRate(double fps) {
  if (!(fps > 0)) fps = 0;
  if (fps == frameRate_) return;
  frameRate_ = fps;
  if (fps > 0) nextTickMs_ = std::min(nextTickMs_, nowMs() + 1000.0 / fps);
}

void Runtime::prefetchImages(const std::vector<std::string>& urls) {
  prefetch_.start(urls, services_.assetsDir, {services_.images, library_.density(), library_.shownDensity()});
}

void Runtime::post(std::function<void()> task) {
  if (task) posted_.push_back(std::move(task));
}

void Runtime::releaseLater(std::shared_ptr<void> keepAlive) {
  if (keepAlive) releases_.push_back(std::move(keepAlive));
}

void Runtime::runPosted() {
  // Only what was queued before this turn: a task that posts runs its follow-up next turn.
  std::vector<std::function<void()>> batch;
  batch.swap(posted_);
  for (auto& task : batch) task();
}

void Runtime::runTimers() {
  double now = nowMs();
  std::vector<Timer*> due;
  for (Timer* t : timers_)
    if (t->running_ && t->dueMs_ <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->dueMs_ < b->dueMs_; });
  for (Timer* t : due) {
    // An earlier handler may have stopped or ended this one.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t->running_ || t->dueMs_ > now) continue;
    t->dueMs_ += t->delay;
    if (t->dueMs_ <= now) t->dueMs_ = now + t->delay;
    t->fire();
  }
}

void Runtime::advanceClips(DisplayObject& obj) {
  // Children are taken before the parent moves on: a child that its parent's new frame
  // brings in shows its first frame before it advances.
  std::vector<DisplayObjectPtr> kids;
  if (obj.isContainer()) kids = static_cast<Container&>(obj).children();
  if (auto* clip = dynamic_cast<Clip*>(&obj)) clip->advanceTimeline();
  for (const auto& k : kids)
    if (k->parent() == &obj) advanceClips(*k);
}

void Runtime::broadcastEnterFrame() {
  std::vector<std::uint64_t> serials;
  for (const auto& f : frameListeners_) serials.push_back(f.serial);
  for (std::uint64_t serial : serials) {
    // Entries join at the end and keep their order, so serials stay sorted; a handler may
    // have taken out any of them, this one included.
    auto it = std::lower_bound(frameListeners_.begin(), frameListeners_.end(), serial,
                               [](const FrameListener& f, std::uint64_t s) { return f.serial < s; });
    if (it == frameListeners_.end() || it->serial != serial) continue;
    FrameListener& f = *it;
    if (!everOwned(f.ref)) f.ref = f.obj->weak_from_this();
    std::shared_ptr<DisplayObject> keep = f.ref.lock();
    if (!keep && everOwned(f.ref)) continue;  // on its way out
    DisplayObject* obj = f.obj;
    Event e(EventType::ENTER_FRAME);
    e.target = e.currentTarget = obj;
    obj->dispatchEvent(e);
  }
}

void Runtime::freeReleased() {
  // Freeing may release more (a destructor's own releaseLater); those wait for next turn.
  std::vector<std::shared_ptr<void>> batch;
  batch.swap(releases_);
  batch.clear();
}

void Runtime::tick() {
  ++ticks_;
  runPosted();
  runTimers();
  advanceClips(*stage_);
  broadcastEnterFrame();
  freeReleased();
}

void Runtime::pump() {
  runPosted();
  runTimers();
  if (services_.fetcher) services_.fetcher->poll();
  services_.sound->update();
  freeReleased();
}

bool Runtime::step() {
  pump();
  if (frameRate_ <= 0) return false;
  double now = nowMs();
  // A clock stepped by whole frames may land a hair short of the frame in floating point.
  const double SLACK_MS = 0.01;
  if (now + SLACK_MS < nextTickMs_) return false;
  tick();
  nextTickMs_ += 1000.0 / frameRate_;
  // After a stall, one frame and then the normal rhythm, not a burst of frames.
  if (nextTickMs_ <= now) nextTickMs_ = now + 1000.0 / frameRate_;
  return true;
}

void Runtime::registerTimer(Timer* t) {
  if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void Runtime::unregisterTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Runtime::registerFrameListener(DisplayObject* obj) {
  for (const auto& f : frameListeners_)
    if (f.obj == obj) return;
  frameListeners_.push_back({obj, obj->weak_from_this(), ++frameListenerSerial_});
}

void Runtime::unregisterFrameListener(DisplayObject* obj) {
  frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                       [&](const FrameListener& f) { return f.obj == obj; }),
                        frameListeners_.end());
}

void Runtime::objectDestroyed(DisplayObject* obj) {
  for (Runtime* r : liveRuntimes()) r->unregisterFrameListener(obj);
}

void Runtime::timerDestroyed(Timer* t) {
  for (Runtime* r : liveRuntimes()) r->unregisterTimer(t);
}

ClipPtr makeClip(const std::string& symbolName) {
  if (!Runtime::exists()) {
    logError("missing art: symbol " + symbolName + " (no runtime)");
    return make<Clip>();
  }
  return Runtime::current().library().create(symbolName);
}

}  // namespace px
