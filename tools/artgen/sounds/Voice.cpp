/*
 * Renders a path of voice points by summing sine harmonics of a gliding pitch and adding
 * band-passed noise as breath. At the start of each control block, voice() reads the path through
 * stateAt, weights the harmonics with tract and retunes the breath filters; the samples of the
 * block then share those values. Random numbers come from the caller's generator, so the result
 * depends on its state on entry.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"

namespace artgen::sound {

namespace {

constexpr int CONTROL_BLOCK = 32;  // samples between updates of the harmonic levels
constexpr int MAX_HARMONICS = 40;
constexpr double VOICE_TOP = 6000.0;

struct State {
  double f0, f1, f2, f3, bright, amp, breath;
};

double ease(double a, double b, double x) {
  const double s = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
  return a + (b - a) * s;
}

// Needs two points or more, because the search stops at the last pair, and pitches above zero,
// because it takes their logarithm. Halfway from 100 to 400 Hz the pitch is 200, not 250.
State stateAt(const std::vector<VoicePoint>& path, double t) {
  std::size_t i = 0;
  while (i + 2 < path.size() && path[i + 1].t <= t) ++i;
  const VoicePoint& a = path[i];
  const VoicePoint& b = path[i + 1];
  const double span = b.t - a.t;
  // Points at the same time make a jump to the later one; times outside the path hold its end
  // values.
  const double x = span <= 0 ? 1.0 : std::clamp((t - a.t) / span, 0.0, 1.0);
  // Pitch glides in log frequency, as a voice does.
  return State{std::exp(ease(std::log(a.f0), std::log(b.f0), x)),
               ease(a.vowel.f1, b.vowel.f1, x),
               ease(a.vowel.f2, b.vowel.f2, x),
               ease(a.vowel.f3, b.vowel.f3, x),
               ease(a.vowel.bright, b.vowel.bright, x),
               ease(a.amp, b.amp, x),
               ease(a.breath, b.breath, x)};
}

// Response of the vocal tract at f: three resonance humps over a soft floor.
double tract(double f, const State& s) {
  // Gives 1 at the centre and one half at half the width away: for 800 and 160, at 720 and 880 Hz.
  auto hump = [f](double centre, double width) {
    const double d = (f - centre) / (0.5 * width);
    return 1.0 / (1.0 + d * d);
  };
  return 0.02 + hump(s.f1, 160) + s.bright * (0.8 * hump(s.f2, 200) + 0.45 * hump(s.f3, 280));
}

}  // namespace

Samples voice(const std::vector<VoicePoint>& path, const VoiceStyle& style, Rng& rng) {
  if (path.size() < 2) return {};
  Samples out(samplesFor(path.back().t), 0.0);
  double levels[MAX_HARMONICS] = {};
  double phase = 0, subPhase = 0, wander = 0, wanderTarget = 0;
  Biquad breathLow(Biquad::Type::BandPass, 700, 1.5, SAMPLE_RATE);
  Biquad breathHigh(Biquad::Type::BandPass, 1800, 1.5, SAMPLE_RATE);
  State s{};
  int harmonics = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    if (i % CONTROL_BLOCK == 0) {
      s = stateAt(path, t);
      // The period is a multiple of the control block, so this test does come true in here, every
      // 1280 samples (about 29 ms).
      if (i % (CONTROL_BLOCK * 40) == 0) wanderTarget = rng.bipolar();
      // At 200 Hz this gives 30 harmonics; at 100 Hz the cap of 40 applies and the top one lies at
      // 4000 Hz.
      harmonics = std::min(MAX_HARMONICS, static_cast<int>(VOICE_TOP / s.f0));
      double norm = 0;
      for (int k = 1; k <= harmonics; ++k) {
        levels[k - 1] = tract(k * s.f0, s) / k;
        norm += levels[k - 1] * levels[k - 1];
      }
      // Keeps loudness steady as the vowel changes: `amp` alone sets the level.
      norm = norm > 0 ? 1.0 / std::sqrt(norm) : 0;
      for (int k = 0; k < harmonics; ++k) levels[k] *= norm;
      breathLow.set(Biquad::Type::BandPass, s.f1, 2.0, SAMPLE_RATE);
      breathHigh.set(Biquad::Type::BandPass, s.f2, 2.5, SAMPLE_RATE);
    }
    wander += (wanderTarget - wander) * 0.0005;
    const double vib = style.vibratoDepth * sine(style.vibratoHz * t);
    const double f0 = s.f0 * std::pow(2.0, vib / 12.0) * (1.0 + style.jitter * wander);
    // Phase is accumulated, not computed as f0 * t, so a change of pitch bends the wave without a
    // jump.
    phase += f0 / SAMPLE_RATE;
    subPhase += 0.5 * f0 / SAMPLE_RATE;
    double v = 0;
    for (int k = 1; k <= harmonics; ++k) v += levels[k - 1] * sine(phase * k);
    // Roughness draws one more random number per sample, which also changes the breath noise that
    // follows.
    if (style.roughness > 0) {
      // A beating at half the pitch, plus a little noise on it, reads as a growl.
      const double beat = 0.5 + 0.5 * sine(subPhase);
      v *= 1.0 - style.roughness * (0.7 * beat + 0.3 * std::abs(rng.bipolar()));
    }
    const double n = rng.bipolar();
    const double breath = 0.9 * breathLow.process(n) + 0.6 * breathHigh.process(n);
    out[i] = s.amp * v * 0.5 + s.breath * breath;
  }
  fadeEdges(out, 0.004, 0.012);
  return out;
}

}  // namespace artgen::sound
