// Rounding shared by the whole game: every "round to nearest" rounds halves upwards
// (-2.5 gives -2), which std::round does not.
#pragma once
#include "platform/Geometry.h"

namespace ph {

class MathUtility {
 public:
  MathUtility() = delete;
  // The one rounding rule of the whole program; the platform's drawing uses it too.
  static double roundHalfUp(double x) { return px::roundHalfUp(x); }
};

}  // namespace ph
