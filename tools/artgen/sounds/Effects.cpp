// Effects, roughly in the order a day meets them: interface ticks, tickets and trays,
// the grill (sizzle, landings, booster, alarm), building, the serving drama (drum roll,
// reactions, stars, coins) and the jingles that open and close a day.
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Biquad.h"
#include "Instruments.h"
#include "Rng.h"
#include "Voice.h"

namespace artgen::sound {

namespace {

using Envelope = std::function<double(double)>;

Samples blank(double seconds) { return Samples(samplesFor(seconds), 0.0); }

// A tone whose pitch follows `hz(t)`, with a few harmonics, shaped by `env(t)`.
Samples glide(double seconds, const std::function<double(double)>& hz, const Envelope& env,
              double h2 = 0, double h3 = 0) {
  Samples out = blank(seconds);
  // Phase counts cycles and is summed from the momentary pitch. Working it out as hz(t) * t would
  // bend the pitch wrongly whenever hz changes, because the whole past would be recomputed at the
  // new frequency.
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    phase += hz(t) / SAMPLE_RATE;
    out[i] = env(t) * (sine(phase) + h2 * sine(2 * phase) + h3 * sine(3 * phase));
  }
  return out;
}

// Noise through a band pass whose centre follows `hz(t)`, shaped by `env(t)`.
Samples sweptNoise(double seconds, const std::function<double(double)>& hz, double q,
                   const Envelope& env, Rng& rng) {
  Samples out = blank(seconds);
  Biquad bp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    // The centre is refreshed once in 16 samples to save trigonometry. Sample 0 is included, so
    // the filter is set before its first use. The envelope still runs at full rate.
    if (i % 16 == 0) bp.set(Biquad::Type::BandPass, hz(t), q, SAMPLE_RATE);
    // One random value is drawn per sample, so changing a noise length shifts what later users of
    // the same rng receive.
    out[i] = env(t) * bp.process(rng.bipolar());
  }
  return out;
}

// Repeats fading into the distance, for chimes that should ring in a room.
Samples withEcho(const Samples& dry, double delay, double feedback, int repeats) {
  const std::size_t step = samplesFor(delay);
  // The last copy starts at step * repeats, so this length holds it to its end.
  Samples out(dry.size() + step * repeats, 0.0);
  double gain = 1;
  for (int r = 0; r <= repeats; ++r) {
    mixInto(out, dry, static_cast<long>(step * r), gain);
    gain *= feedback;
  }
  return out;
}

// One-shot effects get soft edges and a common ceiling; loops keep their seam intact.
SoundFile finishEffect(const char* name, Samples s, double peakDb, bool loop = false) {
  // The fade comes before the scaling, so the peak is measured on what is really kept. A loop
  // skips it, because a fade at both ends would be heard as a dip on each pass.
  if (!loop) fadeEdges(s, 0.0015, 0.012);
  scaleToPeak(s, peakDb);
  return SoundFile{name, name, std::move(s), loop};
}

// Like the other noisy effects, this one builds its own generator from a constant seed, so adding
// or reordering effects does not change the numbers it draws.
Samples buttonClick() {
  Rng rng(101);
  // The pitch starts at 1600 Hz and drops towards 700; after 12 ms it is near 1031.
  Samples s = glide(0.07, [](double t) { return 700 + 900 * std::exp(-t / 0.012); },
                    [](double t) { return strike(t, 0.0008, 0.011); }, 0.25);
  Samples tick = sweptNoise(0.01, [](double) { return 4500.0; }, 1.0,
                            [](double t) { return strike(t, 0.0003, 0.0015); }, rng);
  // Mix gains matter only relative to each other, since finishEffect() rescales the sum to its
  // final peak.
  mixInto(s, tick, 0, 0.8);
  return s;
}

// The pitch climbs from 420 Hz towards 900 and slows as it nears it: about 723 Hz after 45 ms.
Samples talkBubble() {
  // A rising "bloop", like a bubble popping into view.
  return glide(0.15, [](double t) { return 420 + 480 * (1 - std::exp(-t / 0.045)); },
               [](double t) { return adsr(t, 0.08, 0.008, 0.04, 0.7, 0.06); }, 0.3, 0.08);
}

