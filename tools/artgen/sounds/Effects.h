// The game's sound effects, each under its library name (which is also its file name).
#pragma once
#include <vector>

#include "SoundFile.h"

namespace artgen::sound {

std::vector<SoundFile> makeEffects();

}  // namespace artgen::sound
