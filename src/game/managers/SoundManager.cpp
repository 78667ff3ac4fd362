/*
 * Starts the music loops at volume 0 and lets switchMusic choose which one is heard: it starts a
 * timer whose fadeStep raises one track and lowers another until playingWhichTrack moves on.
 * volumes_ holds the level of each track, the channel-less NONE included, and a fade picks up from
 * the levels found there. Effects go straight to the sound system, while a music switch under mute
 * skips the fade and takes effect at once.
 */
#include "managers/SoundManager.h"

#include <algorithm>

#include "core/GameModule.h"
#include "platform/Runtime.h"

namespace ph {

namespace {
// Must stay in the order of the Track enum and of the channel arrays below, since one index serves
// them all.
const char* const MUSIC_SOUNDS[] = {"orderscreen_music", "grillscreen_music", "buildscreen_music", "title_music",
                                    "other_music"};
}

SoundManager::SoundManager(GameModule& game) : gameObj(game) {
  volumes_.fill(0);
  // playingWhichTrack starts as "none", so the silence begins at full volume and the first fade
  // lowers it like a real track.
  volumes_[NONE] = 1;
  px::SoundChannel* channels[] = {&track_order, &track_grill, &track_build, &track_title, &track_other};
  for (int t = 0; t < NONE; ++t) *channels[t] = sound().play(MUSIC_SOUNDS[t], 0, ENDLESS, 0, 0);
}

SoundManager::~SoundManager() { dropFadeTimer(); }

px::SoundSystem& SoundManager::sound() { return gameObj.runtime.sound(); }

SoundManager::Track SoundManager::trackOf(const std::string& name) {
  if (name == "order") return ORDER;
  if (name == "grill") return GRILL;
  if (name == "build") return BUILD;
  if (name == "title") return TITLE;
  if (name == "other") return OTHER;
  return NONE;
}

double SoundManager::trackVolume(const std::string& track) const { return volumes_[trackOf(track)]; }

void SoundManager::setTrackVolume(Track t, double volume) {
  volume = std::clamp(volume, 0.0, maxVolume);
  volumes_[t] = volume;
  const px::SoundChannel channels[] = {track_order, track_grill, track_build, track_title, track_other};
  // The NONE test has to come first: NONE is index 5 and channels has five entries, so indexing
  // with it would read past the end.
  if (t != NONE && channels[t]) sound().setVolume(channels[t], volume);
}

void SoundManager::dropFadeTimer() {
  if (!fadeTimer_) return;
  fadeTimer_->stop();
  fadeTimer_->removeAllEventListeners();
  // The timer may be the one firing right now.
  gameObj.runtime.releaseLater(fadeTimer_);
  fadeTimer_.reset();
}

void SoundManager::switchMusic(const std::string& track) {
  const std::string requested = trackOf(track) == NONE ? "none" : track;
  if (isMute) {
    if (fadeTimer_) {
      dropFadeTimer();
      setTrackVolume(trackOf(fadingWhichTrack), 0);
      fadingWhichTrack = "none";
    }
    // Old track to 0 before the new one to full: when both are the same track, the second call
    // restores it.
    setTrackVolume(trackOf(playingWhichTrack), 0);
    playingWhichTrack = requested;
    setTrackVolume(trackOf(requested), maxVolume);
    return;
  }
  // The first half matters for a fade to silence, where requested and an idle fadingWhichTrack are
  // both "none".
  const bool act = (requested != playingWhichTrack && fadingWhichTrack == "none") || requested != fadingWhichTrack;
  if (!act) return;
  if (fadingWhichTrack != "none") {
    // Settle the running fade at once, then fade on from there.
    dropFadeTimer();
    setTrackVolume(trackOf(playingWhichTrack), 0);
    setTrackVolume(trackOf(fadingWhichTrack), maxVolume);
    playingWhichTrack = fadingWhichTrack;
    fadingWhichTrack = "none";
  }
  fadingWhichTrack = requested;
  // A fade to silence leaves fadingWhichTrack at "none", so a switch during it skips the settling
  // above and reuses the timer still running.
  if (!fadeTimer_) {
    fadeTimer_ = std::make_shared<px::Timer>(fadeSpeed, 0);
    fadeTimer_->addEventListener(px::EventType::TIMER, [this](px::Event&) { fadeStep(); });
    fadeTimer_->start();
  }
}

void SoundManager::fadeStep() {
  const Track in = trackOf(fadingWhichTrack), out = trackOf(playingWhichTrack);
  double incoming = volumes_[in] + fadeAmount;
  // Never below silence: the outgoing track may already be quieter than one step.
  double outgoing = std::max(0.0, volumes_[out] - fadeAmount);
  // From 0, ten steps of 0.1 add up to just under 1 in floating point, so the eleventh ends the
  // fade and sets both volumes exactly.
  const bool ends = incoming >= maxVolume;
  if (ends) {
    incoming = maxVolume;
    outgoing = 0;
  }
  setTrackVolume(in, incoming);
  if (out != in) setTrackVolume(out, outgoing);
  if (ends) {
    dropFadeTimer();
    playingWhichTrack = fadingWhichTrack;
    fadingWhichTrack = "none";
  }
}

void SoundManager::muteSound() {
  sound().setMasterVolume(0);
  isMute = true;
}

void SoundManager::unmuteSound() {
  sound().setMasterVolume(1);
  isMute = false;
}

void SoundManager::playCachedSound(const std::string& name) {
  px::SoundSystem& system = sound();
  if (!system.hasSound(name)) return;
  auto known = std::find(cachedSoundNames.begin(), cachedSoundNames.end(), name);
  px::SoundChannel channel = system.play(name, 0, 0, 1, 0);
  if (known == cachedSoundNames.end()) {
    cachedSoundNames.push_back(name);
    cachedSounds.push_back(channel);
  } else {
    // Both lists share one index per name, so they must grow and be cleared together.
    cachedSounds[known - cachedSoundNames.begin()] = channel;
  }
}

px::SoundChannel SoundManager::playSound(const std::string& name, bool loop, double volume, double pan,
                                         double start) {
  if (isMute && !loop) return {};
  const double v = isMute ? 0 : (volume == -1 ? 1 : volume);
  return sound().play(name, start, loop ? ENDLESS : 0, v, pan);
}

void SoundManager::clearCachedSounds() {
  cachedSoundNames.clear();
  cachedSounds.clear();
}

}  // namespace ph
