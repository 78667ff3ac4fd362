/*
 * Turns the cooking times of a patty's two sides into frames, dial readings and a timer alert.
 * sideStage rates one side against half the scale; doneFraction rates the sum of both against the
 * whole scale and feeds band and handRotation. dial and chooseAlert combine the two measures.
 * Nothing is kept between calls, so the caller passes in the alert now showing.
 */
#include "models/PattyCooking.h"

#include <algorithm>
#include <cmath>

namespace ph {

int PattyCooking::sideStage(double t, double totalCookTime) {
  const double stage = std::floor(t / (totalCookTime / 2) * TIME_DIVISIONS) + 1;
  // A scale of 0 or a negative time would ask for a frame no sheet has.
  if (!(stage >= 1)) return 1;
  // The cap is tested on the double, because casting infinity (a time over a zero scale) to int is
  // undefined. With T = 4200 a stage lasts 262.5 frames, so t = 1050 gives 4 + 1 = 5.
  return stage >= LAST_STAGE ? LAST_STAGE : static_cast<int>(stage);
}

int PattyCooking::upperFrame(double topTime, double totalCookTime) {
  return topTime <= 0 ? 0 : sideStage(topTime, totalCookTime);
}

int PattyCooking::lowerFrame(double bottomTime, double totalCookTime) { return sideStage(bottomTime, totalCookTime); }

namespace {
double doneFraction(double total, double totalCookTime) {
  const double f = total / totalCookTime;
  // 0 / 0 counts as raw; a positive total over 0 is infinity, which the min turns into 1.
  if (std::isnan(f)) return 0;
  return std::min(f, 1.0);
}
}  // namespace

int PattyCooking::band(double total, double totalCookTime) {
  const double f = doneFraction(total, totalCookTime);
  if (f >= 0.875) return 4;
  if (f >= 0.625) return 3;
  if (f >= 0.375) return 2;
  if (f >= 0.125) return 1;
  return 0;
}

double PattyCooking::handRotation(double total, double totalCookTime) {
  return doneFraction(total, totalCookTime) * 360;
}

double PattyCooking::easeRange(double rotation, double target) {
  const double e = target - rotation;
  // Halving alone would never arrive: from 0 towards 90 it gives 45, 67.5, 78.75 and so on, until
  // the eighth call snaps from about 89.3.
  if (std::abs(e) <= 1) return target;
  return rotation + e / 2;
}

PattyCooking::Dial PattyCooking::dial(double topTime, double bottomTime, double totalCookTime) {
  Dial d;
  const double total = topTime + bottomTime;
  d.hand = handRotation(total, totalCookTime);
  d.band = band(total, totalCookTime);
  const int top = sideStage(topTime, totalCookTime), bottom = sideStage(bottomTime, totalCookTime);
  d.flipTop = top - 1;
  d.flipBottom = bottom - 1;
  d.lineShown = top != bottom;
  return d;
}

double PattyCooking::timerWindowStart(int timerType, double totalCookTime) {
  return (timerType - 1) / 8.0 * totalCookTime + 1;
}

double PattyCooking::timerWindowEnd(int timerType, double totalCookTime) {
  return (timerType + 1) / 8.0 * totalCookTime;
}

std::string PattyCooking::chooseAlert(int timerType, double topTime, double bottomTime, double totalCookTime,
                                      const std::string& showing) {
  const double start = timerWindowStart(timerType, totalCookTime);
  const double end = timerWindowEnd(timerType, totalCookTime);
  const double total = topTime + bottomTime;
  // The "done" threshold: the window's start, or, once the longer side has cooked half of
  // it, twice that side (two even sides), but never later than the window's end.
  double doneAt = start;
  const double longer = std::max(topTime, bottomTime);
  if (longer >= start / 2) doneAt = std::min(2 * longer, end);
  const int top = sideStage(topTime, totalCookTime), bottom = sideStage(bottomTime, totalCookTime);

  if (total >= end) return "done";
  if (total >= doneAt) return "done";
  if (top == bottom && top >= timerType) return "done";
  // Type 4, T = 4200: a lower side at 800 is in stage 4 over an uncooked upper side in stage 1, so
  // "flip". After the turn, 800 on both sides makes 1600, which meets doneAt. A showing "done"
  // yields to "flip" only while the lower side is below stage timerType + 2.
  if (bottom >= timerType && top < bottom && !(showing == "done" && bottom >= timerType + 2)) return "flip";
  return showing;
}

}  // namespace ph
