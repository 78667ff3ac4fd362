// The grading of one served burger, as plain rules with no runtime and no display objects:
//
//   - waiting: how long the customer stood before the order was taken and while it was made;
//   - grilling: each patty's total against its ordered doneness, and how evenly its sides cooked;
//   - building: the ordered items present, their sequence, and how straight the stack stands;
//   - then the accuracy (a closer's total rescaled), the reaction, a star won or all lost, the
//     points, the tip, its coins and its money text.
//
// The serving station copies what these rules read into a ServedOrder (readProgress() takes the
// player's side from UserData), calls grade() once per served burger, keeps the OrderGrade's
// decisions in its own fields and hands the sums to the day with addToDailyScore().
//
// Every formula is evaluated in IEEE doubles exactly in the order OrderGrading.cpp writes it, so
// a grade never moves by one at a floor or a rounding on another compiler or CPU: the build
// turns contraction off (-ffp-contract=off, top-level CMakeLists.txt) so no product and sum are
// fused into a single rounding. Rounding is MathUtility::roundHalfUp. A grade, the points or the
// tip that comes out as not a number counts as 0; nothing here throws.
#pragma once
#include <string>
#include <vector>

#include "data/CustomerOrder.h"

namespace ph {

class UserData;

// One part of the served burger as the grading sees it.
struct ServedPart {
  std::string type;  // topping identifier; "patty" for a patty
  // A topping: its centre line, fixed when it was dropped.
  double x = 0;
  // A patty: the left edge of its picture in the stack and its nominal width; its centre is
  // clipX + clipWidth / 2.
  double clipX = 0;
  double clipWidth = 86;
  // A patty: frames of cooking of the side now on top and of the side now underneath.
  double topTime = 0;
  double bottomTime = 0;

  bool isPatty() const { return type == CustomerOrder::PATTY; }
  // The centre line the straightness rule measures.
  double center() const;
  // The total the patties are ranked by; the same snapshot BurgerPatty::setTimeForSorting
  // takes (the station still calls that, the badge tallies read it).
  double accuracyTotalTime() const { return topTime + bottomTime; }
};

// Everything the grading reads, copied by the serving station at the moment of serving.
struct ServedOrder {
  // The customer.
  OrderList order;                 // layers from the bottom bun up
  int customerType = 0;            // roster number; 1 is the food critic
  bool isCloser = false;           // Customer::isCloser (from CustomerData::isCloser)
  double timeEntered = 0;          // day clock when the customer was spawned
  double timeOrderTaken = 0;       // day clock when the take-order station began the order
  int longestPattyTime = 0;        // Customer::getLongestPattyTime(): largest doneness, 0 if none

  // The day.
  double now = 0;                  // GameControls::gameplayTimer on the frame of grading
  double totalCookTime = 5200;     // GameModule::totalCookTime, the cook-time scale T

  // The burger, bottom first, and the line it should stand on (Burger::buildX).
  std::vector<ServedPart> parts;
  double buildX = 240;

  // The player's progress before this order (see OrderGrading::readProgress).
  double bonusWaitOffset = 0;      // UserData::getBonusWaitOffset(), in seconds
  int customerStars = 0;           // UserData::getCustomerStars(customerType), 0 to 4
  int customerSeal = 0;            // UserData::getCustomerSeal(customerType), 0 to 3
  bool hasRibbon = false;          // UserData::hasRibbon()
};

// What the grading decides; the serving station keeps these in its fields of the same names.
struct OrderGrade {
  int waitScore = 0;               // the three grades, whole numbers from 0 to 100
  int grillScore = 0;
  int buildScore = 0;
  int accuracy = 0;                // floor of the mean of the grades, after a closer's rescaling
  std::string customerReaction = "worried";
  int earnStarNumber = 0;          // 0, or the number of the star won, 1 to 5
  int loseStarNumber = 0;          // 0, or the number of stars lost: all that were held
  long long totalScore = 0;        // the order's points
  long long tip = 0;               // cents
  int coinFrame = 0;               // tip coins, 0 to 6
  std::string tipText;             // the tip as the starburst shows it

