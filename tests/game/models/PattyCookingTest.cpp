/*
 * Checks how a patty's cooking times become pictures, dial readings and timer alerts. Thresholds
 * are fractions of a scale, tried at 5200 and 4200, so the same rule has to produce both sets.
 * Most tests call a rule with fixed times, often just under and exactly on a threshold, to pin
 * which side the boundary belongs to. cookWithTimer instead runs frame by frame and hands
 * chooseAlert its own last answer, since the next alert depends on the one already showing.
 */
#include "models/PattyCooking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ph {
namespace {

struct StageCase {
  double scale, time;
  int stage;
};

// A step is scale / 16: 325 for 5200 and 262.5 for 4200. Time 650 is two full steps, so stage 3;
// 2275 is seven, so stage 8, and later times stay there. A negative time counts as stage 1.
TEST(PattyCooking, SideStagesStepEverySixteenthOfTheScaleAndStopAtEight) {
  const StageCase cases[] = {
      {5200, 0, 1},    {5200, 324, 1},  {5200, 325, 2},   {5200, 649, 2},     {5200, 650, 3},
      {5200, 2274, 7}, {5200, 2275, 8}, {5200, 5200, 8},  {5200, 1e9, 8},     {4200, 262, 1},
      {4200, 262.5, 2}, {4200, 1837, 7}, {4200, 1837.5, 8}, {5200, -5, 1},
  };
  for (const StageCase& c : cases)
    EXPECT_EQ(PattyCooking::sideStage(c.time, c.scale), c.stage) << "T " << c.scale << ", t " << c.time;
}

TEST(PattyCooking, UpperPictureIsRawUntilItsSideHasTimeTheLowerNeverIs) {
  EXPECT_EQ(PattyCooking::upperFrame(0, 5200), 0);
  EXPECT_EQ(PattyCooking::upperFrame(1, 5200), 1);
  EXPECT_EQ(PattyCooking::upperFrame(2275, 5200), 8);
  EXPECT_EQ(PattyCooking::lowerFrame(0, 5200), 1);
  EXPECT_EQ(PattyCooking::lowerFrame(325, 5200), 2);
}

struct BandCase {
  double scale, total;
  int band;
};

// The edges lie at 1/8, 3/8, 5/8 and 7/8 of the scale: 650, 1950, 3250 and 4550 for 5200. The
// input is both sides' time added together.
TEST(PattyCooking, DialBandsAreTheGradingWindowsWithBoundariesInTheHigherBand) {
  const BandCase cases[] = {
      {5200, 0, 0},    {5200, 649, 0},  {5200, 650, 1},  {5200, 1949, 1}, {5200, 1950, 2},
      {5200, 3249, 2}, {5200, 3250, 3}, {5200, 4549, 3}, {5200, 4550, 4}, {5200, 5200, 4},
      {5200, 9999, 4}, {4200, 524, 0},  {4200, 525, 1},  {4200, 1575, 2}, {4200, 2625, 3},
      {4200, 3674, 3}, {4200, 3675, 4},
  };
  for (const BandCase& c : cases)
    EXPECT_EQ(PattyCooking::band(c.total, c.scale), c.band) << "T " << c.scale << ", total " << c.total;
}

TEST(PattyCooking, HandMakesOneTurnOverTheScaleAndStaysThere) {
  EXPECT_DOUBLE_EQ(PattyCooking::handRotation(0, 5200), 0);
  EXPECT_DOUBLE_EQ(PattyCooking::handRotation(1300, 5200), 90);
  EXPECT_DOUBLE_EQ(PattyCooking::handRotation(5200, 5200), 360);
  EXPECT_DOUBLE_EQ(PattyCooking::handRotation(8000, 5200), 360);
  EXPECT_DOUBLE_EQ(PattyCooking::handRotation(2100, 4200), 180);
}

TEST(PattyCooking, RangeEasesHalfTheWayAndSnapsWithinOneDegree) {
  std::vector<double> seen;
  double r = 0;
  // The gap is tested before it is halved: from 88.59375 it is 1.40625, so the value still moves
  // to 89.296875, and only the next call, with 0.703125 left, lands on 90.
  for (int i = 0; i < 10 && r != 90; ++i) seen.push_back(r = PattyCooking::easeRange(r, 90));
  const std::vector<double> expected = {45, 67.5, 78.75, 84.375, 87.1875, 88.59375, 89.296875, 90};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(PattyCooking::easeRange(359.2, 360), 360);
  EXPECT_EQ(PattyCooking::easeRange(90, 90), 90);
}

TEST(PattyCooking, FlipMeterShowsEachSideAndTheLineWhileTheyDiffer) {
  PattyCooking::Dial raw = PattyCooking::dial(0, 0, 5200);
  EXPECT_EQ(raw.flipTop, 0);
  EXPECT_EQ(raw.flipBottom, 0);
  EXPECT_FALSE(raw.lineShown);
  PattyCooking::Dial ahead = PattyCooking::dial(0, 325, 5200);
  EXPECT_EQ(ahead.flipTop, 0);
  EXPECT_EQ(ahead.flipBottom, 1);
  EXPECT_TRUE(ahead.lineShown);
  // 330 and 325 are different times but both stage 2, so the line stays hidden: stages are
  // compared, not times.
  PattyCooking::Dial even = PattyCooking::dial(330, 325, 5200);
  EXPECT_FALSE(even.lineShown);
  EXPECT_EQ(even.band, 1);
  EXPECT_DOUBLE_EQ(even.hand, 655.0 / 5200 * 360);
}

TEST(PattyCooking, TimerWindowsFollowTheirDoneness) {
  // The start is one past the band edge 1950, while the end is the next edge itself.
  EXPECT_DOUBLE_EQ(PattyCooking::timerWindowStart(4, 5200), 1951);
  EXPECT_DOUBLE_EQ(PattyCooking::timerWindowEnd(4, 5200), 3250);
  EXPECT_DOUBLE_EQ(PattyCooking::timerWindowStart(2, 5200), 651);
  EXPECT_DOUBLE_EQ(PattyCooking::timerWindowEnd(6, 4200), 3675);
}

// A patty cooking one frame at a time with a timer on it. The cook flips the patty when the
// first "flip" rings (when told to), and a press ends the alert as it does at the grill.
struct AlarmEvent {
  double total;
  std::string alert;
  bool operator==(const AlarmEvent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const AlarmEvent& e) { return os << e.alert << "@" << e.total; }

struct AlarmCase {
  const char* name;
  int timerType;
  double scale;
  bool flipAtFirstFlip;
  double topStart, bottomStart;
  std::vector<AlarmEvent> events;  // each change of the alert, by the total it came at
};

std::vector<AlarmEvent> cookWithTimer(const AlarmCase& c, int frames) {
  double top = c.topStart, bottom = c.bottomStart;
  std::string showing = "none";
  bool flipped = false;
  std::vector<AlarmEvent> events;
  for (int i = 0; i < frames; ++i) {
    // Only the lower side cooks, so the total grows by one per frame; the swap below leaves it
    // unchanged.
    bottom += 1;
    const std::string next = PattyCooking::chooseAlert(c.timerType, top, bottom, c.scale, showing);
    // Recorded before the flip resets the alert, so that reset to "none" does not show up as an
    // event.
    if (next != showing) events.push_back({top + bottom, next});
    showing = next;
    if (showing == "flip" && c.flipAtFirstFlip && !flipped) {
      flipped = true;
      std::swap(top, bottom);
      showing = "none";
    }
  }
  return events;
}

// From a raw patty, "flip" first rings when the lower side reaches the stage equal to the timer
// type. For type 4 that is stage 4, at 975; after the swap both sides reach 975 and the total 1950
// gives "done". At 2275 the lower side is at stage 5 against 4, so "flip" returns until "done" at
// 3250, the window's end.
TEST(PattyCooking, AlarmRingsFlipAndDoneAtTheRightTotals) {
  const AlarmCase cases[] = {
      {"medium, flipped at the first flip", 4, 5200, true, 0, 0,
       {{975, "flip"}, {1950, "done"}, {2275, "flip"}, {3250, "done"}}},
      {"medium, never flipped", 4, 5200, false, 0, 0, {{975, "flip"}, {3250, "done"}}},
      {"rare, flipped at once", 2, 5200, true, 0, 0, {{325, "flip"}, {650, "done"}, {975, "flip"}, {1950, "done"}}},
      {"rare, never flipped", 2, 5200, false, 0, 0, {{325, "flip"}, {1950, "done"}}},
      {"well done, flipped at once", 6, 5200, true, 0, 0,
       {{1625, "flip"}, {3250, "done"}, {3575, "flip"}, {4550, "done"}}},
      {"medium on day one, flipped at once", 4, 4200, true, 0, 0,
       {{787.5 + 0.5, "flip"}, {1576, "done"}, {1838, "flip"}, {2625, "done"}}},
      {"stuck on a patty past its window", 4, 5200, false, 0, 4000, {{4001, "done"}}},
      {"even sides entering the window", 4, 5200, false, 1000, 999, {{2000, "done"}, {2300, "flip"}, {3250, "done"}}},
  };
  // At scale 4200 the threshold 787.5 is first passed on whole frame 788, hence 1576 for both
  // sides. The 5000 frames run beyond the last expected event, so a surplus alert fails too.
  for (const AlarmCase& c : cases) EXPECT_EQ(cookWithTimer(c, 5000), c.events) << c.name;
}

TEST(PattyCooking, DoneStaysOnceTheGrillSideIsTwoStagesPastTheTimer) {
  // Medium: the lower side at stage 6 keeps "done"; at stage 5 a side ahead turns it to "flip".
  EXPECT_EQ(PattyCooking::chooseAlert(4, 975, 1625, 5200, "done"), "done");
  EXPECT_EQ(PattyCooking::chooseAlert(4, 975, 1300, 5200, "done"), "flip");
  EXPECT_EQ(PattyCooking::chooseAlert(4, 975, 1625, 5200, "none"), "flip");
  // Nothing new to say leaves the alert showing as it is.
  EXPECT_EQ(PattyCooking::chooseAlert(4, 0, 10, 5200, "none"), "none");
  EXPECT_EQ(PattyCooking::chooseAlert(4, 975, 0, 5200, "flip"), "flip");
}

}  // namespace
}  // namespace ph
