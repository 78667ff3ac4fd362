// Quadratic easing for tweens: t elapsed of duration d, moving from b to b + c. t is not
// clamped; callers keep it within 0 to d.
#pragma once

namespace ph {

class QuadraticEase {
 public:
  QuadraticEase() = delete;
  static double easeIn(double t, double b, double c, double d) {
    const double s = t / d;
    return b + c * s * s;
  }
  static double easeOut(double t, double b, double c, double d) {
    const double s = t / d;
    return b - c * s * (s - 2);
  }
};

}  // namespace ph
