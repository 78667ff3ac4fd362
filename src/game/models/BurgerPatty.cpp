/*
 * Turns presses, elapsed frames and drop positions into the state and pictures of one patty. A
 * press enters clickBurger, and the matching release enters releaseBurger, which picks an outcome
 * and, for a flip or a glide, sets a target and flags for tweenBurger to work off frame by frame.
 * Cooking runs beside this through cookBurger, which adds time to the lower side and redraws the
 * sides, the dial and the alarm from the two side times. Both paths share the flags isDragging,
 * isMoving, isTossingForFlip and isDroppingFromFlip: while one is set, cooking stands still and a
 * new press is refused. The grill's grid cell and the remembered slot must agree for a patty to
 * count as lying on the grill.
 */
#include "models/BurgerPatty.h"

#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/PattyCooking.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"
#include "screens/GrillScreen.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::pattyMC;

namespace {
// Where the pieces of the dial go, about its centre (the art's `timer` origin).
constexpr px::Point FACE_AT{-14.5, -14.5};
constexpr px::Point RANGE_AT{-10, -14};
constexpr px::Point HAND_AT{-2, -14};
constexpr px::Point CIRCLE_AT{-9.5, -9.5};
constexpr px::Point FLIP_TOP_AT{-8.5, -9};
// The point mirror of FLIP_TOP_AT: after the half turn the picture extends up and left from (8.5,
// 9), so the two halves of the flip meter face each other about the dial's centre.
constexpr px::Point FLIP_BOTTOM_AT{8.5, 9};  // turned by 180 degrees about its corner
constexpr px::Point ALARM_TIMER_AT{-29.5, -29.5};
constexpr double LOWER_SIDE_Y = 24;
// The ringing animation loops over frames 2 to 9. Frame 1 is the timer at rest, shown when it is
// stuck on and again when an alert ends.
constexpr int LAST_ALARM_FRAME = 9;
constexpr int FIRST_ALARM_FRAME = 2;

}  // namespace

BurgerPatty::BurgerPatty(GameModule& game, px::ContainerPtr holder, double x, double y, bool startDragging,
                         const px::Event* press)
    : GameObject(game), container(std::move(holder)), targetX(x), targetY(y) {
  // Runs inside the constructor, before any shared_ptr owns the patty, so nothing called from here
  // may use shared_from_this() as placeOnGrill and putInCookedBin do later.
  setupBurger(startDragging, press);
}

// Gives nullptr for a destroyed grill as well as for a missing one, so callers test the result
// once and hold the shared_ptr for as long as they use it.
std::shared_ptr<GrillScreen> BurgerPatty::grill() const {
  if (!gameObj) return nullptr;
  std::shared_ptr<GrillScreen> g = gameObj->grillScreen;
  return g && !g->isDestroyed() ? g : nullptr;
}

std::string BurgerPatty::currentStation() const {
  // Without a HUD the answer is "none", which makes clickBurger refuse presses and releaseBurger
  // treat the patty as let go away from the grill.
  return gameObj && gameObj->hud ? gameObj->hud->currentStation : "none";
}

double BurgerPatty::gameplayTimer() const {
  return gameObj && gameObj->controls ? gameObj->controls->gameplayTimer : 0;
}

void BurgerPatty::setSheetFrame(const px::BitmapPtr& bitmap, const CachedBitmapSheet* sheet, int frame) {
  CachedBitmapSheet::showFrame(bitmap, sheet, frame);
}

// ---- Set-up -------------------------------------------------------------------------------

