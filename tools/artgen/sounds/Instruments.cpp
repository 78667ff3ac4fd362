/*
 * Synthesises single notes and drum hits as sample buffers, from sine waves and filtered noise.
 * Several pitched instruments are just tables of partials handed to partialTone(), while the
 * electric piano and horn compute their waveform sample by sample. Pitched notes last for the hold
 * time plus a release, so a buffer is longer than the hold asked for. Noisy drums draw from the
 * caller's Rng and advance it, so repeated hits differ and the order of calls affects the result.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Biquad.h"

namespace artgen::sound {

namespace {

constexpr double NYQUIST_LIMIT = SAMPLE_RATE * 0.45;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A release fade of `release` seconds starting at `hold`.
double releaseGain(double t, double hold, double release) {
  if (t < hold) return 1.0;
  // The half cosine goes from 1 at hold through 0.5 midway to 0. The test for r >= 1 matters,
  // because the cosine would climb again after that.
  const double r = (t - hold) / release;
  return r >= 1 ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * r);
}

double attackGain(double t, double attack) {
  return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

}  // namespace

Samples partialTone(double hz, double hold, double vel, const Partial* partials, int count,
                    double attack, double release, double tremoloHz, double tremoloDepth) {
  Samples out(samplesFor(hold + release), 0.0);
  for (int p = 0; p < count; ++p) {
    const double f = hz * partials[p].ratio;
    // Partials this close to half the sample rate are dropped, since anything above that half
    // would fold back as a false lower tone.
    if (f >= NYQUIST_LIMIT) continue;
    const double step = f / SAMPLE_RATE;
    // Tau is the time in seconds to fall to about 37 percent, turned into a factor per sample. A
    // tau of 0 means no decay, as the organ and clarinet tables use.
    const double decay = partials[p].tau > 0 ? std::exp(-1.0 / (partials[p].tau * SAMPLE_RATE)) : 1.0;
    double level = partials[p].amp;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += level * sine(phase);
      phase += step;
      // One subtraction is enough because step is below 0.45. Wrapping keeps the phase small and
      // precise over long notes.
      if (phase >= 1.0) phase -= 1.0;
      level *= decay;
      // Leaving early saves work on short-lived partials; from a level of 1 this happens after
      // about 13.8 tau.
      if (level < 1e-6) break;  // far below what 16 bits can hold
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    double g = vel * attackGain(t, attack) * releaseGain(t, hold, release);
    // The quarter-cycle offset starts the tremolo at full gain, so it does not weaken the attack.
    // A depth of 0.3 then dips to 0.7.
    if (tremoloDepth > 0) g *= 1.0 - tremoloDepth * (0.5 - 0.5 * sine(tremoloHz * t + 0.25));
    out[i] *= g;
  }
  return out;
}

Samples pluck(double hz, double hold, double vel, double brightness, double tau) {
  std::vector<Partial> parts;
  for (int k = 1; k <= 16; ++k) {
    // A plucked string: upper harmonics weaker and dying sooner; a notch near the pluck
    // point keeps it from sounding like a plain sawtooth.
    const double pluckPoint = std::abs(std::sin(std::numbers::pi * k * 0.18));
    // The fundamental is untouched by brightness, as its exponent is 0. The eleventh harmonic
    // almost vanishes, with a pluck factor near 0.06, and the third decays in tau / 1.9.
    parts.push_back({static_cast<double>(k), pluckPoint * std::pow(brightness, k - 1) / k,
                     tau / (1.0 + 0.45 * (k - 1))});
  }
  return partialTone(hz, hold, vel, parts.data(), static_cast<int>(parts.size()), 0.002, 0.05);
}

Samples bass(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 0.9}, {2, 0.55, 0.45}, {3, 0.28, 0.3},
                                  {4, 0.14, 0.2}, {5, 0.08, 0.15}, {6, 0.04, 0.1}};
  return partialTone(hz, hold, vel, parts, 6, 0.006, 0.07);
}

Samples electricPiano(double hz, double hold, double vel) {
  const double release = 0.18;
  Samples out(samplesFor(hold + release), 0.0);
  const double step = hz / SAMPLE_RATE;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    const double ph = step * static_cast<double>(i);
    // Frequency modulation whose depth dies away: a bright bark that mellows to a sine.
    const double index = (0.25 + 1.4 * vel * std::exp(-t / 0.25)) / TWO_PI * 2.0;
    const double tine = 0.12 * std::exp(-t / 0.03) * sine(ph * 14.0);
    const double body = sine(ph + index * sine(ph));
    out[i] = vel * (body + tine) * std::exp(-t / 1.4) * attackGain(t, 0.003) *
             releaseGain(t, hold, release);
  }
  return out;
}

Samples vibraphone(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 1.6}, {4.0, 0.28, 0.3}, {10.0, 0.06, 0.06}};
  return partialTone(hz, hold, vel, parts, 3, 0.002, 0.35, 5.5, 0.3);
}

Samples marimba(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 0.32}, {3.93, 0.32, 0.07}, {10.7, 0.07, 0.018}};
  return partialTone(hz, hold, vel, parts, 3, 0.0015, 0.06);
}

Samples musicBox(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 0.9}, {2.0, 0.18, 0.4}, {5.4, 0.12, 0.08}, {8.9, 0.04, 0.03}};
  return partialTone(hz, hold, vel, parts, 4, 0.001, 0.25);
}

Samples bell(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 1.2},    {2.0, 0.45, 0.7}, {2.76, 0.35, 0.45},
                                  {5.4, 0.18, 0.2}, {8.93, 0.08, 0.09}};
  return partialTone(hz, hold, vel, parts, 5, 0.0015, 0.3);
}

Samples organ(double hz, double hold, double vel) {
  // With no decay the partials hold their level until the release, as a pipe does while its key is
  // down.
  static const Partial parts[] = {{1, 1.0, 0}, {2, 0.55, 0}, {3, 0.35, 0}, {4, 0.2, 0}, {6, 0.1, 0}, {8, 0.06, 0}};
  Samples out = partialTone(hz, hold, vel, parts, 6, 0.012, 0.08, 6.2, 0.16);
  return out;
}

Samples horn(double hz, double hold, double vel) {
  const double release = 0.09;
  Samples out(samplesFor(hold + release), 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    // A small scoop into the note, then a vibrato that comes in late, as a player does.
    const double scoop = -0.35 * std::exp(-t / 0.03);
    const double vib = 0.12 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.2)) * sine(5.2 * t);
    // Scoop and vibrato are in semitones, hence the division by 12. The note starts 0.35 semitone
    // flat; vibrato begins at 0.18 seconds and reaches its full 0.12 by 0.38.
    const double f = hz * std::pow(2.0, (scoop + vib) / 12.0);
    phase += f / SAMPLE_RATE;
    // Brightness swells on the attack: higher harmonics come in with the breath.
    const double bright = 0.35 + 0.35 * vel * (1.0 - std::exp(-t / 0.04)) + 0.1 * std::exp(-t / 0.15);
    double v = 0, w = 1;
    // The limit is tested against the current pitch, so high notes use fewer harmonics. Harmonic k
    // weighs bright^(k-1) / sqrt(k): at a brightness of 0.7 the second gets about 0.49.
    for (int k = 1; k <= 12 && f * k < NYQUIST_LIMIT; ++k) {
      v += w * sine(phase * k) / std::sqrt(static_cast<double>(k));
      w *= bright;
    }
    const double env = attackGain(t, 0.03) * (0.8 + 0.2 * std::exp(-t / 0.1)) * releaseGain(t, hold, release);
    out[i] = 0.55 * vel * v * env;
  }
  return out;
}

Samples clarinet(double hz, double hold, double vel) {
  static const Partial parts[] = {{1, 1.0, 0}, {2, 0.06, 0}, {3, 0.45, 0}, {4, 0.04, 0}, {5, 0.22, 0}, {7, 0.1, 0}, {9, 0.04, 0}};
  return partialTone(hz, hold, vel, parts, 7, 0.025, 0.07, 4.8, 0.06);
}

Samples kick(double vel) {
  Samples out(samplesFor(0.35), 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    // The drop from 136 to 46 Hz gives the beater's punch; phase is summed because the pitch
    // moves.
    const double f = 46.0 + 90.0 * std::exp(-t / 0.035);
    phase += f / SAMPLE_RATE;
    out[i] = vel * sine(phase) * strike(t, 0.002, 0.14) * releaseGain(t, 0.3, 0.05);
  }
  return out;
}

Samples noiseBurst(double seconds, double centreHz, double q, double rise, double tau, Rng& rng) {
  Samples out(samplesFor(seconds), 0.0);
  Biquad bp(Biquad::Type::BandPass, centreHz, q, SAMPLE_RATE);
  // The last fifth fades to zero, so a burst ends without a click even when tau is long for its
  // length.
  const double fadeFrom = seconds * 0.8;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    out[i] = bp.process(rng.bipolar()) * strike(t, rise, tau) * releaseGain(t, fadeFrom, seconds - fadeFrom);
  }
  return out;
}

Samples snare(double vel, Rng& rng) {
  Samples out = noiseBurst(0.28, 3800, 0.7, 0.001, 0.07, rng);
  // The noise is raised before the 185 Hz body is added, and vel is applied to the sum, so their
  // balance is the same at any velocity.
  scale(out, 1.6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    out[i] += 0.6 * sine(185.0 * t) * strike(t, 0.001, 0.045);
    out[i] *= vel;
  }
  return out;
}

Samples brush(double vel, Rng& rng) {
  Samples out = noiseBurst(0.22, 2600, 0.5, 0.012, 0.06, rng);
  scale(out, 1.4 * vel);
  return out;
}

Samples hiHat(double vel, bool open, Rng& rng) {
  Samples out(samplesFor(open ? 0.35 : 0.08), 0.0);
  Biquad hp(Biquad::Type::HighPass, 7000, 0.8, SAMPLE_RATE);
  const double tau = open ? 0.12 : 0.018;
  // Measuring the finished buffer makes the fade end on its last samples, whatever rounding
  // samplesFor() does.
  const double seconds = secondsOf(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    out[i] = vel * hp.process(rng.bipolar()) * strike(t, 0.0008, tau) * releaseGain(t, seconds * 0.8, seconds * 0.2);
  }
  return out;
}

Samples shaker(double vel, Rng& rng) {
  Samples out = noiseBurst(0.09, 6500, 1.2, 0.008, 0.022, rng);
  scale(out, 1.5 * vel);
  return out;
}

Samples rimClick(double vel) {
  Samples out(samplesFor(0.05), 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    out[i] = vel * (0.7 * sine(1700.0 * t) + 0.4 * sine(820.0 * t)) * strike(t, 0.0005, 0.009);
  }
  // No fade-in is asked for, as strike() already shapes the start.
  fadeEdges(out, 0, 0.01);
  return out;
}

Samples clap(double vel, Rng& rng) {
  Samples out(samplesFor(0.25), 0.0);
  // Hands never meet at once: two 20 ms bursts lead at 0 and 9 ms, and a longer one at 18 ms
  // carries the tail to 0.218 seconds, within the buffer.
  for (int burst = 0; burst < 3; ++burst) {
    Samples b = noiseBurst(burst == 2 ? 0.2 : 0.02, 1300, 1.1, 0.0008, burst == 2 ? 0.05 : 0.005, rng);
    mixInto(out, b, static_cast<long>(samplesFor(0.009 * burst)), 1.8 * vel);
  }
  return out;
}

}  // namespace artgen::sound
