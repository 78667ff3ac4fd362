// One patty: made at a press on the grill's raw stack, cooked one side at a time in a slot of
// the grill, flipped by a tap, dragged between slots, back to the stack, into the trash or into
// the cooked-patty bin, which hands it to the build station's queue; from there it falls onto
// a burger.
//
// Contents: cooking and its pictures (the two sides, the cook dial); handling (press, release
// and its drop rules, the patty's own per-frame movement with the two halves of a flip, the
// fall onto the burger); the alarm timer stuck on it; its end.
//
// The grill (GrillScreen) makes and owns every patty until it hands one to the build station
// or the patty ends; the patty reads and writes its own cell of the grill's grid. The cooking
// runs in the grill's update of the main loop; the movements on the patty's own frame
// handler, which stands still while the game is paused. The rules themselves (stages, dial,
// alarm choice, drop slots) are plain functions in PattyCooking and GrillRules.
#pragma once
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "platform/BitmapData.h"

namespace ph {

class CachedBitmapSheet;
class GrillScreen;

class BurgerPatty : public GameObject {
 public:
  // The patty, its picture's top-left corner at (x, y) inside `container` (none: not shown
  // yet). With startDragging the given press takes hold of it at once: the raw patty is held
  // by the finger that took it from the stack.
  BurgerPatty(GameModule& gameObj, px::ContainerPtr container, double x, double y, bool startDragging = false,
              const px::Event* press = nullptr);

  // ---- Cooking ----
  double topTime = 0;     // frames credited to the side facing up
  double bottomTime = 0;  // frames credited to the side on the grill; only it gains time
  double accuracyTotalTime = 0;  // the total at serving (setTimeForSorting)
  int timeDivisions = 8;
  std::string type = "patty";

  // One frame of cooking (amount 1, or 2 while the booster is held); nothing while the patty
  // is moved, held or flipped. Day one adds one more a frame.
  void cookBurger(double amount = 1);
  // Swaps the sides, with the squash of the toss.
  void flipBurger();
  double getTotalTime() const { return topTime + bottomTime; }
  void setTimeForSorting() { accuracyTotalTime = getTotalTime(); }
  void updateBurgerGraphic();
  void setupCookTimer();
  void updateCookTimer();
  void showCookTimer();
  void hideCookTimer();

  // The pictures: both sides behind the art's children, the lower side's in front.
  px::BitmapPtr topBitmap, bottomBitmap;
  CachedBitmapSheet* topCachedSheet = nullptr;
  CachedBitmapSheet* bottomCachedSheet = nullptr;
  // The cook dial (the art's `timer`) and what goes into it.
  px::ContainerPtr timerClip, range, dial;
  px::DisplayObjectPtr line;
  px::BitmapPtr bgBitmap, rangeBitmap, dialBitmap, flipCircleBitmap, flipTopBitmap, flipBottomBitmap;
  CachedBitmapSheet* timerBGSheet = nullptr;
  CachedBitmapSheet* timerRangeSheet = nullptr;
  CachedBitmapSheet* timerFlipMeterSheet = nullptr;
  double rangeRotation = 0;

  // ---- Handling ----
  px::ContainerPtr container;  // the grill's pattyholder; none in the build station's queue
  double targetX = 0, targetY = 0;
  double clipWidth = 86, clipHeight = 46;
  bool isDragging = false;
  bool isMoving = false;
  bool isTossingForFlip = false;
  bool isDroppingFromFlip = false;
  double flipHeightOffset = 45;
  double tweenSpeed = 2;
  double timerY = 6;
  double timerFlipHeightOffset = 20;
  double timerTargetY = 6;
  double clickTime = 0;
  double lastX = 0, lastY = 0;
  double timeForFlipThreshold = 30;  // frames of the main loop
  double moveForFlipThreshold = 30;  // units
  int myTouchPointID = 0;
  int spotOnGrillX = -1, spotOnGrillY = -1;  // the slot remembered; see hasSlot()
  bool wasOnGrill = false;
  bool returningToStack = false;
  bool inCookedBin = false;
  int whichBuildSlot = -1;  // written by the build station
  int spacing = 12;
  int padding = 28;
  double dropSpeed = 0;
  double targetDropY = 320;
  bool isDropping = true;  // until the patty has landed on a burger

  // The fall onto a burger, at the speeds of a falling topping.
  static constexpr double DROP_START_SPEED = 10;
  static constexpr double DROP_MAX_SPEED = 20;
  static constexpr double DROP_ACCELERATION = 1;

  // Whether the patty lies in a slot of the grid: only when the cell it remembers holds it.
  bool hasSlot() const;

  void setupBurger(bool startDragging, const px::Event* press);
  // The press handler (also called by set-up with the stack's press).
  void clickBurger(const px::Event* press);
  void releaseBurger(const px::Event& release);
  // The grill is leaving the stage under the finger: the held patty stays where the grill
  // showed it (a finger moving during the slide or over another station would carry it out
  // of the grill's view for good); the hold itself still ends at the release.
  void stopFollowing();
  // One frame of the patty's own movement.
  void tweenBurger();
  void moveTimerForBuild();
  // The build station drops the patty onto its burger: into `holder` at (x, y).
  void startDropping(const px::ContainerPtr& holder, double x, double y);
  void updateDropping();
  double getCenter() const;

  // ---- Alarm timer ----
  bool hasTimer = false;
  int timerType = 2;  // 2 rare, 4 medium, 6 well done
  std::string timerAlertType = "none";  // "none", "flip" or "done"
  CachedBitmapSheet* alertTimerSheet = nullptr;
  px::BitmapPtr alertTimerBitmap;
  px::BitmapPtr alertBubbleBitmap;
  int timerAlertAnimationFrame = 2;
  double timerBubbleTargetY = -30;
  double timerBubbleRange = 3;
  double timerBubbleDir = 1;

  void addAlertTimer(int type);
  void checkPattyTimer();
  void timerAlert(const std::string& kind);
  void resetTimerState();
  void removeAlertTimer();

 protected:
  void onDestroy() override;

 private:
  // The grill while it stands (nullptr once it is gone).
  std::shared_ptr<GrillScreen> grill() const;
  std::string currentStation() const;
  double gameplayTimer() const;
  void startMoving();
  void stopMoving();
  void placeOnGrill(int column, int row, bool hadSlot);
  void backToSlotOrWhereItLay();
  void throwAway();
  void putInCookedBin();
  void offerHint();
  void playLandingSound();
  void setSheetFrame(const px::BitmapPtr& bitmap, const CachedBitmapSheet* sheet, int frame);

  HookId releaseHook_ = 0;
  HookId tweenHook_ = 0;
  bool following_ = false;
};

}  // namespace ph
