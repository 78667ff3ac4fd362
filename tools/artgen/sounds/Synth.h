// Building blocks shared by the effects and the music: sample buffers, a table sine,
// envelopes, mixing and level control. Samples are doubles in -1..1 until written.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace artgen::sound {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<double>;

std::size_t samplesFor(double seconds);
double secondsOf(std::size_t samples);

inline constexpr int SINE_TABLE_SIZE = 8192;
const std::array<double, SINE_TABLE_SIZE + 1>& sineTable();

// Sine of a phase counted in cycles (any real number), from a table: fast and identical
// on every run.
inline double sine(double cycles) {
  const double pos = (cycles - std::floor(cycles)) * SINE_TABLE_SIZE;
  const int i = static_cast<int>(pos);
  const double frac = pos - i;
  const auto& t = sineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

// Frequency of a MIDI note number (69 = A 440 Hz).
double midiHz(double note);

// Amplitude of a level in dBFS.
double dbAmp(double db);

// Attack-decay-sustain-release level at time t of a note held for `hold` seconds; the
// attack and release are smooth (raised cosine) so that no note starts or ends with a step.
double adsr(double t, double hold, double attack, double decay, double sustain, double release);

// 0 -> 1 over `rise` seconds, then exponential fall with time constant `tau`.
double strike(double t, double rise, double tau);

// Adds src * gain into dst from sample `at` on; what falls outside dst is dropped.
void mixInto(Samples& dst, const Samples& src, long at, double gain = 1.0);
// The same into a loop: what runs past either end wraps around to the other.
void mixWrapped(Samples& dst, const Samples& src, long at, double gain = 1.0);

// Raised-cosine fade over the first `inSeconds` and the last `outSeconds`.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);

double peakOf(const Samples& s);
double rmsOf(const Samples& s);
void scale(Samples& s, double gain);
void scaleToPeak(Samples& s, double peakDb);

// Makes a seamless loop of `length` samples from a longer render (length + overlap):
// the overlap past the end is cross-faded (equal power, for noisy material) into the start.
Samples crossfadeLoop(const Samples& render, std::size_t length);

}  // namespace artgen::sound
