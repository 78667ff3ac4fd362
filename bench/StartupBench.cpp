// The game as a player starts it, headless (SDL's dummy video driver, so the software
// renderer draws every frame the loop presents): the time from nothing to a title screen
// that takes clicks, the process's peak memory for the title and for a day's art (the
// title's sheets and screens plus the largest line-up's customer sheets, shown), and the
// CPU the still title costs while nothing moves.
//
// Run from the build folder with SDL_VIDEODRIVER=dummy; the assets are the build's own.
#include <SDL.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "core/GameModule.h"
#include "models/CachedBitmapSheet.h"
#include "platform/BitmapData.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Peak resident memory since the last reset, in MB (VmHWM).
double peakMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Starts the peak over from what the process holds now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One run of the program's own loop on a fresh runtime and root object. `onFrame` is
// called every frame with the root object; it returns false to end the run.
struct Run {
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "pattyhaus-bench-saves";
  px::SystemClock clock;
  px::NullSoundSystem sound{&clock};
  px::RecordStore records{saves};
  px::sdl::SdlImageDecoder images;
  px::RecordingUrlOpener urls;
  px::sdl::SdlTextRasterizer text;
  Clock::time_point started = Clock::now();

  bool play(const std::function<bool(ph::GameModule&, px::Runtime&)>& onFrame) {
    px::Services services;
    services.clock = &clock;
    services.sound = &sound;
    services.records = &records;
    services.images = &images;
    services.urls = &urls;
    services.assetsDir = PATTYHAUS_BENCH_ASSETS;
    px::sdl::SdlApp app;
    std::string error;
    if (!app.open({960, 640, false}, error)) return false;
    bool finished = false;
    {
      px::Runtime runtime(services);
      runtime.library().loadFile(services.assetsDir / "library.json");
      if (text.ok()) px::setTextRasterizer(&text);
      app.attach(runtime);
      {
        ph::Main game(runtime);
        auto watcher = px::make<px::Shape>();
        watcher->addEventListener(px::EventType::ENTER_FRAME, [&](px::Event&) {
          if (!onFrame(*game.gameModule, runtime)) {
            finished = true;
            app.requestQuit();
          }
        });
        app.run();
      }
      runtime.pump();
    }
    px::setTextRasterizer(nullptr);
    return finished;
  }
};

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void StartToTitle(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    resetPeak();
    Run run;
    double ms = 0;
    if (!run.play([&](ph::GameModule& game, px::Runtime&) {
          if (!game.splashScreen) return true;
          ms = msSince(run.started);
          return false;
        })) {
      state.SkipWithError("no title screen (is SDL_VIDEODRIVER=dummy set and are the assets built?)");
      return;
    }
    state.SetIterationTime(ms / 1000);
    peak = std::max(peak, peakMegabytes());
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The title, then the eight largest customers' two sheets each, loaded one after another
// as a day's line-up is, and one frame of each shown on the stage for a second.
void DayPeakMemory(benchmark::State& state) {
  std::vector<std::string> largest;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PATTYHAUS_BENCH_ASSETS) / "customers")) {
    const std::string name = e.path().filename().string();
    if (name.size() > 10 && name.rfind("_large.png") == name.size() - 10) largest.push_back(e.path().string());
  }
  std::sort(largest.begin(), largest.end(), [](const std::string& a, const std::string& b) {
    return std::filesystem::file_size(a) > std::filesystem::file_size(b);
  });
  largest.resize(std::min<std::size_t>(largest.size(), 8));
  double peak = 0;
  for (auto _ : state) {
    resetPeak();
    Run run;
    std::vector<std::unique_ptr<ph::CachedBitmapSheet>> sheets;
    std::size_t next = 0;
    bool loading = false;
    int shownFrames = 0;
    std::function<void()> loadNext;
    px::Runtime* rt = nullptr;
    loadNext = [&] {
      if (next >= largest.size() * 2) {
        // Every sheet is in: show a frame of each.
        for (std::size_t i = 0; i < sheets.size(); ++i) {
          auto b = px::make<px::Bitmap>(sheets[i]->getBitmapData(2), px::PixelSnapping::Auto, true);
          b->x = double(i % 8) * 55;
          b->y = i < 8 ? 20 : 120;
          rt->stage().addChild(b);
        }
        shownFrames = 1;
        return;
      }
      const std::string stem = std::filesystem::path(largest[next / 2]).stem().string();
      const std::string base = "customers/" + stem.substr(0, stem.size() - 6);
      const bool large = next % 2 == 0;
      sheets.push_back(large ? std::make_unique<ph::CachedBitmapSheet>(base + "_large", 230, 215, 8, std::nullopt, 16)
                             : std::make_unique<ph::CachedBitmapSheet>(base + "_small", 115, 200,
                                                                       ph::CachedBitmapSheet::ONE_ROW, std::nullopt, 6));
      ++next;
      sheets.back()->setupBitmaps([&] { loadNext(); });
    };
    if (!run.play([&](ph::GameModule& game, px::Runtime& runtime) {
          rt = &runtime;
          if (!game.splashScreen) return true;
          if (!loading) {
            loading = true;
            loadNext();
          }
          return shownFrames == 0 || ++shownFrames < 30;
        })) {
      state.SkipWithError("no title screen");
      return;
    }
    peak = std::max(peak, peakMegabytes());
    for (auto& s : sheets) s->destroy();
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(DayPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

// Three seconds on the still title once it is up: the CPU the loop costs, as a share of
// one core.
void TitleIdleCpu(benchmark::State& state) {
  double share = 0;
  for (auto _ : state) {
    Run run;
    Clock::time_point titleAt{};
    double cpuAtTitle = 0;
    run.play([&](ph::GameModule& game, px::Runtime&) {
      if (!game.splashScreen) return true;
      if (titleAt == Clock::time_point{}) {
        // A second to settle (the promotion row, the first draws), then the measured span.
        titleAt = Clock::now() + std::chrono::seconds(1);
        return true;
      }
      if (Clock::now() < titleAt) {
        cpuAtTitle = cpuSeconds();
        return true;
      }
      const double span = 3.0;
      if (std::chrono::duration<double>(Clock::now() - titleAt).count() < span) return true;
      share = std::max(share, (cpuSeconds() - cpuAtTitle) / std::chrono::duration<double>(Clock::now() - titleAt).count());
      return false;
    });
  }
  state.counters["cpu_percent_of_a_core"] = share * 100;
}
BENCHMARK(TitleIdleCpu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
