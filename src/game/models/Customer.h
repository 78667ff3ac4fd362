// One customer of the day: who it is, what it orders today, when it came in and when its
// order was taken, and its two pictures: the small walking figure in the lobby's lines and
// the large portrait at the take-order view and the serving station.
//
// Made by the customer manager at spawn time (which then puts it at the back of the order
// line); it walks in from the right, queues, walks out after ordering and comes back into
// the wait line. Positions are in the lobby's line holders' units. Figures walk whatever
// station is shown; pictures and heights change only while the station they belong to is
// the HUD's current one ("order" for the figure, "takeOrder" for the talking portrait,
// "giveOrder" for the reaction).
//
// destroy() may come twice (the manager at the day's end, the take-order view for the
// customer whose order it was taking) and after the manager's own: the second call does
// nothing, and the sheets are freed once, by the manager.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "data/CustomerOrder.h"
#include "platform/BitmapData.h"

namespace ph {

class CachedBitmapSheet;

class Customer : public GameObject {
 public:
  // Small-sheet frames and heights of a walk, one entry a frame.
  static constexpr std::array<int, 28> walkAnimCycleFrames = {0, 0, 0, 0, 1, 1, 2, 5, 5, 5, 5, 2, 1, 1,
                                                              0, 0, 0, 0, 3, 3, 4, 4, 4, 4, 4, 4, 3, 3};
  static constexpr std::array<int, 28> walkAnimOffsets = {4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3,
                                                          4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3};
  static constexpr std::array<int, 16> standAnimCycleFrames = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
  // Large-sheet frames while talking.
  static constexpr std::array<int, 49> talkAnimCycleFrames = {
      15, 15, 15, 15, 14, 14, 14, 13, 13, 13, 2,  2,  2,  2,  14, 14, 14, 15, 15, 15, 2,  2,  2,  13, 13,
      15, 15, 15, 14, 14, 13, 13, 13, 2,  2,  2,  2,  2,  15, 15, 15, 15, 2,  2,  14, 14, 13, 13, 13};

  // A reaction: large-sheet frames and height offsets from receiveOrderY (negative is up),
  // played once and held on the last entry.
  struct Reaction {
    const int* frames;
    const int* offsets;
    int length;
  };
  // The table of "overjoyed", "happy", "worried", "upset" or "pissed"; length 0 for any other.
  static Reaction reactionTable(const std::string& reaction);

  static constexpr double LOBBY_FIGURE_WIDTH = 115;

  Customer(GameModule& gameObj, int customerType, int managerIndex);

  int customerType = 1;
  std::string customerName = "Some Guy";
  bool isCloser = false;
  OrderList order;
  int timeEntered = 0;
  int timeOrderTaken = 0;
  int managerIndex = 0;
  std::shared_ptr<CachedBitmapSheet> lobbyBitmapSheet, orderBitmapSheet;
  px::BitmapPtr lobbyBitmap;  // the walking figure
  px::BitmapPtr orderBitmap;  // the portrait
  std::string currentLine;    // "orderline", "leaveline" or "waitline"
  bool isWalking = false;
  int walkDir = -1;
  double walkSpeed = 3;
  double targetX = 0, targetY = 0;
  int walkAnimFrame = 0, standAnimFrame = 0;
  bool isTalking = false;
  int talkAnimFrame = 0;
  double receiveOrderY = 39;
  std::string whichReaction;
  bool isReacting = false;
  int reactFrame = 0;

  void updateCustomer();
  void shiftInOrderLine(double x);
  void shiftInWaitLine(double x);
  void moveToTakeOrder();
  void startTalking();
  void stopTalking();
  void moveToLeaveLine();
  void moveToWaitLine();
  void moveToReceiveOrder();
  // The highest doneness among the order's patties; 0 without one.
  int getLongestPattyTime() const;
  static int getLongestPattyTime(const OrderList& order);

 protected:
  void onDestroy() override;

 private:
  void showFigureFrame(int frame);
  void showPortraitFrame(int frame);
  void enterLobby();
  bool atFrontOfOrderLine() const;
  void showBubbleIfAtCounter();
};

}  // namespace ph
