/*
 * Scales the stage to the window's height, or to its width when the window is narrower than the
 * stage, then centres it and turns the margins back into logical units.
 */
#include "core/StageFit.h"

#include <cmath>

#include "api/utils/MathUtility.h"

namespace ph {

StageFit StageFit::of(double width, double height, const Limits& limits) {
  const double lw = limits.logicalWidth, lh = limits.logicalHeight;
  const double w = width, h = height;
  StageFit f;
  f.offscreenRight = lw;
  // The negated tests also turn away NaN sizes.
  if (!(w > 0) || !(h > 0)) return f;
  f.valid = true;
  f.byHeight = h / lh;
  f.upscaleAmount = f.byHeight;
  if (w / h < lw / lh) {
    f.fittedByWidth = true;
    f.upscaleAmount = w / lw;
    f.appTopOffset = MathUtility::roundHalfUp((h - lh * f.upscaleAmount) / 2);
    f.offscreenTop = std::floor(-f.appTopOffset / f.upscaleAmount);
  }
  // At 1280 x 720 the scale is 2.25, the offset (1280 - 1080) / 2 = 100, and the visible range -45
  // to 525.
  f.appLeftOffset = MathUtility::roundHalfUp((w - lw * f.upscaleAmount) / 2);
  f.offscreenLeft = std::floor(-f.appLeftOffset / f.upscaleAmount);
  f.offscreenRight = std::ceil(lw + f.appLeftOffset / f.upscaleAmount);
  // Must come before the clamp below, which would hide the excess.
  f.tooWide = f.offscreenLeft < -limits.absoluteMaxScreenOffset;
  // The visible edge is clamped for the layouts only; scale and offsets stay.
  if (f.offscreenLeft < -limits.maxScreenOffset) {
    f.offscreenLeft = -limits.maxScreenOffset;
    f.offscreenRight = lw + limits.maxScreenOffset;
  }
  f.notchedWide = w / h >= 2;
  return f;
}

}  // namespace ph
