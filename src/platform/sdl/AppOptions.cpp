/*
 * Turns the command line into an AppOptions value and finds the folder that holds the game's art.
 * Bad input is not thrown: parse() returns a result whose action is Fail, with a message.
 * findAssetsDir() settles for a folder without library.json when no candidate has one, and
 * assetsProblem() takes that result with the same dataDir and words what is wrong, or returns ""
 * when the library was found.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace px::sdl {

namespace {

bool parseSide(const std::string& s, int& out) {
  // Five digits at most keep the number well inside an int before the range check.
  if (s.empty() || s.size() > 5) return false;
  for (char c : s) {
    // Refuses signs too; from_chars would accept a minus.
    if (c < '0' || c > '9') return false;
  }
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= AppOptions::MAX_WINDOW_SIDE;
}

bool parseSize(const std::string& s, int& w, int& h) {
  // Splits at the first x, so "960x640" gives 960 and 640, while "1x2x3" leaves "2x3" for the
  // height, which parseSide() refuses.
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  return parseSide(s.substr(0, x), w) && parseSide(s.substr(x + 1), h);
}

std::filesystem::path tidy(const std::filesystem::path& p) {
  std::error_code ec;
  auto c = std::filesystem::weakly_canonical(p, ec);
  // A path that cannot be resolved is returned as it was given, so there is still something to use
  // and to name in messages.
  return ec ? p : c;
}

AppOptions failed(std::string why) {
  // Starts from fresh options, so nothing parsed before the error is carried along.
  AppOptions o;
  o.action = AppOptions::Action::Fail;
  o.error = std::move(why);
  return o;
}

}  // namespace

std::string AppOptions::usage(const std::vector<ExtraOption>& extraOptions) {
  std::string u =
      "usage: pattyhaus [--help] [--version] [--fullscreen] [--window WxH] [--save-dir DIR] [--data-dir DIR]";
  for (const auto& e : extraOptions) u += " [--" + e.name + " " + e.valueName + "]";
  return u;
}

std::string AppOptions::help(const std::vector<ExtraOption>& extraOptions) {
  std::string h = "Pattyhaus: a burger-restaurant time-management game.\n"
         "\n"
         "  --help          show this text\n"
         "  --version       show the version\n"
         "  --fullscreen    start in full screen (F11 or Alt+Enter toggles)\n"
         "  --window WxH    start with a window of W by H pixels (default 960x640)\n"
         "  --save-dir DIR  keep the save slots in DIR instead of the player's data folder\n"
         "  --data-dir DIR  read the game's art and sounds from DIR\n";
  for (const auto& e : extraOptions) h += "  --" + e.name + " " + e.valueName + "\n      " + e.help + "\n";
  return h;
}

AppOptions AppOptions::parse(const std::vector<std::string>& args,
                             const std::vector<ExtraOption>& extraOptions) {
  AppOptions o;
  bool help = false, version = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves `i` past it, so the loop does not read it as an option. It
    // is not checked for dashes: "--save-dir --help" names a folder "--help". An empty value
    // counts as missing.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--window") {
      if (!value(v)) return failed("--window needs a size WxH");
      if (!parseSize(v, o.windowWidth, o.windowHeight)) return failed("bad window size \"" + v + "\"");
    } else if (a == "--save-dir") {
      if (!value(v)) return failed("--save-dir needs a folder");
      o.saveDir = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return failed("--data-dir needs a folder");
      o.dataDir = v;
    } else if (auto extra = std::find_if(extraOptions.begin(), extraOptions.end(),
                                         [&](const ExtraOption& e) { return a == "--" + e.name; });
               extra != extraOptions.end()) {
      if (!value(v)) return failed(a + " needs " + extra->valueName);
      // A repeated extra option adds an entry each time, in command-line order, whereas a repeated
      // --window keeps the last size.
      o.extras.emplace_back(extra->name, v);
    } else {
      return failed("unknown option \"" + a + "\"");
    }
  }
  // Decided after the loop, so an unknown option still fails even when --help comes first. With
  // both flags given, help wins.
  if (help) o.action = Action::Help;
  else if (version) o.action = Action::Version;
  return o;
}

std::optional<AssetsLocation> findAssetsDir(const std::filesystem::path& dataDir,
                                            const std::filesystem::path& exeDir) {
  std::error_code ec;
  std::vector<std::filesystem::path> candidates;
  // A given data folder replaces the usual places instead of being tried before them, so a
  // mistyped one is reported and not silently passed over.
  if (!dataDir.empty()) {
    candidates.push_back(dataDir);
  } else {
    candidates.push_back(exeDir / "assets");
    candidates.push_back(exeDir / ".." / "share" / "games" / "pattyhaus" / "assets");
  }
  // All candidates are tried for a library before a bare folder is accepted, so an empty assets
  // folder beside the program does not hide a complete one under share.
  for (const auto& c : candidates) {
    // With an error code passed in, a path that cannot be examined counts as no match instead of
    // throwing.
    if (std::filesystem::is_regular_file(c / "library.json", ec)) {
      return AssetsLocation{tidy(c), true};
    }
  }
  for (const auto& c : candidates) {
    if (std::filesystem::is_directory(c, ec)) return AssetsLocation{tidy(c), false};
  }
  return std::nullopt;
}

std::string assetsProblem(const std::filesystem::path& dataDir, const std::optional<AssetsLocation>& found) {
  if (found && found->hasLibrary) return "";
  std::error_code ec;
  // Something else in the library's place (a folder, say) is a broken library, named as such.
  if (found && std::filesystem::exists(found->dir / "library.json", ec))
    return "the art library " + (found->dir / "library.json").string() + " is not a file";
  if (!dataDir.empty()) {
    if (!found) return "the data folder " + dataDir.string() + " does not exist";
    return "the data folder " + found->dir.string() + " has no library.json (the game's art); use --data-dir with the "
           "build's assets folder";
  }
  if (!found)
    return "the game's assets are missing (looked for assets/library.json beside the program and in "
           "../share/games/pattyhaus/assets); use --data-dir DIR";
  return "the assets folder " + found->dir.string() + " has no library.json (the game's art); use --data-dir DIR";
}

}  // namespace px::sdl
