// The loop composer. Each loop is a style (key, chords, band, groove) and a seed; the
// melody is drawn from the seed as a sixteen-bar song form (A B A C, A B A D, E F E G,
// A B A D) in which returning motifs are repeated or moved to fit the chord under them.
// Every note is mixed into the loop with wrap-around, so whatever rings past the last bar
// sounds at the start: the loop joins end to start with no seam.
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "Instruments.h"
#include "Reverb.h"
#include "Rng.h"

namespace artgen::sound {

namespace {

enum class Quality { Major, Minor, Dom7, Maj7, Min7, Maj6 };

struct Chord {
  int root;  // semitones above the key's tonic
  Quality quality;
};

std::vector<int> intervalsOf(Quality q) {
  switch (q) {
    case Quality::Major: return {0, 4, 7};
    case Quality::Minor: return {0, 3, 7};
    case Quality::Dom7: return {0, 4, 7, 10};
    case Quality::Maj7: return {0, 4, 7, 11};
    case Quality::Min7: return {0, 3, 7, 10};
    case Quality::Maj6: return {0, 4, 7, 9};
  }
  return {0, 4, 7};
}

enum class LeadVoice { Horn, Vibes, Guitar, Marimba, Clarinet };
enum class CompStyle { OrganPad, PianoCharleston, PianoOffbeats, GuitarSkank, VibesHalves };
enum class BassLine { Walking, TwoFeel, Boogie, Bounce, Halves };
enum class Groove { Swing, Brushes, Rockabilly, Bouncy, Soft };

struct Style {
  const char* name;
  int tonic;  // MIDI note of the tonic in the middle of the melody's range
  std::uint64_t seed;
  std::array<Chord, MUSIC_BARS> chords;
  std::vector<int> scale;  // the melody's scale, semitones above the tonic
  LeadVoice lead;
  CompStyle comp;
  BassLine bassLine;
  Groove groove;
  double swing;              // where the off-beat eighth falls in its beat (0.5: straight)
  std::vector<int> rhythms;  // the bar rhythms (RHYTHMS) the melody may use
  double legato;             // share of a note's length that sounds
  double leadGain, compGain, bassGain, drumGain, reverbSend;
};

struct Note {
  double beat;   // from the start of the loop
  double beats;  // length
  double midi;
  double vel;
};

struct Step {
  int at, len;  // in eighths of the bar
};
using Rhythm = std::vector<Step>;

const std::vector<Rhythm> RHYTHMS = {
    {{0, 2}, {2, 2}, {4, 2}, {6, 2}},                  // 0 quarters
    {{0, 3}, {3, 1}, {4, 4}},                          // 1 dotted, then long
    {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},  // 2 running pairs
    {{0, 2}, {2, 1}, {3, 3}, {6, 2}},                  // 3 syncopated
    {{0, 6}, {6, 1}, {7, 1}},                          // 4 long with a pick-up
    {{1, 1}, {2, 2}, {4, 2}, {6, 1}, {7, 1}},          // 5 starts off the beat
    {{0, 8}},                                          // 6 whole
    {{0, 4}, {4, 4}},                                  // 7 halves
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},  // 8 busy
    {{0, 2}, {2, 2}, {4, 4}},                          // 9 two and a long
};
const std::vector<int> CADENCE_RHYTHMS = {4, 6, 7, 9};
constexpr const char* FORM = "ABACABADEFEGABAD";

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MIXOLYDIAN = {0, 2, 4, 5, 7, 9, 10};

int pitchClass(int midi) { return ((midi % 12) + 12) % 12; }

double eighthToBeat(int eighth, double swing) {
  return eighth / 2 + (eighth % 2 ? swing : 0.0);
}

double sixteenthToBeat(int p, double swing) {
  static const double straight[] = {0.0, 0.25, 0.5, 0.75};
  const int sub = p % 4;
  const double within = swing == 0.5 ? straight[sub]
                        : sub == 0   ? 0.0
                        : sub == 1   ? swing * 0.5
                        : sub == 2   ? swing
                                     : swing + (1 - swing) * 0.5;
  return p / 4 + within;
}

bool isChordTone(int midi, int tonic, const Chord& c) {
  for (int iv : intervalsOf(c.quality)) {
    if (pitchClass(midi) == pitchClass(tonic + c.root + iv)) return true;
  }
  return false;
}

// ---- Melody ---------------------------------------------------------------------

class MelodyWriter {
 public:
  MelodyWriter(const Style& style, Rng& rng) : style_(style), rng_(rng) {
    for (int oct = -2; oct <= 3; ++oct) {
      for (int s : style.scale) scaleNotes_.push_back(style.tonic + 12 * oct + s);
    }
    std::sort(scaleNotes_.begin(), scaleNotes_.end());
    lo_ = indexNear(style.tonic - 3);
    hi_ = indexNear(style.tonic + 14);
    cur_ = indexNear(style.tonic + 4);
  }