  // Picture index (0 to 4) of the star being won, -1 when none.
  int revealingWhichStar() const;
  // Picture index of the highest star lost, -1 when none: pictures 0 to this one play the
  // loss. A damaged slot may hold more stars than there are pictures; the index stays on them.
  int losingWhichStar() const;
};

class OrderGrading {
 public:
  OrderGrading() = delete;

  // --- constants of the serving station ------------------------------------------------
  static constexpr double idealWaitBeforeOrder = 750;     // frames from entering to ordering
  static constexpr double idealWaitForOrderBuffer = 1800; // frames beyond the longest target
  static constexpr double timeDivisions = 8;              // T is graded in eighths
  static constexpr int closerCutoff = 60;                 // a closer's total at or below: 0
  static constexpr long long maxTip = 300;                // cents
  static constexpr long long extraTipPerBadge = 100;      // cents per seal level
  static constexpr long long extraTipForRibbon = 200;     // cents while the ribbon is held
  static constexpr double extraPercentagePerBadge = 0.333;

  // A waiting second over either allowance costs 0.3 points; a grilling second outside a
  // patty's window costs 1.
  static constexpr double FRAMES_PER_SECOND = 30;
  static constexpr double WAIT_PENALTY_PER_SECOND = 0.3;
  static constexpr double SIDE_STAGES = 8;                // stages of one side over T / 2
  static constexpr double STAGE_PENALTY = 15;             // per stage between the two sides
  static constexpr double MISSING_ITEMS_WEIGHT = 0.5;
  static constexpr double LAYERING_WEIGHT = 0.65;
  static constexpr double ALIGNMENT_PENALTY_PER_UNIT = 0.1;
  static constexpr double ALIGNMENT_TOLERANCE = 2;
  static constexpr int MAX_STARS = 5;
  static constexpr int STAR_WON_ACCURACY = 80;            // at or above: the next star
  static constexpr int STARS_LOST_ACCURACY = 60;          // below: every star held
  static constexpr double FIFTH_STAR_BONUS = 2;           // three times the points
  static constexpr long long FIFTH_STAR_TIP = 900;

  // --- the whole grading ---------------------------------------------------------------
  // The three grades, then total, reaction, stars, points, tip, coins and money text.
  static OrderGrade grade(const ServedOrder& served);

  // --- its steps, in the order grade() runs them ----------------------------------------
  static int gradeWaiting(const ServedOrder& served);
  static int gradeGrilling(const ServedOrder& served);
  static int gradeBuilding(const ServedOrder& served);
  // Fills everything after the three grades, which `grade` must already hold.
  static void settleOrder(OrderGrade& grade, const ServedOrder& served);

  // A closer's total: 60 or less is 0, above it each point is worth 2.5 (floored).
  static int accuracyFor(int total, bool isCloser);
  static std::string reactionFor(int accuracy);
  static long long tipFor(int accuracy, int seal, bool hasRibbon, int earnStarNumber);
  static int coinsFor(int accuracy, long long tip);
  // "$2.64"; a tip of 0 is " $0.00 ".
  static std::string tipMoneyText(long long tip);
  // A side's cooking stage, with no upper limit: floor(t / (T / 2) * 8) + 1.
  static double sideStage(double sideTime, double totalCookTime);

  // --- the player's progress -----------------------------------------------------------
  // Copies the waiting allowance, the customer's stars and seal (by served.customerType) and
  // the ribbon from the loaded slot.
  static void readProgress(ServedOrder& served, const UserData& userData);
  // Adds the grades, points and tip to the day's sums, in the order UserData takes them.
  static void addToDailyScore(const OrderGrade& grade, UserData& userData);
};

}  // namespace ph
