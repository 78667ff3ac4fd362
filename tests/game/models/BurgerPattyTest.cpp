// A patty on the grill: its cooking frame by frame against the day's scale, what its pictures
// and cook dial show, the two halves of a flip, what a tap is, and what its end undoes.
#include "models/BurgerPatty.h"

#include <gtest/gtest.h>

#include "game/screens/GrillWorld.h"
#include "managers/SoundManager.h"
#include "models/PattyCooking.h"
#include "platform/Stage.h"

namespace ph::test {
namespace {

const CachedBitmapSheet& sheet(GrillWorld& w, const char* name) {
  return *w.game->bitmapManager->getCachedSheet(name);
}
bool shows(GrillWorld& w, const px::BitmapPtr& bitmap, const char* sheetName, int frame) {
  return bitmap && bitmap->bitmapData && bitmap->bitmapData == sheet(w, sheetName).getBitmapData(frame);
}

// A patty resting in slot (1, 1), the grill shown.
class PattyOnGrill : public ::testing::Test {
 protected:
  void start(int day) {
    world = std::make_unique<GrillWorld>(GrillOptions{.day = day});
    ASSERT_TRUE(world->toGrill());
    patty = world->placePatty(1, 1);
    ASSERT_TRUE(patty);
    ASSERT_FALSE(patty->isMoving);
  }
  // The cooking of one frame of the day, nothing else of the grill changed.
  void cookFrames(int n) { world->frames(n); }

