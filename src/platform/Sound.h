// Sound: named sounds played on channels. A channel handle stays valid after its sound has
// ended (it then reports not playing, and its setters do nothing). The master volume is
// kept apart from the channels' own volumes.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace px {

class SoundSystem;
class Clock;

struct SoundChannel {
  std::uint64_t id = 0;  // 0: no channel
  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundChannel&) const = default;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Plays a sound of the art library by name. loops: extra plays after the first (a very
  // large number for an endless loop); startMs: offset into the sound. Returns an empty
  // channel when the sound is unknown (logged once per name).
  virtual SoundChannel play(const std::string& name, double startMs = 0, int loops = 0,
                            double volume = 1, double pan = 0) = 0;
  virtual void stop(SoundChannel ch) = 0;
  virtual bool isPlaying(SoundChannel ch) const = 0;
  virtual void setVolume(SoundChannel ch, double volume) = 0;  // clamped to 0..1
  virtual double volume(SoundChannel ch) const = 0;            // 0 for a finished channel
  virtual void setPan(SoundChannel ch, double pan) = 0;        // -1 left .. 1 right
  virtual double pan(SoundChannel ch) const = 0;
  virtual void setMasterVolume(double v) = 0;                  // clamped to 0..1
  virtual double masterVolume() const = 0;
  virtual bool hasSound(const std::string& name) const = 0;
  virtual void stopAll() = 0;
  // Drives the system (ends finished channels); called once a loop turn.
  virtual void update() {}
};

// No audio device: channels keep their state (volume, pan, loops) as though they played;
// a sound of known length ends when its time has run out on the clock (the one given, else
// the current runtime's), one of unknown length plays until stopped.
class NullSoundSystem : public SoundSystem {
 public:
  explicit NullSoundSystem(const Clock* clock = nullptr);
  SoundChannel play(const std::string& name, double startMs = 0, int loops = 0, double volume = 1,
                    double pan = 0) override;
  void stop(SoundChannel ch) override;
  bool isPlaying(SoundChannel ch) const override;
  void setVolume(SoundChannel ch, double volume) override;
  double volume(SoundChannel ch) const override;
  void setPan(SoundChannel ch, double pan) override;
  double pan(SoundChannel ch) const override;
  void setMasterVolume(double v) override;
  double masterVolume() const override { return master_; }
  bool hasSound(const std::string& name) const override;
  void stopAll() override;
  void update() override;

  // Declares a sound and its length in ms (<= 0: unknown). With no sound declared at all,
  // every name counts as known (handy for tests).
  void declare(const std::string& name, double lengthMs);
  // What was played, in order, by name (for tests).
  std::vector<std::string> history;

 private:
  struct Chan {
    std::string name;
    double volume = 1, pan = 0;
    double endsAtMs = -1;  // -1: until stopped
  };
  double now() const;
  const Chan* liveChannel(SoundChannel ch) const;
  const Clock* clock_ = nullptr;
  std::set<std::string> warned_;
  std::map<std::uint64_t, Chan> live_;
  std::map<std::string, double> lengths_;
  std::uint64_t next_ = 1;
  double master_ = 1;
};

}  // namespace px
