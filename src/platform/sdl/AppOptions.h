// The desktop program's command line and the folders it settles on.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace px::sdl {

// An option the program adds for its own settings: "--name VALUE", collected in order.
struct ExtraOption {
  std::string name;       // without the leading "--"
  std::string valueName;  // shown in the usage, e.g. "URL"
  std::string help;       // one line for --help
};

struct AppOptions {
  enum class Action { Run, Help, Version, Fail };
  Action action = Action::Run;
  bool fullscreen = false;
  int windowWidth = 960, windowHeight = 640;
  std::filesystem::path saveDir;  // empty: the player's own data folder
  std::filesystem::path dataDir;  // empty: looked for beside the program
  std::string error;              // what was wrong (Fail)
  // The extra options given, in command-line order, as (name, value).
  std::vector<std::pair<std::string, std::string>> extras;

  static constexpr int MAX_WINDOW_SIDE = 16384;
  // args without the program name.
  static AppOptions parse(const std::vector<std::string>& args,
                          const std::vector<ExtraOption>& extraOptions = {});
  static std::string usage(const std::vector<ExtraOption>& extraOptions = {});  // one line
  static std::string help(const std::vector<ExtraOption>& extraOptions = {});   // the --help text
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
// Why the game can't start with what findAssetsDir found: one line naming the folder and
// what is missing in it; "" when the library is there.
std::string assetsProblem(const std::filesystem::path& dataDir, const std::optional<AssetsLocation>& found);

}  // namespace px::sdl
