// A review picture: every image of an assets folder, side by side under its name.
#pragma once
#include <filesystem>
#include <string>

namespace artgen {

// Lays out every .png and .jpg below `assetsDir` (sorted by path) on one PNG at `out`.
// Small pictures are drawn enlarged so that their detail can be judged.
bool writeContactSheet(const std::filesystem::path& out, const std::filesystem::path& assetsDir,
                       std::string& error);

}  // namespace artgen
