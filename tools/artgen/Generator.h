// Draws the catalogue's pictures and writes them into the assets folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Registry.h"

namespace artgen {

// Checks the catalogue: sizes above zero, names and files unique. Appends one line per
// problem to `errors`.
void checkCatalogue(const std::vector<ImageDef>& defs, std::vector<std::string>& errors);
// Draws one picture: all its frames side by side on one transparent surface.
cairo_surface_t* renderImage(const ImageDef& def);
// Draws and writes every picture, spread over a few threads. Returns false (with `errors`
// filled) if any picture failed.
bool writeImages(const std::filesystem::path& assetsDir, const std::vector<ImageDef>& defs,
                 std::vector<std::string>& errors);

}  // namespace artgen
