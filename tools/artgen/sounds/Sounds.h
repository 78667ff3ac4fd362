// The game's sound effects and music loops, synthesized.
#pragma once
#include <filesystem>

namespace artgen {
// Writes every effect and music loop into assetsDir/sounds/.
void writeSounds(const std::filesystem::path& assetsDir);
}  // namespace artgen
