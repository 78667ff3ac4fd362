/*
 * Maps positions at the grill to slots, cells and bin limits, and steps the grease counter and the
 * loudness of the sounds. The geometry methods read the layout fields of the object; the grease
 * and sound rules are static and keep nothing, so the caller must store a returned counter or
 * level and pass it in again. inGrillArea() belongs before dropSlot(), which clamps and so names a
 * slot even for a far-off point.
 */
#include "models/GrillRules.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"

namespace ph {

namespace {
// How far each bin's centre stands from the middle of the stage, beyond half the free gap.
constexpr double BIN_GAP = 28;
constexpr double STAGE_MIDDLE = 240;
constexpr double SIZZLE_STEP = 0.01;
constexpr double SIZZLE_AWAY = 0.04;
constexpr int GRID_PLACES = 9;
}  // namespace

bool GrillRules::inGrillArea(double x, double y) const {
  return x > grillStartX - PATTY_WIDTH / 2 && x < grillStartX + grillSizingX * grillAmountWide + PATTY_WIDTH / 2 &&
         y > grillStartY - PATTY_HEIGHT / 2 && y < grillBoundsBottom;
}

GrillRules::Cell GrillRules::dropSlot(double x, double y) const {
  // With the default layout x = 350 gives (350 + 43 - 106) / 94 = 3.05, so column 3, which the
  // clamp brings back to 2.
  const double c = std::floor((x + PATTY_WIDTH / 2 - grillStartX) / grillSizingX);
  const double r = std::floor((y + PATTY_HEIGHT / 2 - grillStartY) / grillSizingY);
  return {static_cast<int>(std::clamp(c, 0.0, grillAmountWide - 1.0)),
          static_cast<int>(std::clamp(r, 0.0, grillAmountHigh - 1.0))};
}

GrillRules::Cell GrillRules::timerCell(double x, double y) const {
  const double c = std::floor((x - grillStartX) / grillSizingX);
  const double r = std::floor((y - grillStartY + 10) / grillSizingY);
  // Far off the grid (or not a number) is simply off it.
  auto index = [](double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1.0, 99.0)) : -1; };
  return {index(c), index(r)};
}

GrillRules::BinLayout GrillRules::binLayout(double offscreenLeft, double offscreenRight, double trashWidth,
                                            double finishedWidth) const {
  const double visible = offscreenRight - offscreenLeft;
  // A visible width of 480 leaves 240 - 108 - 28 = 104, so a trash picture 60 wide goes to 240 -
  // 28 - 52 - 30 = 130.
  const double gap = std::max(0.0, visible / 2 - stackPadding - boosterPadding);
  BinLayout b;
  b.trashX = MathUtility::roundHalfUp(STAGE_MIDDLE - BIN_GAP - gap / 2 - trashWidth / 2);
  b.finishedX = MathUtility::roundHalfUp(STAGE_MIDDLE + BIN_GAP + gap / 2 - finishedWidth / 2);
  b.rawStackX = MathUtility::roundHalfUp(offscreenLeft / 2);
  b.returnToStackTargetX = b.rawStackX + 6;
  b.cookedBinBounds = b.finishedX - 50;
  b.garbageBinBounds = b.trashX + trashWidth + 50;
  return b;
}

int GrillRules::greaseStep(int k, bool occupied, bool boosting) {
  const int s = boosting ? 2 : 1;
  // Under a patty the counter falls back to 8 after reaching 12, so the sheet loops over frames 4
  // to 6; a freed slot drops to 6 at once, then fades to 0.
  if (occupied && k >= 12) {
    k = 8;
  } else if (!occupied && k > 6) {
    k = 6;
  } else if (!occupied && k > 0) {
    k -= s;
  } else if (occupied) {
    k += s;
  }
  return std::max(k, 0);
}

int GrillRules::greaseFrame(int counter) { return std::clamp(counter / 2, 0, 6); }

GrillRules::Sizzle GrillRules::sizzle(double grillVolume, int pattiesOnGrid, bool active) {
  const double target = static_cast<double>(pattiesOnGrid) / GRID_PLACES;
  double v = grillVolume;
  if (target > grillVolume) {
    v = grillVolume + SIZZLE_STEP;
  } else if (target < grillVolume) {
    v = grillVolume - SIZZLE_STEP;
  }
  // A hundred steps of 0.01 overshoot 1 by a rounding error; a channel takes 0 to 1.
  v = std::clamp(v, 0.0, 1.0);
  if (!active) return {pattiesOnGrid > 0 ? SIZZLE_AWAY : 0.0, grillVolume};
  return {v, v};
}

double GrillRules::alarmVolume(int alarmsRunning, double baseVolume, double extraVolume) {
  if (alarmsRunning <= 0) return 0;
  // One alarm gives 0.5, two 0.7, three 0.9; four would make 1.1 and are held at 1.
  return std::min(1.0, baseVolume + (alarmsRunning - 1) * extraVolume);
}

}  // namespace ph
