#include "api/utils/QuadraticEase.h"

#include <gtest/gtest.h>

namespace ph {
namespace {

struct EaseCase {
  double t, b, c, d;
  double in, out;
};

TEST(QuadraticEase, EndsAndMidpoints) {
  const EaseCase cases[] = {
      {0, 10, 100, 20, 10, 10},          // start
      {20, 10, 100, 20, 110, 110},       // t = d reaches b + c
      {10, 10, 100, 20, 35, 85},         // halfway: 1/4 and 3/4 of c
      {5, -50, -200, 10, -100, -200},    // negative change
      {3, 0, 9, 12, 0.5625, 3.9375},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(QuadraticEase::easeIn(c.t, c.b, c.c, c.d), c.in) << c.t;
    EXPECT_DOUBLE_EQ(QuadraticEase::easeOut(c.t, c.b, c.c, c.d), c.out) << c.t;
  }
}

}  // namespace
}  // namespace ph
