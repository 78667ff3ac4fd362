// One synthesized sound and where it goes: the name the game asks the library for, and
// its file below assets/sounds/.
#pragma once
#include <string>

#include "Synth.h"

namespace artgen::sound {

struct SoundFile {
  std::string name;  // library sound name
  std::string file;  // file name in assets/sounds/
  Samples samples;
  bool loop = false;  // played endlessly: must join seamlessly end to start
};

}  // namespace artgen::sound