  std::vector<Note> write() {
    std::vector<Note> notes;
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
      const char letter = FORM[bar];
      const Chord& chord = style_.chords[bar];
      alterFor(chord);
      auto found = motifs_.find(letter);
      std::vector<int> pitches;
      int rhythm;
      if (found == motifs_.end()) {
        const bool cadence = bar == 7 || bar == 15;
        const bool halfCadence = bar == 3 || bar == 11;
        rhythm = cadence ? CADENCE_RHYTHMS[rng_.below(static_cast<int>(CADENCE_RHYTHMS.size()))]
                         : style_.rhythms[rng_.below(static_cast<int>(style_.rhythms.size()))];
        pitches = invent(RHYTHMS[rhythm], chord, cadence, halfCadence);
        motifs_[letter] = Motif{rhythm, pitches};
      } else {
        rhythm = found->second.rhythm;
        pitches = refit(found->second.pitches, chord);
      }
      const Rhythm& r = RHYTHMS[rhythm];
      for (std::size_t i = 0; i < r.size(); ++i) {
        const double start = eighthToBeat(r[i].at, style_.swing);
        double len = eighthToBeat(r[i].at + r[i].len, style_.swing) - start;
        const bool phraseEnd = bar % 4 == 3 && i + 1 == r.size();
        if (phraseEnd && len > 1.0) len -= 0.5;  // a breath before the next phrase
        const bool strong = r[i].at % 4 == 0;
        const double vel = (strong ? 0.9 : 0.74) + rng_.range(-0.06, 0.06);
        notes.push_back({bar * 4.0 + start, len * style_.legato, static_cast<double>(barNotes_[pitches[i]]), vel});
      }
      cur_ = pitches.back();
    }
    return notes;
  }

 private:
  struct Motif {
    int rhythm;
    std::vector<int> pitches;  // indices into scaleNotes_
  };

  // The scale as it sounds over `chord`: where the chord alters a degree (the flat
  // seventh of a IV7, the raised third of a II7), the melody follows it, so a motif that
  // comes back over another chord is spelled for that chord.
  void alterFor(const Chord& chord) {
    barNotes_ = scaleNotes_;
    const int degrees = static_cast<int>(style_.scale.size());
    const auto rootAt = std::find(style_.scale.begin(), style_.scale.end(), pitchClass(chord.root));
    if (rootAt == style_.scale.end()) return;
    const int rootDegree = static_cast<int>(rootAt - style_.scale.begin());
    for (int iv : intervalsOf(chord.quality)) {
      const int steps = iv == 0 ? 0 : iv <= 4 ? 2 : iv <= 8 ? 4 : iv == 9 ? 5 : 6;
      const int degree = (rootDegree + steps) % degrees;
      const int wanted = pitchClass(style_.tonic + chord.root + iv);
      for (std::size_t i = degree; i < barNotes_.size(); i += degrees) {
        for (int d : {-1, 1}) {
          if (pitchClass(barNotes_[i] + d) == wanted) barNotes_[i] += d;
        }
      }
    }
  }

  int indexNear(int midi) const {
    int best = 0;
    for (int i = 0; i < static_cast<int>(scaleNotes_.size()); ++i) {
      if (std::abs(scaleNotes_[i] - midi) < std::abs(scaleNotes_[best] - midi)) best = i;
    }
    return best;
  }