Samples getStar() {
  Samples s = blank(1.1);
  // MIDI notes of a C major chord with the top C doubled. They enter 65 ms apart, at velocities
  // 0.8, 0.75, 0.7 and 0.65, and ring over one another.
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    mixInto(s, bell(midiHz(notes[i]), 0.25, 0.8 - 0.05 * i), static_cast<long>(samplesFor(0.065 * i)));
  }
  // Glints above the chord.
  Rng rng(303);
  for (int i = 0; i < 7; ++i) {
    // The note is not rounded, so glints may fall between semitones: a draw of 0.5 gives 105, one
    // of 0.52 gives 105.24. The pitch is drawn before the start time, and swapping the two would
    // change the pattern.
    const double note = 96 + 12 * rng.next() + 3;
    mixInto(s, musicBox(midiHz(note), 0.05, 0.25), static_cast<long>(samplesFor(0.22 + 0.08 * i + 0.03 * rng.next())));
  }
  // The repeats come 0.11 and 0.22 seconds later at gains 0.25 and 0.0625, which stretches 1.1
  // seconds to 1.32.
  return withEcho(s, 0.11, 0.25, 2);
}

Samples grabTopping() {
  Rng rng(404);
  // The pitch rises in a straight line from 320 to 840 Hz over 70 ms, then min() holds it there
  // for the rest of the sound.
  Samples s = glide(0.13, [](double t) { return 320 + 520 * std::min(1.0, t / 0.07); },
                    [](double t) { return adsr(t, 0.05, 0.005, 0.03, 0.5, 0.06); }, 0.2);
  // The 0.13 inside the sweep is the buffer length, so the centre reaches 3500 Hz just as the
  // noise ends. Change both together.
  Samples whoosh = sweptNoise(0.13, [](double t) { return 900 + 2600 * t / 0.13; }, 1.2,
                              [](double t) { return adsr(t, 0.05, 0.02, 0.02, 0.6, 0.07); }, rng);
  mixInto(s, whoosh, 0, 0.9);
  return s;
}

// As in the other customer effects, the function only lists path points in time order and adjusts
// a style; voice() does the synthesis. Style fields left unassigned, here jitter and roughness,
// keep the defaults of VoiceStyle.
Samples customerOverjoyed() {
  using namespace vowels;
  Rng rng(501);
  // "Woo-hoo!": a short call, a breath, then a high rising cheer.
  const std::vector<VoicePoint> path = {
      {0.00, 300, OO, 0.0, 0.0}, {0.03, 310, OO, 0.8, 0.02}, {0.13, 370, OH, 1.0, 0.02},
      {0.19, 360, OH, 0.15, 0.25}, {0.23, 420, OO, 0.6, 0.15}, {0.36, 560, OH, 1.0, 0.03},
      {0.56, 640, AH, 0.95, 0.03}, {0.70, 600, OH, 0.7, 0.02}, {0.84, 540, OO, 0.0, 0.0}};
  VoiceStyle style;
  style.vibratoHz = 6.5;
  style.vibratoDepth = 0.35;
  return voice(path, style, rng);
}

Samples customerHappy() {
  using namespace vowels;
  Rng rng(502);
  // "Mm-hmm!": a pleased hum, the second note higher.
  const std::vector<VoicePoint> path = {
      {0.00, 220, MM, 0.0, 0.0}, {0.04, 230, MM, 0.8, 0.0}, {0.18, 245, MM, 0.8, 0.0},
      {0.24, 250, MM, 0.1, 0.12}, {0.29, 285, MM, 0.9, 0.02}, {0.42, 330, OH, 0.85, 0.0},
      {0.55, 320, MM, 0.7, 0.0}, {0.66, 305, MM, 0.0, 0.0}};
  VoiceStyle style;
  // Only the depth is changed, and it is kept small so that the hum stays steady next to the 0.35
  // of the overjoyed cheer.
  style.vibratoDepth = 0.1;
  return voice(path, style, rng);
}

