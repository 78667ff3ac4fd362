// A little cartoon voice: a glottal buzz shaped by three formants, following a path of
// points (pitch, vowel, loudness, breathiness) that it glides through smoothly.
#pragma once
#include <vector>

#include "Rng.h"
#include "Synth.h"

namespace artgen::sound {

struct Vowel {
  double f1, f2, f3;  // formant centres in Hz
  double bright;      // level of the upper two formants (low for a closed-mouth hum)
};

namespace vowels {
inline constexpr Vowel AH{800, 1250, 2600, 0.8};   // "ah"
inline constexpr Vowel AE{680, 1750, 2500, 0.8};   // "a" in "hat"
inline constexpr Vowel EE{300, 2300, 3000, 0.7};   // "ee"
inline constexpr Vowel OH{480, 850, 2600, 0.6};    // "oh"
inline constexpr Vowel OO{320, 750, 2500, 0.45};   // "oo"
inline constexpr Vowel UH{620, 1150, 2500, 0.6};   // "uh"
inline constexpr Vowel MM{260, 1050, 2300, 0.12};  // a hum through the nose
}  // namespace vowels

struct VoicePoint {
  double t;       // seconds
  double f0;      // pitch in Hz
  Vowel vowel;
  double amp;     // voiced level 0..1
  double breath;  // breath noise level 0..1
};

struct VoiceStyle {
  double vibratoHz = 5.5;
  double vibratoDepth = 0.15;  // semitones
  double roughness = 0;        // 0..1: growl (a beating subharmonic)
  double jitter = 0.01;        // slow random pitch wander, as a fraction
};

// The path must have at least two points in time order; the sound lasts to the last one.
Samples voice(const std::vector<VoicePoint>& path, const VoiceStyle& style, Rng& rng);

}  // namespace artgen::sound
