// Shared pieces of the shell's tests: a headless runtime on a fake clock with a scratch
// assets folder, an image decoder for tiny test "images", and recording stand-ins for the
// screens and the day's objects.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "core/GameFactory.h"
#include "core/GameModule.h"
#include "core/OwnedObject.h"
#include "platform/Loader.h"
#include "platform/Log.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"

namespace ph::test {

// A test image file holds its size as text, "W H". Each pixel encodes where it came from,
// 0xFF000000 | x << 12 | y, so a cut frame shows which part of the image it copied.
class SizeTextDecoder : public px::ImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override {
    int w = 0, h = 0;
    std::string text(bytes.begin(), bytes.end());
    if (std::sscanf(text.c_str(), "%d %d", &w, &h) != 2 || w <= 0 || h <= 0) {
      error = "not a test image";
      return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = pixelAt(x, y);
    return px::BitmapData::fromPixels(w, h, std::move(pixels));
  }
  static std::uint32_t pixelAt(int x, int y) {
    return 0xFF000000u | (static_cast<std::uint32_t>(x) & 0xFFF) << 12 | (static_cast<std::uint32_t>(y) & 0xFFF);
  }
};

// Captures Tracer's output for the length of a test.
class TraceCapture {
 public:
  TraceCapture() {
    old_ = Tracer::setOutput([this](int level, const std::string& text) { lines.push_back({level, text}); });
  }
  ~TraceCapture() { Tracer::setOutput(old_); }
  struct Line {
    int level;
    std::string text;
  };
  std::vector<Line> lines;
  int count(int level, const std::string& text) const {
    int n = 0;
    for (const Line& l : lines) n += l.level == level && l.text.find(text) != std::string::npos;
    return n;
  }

 private:
  Tracer::Output old_;
};

// A headless runtime: fake clock, null sound, scratch assets and records.
class HeadlessRuntime {
 public:
  HeadlessRuntime() {
    oldSink = px::setLogSink([this](px::LogLevel level, const std::string& text) { platformLog.push_back({level, text}); });
    static std::mt19937_64 names{std::random_device{}()};
    root = std::filesystem::temp_directory_path() / ("ph_shell_" + std::to_string(names()));
    assets = root / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(root / "records");
    records = std::make_unique<px::RecordStore>(root / "records");
    px::Services services;
    services.clock = &clock;
    services.sound = &sound;
    services.records = records.get();
    services.images = &decoder;
    services.urls = &urls;
    services.assetsDir = assets;
    runtime = std::make_unique<px::Runtime>(services);
  }
  ~HeadlessRuntime() {
    // A root object still on the stage goes while the runtime it uses is whole.
    runtime->stage().removeChildren();
    runtime->pump();
    runtime.reset();
    px::setLogSink(oldSink);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Ends a root object while everything it logs into is still alive.
  void finish(std::shared_ptr<GameModule>& game) {
    if (game) game->removeFromParent();
    game.reset();
    runtime->pump();
  }

  // Writes a test image of w x h at assets/<relative>.
  void writeImage(const std::string& relative, int w, int h) {
    auto path = assets / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << w << " " << h;
  }
  void writeJunk(const std::string& relative) {
    auto path = assets / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "junk";
  }
  // Runs turns of the loop (posted completions, timers, releases) without a frame.
  void pump(int turns = 3) {
    for (int i = 0; i < turns; ++i) runtime->pump();
  }
  void tick() { runtime->tick(); }
  // Advances the clock in steps of `stepMs`, pumping after each.
  void advance(double ms, double stepMs = 100) {
    for (double done = 0; done + 1e-9 < ms; done += stepMs) {
      clock.advance(std::min(stepMs, ms - done));
      runtime->pump();
    }
  }

  std::filesystem::path root, assets;
  px::FakeClock clock;
  px::NullSoundSystem sound;
  SizeTextDecoder decoder;
  px::RecordingUrlOpener urls;
  std::unique_ptr<px::RecordStore> records;
  std::unique_ptr<px::Runtime> runtime;
  // The runtime's own log lines (missing files and the like), kept off the test output.
  std::vector<std::pair<px::LogLevel, std::string>> platformLog;
  px::LogSink oldSink;
};

// One log of calls shared by every stand-in of a test, as "Name.operation".
using CallLog = std::vector<std::string>;

// A screen or day object that records every call the root object makes on it.
class RecordingObject : public OwnedObject {
 public:
  RecordingObject(std::string name, CallLog& log) : name(std::move(name)), log(log) {}
  std::string name;
  CallLog& log;
  bool destroyed = false;
  // Runs inside the named operation (after it is recorded), e.g. to end the day.
  std::function<void(const std::string& op)> onCall;