Samples customerWorried() {
  using namespace vowels;
  Rng rng(503);
  // "Uh... oh?": falling, a hesitation, then an unsure rise with a tremble.
  const std::vector<VoicePoint> path = {
      {0.00, 235, UH, 0.0, 0.0}, {0.04, 232, UH, 0.75, 0.03}, {0.22, 210, UH, 0.55, 0.03},
      {0.28, 205, UH, 0.0, 0.05}, {0.38, 205, OH, 0.0, 0.02}, {0.43, 208, OH, 0.7, 0.03},
      {0.66, 262, OO, 0.65, 0.03}, {0.80, 270, OO, 0.0, 0.0}};
  VoiceStyle style;
  // This is the fastest and deepest vibrato among the customer voices, and it carries the tremble.
  style.vibratoHz = 8.5;
  style.vibratoDepth = 0.45;
  style.jitter = 0.03;
  return voice(path, style, rng);
}

Samples customerUpset() {
  using namespace vowels;
  Rng rng(504);
  // A low grumble, "hrm-mm-mm", sinking as it goes.
  const std::vector<VoicePoint> path = {
      {0.00, 165, UH, 0.0, 0.1}, {0.05, 160, UH, 0.9, 0.08}, {0.18, 150, MM, 0.5, 0.02},
      {0.25, 152, UH, 0.85, 0.04}, {0.38, 140, MM, 0.45, 0.02}, {0.45, 142, UH, 0.8, 0.04},
      {0.62, 125, MM, 0.5, 0.02}, {0.76, 118, MM, 0.0, 0.0}};
  VoiceStyle style;
  style.vibratoDepth = 0.05;
  // Roughness is what separates this grumble from a hum. It is under half the 0.75 used for the
  // angry shout, so the two moods stay apart.
  style.roughness = 0.35;
  style.jitter = 0.03;
  return voice(path, style, rng);
}

Samples customerPissed() {
  using namespace vowels;
  Rng rng(505);
  // "Grrr-AAH!": a growl that bursts into a shout and drops.
  const std::vector<VoicePoint> path = {
      {0.00, 105, OH, 0.0, 0.2}, {0.05, 110, OH, 0.7, 0.25}, {0.28, 118, UH, 0.8, 0.25},
      {0.34, 190, AH, 1.0, 0.15}, {0.55, 175, AH, 1.0, 0.12}, {0.78, 120, UH, 0.6, 0.08},
      {0.88, 105, UH, 0.0, 0.0}};
  VoiceStyle style;
  // The vibrato stays shallow so that roughness and jitter, both at their highest here among the
  // customer voices, shape the sound.
  style.vibratoDepth = 0.08;
  style.roughness = 0.75;
  style.jitter = 0.05;
  return voice(path, style, rng);
}

// A small coin or ring of metal: a tick and a few inharmonic partials.
Samples coinRing(double base, double vel, double ring, Rng& rng) {
  // The ratios are not whole numbers, which gives metal its clang in place of a clear musical
  // note. A base of 2640 Hz puts partials near 2640, 3986, 5887 and 7709 Hz.
  static const double ratios[] = {1.0, 1.51, 2.23, 2.92};
  // Higher partials are weaker and die sooner. The ring factor stretches the decay times together,
  // so it changes how long the coin sounds without changing its pitch.
  const Partial parts[] = {{ratios[0], 1.0, 0.3 * ring}, {ratios[1], 0.6, 0.2 * ring},
                           {ratios[2], 0.35, 0.11 * ring}, {ratios[3], 0.2, 0.07 * ring}};
  Samples s = partialTone(base, 0.5 * ring, vel, parts, 4, 0.0008, 0.15);
  Samples tick = sweptNoise(0.012, [](double) { return 6000.0; }, 1.0,
                            [](double t) { return strike(t, 0.0003, 0.002); }, rng);
  // Scaling by vel keeps the tick in proportion to the ring, because sweptNoise() knows nothing of
  // velocity.
  mixInto(s, tick, 0, 0.5 * vel);
  return s;
}

