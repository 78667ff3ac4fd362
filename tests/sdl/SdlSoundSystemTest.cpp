/*
 * Plays short generated WAV files through SdlSoundSystem and checks what its channel handles
 * report. The fixture writes the files, lists them in a symbol library and gives that library to
 * the mixer, so sounds are played by their listed names. Tests on volume and handles use an
 * endless loop, which cannot end halfway through a check; tests on length wait in real time.
 * Without an audio device the fixture's tests are skipped, while the fallback test forces that
 * situation itself.
 */
#include "platform/sdl/SdlSoundSystem.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SymbolLibrary.h"

namespace {

// A mono 16-bit WAV of a tone, `ms` long.
void writeWav(const std::filesystem::path& path, int ms) {
  const int rate = 22050;
  const int samples = rate * ms / 1000;
  // Writes the bytes as they lie in memory, which matches WAV's little-endian fields only on a
  // little-endian machine.
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(path.parent_path());
  std::ofstream o(path, std::ios::binary);
  o.write("RIFF", 4);
  // The size of all that follows this field: 36 more header bytes and 2 per sample. For 60 ms that
  // is 1323 samples, so 36 + 2646 = 2682.
  u32(o, 36 + samples * 2);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  // Format 1 is plain PCM; the next field is the channel count.
  u16(o, 1);
  u16(o, 1);
  u32(o, rate);
  // Bytes per second, followed by bytes per sample frame and bits per sample; the three must agree
  // with each other.
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, samples * 2);
  // The double goes through int16 first, since converting a negative one straight to an unsigned
  // type is undefined.
  for (int i = 0; i < samples; ++i) u16(o, std::uint16_t(std::int16_t(8000 * std::sin(i * 0.05))));
}

class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    writeWav(dir_.path() / "sounds" / "blip.wav", 60);
    writeWav(dir_.path() / "sounds" / "loop.wav", 400);
    // gone.wav is listed on purpose without being written, for the test of unreadable sounds.
    ASSERT_TRUE(library_.loadJson(R"({"version": 1, "sounds": {"blip.wav": "sounds/blip.wav",
        "loop": "sounds/loop.wav", "gone.wav": "sounds/gone.wav"}, "symbols": {}})",
                                  dir_.path()));
    mixer_ = px::sdl::SdlSoundSystem::open();
    if (!mixer_) GTEST_SKIP() << "no audio device (run with SDL_AUDIODRIVER=dummy)";
    mixer_->setLibrary(&library_, dir_.path());
  }
  // Waits (the dummy device plays in real time) until the channel ends or 3 s pass.
  bool waitForEnd(px::SoundChannel ch) {
    for (int i = 0; i < 300 && mixer_->isPlaying(ch); ++i) SDL_Delay(10);
    // Playback is asked about once more after an update, so a wait that timed out returns false.
    mixer_->update();
    return !mixer_->isPlaying(ch);
  }
  // Members are destroyed in reverse order, so the mixer goes before the library it points to, and
  // the folder goes last.
  pxtest::TempDir dir_;
  px::SymbolLibrary library_;
  std::unique_ptr<px::sdl::SdlSoundSystem> mixer_;
};

TEST_F(Mixer, ChannelKeepsItsVolumeAndPanWhilePlaying) {
  auto ch = mixer_->play("loop", 0, px::sdl::SdlSoundSystem::ENDLESS_LOOPS, 0.8, -0.5);
  ASSERT_TRUE(ch);
  EXPECT_TRUE(mixer_->isPlaying(ch));
  EXPECT_DOUBLE_EQ(mixer_->volume(ch), 0.8);
  EXPECT_DOUBLE_EQ(mixer_->pan(ch), -0.5);
  // Values out of range are clamped, not refused: volume 3 becomes 1 and pan 2 becomes 1.
  mixer_->setVolume(ch, 3);
  mixer_->setPan(ch, 2);
  EXPECT_DOUBLE_EQ(mixer_->volume(ch), 1);
  EXPECT_DOUBLE_EQ(mixer_->pan(ch), 1);
  mixer_->stop(ch);
  EXPECT_FALSE(mixer_->isPlaying(ch));
  EXPECT_EQ(mixer_->volume(ch), 0);
}

