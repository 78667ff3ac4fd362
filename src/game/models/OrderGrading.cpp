/*
 * Grades one served burger from a ServedOrder snapshot and turns the grades into everything the
 * player is awarded. grade() computes the waiting, grilling and building grades independently of
 * one another, then settleOrder() averages them and derives the accuracy, from which the reaction,
 * stars, points, tip and coins follow. The rules hold no state between calls. readProgress() has
 * to fill the snapshot before grade() runs, because the stars and the seal change the result;
 * addToDailyScore() passes the finished sums on afterwards. Apart from that last step and the log,
 * nothing outside the returned OrderGrade is changed.
 */
#include "models/OrderGrading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/UserData.h"

namespace ph {

namespace {

std::string num(double value) { return StringUtility::numberText(value); }

// A grade, the points or the tip that is not a number counts as 0. Infinities (only a broken
// input gives one) go the same way, so the conversion itself can never be undefined.
template <typename Whole>
Whole wholeOrZero(double value) {
  if (!std::isfinite(value)) return 0;
  // The largest long long becomes 2^63 as a double, one more than the type can hold, so the bound
  // itself has to be refused too.
  if (value >= static_cast<double>(std::numeric_limits<Whole>::max()) ||
      value <= static_cast<double>(std::numeric_limits<Whole>::min()))
    return 0;
  return static_cast<Whole>(value);
}

// A value that is not a number fails the comparison and becomes 0 as well, which std::max would
// not promise for either order of its arguments.
double largerOfZeroAnd(double value) { return value > 0 ? value : 0; }

// Ascending by cook time with not-a-number last, so a broken patty time still sorts (a plain
// `<` on NaN is no ordering at all) and lands among the patties that are not graded.
bool cookedLess(double a, double b) {
  // Two such values compare as equal, since neither is less than the other; the sort needs that
  // consistency.
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

}  // namespace

double ServedPart::center() const { return isPatty() ? clipX + clipWidth / 2 : x; }

int OrderGrade::revealingWhichStar() const {
  return earnStarNumber > 0 ? std::min(earnStarNumber, OrderGrading::MAX_STARS) - 1 : -1;
}

int OrderGrade::losingWhichStar() const {
  return loseStarNumber > 0 ? std::min(loseStarNumber, OrderGrading::MAX_STARS) - 1 : -1;
}

// --- the whole grading -----------------------------------------------------------------

OrderGrade OrderGrading::grade(const ServedOrder& served) {
  OrderGrade result;
  result.waitScore = gradeWaiting(served);
  result.grillScore = gradeGrilling(served);
  result.buildScore = gradeBuilding(served);
  // Has to come last, as it averages the three grades stored above.
  settleOrder(result, served);
  return result;
}

// --- waiting ---------------------------------------------------------------------------

int OrderGrading::gradeWaiting(const ServedOrder& served) {
  // The bonus is in seconds and the clocks are in frames. It is granted twice in full: once for
  // the wait before the order and once for the preparation.
  const double allowance = served.bonusWaitOffset * FRAMES_PER_SECOND;
  const double beforeOrder = served.timeOrderTaken - served.timeEntered;
  const double preparation = served.now - served.timeOrderTaken;
  // An order whose longest patty has doneness 4 gives 4 / 8 x 5200 = 2600 frames. With the buffer
  // of 1800 and no bonus, the preparation may take 4400 frames.
  const double longestTarget = served.longestPattyTime / timeDivisions * served.totalCookTime;

  const double beforeOverrun = beforeOrder - (idealWaitBeforeOrder + allowance);
  const double beforePenalty =
      beforeOverrun > 0 ? beforeOverrun / FRAMES_PER_SECOND * WAIT_PENALTY_PER_SECOND : 0;

  const double idealPreparation = longestTarget + idealWaitForOrderBuffer + allowance;
  const double preparationOverrun = preparation - idealPreparation;
  const double preparationPenalty =
      preparationOverrun > 0 ? preparationOverrun / FRAMES_PER_SECOND * WAIT_PENALTY_PER_SECOND : 0;

  // 300 frames over before the order cost 10 s x 0.3 = 3 points and 900 frames over in preparation
  // cost 9, which leaves 88. The floor makes any started point count as lost: 99.9 becomes 99.
  const int score = wholeOrZero<int>(largerOfZeroAnd(std::floor(100 - preparationPenalty - beforePenalty)));

  Tracer::log("\nWAITING SCORE -----------------------------------------------\n"
              "Bonus Wait Time: " + num(allowance) + " frames.\n"
              "Before-Order Time Off = " + num(beforeOverrun) + ". " + num(WAIT_PENALTY_PER_SECOND) +
              "% Off for each second.\n"
              "Prep Time Off = " + num(preparationOverrun) + ". " + num(WAIT_PENALTY_PER_SECOND) +
              "% Off for each second. (Ideal Prep = " + num(idealPreparation) + ")\n"
              "FINAL WAITING SCORE: " + num(score) + " ");
  return score;
}

// --- grilling --------------------------------------------------------------------------

double OrderGrading::sideStage(double sideTime, double totalCookTime) {
  // With T = 5200 one side has 2600 frames and each stage lasts 325. A raw side is in stage 1, and
  // 1300 frames give 4 + 1 = 5.
  return std::floor(sideTime / (totalCookTime / 2) * SIDE_STAGES) + 1;
}

int OrderGrading::gradeGrilling(const ServedOrder& served) {
  const double T = served.totalCookTime;

  std::vector<double> targets;
  for (const OrderLayer& layer : served.order)
    if (layer.isPatty()) targets.push_back(MathUtility::roundHalfUp(layer.doneness / timeDivisions * T));

  // These point into served.parts, so that vector must not change while they are in use.
  std::vector<const ServedPart*> patties;
  for (const ServedPart& part : served.parts)
    if (part.isPatty()) patties.push_back(&part);

  // Sorting both lists pairs them by rank, not by their place in the stack: the least cooked patty
  // is held against the smallest target. The sort must be stable for the tie rule below to hold.
  std::stable_sort(targets.begin(), targets.end(), cookedLess);
  // Of two patties cooked equally long, the lower one in the stack meets the smaller target.
  std::stable_sort(patties.begin(), patties.end(), [](const ServedPart* a, const ServedPart* b) {
    return cookedLess(a->accuracyTotalTime(), b->accuracyTotalTime());
  });

  int score = 0;
  // An order without a patty has nothing to average; its grade is the 0 that 0 / 0 would
  // have been turned into.
  if (!targets.empty()) {
    double sum = 0;
    // The loop runs over the ordered patties. One that was not served adds 0, so a perfect patty
    // where two were ordered averages 50; surplus patties, those ranked last by cooking time, are
    // not looked at.
    for (std::size_t i = 0; i < targets.size(); ++i) {
      double pattyScore = 0;
      if (i < patties.size()) {
        const ServedPart& patty = *patties[i];
        const double target = targets[i];
        const double cooked = patty.accuracyTotalTime();
        pattyScore = 100;
        // The window is one eighth of T to either side. For a target of 2600 frames, 1950 to 3250
        // is free, and 3550 is 300 frames over, which costs 10 points.
        if (cooked < target - T / timeDivisions)
          pattyScore -= (target - T / timeDivisions - cooked) / FRAMES_PER_SECOND;
        else if (cooked > target + T / timeDivisions)
          pattyScore -= (cooked - target - T / timeDivisions) / FRAMES_PER_SECOND;
        const double topStage = sideStage(patty.topTime, T);
        const double bottomStage = sideStage(patty.bottomTime, T);
        // Both sides are compared by stage, not by frames: 1300 and 1250 frames lie only 50 apart
        // but in stages 5 and 4, which costs 15 points. This applies even when the total is inside
        // the window.
        if (topStage != bottomStage) pattyScore -= STAGE_PENALTY * std::abs(topStage - bottomStage);
        if (pattyScore < 0) pattyScore = 0;
      }
      sum += pattyScore;
    }
    score = wholeOrZero<int>(MathUtility::roundHalfUp(sum / static_cast<double>(targets.size())));
  }

  Tracer::log("Grilling Score: " + num(score) + "% ----------------------------------------------------");
  return score;
}

// --- building --------------------------------------------------------------------------

int OrderGrading::gradeBuilding(const ServedOrder& served) {
  const std::vector<OrderLayer>& order = served.order;
  const std::vector<ServedPart>& parts = served.parts;
  const std::size_t n = order.size();
  const std::size_t m = parts.size();

  // No layer was ordered: nothing to claim or to place, and the 0 / 0 of both ratios would
  // make the grade not a number, which counts as 0.
  if (n == 0) {
    Tracer::warn("grading: an order with no layers builds to 0");
    return 0;
  }

  // Starts full; missing items, wrong layering and poor alignment are each subtracted in turn.
  double s = 100;

  // Items present: each part claims the lowest unclaimed layer of its name.
  std::vector<bool> claimed(n, false);
  // A layer can be claimed once, so a second slice of a topping ordered once claims nothing.
  // Position plays no part here, and surplus parts cost nothing at this step.
  for (const ServedPart& part : parts) {
    for (std::size_t j = 0; j < n; ++j) {
      if (!claimed[j] && order[j].identifier == part.type) {
        claimed[j] = true;
        break;
      }
    }
  }
  std::string flags;
  double claimedCount = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (claimed[j]) claimedCount += 1;
    flags += (j ? "," : "") + std::string(claimed[j] ? "true" : "false");
  }
  Tracer::log("");
  Tracer::log("-- Build Score: Correct Toppings -------------------------");
  Tracer::log("--> " + flags);
  const double c = claimedCount / static_cast<double>(n);
  // Three of four layers present give 0.75 and take off 12.5 points; with none present the loss is
  // 50.
  s -= (1 - c) * 100 * MISSING_ITEMS_WEIGHT;
  Tracer::log("--> " + num(c * 100) + "% Correct Types of Toppings.  Current Score: " + num(s));

