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
// The rail of tickets, the zoom row, the ticket arrows, pause, mute, the blinking alerts and
// the one-time hint clip are declared here with what they need while the tickets are not in
// the build: their press handlers are not hooked yet and their per-frame work is empty.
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

 private:
  void setupScreen();
  void layOut();
  // The root object's handle on the station of that name; nullptr when the build has none.
  OwnedPtr station(const std::string& name) const;
  bool stationButtonGate(bool right) const;

  struct Parts {
    px::ClipPtr stationLeft, stationRight;
    px::DisplayObjectPtr ticketLeft, ticketRight;
    px::ClipPtr pointOrder, pointGrill, pointBuild;
    px::DisplayObjectPtr hilite;
    px::DisplayObjectPtr topPanel, railInside, hiliteArrow;
    px::DisplayObjectPtr sideTray, zoomHolder;
    px::DisplayObjectPtr pause, mute, unmute;
  } parts_;

  std::string transitionToScreen = "none";
  int transitionDirection = 1;
};

}  // namespace ph