  // The chord tones of the scale within `reach` steps of `from`, nearest first.
  std::vector<int> chordTonesNear(int from, const Chord& chord, int reach) const {
    std::vector<int> found;
    for (int d = 0; d <= reach; ++d) {
      for (int i : {from - d, from + d}) {
        if (i < lo_ || i > hi_) continue;
        if (isChordTone(barNotes_[i], style_.tonic, chord) &&
            std::find(found.begin(), found.end(), i) == found.end()) {
          found.push_back(i);
        }
      }
    }
    return found;
  }

  std::vector<int> invent(const Rhythm& r, const Chord& chord, bool cadence, bool halfCadence) {
    std::vector<int> out;
    int pos = cur_;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const bool last = i + 1 == r.size();
      const bool strong = r[i].at % 4 == 0;
      if (cadence && last) {
        pos = indexNear(style_.tonic + (scaleNotes_[pos] - style_.tonic > 6 ? 12 : 0));
      } else if (strong || (halfCadence && last)) {
        std::vector<int> near = chordTonesNear(pos, chord, 4);
        if (!near.empty()) {
          // Mostly move to a near chord tone rather than repeat the note.
          int pick = near.size() > 1 && near[0] == pos && rng_.chance(0.6) ? 1 : 0;
          if (near.size() > 2 && rng_.chance(0.25)) pick = 2;
          pos = near[pick];
        }
      } else {
        if (rng_.chance(0.35)) dir_ = -dir_;
        const int size = rng_.chance(0.2) ? 2 : 1;
        int next = pos + dir_ * size;
        if (next < lo_ || next > hi_) {
          dir_ = -dir_;
          next = pos + dir_ * size;
        }
        pos = next;
      }
      out.push_back(pos);
    }
    return out;
  }

  // The motif moved by scale steps so that its first note is a tone of the new chord.
  std::vector<int> refit(const std::vector<int>& motif, const Chord& chord) const {
    const std::vector<int> near = chordTonesNear(motif[0], chord, 3);
    int shift = near.empty() ? 0 : near[0] - motif[0];
    const auto [mn, mx] = std::minmax_element(motif.begin(), motif.end());
    while (*mx + shift > hi_) shift -= 7;
    while (*mn + shift < lo_) shift += 7;
    std::vector<int> out;
    for (int p : motif) out.push_back(p + shift);
    return out;
  }

  const Style& style_;
  Rng& rng_;
  std::vector<int> scaleNotes_;
  std::vector<int> barNotes_;  // scaleNotes_ as altered for the current bar's chord
  std::map<char, Motif> motifs_;
  int lo_ = 0, hi_ = 0, cur_ = 0, dir_ = 1;
};

// ---- Harmony and bass -----------------------------------------------------------

// The chord in close position within [lo, hi], moving as little as it can from `prev`.
std::vector<int> voiceChord(const Chord& chord, int tonic, const std::vector<int>& prev, int lo, int hi) {
  std::vector<int> pcs;
  for (int iv : intervalsOf(chord.quality)) pcs.push_back(pitchClass(tonic + chord.root + iv));
  std::vector<int> best;
  double bestScore = 1e9;
  const int n = static_cast<int>(pcs.size());
  for (int inv = 0; inv < n; ++inv) {
    for (int start = lo; start < lo + 12; ++start) {
      if (pitchClass(start) != pcs[inv]) continue;
      std::vector<int> v = {start};
      for (int j = 1; j < n; ++j) {
        int next = v.back() + 1;
        while (pitchClass(next) != pcs[(inv + j) % n]) ++next;
        v.push_back(next);
      }
      if (v.back() > hi) continue;
      double score = 0;
      for (int note : v) {
        int d = 99;
        for (int p : prev) d = std::min(d, std::abs(note - p));
        score += prev.empty() ? std::abs(note - (lo + hi) / 2) : d;
      }
      if (score < bestScore) {
        bestScore = score;
        best = v;
      }
    }
  }
  return best;
}