  // Layering: a part in its ordered place earns 100; one elsewhere earns 50 for each neighbour
  // that matches the neighbour of its first free layer in the order.
  std::vector<bool> isFree(n, true);
  // Counting the longer of the two stacks means that a missing or surplus position earns no credit
  // yet still lowers the average. It cannot be 0, as the order has at least one layer here.
  const std::size_t positions = std::max(n, m);
  double credits = 0;
  for (std::size_t k = 0; k < positions; ++k) {
    double credit = 0;
    if (k < m) {
      const std::string& name = parts[k].type;
      if (k < n && order[k].identifier == name) {
        credit = 100;
        isFree[k] = false;
        Tracer::log("  >> Layering: " + name + " is correct (100%)");
      } else {
        // Only the first free layer of this name is tried. If its neighbours do not fit, a later
        // layer of the same name is not considered.
        std::size_t j = 0;
        while (j < n && !(isFree[j] && order[j].identifier == name)) ++j;
        if (j < n) {
          // The lowest part has nothing beneath it, so that side counts as matched; the test for k
          // == 0 must come first because it guards parts[k - 1].
          const bool below = k == 0 || (j >= 1 && parts[k - 1].type == order[j - 1].identifier);
          // The topmost part counts as matched above in the same way. For an order A, B, C, D
          // served as A, B, D, the D is out of place: B below it is not C, but it is on top, so it
          // earns 50.
          const bool above =
              k == m - 1 || (k + 1 < m && j + 1 < n && parts[k + 1].type == order[j + 1].identifier);
          if (below) credit += 50;
          if (above) credit += 50;
          // A layer is used up only when it gave credit; otherwise it stays free for a later part
          // of the same name.
          if (below || above) isFree[j] = false;
          Tracer::log("    >>  " + name + " is NOT correct (+" + num(credit) + "%) -- below:" +
                      (below ? "true" : "false") + ", above:" + (above ? "true" : "false"));
        }
      }
    }
    credits += credit;
  }
  // In the example of A, B, D the credits are 100 + 100 + 50 + 0, and 250 / 4 = 62.5 rounds to 63.
  const double layering = MathUtility::roundHalfUp(credits / static_cast<double>(positions));
  // The loss itself is floored, which drops its fraction in the player's favour: 37 x 0.65 = 24.05
  // takes off 24. With the 12.5 for the missing layer, 63.5 is left and finally rounds to 64.
  s -= std::floor((100 - layering) * LAYERING_WEIGHT);
  Tracer::log("--> " + num(layering) + "% Correct Order of Toppings. Current Score: " + num(s));