void BurgerPatty::setupBurger(bool startDragging, const px::Event* press) {
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  from.clip(mc::flipeffect::path)->gotoAndStop(1);

  BitmapManager& sheets = *gameObj->bitmapManager;
  topCachedSheet = sheets.getCachedSheet("burger_top_sheet");
  bottomCachedSheet = sheets.getCachedSheet("burger_bottom_sheet");
  topBitmap = CachedBitmapSheet::newBitmap(topCachedSheet, 0);
  bottomBitmap = CachedBitmapSheet::newBitmap(bottomCachedSheet, 0);
  bottomBitmap->y = LOWER_SIDE_Y;
  // Behind the art's children, the lower side in front of the upper one.
  clip->addChildAt(topBitmap, 0);
  clip->addChildAt(bottomBitmap, 1);

  if (container) container->addChild(clip);
  clip->x = targetX;
  clip->y = targetY;

  // Needs the clip made above, since it looks up the dial's parts inside it.
  setupCookTimer();
  onPress(clip, [this](px::Event& e) { clickBurger(&e); });
  // Has to come last: clickBurger records the clip's position as the way back and may start the
  // drag, so the clip must already be placed and inside its container.
  if (startDragging) clickBurger(press);
}

void BurgerPatty::setupCookTimer() {
  const ArtParts from(clip);
  timerClip = from.container(mc::timer::path);
  range = from.container(mc::timer::range::path);
  dial = from.container(mc::timer::dial::path);
  line = from.object(mc::timer::line::path);

  BitmapManager& sheets = *gameObj->bitmapManager;
  timerBGSheet = sheets.getCachedSheet("timer_bg_sheet");
  timerRangeSheet = sheets.getCachedSheet("timer_range_sheet");
  timerFlipMeterSheet = sheets.getCachedSheet("timer_flipmeter_sheet");

  bgBitmap = CachedBitmapSheet::newBitmap(timerBGSheet, 0);
  bgBitmap->x = FACE_AT.x;
  bgBitmap->y = FACE_AT.y;
  // Child order is drawing order: the face goes behind the art's own children, while the flip
  // circle and the two meter halves are added on top further down.
  timerClip->addChildAt(bgBitmap, 0);

  rangeBitmap = CachedBitmapSheet::newBitmap(timerRangeSheet, 0);
  rangeBitmap->x = RANGE_AT.x;
  rangeBitmap->y = RANGE_AT.y;
  range->addChild(rangeBitmap);
  range->rotation = rangeRotation;

  dialBitmap = CachedBitmapSheet::newBitmap(sheets.getCachedSheet("timer_dial_sheet"), 0);
  dialBitmap->x = HAND_AT.x;
  dialBitmap->y = HAND_AT.y;
  dial->addChild(dialBitmap);

  flipCircleBitmap = CachedBitmapSheet::newBitmap(sheets.getCachedSheet("timer_flipcircle_sheet"), 0);
  flipCircleBitmap->x = CIRCLE_AT.x;
  flipCircleBitmap->y = CIRCLE_AT.y;
  timerClip->addChild(flipCircleBitmap);
  flipBottomBitmap = CachedBitmapSheet::newBitmap(timerFlipMeterSheet, 0);
  flipBottomBitmap->x = FLIP_BOTTOM_AT.x;
  flipBottomBitmap->y = FLIP_BOTTOM_AT.y;
  flipBottomBitmap->rotation = 180;
  timerClip->addChild(flipBottomBitmap);
  flipTopBitmap = CachedBitmapSheet::newBitmap(timerFlipMeterSheet, 0);
  flipTopBitmap->x = FLIP_TOP_AT.x;
  flipTopBitmap->y = FLIP_TOP_AT.y;
  timerClip->addChild(flipTopBitmap);

  // The line must be drawn over the pieces just added. The parent test is needed because
  // setChildIndex accepts direct children only.
  if (line->parent() == timerClip.get()) timerClip->setChildIndex(line.get(), timerClip->numChildren() - 1);
  line->visible = false;
  // Hidden until placeOnGrill shows it, so a raw patty carried from the stack has no dial.
  timerClip->visible = false;
}

// ---- Cooking ------------------------------------------------------------------------------