std::vector<Note> compose(const Style& st, Rng& rng, std::vector<Note>& bassNotes) {
  std::vector<Note> comp;
  std::vector<int> voicing;
  const int bassTonicPc = pitchClass(st.tonic);
  for (int bar = 0; bar < MUSIC_BARS; ++bar) {
    const Chord& c = st.chords[bar];
    const Chord& next = st.chords[(bar + 1) % MUSIC_BARS];
    const double b0 = bar * 4.0;
    voicing = voiceChord(c, st.tonic, voicing, 55, 70);
    auto hit = [&](double beat, double len, double vel, double strum) {
      for (std::size_t k = 0; k < voicing.size(); ++k) {
        comp.push_back({b0 + beat + strum * k, len, static_cast<double>(voicing[k]), vel + rng.range(-0.04, 0.04)});
      }
    };
    switch (st.comp) {
      case CompStyle::OrganPad: hit(0, 3.9, 0.5, 0); break;
      case CompStyle::PianoCharleston:
        hit(0, 0.7, 0.62, 0);
        hit(eighthToBeat(3, st.swing), 0.5, 0.55, 0);
        if (bar % 2 == 1) hit(eighthToBeat(6, st.swing), 0.4, 0.45, 0);
        break;
      case CompStyle::PianoOffbeats:
        for (int e : {1, 3, 5, 7}) hit(eighthToBeat(e, st.swing), 0.28, e % 4 == 3 ? 0.6 : 0.5, 0);
        break;
      case CompStyle::GuitarSkank:
        for (int e : {1, 3, 5, 7}) hit(eighthToBeat(e, st.swing), 0.22, 0.55, 0.012);
        break;
      case CompStyle::VibesHalves:
        hit(0, 1.8, 0.45, 0);
        hit(2, 1.8, 0.38, 0);
        break;
    }

    // Bass, in the octave from C2.
    const int root = 36 + pitchClass(bassTonicPc + c.root);
    const int nextRoot = 36 + pitchClass(bassTonicPc + next.root);
    const std::vector<int> iv = intervalsOf(c.quality);
    const int third = iv[1], fifth = 7;
    auto note = [&](double beat, double len, int midi, double vel) {
      bassNotes.push_back({b0 + beat, len, static_cast<double>(midi), vel + rng.range(-0.05, 0.05)});
    };
    switch (st.bassLine) {
      case BassLine::Walking: {
        note(0, 0.9, root, 0.95);
        note(1, 0.9, root + (rng.chance(0.5) ? third : fifth), 0.8);
        // The flat seventh walks well; a major seventh in the bass only grinds on the root.
        const bool flatSeventh = c.quality == Quality::Dom7 || c.quality == Quality::Min7;
        note(2, 0.9, root + (rng.chance(0.6) ? fifth : flatSeventh ? 10 : 12), 0.85);
        const int approach = nextRoot + (rng.chance(0.5) ? -1 : 1);
        note(3, 0.9, approach < 33 ? approach + 12 : approach, 0.8);
        break;
      }
      case BassLine::TwoFeel:
        note(0, 1.7, root, 0.95);
        note(2, 1.4, root + fifth > 50 ? root - 5 : root + fifth, 0.85);
        if (bar % 2 == 1) note(eighthToBeat(7, st.swing), 0.3, nextRoot - 1, 0.7);
        break;
      case BassLine::Boogie: {
        const int walk[] = {0, third, fifth, 9, 10, 9, fifth, third};
        for (int e = 0; e < 8; ++e) {
          note(eighthToBeat(e, st.swing), 0.42, root + walk[e], e % 2 ? 0.7 : 0.9);
        }
        break;
      }
      case BassLine::Bounce: {
        const int hop[] = {0, 12, 0, 12, fifth, fifth + 12, 0, 12};
        for (int e = 0; e < 8; ++e) note(e * 0.5, 0.26, root + hop[e] - (root + hop[e] > 55 ? 12 : 0), e % 2 ? 0.6 : 0.9);
        break;
      }
      case BassLine::Halves:
        note(0, 1.85, root, 0.9);
        note(2, 1.85, bar % 4 == 3 ? nextRoot + (nextRoot > root ? -2 : 2) : root + fifth, 0.8);
        break;
    }
  }
  return comp;
}

// ---- Drums ----------------------------------------------------------------------

enum class Drum { Kick, Snare, Brush, HatClosed, HatOpen, Shaker, Rim, Clap };

struct Hit {
  double beat;
  Drum drum;
  double vel;
};