Samples singleCoin() {
  Rng rng(1001);
  Samples s = blank(0.55);
  // A quiet, short, lower ring leads into the full one 55 ms later, so the ear takes the pair as a
  // single coin bouncing.
  mixInto(s, coinRing(1950, 0.5, 0.3, rng), 0);
  mixInto(s, coinRing(2640, 1.0, 1.0, rng), static_cast<long>(samplesFor(0.055)));
  return s;
}

Samples multiCoin() {
  Rng rng(1101);
  Samples s = blank(1.0);
  double t = 0;
  // Coins get softer by position, with a factor falling from 1.0 to 0.65. Time advances after the
  // mix, so the first coin sounds at zero; seven gaps of 0.04 to 0.085 seconds put the last one
  // between 0.28 and 0.595.
  for (int i = 0; i < 8; ++i) {
    const double base = rng.range(1900, 2900);
    mixInto(s, coinRing(base, rng.range(0.55, 1.0) * (1.0 - 0.05 * i), rng.range(0.5, 0.9), rng),
            static_cast<long>(samplesFor(t)));
    t += rng.range(0.04, 0.085);
  }
  return s;
}

Samples boing() {
  // A spring: a quick rise into a wobble that dies away.
  return glide(0.62,
               [](double t) {
                 const double rise = 150 + 80 * (1 - std::exp(-t / 0.02));
                 // A 12 Hz wobble swings the pitch by up to 22 percent and shrinks with time. At
                 // 1/48 second, its first crest, the rise has reached about 202 Hz and the wobble
                 // lifts that to about 242.
                 return rise * (1 + 0.22 * std::exp(-t / 0.22) * std::sin(2 * std::numbers::pi * 12 * t));
               },
               [](double t) { return strike(t, 0.004, 0.2); }, 0.35, 0.15);
}

Samples drumRoll() {
  Rng rng(1301);
  const double length = 3.6;
  Samples s = blank(length);
  const double rate = 26.0;  // strokes a second, both hands
  // The cast drops the fraction: 3.6 * 26 is 93.6, so 93 strokes are made and the last is due near
  // 3.54 seconds.
  for (int k = 0; k < static_cast<int>(length * rate); ++k) {
    const double t = k / rate + rng.range(-0.002, 0.002);
    const double swell = std::min(1.0, 0.22 + 0.78 * std::pow(t / 3.0, 1.6));
    // Odd strokes are a little weaker, like a second hand, which keeps the roll from sounding
    // mechanical.
    const double hand = (k % 2 == 0) ? 1.0 : 0.85;
    mixInto(s, snare(swell * hand * rng.range(0.85, 1.0), rng), static_cast<long>(samplesFor(std::max(0.0, t))), 0.6);
  }
  // The last strokes are at full strength and their tails reach past the buffer's end, so a long
  // fade-out closes the roll here. The 12 ms fade in finishEffect() would be too abrupt on its
  // own.
  fadeEdges(s, 0.02, 0.35);
  return s;
}

Samples dropTicket() {
  Rng rng(1401);
  Samples s = sweptNoise(0.13, [](double) { return 1800.0; }, 0.6,
                         [](double t) { return strike(t, 0.002, 0.022); }, rng);
  Samples flap = sweptNoise(0.1, [](double) { return 2400.0; }, 0.8,
                            [](double t) { return strike(t, 0.002, 0.015); }, rng);
  // The flap comes 28 ms after the first slap and at half its gain, so it reads as paper settling.
  mixInto(s, flap, static_cast<long>(samplesFor(0.028)), 0.5);
  Samples thump = glide(0.08, [](double) { return 140.0; }, [](double t) { return strike(t, 0.002, 0.018); });
  mixInto(s, thump, 0, 0.6);
  return s;
}