void BurgerPatty::cookBurger(double amount) {
  if (isDestroyed()) return;
  if (isMoving || isDragging || isTossingForFlip || isDroppingFromFlip) return;
  // Only the lower side gains time. The extra 1 below is added once even when the tutorial runs on
  // day one, so an amount of 2 then gives 3 a frame.
  bottomTime += amount;
  // Day one cooks faster: by the day, whether the tutorial runs or not.
  if (gameObj->tutorialRunning() || gameObj->userData->currentDay == 1) bottomTime += 1;
  updateBurgerGraphic();
  updateCookTimer();
  if (hasTimer) checkPattyTimer();
  if (isDestroyed()) return;

  // With a totalCookTime of 1600, h is 600: step 10 ends at a total of 300 and step 12 at 600. The
  // 3.0 matters, since an integer 3 / 8 would be 0 and both steps would end at once.
  const double h = 3.0 / 8 * gameObj->totalCookTime;
  if (gameObj->isTraining({10}) && getTotalTime() >= h / 2) gameObj->nextTrainingStep();
  if (gameObj->isTraining({12}) && getTotalTime() >= h) gameObj->nextTrainingStep();
}

void BurgerPatty::flipBurger() {
  if (isDestroyed()) return;
  // Swapping the times keeps bottomTime meaning the side on the grill, so cooking needs no record
  // of which side is which. A patty with top 0 and bottom 300 becomes top 300 and bottom 0, and
  // the fresh side starts to cook.
  std::swap(topTime, bottomTime);
  // The toss eases towards 0.7 without quite reaching it; this sets it exactly before the fall
  // eases back to 1.
  clip->scaleY = 0.7;
  updateBurgerGraphic();
}

void BurgerPatty::updateBurgerGraphic() {
  if (isDestroyed()) return;
  const double scale = gameObj->totalCookTime;
  setSheetFrame(topBitmap, topCachedSheet, PattyCooking::upperFrame(topTime, scale));
  setSheetFrame(bottomBitmap, bottomCachedSheet, PattyCooking::lowerFrame(bottomTime, scale));
}

void BurgerPatty::updateCookTimer() {
  if (isDestroyed() || !timerClip) return;
  const PattyCooking::Dial d = PattyCooking::dial(topTime, bottomTime, gameObj->totalCookTime);
  dial->rotation = d.hand;
  setSheetFrame(rangeBitmap, timerRangeSheet, d.band);
  setSheetFrame(bgBitmap, timerBGSheet, d.band);
  // One easing step per call, with the angle kept in rangeRotation between calls, so a change of
  // band turns the range over several cooking frames instead of jumping.
  rangeRotation = PattyCooking::easeRange(rangeRotation, PattyCooking::rangeTarget(d.band));
  range->rotation = rangeRotation;
  setSheetFrame(flipTopBitmap, timerFlipMeterSheet, d.flipTop);
  setSheetFrame(flipBottomBitmap, timerFlipMeterSheet, d.flipBottom);
  line->visible = d.lineShown;
}

void BurgerPatty::showCookTimer() {
  if (timerClip) timerClip->visible = true;
}

void BurgerPatty::hideCookTimer() {
  if (timerClip) timerClip->visible = false;
}

// ---- Handling -----------------------------------------------------------------------------

bool BurgerPatty::hasSlot() const {
  std::shared_ptr<GrillScreen> g = grill();
  // The grid test must come before the array is read: a patty that was never placed remembers -1,
  // -1, which is no valid index.
  if (!g || !g->onGrid({spotOnGrillX, spotOnGrillY})) return false;
  return g->grillArray[spotOnGrillY][spotOnGrillX].refersTo(this);
}

void BurgerPatty::clickBurger(const px::Event* press) {
  if (isDestroyed()) return;
  if (currentStation() != "grill") return;
  if (isDragging || isMoving || isTossingForFlip || isDroppingFromFlip) return;
  // A grill on its way out takes no hold on its patties.
  std::shared_ptr<GrillScreen> g = grill();
  if (g && g->isDeactivating) return;

  // Time and position at the press are what releaseBurger measures against to tell a tap from a
  // drag. The position is also the fallback when the old slot has been taken.
  clickTime = gameplayTimer();
  lastX = clip->x;
  lastY = clip->y;
  isDragging = true;
  myTouchPointID = press ? pointerOf(*press) : 0;
  // While the tutorial asks for a tap the patty stays put under the finger.
  following_ = !gameObj->isTraining({10, 11, 12});
  if (following_) runtime().stage().startDrag(clip.get(), false, {}, myTouchPointID);
  // Brings the held patty in front of the others in the holder.
  if (container && clip->parent() == container.get()) container->setChildIndex(clip.get(), container->numChildren() - 1);
  // Hooked at most once per hold and unhooked at the release, so one release is not handled twice.
  if (!releaseHook_) releaseHook_ = onRelease([this](px::Event& e) { releaseBurger(e); });
  gameObj->soundManager->playCachedSound("grabtopping.wav");
  resetTimerState();
}