std::vector<Hit> drumPart(const Style& st) {
  std::vector<Hit> hits;
  for (int bar = 0; bar < MUSIC_BARS; ++bar) {
    const double b0 = bar * 4.0;
    const bool fill = bar % 8 == 7;
    auto at = [&](int p, Drum d, double v) { hits.push_back({b0 + sixteenthToBeat(p, st.swing), d, v}); };
    switch (st.groove) {
      case Groove::Swing:
        at(0, Drum::Kick, 0.9);
        at(8, Drum::Kick, 0.8);
        if (bar % 2) at(10, Drum::Kick, 0.55);
        at(4, Drum::Snare, 0.7);
        for (int p = 0; p < (fill ? 12 : 16); p += 2) {
          at(p, p == 14 && bar % 2 ? Drum::HatOpen : Drum::HatClosed, p % 8 == 4 ? 0.55 : 0.4);
        }
        if (fill) {
          for (int p = 12; p < 16; ++p) at(p, Drum::Snare, 0.5 + 0.1 * (p - 12));
        } else {
          at(12, Drum::Snare, 0.75);
        }
        break;
      case Groove::Brushes:
        at(0, Drum::Kick, 0.55);
        at(8, Drum::Kick, 0.45);
        for (int p = 0; p < 16; p += 2) at(p, Drum::Brush, p % 8 == 4 ? 0.75 : 0.35);
        at(4, Drum::HatClosed, 0.3);
        at(12, Drum::HatClosed, 0.3);
        if (fill) at(14, Drum::Snare, 0.35);
        break;
      case Groove::Rockabilly:
        at(0, Drum::Kick, 0.95);
        at(6, Drum::Kick, 0.6);
        at(8, Drum::Kick, 0.85);
        if (bar % 2) at(14, Drum::Kick, 0.6);
        for (int p = 0; p < (fill ? 8 : 16); p += 2) at(p, Drum::HatClosed, p % 4 == 0 ? 0.5 : 0.35);
        at(4, Drum::Snare, 0.95);
        if (fill) {
          for (int p : {8, 10, 12, 13, 14, 15}) at(p, Drum::Snare, 0.55 + 0.05 * (p - 8));
        } else {
          at(12, Drum::Snare, 0.95);
          at(12, Drum::Clap, 0.4);
        }
        break;
      case Groove::Bouncy:
        for (int p = 0; p < 16; p += 4) at(p, Drum::Kick, p == 0 ? 0.85 : 0.7);
        at(4, Drum::Rim, 0.7);
        for (int p = 0; p < 16; ++p) at(p, Drum::Shaker, p % 4 == 2 ? 0.5 : 0.3);
        if (fill) {
          for (int p = 12; p < 16; ++p) at(p, Drum::Snare, 0.4 + 0.1 * (p - 12));
        } else {
          at(12, Drum::Rim, 0.7);
          if (bar % 2) at(12, Drum::Clap, 0.5);
        }
        break;
      case Groove::Soft:
        at(0, Drum::Kick, 0.6);
        at(10, Drum::Kick, 0.4);
        at(8, Drum::Rim, 0.35);
        for (int p = 0; p < 16; p += 2) at(p, Drum::Shaker, p % 4 == 0 ? 0.35 : 0.25);
        if (bar % 4 == 3) at(14, Drum::HatOpen, 0.25);
        if (fill) at(12, Drum::Brush, 0.5);
        break;
    }
  }
  return hits;
}

Samples drumSound(Drum d, double vel, Rng& rng) {
  switch (d) {
    case Drum::Kick: return kick(vel);
    case Drum::Snare: return snare(vel, rng);
    case Drum::Brush: return brush(vel, rng);
    case Drum::HatClosed: return hiHat(vel, false, rng);
    case Drum::HatOpen: return hiHat(vel, true, rng);
    case Drum::Shaker: return shaker(vel, rng);
    case Drum::Rim: return rimClick(vel);
    case Drum::Clap: return clap(vel, rng);
  }
  return {};
}

