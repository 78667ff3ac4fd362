#include "Sounds.h"

#include <iostream>
#include <system_error>

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

namespace artgen {

// The library lists each file of sounds/ under its file name, or under its stem for a
// "_music" file; the effects and loops are named to match what the game asks for.
void writeSounds(const std::filesystem::path& assetsDir) {
  using namespace sound;
  const std::filesystem::path dir = assetsDir / "sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "artgen: cannot make " << dir.string() << ": " << ec.message() << "\n";
    return;
  }
  for (const SoundFile& s : makeEffects()) writeWav(dir / s.file, s.samples, SAMPLE_RATE);
  for (const SoundFile& s : makeMusic()) writeWav(dir / s.file, s.samples, SAMPLE_RATE);
}

}  // namespace artgen
