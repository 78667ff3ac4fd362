// A stretch of play at the grill through the stage alone: presses, moves and releases where
// the player sees things, and the day's own frames in between. Nine patties go down, each is
// flipped when its grill side has cooked half of medium (the timed one when its alarm rings
// "flip"), two go into the cooked-patty bin once done, one into the trash.
#include <gtest/gtest.h>

#include <map>

#include "GrillWorld.h"
#include "core/GameKinds.h"

namespace ph::test {
namespace {

constexpr double HALF_MEDIUM = 975;  // of T = 5200: where a medium patty wants its flip

// Presses a patty and lets go a frame later, where it was: a tap.
void tapPatty(GrillWorld& w, const BurgerPatty& p) {
  const px::Point at = w.centreOf(p);
  w.pressAt(at);
  w.frames(1);
  w.releaseAt(at);
}

TEST(GrillPlay, NinePattiesFlippedOnTimeTwoServedOneThrownAway) {
  GrillWorld w({.upgrades = {"mediumtimer"}});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();

  // Nine patties down, row by row, each dragged from the stack.
  std::vector<std::shared_ptr<BurgerPatty>> patties;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      auto p = w.placePatty(c, r);
      ASSERT_TRUE(p) << "slot " << c << "," << r;
      EXPECT_TRUE(p->timerClip->visible);
      patties.push_back(p);
    }
  }
  EXPECT_EQ(grill.getTotalPattiesOnGrill(), 9);
  EXPECT_FALSE(grill.newRawBurger);
  EXPECT_GT(patties[0]->bottomTime, patties[8]->bottomTime) << "the first one down has cooked longest";

  // The medium timer from its stand onto the middle patty.
  const std::shared_ptr<BurgerPatty> timed = patties[4];
  w.drag({grill.timer_medium->x + 30, grill.timer_medium->y + 30}, w.centreOf(*timed));
  ASSERT_TRUE(timed->hasTimer);
  EXPECT_EQ(timed->timerType, 4);

  // Cook on; each patty is tapped once its grill side has cooked half of medium. The timed
  // one rings "flip" at that moment and is tapped when it does.
  std::map<const BurgerPatty*, double> flippedAt;  // the grill side's time when tapped
  bool flipRang = false;
  for (int frame = 0; frame < 2000 && flippedAt.size() < patties.size(); ++frame) {
    w.frames(1);
    for (const auto& p : patties) {
      if (flippedAt.count(p.get()) || p->isMoving || p->bottomTime < HALF_MEDIUM) continue;
      if (p == timed) {
        ASSERT_EQ(p->timerAlertType, "flip") << "at " << p->bottomTime;
        ASSERT_EQ(grill.alarmsRunning, 1);
        EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.5);
        flipRang = true;
      } else {
        EXPECT_EQ(p->timerAlertType, "none");
      }
      flippedAt[p.get()] = p->bottomTime;
      tapPatty(w, *p);
      ASSERT_TRUE(p->isTossingForFlip) << "a tap flips";
      if (p == timed) {
        EXPECT_EQ(grill.alarmsRunning, 0) << "the press silences its alarm";
        EXPECT_FALSE(grill.alarmSound);
      }
    }
  }
  ASSERT_EQ(flippedAt.size(), patties.size());
  EXPECT_TRUE(flipRang);
  w.frames(15);  // the last flip lands
  for (const auto& p : patties) {
    EXPECT_FALSE(p->isMoving);
    // The side cooked first is on top now; the tap and the toss took it off the heat, so it
    // has what it had when tapped, give or take the frame of the press.
    EXPECT_NEAR(p->topTime, flippedAt[p.get()], 1) << "slot " << p->spotOnGrillX << "," << p->spotOnGrillY;
    EXPECT_LT(p->bottomTime, p->topTime);
  }

  // The timed patty rings "done" once both sides are at medium's first stage.
  while (timed->timerAlertType != "done" && timed->getTotalTime() < 4000) w.frames(1);
  ASSERT_EQ(timed->timerAlertType, "done");
  EXPECT_GE(timed->getTotalTime(), 1950);
  EXPECT_LT(timed->getTotalTime(), 1950 + 3);
  EXPECT_EQ(grill.alarmsRunning, 1);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.5);

  // Two into the cooked-patty bin: the timed one and the first down; the last down into the trash.
  w.forgetSounds();
  w.drag(w.centreOf(*timed), {300, 280});
  EXPECT_EQ(grill.alarmsRunning, 0);
  EXPECT_FALSE(grill.alarmSound) << "the alarm falls silent when its patty is taken";
  w.drag(w.centreOf(*patties[0]), {320, 290});
  w.drag(w.centreOf(*patties[8]), {140, 280});
  w.frames(20);

  for (const auto& p : {timed, patties[0]}) {
    EXPECT_TRUE(p->inCookedBin);
    EXPECT_FALSE(p->isDestroyed());
    EXPECT_FALSE(p->hasTimer);
    EXPECT_EQ(p->spotOnGrillX, -1);
  }
  if constexpr (!kinds::isBuilt(DayObjectKind::BuildScreen)) {
    EXPECT_EQ(grill.pattiesWaitingForBuild().size(), 2u);
  }
  EXPECT_TRUE(patties[8]->isDestroyed());
  EXPECT_EQ(w.played("boing.wav"), 1);
  EXPECT_EQ(w.played("droptopping.wav"), 2);
  EXPECT_EQ(grill.getTotalPattiesOnGrill(), 6);
  EXPECT_TRUE(grill.isGrillFree(1, 1));
  EXPECT_TRUE(grill.isGrillFree(0, 0));
  EXPECT_TRUE(grill.isGrillFree(2, 2));
  // The others still cook.
  const double before = patties[1]->bottomTime;
  w.frames(10);
  EXPECT_DOUBLE_EQ(patties[1]->bottomTime, before + 10);
}

}  // namespace
}  // namespace ph::test
