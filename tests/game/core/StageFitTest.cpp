// The stage fit as a rule of the window's size alone: every landscape window keeps the
// table it always had, and a portrait window is fitted by its width between bars.
#include <gtest/gtest.h>

#include "core/StageFit.h"

namespace ph::test {
namespace {

struct Row {
  int w, h;
  double upscale, left, top, boundsLeft, boundsRight, offscreenTop;
  bool tooWide, notched;
};

TEST(StageFitRule, FitsEveryWindowOfTheTable) {
  const Row rows[] = {
      {480, 320, 1, 0, 0, 0, 480, 0, false, false},
      {960, 640, 2, 0, 0, 0, 480, 0, false, false},
      {800, 480, 1.5, 40, 0, -27, 507, 0, false, false},
      {1024, 600, 1.875, 62, 0, -34, 514, 0, false, false},
      {1280, 800, 2.5, 40, 0, -16, 496, 0, false, false},
      {1280, 720, 2.25, 100, 0, -45, 525, 0, false, false},
      {1920, 1080, 3.375, 150, 0, -45, 525, 0, false, false},
      {1024, 768, 1024.0 / 480, 0, 43, 0, 480, -21, false, false},
      {2048, 1536, 2048.0 / 480, 0, 85, 0, 480, -20, false, false},
      {2160, 1080, 3.375, 270, 0, -80, 560, 0, false, true},   // 2:1 reaches -80 unclamped
      {2340, 1080, 3.375, 360, 0, -80, 560, 0, false, true},   // -107 clamped, not too wide
      {2400, 1080, 3.375, 390, 0, -80, 560, 0, true, true},
      {3200, 1440, 4.5, 520, 0, -80, 560, 0, true, true},
      // Portrait: by the width, centred between bars above and below.
      {400, 700, 400.0 / 480, 0, 217, 0, 480, -261, false, false},
      {1080, 2400, 2.25, 0, 840, 0, 480, -374, false, false},
      {320, 480, 320.0 / 480, 0, 133, 0, 480, -200, false, false},
      {640, 640, 640.0 / 480, 0, 107, 0, 480, -81, false, false},  // square
  };
  for (const Row& r : rows) {
    const StageFit f = StageFit::of(r.w, r.h);
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    ASSERT_TRUE(f.valid);
    EXPECT_NEAR(f.upscaleAmount, r.upscale, 1e-9);
    EXPECT_EQ(f.appLeftOffset, r.left);
    EXPECT_EQ(f.appTopOffset, r.top);
    EXPECT_EQ(f.offscreenLeft, r.boundsLeft);
    EXPECT_EQ(f.offscreenRight, r.boundsRight);
    EXPECT_EQ(f.offscreenTop, r.offscreenTop);
    EXPECT_EQ(f.tooWide, r.tooWide);
    EXPECT_EQ(f.notchedWide, r.notched);
  }
}

// Whatever the window's shape, the whole logical stage is on screen and centred.
TEST(StageFitRule, TheWholeStageIsAlwaysInsideTheWindow) {
  for (int w = 240; w <= 2600; w += 97) {
    for (int h = 160; h <= 2600; h += 89) {
      const StageFit f = StageFit::of(w, h);
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      EXPECT_GE(f.appLeftOffset, 0);
      EXPECT_GE(f.appTopOffset, 0);
      EXPECT_LE(f.appLeftOffset + 480 * f.upscaleAmount, w + 0.5);
      EXPECT_LE(f.appTopOffset + 320 * f.upscaleAmount, h + 0.5);
      // Fitted by one side: it touches the window on that side.
      EXPECT_TRUE(std::abs(480 * f.upscaleAmount - w) < 1e-6 || std::abs(320 * f.upscaleAmount - h) < 1e-6);
    }
  }
}

TEST(StageFitRule, AWindowWithNoAreaGivesNoFit) {
  for (auto [w, h] : {std::pair{0, 0}, {0, 480}, {800, 0}, {-5, 300}}) EXPECT_FALSE(StageFit::of(w, h).valid);
}

}  // namespace
}  // namespace ph::test