Samples leadSound(LeadVoice v, double hz, double hold, double vel) {
  switch (v) {
    case LeadVoice::Horn: return horn(hz, hold, vel);
    case LeadVoice::Vibes: return vibraphone(hz, hold, vel);
    case LeadVoice::Guitar: return pluck(hz, hold, vel, 0.82, 0.9);
    case LeadVoice::Marimba: return marimba(hz, hold, vel);
    case LeadVoice::Clarinet: return clarinet(hz, hold, vel);
  }
  return {};
}

Samples compSound(CompStyle c, double hz, double hold, double vel) {
  switch (c) {
    case CompStyle::OrganPad: return organ(hz, hold, vel);
    case CompStyle::PianoCharleston:
    case CompStyle::PianoOffbeats: return electricPiano(hz, hold, vel);
    case CompStyle::GuitarSkank: return pluck(hz, hold, vel, 0.7, 0.3);
    case CompStyle::VibesHalves: return vibraphone(hz, hold, vel);
  }
  return {};
}

long sampleAt(double beat, Rng& rng, double humanizeSeconds) {
  return static_cast<long>(std::floor(beat * SAMPLES_PER_BEAT + 0.5)) +
         static_cast<long>(std::floor(rng.range(-humanizeSeconds, humanizeSeconds) * SAMPLE_RATE + 0.5));
}

constexpr double SECONDS_PER_BEAT = 60.0 / MUSIC_BPM;

Samples render(const Style& st) {
  Rng rng(st.seed);
  MelodyWriter writer(st, rng);
  const std::vector<Note> melody = writer.write();
  std::vector<Note> bassNotes;
  const std::vector<Note> comp = compose(st, rng, bassNotes);
  const std::vector<Hit> hits = drumPart(st);

  Samples lead(MUSIC_LOOP_SAMPLES, 0.0), chords(MUSIC_LOOP_SAMPLES, 0.0);
  Samples low(MUSIC_LOOP_SAMPLES, 0.0), drums(MUSIC_LOOP_SAMPLES, 0.0);
  for (const Note& n : melody) {
    mixWrapped(lead, leadSound(st.lead, midiHz(n.midi), n.beats * SECONDS_PER_BEAT, n.vel), sampleAt(n.beat, rng, 0.004));
  }
  for (const Note& n : comp) {
    mixWrapped(chords, compSound(st.comp, midiHz(n.midi), n.beats * SECONDS_PER_BEAT, n.vel), sampleAt(n.beat, rng, 0.003));
  }
  for (const Note& n : bassNotes) {
    mixWrapped(low, bass(midiHz(n.midi), n.beats * SECONDS_PER_BEAT, n.vel), sampleAt(n.beat, rng, 0.002));
  }
  for (const Hit& h : hits) {
    mixWrapped(drums, drumSound(h.drum, h.vel * rng.range(0.92, 1.0), rng), sampleAt(h.beat, rng, 0.003));
  }

  Samples mix(MUSIC_LOOP_SAMPLES, 0.0), send(MUSIC_LOOP_SAMPLES, 0.0);
  for (std::size_t i = 0; i < MUSIC_LOOP_SAMPLES; ++i) {
    const double tonal = st.leadGain * lead[i] + st.compGain * chords[i];
    mix[i] = tonal + st.bassGain * low[i] + st.drumGain * drums[i];
    send[i] = st.reverbSend * (tonal + 0.3 * st.drumGain * drums[i]);
  }
  Reverb room;
  const Samples wet = room.loopPass(send);
  for (std::size_t i = 0; i < MUSIC_LOOP_SAMPLES; ++i) mix[i] += wet[i];

  // Loops match in loudness, so a cross-fade neither dips nor swells; the ceiling wins.
  const double rms = rmsOf(mix);
  if (rms > 0) scale(mix, dbAmp(-20.0) / rms);
  if (peakOf(mix) > dbAmp(-1.5)) scaleToPeak(mix, -1.5);
  return mix;
}

using Q = Quality;

