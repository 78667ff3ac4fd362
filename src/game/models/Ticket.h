// One order ticket: the player's written copy of one customer's order, made by the ticket
// manager when the take-order view starts an order.
//
// It lives on the HUD in two forms at once: the large picture in `clip`, which hangs on the
// hanger inside the side tray (one ticket at a time), flies into the zoom row or is dragged
// onto the finished burger's tray; and the small picture in `smallClip` on the rail, in the
// slot its number gives. `clip`'s origin is the ticket's anchor: every position below refers
// to it, and it follows the finger during a drag.
//
// While the order is spoken every row is covered; drawTicketDetails uncovers one row at a
// time and finishDrawingTicket takes the covers off and lets the rail show the written
// picture. Both pictures are drawn once, into bitmap data of the ticket's own.
//
// Only the hanging ticket can be picked up, at the build station, with no move running, the
// zoom row closed and the burger finished. A ticket on a tray belongs to that burger: it
// takes no presses, no zoom row and no hanger until the burger hands it back after serving
// (TicketManager::removeTicket).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "data/CustomerOrder.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

namespace ph {

class Customer;
class TicketManager;

class Ticket : public GameObject {
 public:
  // --- plain rules ------------------------------------------------------------------------
  // The sheet piece of a layer: its identifier, or for a patty "rare" (2), "medium" (4) or
  // "welldone" (any other doneness).
  static std::string pieceName(const OrderLayer& layer);
  // The cover of row `row`: "redcovertop" for the ninth, else red and white in turn.
  static std::string coverKind(int row);
  // Rail slot of ticket n.
  static double railX(int ticketNumber, double lineX = 27, double lineSpacing = 22);
  // The anchor's x of place `index` (from 0) of a zoom row of `count` tickets: centred in
  // the visible width while the row fits, else from 6 units in from the visible left edge.
  static double zoomRowX(int index, int count, double visibleLeft, double visibleRight, double ticketWidth = 89,
                         double spacing = 6);
  // The scale of a dragged (or returning) ticket at `distance` from its place on the tray.
  static double scaleNearTray(double distance, double trayScale = 0.46);
  // Whether a ticket released with its anchor at `anchor` (HUD units) lands on the tray.
  static bool dropHitsTray(px::Point anchor, double trayX, double trayWidth, double screenHeight);
  // Whether a press may pick a ticket up.
  struct PickUpState {
    std::string station;  // the HUD's current station
    bool duringTransition = false;
    bool burgerIsDone = false;
    bool zoomOpen = false;
    bool hanging = false;  // the ticket is the manager's hangerTicket
    bool onTray = false;
  };
  static bool canPickUp(const PickUpState& state);

  // --- the ticket -------------------------------------------------------------------------
  Ticket(GameModule& gameObj, int customerType, int ticketNumber, Ref<Customer> customer = {});

  int customerType = 1;  // the serving station calls the waiting customer by it
  int ticketNumber = 1;
  Ref<Customer> customer;  // the customer whose order this is, while it lives
  OrderList order;

  bool isMoving = false;
  bool isMovingToHanger = false, isLeavingHanger = false, isReturningToHanger = false;
  bool isZooming = false, isUnzooming = false;
  bool isDragging = false;
  bool isOnTray = false;
  int myTouchPointID = 0;
  double targetX = 0, targetY = 0;

  px::BitmapDataPtr largeBitmapData, smallBitmapData;
  px::BitmapPtr largeBitmap, smallBitmap;
  px::ClipPtr smallClip;
  std::vector<px::BitmapPtr> coverParts;  // one a row, bottom first, until the order is spoken

  // Layout, in the side tray's units for the hanger and in the rail's for the slots.
  double hangerX = -50, hangerY = 153;
  double hangerOffscreenX = 44;  // 71 on a notched phone
  double hangerSpeed = 2;        // every eased move covers 1 / hangerSpeed of what is left
  double zoomY = 153;
  double zoomSpacing = 6;
  double lineX = 27, lineSpacing = 22;
  double lineDownY = 30, lineUpY = 33;
  double trayScale = 0.46;
  double largeToppingX = 4, largeToppingY = 194, largeToppingSpacing = 24;
  double smallToppingX = 2, smallToppingY = 33, smallToppingSpacing = 4;
  double ticketClipOffsetX = -44, ticketClipOffsetY = -110;
  double trayOffsetX = 28, trayOffsetY = 58;

  void setupTicket();
  void createBitmaps();
  void drawTicketDetails(int row);
  void finishDrawingTicket();
  // Whether rows are still covered (the order is being spoken).
  bool isCovered() const { return !coverParts.empty(); }

  // The eased moves. moveToHanger(true) puts the ticket on the hanger at once; moveToLine(true)
  // gives up the hanger but leaves the ticket where it is (in the zoom row).
  void moveToHanger(bool immediate = false);
  void moveToLine(bool stay = false);
  void returnToHanger();
  void moveToTray();
  void showZoom(int index, int count);
  void hideZoom();
  void updateTicket();

  // Input: a press on `clip`, a release anywhere while dragged, a release on `clip` while
  // in the zoom row.
  void clickTicket(px::Event& event);
  void releaseTicket(px::Event& event);
  void selectZoomedTicket(px::Event& event);
  // Starts the drag under `pointer` (clickTicket calls it once its gate lets the press through).
  void pickUp(int pointer);

 protected:
  void onDestroy() override;

 private:
  std::shared_ptr<TicketManager> manager() const;
  bool isHanging() const;
  void showOnHangerInRail();
  void stopDragging();

  HookId releaseHook_ = 0;
  HookId zoomReleaseHook_ = 0;
};

}  // namespace ph