Samples dropTopping() {
  Rng rng(1501);
  // The thud drops from 280 Hz towards 110 with a time constant of 25 ms; that quick fall is what
  // makes it sound soft and heavy.
  Samples s = glide(0.2, [](double t) { return 110 + 170 * std::exp(-t / 0.025); },
                    [](double t) { return strike(t, 0.002, 0.05); }, 0.2);
  Samples squish = sweptNoise(0.15, [](double t) { return 500 + 400 * std::exp(-t / 0.03); }, 0.8,
                              [](double t) { return strike(t, 0.002, 0.03); }, rng);
  mixInto(s, squish, 0, 1.2);
  // A faint upward chirp, 900 to 1400 Hz, set 20 ms into the thud so that it does not blur the
  // impact.
  Samples plip = glide(0.05, [](double t) { return 900 + 500 * t / 0.05; },
                       [](double t) { return strike(t, 0.002, 0.01); });
  mixInto(s, plip, static_cast<long>(samplesFor(0.02)), 0.25);
  return s;
}

Samples traySlide() {
  Rng rng(1601);
  const double length = 0.45;
  // The curve is zero at both ends and 1 halfway, at 0.225 seconds. It needs t within 0 to length:
  // past that the sine turns negative, and pow() with the exponent 1.5 gives NaN.
  auto swell = [length](double t) { return std::pow(std::sin(std::numbers::pi * t / length), 1.5); };
  // The factor 0.8 stops the sine before it returns to zero. The centre peaks at 2300 Hz about
  // 0.28 seconds in and is still near 1723 Hz at the end.
  Samples s = sweptNoise(length, [length](double t) { return 900 + 1400 * std::sin(std::numbers::pi * t / length * 0.8); },
                         1.4, swell, rng);
  // Things on the tray rattle as it goes.
  for (double t = 0.06; t < length - 0.08; t += rng.range(0.025, 0.05)) {
    // The velocity follows the same swell as the slide, so the rattle is loudest while the tray
    // moves fastest.
    Samples clink = coinRing(rng.range(2600, 3400), 0.07 * swell(t), 0.12, rng);
    mixInto(s, clink, static_cast<long>(samplesFor(t)));
  }
  Samples rumble = sweptNoise(length, [](double) { return 180.0; }, 0.8, swell, rng);
  mixInto(s, rumble, 0, 1.2);
  return s;
}

Samples grillSizzle() {
  Rng rng(1701);
  const std::size_t length = samplesFor(3.0);
  // The extra 0.3 seconds give crossfadeLoop() material beyond the loop's own length to blend at
  // the seam.
  Samples render(length + samplesFor(0.3), 0.0);
  Biquad hp(Biquad::Type::HighPass, 2500, 0.7, SAMPLE_RATE);
  Biquad bp(Biquad::Type::BandPass, 6500, 0.9, SAMPLE_RATE);
  double level = 0.7, target = 0.7;
  for (std::size_t i = 0; i < render.size(); ++i) {
    if (i % 2205 == 0) target = rng.range(0.5, 1.0);
    // Level creeps towards the target by 0.08 percent of the gap per sample, so a new target never
    // causes a step. Over the 2205 samples between targets it covers about 83 percent of the way.
    level += (target - level) * 0.0008;
    // One noise value feeds both filters. Calling bipolar() twice would make the layers unrelated
    // and change every later draw.
    const double n = rng.bipolar();
    render[i] = level * (0.5 * hp.process(n) + 0.8 * bp.process(n));
  }
  // Fat spitting: many tiny pops of random strength.
  for (int k = 0; k < 220; ++k) {
    // Stopping 20 ms short of the end leaves room for a whole 15 ms pop.
    const double at = rng.next() * secondsOf(render.size() - samplesFor(0.02));
    // Cubing makes strong pops rare: a draw of 0.5 gives 0.125, and so a mix gain of 0.3125.
    const double strength = std::pow(rng.next(), 3.0);
    Samples pop = sweptNoise(0.015, [&](double) { return 3000.0; }, 1.5,
                             [](double t) { return strike(t, 0.0002, 0.002); }, rng);
    mixInto(render, pop, static_cast<long>(samplesFor(at)), 2.5 * strength);
  }
  return crossfadeLoop(render, length);
}

