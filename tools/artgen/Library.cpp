/*
 * Collects the images, sounds and symbols of every source into one JSON object, then checks that
 * what they refer to exists. Each source passes through mergeSource, which adds to the library and
 * to a parallel record of where each name came from. Problems are appended to a shared error list
 * instead of thrown, so one run can report many of them. The audio files on disk are added last,
 * before the checks, because they fill in only what no source has listed.
 */
#include "Library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace artgen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The top-level tables a source may hold; buildLibrary creates an empty object for each.
const char* const TABLES[] = {"images", "sounds", "symbols"};

// Returns true only when `out` holds a JSON object; otherwise one line has been added to `errors`.
bool readJson(const fs::path& path, json& out, std::vector<std::string>& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back("cannot read " + path.string());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    out = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {
    errors.push_back(path.string() + ": " + e.what());
    return false;
  }
  if (!out.is_object()) {
    errors.push_back(path.string() + ": not a JSON object");
    return false;
  }
  return true;
}

// Adds the entries of one source to `lib`. Bad tables and repeated names are reported and skipped,
// so the rest of the source is still merged.
void mergeSource(json& lib, json& origin, const json& src, const std::string& srcName,
                 std::vector<std::string>& errors) {
  for (const auto& [key, value] : src.items()) {
    if (key == "version") continue;
    if (std::find(std::begin(TABLES), std::end(TABLES), key) == std::end(TABLES)) {
      errors.push_back(srcName + ": unknown table \"" + key + "\"");
      continue;
    }
    if (!value.is_object()) {
      errors.push_back(srcName + ": \"" + key + "\" is not an object");
      continue;
    }
    for (const auto& [name, entry] : value.items()) {
      // The first definition stays. `origin` is written together with `lib`, so it can name the
      // earlier source here.
      if (lib[key].contains(name)) {
        errors.push_back(key + " \"" + name + "\" defined twice: in " +
                         origin[key][name].get<std::string>() + " and " + srcName);
        continue;
      }
      lib[key][name] = entry;
      origin[key][name] = srcName;
    }
  }
}

void checkSymbols(const json& lib, const fs::path& assetsDir, std::vector<std::string>& errors) {
  for (const char* table : {"images", "sounds"}) {
    for (const auto& [name, file] : lib[table].items()) {
      // The type is tested first because get<std::string>() throws on a value that is not a
      // string.
      if (!file.is_string() || !fs::is_regular_file(assetsDir / file.get<std::string>()))
        errors.push_back(std::string(table) + " \"" + name + "\": no file " + file.dump());
    }
  }
  for (const auto& [name, sym] : lib["symbols"].items()) {
    const int frames = sym.value("frames", 1);
    // Named copies: iterating items() of a temporary would outlive it.
    const json labels = sym.value("labels", json::object());
    const json children = sym.value("children", json::array());
    for (const auto& [label, frame] : labels.items()) {
      // Frames count from 1: with 5 frames, labels on 1 to 5 pass, while 0 and 6 are reported.
      if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > frames)
        errors.push_back("symbol \"" + name + "\": label \"" + label + "\" is off its frames");
    }
    for (const auto& child : children) {
      // A child without a kind counts as a symbol; kinds other than "symbol" and "bitmap" are not
      // checked.
      const std::string kind = child.value("kind", "symbol");
      if (kind == "symbol" && !lib["symbols"].contains(child.value("symbol", "")))
        errors.push_back("symbol \"" + name + "\": child names unknown symbol \"" +
                         child.value("symbol", "") + "\"");
      if (kind == "bitmap" && !lib["images"].contains(child.value("image", "")))
        errors.push_back("symbol \"" + name + "\": child names unknown image \"" +
                         child.value("image", "") + "\"");
    }
  }
}

bool isAudioFile(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".wav" || ext == ".ogg" || ext == ".mp3" || ext == ".flac";
}

}  // namespace

std::string soundName(const fs::path& file) {
  const std::string stem = file.stem().string();
  const std::string suffix = "_music";
  // The size test keeps the subtraction from wrapping on short names, and leaves a file called
  // just "_music.ogg" with its full file name.
  if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(),
                                                   suffix) == 0)
    return stem;
  return file.filename().string();
}

// The picture and sound files must already be written, as the checks look for them on disk. A
// library is returned even when errors were added, so the caller has to look at `errors`.
json buildLibrary(const fs::path& artDir, const fs::path& assetsDir,
                  const std::vector<ImageDef>& defs, std::vector<std::string>& errors) {
  // The tables exist from the start, even if empty, because checkSymbols reads them through a
  // const reference, which cannot create a missing key.
  json lib = {{"version", 1}, {"images", json::object()}, {"sounds", json::object()},
              {"symbols", json::object()}};
  json origin = {{"images", json::object()}, {"sounds", json::object()},
                 {"symbols", json::object()}};

  std::vector<fs::path> sources;
  if (fs::is_regular_file(artDir / "library.json")) sources.push_back(artDir / "library.json");
  std::vector<fs::path> fragments;
  if (fs::is_directory(artDir / "symbols")) {
    for (const auto& e : fs::directory_iterator(artDir / "symbols"))
      if (e.is_regular_file() && e.path().extension() == ".json") fragments.push_back(e.path());
  }
  // Directory order is unspecified; sorting makes the merge order, and so which duplicate is kept,
  // repeatable.
  std::sort(fragments.begin(), fragments.end());
  sources.insert(sources.end(), fragments.begin(), fragments.end());
  for (const auto& path : sources) {
    json src;
    if (readJson(path, src, errors))
      mergeSource(lib, origin, src, fs::relative(path, artDir).string(), errors);
  }

  json registered = {{"images", json::object()}};
  for (const auto& d : defs)
    if (!d.name.empty()) registered["images"][d.name] = d.file;
  mergeSource(lib, origin, registered, "the drawing code", errors);

  // The sound writer's own table, when it leaves one, names its files; any other audio
  // file is listed by itself.
  const fs::path soundDir = assetsDir / "sounds";
  const fs::path soundTable = soundDir / "sounds.json";
  if (fs::is_regular_file(soundTable)) {
    json table;
    // The table maps names straight to files, so it is wrapped under "sounds" to go through the
    // same merge.
    if (readJson(soundTable, table, errors))
      mergeSource(lib, origin, json{{"sounds", table}}, "sounds/sounds.json", errors);
  }
  if (fs::is_directory(soundDir)) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(soundDir))
      if (e.is_regular_file() && isAudioFile(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      // Relative to the assets folder with forward slashes, such as "sounds/buttonclick.wav", to
      // compare equal with the listed paths.
      const std::string rel = fs::relative(f, assetsDir).generic_string();
      bool listed = false;
      for (const auto& [name, file] : lib["sounds"].items()) listed = listed || file == rel;
      const std::string name = soundName(f);
      if (!listed && !lib["sounds"].contains(name)) lib["sounds"][name] = rel;
    }
  }

  // Runs after every merge, since a symbol may use an image or symbol from any source.
  checkSymbols(lib, assetsDir, errors);
  // Every picture is written at this many pixels per unit; the game reads them so.
  lib["density"] = ART_DENSITY;
  return lib;
}

}  // namespace artgen
