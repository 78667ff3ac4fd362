// The grill station on the stage: where a let-go patty goes, cooking while the player is
// elsewhere, the sizzle, the grease and the bins, the layout for the view's width, the
// booster, the alarm timers and their mixed alarm, and what the station's end undoes.
#include "screens/GrillScreen.h"

#include <gtest/gtest.h>

#include "GrillWorld.h"
#include "api/utils/MathUtility.h"
#include "managers/SoundManager.h"
#include "platform/Stage.h"
#include "screens/BuildScreen.h"

namespace ph::test {
namespace {

bool shows(GrillWorld& w, const px::BitmapPtr& bitmap, const char* sheetName, int frame) {
  const CachedBitmapSheet* sheet = w.game->bitmapManager->getCachedSheet(sheetName);
  return bitmap && sheet && bitmap->bitmapData && bitmap->bitmapData == sheet->getBitmapData(frame);
}

// ---- Where a released patty goes ------------------------------------------------------------

enum class Held { Raw, FromSlot };
enum class Ends { InSlot, BackInOwnSlot, Destroyed, OnStack, InCookedBin };

struct ReleaseCase {
  const char* name;
  Held held;
  px::Point releasedAt;  // the patty's top-left corner when let go (3:2 view)
  Ends ends;
  int column = -1, row = -1;  // for InSlot
};

class ReleasedPatty : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleasedPatty, GoesWhereItsDropRulesSay) {
  const ReleaseCase& c = GetParam();
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  // Slot (0, 0) is this patty's, slot (2, 2) someone else's.
  auto other = w.placePatty(2, 2);
  std::shared_ptr<BurgerPatty> patty;
  px::Point from = w.stackPoint();
  if (c.held == Held::FromSlot) {
    patty = w.placePatty(0, 0);
    ASSERT_TRUE(patty);
    from = w.centreOf(*patty);
  }
  w.forgetSounds();
  w.pressAt(from);
  if (c.held == Held::Raw) patty = grill.newRawBurger.get();
  ASSERT_TRUE(patty);
  const px::Point to{c.releasedAt.x + 43, c.releasedAt.y + 23};
  w.moveTo(to);
  w.frames(31);  // long enough never to count as a tap
  ASSERT_DOUBLE_EQ(patty->clip->x, c.releasedAt.x);
  w.releaseAt(to);
  const bool trashStarted = grill.trashAnimating, binStarted = grill.finishedAnimating;
  w.frames(30);