Samples landBurger(double thudHz, double sizzleLength, std::uint64_t seed) {
  Rng rng(seed);
  // The pitch falls from thudHz to 55 percent of it, so 120 ends near 66 Hz and 100 near 55 Hz.
  Samples s = glide(0.5, [thudHz](double t) { return thudHz * (0.55 + 0.45 * std::exp(-t / 0.04)); },
                    [](double t) { return strike(t, 0.002, 0.06); }, 0.3);
  Samples splat = sweptNoise(0.2, [](double t) { return 700 + 600 * std::exp(-t / 0.02); }, 0.7,
                             [](double t) { return strike(t, 0.0015, 0.035); }, rng);
  mixInto(s, splat, 0, 1.4);
  // sizzleLength is the decay constant of the hiss, not its duration; the buffer stays at 0.5
  // seconds. The hiss envelope is shifted 15 ms so that the thud and splat are heard first.
  Samples hiss = sweptNoise(0.5, [](double) { return 5500.0; }, 0.6,
                            [sizzleLength](double t) { return strike(t - 0.015, 0.03, sizzleLength); }, rng);
  mixInto(s, hiss, 0, 0.45);
  return s;
}

Samples pressMachineButton() {
  Rng rng(1801);
  Samples s = glide(0.15, [](double t) { return 150 + 60 * std::exp(-t / 0.01); },
                    [](double t) { return strike(t, 0.001, 0.03); }, 0.4);
  // Two clicks 9 ms apart suggest a button hitting its stop. The comparison with 0.0 below is
  // exact, because the values are the literals listed here.
  for (double at : {0.0, 0.009}) {
    Samples click = sweptNoise(0.02, [](double) { return 2500.0; }, 1.2,
                               [](double t) { return strike(t, 0.0003, 0.004); }, rng);
    mixInto(s, click, static_cast<long>(samplesFor(at)), at == 0.0 ? 1.2 : 0.8);
  }
  Samples clack = glide(0.05, [](double) { return 1150.0; }, [](double t) { return strike(t, 0.0005, 0.012); });
  // The offset matches the second click, so the two are heard as one contact.
  mixInto(s, clack, static_cast<long>(samplesFor(0.009)), 0.35);
  return s;
}

Samples boosting() {
  // Every periodic part repeats a whole number of times in the one-second loop, so the
  // seam falls on a whole cycle of each.
  Rng rng(1901);
  const std::size_t length = samplesFor(1.0);
  Samples s(length, 0.0);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = secondsOf(i);
    // Eight pulses a second move the gain between 0.6 and 1.0.
    const double pulse = 0.8 + 0.2 * sine(8 * t);
    // A quarter cycle on, so the seam does not fall on the motor wave's steep edge.
    const double motorPhase = 110.0 * t + 0.25;
    double motor = 0;
    // Weights of 1/k over 14 harmonics approximate a sawtooth, reaching 1540 Hz. Even harmonics
    // are cut to 0.6 of that, which hollows the buzz.
    for (int k = 1; k <= 14; ++k) motor += sine(k * motorPhase) / k * (k % 2 ? 1.0 : 0.6);
    // sine() counts in cycles, so the modulation depth of 0.6 radians is divided by two pi. At 4
    // Hz this moves the pitch by at most 2.4 Hz either way, and both 880 and 4 fit the loop
    // exactly.
    const double whine = sine(880 * t + 0.6 / (2 * std::numbers::pi) * std::sin(2 * std::numbers::pi * 4 * t));
    s[i] = pulse * (0.45 * motor + 0.12 * whine);
  }
  // Noise has no period to line up with the loop, so it is rendered 0.2 seconds longer and joined
  // by a crossfade instead.
  Samples air(length + samplesFor(0.2), 0.0);
  Biquad bp(Biquad::Type::BandPass, 1800, 0.8, SAMPLE_RATE);
  for (double& v : air) v = bp.process(rng.bipolar());
  const Samples airLoop = crossfadeLoop(air, length);
  for (std::size_t i = 0; i < length; ++i) s[i] += 0.15 * airLoop[i];
  return s;
}