TEST_F(Mixer, MasterVolumeScalesTheMixWithoutChangingChannelVolumes) {
  auto ch = mixer_->play("loop", 0, px::sdl::SdlSoundSystem::ENDLESS_LOOPS, 0.8);
  ASSERT_TRUE(ch);
  EXPECT_EQ(mixer_->mixerVolume(ch), 102);  // 0.8 of 128
  mixer_->setMasterVolume(0.5);
  EXPECT_DOUBLE_EQ(mixer_->masterVolume(), 0.5);
  EXPECT_DOUBLE_EQ(mixer_->volume(ch), 0.8);
  // 0.8 * 0.5 * 128 = 51.2, cut to 51.
  EXPECT_EQ(mixer_->mixerVolume(ch), 51);
  // A later play is mixed at the master volume too.
  auto other = mixer_->play("loop", 0, px::sdl::SdlSoundSystem::ENDLESS_LOOPS, 1);
  EXPECT_EQ(mixer_->mixerVolume(other), 64);
  mixer_->setMasterVolume(0);
  EXPECT_EQ(mixer_->mixerVolume(ch), 0);
  // The mix returns to 102 because it is worked out anew from the channel's own 0.8, not from the
  // 0 it had just been scaled to.
  mixer_->setMasterVolume(1);
  EXPECT_EQ(mixer_->mixerVolume(ch), 102);
}

TEST_F(Mixer, HandleStaysValidAfterTheSoundEnds) {
  auto ch = mixer_->play("blip.wav");
  ASSERT_TRUE(ch);
  ASSERT_TRUE(waitForEnd(ch));
  EXPECT_EQ(mixer_->volume(ch), 0);
  // Calls on an ended handle must be harmless and must not revive it.
  mixer_->setVolume(ch, 0.3);
  mixer_->stop(ch);
  EXPECT_FALSE(mixer_->isPlaying(ch));
  // Its old mixer channel serves a new play, which the old handle does not reach.
  auto next = mixer_->play("loop", 0, px::sdl::SdlSoundSystem::ENDLESS_LOOPS, 0.6);
  ASSERT_TRUE(next);
  EXPECT_NE(next, ch);
  // If a handle were just the mixer channel's number, these two calls would turn down and stop the
  // new sound.
  mixer_->setVolume(ch, 0.1);
  mixer_->stop(ch);
  EXPECT_TRUE(mixer_->isPlaying(next));
  EXPECT_DOUBLE_EQ(mixer_->volume(next), 0.6);
}

TEST_F(Mixer, LoopsAndStartOffsets) {
  // Two plays of 60 ms outlast one.
  auto once = mixer_->play("blip.wav");
  // The last argument counts repeats after the first play, so 2 means three plays, about 180 ms.
  auto thrice = mixer_->play("blip.wav", 0, 2);
  ASSERT_TRUE(waitForEnd(once));
  EXPECT_TRUE(mixer_->isPlaying(thrice));
  EXPECT_TRUE(waitForEnd(thrice));
  // Past the end: a handle, but nothing plays.
  auto late = mixer_->play("blip.wav", 5000);
  EXPECT_TRUE(late);
  EXPECT_FALSE(mixer_->isPlaying(late));
  // From 300 ms into a 400 ms sound it ends well before a whole play would.
  auto tail = mixer_->play("loop", 300);
  auto whole = mixer_->play("loop");
  // About 100 ms are left of the tail, against 400 ms for the whole sound.
  ASSERT_TRUE(waitForEnd(tail));
  EXPECT_TRUE(mixer_->isPlaying(whole));
}

TEST_F(Mixer, UnknownOrUnreadableSoundsGiveNoChannel) {
  EXPECT_FALSE(mixer_->play("nope.wav"));
  EXPECT_FALSE(mixer_->hasSound("nope.wav"));
  // hasSound() goes by the library's list, so it can be true for a sound that play() cannot load.
  EXPECT_TRUE(mixer_->hasSound("gone.wav"));
  EXPECT_FALSE(mixer_->play("gone.wav"));  // listed, but the file is missing
}

TEST_F(Mixer, HasRoomForManySoundsAtOnce) {
  EXPECT_GE(mixer_->channelCount(), 32);
  std::vector<px::SoundChannel> chans;
  for (int i = 0; i < 40; ++i) chans.push_back(mixer_->play("loop", 0, px::sdl::SdlSoundSystem::ENDLESS_LOOPS));
  for (auto& c : chans) EXPECT_TRUE(mixer_->isPlaying(c));
  mixer_->stopAll();
  for (auto& c : chans) EXPECT_FALSE(mixer_->isPlaying(c));
}

TEST(SoundFallback, SilentSystemWhenNoDeviceOpens) {
  const char* old = SDL_getenv("SDL_AUDIODRIVER");
  // Copied, because changing the variable may invalidate the pointer that SDL_getenv returned.
  std::string saved = old ? old : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto sound = px::sdl::openSoundSystem();
  // The driver is put back before the assertions, so a failure here cannot silence later tests.
  if (old) SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(sound);
  EXPECT_NE(dynamic_cast<px::NullSoundSystem*>(sound.get()), nullptr);
}

}  // namespace
