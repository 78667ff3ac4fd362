// Reading and writing the picture files of the assets folder.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>

namespace artgen {

// The quality of the one JPEG; fixed so that every build writes the same bytes.
constexpr int JPEG_QUALITY = 88;

// Writes an ARGB32 surface as PNG, or as JPEG when the path ends in ".jpg" (JPEG holds no
// alpha: the picture is flattened onto black). Sets `error` and returns false on failure.
bool writeImageFile(cairo_surface_t* surface, const std::filesystem::path& path,
                    std::string& error);
// Reads a PNG or JPEG into a new ARGB32 surface; nullptr (and `error`) on failure.
cairo_surface_t* readImageFile(const std::filesystem::path& path, std::string& error);

}  // namespace artgen
