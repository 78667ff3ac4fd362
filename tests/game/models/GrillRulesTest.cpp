#include "models/GrillRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace ph {
namespace {

TEST(GrillRules, StackAndBinsFollowTheVisibleWidth) {
  const GrillRules grill;
  struct Case {
    double left, right;
    double trashX, finishedX, stackX, returnX, cookedBounds, garbageBounds;
  };
  const Case cases[] = {
      {0, 480, 109, 269, 0, 6, 219, 261},        // 3:2: bin centres at 160 and 320
      {-80, 560, 69, 309, -40, -34, 259, 221},   // the widest: centres at 120 and 360
      {-27, 507, 96, 283, -13, -7, 233, 248},    // in between; halves go up
  };
  for (const Case& c : cases) {
    const GrillRules::BinLayout b = grill.binLayout(c.left, c.right, 102, 102);
    EXPECT_EQ(b.trashX, c.trashX) << c.left;
    EXPECT_EQ(b.finishedX, c.finishedX) << c.left;
    EXPECT_EQ(b.rawStackX, c.stackX) << c.left;
    EXPECT_EQ(b.returnToStackTargetX, c.returnX) << c.left;
    EXPECT_EQ(b.cookedBinBounds, c.cookedBounds) << c.left;
    EXPECT_EQ(b.garbageBinBounds, c.garbageBounds) << c.left;
  }
}

TEST(GrillRules, ADroppedPattyTakesTheSlotUnderItsCentre) {
  const GrillRules grill;
  struct Case {
    double x, y;
    bool inArea;
    GrillRules::Cell slot;
  };
  const Case cases[] = {
      {400, 150, true, {2, 1}},   // centre (443, 173): right of the last column counts for it
      {432, 150, false, {}},      // past the area's right edge
      {63, 100, false, {}},       // on the left edge: outside
      {63.5, 100, true, {0, 0}},
      {200, 45, false, {}},       // on the top edge
      {200, 245.9, true, {1, 2}}, // below the last row counts for it
      {200, 246, false, {}},      // on the bottom line: the bin zone
      {106, 68, true, {0, 0}},    // resting on slot 0, 0
      {294, 194, true, {2, 2}},
      {150, 110, true, {0, 1}},   // centre (193, 133): still column 0, already row 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grill.inGrillArea(c.x, c.y), c.inArea) << c.x << ", " << c.y;
    if (c.inArea) {
      EXPECT_EQ(grill.dropSlot(c.x, c.y), c.slot) << c.x << ", " << c.y;
    }
  }
  EXPECT_EQ(grill.slotX(2), 294);
  EXPECT_EQ(grill.slotY(1), 131);
}

TEST(GrillRules, AnAlarmTimerLandsOnTheCellUnderTheFinger) {
  const GrillRules grill;
  struct Case {
    double x, y;
    GrillRules::Cell cell;
    bool onGrid;
  };
  const Case cases[] = {
      {200, 58, {1, 0}, true},      // a slot's left edge, 10 above its top
      {200, 57, {1, -1}, false},    // above the grid
      {199.9, 120.9, {0, 0}, true},
      {200, 121, {1, 1}, true},     // the lower edge belongs to the next row
      {105, 100, {-1, 0}, false},
      {388, 100, {3, 0}, false},    // right of the last column
      {300, 246, {2, 2}, true},
      {300, 247, {2, 3}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grill.timerCell(c.x, c.y), c.cell) << c.x << ", " << c.y;
    EXPECT_EQ(grill.onGrid(grill.timerCell(c.x, c.y)), c.onGrid) << c.x << ", " << c.y;
  }
}

std::vector<int> greaseFrames(int& k, bool occupied, bool boosting, int steps) {
  std::vector<int> frames;
  for (int i = 0; i < steps; ++i) frames.push_back(GrillRules::greaseFrame(k = GrillRules::greaseStep(k, occupied, boosting)));
  return frames;
}

TEST(GrillRules, GreaseBuildsUnderAPattyCyclesAndFadesWhenTheSlotEmpties) {
  int k = 0;
  EXPECT_EQ(greaseFrames(k, true, false, 12), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
  EXPECT_EQ(greaseFrames(k, true, false, 10), (std::vector<int>{4, 4, 5, 5, 6, 4, 4, 5, 5, 6}));
  EXPECT_EQ(greaseFrames(k, false, false, 8), (std::vector<int>{3, 2, 2, 1, 1, 0, 0, 0}));
  k = 0;
  EXPECT_EQ(greaseFrames(k, true, true, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(greaseFrames(k, true, true, 6), (std::vector<int>{4, 5, 6, 4, 5, 6}));
  EXPECT_EQ(greaseFrames(k, false, true, 5), (std::vector<int>{3, 2, 1, 0, 0}));
  EXPECT_EQ(k, 0);
}

TEST(GrillRules, SizzleGlidesWhileActiveAndIsFaintOrSilentAway) {
  GrillRules::Sizzle s = GrillRules::sizzle(0.3, 0, true);
  EXPECT_DOUBLE_EQ(s.volume, 0.29);
  EXPECT_DOUBLE_EQ(s.grillVolume, 0.29);
  s = GrillRules::sizzle(0.3, 9, true);
  EXPECT_DOUBLE_EQ(s.volume, 0.31);
  // Away from the grill the channel is faint whatever cooks, and the level waits.
  for (int patties : {1, 9}) {
    s = GrillRules::sizzle(0.3, patties, false);
    EXPECT_DOUBLE_EQ(s.volume, 0.04);
    EXPECT_DOUBLE_EQ(s.grillVolume, 0.3);
  }
  s = GrillRules::sizzle(0.3, 0, false);
  EXPECT_DOUBLE_EQ(s.volume, 0);
  EXPECT_DOUBLE_EQ(s.grillVolume, 0.3);
}

TEST(GrillRules, SizzleNeverLeavesZeroToOne) {
  double level = 0;
  double loudest = 0;
  for (int i = 0; i < 300; ++i) {
    const GrillRules::Sizzle s = GrillRules::sizzle(level, 9, true);
    loudest = std::max(loudest, s.volume);
    level = s.grillVolume;
  }
  EXPECT_LE(loudest, 1.0);
  EXPECT_EQ(level, 1.0) << "nine patties settle at full loudness";
  for (int i = 0; i < 300; ++i) level = GrillRules::sizzle(level, 0, true).grillVolume;
  EXPECT_EQ(level, 0.0);
  EXPECT_EQ(GrillRules::sizzle(0.005, 0, true).volume, 0.0);
}

TEST(GrillRules, AlarmGrowsLouderWithEveryPattyRinging) {
  const double expected[] = {0, 0.5, 0.7, 0.9, 1, 1, 1};
  for (int n = 0; n < 7; ++n) EXPECT_NEAR(GrillRules::alarmVolume(n), expected[n], 1e-12) << n << " ringing";
  EXPECT_EQ(GrillRules::alarmVolume(-1), 0);
}

}  // namespace
}  // namespace ph