void BurgerPatty::releaseBurger(const px::Event& release) {
  if (isDestroyed() || !isDragging) return;
  // Another finger's release must not drop this patty; the hold goes on until the pointer that
  // took it lets go.
  if (pointerOf(release) != myTouchPointID) return;
  isDragging = false;
  if (following_) runtime().stage().stopDrag(clip.get());
  following_ = false;
  unhook(releaseHook_);

  const double held = gameplayTimer() - clickTime;
  const double moved = std::hypot(clip->x - lastX, clip->y - lastY);
  std::shared_ptr<GrillScreen> g = grill();
  const bool atGrill = currentStation() == "grill";
  // Read before the cell is emptied below, because hasSlot() would be false from then on and
  // placeOnGrill still needs the earlier answer.
  const bool hadSlot = hasSlot();

  // A tap is a hold of at most 30 frames that moved less than 30 units. Held 20 and moved 10
  // flips; held 20 and moved 35 counts as a drop. A patty without a slot cannot be flipped.
  if (g && held <= timeForFlipThreshold && atGrill && hadSlot && moved < moveForFlipThreshold) {
    Tracer::debug("FLIP!");
    // Undoes the small shift a tap may have made, so the toss goes straight up and comes down on
    // the slot. The grid cell stays taken throughout, as this branch returns before it is emptied.
    clip->x = g->slotX(spotOnGrillX);
    clip->y = g->slotY(spotOnGrillY);
    isTossingForFlip = true;
    isMoving = true;
    targetX = clip->x;
    targetY = clip->y - flipHeightOffset;
    startMoving();
    timerTargetY = timerY - timerFlipHeightOffset;
    gameObj->finishTrainingStep({11});
    return;
  }

  // Off its slot for now; it remembers the slot in case it goes back.
  if (g && hadSlot) g->grillArray[spotOnGrillY][spotOnGrillX] = nullptr;
  // Let go at another station, the patty stays where it is and off the grid. spotOnGrillX and
  // spotOnGrillY still name the old slot, which the next release at the grill may try again.
  if (!atGrill || !g) return;

  bool placed = false;
  if (g->inGrillArea(clip->x, clip->y)) {
    GrillRules::Cell slot = g->dropSlot(clip->x, clip->y);
    // The tutorial sends the patty to column 1, row 2, wherever in the grill area it was dropped.
    if (gameObj->isTraining({9, 10, 11, 12, 13})) slot = {1, 2};
    Tracer::debug("Try to place on grill at " + std::to_string(slot.column) + "," + std::to_string(slot.row));
    // The patty's own cell was emptied above, so it does not block itself when set down where it
    // came from.
    if (g->isGrillFree(slot.column, slot.row)) {
      placeOnGrill(slot.column, slot.row, hadSlot);
      placed = true;
    }
  }

  if (!placed && !wasOnGrill) {
    // A raw patty not placed goes back onto the stack.
    isMoving = true;
    returningToStack = true;
    targetX = g->returnToStackTargetX;
    targetY = g->returnToStackTargetY;
    g->rawstack->gotoAndPlay(art::grillScreenMC::rawstack::label_lower);
  } else if (!placed) {
    const bool inBinZone = clip->y >= g->grillBoundsBottom;
    // The whole width must clear the edge: were garbageBinBounds 200, an x of 110 would count (110
    // + 86 = 196) and 120 would not (206). For the cooked bin the left edge decides. The tutorial
    // shuts the trash and opens the cooked bin at step 13 only.
    if (inBinZone && clip->x + clipWidth <= g->garbageBinBounds && !gameObj->tutorialRunning()) {
      throwAway();
      // The patty is destroyed by now, so it must not go on to startMoving below.
      return;
    }
    if (inBinZone && clip->x >= g->cookedBinBounds && (!gameObj->tutorialRunning() || gameObj->isTraining({13}))) {
      putInCookedBin();
      return;
    }
    backToSlotOrWhereItLay();
  }
  if (isMoving && !inCookedBin) startMoving();
}

