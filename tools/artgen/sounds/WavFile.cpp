/*
 * Builds a complete WAV file in memory, then writes it in a single call. writeWav gets the bytes
 * from wavBytes, which converts the samples with toPcm16 and appends header and data low byte
 * first, whatever the byte order of the host.
 */
#include "WavFile.h"

#include <cmath>
#include <fstream>
#include <iostream>

namespace artgen::sound {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Samples& s) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(s.size());
  for (double v : s) {
    // For example, 0.5 becomes 16384 and -0.5 becomes -16383.
    double q = std::floor(v * 32767.0 + 0.5);
    // The clamp must come before the cast, since converting a double outside the 16-bit range is
    // undefined.
    if (q > 32767.0) q = 32767.0;
    if (q < -32768.0) q = -32768.0;
    pcm.push_back(static_cast<std::int16_t>(q));
  }
  return pcm;
}

std::vector<std::uint8_t> wavBytes(const Samples& s, int rate) {
  const std::vector<std::int16_t> pcm = toPcm16(s);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the data.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
  put16(out, 2);                                     // bytes per frame
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t v : pcm) put16(out, static_cast<std::uint16_t>(v));
  return out;
}

bool writeWav(const std::filesystem::path& path, const Samples& s, int rate) {
  const std::vector<std::uint8_t> bytes = wavBytes(s, rate);
  // Opening does not create directories, so the caller makes the folder first, as writeSounds
  // does.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) {
    std::cerr << "artgen: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace artgen::sound