  EXPECT_TRUE(grill.grillArray[2][2].refersTo(other.get())) << "the other patty keeps its slot";
  switch (c.ends) {
    case Ends::InSlot:
      EXPECT_TRUE(grill.grillArray[c.row][c.column].refersTo(patty.get()));
      EXPECT_EQ(patty->clip->x, grill.slotX(c.column));
      EXPECT_EQ(patty->clip->y, grill.slotY(c.row));
      EXPECT_TRUE(patty->timerClip->visible);
      EXPECT_FALSE(grill.newRawBurger) << "a placed patty is no longer the stack's";
      if (c.held == Held::FromSlot && (c.column != 0 || c.row != 0)) {
        EXPECT_TRUE(grill.isGrillFree(0, 0));
      }
      break;
    case Ends::BackInOwnSlot:
      EXPECT_TRUE(grill.grillArray[0][0].refersTo(patty.get()));
      EXPECT_EQ(patty->clip->x, grill.slotX(0));
      EXPECT_EQ(patty->clip->y, grill.slotY(0));
      EXPECT_TRUE(patty->timerClip->visible);
      break;
    case Ends::Destroyed:
      EXPECT_TRUE(patty->isDestroyed());
      EXPECT_EQ(w.played("boing.wav"), 1);
      EXPECT_TRUE(grill.isGrillFree(0, 0));
      EXPECT_TRUE(trashStarted);
      break;
    case Ends::OnStack:
      EXPECT_TRUE(patty->isDestroyed()) << "a raw patty back on the stack ends";
      EXPECT_FALSE(grill.newRawBurger) << "the stack may give out another";
      EXPECT_EQ(w.played("droptopping.wav"), 1);
      EXPECT_EQ(grill.rawstack->currentLabel(), "normal");
      break;
    case Ends::InCookedBin:
      EXPECT_TRUE(patty->inCookedBin);
      EXPECT_FALSE(patty->isDestroyed());
      EXPECT_EQ(patty->clip->parent(), nullptr) << "out of the grill";
      EXPECT_TRUE(grill.isGrillFree(0, 0));
      EXPECT_EQ(patty->spotOnGrillX, -1);
      EXPECT_EQ(w.played("droptopping.wav"), 1);
      EXPECT_TRUE(binStarted);
      EXPECT_FALSE(grill.finishedAnimating) << "its animation ran its 19 frames";
      // The build station takes it into its queue; the grill lets it go.
      EXPECT_TRUE(grill.pattiesWaitingForBuild().empty());
      ASSERT_EQ(w.game->buildScreen->burgers.size(), 1u);
      EXPECT_EQ(w.game->buildScreen->burgers[0], patty);
      EXPECT_DOUBLE_EQ(patty->timerClip->x, 78 + 2) << "the dial moved for the build station's bins";
      EXPECT_DOUBLE_EQ(patty->timerClip->y, 6 + 10);
      break;
  }
}

// On a 3:2 view the trash takes a patty whose right edge is at most 261, the cooked-patty bin
// one whose left edge is at least 219, both from y 246 down.
INSTANTIATE_TEST_SUITE_P(
    Targets, ReleasedPatty,
    ::testing::Values(
        ReleaseCase{"raw onto a free slot", Held::Raw, {200, 131}, Ends::InSlot, 1, 1},
        ReleaseCase{"raw onto a taken slot", Held::Raw, {294, 194}, Ends::OnStack},
        ReleaseCase{"raw beyond the last column counts for it", Held::Raw, {400, 150}, Ends::InSlot, 2, 1},
        ReleaseCase{"raw just outside the grill area", Held::Raw, {432, 150}, Ends::OnStack},
        ReleaseCase{"raw over the trash", Held::Raw, {120, 260}, Ends::OnStack},
        ReleaseCase{"raw over the cooked-patty bin", Held::Raw, {280, 260}, Ends::OnStack},
        ReleaseCase{"slot patty onto a free slot", Held::FromSlot, {200, 68}, Ends::InSlot, 1, 0},
        ReleaseCase{"slot patty onto its own slot", Held::FromSlot, {110, 70}, Ends::InSlot, 0, 0},
        ReleaseCase{"slot patty onto a taken slot", Held::FromSlot, {290, 190}, Ends::BackInOwnSlot},
        ReleaseCase{"slot patty into the trash", Held::FromSlot, {175, 246}, Ends::Destroyed},
        ReleaseCase{"slot patty just right of the trash", Held::FromSlot, {176, 260}, Ends::BackInOwnSlot},
        ReleaseCase{"slot patty into the cooked-patty bin", Held::FromSlot, {219, 246}, Ends::InCookedBin},
        ReleaseCase{"slot patty just left of the bin", Held::FromSlot, {218, 280}, Ends::BackInOwnSlot},
        ReleaseCase{"slot patty over the far right", Held::FromSlot, {450, 100}, Ends::BackInOwnSlot},
        ReleaseCase{"slot patty just above the line over the bin", Held::FromSlot, {300, 245.5}, Ends::BackInOwnSlot}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(GrillStack, GivesOneRawPattyAtATime) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  w.pressAt(w.stackPoint());
  auto first = grill.newRawBurger.get();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isDragging);
  EXPECT_EQ(grill.rawstack->currentLabel(), "raise");
  // The patty is centred on the finger.
  EXPECT_DOUBLE_EQ(first->clip->x, MathUtility::roundHalfUp(w.stackPoint().x - 43));
  EXPECT_DOUBLE_EQ(first->clip->y, MathUtility::roundHalfUp(w.stackPoint().y - 23));
  // A second finger on the stack gets nothing while the first patty is out.
  grill.grabRawBurger(px::Event(px::EventType::MOUSE_DOWN));
  EXPECT_EQ(grill.newRawBurger.get(), first);
  EXPECT_EQ(grill.ownedPatties().size(), 1u);
  // A quick tap on the stack: the raw patty has no slot, so it flies back and ends.
  w.releaseAt(w.stackPoint());
  EXPECT_FALSE(first->isTossingForFlip);
  EXPECT_TRUE(first->returningToStack);
  EXPECT_DOUBLE_EQ(first->targetX, grill.returnToStackTargetX);
  w.frames(20);
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_TRUE(grill.ownedPatties().empty());
  w.pressAt(w.stackPoint());
  EXPECT_TRUE(grill.newRawBurger) << "then the stack gives out another";
  w.releaseAt(w.slotCentre(0, 0));
}

// ---- Layout by the view's width ---------------------------------------------------------------

struct WidthCase {
  int width, height;
  double stackX, trashX, finishedX, returnX;
};

TEST(GrillLayout, StackAndBinsFollowTheViewsWidth) {
  const WidthCase cases[] = {
      {960, 640, 0, 109, 269, 6},     // 3:2: the bins centred at 160 and 320
      {1280, 640, -40, 69, 309, -34}, // the widest view: at 120 and 360
  };
  for (const WidthCase& c : cases) {
    GrillWorld w({.width = c.width, .height = c.height});
    GrillScreen& grill = w.grill();
    EXPECT_EQ(grill.rawstack->x, c.stackX) << c.width;
    EXPECT_EQ(grill.trash->x, c.trashX) << c.width;
    EXPECT_EQ(grill.finished->x, c.finishedX) << c.width;
    EXPECT_EQ(grill.returnToStackTargetX, c.returnX) << c.width;
    EXPECT_EQ(grill.timer_welldone->x, c.stackX);
    EXPECT_EQ(grill.timer_medium->x, c.stackX + 40);
    // The grid's cells answer only inside the grid.
    for (auto [col, row] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {0, -1}})
      EXPECT_FALSE(grill.isGrillFree(col, row)) << col << "," << row;
    EXPECT_TRUE(grill.isGrillFree(2, 2));
  }
}

