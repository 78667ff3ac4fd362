// Fitting the 480 x 320 logical stage into a window: a plain rule of the window's size, so
// the root object applies it and tests check it without a runtime.
//
// Landscape windows: scaled by the height; narrower than 3:2, by the width with bars above
// and below. A portrait window is really tall on the desktop (no phone is turned), so it is
// fitted by its width too, centred between bars, never turned on its side.
#pragma once

namespace ph {

struct StageFit {
  // The logical stage and its layout limits (the root object's fields of the same meaning).
  struct Limits {
    double logicalWidth = 480, logicalHeight = 320;
    double maxScreenOffset = 80;            // layouts use at most -80 to 560
    double absoluteMaxScreenOffset = 107;   // a wider view gets rounded corners
  };

  bool valid = false;  // false for a window with no area: the last fit should stay
  double upscaleAmount = 1;
  double byHeight = 1;  // the scale by the height alone, for the log of a narrow fit
  bool fittedByWidth = false;
  double appLeftOffset = 0, appTopOffset = 0;
  double offscreenLeft = 0, offscreenRight = 480, offscreenTop = 0;
  bool tooWide = false;     // the border shows rounded corners
  bool notchedWide = false;  // 2:1 or wider

  // Window size in device pixels.
  static StageFit of(double width, double height, const Limits& limits);
  static StageFit of(double width, double height) { return of(width, height, Limits{}); }
};

}  // namespace ph
