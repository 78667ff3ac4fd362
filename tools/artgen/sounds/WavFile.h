// Writing 16-bit PCM mono WAV files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

// The samples as 16-bit values: scaled to full scale, rounded halves up, clamped.
std::vector<std::int16_t> toPcm16(const Samples& s);

// The complete file (RIFF header and data) for the samples at `rate`.
std::vector<std::uint8_t> wavBytes(const Samples& s, int rate);

// Writes the file; false (with a message on stderr) when it cannot be written.
bool writeWav(const std::filesystem::path& path, const Samples& s, int rate);

}  // namespace artgen::sound