Samples releaseButton() {
  Rng rng(2001);
  Samples s = glide(0.09, [](double t) { return 1400 + 800 * std::exp(-t / 0.006); },
                    [](double t) { return strike(t, 0.0005, 0.007); });
  Samples pop = glide(0.09, [](double) { return 600.0; }, [](double t) { return strike(t, 0.001, 0.02); });
  mixInto(s, pop, 0, 0.4);
  Samples tick = sweptNoise(0.01, [](double) { return 5000.0; }, 1.0,
                            [](double t) { return strike(t, 0.0003, 0.0015); }, rng);
  mixInto(s, tick, 0, 0.5);
  return s;
}

Samples timerAlarm() {
  // A kitchen timer's bell: the hammer rattles for half a second, then a pause. The tail
  // of the ringing wraps round into the start, so the loop joins without a seam.
  const std::size_t length = samplesFor(1.0);
  Samples s(length, 0.0);
  const Partial parts[] = {{1, 1.0, 0.35}, {2.32, 0.5, 0.2}, {4.25, 0.25, 0.1}, {6.63, 0.1, 0.05}};
  // Strikes fall 1/24 second apart, the last at about 0.458. A ring lasts 0.25 + 0.35 seconds, so
  // that one ends near 1.058, past the buffer, which is why the mix has to wrap.
  for (int k = 0; k < 12; ++k) {
    const double t = k / 24.0;
    mixWrapped(s, partialTone(1400, 0.25, k % 2 ? 0.8 : 1.0, parts, 4, 0.001, 0.35), static_cast<long>(samplesFor(t)));
  }
  return s;
}

Samples endOfDay() {
  // Three falling chimes and a warm closing chord.
  Samples s = blank(2.2);
  const double notes[] = {79, 76, 72};
  for (int i = 0; i < 3; ++i) {
    mixInto(s, vibraphone(midiHz(notes[i]), 0.3, 0.8), static_cast<long>(samplesFor(0.2 * i)));
  }
  // The chord's longest notes end at 0.62 + 1.0 + 0.35 = 1.97 seconds, inside the 2.2 second
  // buffer. The organ doubles it an octave lower, quietly, to add body without an attack of its
  // own.
  for (double n : {60.0, 64.0, 67.0, 72.0}) {
    mixInto(s, vibraphone(midiHz(n), 1.0, 0.55), static_cast<long>(samplesFor(0.62)));
    mixInto(s, organ(midiHz(n - 12), 0.8, 0.18), static_cast<long>(samplesFor(0.62)));
  }
  return s;
}

Samples startOfDay() {
  // A little fanfare: pick-up notes rising into a held top note over a full chord.
  Rng rng(2501);
  Samples s = blank(1.9);
  // The final note at 0.48 seconds is the downbeat. The chord, bass, kick and crash below repeat
  // that number by hand, and the snare shares 0.36 with the last pick-up, so retiming means
  // changing them together.
  const struct { double at, hold, note, vel; } fanfare[] = {
      {0.00, 0.09, 67, 0.7}, {0.12, 0.09, 67, 0.7}, {0.24, 0.09, 72, 0.8}, {0.36, 0.09, 76, 0.85},
      {0.48, 0.85, 79, 1.0}};
  for (const auto& n : fanfare) {
    mixInto(s, horn(midiHz(n.note), n.hold, n.vel), static_cast<long>(samplesFor(n.at)), 1.1);
    // The lower octave is reduced by velocity as well as by mix gain. In horn() velocity also sets
    // brightness, so this copy is duller and not just quieter.
    mixInto(s, horn(midiHz(n.note - 12), n.hold, n.vel * 0.6), static_cast<long>(samplesFor(n.at)), 0.6);
  }
  for (double n : {60.0, 64.0, 67.0}) {
    mixInto(s, horn(midiHz(n), 0.85, 0.5), static_cast<long>(samplesFor(0.48)), 0.45);
  }
  mixInto(s, bass(midiHz(36), 0.9, 0.9), static_cast<long>(samplesFor(0.48)), 0.8);
  mixInto(s, snare(0.5, rng), static_cast<long>(samplesFor(0.36)), 0.35);
  mixInto(s, kick(1.0), static_cast<long>(samplesFor(0.48)), 0.7);
  Samples crash = sweptNoise(1.2, [](double) { return 7000.0; }, 0.5,
                             [](double t) { return strike(t, 0.002, 0.35); }, rng);
  mixInto(s, crash, static_cast<long>(samplesFor(0.48)), 0.2);
  return s;
}

