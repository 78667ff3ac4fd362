/*
 * Checks the command line parser, its usage and help texts, the search for the assets folder and
 * the message shown when art is missing. Parsing is driven by tables of arguments with the
 * expected action and settings. The folder tests build real directory trees under a TempDir,
 * because the search looks at what is on disk.
 */
#include "platform/sdl/AppOptions.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TestSupport.h"

using px::sdl::AppOptions;
using Action = AppOptions::Action;

namespace {

// The initial values are the ones a run without options must give, so a row lists only what its
// arguments change.
struct CommandLine {
  std::vector<std::string> args;
  Action action;
  int width = 960, height = 640;
  bool fullscreen = false;
  std::string saveDir{}, dataDir{};
};

class AppOptionsParse : public testing::TestWithParam<CommandLine> {};

TEST_P(AppOptionsParse, ReadsTheCommandLine) {
  const CommandLine& c = GetParam();
  AppOptions o = AppOptions::parse(c.args);
  ASSERT_EQ(o.action, c.action) << o.error;
  // A refused command line promises an error text and nothing else; help and version likewise end
  // the test before the settings are compared.
  if (c.action == Action::Fail) {
    EXPECT_FALSE(o.error.empty());
    return;
  }
  if (c.action != Action::Run) return;
  EXPECT_EQ(o.windowWidth, c.width);
  EXPECT_EQ(o.windowHeight, c.height);
  EXPECT_EQ(o.fullscreen, c.fullscreen);
  EXPECT_EQ(o.saveDir.string(), c.saveDir);
  EXPECT_EQ(o.dataDir.string(), c.dataDir);
}

// A repeated option takes its last value, the x in a size may be a capital, and help wins over
// version. Version or help also wins over an ordinary setting next to it.
INSTANTIATE_TEST_SUITE_P(
    Good, AppOptionsParse,
    testing::Values(CommandLine{{}, Action::Run},
                    CommandLine{{"--fullscreen"}, Action::Run, 960, 640, true},
                    CommandLine{{"--window", "1280x800"}, Action::Run, 1280, 800},
                    CommandLine{{"--window", "1X1"}, Action::Run, 1, 1},
                    CommandLine{{"--window", "800x600", "--window", "640x480"}, Action::Run, 640, 480},
                    CommandLine{{"--save-dir", "/tmp/s", "--data-dir", "d"}, Action::Run, 960, 640, false, "/tmp/s", "d"},
                    CommandLine{{"--fullscreen", "--version"}, Action::Version},
                    CommandLine{{"--version", "--help"}, Action::Help},
                    CommandLine{{"--help"}, Action::Help}));

// "0x600" is no hexadecimal number here but a width of zero. 99999999999 does not fit a 32-bit
// int, and 16385 is refused although it does. Signs, blanks and trailing parts fail too, as does
// an empty folder name.
INSTANTIATE_TEST_SUITE_P(
    Bad, AppOptionsParse,
    testing::Values(CommandLine{{"--frobnicate"}, Action::Fail}, CommandLine{{"-h"}, Action::Fail},
                    CommandLine{{"extra"}, Action::Fail}, CommandLine{{"--window"}, Action::Fail},
                    CommandLine{{"--window", "800"}, Action::Fail}, CommandLine{{"--window", "800x"}, Action::Fail},
                    CommandLine{{"--window", "x600"}, Action::Fail}, CommandLine{{"--window", "0x600"}, Action::Fail},
                    CommandLine{{"--window", "-800x600"}, Action::Fail},
                    CommandLine{{"--window", "800x600x2"}, Action::Fail},
                    CommandLine{{"--window", "99999999999x600"}, Action::Fail},
                    CommandLine{{"--window", "16385x600"}, Action::Fail},
                    CommandLine{{"--window", " 800x600"}, Action::Fail},
                    CommandLine{{"--save-dir"}, Action::Fail}, CommandLine{{"--save-dir", ""}, Action::Fail},
                    CommandLine{{"--data-dir"}, Action::Fail},
                    // A bad option fails the run even next to --help.
                    CommandLine{{"--help", "--bogus"}, Action::Fail}));

TEST(AppOptionsUsage, IsOneLine) {
  std::string u = AppOptions::usage();
  EXPECT_EQ(u.find('\n'), std::string::npos);
  for (const char* opt : {"--help", "--version", "--fullscreen", "--window", "--save-dir", "--data-dir"})
    EXPECT_NE(u.find(opt), std::string::npos) << opt;
}

// Options the program adds for its own settings are collected in order; a missing value or
// a name not added still fails.
TEST(AppOptionsExtras, CollectsTheProgramsOwnSettings) {
  // Names are given without the leading dashes; the second text is the placeholder for the value
  // in usage and help.
  const std::vector<px::sdl::ExtraOption> extras = {{"promo-server", "URL", "icons"},
                                                    {"allow-link-host", "HOST", "hosts"}};
  AppOptions o = AppOptions::parse(
      {"--allow-link-host", "a.example", "--fullscreen", "--promo-server", "https://x/", "--allow-link-host", "b"},
      extras);
  ASSERT_EQ(o.action, Action::Run) << o.error;
  EXPECT_TRUE(o.fullscreen);
  // The order is that of the command line, not of the extras list. A repeated option keeps both
  // values, unlike --window, and built-in options in between are not collected here.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"allow-link-host", "a.example"}, {"promo-server", "https://x/"}, {"allow-link-host", "b"}};
  EXPECT_EQ(o.extras, want);
  EXPECT_EQ(AppOptions::parse({"--promo-server"}, extras).action, Action::Fail);
  // The same arguments without the extras list: the name is then unknown, even though it has a
  // value.
  EXPECT_EQ(AppOptions::parse({"--promo-server", "https://x/"}).action, Action::Fail);
  const std::string u = AppOptions::usage(extras);
  EXPECT_EQ(u.find('\n'), std::string::npos);
  EXPECT_NE(u.find("[--promo-server URL]"), std::string::npos);
  EXPECT_NE(AppOptions::help(extras).find("--allow-link-host HOST"), std::string::npos);
}

// Creates the parent folders first, as opening a stream for writing does not make them.
void touch(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "{}";
}

// Folders beside the program, as built (<exe>/assets) and as installed
// (<prefix>/games/pattyhaus with <prefix>/share/games/pattyhaus/assets).
TEST(FindAssetsDir, PrefersAFolderThatHoldsTheLibrary) {
  pxtest::TempDir tmp;
  auto exe = tmp.path() / "games";
  auto beside = exe / "assets";
  auto installed = tmp.path() / "share" / "games" / "pattyhaus" / "assets";

  // Neither folder exists yet, so there is nothing to return.
  EXPECT_FALSE(px::sdl::findAssetsDir({}, exe).has_value());

  // The nearer folder exists but is empty, and the installed one with a library is chosen over it.
  std::filesystem::create_directories(beside);  // a folder with no library in it
  touch(installed / "library.json");
  auto found = px::sdl::findAssetsDir({}, exe);
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->hasLibrary);
  // The temporary folder may be reached through a symbolic link, so both sides are compared in
  // resolved form.
  EXPECT_EQ(found->dir, std::filesystem::weakly_canonical(installed));

