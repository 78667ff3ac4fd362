// The overlay of a working day, above whichever station is shown (hudMC on gameOverlay), and
// the director of every move between stations.
//
// Contents: the moves (startTransition, triggerTransition, finishTransition, startHUD and
// their state); the station buttons and markers; the rest of the overlay's controls, alerts
// and hints.
//
// A move is refused, not queued, while another runs, and also when this build has no
// station of that name (logged), so a request can never leave the day waiting for a slide
// that will not come. currentStation changes when the target starts sliding in, not when it
// has arrived. The move to "ending" activates nothing: it sets dayIsOver and ends the day,
// which destroys this HUD and every station before the call returns.
//
// The controls: the station buttons (the lobby, the grill and the build station only), the
// ticket arrows (which ticket hangs), the top panel (the rail of small tickets, which opens
// into the zoom row of large ones), pause and mute. The station buttons, pause and mute don't
// look at the pause flag; the arrows and the top panel refuse while paused. While the zoom
// row is open the station layer takes no presses and the station buttons and arrows refuse.
//
// The alerts: the doorbell (a customer came in, with the "doorbell" bonus, while the player is
// away from the lobby) and the grill alert (an alarm timer went off while away from the grill)
// blink by swapping the frame one bitmap each shows.
//
// The hints: at most one one-time hint shows at a time, in a trainingMC clip on top of the HUD
// that exists only while it shows (on the tutorial day the tutorial's clip is reused). Any
// move takes it away. Only "trashbuild", "trashgrill" and "grilltimer" can be tapped away.
#pragma once
#include <memory>
#include <string>

#include "core/GameKinds.h"
#include "core/GameObject.h"
#include "core/OwnedObject.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

namespace ph {

class CachedBitmapSheet;

class GameHUD : public GameObject {
 public:
  explicit GameHUD(GameModule& gameObj);

  // The station of each name, left to right in the row (and "ending", "none").
  static bool isStationName(const std::string& name);
  static DayObjectKind stationKind(const std::string& name);

  // --- moves between stations ------------------------------------------------------------
  std::string currentStation = "none";
  bool duringTransition = false;
  double transitionSpeed = 165;

  // Asks for a move; true when it was accepted (it is refused during a move and towards a
  // station this build does not have).
  bool startTransition(const std::string& target, int direction = 1);
  void triggerTransition();
  void finishTransition();
  void startHUD();
  void updateHUD();

  // --- station buttons and markers -------------------------------------------------------
  void hideStationButtons();
  void updateStationButtons();
  void clickStationLeft();
  void clickStationRight();

  // --- tickets, zoom row, alerts, sound, pause, hints ------------------------------------
  bool isZoomMode = false;
  px::Rect zoomScrollBounds{0, 0, 0, 0};
  bool isDraggingZoom = false;
  double zoomClickStartX = 0;
  double zoomMovedX = 0;
  int zoomTouchPointID = -1;
  CachedBitmapSheet* doorbellSheet = nullptr;
  CachedBitmapSheet* grillAlarmSheet = nullptr;
  px::BitmapPtr doorbellBitmap, grillAlarmBitmap;
  bool isShowingDoorbell = false;  // the lobby clears it when it starts sliding in
  bool isShowingGrillAlert = false;
  int doorbellFrame = 0, grillAlertFrame = 0;
  px::ClipPtr trainingClip;
  std::string whichContextTraining = "none";

  void changeActiveTicket(int direction, bool force = false);
  void closeZoomTickets();
  void showCustomerAlert();
  void showTimerAlert(int doneness = 0);
  void hideTimerAlerts();
  void updateMuteButton();
  void showContextTraining(const std::string& hintName);
  // No name, or the name of the hint showing, takes it away; another name changes nothing.
  void removeContextTraining(const std::string& hintName = "");
  void clickTicketLeft();
  void clickTicketRight();
  void clickZoomTickets();
  void clickScrollZoomedTickets(px::Event& event);
  void releaseScrollZoomedTickets(px::Event& event);
  void clickPause();
  void clickMute();
  void clickUnmute();
  void clickContextTraining();
  // Brings zoomMovedX up to date with the dragged row (each frame, and before a ticket in
  // the row asks whether a release chose it).
  void measureZoomDrag();

  // Where the tickets live: the side tray with the hanger, the rail's strip and its
  // highlight arrow, the zoom row's holder.
  px::ContainerPtr sideTray() const { return parts_.sideTray; }
  px::ContainerPtr railInside() const { return parts_.railInside; }
  px::DisplayObjectPtr hiliteArrow() const { return parts_.hiliteArrow; }
  px::ContainerPtr zoomHolder() const { return parts_.zoomHolder; }
  // The station markers at the bottom edge, which the serving station's bubbles line up with.
  px::ClipPtr pointOrder() const { return parts_.pointOrder; }
  px::ClipPtr pointBuild() const { return parts_.pointBuild; }

  // Where the zoom row may be dragged: x from W - Z to 0 while the row (Z wide) is at least as
  // wide as the view (W), else nowhere (a zero-width range at x 0); y stays.
  static px::Rect zoomScrollBoundsFor(double rowWidth, double visibleWidth, double y);
  // The hints a tap takes away ("trashbuild", "trashgrill", "grilltimer").
  static bool isTappableHint(const std::string& hintName);

 protected:
  void onDestroy() override;

 private:
  void clickTicketArrow(int direction);
  void setupScreen();
  void layOut();
  void setupAlerts();
  void runBlinker(bool running, int& frame, CachedBitmapSheet* sheet, const px::BitmapPtr& bitmap);
  void slideSideTray();
  void slideTopPanel();
  void openZoomTickets();
  void stopDraggingZoom();
  void dropHintClip();
  bool ticketControlsRefuse() const;
  // The root object's handle on the station of that name; nullptr when the build has none.
  OwnedPtr station(const std::string& name) const;
  bool stationButtonGate(bool right) const;

  struct Parts {
    px::ClipPtr stationLeft, stationRight;
    px::DisplayObjectPtr ticketLeft, ticketRight;
    px::ClipPtr pointOrder, pointGrill, pointBuild;
    px::DisplayObjectPtr hilite;
    px::DisplayObjectPtr topPanel, hiliteArrow;
    px::ContainerPtr railInside, sideTray, zoomHolder;
    px::DisplayObjectPtr pause, mute, unmute;
  } parts_;

  std::string transitionToScreen = "none";
  int transitionDirection = 1;

  HookId zoomPressHook_ = 0, zoomReleaseHook_ = 0, hintPressHook_ = 0;
};

}  // namespace ph
