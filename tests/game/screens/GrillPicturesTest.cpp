// The grill as the player sees it at 960 x 640, on the generated art: a full grid at every
// doneness from raw to burnt, two alarm timers ringing ("flip" and "done"), the booster and
// the three stands bought.
// With PATTYHAUS_SCREENSHOTS set to a folder, the scene is written there as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "GrillWorld.h"

namespace ph::test {
namespace {

TEST(GrillPictures, AFullGrillAtMixedDonenessWithTimersRinging) {
  GrillWorld w({.upgrades = {"boostbutton", "raretimer", "mediumtimer", "welltimer"}});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();

  // The two sides of each patty (top, grill side), in frames of T = 5200, row by row.
  struct Sides {
    double top, bottom;
  };
  const Sides sides[9] = {
      {0, 120},     {0, 1000},    {400, 380},   // raw; half of medium, never flipped; rare
      {1000, 1300}, {1300, 1250}, {700, 620},   // medium, each side ahead in turn; rare
      {1800, 1700}, {0, 2500},    {2400, 2300}, // well done; forgotten unflipped; burnt
  };
  for (int i = 0; i < 9; ++i) {
    auto p = w.placePatty(i % 3, i / 3);
    ASSERT_TRUE(p);
    p->topTime = sides[i].top;
    p->bottomTime = sides[i].bottom;
  }
  // The unflipped one at half of medium calls for its flip; the rare one is done.
  grill.grillArray[0][1].get()->addAlertTimer(4);
  grill.grillArray[0][2].get()->addAlertTimer(2);
  w.frames(14);  // the dials' ranges settle on their bands; the grease builds up
  EXPECT_EQ(grill.grillArray[0][1].get()->timerAlertType, "flip");
  EXPECT_EQ(grill.grillArray[0][2].get()->timerAlertType, "done");
  EXPECT_EQ(grill.alarmsRunning, 2);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.7);
  EXPECT_TRUE(grill.booster_btn->visible);
  w.screenshotIfAsked("grill");
}

}  // namespace
}  // namespace ph::test
