/*
 * Runs the grill: raw patties are taken from a stack, cook in a grid of cells and are handed to
 * the build station, while grease, sizzle, bins, booster and alarm timers keep pace with them. The
 * constructor builds art, sounds and handlers; after that updateStation drives each frame, and
 * presses and releases change the state it reads. patties_ holds the station's patties wherever
 * they are, grillArray says which cell each lies in, and newRawBurger marks the one just taken. A
 * patty handed over leaves patties_ first, so one owner ends it. onDestroy sets ending_ before
 * anything else, then stops the sounds and ends the patties before it lets go of the art.
 */
#include "screens/GrillScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/BurgerPatty.h"
#include "models/CachedBitmapSheet.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"
#include "utils/ArtParts.h"
// The build station joins the build later; the hand-over asks it only once it is there.
#if __has_include("screens/BuildScreen.h")
#include "screens/BuildScreen.h"
#endif

namespace ph {

namespace mc = art::grillScreenMC;

namespace {
// The timer stands, in the grill clip, from the raw stack's x.
constexpr double WELL_STAND_Y = 147, RARE_STAND_Y = 205, MEDIUM_STAND_Y = 175, MEDIUM_STAND_DX = 40;
// Measured from the stand's own corner, because the shadow is the stand's child; one offset
// therefore serves all three stands.
constexpr px::Point STAND_SHADOW_AT{13, 41};
// A dragged timer's picture hangs this far up and left of the finger.
constexpr double DRAGGED_TIMER_OFFSET = -30;

}  // namespace

// Setting up here means the sizzle already runs before the station is first shown. Booster and
// timers stay hidden until initStationUpgrades has read the player's bonuses.
GrillScreen::GrillScreen(GameModule& game) : StationScreen(game, "grill") { setupScreen(); }

// The tag is also the bonus name that soundAlarm and stopAlarm look up in the user data, so it
// must match the names used in initStationUpgrades. Type 4, for example, gives "mediumtimer".
std::string GrillScreen::timerTag(int timerType) {
  switch (timerType) {
    case 2: return "raretimer";
    case 4: return "mediumtimer";
    case 6: return "welltimer";
    default: return "unknown";
  }
}

// Unlike timerTag, a number other than 2 or 4 falls through to the well-done sheet here, as it
// does in standOf, so picture and stand agree with each other.
const char* GrillScreen::timerSheetName(int timerType) {
  if (timerType == 2) return "timer_rare_sheet";
  if (timerType == 4) return "timer_medium_sheet";
  return "timer_welldone_sheet";
}

// ---- Set-up -------------------------------------------------------------------------------

void GrillScreen::setupScreen() {
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  rawstack = from.clip(mc::rawstack::path);
  pattyholder = from.container(mc::pattyholder::path);
  greaseholder = from.container(mc::greaseholder::path);
  trash = from.container(mc::trash::path);
  finished = from.container(mc::finished::path);
  booster_btn = from.object(mc::booster_btn::path);
  boostfx = from.clip(mc::boostfx::path);

  // Must come before buildTimerStands, which takes the stands' x from the raw stack that this call
  // moves.
  layOutBins();
  buildGrease();

  onPress(rawstack, [this](px::Event& e) { grabRawBurger(e); });
  onPress(booster_btn, [this](px::Event& e) { clickBooster(e); });
  // Not bound to the button, so a finger that slid off it before lifting still ends the boost;
  // releaseBooster sorts out whose finger it was.
  onRelease([this](px::Event& e) { releaseBooster(e); });

  boostfx->visible = false;
  // The effect is decoration and must not take presses meant for what lies under it.
  boostfx->mouseEnabled = false;
  boostfx->mouseChildren = false;
  // Shown by the day's upgrades only.
  booster_btn->visible = false;

  // Started at volume 0 and left running; updateSizzle sets the volume from the number of patties,
  // so the sound need not be restarted when the grill fills or empties.
  grillSound = gameObj->soundManager->playSound("grillburger.wav", true, 0);
  buildTimerStands();

  BitmapManager& sheets = *gameObj->bitmapManager;
  finishedBinSheet = sheets.getCachedSheet("build_finished_bin_sheet");
  trashBinSheet = sheets.getCachedSheet("build_trash_bin_sheet");
  finishedBinBitmap = CachedBitmapSheet::newBitmap(finishedBinSheet, 0);
  trashBinBitmap = CachedBitmapSheet::newBitmap(trashBinSheet, 0);
  finished->addChild(finishedBinBitmap);
  trash->addChild(trashBinBitmap);
}

void GrillScreen::layOutBins() {
  // The bins' widths are the art's, before their pictures go in.
  const BinLayout b =
      binLayout(gameObj->OFFSCREEN_LEFT, gameObj->OFFSCREEN_RIGHT, trash->width(), finished->width());
  trash->x = b.trashX;
  finished->x = b.finishedX;
  rawstack->x = b.rawStackX;
  returnToStackTargetX = b.returnToStackTargetX;
  // The layout moves the stack sideways only, so the height still comes from the art.
  returnToStackTargetY = rawstack->y;
  cookedBinBounds = b.cookedBinBounds;
  garbageBinBounds = b.garbageBinBounds;
}

void GrillScreen::buildGrease() {
  cachedGreaseSheet = gameObj->bitmapManager->getCachedSheet("burger_grease_sheet");
  for (int r = 0; r < grillAmountHigh; ++r) {
    for (int c = 0; c < grillAmountWide; ++c) {
      grillArray[r][c] = nullptr;
      px::BitmapPtr grease = CachedBitmapSheet::newBitmap(cachedGreaseSheet, 0);
      // Columns step along x and rows along y: row 1, column 2 lies two grillSizingX right of and
      // one grillSizingY below the start. The arrays are indexed row first.
      grease->x = greaseStartX + c * grillSizingX;
      grease->y = greaseStartY + r * grillSizingY;
      greaseholder->addChild(grease);
      greaseArray[r][c] = grease;
      // This is a running counter, not a picture number; updateGrease turns it into a frame with
      // greaseFrame.
      greaseFrameArray[r][c] = 0;
    }
  }
}

// Returns the stand and hands its two pictures back through the reference parameters, so that
// onDestroy can release them along with it.
px::ContainerPtr GrillScreen::makeTimerStand(int timerType, double x, double y, px::BitmapPtr& timerBitmap,
                                             px::BitmapPtr& shadow) {
  BitmapManager& sheets = *gameObj->bitmapManager;
  auto stand = px::make<px::Container>();
  shadow = CachedBitmapSheet::newBitmap(sheets.getCachedSheet("grill_timer_shadow"), 0);
  shadow->x = STAND_SHADOW_AT.x;
  shadow->y = STAND_SHADOW_AT.y;
  // Added before the timer so that it is drawn behind it.
  stand->addChild(shadow);
  timerBitmap = CachedBitmapSheet::newBitmap(sheets.getCachedSheet(timerSheetName(timerType)), 0);
  stand->addChild(timerBitmap);
  stand->x = x;
  stand->y = y;
  // Shown by the day's upgrades only.
  stand->visible = false;
  clip->addChild(stand);
  // The type is captured by value, so one handler body serves every stand and grabTimer learns
  // which was pressed.
  onPress(stand, [this, timerType](px::Event& e) { grabTimer(e, timerType); });
  return stand;
}

void GrillScreen::buildTimerStands() {
  const double x = rawstack->x;
  timer_welldone = makeTimerStand(6, x, WELL_STAND_Y, timer_welldone_bitmap, shadow_welldone);
  timer_rare = makeTimerStand(2, x, RARE_STAND_Y, timer_rare_bitmap, shadow_rare);
  // Added last, so it is drawn in front of the other two where they overlap; it stands 40 to the
  // right and between them in height.
  timer_medium = makeTimerStand(4, x + MEDIUM_STAND_DX, MEDIUM_STAND_Y, timer_medium_bitmap, shadow_medium);
}

px::ContainerPtr GrillScreen::standOf(int timerType) const {
  if (timerType == 2) return timer_rare;
  if (timerType == 4) return timer_medium;
  return timer_welldone;
}

void GrillScreen::initStationUpgrades() {
  if (isDestroyed()) return;
  const UserData& user = *gameObj->userData;
  booster_btn->visible = user.hasBonus("boostbutton");
  timer_rare->visible = user.hasBonus("raretimer");
  timer_medium->visible = user.hasBonus("mediumtimer");
  timer_welldone->visible = user.hasBonus("welltimer");
}

// ---- The slide --------------------------------------------------------------------------------

bool GrillScreen::acceptsPresses() const { return !isDestroyed() && !isDeactivating; }

void GrillScreen::prepareActivating(int /*direction*/) {
  if (gameObj->hud) gameObj->hud->hideTimerAlerts();
  // updateStation leaves the grease alone while the station is not active, so one step here brings
  // pictures and counters into line with the cells before the grill slides in.
  updateGrease();
}

void GrillScreen::prepareDeactivating(int /*direction*/) {
  // Ends a boost without the button's click. A timer in hand is simply dropped: it neither lands
  // on a patty nor flies back to its stand.
  endBoosting(false);
  cancelTimerDrag();
  stopHeldPattiesFollowing();
}

// Again once it has left, for a leave that came without the slide-out first.
void GrillScreen::leaveStation() { stopHeldPattiesFollowing(); }

// Once the grill starts to slide away its units no longer follow the finger: a held patty
// stays where the player last saw it, or a finger moving during the slide would carry it out
// of view for good.
void GrillScreen::stopHeldPattiesFollowing() {
  for (const std::shared_ptr<BurgerPatty>& patty : patties_)
    if (patty && patty->isDragging) patty->stopFollowing();
}

// ---- One frame ----------------------------------------------------------------------------

void GrillScreen::updateStation() {
  if (isDestroyed()) return;
  // Only the grease waits for the station to be active. The cooking and the steps after it do not
  // ask, so patties left on the grill go on cooking.
  if (isActive) updateGrease();

  // The booster doubles the cooking given in each frame: 30 frames with it held cook as much as 60
  // without.
  const double amount = isBoosting ? 2 : 1;
  for (int r = 0; r < grillAmountHigh; ++r)
    for (int c = 0; c < grillAmountWide; ++c)
      if (std::shared_ptr<BurgerPatty> patty = grillArray[r][c].get()) patty->cookBurger(amount);
  // Asked again because the patties' own code has just run, and the steps below use members that
  // onDestroy clears.
  if (isDestroyed()) return;

  updateReturningTimer();
  updateSizzle();
  updateBins();
  pruneEndedPatties();
}

void GrillScreen::updateSizzle() {
  // Two values come back: grillVolume is carried into the next frame's calculation, while volume
  // is what is played now, with isActive taken into account.
  const Sizzle s = sizzle(grillVolume, getTotalPattiesOnGrill(), isActive);
  grillVolume = s.grillVolume;
  if (grillSound) runtime().sound().setVolume(grillSound, s.volume);
}

void GrillScreen::updateBins() {
  auto step = [](bool& animating, int& index, const px::BitmapPtr& bitmap, const CachedBitmapSheet* sheet) {
    if (!animating) return;
    // Shown before the index moves on, so entry 0 is seen and the index is in range whenever it is
    // read. After the last entry the picture stays as it is and the index returns to 0 for the
    // next run.
    CachedBitmapSheet::showFrame(bitmap, sheet, FINISHED_FRAMES[index]);
    if (++index >= static_cast<int>(FINISHED_FRAMES.size())) {
      animating = false;
      index = 0;
    }
  };
  step(finishedAnimating, finishedFrameIndex, finishedBinBitmap, finishedBinSheet);
  step(trashAnimating, trashFrameIndex, trashBinBitmap, trashBinSheet);
}

void GrillScreen::updateGrease() {
  if (isDestroyed()) return;
  for (int r = 0; r < grillAmountHigh; ++r) {
    for (int c = 0; c < grillAmountWide; ++c) {
      int& k = greaseFrameArray[r][c];
      // isGrillFree takes the column first, the reverse of the arrays' order. The counter is a
      // reference, so the new value is kept for the next step.
      k = greaseStep(k, !isGrillFree(c, r), isBoosting);
      CachedBitmapSheet::showFrame(greaseArray[r][c], cachedGreaseSheet, greaseFrame(k));
    }
  }
}

void GrillScreen::quietSoundWhenPaused() {
  // Silences the loop without stopping it; the next updateSizzle sets the volume again.
  if (grillSound) runtime().sound().setVolume(grillSound, 0);
}

// ---- Grid ---------------------------------------------------------------------------------

int GrillScreen::getTotalPattiesOnGrill() const {
  int n = 0;
  for (const auto& row : grillArray)
    for (const Ref<BurgerPatty>& cell : row) n += cell ? 1 : 0;
  return n;
}

bool GrillScreen::isGrillFree(int column, int row) const {
  // A cell outside the grid counts as not free, so a false answer does not prove that a patty lies
  // there.
  if (!onGrid({column, row})) return false;
  return !grillArray[row][column];
}

void GrillScreen::depthSortPatties() {
  if (isDestroyed()) return;
  // Cells are walked row by row from the top, so a lower patty covers the one above it. Patties in
  // rows 0 and 2 get depths 0 and 1; empty cells leave no gap.
  int next = 0;
  for (const auto& row : grillArray) {
    for (const Ref<BurgerPatty>& cell : row) {
      std::shared_ptr<BurgerPatty> patty = cell.get();
      // setChildIndex needs a child of this very holder, so a patty whose clip is gone or hangs
      // elsewhere is passed over.
      if (!patty || !patty->clip || patty->clip->parent() != pattyholder.get()) continue;
      if (patty->isDragging) {
        // A held patty goes above all the others and does not use up a number from next.
        pattyholder->setChildIndex(patty->clip.get(), pattyholder->numChildren() - 1);
      } else {
        pattyholder->setChildIndex(patty->clip.get(), next++);
      }
    }
  }
}

// ---- Raw stack ----------------------------------------------------------------------------

void GrillScreen::grabRawBurger(const px::Event& press) {
  if (!acceptsPresses()) return;
  const bool free = !gameObj->isPaused && !gameObj->tutorialRunning();
  // A matching training step is enough by itself, even while the game is paused. Steps 10 to 13
  // also ask for an empty grill, so a second patty cannot join the first.
  const bool tutorialAllows =
      gameObj->isTraining({9}) || (gameObj->isTraining({10, 11, 12, 13}) && getTotalPattiesOnGrill() == 0);
  if (!free && !tutorialAllows) return;
  // One raw patty at a time: until newRawBurger is cleared, a further press is logged and dropped
  // before the stack's animation starts.
  if (std::shared_ptr<BurgerPatty> out = newRawBurger.get()) {
    Tracer::error("Already A Raw Burger!: BurgerPatty at " + StringUtility::numberText(out->clip->x) + "," +
                  StringUtility::numberText(out->clip->y));
    return;
  }
  rawstack->gotoAndPlay(mc::rawstack::label_raise);
  // The finger's point in the grill's own units, where the patty is centred.
  const px::Point at = pattyholder->globalToLocal({press.stageX, press.stageY});
  // The patty is placed by its top left corner, hence half its size is taken off: were it 60 wide,
  // a finger at 200 would give x 170.
  auto patty = std::make_shared<BurgerPatty>(*gameObj, pattyholder, MathUtility::roundHalfUp(at.x - PATTY_WIDTH / 2),
                                             MathUtility::roundHalfUp(at.y - PATTY_HEIGHT / 2), true, &press);
  patties_.push_back(patty);
  newRawBurger = patty;
}

void GrillScreen::removeRawBurger() {
  std::shared_ptr<BurgerPatty> out = newRawBurger.get();
  // Cleared before destroy runs, so code called from there finds no raw patty out; the local
  // pointer keeps the object alive until it is done.
  newRawBurger = nullptr;
  if (out) out->destroy();
  pruneEndedPatties();
}

void GrillScreen::pruneEndedPatties() {
  for (auto* list : {&patties_, &waitingForBuild_})
    std::erase_if(*list, [](const std::shared_ptr<BurgerPatty>& p) { return !p || p->isDestroyed(); });
}

// ---- Bins ---------------------------------------------------------------------------------

void GrillScreen::animateTrashBin() {
  trashAnimating = true;
  trashFrameIndex = 0;
}

void GrillScreen::animateFinishedBin() {
  finishedAnimating = true;
  finishedFrameIndex = 0;
}

void GrillScreen::handToBuildStation(const std::shared_ptr<BurgerPatty>& patty) {
  if (isDestroyed() || !patty) return;
  // Taken off the list before the build station gets it, or onDestroy would end a patty that the
  // grill no longer owns.
  std::erase(patties_, patty);
  const bool queued = askLater<DayObjectKind::BuildScreen>(
      gameObj->buildScreen,
      [&patty](auto& build) {
        build.addPattyToQueue(patty);
        return true;
      },
      false);
  if (queued) return;
  // Nothing is lost: the grill keeps it, and ends it with the day.
  Tracer::info("No build station to take the cooked patty; it waits at the grill.");
  waitingForBuild_.push_back(patty);
}

// ---- Booster ------------------------------------------------------------------------------

void GrillScreen::clickBooster(const px::Event& press) {
  // Stricter than the raw stack and the timers: the booster also needs the station to be active.
  if (!acceptsPresses() || !isActive) return;
  isBoosting = true;
  boostfx->visible = true;
  // Remembered so that another finger lifting elsewhere does not end the boost.
  boosterTouchPointID = pointerOf(press);
  gameObj->soundManager->playCachedSound("press_machine_button.wav");
  // A loop still held here must stop before its handle is overwritten, because afterwards nothing
  // could reach it.
  if (boostSound) runtime().sound().stop(boostSound);
  boostSound = gameObj->soundManager->playSound("boosting.wav", true, 1);
  gameObj->userData->setTrained("boostbutton");
  if (gameObj->hud) gameObj->hud->removeContextTraining("boostbutton");
}

void GrillScreen::releaseBooster(const px::Event& release) {
  if (isDestroyed() || !isBoosting || pointerOf(release) != boosterTouchPointID) return;
  endBoosting(true);
}

void GrillScreen::endBoosting(bool withSound) {
  // Returning early lets prepareDeactivating call this without asking first, and keeps the release
  // click from sounding when no boost was on.
  if (!isBoosting) return;
  isBoosting = false;
  boostfx->visible = false;
  if (withSound) gameObj->soundManager->playCachedSound("release_button.wav");
  if (boostSound) runtime().sound().stop(boostSound);
  boostSound = {};
}

// ---- Alarm timers -------------------------------------------------------------------------

void GrillScreen::grabTimer(const px::Event& press, int timerType) {
  // One timer is dragged at a time, since picture, type and finger are each kept in a single
  // member. The stand stays where it is; what moves is a new picture.
  if (!acceptsPresses() || isDraggingTimer) return;
  gameObj->soundManager->playCachedSound("grabtopping.wav");
  draggingWhichTimerType = timerType;
  draggingTimer = CachedBitmapSheet::newBitmap(gameObj->bitmapManager->getCachedSheet(timerSheetName(timerType)), 0);
  // The picture is shifted inside its container, so the container's own origin stays under the
  // finger and releaseTimer can use it as the drop point.
  draggingTimer->x = draggingTimer->y = DRAGGED_TIMER_OFFSET;
  draggingTimerClip = px::make<px::Container>();
  draggingTimerClip->mouseEnabled = false;
  draggingTimerClip->mouseChildren = false;
  draggingTimerClip->addChild(draggingTimer);
  const px::Point at = clip->globalToLocal({press.stageX, press.stageY});
  draggingTimerClip->x = at.x;
  draggingTimerClip->y = at.y;
  clip->addChild(draggingTimerClip);
  timerTouchPointID = pointerOf(press);
  // The true locks the container's origin to the pointer, and the empty bounds leave the drag
  // unlimited.
  runtime().stage().startDrag(draggingTimerClip.get(), true, {}, timerTouchPointID);
  // Hooked for the length of the drag; releaseTimer and cancelTimerDrag both take it off again.
  if (!timerReleaseHook_) timerReleaseHook_ = onRelease([this](px::Event& e) { releaseTimer(e); });
  isDraggingTimer = true;
}

void GrillScreen::releaseTimer(const px::Event& release) {
  if (isDestroyed() || !isDraggingTimer || pointerOf(release) != timerTouchPointID) return;
  runtime().stage().stopDrag(draggingTimerClip.get());
  unhook(timerReleaseHook_);
  const double x = draggingTimerClip->x, y = draggingTimerClip->y;
  const Cell cell = timerCell(x, y);
  // onGrid is asked first because a drop beside the grill gives a cell that must not index the
  // array.
  std::shared_ptr<BurgerPatty> patty = onGrid(cell) ? grillArray[cell.row][cell.column].get() : nullptr;
  if (patty) {
    // The cell decides, whatever its patty is doing: lying, sliding, flipping or held.
    patty->addAlertTimer(draggingWhichTimerType);
    draggingTimer->removeFromParent();
  } else {
    // Only one timer can fly back at a time, so one still on its way is removed at once.
    if (returningTimer) returningTimer->removeFromParent();
    returningTimer = draggingTimer;
    returningWhichTimerType = draggingWhichTimerType;
    clip->addChild(returningTimer);
    // The picture moves from the container into the clip, so its offset must be added to the
    // container's position to keep it in place: a container at 200 leaves the picture at 170.
    returningTimer->x = x + DRAGGED_TIMER_OFFSET;
    returningTimer->y = y + DRAGGED_TIMER_OFFSET;
  }
  draggingTimer = nullptr;
  draggingTimerClip->removeFromParent();
  draggingTimerClip = nullptr;
  isDraggingTimer = false;
}

void GrillScreen::cancelTimerDrag() {
  if (!isDraggingTimer) return;
  unhook(timerReleaseHook_);
  if (draggingTimerClip) {
    runtime().stage().stopDrag(draggingTimerClip.get());
    draggingTimerClip->removeFromParent();
  }
  draggingTimerClip = nullptr;
  draggingTimer = nullptr;
  isDraggingTimer = false;
}

void GrillScreen::updateReturningTimer() {
  if (!returningTimer) return;
  const px::ContainerPtr stand = standOf(returningWhichTimerType);
  // Measured before the move and tested after it. From 100 away the distances read 100, 50, 25,
  // 12.5, 6.25, 3.13 and 1.56, so the timer is removed on the seventh frame.
  const double dx = stand->x - returningTimer->x, dy = stand->y - returningTimer->y;
  returningTimer->x += dx / 2;
  returningTimer->y += dy / 2;
  if (std::abs(dx) <= 2 && std::abs(dy) <= 2) {
    returningTimer->removeFromParent();
    returningTimer = nullptr;
    gameObj->soundManager->playCachedSound("release_button.wav");
  }
}

// ---- Alarm --------------------------------------------------------------------------------

void GrillScreen::soundAlarm(int timerType) {
  if (isDestroyed() || !gameObj->userData->hasBonus(timerTag(timerType))) return;
  if (gameObj->hud) gameObj->hud->showTimerAlert(timerType);
  // A count, not a flag, because several patties can ring at once. stopAlarm applies the same
  // bonus test, so an alarm that was not counted here is not taken off there.
  ++alarmsRunning;
  updateAlarmSound();
}

void GrillScreen::stopAlarm(int timerType) {
  if (isDestroyed() || !gameObj->userData->hasBonus(timerTag(timerType))) return;
  // Held at 0, so a stop without a matching start cannot cancel out a later alarm.
  alarmsRunning = std::max(0, alarmsRunning - 1);
  updateAlarmSound();
}

void GrillScreen::updateAlarmSound() {
  // The loop is restarted at each change because its volume depends on how many alarms ring; going
  // from two to one starts it again with the volume for one.
  if (alarmSound) runtime().sound().stop(alarmSound);
  alarmSound = {};
  // alarmsRunning is reset late in onDestroy, so ending_ keeps a patty that is ending from
  // starting the loop again in the meantime.
  if (alarmsRunning > 0 && !ending_) {
    alarmSound = gameObj->soundManager->playSound("timeralarm.wav", true,
                                                  alarmVolume(alarmsRunning, alarmBaseVolume, alarmExtraVolume));
  }
}

void GrillScreen::stopSounds() {
  px::SoundSystem& sound = runtime().sound();
  if (grillSound) sound.stop(grillSound);
  if (alarmSound) sound.stop(alarmSound);
  // Empty handles turn later volume changes and stops into no-ops. The booster's sound is not
  // handled here; onDestroy stops it separately.
  grillSound = alarmSound = {};
  Tracer::info("Sounds destroyed.");
}

// ---- The end ------------------------------------------------------------------------------

void GrillScreen::onDestroy() {
  ending_ = true;
  StationScreen::onDestroy();

  cancelTimerDrag();
  for (const px::ContainerPtr& stand : {timer_rare, timer_medium, timer_welldone})
    if (stand) stand->removeFromParent();
  timer_rare = timer_medium = timer_welldone = nullptr;
  timer_rare_bitmap = timer_medium_bitmap = timer_welldone_bitmap = nullptr;
  shadow_rare = shadow_medium = shadow_welldone = nullptr;
  if (returningTimer) returningTimer->removeFromParent();
  returningTimer = nullptr;
  if (finishedBinBitmap) finishedBinBitmap->removeFromParent();
  if (trashBinBitmap) trashBinBitmap->removeFromParent();
  finishedBinBitmap = trashBinBitmap = nullptr;

  stopSounds();
  // A booster still held (the day ended under another finger) must not loop on.
  if (boostSound) runtime().sound().stop(boostSound);
  boostSound = {};
  isBoosting = false;

  // Every patty the station still owns, wherever it is: on the grid, held, flying back,
  // or waiting for a build station this build does not have.
  std::vector<std::shared_ptr<BurgerPatty>> owned;
  // Swapped out so that patties_ is already empty while the patties end; a call back into the
  // station cannot then change the list being walked.
  owned.swap(patties_);
  owned.insert(owned.end(), waitingForBuild_.begin(), waitingForBuild_.end());
  waitingForBuild_.clear();
  for (const std::shared_ptr<BurgerPatty>& patty : owned)
    if (patty) patty->destroy();
  // The cells are emptied after the patties have ended, so their code can still find the grid as
  // it was.
  for (auto& row : grillArray) row.fill(nullptr);
  for (auto& row : greaseArray) {
    for (px::BitmapPtr& grease : row) {
      if (grease) grease->removeFromParent();
      grease = nullptr;
    }
  }
  newRawBurger = nullptr;
  alarmsRunning = 0;
  // The art goes last, because the patties were made with pattyholder and the steps above still
  // work on what hangs in it.
  rawstack = nullptr;
  pattyholder = greaseholder = trash = finished = nullptr;
  booster_btn = nullptr;
  boostfx = nullptr;
}

}  // namespace ph
