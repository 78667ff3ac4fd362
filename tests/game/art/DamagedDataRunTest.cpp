// The game started on a copy of the generated data folder damaged as a player's disk or a
// bad package might damage it: a sheet that is a folder, a sheet whose PNG chunk declares
// more bytes than there are (libpng loops on it for good), a title picture that is a folder.
// Each is logged with its path and the title screen still comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "platform/Log.h"
#include "platform/sdl/Headless.h"
#include "screens/SplashScreen.h"

namespace ph::test {
namespace {

namespace fs = std::filesystem;

// A data folder of links to the generated one, with the folders named here made real so
// that files inside them can be replaced.
fs::path linkedCopy(const fs::path& from, const fs::path& to, const std::vector<std::string>& realFolders) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    if (std::find(realFolders.begin(), realFolders.end(), name) != realFolders.end()) {
      fs::create_directories(to / name);
      for (const auto& inner : fs::directory_iterator(e.path()))
        fs::create_symlink(inner.path(), to / name / inner.path().filename());
    } else {
      fs::create_symlink(e.path(), to / name);
    }
  }
  return to;
}

class Log {
 public:
  Log() { old_ = px::setLogSink([this](px::LogLevel, const std::string& m) { lines.push_back(m); }); }
  ~Log() { px::setLogSink(old_); }
  bool has(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  std::vector<std::string> lines;

 private:
  px::LogSink old_;
};

TEST(DamagedDataRun, SheetsAndPicturesThatCantBeReadAreLoggedAndTheTitleComes) {
  const fs::path assets = linkedCopy(PATTYHAUS_TEST_ASSETS,
                                     fs::temp_directory_path() / ("pattyhaus-damaged-" + std::to_string(::getpid())),
                                     {"images"});
  fs::remove(assets / "build_egg.png");
  fs::create_directories(assets / "build_egg.png");
  fs::remove(assets / "burger_top_sheet.png");
  fs::copy_file(fs::path(PATTYHAUS_SOURCE_DIR) / "fuzz/regressions/icon/gama-length-beyond-end.png",
                assets / "burger_top_sheet.png");
  fs::remove(assets / "images/title_backdrop.png");
  fs::create_directories(assets / "images/title_backdrop.png");
  Log log;
  {
    px::sdl::Headless headless(480, 320, assets);
    auto game = std::make_shared<GameModule>(headless.runtime());
    headless.stage().addChild(game);
    game->initGame();
    for (int frame = 0; frame < 1000 && !game->splashScreen; ++frame) headless.stepFrames(1);
    EXPECT_TRUE(game->splashScreen);
    headless.stepFrames(5);
    game->removeFromParent();
    game.reset();
    headless.stepFrames(1);
  }
  EXPECT_TRUE(log.has("Error loading sprite sheet assets/build_egg.png: cannot read " +
                      (assets / "build_egg.png").string() + ": not a file"));
  EXPECT_TRUE(log.has("Error loading sprite sheet assets/burger_top_sheet.png: PNG chunk at byte 33 declares"));
  EXPECT_TRUE(log.has("missing art: image title_backdrop (unreadable: " +
                      (assets / "images/title_backdrop.png").string() + ": not a file)"));
  EXPECT_FALSE(log.has("Error with callback."));
  fs::remove_all(assets);
}

}  // namespace
}  // namespace ph::test