  // With a library in both places the folder beside the program wins.
  touch(beside / "library.json");
  found = px::sdl::findAssetsDir({}, exe);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->dir, std::filesystem::weakly_canonical(beside));
}

TEST(FindAssetsDir, UsesAFolderWithoutLibraryWhenThatIsAllThereIs) {
  pxtest::TempDir tmp;
  std::filesystem::create_directories(tmp.path() / "assets");
  auto found = px::sdl::findAssetsDir({}, tmp.path());
  ASSERT_TRUE(found);
  // The folder is still returned, and the flag lets the caller tell that the library is missing.
  EXPECT_FALSE(found->hasLibrary);
}

TEST(FindAssetsDir, DataDirIsTheOnlyPlaceLookedAtWhenGiven) {
  pxtest::TempDir tmp;
  touch(tmp.path() / "assets" / "library.json");
  auto own = tmp.path() / "mine";
  // The given folder does not exist, and the usable assets folder beside the program is not taken
  // in its place.
  EXPECT_FALSE(px::sdl::findAssetsDir(own, tmp.path()).has_value());
  std::filesystem::create_directories(own);
  auto found = px::sdl::findAssetsDir(own, tmp.path());
  ASSERT_TRUE(found);
  // Once it exists the given folder is returned even though it is empty and the other one holds a
  // library.
  EXPECT_FALSE(found->hasLibrary);
  EXPECT_EQ(found->dir, std::filesystem::weakly_canonical(own));
}

}  // namespace

namespace {

// One line for each way the art can be missing, naming the folder; nothing when it's there.
TEST(AssetsProblem, NamesTheFolderAndWhatIsMissing) {
  using px::sdl::AssetsLocation;
  // An empty dataDir means that no folder was asked for. With nothing found either, there is no
  // folder to name, so the line gives the file looked for and the option that sets the place.
  struct Case {
    std::filesystem::path dataDir;
    std::optional<AssetsLocation> found;
    std::vector<std::string> says;  // empty: no problem
  } cases[] = {
      {"/games/art", AssetsLocation{"/games/art", true}, {}},
      {"", AssetsLocation{"/opt/ph/assets", true}, {}},
      {"/games/art", AssetsLocation{"/games/art", false}, {"/games/art", "has no library.json"}},
      {"/games/none", std::nullopt, {"/games/none", "does not exist"}},
      {"", AssetsLocation{"/opt/ph/assets", false}, {"/opt/ph/assets", "has no library.json"}},
      {"", std::nullopt, {"assets/library.json", "--data-dir"}},
  };
  for (const Case& c : cases) {
    const std::string line = px::sdl::assetsProblem(c.dataDir, c.found);
    SCOPED_TRACE(line);
    EXPECT_EQ(line.empty(), c.says.empty());
    EXPECT_EQ(line.find('\n'), std::string::npos);
    for (const std::string& part : c.says) EXPECT_NE(line.find(part), std::string::npos);
  }
}

}  // namespace