Samples doorChime() {
  Samples s = blank(1.6);
  mixInto(s, bell(midiHz(88), 0.4, 0.9), 0);
  // Four semitones lower and held twice as long, this note starts while the first is still
  // sounding.
  mixInto(s, bell(midiHz(84), 0.8, 0.85), static_cast<long>(samplesFor(0.32)));
  return s;
}

Samples grabTicket() {
  Rng rng(2701);
  // The centre climbs from 1500 to 4000 Hz in 80 ms and then holds, giving an upward swish, the
  // opposite of the fixed bands in dropTicket().
  Samples s = sweptNoise(0.12, [](double t) { return 1500 + 2500 * std::min(1.0, t / 0.08); }, 1.1,
                         [](double t) { return adsr(t, 0.03, 0.015, 0.02, 0.6, 0.06); }, rng);
  Samples tick = sweptNoise(0.01, [](double) { return 3500.0; }, 1.0,
                            [](double t) { return strike(t, 0.0003, 0.0015); }, rng);
  mixInto(s, tick, 0, 0.4);
  return s;
}

}  // namespace

// Peaks are set per effect to balance them against one another; -6 dB is about half of full scale.
// The three sounds built to repeat pass true, and a new loop must too, or its seam would be faded.
std::vector<SoundFile> makeEffects() {
  std::vector<SoundFile> out;
  out.push_back(finishEffect("buttonclick.wav", buttonClick(), -5));
  out.push_back(finishEffect("talkbubble.wav", talkBubble(), -6));
  out.push_back(finishEffect("getstar.wav", getStar(), -4));
  out.push_back(finishEffect("grabtopping.wav", grabTopping(), -6));
  out.push_back(finishEffect("customer_overjoyed.wav", customerOverjoyed(), -4));
  out.push_back(finishEffect("customer_happy.wav", customerHappy(), -4));
  out.push_back(finishEffect("customer_worried.wav", customerWorried(), -4));
  out.push_back(finishEffect("customer_upset.wav", customerUpset(), -4));
  out.push_back(finishEffect("customer_pissed.wav", customerPissed(), -4));
  out.push_back(finishEffect("singlecoin.wav", singleCoin(), -5));
  out.push_back(finishEffect("multicoin.wav", multiCoin(), -4));
  out.push_back(finishEffect("boing.wav", boing(), -4));
  out.push_back(finishEffect("giveorder_drumroll.wav", drumRoll(), -4));
  out.push_back(finishEffect("dropticket.wav", dropTicket(), -7));
  out.push_back(finishEffect("droptopping.wav", dropTopping(), -5));
  out.push_back(finishEffect("trayslide.wav", traySlide(), -7));
  out.push_back(finishEffect("grillburger.wav", grillSizzle(), -5, true));
  out.push_back(finishEffect("press_machine_button.wav", pressMachineButton(), -5));
  out.push_back(finishEffect("boosting.wav", boosting(), -6, true));
  out.push_back(finishEffect("release_button.wav", releaseButton(), -7));
  out.push_back(finishEffect("timeralarm.wav", timerAlarm(), -5, true));
  // Both landings share one recipe; the second has a lower thud, a longer sizzle and its own seed.
  out.push_back(finishEffect("landburger1.wav", landBurger(120, 0.18, 2201), -4));
  out.push_back(finishEffect("landburger2.wav", landBurger(100, 0.24, 2301), -4));
  out.push_back(finishEffect("endofday.wav", endOfDay(), -3));
  out.push_back(finishEffect("startofday.wav", startOfDay(), -3));
  out.push_back(finishEffect("doorchime.wav", doorChime(), -4));
  out.push_back(finishEffect("grabticket.wav", grabTicket(), -8));
  return out;
}

}  // namespace artgen::sound