void BurgerPatty::stopFollowing() {
  if (isDestroyed() || !following_) return;
  runtime().stage().stopDrag(clip.get());
  // Cleared so that the release, which still arrives through the hook, does not stop the drag a
  // second time.
  following_ = false;
}

void BurgerPatty::placeOnGrill(int column, int row, bool hadSlot) {
  std::shared_ptr<GrillScreen> g = grill();
  if (!g) return;
  // Step 9 ends only for a patty that comes from off the grid; putting one back or moving it
  // between slots does not count.
  if (gameObj->isTraining({9, 10, 11, 12, 13}) && !hadSlot) gameObj->finishTrainingStep({9});
  if (!wasOnGrill && g->newRawBurger.refersTo(this)) g->newRawBurger = nullptr;
  isMoving = true;
  wasOnGrill = true;
  returningToStack = false;
  spotOnGrillX = column;
  spotOnGrillY = row;
  targetX = g->slotX(column);
  targetY = g->slotY(row);
  Tracer::debug("Place on Grill at Slot " + std::to_string(column) + "," + std::to_string(row) + " (" +
                StringUtility::numberText(targetX) + "," + StringUtility::numberText(targetY) + ")");
  // The cell is claimed at the release, before the glide ends, so a second patty cannot be dropped
  // there meanwhile. The array is indexed by row first, then column.
  g->grillArray[row][column] = std::static_pointer_cast<BurgerPatty>(shared_from_this());
  showCookTimer();
  offerHint();
}

void BurgerPatty::offerHint() {
  UserData& user = *gameObj->userData;
  GameHUD* hud = gameObj->hud.get();
  if (!hud) return;
  // At most one hint per placement, the first that applies. The boost and timer hints stay due
  // after being shown, as they are not marked trained here; the trash hint is marked at once and
  // so comes once.
  if (user.hasBonus("boostbutton") && !user.hasTrained("boostbutton")) {
    hud->showContextTraining("boostbutton");
  } else if ((user.hasBonus("mediumtimer") || user.hasBonus("raretimer") || user.hasBonus("welltimer")) &&
             !user.hasTrained("grilltimer")) {
    hud->showContextTraining("grilltimer");
  } else if (user.getDay() >= 2 && !user.hasTrained("trashgrill")) {
    hud->showContextTraining("trashgrill");
    user.setTrained("trashgrill");
  }
}

void BurgerPatty::backToSlotOrWhereItLay() {
  std::shared_ptr<GrillScreen> g = grill();
  isMoving = true;
  // A slot has been remembered by now: releaseBurger calls this only when wasOnGrill is set, and
  // placeOnGrill sets that together with the slot.
  if (g && g->isGrillFree(spotOnGrillX, spotOnGrillY)) {
    targetX = g->slotX(spotOnGrillX);
    targetY = g->slotY(spotOnGrillY);
    g->grillArray[spotOnGrillY][spotOnGrillX] = std::static_pointer_cast<BurgerPatty>(shared_from_this());
    showCookTimer();
    return;
  }
  // Its slot went to another patty while it lay off the grid (let go at another station):
  // back to where it was picked up, still off the grid.
  targetX = lastX;
  targetY = lastY;
}

void BurgerPatty::throwAway() {
  Tracer::info("Throw away!");
  gameObj->soundManager->playCachedSound("boing.wav");
  if (gameObj->hud) gameObj->hud->removeContextTraining("trashgrill");
  if (std::shared_ptr<GrillScreen> g = grill()) g->animateTrashBin();
  // Comes last, as onDestroy drops the pictures and the container; callers must return right
  // after.
  destroy();
}