// ---- While the player is elsewhere -----------------------------------------------------------

TEST(GrillAway, PattiesCookOnAndTheSizzleIsFaint) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patty = w.placePatty(0, 0);
  w.frames(50);
  EXPECT_NEAR(grill.grillVolume, 1.0 / 9, 0.01) << "one patty: a ninth of full loudness";
  EXPECT_NEAR(w.loopVolume(grill.grillSound), grill.grillVolume, 1e-12);

  ASSERT_TRUE(w.goTo("order", 1));
  EXPECT_FALSE(grill.clip->onStage());
  const int greaseBefore = grill.greaseFrameArray[0][0];
  grill.grillVolume = 0.3;  // as though the grill had last been louder
  const double before = patty->bottomTime;
  w.frames(100);
  EXPECT_DOUBLE_EQ(patty->bottomTime, before + 100) << "cooking goes on at the lobby";
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.grillSound), 0.04);
  EXPECT_DOUBLE_EQ(grill.grillVolume, 0.3) << "the level waits for the grill";
  EXPECT_EQ(grill.greaseFrameArray[0][0], greaseBefore) << "the grease stands still off screen";
  grill.animateTrashBin();
  w.frames(19);
  EXPECT_FALSE(grill.trashAnimating) << "the bins animate off screen too";
  patty->destroy();
  w.frames(1);
  EXPECT_EQ(w.loopVolume(grill.grillSound), 0) << "silent away with nothing on the grid";

  w.placePatty(0, 0);  // not at the grill: the stack is out of view, nothing happens
  EXPECT_EQ(grill.getTotalPattiesOnGrill(), 0);
  ASSERT_TRUE(w.toGrill());
  EXPECT_NEAR(grill.grillVolume, 0.26, 1e-9) << "its four frames of sliding in glide down from 0.3";
  EXPECT_NEAR(w.loopVolume(grill.grillSound), 0.26, 1e-9);
}