std::vector<Style> styles() {
  return {
      // The title: a bright doo-wop theme on a horn over organ and a swinging two-feel.
      {"title_music", 72, 0x7171E,
       {{{0, Q::Major}, {9, Q::Minor}, {5, Q::Major}, {7, Q::Dom7}, {0, Q::Major}, {9, Q::Minor},
         {5, Q::Major}, {7, Q::Dom7}, {5, Q::Major}, {7, Q::Dom7}, {4, Q::Minor}, {9, Q::Minor},
         {2, Q::Min7}, {7, Q::Dom7}, {0, Q::Major}, {7, Q::Dom7}}},
       MAJOR, LeadVoice::Horn, CompStyle::OrganPad, BassLine::TwoFeel, Groove::Swing, 0.62,
       {0, 1, 3, 7, 9}, 0.92, 0.83, 0.17, 0.45, 0.63, 0.18},
      // Taking orders: an easy lounge tune on vibes, electric piano and brushes.
      {"orderscreen_music", 77, 0x0DE12,
       {{{0, Q::Maj7}, {9, Q::Min7}, {2, Q::Min7}, {7, Q::Dom7}, {0, Q::Maj7}, {9, Q::Min7},
         {2, Q::Min7}, {7, Q::Dom7}, {5, Q::Maj7}, {4, Q::Min7}, {2, Q::Min7}, {7, Q::Dom7},
         {0, Q::Maj7}, {9, Q::Dom7}, {2, Q::Min7}, {7, Q::Dom7}}},
       MAJOR, LeadVoice::Vibes, CompStyle::PianoCharleston, BassLine::Walking, Groove::Brushes, 0.66,
       {1, 2, 3, 5}, 0.95, 0.6, 0.35, 0.38, 0.6, 0.22},
      // The grill: a rockabilly shuffle, twangy guitar over a boogie bass.
      {"grillscreen_music", 67, 0x611,
       {{{0, Q::Dom7}, {0, Q::Dom7}, {0, Q::Dom7}, {0, Q::Dom7}, {5, Q::Dom7}, {5, Q::Dom7},
         {0, Q::Dom7}, {0, Q::Dom7}, {7, Q::Dom7}, {5, Q::Dom7}, {0, Q::Dom7}, {0, Q::Dom7},
         {5, Q::Dom7}, {5, Q::Dom7}, {0, Q::Dom7}, {7, Q::Dom7}}},
       MIXOLYDIAN, LeadVoice::Guitar, CompStyle::PianoOffbeats, BassLine::Boogie, Groove::Rockabilly, 0.66,
       {2, 3, 5, 8}, 0.85, 0.83, 0.32, 0.4, 0.6, 0.14},
      // Building: a bouncy, straight tune on marimba with a skanking guitar.
      {"buildscreen_music", 74, 0xB1D,
       {{{0, Q::Major}, {7, Q::Major}, {9, Q::Minor}, {5, Q::Major}, {0, Q::Major}, {7, Q::Major},
         {5, Q::Major}, {7, Q::Major}, {9, Q::Minor}, {5, Q::Major}, {0, Q::Major}, {7, Q::Major},
         {5, Q::Major}, {7, Q::Major}, {0, Q::Major}, {7, Q::Major}}},
       MAJOR, LeadVoice::Marimba, CompStyle::GuitarSkank, BassLine::Bounce, Groove::Bouncy, 0.5,
       {0, 2, 3, 8}, 0.6, 0.82, 0.6, 0.45, 0.58, 0.16},
      // Between days, the shop and the menus: a calm clarinet over soft vibes.
      {"other_music", 70, 0x07E,
       {{{0, Q::Maj6}, {9, Q::Min7}, {2, Q::Min7}, {7, Q::Dom7}, {0, Q::Maj6}, {9, Q::Min7},
         {2, Q::Min7}, {7, Q::Dom7}, {5, Q::Maj7}, {4, Q::Min7}, {2, Q::Min7}, {7, Q::Dom7},
         {0, Q::Maj6}, {9, Q::Dom7}, {2, Q::Min7}, {7, Q::Dom7}}},
       MAJOR, LeadVoice::Clarinet, CompStyle::VibesHalves, BassLine::Halves, Groove::Soft, 0.6,
       {1, 4, 7, 9}, 0.95, 0.39, 0.36, 0.42, 0.75, 0.25},
  };
}

}  // namespace

std::vector<SoundFile> makeMusic() {
  std::vector<SoundFile> out;
  for (const Style& st : styles()) {
    out.push_back(SoundFile{st.name, std::string(st.name) + ".wav", render(st), true});
  }
  return out;
}

}  // namespace artgen::sound
