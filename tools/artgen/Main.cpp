// artgen: draws the game's assets.
//
//   artgen ASSETS_DIR ART_DIR                  writes every picture, sound and library.json
//   artgen --contact-sheet OUT.png ASSETS_DIR  lays every picture of ASSETS_DIR out for review
//   artgen --names-header OUT.h LIBRARY.json   writes the library's names as C++ constants
//                                              (only when they changed, so the game's code
//                                              rebuilds only when a name did)
//
// The output depends on nothing but the sources: fixed seeds, no clock, no host names.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ContactSheet.h"
#include "Generator.h"
#include "Library.h"
#include "NamesHeader.h"
#include "Registry.h"
#include "customers/Customers.h"
#include "sounds/Sounds.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STAMP = ".artgen-stamp";    // written last: the run finished
constexpr const char* MARKER = ".artgen-output";  // written first: the folder is ours

int fail(const std::vector<std::string>& errors) {
  for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
  return 1;
}

// Runs one of the other folders' writers, turning an escaping exception into an error line.
template <typename Fn>
std::thread runPart(const char* what, Fn fn, const fs::path& dir, std::string& error) {
  return std::thread([what, fn, dir, &error] {
    try {
      fn(dir);
    } catch (const std::exception& e) {
      error = std::string(what) + ": " + e.what();
    } catch (...) {
      error = std::string(what) + ": unknown failure";
    }
  });
}

int generate(const fs::path& assetsDir, const fs::path& artDir) {
  std::error_code ec;
  // Start from an empty folder so that a picture dropped from the sources does not linger.
  // Only a folder this program writes is cleared: one holding its marker (left at the start
  // of every run, so an interrupted run still counts) or one named "assets".
  if (fs::exists(assetsDir) && !fs::is_empty(assetsDir, ec)) {
    if (!fs::exists(assetsDir / MARKER) && assetsDir.filename() != "assets")
      return fail({assetsDir.string() + " exists and was not written by artgen"});
    fs::remove_all(assetsDir, ec);
  }
  fs::create_directories(assetsDir, ec);
  if (ec) return fail({"cannot create " + assetsDir.string() + ": " + ec.message()});
  std::ofstream(assetsDir / MARKER) << "written by artgen\n";

  std::vector<std::string> errors;
  const auto& defs = artgen::images();
  artgen::checkCatalogue(defs, errors);
  if (!errors.empty()) return fail(errors);

  std::string soundError, customerError;
  std::thread sounds = runPart("sounds", artgen::writeSounds, assetsDir, soundError);
  std::thread customers = runPart("customers", artgen::drawCustomers, assetsDir, customerError);
  artgen::writeImages(assetsDir, defs, errors);
  sounds.join();
  customers.join();
  if (!soundError.empty()) errors.push_back(soundError);
  if (!customerError.empty()) errors.push_back(customerError);
  if (!errors.empty()) return fail(errors);

  const nlohmann::json lib = artgen::buildLibrary(artDir, assetsDir, defs, errors);
  if (!errors.empty()) return fail(errors);
  std::ofstream out(assetsDir / "library.json");
  out << lib.dump(1) << "\n";
  out.close();
  if (!out) return fail({"cannot write library.json"});
  std::ofstream(assetsDir / STAMP) << "artgen\n";
  return 0;
}

int writeNamesHeader(const fs::path& out, const fs::path& libraryPath) {
  std::ifstream in(libraryPath);
  if (!in) return fail({"cannot read " + libraryPath.string()});
  nlohmann::json lib;
  try {
    lib = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    return fail({libraryPath.string() + ": " + e.what()});
  }
  const std::string text = artgen::namesHeader(lib);
  std::ifstream old(out, std::ios::binary);
  if (old) {
    std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (current == text) return 0;
  }
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) return fail({"cannot write " + out.string()});
  return 0;
}

int run(const std::vector<std::string>& args) {
  if (args.size() == 3 && args[0] == "--names-header") return writeNamesHeader(args[1], args[2]);
  if (args.size() == 3 && args[0] == "--contact-sheet") {
    std::string error;
    if (!artgen::writeContactSheet(args[1], args[2], error)) return fail({error});
    return 0;
  }
  if (args.size() == 2) return generate(args[0], args[1]);
  std::fprintf(stderr,
               "usage: artgen ASSETS_DIR ART_DIR\n"
               "       artgen --contact-sheet OUT.png ASSETS_DIR\n"
               "       artgen --names-header OUT.h LIBRARY.json\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = run(std::vector<std::string>(argv + 1, argv + argc));
  // Hand back the font caches that cairo's text fills, so that a leak-checking build of the
  // generator (the sanitizer build runs it too) finds nothing left over.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