void BurgerPatty::putInCookedBin() {
  Tracer::info("Put in cooked bin!");
  std::shared_ptr<GrillScreen> g = grill();
  clip->removeFromParent();
  container = nullptr;
  // Ends the movement before the dial is shifted below; a running tween would pull the dial back
  // to timerTargetY.
  stopMoving();
  targetX = targetY = 0;
  spotOnGrillX = spotOnGrillY = -1;
  inCookedBin = true;
  gameObj->soundManager->playCachedSound("droptopping.wav");
  moveTimerForBuild();
  // Done before the handover, so the patty reaches the build station with no alarm left ringing at
  // the grill.
  removeAlertTimer();
  if (g) {
    g->animateFinishedBin();
    g->handToBuildStation(std::static_pointer_cast<BurgerPatty>(shared_from_this()));
  }
  gameObj->finishTrainingStep({13});
}

void BurgerPatty::startMoving() {
  // A second hook would run the movement twice a frame, so an existing one is kept.
  if (!tweenHook_) tweenHook_ = onFrame([this] { tweenBurger(); });
}

void BurgerPatty::stopMoving() {
  unhook(tweenHook_);
  isMoving = false;
}

void BurgerPatty::tweenBurger() {
  // The hook stays in place while paused, so the movement resumes from where it stopped.
  if (isDestroyed() || gameObj->isPaused || isDragging) return;
  const double dx = targetX - clip->x, dy = targetY - clip->y;
  // Covers half the remaining way each frame. The 45 units of a toss leave 22.5, 11.25 and so on;
  // in the seventh frame the distance is about 0.7, within the limit of 1 below, and the patty
  // snaps to its target.
  clip->x += dx / tweenSpeed;
  clip->y += dy / tweenSpeed;

  double s = clip->scaleY;
  if (isDroppingFromFlip) {
    s += (1 - s) / 2;
  } else if (isTossingForFlip) {
    s += (0.7 - s) / 2;
  } else if (currentStation() != "build") {
    s = 1;
  }
  clip->scaleY = s;
  // The dial sits inside the squashed clip, so the inverse scale keeps its shape: 0.7 for the
  // patty gives about 1.43 for the dial.
  timerClip->scaleY = s != 0 ? 1 / s : 1;
  timerClip->y += (timerTargetY - timerClip->y) / 2;

  if (std::abs(dx) > 1 || std::abs(dy) > 1) return;
  clip->x = targetX;
  clip->y = targetY;
  // The end of a toss is only half of the flip: isMoving and the hook are kept for the fall, which
  // also keeps cooking and presses off until the landing.
  if (!isTossingForFlip) stopMoving();

  std::shared_ptr<GrillScreen> g = grill();
  if (returningToStack) {
    if (g) {
      g->rawstack->gotoAndStop(art::grillScreenMC::rawstack::label_normal);
      gameObj->soundManager->playCachedSound("droptopping.wav");
      // The grill may end the patty here, so nothing on this path touches a member afterwards.
      g->removeRawBurger();
    } else {
      destroy();
    }
  } else if (isTossingForFlip) {
    // The sides change at the top of the toss. Adding the offset back then aims the patty at its
    // slot again, and swapping the two flags sends the next arrival to the landing branch.
    flipBurger();
    targetY += flipHeightOffset;
    timerTargetY = timerY;
    isTossingForFlip = false;
    isDroppingFromFlip = true;
    if (g) g->depthSortPatties();
  } else if (isDroppingFromFlip) {
    isTossingForFlip = isDroppingFromFlip = false;
    clip->scaleY = 1;
    timerClip->scaleY = 1;
    timerClip->y = timerY;
    playLandingSound();
    if (g) g->depthSortPatties();
  } else {
    playLandingSound();
    if (g) g->depthSortPatties();
  }
}

void BurgerPatty::playLandingSound() {
  // With no random source the pick is 0, which plays the first sound.
  const double pick = gameObj->random ? gameObj->random() : 0;
  gameObj->soundManager->playCachedSound(pick < 0.5 ? "landburger1.wav" : "landburger2.wav");
}

void BurgerPatty::moveTimerForBuild() {
  if (!timerClip) return;
  // A shift relative to the present place, so each further call would move the dial again.
  timerClip->x += 2;
  timerClip->y += 10;
}

