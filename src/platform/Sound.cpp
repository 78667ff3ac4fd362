/*
 * Simulates playback without sound output, by bookkeeping alone. Playing a sound works out when it
 * will end and files a channel under a fresh id; queries and setters go through one lookup that
 * treats a channel past its end as gone. The periodic update only frees such entries, so answers
 * don't depend on how often it runs.
 */
#include "Sound.h"

#include <algorithm>

#include "Log.h"
#include "Runtime.h"

namespace px {

NullSoundSystem::NullSoundSystem(const Clock* clock) : clock_(clock) {}

double NullSoundSystem::now() const {
  // The given clock wins; with neither clock nor runtime, time stands at 0.
  if (clock_) return clock_->nowMs();
  return Runtime::exists() ? Runtime::current().nowMs() : 0;
}

const NullSoundSystem::Chan* NullSoundSystem::liveChannel(SoundChannel ch) const {
  auto it = live_.find(ch.id);
  if (it == live_.end()) return nullptr;
  // Ended by time even before update() has swept it.
  if (it->second.endsAtMs >= 0 && now() >= it->second.endsAtMs) return nullptr;
  return &it->second;
}

SoundChannel NullSoundSystem::play(const std::string& name, double startMs, int loops, double volume, double pan) {
  if (!hasSound(name)) {
    // insert reports whether the name was new, which limits the warning to one per name.
    if (warned_.insert(name).second) logWarn("missing sound: " + name);
    return {};
  }
  Chan c;
  c.name = name;
  c.volume = std::clamp(volume, 0.0, 1.0);
  c.pan = std::clamp(pan, -1.0, 1.0);
  auto len = lengths_.find(name);
  if (len != lengths_.end() && len->second > 0) {
    double first = std::max(0.0, len->second - std::max(0.0, startMs));
    // A 5000 ms sound started at 1000 with 2 loops ends after 4000 + 2 * 5000 = 14000 ms; startMs
    // shortens only the first play.
    c.endsAtMs = now() + first + len->second * std::max(0, loops);
  }
  history.push_back(name);
  // Ids only count up, so an old handle cannot reach a newer sound.
  std::uint64_t id = next_++;
  live_[id] = c;
  return SoundChannel{id};
}

void NullSoundSystem::stop(SoundChannel ch) { live_.erase(ch.id); }

bool NullSoundSystem::isPlaying(SoundChannel ch) const { return liveChannel(ch) != nullptr; }

void NullSoundSystem::setVolume(SoundChannel ch, double volume) {
  // The check comes first because live_[] would create a channel for an unknown id.
  if (liveChannel(ch)) live_[ch.id].volume = std::clamp(volume, 0.0, 1.0);
}

double NullSoundSystem::volume(SoundChannel ch) const {
  const Chan* c = liveChannel(ch);
  return c ? c->volume : 0;
}

void NullSoundSystem::setPan(SoundChannel ch, double pan) {
  if (liveChannel(ch)) live_[ch.id].pan = std::clamp(pan, -1.0, 1.0);
}

double NullSoundSystem::pan(SoundChannel ch) const {
  const Chan* c = liveChannel(ch);
  return c ? c->pan : 0;
}

void NullSoundSystem::setMasterVolume(double v) { master_ = std::clamp(v, 0.0, 1.0); }

bool NullSoundSystem::hasSound(const std::string& name) const {
  return lengths_.empty() || lengths_.count(name) > 0;
}

void NullSoundSystem::stopAll() { live_.clear(); }

void NullSoundSystem::update() {
  double t = now();
  for (auto it = live_.begin(); it != live_.end();) {
    if (it->second.endsAtMs >= 0 && t >= it->second.endsAtMs)
      it = live_.erase(it);
    else
      ++it;
  }
}

void NullSoundSystem::declare(const std::string& name, double lengthMs) { lengths_[name] = lengthMs; }

}  // namespace px
