// The five music loops. They all last exactly MUSIC_LOOP_SAMPLES and share one tempo and
// bar grid, because the game runs them together from start-up and cross-fades between
// them: the beats of the incoming loop land with those of the outgoing one.
#pragma once
#include <cstddef>
#include <vector>

#include "SoundFile.h"

namespace artgen::sound {

inline constexpr int MUSIC_BPM = 126;
inline constexpr int MUSIC_BARS = 16;
inline constexpr std::size_t SAMPLES_PER_BEAT = SAMPLE_RATE * 60 / MUSIC_BPM;
static_assert(SAMPLE_RATE * 60 % MUSIC_BPM == 0, "a beat must be a whole number of samples");
inline constexpr std::size_t MUSIC_LOOP_SAMPLES = SAMPLES_PER_BEAT * 4 * MUSIC_BARS;

// title_music, orderscreen_music, grillscreen_music, buildscreen_music, other_music.
std::vector<SoundFile> makeMusic();

}  // namespace artgen::sound
