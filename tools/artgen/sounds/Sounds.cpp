#include "Sounds.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

namespace artgen {

void writeSounds(const std::filesystem::path& assetsDir) {
  using namespace sound;
  const std::filesystem::path dir = assetsDir / "sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "artgen: cannot make " << dir.string() << ": " << ec.message() << "\n";
    return;
  }
  std::vector<SoundFile> all = makeEffects();
  for (SoundFile& m : makeMusic()) all.push_back(std::move(m));

  // The library's sound table, by library name; the names are fixed ASCII, so they need
  // no escaping.
  std::string json = "{\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    writeWav(dir / all[i].file, all[i].samples, SAMPLE_RATE);
    json += "  \"" + all[i].name + "\": \"sounds/" + all[i].file + "\"" + (i + 1 < all.size() ? ",\n" : "\n");
  }
  json += "}\n";
  std::ofstream f(dir / "sounds.json", std::ios::trunc);
  f << json;
  if (!f) std::cerr << "artgen: cannot write " << (dir / "sounds.json").string() << "\n";
}

}  // namespace artgen
