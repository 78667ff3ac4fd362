// The grill station: a grid of three by three slots, the raw stack at the left edge, the trash
// and the cooked-patty bin along the bottom, and the bought booster and alarm-timer stands.
//
// Contents: the station's slide (StationScreen's common steps plus the grill's own); one frame
// (cooking, grease, a timer flying back, the sizzle, the bins); the stack; the patties' calls
// into the grill (grid, layering, bins, the hand-over to the build station); the booster; the
// alarm timers and their mixed alarm; the end of the day.
//
// Cooking never waits for the player: every patty lying in a slot cooks in every unpaused
// frame of the day, whether the grill is shown or not. The station makes every patty (at a
// press on the stack) and owns it until it hands the patty to the build station or the patty
// ends; destroy() ends every patty it still owns, wherever it is (held, flying back, on the
// grid, waiting for a build station).
//
// Presses on the stack and on patties are ignored while the station slides out, so no patty
// can take or leave a slot while the grill is leaving; a patty "has a slot" only while its
// cell holds it (BurgerPatty::hasSlot).
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Ref.h"
#include "models/GrillRules.h"
#include "platform/BitmapData.h"
#include "platform/Sound.h"
#include "screens/StationScreen.h"

namespace ph {

class BurgerPatty;
class CachedBitmapSheet;

class GrillScreen : public StationScreen, public GrillRules {
 public:
  explicit GrillScreen(GameModule& gameObj);

  void setupScreen();
  void initStationUpgrades() override;
  // Silences the sizzle at once; the HUD's pause button calls it before the menu opens.
  void quietSoundWhenPaused();
  void stopSounds();

  // ---- Art parts the patties and the tutorial use ----
  px::ClipPtr rawstack;
  px::ContainerPtr pattyholder, greaseholder, trash, finished;
  px::DisplayObjectPtr booster_btn;
  px::ClipPtr boostfx;

  // ---- Grid ----
  // [row][column]: the patty lying in the slot, or none. The patties write their own cells.
  std::array<std::array<Ref<BurgerPatty>, 3>, 3> grillArray{};
  int getTotalPattiesOnGrill() const;
  bool isGrillFree(int column, int row) const;
  // Restacks the patty pictures: the grid back to front, under anything held or off the grid.
  void depthSortPatties();

  // Drop targets, set from the art and the view's width at construction.
  double returnToStackTargetX = 0, returnToStackTargetY = 0;
  double cookedBinBounds = 0, garbageBinBounds = 0;

  // ---- Raw stack ----
  Ref<BurgerPatty> newRawBurger;  // taken from the stack and not yet placed
  void grabRawBurger(const px::Event& press);
  // Destroys the raw patty that is out (it has flown back onto the stack).
  void removeRawBurger();

  // ---- Bins ----
  void animateTrashBin();
  void animateFinishedBin();
  // The cooked-patty bin hands the patty to the build station's queue; the grill lets go of it.
  void handToBuildStation(const std::shared_ptr<BurgerPatty>& patty);
  CachedBitmapSheet* trashBinSheet = nullptr;
  CachedBitmapSheet* finishedBinSheet = nullptr;
  px::BitmapPtr trashBinBitmap, finishedBinBitmap;
  bool trashAnimating = false, finishedAnimating = false;
  int trashFrameIndex = 0, finishedFrameIndex = 0;

  // ---- Grease ----
  std::array<std::array<px::BitmapPtr, 3>, 3> greaseArray{};
  std::array<std::array<int, 3>, 3> greaseFrameArray{};
  CachedBitmapSheet* cachedGreaseSheet = nullptr;
  void updateGrease();

  // ---- Sizzle ----
  px::SoundChannel grillSound;
  double grillVolume = 0;  // the level last set while the station was active

  // ---- Booster ----
  bool isBoosting = false;
  int boosterTouchPointID = 0;
  px::SoundChannel boostSound;
  void clickBooster(const px::Event& press);
  void releaseBooster(const px::Event& release);

  // ---- Alarm timers ----
  px::ContainerPtr timer_rare, timer_medium, timer_welldone;
  px::BitmapPtr timer_rare_bitmap, timer_medium_bitmap, timer_welldone_bitmap;
  px::BitmapPtr shadow_rare, shadow_medium, shadow_welldone;
  bool isDraggingTimer = false;
  px::BitmapPtr draggingTimer;
  px::ContainerPtr draggingTimerClip;
  int timerTouchPointID = 0;
  int draggingWhichTimerType = 2;
  px::BitmapPtr returningTimer;
  int returningWhichTimerType = 2;
  void grabTimer(const px::Event& press, int timerType);
  void releaseTimer(const px::Event& release);

  // ---- Alarm ----
  int alarmsRunning = 0;
  px::SoundChannel alarmSound;
  double alarmBaseVolume = 0.5;
  double alarmExtraVolume = 0.2;
  // A patty's alert began (or changed) and ended; for a timer the player does not own, nothing.
  void soundAlarm(int timerType);
  void stopAlarm(int timerType);
  void updateAlarmSound();

  // The upgrade tag of a timer type: "raretimer", "mediumtimer", "welltimer" or "unknown".
  static std::string timerTag(int timerType);
  // The timer sheet of a type: rare for 2, medium for 4, well done for any other.
  static const char* timerSheetName(int timerType);

  // Every patty the station still owns (for tests and the end of the day).
  const std::vector<std::shared_ptr<BurgerPatty>>& ownedPatties() const { return patties_; }
  // Patties the cooked-patty bin took while this build has no build station.
  const std::vector<std::shared_ptr<BurgerPatty>>& pattiesWaitingForBuild() const { return waitingForBuild_; }

 protected:
  void prepareActivating(int direction) override;
  void prepareDeactivating(int direction) override;
  void leaveStation() override;
  void updateStation() override;
  void onDestroy() override;

 private:
  void stopHeldPattiesFollowing();
  void layOutBins();
  void buildGrease();
  void buildTimerStands();
  px::ContainerPtr makeTimerStand(int timerType, double x, double y, px::BitmapPtr& timerBitmap,
                                  px::BitmapPtr& shadow);
  px::ContainerPtr standOf(int timerType) const;
  void endBoosting(bool withSound);
  void cancelTimerDrag();
  void updateReturningTimer();
  void updateSizzle();
  void updateBins();
  void pruneEndedPatties();
  bool acceptsPresses() const;

  std::vector<std::shared_ptr<BurgerPatty>> patties_;
  std::vector<std::shared_ptr<BurgerPatty>> waitingForBuild_;
  HookId timerReleaseHook_ = 0;
  bool ending_ = false;  // destroy() is under way: alarms only count down
};

}  // namespace ph
