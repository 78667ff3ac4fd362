/*
 * Tests NullSoundSystem, which makes no sound but keeps channels as a real one would. Sounds get a
 * length through declare, play gives a channel handle, and the fake clock alone decides when a
 * channel ends. update sweeps out ended channels, and the tests check that handles behave the same
 * before and after that.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

using namespace px;

namespace {

class NullSoundTest : public ::testing::Test {
 protected:
  // Declared ahead of sound, which is built with its address.
  FakeClock clock;
  NullSoundSystem sound{&clock};
  pxtest::LogCapture log;
};

// A 1000 ms sound's channel over time, by start offset and loop count.
TEST_F(NullSoundTest, KnownLengthEndsOnTheClock) {
  struct Case {
    double startMs;
    int loops;
    double endsAt;
  };
  // A channel lasts length * (loops + 1) - start. With start 200 and one loop that is 2000 - 200 =
  // 1800, so the offset shortens just the first pass. A start past the end still gives a valid
  // channel, one that is already over.
  const Case cases[] = {{0, 0, 1000}, {200, 0, 800}, {200, 1, 1800}, {0, 3, 4000}, {5000, 0, 0}};
  sound.declare("grill.wav", 1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endsAt);
    clock.set(10000);
    SoundChannel ch = sound.play("grill.wav", c.startMs, c.loops);
    ASSERT_TRUE(ch);
    if (c.endsAt > 0) {
      clock.set(10000 + c.endsAt - 1);
      sound.update();
      EXPECT_TRUE(sound.isPlaying(ch));
    }
    clock.set(10000 + c.endsAt);
    EXPECT_FALSE(sound.isPlaying(ch));  // even before the sweep
    sound.update();
    EXPECT_FALSE(sound.isPlaying(ch));
  }
}

TEST_F(NullSoundTest, FinishedChannelHandleStaysSafe) {
  sound.declare("click.wav", 100);
  SoundChannel ch = sound.play("click.wav", 0, 0, 0.5, -0.5);
  EXPECT_DOUBLE_EQ(sound.volume(ch), 0.5);
  EXPECT_DOUBLE_EQ(sound.pan(ch), -0.5);
  clock.advance(100);
  sound.update();
  // Calls on an ended channel are ignored, and its volume and pan read as 0 rather than the last
  // values set.
  sound.setVolume(ch, 1);
  sound.setPan(ch, 1);
  sound.stop(ch);
  EXPECT_FALSE(sound.isPlaying(ch));
  EXPECT_EQ(sound.volume(ch), 0);
  EXPECT_EQ(sound.pan(ch), 0);
  // A new channel never reuses the old handle.
  SoundChannel again = sound.play("click.wav");
  EXPECT_NE(again, ch);
  EXPECT_TRUE(sound.isPlaying(again));
  EXPECT_FALSE(sound.isPlaying(SoundChannel{}));
}

TEST_F(NullSoundTest, UnknownLengthPlaysUntilStopped) {
  // A length of 0 means unknown, so no amount of time ends the channel; only stop or stopAll does.
  sound.declare("music", 0);
  SoundChannel a = sound.play("music", 0, 1000000);
  SoundChannel b = sound.play("music");
  clock.advance(1e9);
  sound.update();
  EXPECT_TRUE(sound.isPlaying(a));
  sound.stop(a);
  EXPECT_FALSE(sound.isPlaying(a));
  EXPECT_TRUE(sound.isPlaying(b));
  sound.stopAll();
  EXPECT_FALSE(sound.isPlaying(b));
  EXPECT_EQ(sound.history, (std::vector<std::string>{"music", "music"}));
}

TEST_F(NullSoundTest, VolumesAndPanAreClampedAndMasterIsApart) {
  struct Case {
    double set, volume, pan;
  };
  // Volume is held to 0..1 and pan to -1..1, so -0.5 becomes 0 as a volume but stays as a pan.
  const Case cases[] = {{-0.5, 0, -0.5}, {0.25, 0.25, 0.25}, {1.5, 1, 1}, {-2, 0, -1}};
  SoundChannel ch = sound.play("anything");
  for (const auto& c : cases) {
    sound.setVolume(ch, c.set);
    sound.setPan(ch, c.set);
    EXPECT_DOUBLE_EQ(sound.volume(ch), c.volume) << c.set;
    EXPECT_DOUBLE_EQ(sound.pan(ch), c.pan) << c.set;
    sound.setMasterVolume(c.set);
    EXPECT_DOUBLE_EQ(sound.masterVolume(), c.volume) << c.set;
  }
  sound.setVolume(ch, 0.75);
  sound.setMasterVolume(0.1);
  // The master volume is not folded into what a channel reports.
  EXPECT_DOUBLE_EQ(sound.volume(ch), 0.75);
}

TEST_F(NullSoundTest, UndeclaredSoundGivesNoChannelLoggedOnce) {
  EXPECT_TRUE(sound.hasSound("any.wav"));  // nothing declared: everything is known
  // The first declare ends the rule that any name is known; from then on only declared names play.
  // Refused plays are also left out of the history.
  sound.declare("known.wav", 10);
  EXPECT_FALSE(sound.hasSound("any.wav"));
  EXPECT_FALSE(sound.play("nope.wav"));
  EXPECT_FALSE(sound.play("nope.wav"));
  int n = 0;
  for (const auto& l : log.lines) n += l.text.find("nope.wav") != std::string::npos;
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(sound.history.empty());
}

}  // namespace