  void destroy() override { record("destroy"); destroyed = true; }
  void updateScreen() override { record("updateScreen"); }
  void initStationUpgrades() override { record("initStationUpgrades"); }
  void updateManager() override { record("updateManager"); }
  void preloadCustomerBitmaps() override { record("preloadCustomerBitmaps"); }
  void startSpawningCustomers() override { record("startSpawningCustomers"); }
  void updateHUD() override { record("updateHUD"); }
  void startHUD() override { record("startHUD"); }

 private:
  void record(const std::string& op) {
    log.push_back(name + "." + op);
    if (onCall) onCall(op);
  }
};

// Makes a RecordingObject for every screen and day object and remembers each one made.
class RecordingFactory : public GameFactory {
 public:
  explicit RecordingFactory(CallLog& log) : log(log) {}
  CallLog& log;
  // Not owning: the root object alone keeps what it was given.
  std::vector<std::weak_ptr<RecordingObject>> made;
  std::optional<YesterdayRecord> lastYesterday;
  // Kinds that this factory refuses to make (nullptr), as a build without them would.
  std::vector<ScreenKind> missingScreens;
  // Called on each new object before it is returned.
  std::function<void(RecordingObject&)> onMake;

  OwnedPtr createScreen(ScreenKind kind, GameModule&, const std::optional<YesterdayRecord>& yesterday) override {
    for (ScreenKind k : missingScreens)
      if (k == kind) return nullptr;
    if (kind == ScreenKind::StartDayPanel) lastYesterday = yesterday;
    return make(screenKindName(kind));
  }
  OwnedPtr createDayObject(DayObjectKind kind, GameModule&) override { return make(dayObjectKindName(kind)); }

  std::shared_ptr<RecordingObject> find(const std::string& name) const {
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      if (auto object = it->lock(); object && object->name == name) return object;
    return nullptr;
  }
  int countMade(const std::string& name) const {
    int n = 0;
    for (const std::string& entry : log) n += entry == name + ".create";
    return n;
  }

 private:
  OwnedPtr make(const std::string& name) {
    log.push_back(name + ".create");
    auto object = std::make_shared<RecordingObject>(name, log);
    made.push_back(object);
    if (onMake) onMake(*object);
    return object;
  }
};

// Library symbols the shell drives: the border (frame 2 has corner_topleft) and the two
// loading clips with their message fields.
void addShellSymbols(px::SymbolLibrary& library);

// A root object on the stage, with the shell's symbols in the library and recording stand-ins
// for its screens and day objects (the factory is handed back when asked for); not started:
// initGame is the caller's. The stage keeps its size (set it first, or before initGame).
std::shared_ptr<GameModule> makeRecordingGame(HeadlessRuntime& h, CallLog& log,
                                              RecordingFactory** factory = nullptr);

// A started root object on a 480 x 320 window whose screens and day objects are recording
// stand-ins.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.runtime->stage().setSize(480, 320);
    game = makeRecordingGame(h, log, &factory);
    game->initGame();
    // Through the start-up loading (no sheet files here) to the title screen.
    h.tick();
    h.pump(300);
    ASSERT_TRUE(game->screen(ScreenKind::Splash));
    log.clear();
  }
  void TearDown() override { h.finish(game); }
  std::shared_ptr<RecordingObject> object(const std::string& name) const { return factory->find(name); }
  // The log from the first entry that starts with `from`.
  CallLog logFrom(const std::string& from) const {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].rfind(from, 0) == 0) return CallLog(log.begin() + static_cast<long>(i), log.end());
    return {};
  }

  HeadlessRuntime h;
  TraceCapture trace;
  CallLog log;
  RecordingFactory* factory = nullptr;
  std::shared_ptr<GameModule> game;
};

// Sets the loaded slot's day.
void setCurrentDay(GameModule& game, int day);

}  // namespace ph::test