void BurgerPatty::startDropping(const px::ContainerPtr& holder, double x, double y) {
  if (isDestroyed()) return;
  dropSpeed = DROP_START_SPEED;
  container = holder;
  if (holder) holder->addChild(clip);
  clip->x = x;
  clip->y = y;
  // Once on the burger the patty takes no more presses, so its own press handler cannot start a
  // drag there.
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  hideCookTimer();
  // The landing height comes from the build station's burger, which sets targetDropY.
}

void BurgerPatty::updateDropping() {
  if (isDestroyed() || !isDropping) return;
  // The speed rises before the step: from 10 the first frame moves 11, the next 12, up to 20 in
  // the tenth, 155 units in all, then 20 a frame.
  if (dropSpeed < DROP_MAX_SPEED) dropSpeed += DROP_ACCELERATION;
  clip->y += dropSpeed;
  if (clip->y >= targetDropY) {
    // A step of up to 20 can overshoot, so the patty is set exactly on the landing height.
    clip->y = targetDropY;
    isDropping = false;
    gameObj->soundManager->playCachedSound("droptopping.wav");
  }
}

double BurgerPatty::getCenter() const { return (clip ? clip->x : 0) + clipWidth / 2; }

// ---- Alarm timer ----------------------------------------------------------------------------

void BurgerPatty::addAlertTimer(int newType) {
  if (isDestroyed()) return;
  std::shared_ptr<GrillScreen> g = grill();
  if (hasTimer) {
    Tracer::debug("(Remove a previous timer)");
    if (alertTimerBitmap) alertTimerBitmap->removeFromParent();
    if (timerAlertType != "none") {
      // Must run while timerType still holds the old timer's type, which is overwritten below;
      // otherwise the wrong alarm would be stopped.
      if (g) g->stopAlarm(timerType);
      if (alertBubbleBitmap) alertBubbleBitmap->removeFromParent();
      alertBubbleBitmap = nullptr;
    }
    timerAlertType = "none";
    alertTimerBitmap = nullptr;
    alertTimerSheet = nullptr;
  }
  gameObj->soundManager->playCachedSound("release_button.wav");
  Tracer::debug("ADD A TIMER!: " + std::to_string(newType));
  alertTimerSheet = gameObj->bitmapManager->getCachedSheet(GrillScreen::timerSheetName(newType));
  alertTimerBitmap = CachedBitmapSheet::newBitmap(alertTimerSheet, 1);
  alertTimerBitmap->x = ALARM_TIMER_AT.x;
  alertTimerBitmap->y = ALARM_TIMER_AT.y;
  timerClip->addChild(alertTimerBitmap);
  timerAlertAnimationFrame = FIRST_ALARM_FRAME;
  timerType = newType;
  hasTimer = true;
  if (gameObj->hud && gameObj->hud->whichContextTraining == "grilltimer") {
    gameObj->userData->setTrained("grilltimer");
    gameObj->hud->removeContextTraining("grilltimer");
  }
}

void BurgerPatty::checkPattyTimer() {
  if (isDestroyed() || !hasTimer) return;
  const std::string alert =
      PattyCooking::chooseAlert(timerType, topTime, bottomTime, gameObj->totalCookTime, timerAlertType);
  // Only a change of alert starts anything; the same alert on later frames just goes on animating
  // below.
  if (alert != timerAlertType) timerAlert(alert);
  if (isDestroyed() || timerAlertType == "none") return;

  if (alertTimerBitmap && alertTimerSheet) {
    setSheetFrame(alertTimerBitmap, alertTimerSheet, timerAlertAnimationFrame);
    if (++timerAlertAnimationFrame > LAST_ALARM_FRAME) timerAlertAnimationFrame = FIRST_ALARM_FRAME;
  }
  if (alertBubbleBitmap) {
    // Bobs one unit per call around -30: down to -27, up to -33 and back, a cycle of 12 calls. It
    // runs from cookBurger, so it stands still whenever cooking does.
    alertBubbleBitmap->y += timerBubbleDir;
    if (alertBubbleBitmap->y >= timerBubbleTargetY + timerBubbleRange) {
      timerBubbleDir = -1;
    } else if (alertBubbleBitmap->y <= timerBubbleTargetY - timerBubbleRange) {
      timerBubbleDir = 1;
    }
  }
}

