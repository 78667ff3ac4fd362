// The desktop program: reads the command line, finds the game's assets and the save
// folder, opens the window and runs the game until the window is closed.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "utils/PromoSettings.h"
#include "platform/Log.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/CurlFetcher.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlSoundSystem.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlUrlOpener.h"

namespace {

std::filesystem::path exeDir() {
  char* base = SDL_GetBasePath();
  if (!base) return std::filesystem::current_path();
  std::filesystem::path p(base);
  SDL_free(base);
  return p;
}

// The player's own data folder, or the one asked for; empty when it can't be made.
std::filesystem::path saveDir(const std::filesystem::path& asked) {
  std::filesystem::path dir = asked;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Pattyhaus", "Pattyhaus");
    if (!pref) {
      std::fprintf(stderr, "pattyhaus: no folder for the save slots: %s\n", SDL_GetError());
      return {};
    }
    dir = pref;
    SDL_free(pref);
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "pattyhaus: cannot use %s for the save slots\n", dir.c_str());
    return {};
  }
  return dir;
}

int runGame(const px::sdl::AppOptions& options) {
  // Without its art library the game could only show a black window: it stops at once.
  auto assets = px::sdl::findAssetsDir(options.dataDir, exeDir());
  if (std::string problem = px::sdl::assetsProblem(options.dataDir, assets); !problem.empty()) {
    std::fprintf(stderr, "pattyhaus: %s\n", problem.c_str());
    return 1;
  }
  // Read before the window opens: a library that can't be used at all leaves nothing to
  // show, and its one log line names the file.
  const std::filesystem::path libraryFile = assets->dir / "library.json";
  px::SymbolLibrary library;
  if (!library.loadFile(libraryFile) && !library.unusable().empty()) return 1;

  std::filesystem::path saves = saveDir(options.saveDir);
  if (saves.empty()) return 1;

  px::sdl::SdlApp app;
  std::string error;
  if (!app.open({options.windowWidth, options.windowHeight, options.fullscreen}, error)) {
    std::fprintf(stderr, "pattyhaus: %s\n", error.c_str());
    return 1;
  }

  px::SystemClock clock;
  std::unique_ptr<px::SoundSystem> sound = px::sdl::openSoundSystem();
  px::RecordStore records(saves);
  px::sdl::SdlImageDecoder images;
  px::sdl::CurlFetcher fetcher;
  px::sdl::SdlUrlOpener urls;
  px::sdl::SdlTextRasterizer text;

  px::Services services;
  services.clock = &clock;
  services.sound = sound.get();
  services.records = &records;
  services.images = &images;
  services.fetcher = &fetcher;
  services.urls = &urls;
  services.assetsDir = assets->dir;
  {
    px::Runtime runtime(services);
    runtime.library() = std::move(library);
    if (auto* mixer = dynamic_cast<px::sdl::SdlSoundSystem*>(sound.get()))
      mixer->setLibrary(&runtime.library(), assets->dir);
    if (text.ok()) px::setTextRasterizer(&text);
    app.attach(runtime);
    {
      ph::Main game(runtime);
      app.run();
    }
    sound->stopAll();
    runtime.pump();  // frees what the game handed over on its way out
  }
  px::setTextRasterizer(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<px::sdl::ExtraOption> settings;
  for (const auto& o : ph::PromoSettings::options()) settings.push_back({o.name, o.valueName, o.help});
  auto options = px::sdl::AppOptions::parse(args, settings);
  if (options.action == px::sdl::AppOptions::Action::Run) {
    // The title screen's settings must be in place before the root object is made.
    for (const auto& [name, value] : options.extras) {
      std::string why;
      if (!ph::PromoSettings::launch().apply(name, value, why)) {
        options.action = px::sdl::AppOptions::Action::Fail;
        options.error = why;
        break;
      }
    }
  }
  switch (options.action) {
    case px::sdl::AppOptions::Action::Fail:
      std::fprintf(stderr, "pattyhaus: %s\n%s\n", options.error.c_str(),
                   px::sdl::AppOptions::usage(settings).c_str());
      return 2;
    case px::sdl::AppOptions::Action::Help:
      std::printf("%s\n%s", px::sdl::AppOptions::usage(settings).c_str(),
                  px::sdl::AppOptions::help(settings).c_str());
      return 0;
    case px::sdl::AppOptions::Action::Version:
      std::printf("Pattyhaus %s\n", PATTYHAUS_VERSION);
      return 0;
    case px::sdl::AppOptions::Action::Run:
      break;
  }
  int status = runGame(options);
  SDL_Quit();
  return status;
}
