// Sounds through SDL_mixer: the art library's sounds loaded once as chunks and played on
// mixer channels. A handle names one play; once the channel is taken by a later play or
// the sound has ended, the handle reports not playing and its setters do nothing.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/Sound.h"

namespace px {
class SymbolLibrary;
}

namespace px::sdl {

class SdlSoundSystem : public px::SoundSystem {
 public:
  static constexpr int CHANNELS = 32;      // allocated at start
  static constexpr int MAX_CHANNELS = 256;  // grown to when every channel is busy
  // A loop count from here up plays for ever.
  static constexpr int ENDLESS_LOOPS = 1000000;

  // Opens the audio device; nullptr (logged) when there is none.
  static std::unique_ptr<SdlSoundSystem> open();
  ~SdlSoundSystem() override;
  SdlSoundSystem(const SdlSoundSystem&) = delete;
  SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

  // Where sound names are looked up; sound files are read relative to assetsDir.
  void setLibrary(const px::SymbolLibrary* library, std::filesystem::path assetsDir);

  px::SoundChannel play(const std::string& name, double startMs = 0, int loops = 0, double volume = 1,
                        double pan = 0) override;
  void stop(px::SoundChannel ch) override;
  bool isPlaying(px::SoundChannel ch) const override;
  void setVolume(px::SoundChannel ch, double volume) override;
  double volume(px::SoundChannel ch) const override;
  void setPan(px::SoundChannel ch, double pan) override;
  double pan(px::SoundChannel ch) const override;
  void setMasterVolume(double v) override;
  double masterVolume() const override { return master_; }
  bool hasSound(const std::string& name) const override;
  void stopAll() override;
  void update() override;

  int channelCount() const { return int(slots_.size()); }
  // The mixer volume (0..128) a handle's channel is set to; -1 when it is not playing.
  int mixerVolume(px::SoundChannel ch) const;

 private:
  SdlSoundSystem();
  struct Slot {
    std::uint64_t owner = 0;           // handle playing here, 0 when free
    Mix_Chunk* offsetChunk = nullptr;  // a view into a cached chunk for a start offset
    double volume = 1, pan = 0;
  };
  Mix_Chunk* chunk(const std::string& name);
  const Slot* liveSlot(px::SoundChannel ch) const;
  Slot* liveSlot(px::SoundChannel ch);
  int freeChannel();
  void release(int channel);
  void applyVolume(int channel);
  void applyPan(int channel);

  const px::SymbolLibrary* library_ = nullptr;
  std::filesystem::path assetsDir_;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed to load (logged once)
  mutable std::set<std::string> reportedUnknown_;
  std::vector<Slot> slots_;  // by mixer channel
  std::map<std::uint64_t, int> live_;  // handle -> mixer channel
  std::uint64_t next_ = 1;
  double master_ = 1;
  int frequency_ = 0, frameBytes_ = 4;
};

// The mixer, or a NullSoundSystem (logged) when no audio device opens.
std::unique_ptr<px::SoundSystem> openSoundSystem();

}  // namespace px::sdl