  // Alignment: offsets within the tolerance are free, larger ones count in full.
  Tracer::log("----- Check Part Alignment: --------");
  double offBy = 0;
  for (const ServedPart& part : parts) {
    const double center = part.center();
    // The distance has no sign, so a part too far left does not cancel one too far right.
    const double offset = std::abs(center - served.buildX);
    Tracer::log("----> " + part.type + ". Center = " + num(center) + ". Target Center: " +
                num(served.buildX) + ". Off by " + num(offset));
    if (offset > ALIGNMENT_TOLERANCE) offBy += offset;
  }
  // Ten units off, summed over the parts, cost one point. The sum has no upper limit, so the score
  // can drop below 0 here and is raised to 0 at the end.
  s -= offBy * ALIGNMENT_PENALTY_PER_UNIT;
  Tracer::log("--> " + num(offBy) + " Pixels Off Alignment. Current Score: " + num(s));

  const int score = wholeOrZero<int>(largerOfZeroAnd(MathUtility::roundHalfUp(s)));
  Tracer::log("Build Score: " + num(score) + "% ----------------------------------------------------");
  return score;
}

// --- total, reaction, stars, points, tip and coins ------------------------------------

int OrderGrading::accuracyFor(int total, bool isCloser) {
  if (!isCloser) return total;
  // A closer's total of 80 becomes 20 / 40 x 100 = 50, and it takes 92 to reach the 80 that wins a
  // star. Returning here keeps lower totals from going negative.
  if (total <= closerCutoff) return 0;
  return wholeOrZero<int>(std::floor((static_cast<double>(total) - closerCutoff) /
                                     (100.0 - closerCutoff) * 100));
}

// The limits are tested from the top down, so their order matters. The five names are the ones
// Customer::reactionTable() knows; it gives an empty table for any other.
std::string OrderGrading::reactionFor(int accuracy) {
  if (accuracy >= 90) return "overjoyed";
  if (accuracy >= 80) return "happy";
  if (accuracy >= 65) return "worried";
  if (accuracy >= 50) return "upset";
  return "pissed";
}

long long OrderGrading::tipFor(int accuracy, int seal, bool hasRibbon, int earnStarNumber) {
  // The fifth star's tip is fixed: accuracy, seal and ribbon do not change it.
  if (earnStarNumber == MAX_STARS) return FIFTH_STAR_TIP;
  const double base =
      static_cast<double>(maxTip + extraTipPerBadge * seal + (hasRibbon ? extraTipForRibbon : 0));
  const double a = accuracy;
  // The part earned minus the part missed: a base of 400 cents at accuracy 80 gives 320 - 80 =
  // 240. At 50 the two cancel, and below that the result is negative and becomes 0.
  const double tip = MathUtility::roundHalfUp(a / 100 * base - (100 - a) / 100 * base);
  return tip < 0 ? 0 : wholeOrZero<long long>(tip);
}

int OrderGrading::coinsFor(int accuracy, long long tip) {
  // Without a tip there are no coins, whatever the accuracy.
  if (tip <= 0) return 0;
  if (accuracy < 60) return 2;
  if (accuracy < 70) return 3;
  if (accuracy < 80) return 4;
  if (accuracy < 90) return 5;
  return 6;
}

std::string OrderGrading::tipMoneyText(long long tip) {
  if (tip == 0) return " $0.00 ";
  return StringUtility::convertCentsToDollars(static_cast<double>(tip));
}

void OrderGrading::settleOrder(OrderGrade& grade, const ServedOrder& served) {
  // Grades of 88, 95 and 82 sum to 265, and 265 / 3 = 88.33 gives 88.
  const int total = wholeOrZero<int>(
      std::floor(static_cast<double>(grade.buildScore + grade.grillScore + grade.waitScore) / 3));
  grade.accuracy = accuracyFor(total, served.isCloser);
  grade.customerReaction = reactionFor(grade.accuracy);
  Tracer::log("ACCURACY: " + num(grade.accuracy) + ". Reaction = " + grade.customerReaction);

  const int stars = served.customerStars;
  grade.earnStarNumber = 0;
  grade.loseStarNumber = 0;
  // From 60 to 79 the stars stay as they are. At 80 a customer with 4 stars wins number 5, while
  // at 59 one with 3 loses all 3. This only records the decision; the player's data is not touched
  // here.
  if (grade.accuracy >= STAR_WON_ACCURACY && stars < MAX_STARS)
    grade.earnStarNumber = stars + 1;
  else if (grade.accuracy < STARS_LOST_ACCURACY && stars > 0)
    grade.loseStarNumber = stars;

  const int seal = served.customerSeal;
  // The fifth star's bonus replaces the seal's and is not added to it. At accuracy 88 it gives 88
  // x 3 = 264 points, while seal level 2 without it gives 88 x 1.666 = 146.6, rounded to 147.
  const double bonus = grade.earnStarNumber == MAX_STARS ? FIFTH_STAR_BONUS : seal * extraPercentagePerBadge;
  grade.totalScore = wholeOrZero<long long>(MathUtility::roundHalfUp(grade.accuracy * (1 + bonus)));
  Tracer::log("Previous Stars: " + num(stars) + ", Which Seal: " + num(seal) + ", Point Bonus: " +
              num(bonus) + ", Total Score: " + num(static_cast<double>(grade.totalScore)));

  // Needs the star decision from above, and the coins and the text in turn need the tip, so these
  // steps cannot be reordered.
  grade.tip = tipFor(grade.accuracy, seal, served.hasRibbon, grade.earnStarNumber);
  grade.coinFrame = coinsFor(grade.accuracy, grade.tip);
  grade.tipText = tipMoneyText(grade.tip);
}

// --- the player's progress -------------------------------------------------------------

void OrderGrading::readProgress(ServedOrder& served, const UserData& userData) {
  // served.customerType must be set before this call, because the stars and the seal are looked up
  // by it.
  served.bonusWaitOffset = userData.getBonusWaitOffset();
  served.customerStars = userData.getCustomerStars(served.customerType);
  served.customerSeal = userData.getCustomerSeal(served.customerType);
  served.hasRibbon = userData.hasRibbon();
}

void OrderGrading::addToDailyScore(const OrderGrade& grade, UserData& userData) {
  // The three grades are all plain ints, so swapping two of them would still compile.
  userData.addToDailyScore(grade.waitScore, grade.grillScore, grade.buildScore, grade.totalScore, grade.tip);
}

}  // namespace ph
