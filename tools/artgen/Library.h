// Builds assets/library.json from art/library.json, the fragments in art/symbols/*.json,
// the catalogue's named pictures and the sound files found in assets/sounds/.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Registry.h"

namespace artgen {

// Merges the sources into one library and checks it: a name defined twice, an unknown
// top-level table, a placement naming a missing image or symbol, a label beyond the last
// frame or a listed file that is not in the assets folder each add one line to `errors`.
nlohmann::json buildLibrary(const std::filesystem::path& artDir,
                            const std::filesystem::path& assetsDir,
                            const std::vector<ImageDef>& defs, std::vector<std::string>& errors);

// The library name of a sound file of assets/sounds/: the file name for an effect
// ("buttonclick.wav"), the name without extension for a music loop ("title_music.ogg" is
// "title_music").
std::string soundName(const std::filesystem::path& file);

}  // namespace artgen
