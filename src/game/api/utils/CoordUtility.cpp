/*
 * Turns the visible width into a position along two straight segments that meet at the middle
 * width; outside the range the end coordinates hold.
 */
#include "api/utils/CoordUtility.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "core/GameModule.h"

namespace ph {

GameModule* CoordUtility::gameModule = nullptr;

double CoordUtility::getX(double minCoord, double middleCoord, double maxCoord) {
  if (!gameModule) return minCoord;
  const double width = gameModule->OFFSCREEN_RIGHT - gameModule->OFFSCREEN_LEFT;
  return getXForWidth(width, minCoord, middleCoord, maxCoord);
}

double CoordUtility::getXForWidth(double width, double minCoord, double middleCoord,
                                  double maxCoord) {
  // NaN would fail each comparison below and come out as the result, hence the finite check.
  if (!std::isfinite(width) || width <= minScreenWidth) return minCoord;
  if (width >= maxScreenWidth) return maxCoord;
  if (width <= middleScreenWidth) {
    const double p = std::clamp((width - minScreenWidth) / (middleScreenWidth - minScreenWidth),
                                0.0, 1.0);
    // Width 524 with coordinates 10 and 20 gives p = 44 / 88 = 0.5, so 15.
    return MathUtility::roundHalfUp(minCoord + p * (middleCoord - minCoord));
  }
  const double p = std::clamp((width - middleScreenWidth) / (maxScreenWidth - middleScreenWidth),
                              0.0, 1.0);
  return MathUtility::roundHalfUp(middleCoord + p * (maxCoord - middleCoord));
}

}  // namespace ph
