/*
 * Checks the piecewise linear choice of a coordinate by screen width, first with the width passed
 * in, then with it taken from a root object, along with the rounding helper. The root object is
 * set through a static setter, so tests share it and each one sets what it needs.
 */
#include "api/utils/CoordUtility.h"

#include <gtest/gtest.h>

#include "api/utils/MathUtility.h"

namespace ph {
namespace {

// Knots lie at 480, 568 and 694, flat beyond. Width 512 gives 100 + 100 * 32 / 88 = 136.4, so 136.
struct WidthCase {
  double width;
  double first;   // getX(100, 200, 300)
  double second;  // getX(69, -24, -51)
};

TEST(CoordUtility, InterpolatesBetweenTheThreeWidths) {
  const WidthCase cases[] = {
      {400, 100, 69}, {480, 100, 69}, {512, 136, 35}, {534, 161, 12},  {548, 177, -3},
      {568, 200, -24}, {570, 202, -24}, {640, 257, -39}, {694, 300, -51}, {800, 300, -51},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoordUtility::getXForWidth(c.width, 100, 200, 300), c.first) << c.width;
    EXPECT_EQ(CoordUtility::getXForWidth(c.width, 69, -24, -51), c.second) << c.width;
  }
}

TEST(CoordUtility, WithoutRootObjectGivesMinCoord) {
  CoordUtility::setGameModule(nullptr);
  EXPECT_EQ(CoordUtility::getX(5, 6, 7), 5);
}

// Halves go towards positive infinity, so -2.5 gives -2, where std::round would give -3.
TEST(MathUtility, RoundsHalvesUpwards) {
  const double cases[][2] = {{-2.5, -2}, {2.5, 3}, {-0.5, 0}, {0.49, 0}, {-3.51, -4}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(MathUtility::roundHalfUp(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace ph

#include "core/GameModule.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace ph {
namespace {

TEST(CoordUtility, ReadsTheVisibleWidthOfTheRootObject) {
  px::FakeClock clock;
  px::NullSoundSystem sound;
  px::Services services;
  services.clock = &clock;
  services.sound = &sound;
  px::Runtime runtime(services);
  GameModule gm(runtime);
  CoordUtility::setGameModule(&gm);
  const struct {
    double left, right, x;
  } cases[] = {{0, 480, 100}, {-44, 524, 200}, {-45, 525, 202}, {-80, 560, 257}};
  // Width is right minus left: 525 - (-45) = 570, just past the middle knot, gives 202.
  for (const auto& c : cases) {
    gm.OFFSCREEN_LEFT = c.left;
    gm.OFFSCREEN_RIGHT = c.right;
    EXPECT_EQ(CoordUtility::getX(100, 200, 300), c.x) << c.right - c.left;
  }
  // gm is a local, so the shared pointer to it must be cleared before it dies.
  CoordUtility::setGameModule(nullptr);
  EXPECT_EQ(CoordUtility::getX(100, 200, 300), 100);
}

}  // namespace
}  // namespace ph
