// The desktop program's command line and the folders it settles on.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace px::sdl {

struct AppOptions {
  enum class Action { Run, Help, Version, Fail };
  Action action = Action::Run;
  bool fullscreen = false;
  int windowWidth = 960, windowHeight = 640;
  std::filesystem::path saveDir;  // empty: the player's own data folder
  std::filesystem::path dataDir;  // empty: looked for beside the program
  std::string error;              // what was wrong (Fail)

  static constexpr int MAX_WINDOW_SIDE = 16384;
  // args without the program name.
  static AppOptions parse(const std::vector<std::string>& args);
  static const char* usage();  // one line
  static const char* help();   // the --help text
};

// The assets folder: --data-dir when given, else <exeDir>/assets, else
// <exeDir>/../share/games/pattyhaus/assets, the first holding library.json. Without one
// holding it, the first folder that exists (hasLibrary false); nullopt when none exists.
struct AssetsLocation {
  std::filesystem::path dir;
  bool hasLibrary = false;
};
std::optional<AssetsLocation> findAssetsDir(const std::filesystem::path& dataDir,
                                            const std::filesystem::path& exeDir);

}  // namespace px::sdl
