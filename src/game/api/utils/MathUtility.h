// Rounding shared by the whole game: every "round to nearest" rounds halves upwards
// (-2.5 gives -2), which std::round does not.
#pragma once
#include <cmath>

namespace ph {

class MathUtility {
 public:
  MathUtility() = delete;
  static double roundHalfUp(double x) { return std::floor(x + 0.5); }
};

}  // namespace ph
