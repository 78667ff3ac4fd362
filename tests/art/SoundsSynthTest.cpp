// The synthesizer's building blocks whose faults would be heard: envelopes that jump,
// loop mixing that loses a tail, and 16-bit conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sounds/Synth.h"
#include "sounds/WavFile.h"

namespace artgen::sound {
namespace {

TEST(SoundEnvelopeTest, RisesFromAndFallsToSilenceWithoutSteps) {
  struct Case {
    const char* what;
    double hold, attack, decay, sustain, release;
  };
  const Case cases[] = {
      {"released while sustaining", 0.3, 0.01, 0.05, 0.6, 0.05},
      {"released during the decay", 0.03, 0.01, 0.05, 0.6, 0.05},
      {"released before the attack ends", 0.004, 0.01, 0.05, 0.6, 0.02},
      {"no sustain left", 0.2, 0.005, 0.02, 0.0, 0.03},
  };
  for (const Case& c : cases) {
    const double end = c.hold + c.release;
    EXPECT_EQ(adsr(0, c.hold, c.attack, c.decay, c.sustain, c.release), 0.0) << c.what;
    EXPECT_EQ(adsr(end, c.hold, c.attack, c.decay, c.sustain, c.release), 0.0) << c.what;
    // A raised cosine over the shortest stage moves at most pi/2 per stage length.
    const double shortest = std::min({c.attack, c.decay, c.release});
    const double limit = 1.6 / (shortest * SAMPLE_RATE);
    double prev = 0, worst = 0;
    for (std::size_t i = 1; i <= samplesFor(end); ++i) {
      const double v = adsr(secondsOf(i), c.hold, c.attack, c.decay, c.sustain, c.release);
      worst = std::max(worst, std::abs(v - prev));
      prev = v;
    }
    EXPECT_LE(worst, limit) << c.what;
  }
}

TEST(SoundLoopMixTest, WhatRunsPastTheEndSoundsAtTheStart) {
  struct Case {
    const char* what;
    long at;
    std::size_t srcLength;
  };
  const Case cases[] = {
      {"tail past the end", 8, 5},
      {"starts before the beginning", -3, 5},
      {"longer than the loop", 2, 23},
  };
  for (const Case& c : cases) {
    Samples loop(10, 0.0);
    Samples src(c.srcLength);
    std::iota(src.begin(), src.end(), 1.0);
    mixWrapped(loop, src, c.at, 2.0);
    // Nothing is lost: every sample lands somewhere, at its place modulo the length.
    EXPECT_DOUBLE_EQ(std::accumulate(loop.begin(), loop.end(), 0.0),
                     2.0 * std::accumulate(src.begin(), src.end(), 0.0))
        << c.what;
    Samples expected(10, 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) {
      const long j = ((c.at + static_cast<long>(i)) % 10 + 10) % 10;
      expected[j] += 2.0 * src[i];
    }
    EXPECT_EQ(loop, expected) << c.what;
  }
}

TEST(SoundLoopMixTest, CrossfadedLoopJoinsAsTheRenderRuns) {
  Samples render(1200);
  for (std::size_t i = 0; i < render.size(); ++i) render[i] = std::sin(0.05 * i) + 0.3 * std::sin(0.31 * i);
  const std::size_t length = 1000;
  const Samples loop = crossfadeLoop(render, length);
  ASSERT_EQ(loop.size(), length);
  // Last sample to first: the same step as the render takes from length - 1 to length.
  EXPECT_DOUBLE_EQ(loop.front(), render[length]);
  EXPECT_DOUBLE_EQ(loop.back(), render[length - 1]);
  // Past the overlap the loop is the render untouched.
  EXPECT_EQ(Samples(loop.begin() + 200, loop.end()), Samples(render.begin() + 200, render.begin() + length));
}

TEST(SoundPcmTest, RoundsHalvesUpAndClampsAtFullScale) {
  struct Case {
    double value;
    int pcm;
  };
  const Case cases[] = {{0.0, 0},       {0.5 / 32767, 1},   {-0.5 / 32767, 0}, {-1.5 / 32767, -1},
                        {1.0, 32767},   {1.7, 32767},       {-1.0, -32767},    {-1.01, -32768},
                        {-3.0, -32768}, {0.25 / 32767, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(toPcm16(Samples{c.value}).at(0), c.pcm) << c.value;
  }
}

TEST(SoundPcmTest, WavHeaderDescribesMono16BitData) {
  const std::vector<std::uint8_t> b = wavBytes(Samples{0.0, 0.5, -0.5}, 44100);
  ASSERT_EQ(b.size(), 44u + 6u);
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(u32(4), 36u + 6u);
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(28), 88200u);
  EXPECT_EQ(u32(40), 6u);
  EXPECT_EQ(static_cast<std::int16_t>(b[46] | b[47] << 8), 16384);
}

}  // namespace
}  // namespace artgen::sound
