// The band: pitched voices (frequency in Hz, held `hold` seconds, velocity 0..1; each
// result runs on past `hold` by its own release) and drums (velocity 0..1).
#pragma once
#include "Rng.h"
#include "Synth.h"

namespace artgen::sound {

// Sine partials at ratio x fundamental, each with its own level and decay.
struct Partial {
  double ratio;
  double amp;
  double tau;  // decay time constant in seconds; <= 0 holds
};
// Struck or sustained sum of partials; `release` fades it after `hold`.
Samples partialTone(double hz, double hold, double vel, const Partial* partials, int count,
                    double attack, double release, double tremoloHz = 0, double tremoloDepth = 0);

Samples pluck(double hz, double hold, double vel, double brightness, double tau);
Samples bass(double hz, double hold, double vel);
Samples electricPiano(double hz, double hold, double vel);
Samples vibraphone(double hz, double hold, double vel);
Samples marimba(double hz, double hold, double vel);
Samples musicBox(double hz, double hold, double vel);
Samples organ(double hz, double hold, double vel);
Samples horn(double hz, double hold, double vel);
Samples clarinet(double hz, double hold, double vel);
Samples bell(double hz, double hold, double vel);

Samples kick(double vel);
Samples snare(double vel, Rng& rng);
Samples brush(double vel, Rng& rng);
Samples hiHat(double vel, bool open, Rng& rng);
Samples shaker(double vel, Rng& rng);
Samples rimClick(double vel);
Samples clap(double vel, Rng& rng);

// Band-limited noise burst: white noise through a band pass, shaped by a strike.
Samples noiseBurst(double seconds, double centreHz, double q, double rise, double tau, Rng& rng);

}  // namespace artgen::sound
