// Music and sound effects. The five music loops start together at start-up and never stop:
// a change of track only cross-fades their volumes, 0.1 every 100 ms on a timer, so the
// tracks stay aligned and need no loading. Effects play by their library names; mute goes
// through the master volume, so everything keeps playing silently.
#pragma once
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Sound.h"

namespace px {
class Timer;
}

namespace ph {

class GameModule;

class SoundManager {
 public:
  static constexpr int ENDLESS = INT_MAX;

  explicit SoundManager(GameModule& gameObj);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  GameModule& gameObj;

  // The playing channel of each music loop. "none" has no channel: it is silence that
  // still holds a volume (see trackVolume).
  px::SoundChannel track_order, track_grill, track_build, track_title, track_other;

  std::string playingWhichTrack = "none";
  // The track a running fade brings in; "none" also means that no fade waits to be settled.
  std::string fadingWhichTrack = "none";
  bool isMute = false;
  double fadeSpeed = 100;   // ms between fade steps
  double fadeAmount = 0.1;  // volume change per step
  double maxVolume = 1;

  std::vector<std::string> cachedSoundNames;
  std::vector<px::SoundChannel> cachedSounds;  // the last channel of each cached name

  void switchMusic(const std::string& track);
  void muteSound();
  void unmuteSound();
  void playCachedSound(const std::string& name);
  // Returns an empty channel when nothing plays. volume -1: full volume.
  px::SoundChannel playSound(const std::string& name, bool loop = false, double volume = -1, double pan = 0,
                             double start = 0);
  void clearCachedSounds();

  // The volume the manager holds for a track's channel (any other name: the silence).
  double trackVolume(const std::string& track) const;
  bool isFading() const { return fadeTimer_ != nullptr; }

 private:
  enum Track { ORDER, GRILL, BUILD, TITLE, OTHER, NONE, TRACK_COUNT };
  static Track trackOf(const std::string& name);
  void setTrackVolume(Track t, double volume);
  void fadeStep();
  void dropFadeTimer();
  px::SoundSystem& sound();

  std::array<double, TRACK_COUNT> volumes_{};
  std::shared_ptr<px::Timer> fadeTimer_;
};

}  // namespace ph
