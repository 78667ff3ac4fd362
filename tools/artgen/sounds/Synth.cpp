/*
 * Supplies the signal maths that sounds are built from: note and level conversions, envelope
 * levels at a time t, and in-place mixing, fading and scaling of sample buffers. The raised cosine
 * of smoothStep shapes both the envelopes and the edge fades. The one piece of shared state is the
 * sine table, filled on first use and only read afterwards.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen::sound {

namespace {

double smoothStep(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

}  // namespace

// The extra last entry closes the cycle, so that sine() can interpolate from entry 8191 to 8192
// without wrapping its index.
const std::array<double, SINE_TABLE_SIZE + 1>& sineTable() {
  static const auto table = [] {
    std::array<double, SINE_TABLE_SIZE + 1> t{};
    for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
      t[i] = std::sin(2.0 * std::numbers::pi * i / SINE_TABLE_SIZE);
    }
    return t;
  }();
  return table;
}

std::size_t samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::floor(seconds * SAMPLE_RATE + 0.5));
}

double secondsOf(std::size_t samples) { return static_cast<double>(samples) / SAMPLE_RATE; }

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double dbAmp(double db) { return std::pow(10.0, db / 20.0); }

double adsr(double t, double hold, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  double level;
  // A zero attack or decay makes its branch unreachable, so neither division sees a zero divisor.
  if (t < attack) {
    level = smoothStep(t / attack);
  } else if (t < attack + decay) {
    level = 1.0 + (sustain - 1.0) * smoothStep((t - attack) / decay);
  } else {
    level = sustain;
  }
  // With attack 0.1 and hold 0.05 the level at release is smoothStep(0.5) = 0.5, and the fall
  // starts there instead of at the sustain level.
  if (t >= hold) {
    // Release from the level reached at the release point, so a short note does not jump.
    const double atHold = hold < attack ? smoothStep(hold / attack)
                          : hold < attack + decay
                              ? 1.0 + (sustain - 1.0) * smoothStep((hold - attack) / decay)
                              : sustain;
    const double r = (t - hold) / release;
    level = r >= 1 ? 0 : atHold * (1.0 - smoothStep(r));
  }
  return level;
}

double strike(double t, double rise, double tau) {
  if (t < 0) return 0;
  if (t < rise) return smoothStep(t / rise);
  return std::exp(-(t - rise) / tau);
}

void mixInto(Samples& dst, const Samples& src, long at, double gain) {
  const long n = static_cast<long>(dst.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    const long j = at + static_cast<long>(i);
    if (j >= 0 && j < n) dst[j] += src[i] * gain;
  }
}

void mixWrapped(Samples& dst, const Samples& src, long at, double gain) {
  const long n = static_cast<long>(dst.size());
  if (n == 0) return;
  // In C++ the remainder of a negative number is negative: for n = 10 and at = -3 it is -3, and
  // adding n gives 7. A source longer than the loop goes round again and adds onto itself.
  long j = ((at % n) + n) % n;
  for (std::size_t i = 0; i < src.size(); ++i) {
    dst[j] += src[i] * gain;
    if (++j == n) j = 0;
  }
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t n = s.size();
  const std::size_t in = std::min(n, samplesFor(inSeconds));
  const std::size_t out = std::min(n, samplesFor(outSeconds));
  // The gain starts at 0, so the outermost sample becomes silent. Where the two fades overlap in a
  // short sound, their gains multiply.
  for (std::size_t i = 0; i < in; ++i) s[i] *= smoothStep(static_cast<double>(i) / in);
  for (std::size_t i = 0; i < out; ++i) s[n - 1 - i] *= smoothStep(static_cast<double>(i) / out);
}

double peakOf(const Samples& s) {
  double p = 0;
  for (double v : s) p = std::max(p, std::abs(v));
  return p;
}

double rmsOf(const Samples& s) {
  if (s.empty()) return 0;
  double sum = 0;
  for (double v : s) sum += v * v;
  return std::sqrt(sum / s.size());
}

void scale(Samples& s, double gain) {
  for (double& v : s) v *= gain;
}

void scaleToPeak(Samples& s, double peakDb) {
  const double p = peakOf(s);
  // Silence has no peak to scale from and stays as it is.
  if (p > 0) scale(s, dbAmp(peakDb) / p);
}

Samples crossfadeLoop(const Samples& render, std::size_t length) {
  Samples out(render.begin(), render.begin() + std::min(length, render.size()));
  const std::size_t overlap = render.size() > length ? render.size() - length : 0;
  // Sample 0 becomes render[length], the natural successor of render[length - 1] at the loop's
  // end, which is what hides the seam. The squares of the two gains add up to 1. A render no
  // longer than `length` is returned without a fade.
  for (std::size_t i = 0; i < overlap && i < out.size(); ++i) {
    const double x = static_cast<double>(i) / overlap;
    const double in = std::sin(0.5 * std::numbers::pi * x);
    const double tail = std::cos(0.5 * std::numbers::pi * x);
    out[i] = render[i] * in + render[length + i] * tail;
  }
  return out;
}

}  // namespace artgen::sound