TEST(GrillSizzle, FollowsThePattiesAndStaysWithinFullLoudness) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) ASSERT_TRUE(w.placePatty(c, r));
  double loudest = 0;
  for (int i = 0; i < 150; ++i) {
    w.frames(1);
    loudest = std::max(loudest, w.loopVolume(grill.grillSound));
    ASSERT_LE(grill.grillVolume, 1.0) << "frame " << i;
  }
  EXPECT_EQ(loudest, 1.0);
  EXPECT_EQ(grill.grillVolume, 1.0);
  // The pause menu silences it at once; the next frame of play sets it again.
  grill.quietSoundWhenPaused();
  EXPECT_EQ(w.loopVolume(grill.grillSound), 0);
  EXPECT_EQ(grill.grillVolume, 1.0);
  w.frames(1);
  EXPECT_EQ(w.loopVolume(grill.grillSound), 1.0);
}

TEST(GrillGrease, BuildsUnderAPattyAndFadesWhenItLeaves) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patty = w.placePatty(1, 0);  // eight frames in its slot already
  EXPECT_TRUE(shows(w, grill.greaseArray[0][1], "burger_grease_sheet", 4));
  w.frames(4);
  EXPECT_TRUE(shows(w, grill.greaseArray[0][1], "burger_grease_sheet", 6)) << "full grease after 12 frames";
  EXPECT_TRUE(shows(w, grill.greaseArray[0][0], "burger_grease_sheet", 0));
  // Into the trash: the slot's grease drops to frame 3 at once, then fades.
  w.drag(w.centreOf(*patty), {150, 280});
  EXPECT_TRUE(patty->isDestroyed());
  w.frames(1);
  EXPECT_TRUE(shows(w, grill.greaseArray[0][1], "burger_grease_sheet", 3));
  w.frames(8);
  EXPECT_TRUE(shows(w, grill.greaseArray[0][1], "burger_grease_sheet", 0));
}

// ---- The booster ------------------------------------------------------------------------------