void BurgerPatty::timerAlert(const std::string& kind) {
  if (isDestroyed() || !hasTimer || kind == timerAlertType) return;
  Tracer::debug("----- ALERT: " + kind);
  std::shared_ptr<GrillScreen> g = grill();
  // Going from one alert straight to the next stops the old alarm before sounding the new one, so
  // each soundAlarm is matched by one stopAlarm.
  if (timerAlertType != "none" && g) g->stopAlarm(timerType);
  if (g) g->soundAlarm(timerType);
  timerAlertType = kind;
  if (!alertBubbleBitmap) {
    alertBubbleBitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
    timerClip->addChild(alertBubbleBitmap);
  }
  const CachedBitmapSheet* bubbles = gameObj->bitmapManager->getCachedSheet("timer_bubble_sheet");
  if (px::BitmapDataPtr frame = bubbles ? bubbles->getBitmapData(kind == "flip" ? 0 : 1) : nullptr)
    alertBubbleBitmap->bitmapData = frame;
  // Set after the picture, since the width depends on it; the bubble's right edge then lies at the
  // dial's centre line.
  alertBubbleBitmap->x = -alertBubbleBitmap->width();
  alertBubbleBitmap->y = timerBubbleTargetY;
}

void BurgerPatty::resetTimerState() {
  // Ends the alert but leaves the timer on the patty, back at its resting frame, so it can ring
  // again later.
  if (isDestroyed() || !hasTimer || timerAlertType == "none") return;
  if (std::shared_ptr<GrillScreen> g = grill()) g->stopAlarm(timerType);
  setSheetFrame(alertTimerBitmap, alertTimerSheet, 1);
  if (alertBubbleBitmap) alertBubbleBitmap->removeFromParent();
  alertBubbleBitmap = nullptr;
  timerAlertType = "none";
}

void BurgerPatty::removeAlertTimer() {
  if (isDestroyed()) return;
  // The press that began the drag has ended any alert; should one still ring, it stops here.
  resetTimerState();
  if (alertTimerBitmap) alertTimerBitmap->removeFromParent();
  alertTimerBitmap = nullptr;
  alertTimerSheet = nullptr;
  hasTimer = false;
}

// ---- The end --------------------------------------------------------------------------------

void BurgerPatty::onDestroy() {
  std::shared_ptr<GrillScreen> g = grill();
  // A ringing patty leaves the grill's alarm mix, so the loop falls silent with the last one.
  if (hasTimer && timerAlertType != "none" && g) g->stopAlarm(timerType);
  timerAlertType = "none";
  if (alertTimerBitmap) alertTimerBitmap->removeFromParent();
  if (alertBubbleBitmap) alertBubbleBitmap->removeFromParent();
  alertTimerBitmap = alertBubbleBitmap = nullptr;
  alertTimerSheet = nullptr;
  hasTimer = false;

  for (const px::BitmapPtr& piece : {bgBitmap, rangeBitmap, dialBitmap, flipCircleBitmap, flipTopBitmap,
                                     flipBottomBitmap, topBitmap, bottomBitmap})
    if (piece) piece->removeFromParent();
  bgBitmap = rangeBitmap = dialBitmap = flipCircleBitmap = flipTopBitmap = flipBottomBitmap = nullptr;
  topBitmap = bottomBitmap = nullptr;
  timerClip = range = dial = nullptr;
  line = nullptr;

  // The patty may end while a finger still holds it, and the stage must not go on dragging its
  // clip.
  if (clip) runtime().stage().stopDrag(clip.get());
  if (g) {
    // Empties the cell only if it still holds this patty; the remembered slot may belong to
    // another one by now.
    if (hasSlot()) g->grillArray[spotOnGrillY][spotOnGrillX] = nullptr;
    if (g->newRawBurger.refersTo(this)) g->newRawBurger = nullptr;
  }
  container = nullptr;
}

}  // namespace ph
