// The lobby, the station "order": the dining room with the furniture the player has bought,
// the three customer lines, the take-order bubble over the customer at the counter, the open
// and closed signs, the worker peeking in from the left and the critic's ribbon.
//
// Its clip (orderScreenMC) rests at x OFFSCREEN_LEFT, so its x 0 is the visible left edge.
// The backdrop is drawn once a day (initStationUpgrades) into a bitmap of its own.
//
// The lobby also ends the day: when it opens with the whole line-up come and gone and no
// ticket left, it counts 80 frames (from the start of its slide in, paused frames not
// counted), sets dayIsOver and slides out to "ending". The last step of that slide ends the
// day and destroys the lobby inside its own update; readyToEnd keeps the rest of that update
// off its visuals, and the update returns as soon as the slide step has ended the day.
#pragma once
#include <memory>

#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "screens/StationScreen.h"

namespace ph {

class OrderScreen : public StationScreen {
 public:
  explicit OrderScreen(GameModule& gameObj);

  // Line geometry, in the line holders' units; the customers and their manager read it.
  double orderLineTargetX = 105, orderLineTargetY = 150;
  double leaveLineTargetX = 140, leaveLineTargetY = 180;
  double waitLineTargetX = 141, waitLineTargetY = 65;
  double customerSpacing = 85;
  double offScreenX = 515;  // the visible width + 35: where customers enter and leave

  // The bubble bobs one unit every buttonTimerMax frames between 103 and 107.
  double buttonCentreY = 105, buttonOffsetMax = 2;
  int buttonTimer = 0, buttonTimerMax = 3, buttonDir = 1;

  bool shouldCloseSign = false;
  double signUpY = 270, signDownY = 320;

  px::BitmapPtr workerBitmap;
  double workerStartX = -82, workerStartY = 100;
  double workerTargetX = -12, workerTargetY = 152;

  bool isWaitingToEnd = false;
  int endingTimer = 0, endingTimerMax = 80;
  bool readyToEnd = false;

  px::BitmapDataPtr bgBMP;
  px::BitmapPtr bgBitmap;

  // The holders the customers' figures live in.
  px::ContainerPtr orderlineHolder() const { return parts_.orderline; }
  px::ContainerPtr leavelineHolder() const { return parts_.leaveline; }
  px::ContainerPtr waitlineHolder() const { return parts_.waitline; }

  void initStationUpgrades() override;
  void showTakeOrderBubble(bool closer = false);
  void hideTakeOrderBubble();
  void clickTakeOrder();
  void startClosingSign();

 protected:
  void beforeActivating(int direction) override;
  void prepareActivating(int direction) override;
  std::string activatingMusic() const override;
  void arriveStation() override;
  void updateStation() override;
  void onDestroy() override;

 private:
  void setupScreen();
  void offerHint();
  void bobBubble();
  void lowerSigns();
  void peekWorker();
  void countDownToEnd();

  struct Parts {
    px::ContainerPtr bgholder, orderline, leaveline, waitline;
    px::ClipPtr takeOrder;
    px::DisplayObjectPtr openSign, closedSign, ribbon;
  } parts_;
};

}  // namespace ph