  std::unique_ptr<GrillWorld> world;
  std::shared_ptr<BurgerPatty> patty;
};

struct CookCase {
  int day;
  double bottomBefore;  // frames on the lower side before the frames cooked
  double topBefore;
  int frames;
  double bottomAfter;
  int lowerFrame, upperFrame;  // of burger_bottom_sheet and burger_top_sheet
  int band;                    // of timer_bg_sheet and timer_range_sheet
  double hand;                 // degrees
};

TEST_F(PattyOnGrill, CooksItsLowerSideAgainstTheDaysScale) {
  const CookCase cases[] = {
      // Day two: T = 5200, one a frame. A side steps stage every 325 frames.
      {2, 0, 0, 1, 1, 1, 0, 0, 360.0 / 5200},
      {2, 323, 0, 1, 324, 1, 0, 0, 324 * 360.0 / 5200},
      {2, 324, 0, 1, 325, 2, 0, 0, 325 * 360.0 / 5200},
      {2, 2274, 0, 1, 2275, 8, 0, 2, 2275 * 360.0 / 5200},
      {2, 5000, 0, 10, 5010, 8, 0, 4, 5010 * 360.0 / 5200},
      // The hand stops at a full turn; a never flipped patty shows a raw top whatever it cooks.
      {2, 5199, 0, 5, 5204, 8, 0, 4, 360},
      // The top side's stage shows above, and the band counts both sides.
      {2, 325, 1625, 1, 326, 2, 6, 2, 1951 * 360.0 / 5200},
      {2, 1300, 1950, 1, 1301, 5, 7, 3, 3251 * 360.0 / 5200},
      // Day one: T = 4200 and two a frame. A side steps stage every 262.5 frames.
      {1, 0, 0, 1, 2, 1, 0, 0, 2 * 360.0 / 4200},
      {1, 260, 0, 1, 262, 1, 0, 0, 262 * 360.0 / 4200},
      {1, 262, 0, 1, 264, 2, 0, 0, 264 * 360.0 / 4200},
      {1, 1573, 0, 1, 1575, 7, 0, 2, 1575 * 360.0 / 4200},
      {1, 2100, 1050, 10, 2120, 8, 5, 3, 3170 * 360.0 / 4200},
  };
  for (int day : {1, 2}) {
    start(day);
    for (const CookCase& c : cases) {
      if (c.day != day) continue;
      SCOPED_TRACE("day " + std::to_string(c.day) + ", lower side at " + std::to_string(c.bottomBefore));
      patty->bottomTime = c.bottomBefore;
      patty->topTime = c.topBefore;
      cookFrames(c.frames);
      EXPECT_DOUBLE_EQ(patty->bottomTime, c.bottomAfter);
      EXPECT_DOUBLE_EQ(patty->topTime, c.topBefore);
      EXPECT_TRUE(shows(*world, patty->bottomBitmap, "burger_bottom_sheet", c.lowerFrame));
      EXPECT_TRUE(shows(*world, patty->topBitmap, "burger_top_sheet", c.upperFrame));
      EXPECT_TRUE(shows(*world, patty->bgBitmap, "timer_bg_sheet", c.band));
      EXPECT_TRUE(shows(*world, patty->rangeBitmap, "timer_range_sheet", c.band));
      EXPECT_NEAR(patty->dial->rotation, c.hand, 1e-9);
      EXPECT_TRUE(patty->timerClip->visible) << "a patty in a slot shows its dial";
    }
  }
}

TEST_F(PattyOnGrill, RangeTurnsTowardsItsBandOnlyInCookingFrames) {
  start(2);
  cookFrames(1);
  EXPECT_DOUBLE_EQ(patty->range->rotation, 0);
  patty->bottomTime = 1949;
  cookFrames(1);
  EXPECT_DOUBLE_EQ(patty->range->rotation, 90) << "half the way to the medium band's 180";
  // Held, it does not cook, and the range waits.
  world->pressAt(world->centreOf(*patty));
  world->frames(5);
  EXPECT_DOUBLE_EQ(patty->range->rotation, 90);
  world->releaseAt(world->centreOf(*patty));
  world->frames(40);
  EXPECT_DOUBLE_EQ(patty->range->rotation, 180);
}

TEST_F(PattyOnGrill, FlipMeterAndItsLineCompareTheTwoSides) {
  start(2);
  cookFrames(1);
  EXPECT_FALSE(patty->line->visible);
  patty->bottomTime = 324;
  cookFrames(1);
  EXPECT_TRUE(patty->line->visible) << "lower side at stage 2, upper at stage 1";
  EXPECT_TRUE(shows(*world, patty->flipBottomBitmap, "timer_flipmeter_sheet", 1));
  EXPECT_TRUE(shows(*world, patty->flipTopBitmap, "timer_flipmeter_sheet", 0));
  patty->topTime = 400;
  cookFrames(1);
  EXPECT_FALSE(patty->line->visible) << "both sides at stage 2";
}

// The tap: a press and release within 30 frames of the main loop that moved less than 30
// units flips the patty in its slot, in two halves of seven frames each, off the heat.
TEST_F(PattyOnGrill, ATapFlipsItInTwoHalvesOffTheHeat) {
  start(2);
  patty->bottomTime = 1000;
  cookFrames(1);
  const px::Point at = world->centreOf(*patty);
  world->pressAt(at);
  world->releaseAt(at);
  EXPECT_TRUE(patty->isTossingForFlip);
  int tossing = 0, falling = 0;
  for (int i = 0; i < 30 && (patty->isTossingForFlip || patty->isDroppingFromFlip); ++i) {
    tossing += patty->isTossingForFlip;
    falling += patty->isDroppingFromFlip;
    world->frames(1);
  }
  EXPECT_EQ(tossing, 7);
  EXPECT_EQ(falling, 7);
  EXPECT_DOUBLE_EQ(patty->topTime, 1001) << "the sides swapped and nothing cooked in the air";
  EXPECT_DOUBLE_EQ(patty->bottomTime, 0);
  EXPECT_EQ(patty->clip->x, 200);
  EXPECT_EQ(patty->clip->y, 131);
  EXPECT_DOUBLE_EQ(patty->clip->scaleY, 1);
  EXPECT_DOUBLE_EQ(patty->timerClip->y, patty->timerY);
  EXPECT_TRUE(shows(*world, patty->topBitmap, "burger_top_sheet", 4));
  EXPECT_TRUE(shows(*world, patty->bottomBitmap, "burger_bottom_sheet", 1))
      << "the side now down shows stage 1 although it has no time";
  EXPECT_GE(world->played("landburger1.wav") + world->played("landburger2.wav"), 2);
  cookFrames(1);
  EXPECT_DOUBLE_EQ(patty->bottomTime, 1) << "cooking resumes once it rests";
}

struct HoldCase {
  const char* name;
  int framesHeld;
  double movedBy;
  bool flips;
};

TEST_F(PattyOnGrill, OnlyAShortStillPressIsATap) {
  const HoldCase cases[] = {
      {"held 30 frames", 30, 0, true},
      {"held 31 frames", 31, 0, false},
      {"moved 29 units", 0, 29, true},
      {"moved 30 units", 0, 30, false},
  };
  for (const HoldCase& c : cases) {
    start(2);
    const px::Point at = world->centreOf(*patty);
    world->pressAt(at);
    world->moveTo({at.x + c.movedBy, at.y});
    const double before = patty->bottomTime;
    world->frames(c.framesHeld);
    EXPECT_DOUBLE_EQ(patty->bottomTime, before) << c.name << ": a held patty does not cook";
    world->releaseAt({at.x + c.movedBy, at.y});
    EXPECT_EQ(patty->isTossingForFlip, c.flips) << c.name;
    world->frames(20);
    EXPECT_TRUE(world->grill().grillArray[1][1].refersTo(patty.get())) << c.name << ": back in its slot";
    EXPECT_EQ(patty->clip->x, 200) << c.name;
  }
}

TEST_F(PattyOnGrill, ADestroyedHeldPattyLeavesNoListenerOrDragBehind) {
  start(2);
  const px::Point at = world->centreOf(*patty);
  world->pressAt(at);
  world->moveTo({at.x + 40, at.y});
  ASSERT_TRUE(patty->isDragging);
  ASSERT_TRUE(world->stage().isDragging(patty->clip.get()));
  px::Clip* clip = patty->clip.get();
  // The day ends under the finger.
  world->game->removeGame();
  EXPECT_TRUE(patty->isDestroyed());
  EXPECT_FALSE(world->stage().isDragging(clip));
  EXPECT_FALSE(world->stage().hasEventListener(px::EventType::MOUSE_UP)) << "a release listener stayed on the stage";
  world->releaseAt({at.x + 40, at.y});
  world->frames(2);
}

}  // namespace
}  // namespace ph::test