TEST(GrillBooster, DoublesCookingWhileItsFingerHoldsIt) {
  GrillWorld w({.upgrades = {"boostbutton"}, .touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patty = w.placePatty(0, 0);
  ASSERT_TRUE(grill.booster_btn->visible);
  const px::Point booster = [&] {
    const px::Rect b = grill.booster_btn->getBounds(grill.clip.get());
    return px::Point{b.x + b.width / 2, b.y + b.height / 2};
  }();
  w.forgetSounds();
  w.pressAt(booster, 1);
  EXPECT_TRUE(grill.isBoosting);
  EXPECT_TRUE(grill.boostfx->visible);
  EXPECT_EQ(w.played("press_machine_button.wav"), 1);
  EXPECT_EQ(w.loopVolume(grill.boostSound), 1);
  EXPECT_TRUE(w.game->userData->hasTrained("boostbutton"));

  double before = patty->bottomTime;
  w.frames(10);
  EXPECT_DOUBLE_EQ(patty->bottomTime, before + 20);
  // Another finger lifting leaves the booster held.
  w.pressAt({450, 150}, 2);
  w.releaseAt({450, 150}, 2);
  EXPECT_TRUE(grill.isBoosting);
  w.releaseAt(booster, 1);
  EXPECT_FALSE(grill.isBoosting);
  EXPECT_FALSE(grill.boostfx->visible);
  EXPECT_EQ(w.played("release_button.wav"), 1);
  EXPECT_FALSE(grill.boostSound);
  before = patty->bottomTime;
  w.frames(10);
  EXPECT_DOUBLE_EQ(patty->bottomTime, before + 10);

  // Sliding away while it is held ends it at once, without the release sound.
  w.pressAt(booster, 1);
  ASSERT_TRUE(grill.isBoosting);
  const px::SoundChannel loop = grill.boostSound;
  w.forgetSounds();
  ASSERT_TRUE(w.goTo("order", 1));
  EXPECT_FALSE(grill.isBoosting);
  EXPECT_FALSE(w.sound().isPlaying(loop));
  EXPECT_EQ(w.played("release_button.wav"), 0);
  before = patty->bottomTime;
  w.frames(10);
  EXPECT_DOUBLE_EQ(patty->bottomTime, before + 10);
  w.releaseAt(booster, 1);
}

TEST(GrillUpgrades, ADayWithoutThemShowsNoBoosterAndNoStands) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  EXPECT_FALSE(grill.booster_btn->visible);
  EXPECT_FALSE(w.tap(grill.booster_btn));
  EXPECT_FALSE(grill.isBoosting);
  for (const auto& stand : {grill.timer_rare, grill.timer_medium, grill.timer_welldone}) {
    EXPECT_FALSE(stand->visible);
    EXPECT_FALSE(w.tap(stand));
  }
  EXPECT_FALSE(grill.isDraggingTimer);

  GrillWorld some({.upgrades = {"mediumtimer"}});
  EXPECT_FALSE(some.grill().timer_rare->visible);
  EXPECT_TRUE(some.grill().timer_medium->visible);
  EXPECT_FALSE(some.grill().timer_welldone->visible);
  EXPECT_FALSE(some.grill().booster_btn->visible);
}

// ---- Alarm timers -----------------------------------------------------------------------------

px::Point standPoint(const px::ContainerPtr& stand) { return {stand->x + 30, stand->y + 30}; }

TEST(GrillTimers, ADroppedTimerLandsOnTheCellsPattyOrFliesBack) {
  GrillWorld w({.upgrades = {"raretimer", "mediumtimer", "welltimer"}});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patty = w.placePatty(1, 0);
  w.forgetSounds();

  // From a slot's left edge and 10 units above its top.
  w.drag(standPoint(grill.timer_medium), {200, 58});
  EXPECT_EQ(w.played("grabtopping.wav"), 1);
  EXPECT_TRUE(patty->hasTimer);
  EXPECT_EQ(patty->timerType, 4);
  EXPECT_EQ(w.played("release_button.wav"), 1);
  EXPECT_EQ(patty->alertTimerBitmap->parent(), patty->timerClip.get());
  EXPECT_FALSE(grill.returningTimer);
  EXPECT_FALSE(grill.isDraggingTimer);

  // One unit higher is above the grid: the timer flies back to its stand.
  w.drag(standPoint(grill.timer_rare), {200, 57});
  ASSERT_TRUE(grill.returningTimer);
  EXPECT_EQ(grill.returningWhichTimerType, 2);
  EXPECT_EQ(patty->timerType, 4);
  auto first = grill.returningTimer;
  // A second one thrown back while the first still flies takes its place at once.
  w.drag(standPoint(grill.timer_welldone), w.slotCentre(2, 2));
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(grill.returningWhichTimerType, 6);
  w.forgetSounds();
  // It keeps flying at the lobby and arrives there.
  ASSERT_TRUE(w.goTo("order", 1));
  w.frames(10);
  EXPECT_FALSE(grill.returningTimer);
  EXPECT_EQ(w.played("release_button.wav"), 1);
}

TEST(GrillTimers, AttachToAPattyWhateverItIsDoing) {
  GrillWorld w({.upgrades = {"raretimer", "mediumtimer"}, .touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto flipping = w.placePatty(0, 0);
  auto held = w.placePatty(1, 0);
  w.pressAt(w.centreOf(*flipping), 1);
  w.releaseAt(w.centreOf(*flipping), 1);
  ASSERT_TRUE(flipping->isTossingForFlip);
  w.drag(standPoint(grill.timer_rare), w.slotCentre(0, 0), 2);
  EXPECT_TRUE(flipping->hasTimer);

  w.pressAt(w.centreOf(*held), 1);
  w.moveTo({300, 280}, 1);
  ASSERT_TRUE(held->isDragging);
  w.drag(standPoint(grill.timer_medium), w.slotCentre(1, 0), 2);
  EXPECT_TRUE(held->hasTimer) << "the cell decides: it still holds the patty being held";
  w.releaseAt({300, 280}, 1);
}

TEST(GrillTimers, SlidingAwayCancelsATimerDrag) {
  GrillWorld w({.upgrades = {"mediumtimer"}, .touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  w.pressAt(standPoint(grill.timer_medium), 1);
  ASSERT_TRUE(grill.isDraggingTimer);
  auto carrier = grill.draggingTimerClip;
  w.forgetSounds();
  ASSERT_TRUE(w.goTo("order", 1));
  EXPECT_FALSE(grill.isDraggingTimer);
  EXPECT_EQ(carrier->parent(), nullptr);
  EXPECT_FALSE(grill.returningTimer);
  w.releaseAt({200, 100}, 1);
  EXPECT_EQ(w.played("release_button.wav"), 0);
}

// ---- The alarm --------------------------------------------------------------------------------

// Patties on the grid, each with a timer and cooked to ring at the next cooking frame.
std::vector<std::shared_ptr<BurgerPatty>> ringingPatties(GrillWorld& w, int n, int timerType = 4) {
  std::vector<std::shared_ptr<BurgerPatty>> out;
  for (int i = 0; i < n; ++i) {
    auto p = w.placePatty(i % 3, i / 3);
    p->addAlertTimer(timerType);
    p->bottomTime = 1000;  // past half of the medium window: "flip"
    out.push_back(p);
  }
  return out;
}

TEST(GrillAlarm, OneLoopGrowsLouderWithEveryPattyRinging) {
  GrillWorld w({.upgrades = {"raretimer", "mediumtimer", "welltimer"}});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patties = ringingPatties(w, 5);
  w.frames(1);
  for (const auto& p : patties) EXPECT_EQ(p->timerAlertType, "flip");
  EXPECT_EQ(grill.alarmsRunning, 5);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 1);

  // Each press ends one patty's alert; the loop starts again for the count left.
  const double expected[] = {1, 0.9, 0.7, 0.5};
  for (int i = 0; i < 4; ++i) {
    w.pressAt(w.centreOf(*patties[i]));
    EXPECT_EQ(grill.alarmsRunning, 4 - i);
    EXPECT_NEAR(w.loopVolume(grill.alarmSound), expected[i], 1e-12) << 4 - i << " ringing";
    w.releaseAt(w.centreOf(*patties[i]));
    EXPECT_TRUE(patties[i]->isTossingForFlip);
  }
  // The last one ends with its patty: the loop falls silent.
  patties[4]->destroy();
  EXPECT_EQ(grill.alarmsRunning, 0);
  EXPECT_FALSE(grill.alarmSound);
}

TEST(GrillAlarm, RingsOnlyForTimersThePlayerOwns) {
  GrillWorld w({.upgrades = {"mediumtimer"}});
  GrillScreen& grill = w.grill();
  grill.soundAlarm(2);
  grill.soundAlarm(6);
  grill.soundAlarm(3);
  EXPECT_EQ(grill.alarmsRunning, 0);
  EXPECT_FALSE(grill.alarmSound);
  grill.soundAlarm(4);
  EXPECT_EQ(grill.alarmsRunning, 1);
  grill.stopAlarm(2);
  EXPECT_EQ(grill.alarmsRunning, 1);
  grill.stopAlarm(4);
  grill.stopAlarm(4);
  EXPECT_EQ(grill.alarmsRunning, 0) << "never below silence";
}

TEST(GrillAlarm, RingsAtTheLobbyToo) {
  GrillWorld w({.upgrades = {"mediumtimer"}});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto p = w.placePatty(0, 0);
  p->addAlertTimer(4);
  ASSERT_TRUE(w.goTo("order", 1));
  p->bottomTime = 974;
  w.frames(1);
  EXPECT_EQ(p->timerAlertType, "flip");
  EXPECT_EQ(grill.alarmsRunning, 1);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.5);
  // Coming back to the grill does not stop the alarm.
  ASSERT_TRUE(w.toGrill());
  EXPECT_EQ(grill.alarmsRunning, 1);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.5);
}

// Kept as it is: a loop started while the sound is muted stays silent after unmuting, until
// the alarm starts it again for a new count.
TEST(GrillAlarm, ALoopStartedWhileMutedStaysSilentAfterUnmuting) {
  GrillWorld w({.upgrades = {"mediumtimer"}});
  GrillScreen& grill = w.grill();
  w.game->soundManager->muteSound();
  grill.soundAlarm(4);
  w.game->soundManager->unmuteSound();
  EXPECT_EQ(w.loopVolume(grill.alarmSound), 0);
  grill.soundAlarm(4);
  EXPECT_DOUBLE_EQ(w.loopVolume(grill.alarmSound), 0.7);
}

// ---- Hints ------------------------------------------------------------------------------------

TEST(GrillHints, APlacedPattyOffersTheFirstHintThatApplies) {
  {
    GrillWorld w({.upgrades = {"boostbutton", "mediumtimer"}});
    ASSERT_TRUE(w.toGrill());
    w.placePatty(0, 0);
    EXPECT_EQ(w.hud()->whichContextTraining, "boostbutton");
    w.grill().clickBooster(px::Event(px::EventType::MOUSE_DOWN));
    EXPECT_EQ(w.hud()->whichContextTraining, "none");
    w.grill().releaseBooster(px::Event(px::EventType::MOUSE_UP));
    w.placePatty(1, 0);
    EXPECT_EQ(w.hud()->whichContextTraining, "grilltimer");
    w.drag(standPoint(w.grill().timer_medium), w.slotCentre(1, 0));
    EXPECT_EQ(w.hud()->whichContextTraining, "none");
    EXPECT_TRUE(w.game->userData->hasTrained("grilltimer"));
  }
  {
    GrillWorld w({.day = 2});
    ASSERT_TRUE(w.toGrill());
    auto p = w.placePatty(0, 0);
    EXPECT_EQ(w.hud()->whichContextTraining, "trashgrill");
    EXPECT_TRUE(w.game->userData->hasTrained("trashgrill"));
    w.drag(w.centreOf(*p), {150, 280});
    EXPECT_EQ(w.hud()->whichContextTraining, "none") << "throwing a patty away takes the hint away";
  }
  {
    GrillWorld w({.day = 1});
    ASSERT_TRUE(w.toGrill());
    w.placePatty(0, 0);
    EXPECT_EQ(w.hud()->whichContextTraining, "none") << "day one offers no trash hint";
  }
}

// ---- Sliding out, and the end of the day --------------------------------------------------------

TEST(GrillSlidingOut, TakesNoPressOnTheStackOrThePatties) {
  GrillWorld w;
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto patty = w.placePatty(0, 0);
  ASSERT_TRUE(w.hud()->startTransition("order", 1));
  ASSERT_TRUE(grill.isDeactivating);
  w.pressAt(w.stackPoint());
  EXPECT_FALSE(grill.newRawBurger);
  w.releaseAt(w.stackPoint());
  w.pressAt(w.centreOf(*patty));
  EXPECT_FALSE(patty->isDragging);
  w.releaseAt(w.centreOf(*patty));
  EXPECT_TRUE(grill.grillArray[0][0].refersTo(patty.get()));
}

// The finger holding a patty may keep moving while another finger sends the grill away: the
// patty stays where the grill showed it when the slide began, in view and within reach.
TEST(GrillSlidingOut, AHeldPattyStaysInViewWhenItsFingerMovesDuringTheSlide) {
  GrillWorld w({.touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  w.pressAt(w.stackPoint(), 1);
  auto raw = grill.newRawBurger.get();
  ASSERT_TRUE(raw);
  w.moveTo({240, 150}, 1);
  const double x = raw->clip->x, y = raw->clip->y;
  ASSERT_TRUE(w.hud()->startTransition("order", 1));
  for (int i = 0; i < 20 && w.hud()->duringTransition; ++i) {
    w.moveTo({240.0 + i % 2, 150}, 1);
    w.frames(1);
  }
  ASSERT_EQ(w.hud()->currentStation, "order");
  w.releaseAt({240, 150}, 1);
  EXPECT_EQ(raw->clip->x, x);
  EXPECT_EQ(raw->clip->y, y);

  // Back at the grill the player picks it up where it lies and puts it on the grid.
  ASSERT_TRUE(w.toGrill());
  w.drag(w.centreOf(*raw), w.slotCentre(1, 1), 1);
  w.frames(10);
  EXPECT_TRUE(grill.grillArray[1][1].refersTo(raw.get()));
  EXPECT_FALSE(grill.newRawBurger);
}

// A patty let go after the station changed (another finger moved on) lies off the grid. Its
// slot may go to another patty meanwhile; it never shares that cell or empties it.
TEST(GrillSlots, APattyLetGoElsewhereNeverTakesOrEmptiesAnotherPattysSlot) {
  GrillWorld w({.touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto a = w.placePatty(0, 0);
  // Held over the gap between the bins, then the player moves on with another finger.
  w.pressAt(w.centreOf(*a), 1);
  w.moveTo({243, 283}, 1);
  ASSERT_TRUE(w.goTo("order", 1));
  // Moved and let go over the lobby, it stays where the grill last showed it.
  w.moveTo({10, 10}, 1);
  w.releaseAt({10, 10}, 1);
  EXPECT_EQ(a->clip->x, 200);
  EXPECT_EQ(a->clip->y, 260);
  EXPECT_TRUE(grill.isGrillFree(0, 0)) << "it left its slot";
  EXPECT_FALSE(a->hasSlot());

  ASSERT_TRUE(w.toGrill());
  auto b = w.placePatty(0, 0);
  ASSERT_TRUE(b);
  // A tap on the off-grid patty is no flip, and it cannot go back to the slot b now holds.
  const px::Point at = w.centreOf(*a);
  w.pressAt(at, 1);
  w.releaseAt(at, 1);
  EXPECT_FALSE(a->isTossingForFlip);
  w.frames(20);
  EXPECT_TRUE(grill.grillArray[0][0].refersTo(b.get()));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(grill.grillArray[r][c].refersTo(a.get()));
  // Dropped onto a free slot it takes that one, and b keeps its own.
  w.drag(w.centreOf(*a), w.slotCentre(2, 0), 1);
  w.frames(10);
  EXPECT_TRUE(grill.grillArray[0][2].refersTo(a.get()));
  EXPECT_TRUE(grill.grillArray[0][0].refersTo(b.get()));
}

TEST(GrillEnd, DestroysEveryPattyItMadeAndTheTimerFlyingBack) {
  GrillWorld w({.upgrades = {"mediumtimer"}, .touch = true});
  ASSERT_TRUE(w.toGrill());
  GrillScreen& grill = w.grill();
  auto onGrid = w.placePatty(0, 0);
  auto inBin = w.placePatty(1, 0);
  w.drag(w.centreOf(*inBin), {300, 280});
  ASSERT_TRUE(inBin->inCookedBin);
  w.drag(standPoint(grill.timer_medium), w.slotCentre(2, 2), 2);
  ASSERT_TRUE(grill.returningTimer);
  auto flying = grill.returningTimer;
  w.pressAt(w.stackPoint(), 1);
  auto held = grill.newRawBurger.get();
  ASSERT_TRUE(held);
  onGrid->addAlertTimer(4);
  onGrid->bottomTime = 1000;
  w.frames(1);
  ASSERT_EQ(grill.alarmsRunning, 1);
  const px::SoundChannel alarm = grill.alarmSound, sizzle = grill.grillSound;

  w.game->removeGame();
  for (const auto& p : {onGrid, inBin, held}) EXPECT_TRUE(p->isDestroyed());
  EXPECT_EQ(flying->parent(), nullptr);
  EXPECT_FALSE(w.sound().isPlaying(alarm));
  EXPECT_FALSE(w.sound().isPlaying(sizzle));
  EXPECT_FALSE(w.stage().hasEventListener(px::EventType::TOUCH_END));
  // The finger that held the raw patty lifts after the day: nothing is left to answer it.
  w.releaseAt({240, 160}, 1);
  w.frames(3);
}

}  // namespace
}  // namespace ph::test
