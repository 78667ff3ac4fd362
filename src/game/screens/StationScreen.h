// What every station of the day has in common (the lobby, the take-order view, the grill, the
// build station and the serving station): one clip that lives on gameStage only while it is
// shown or sliding, and the slide in two halves that the HUD directs.
//
// A move: the HUD calls deactivateScreen on the shown station, which slides out at the HUD's
// transitionSpeed and, once out, calls finishDeactivating; that takes the clip off the layer
// and asks the HUD to triggerTransition, which has the target activateScreen. The target
// slides in and calls finishActivating, which tells the HUD to finishTransition.
//
// Direction 1 moves a clip towards larger x, -1 towards smaller; any other value is read as
// -1, so every slide ends. A soft edge (blurLeftEdgeMC or blurRightEdgeMC) lies over the
// side of the station that faces the station coming next or being left, for the length of
// the slide.
//
// A station adds its own steps through the hooks below and never changes the order of the
// common ones. Its updateScreen runs every unpaused frame, shown or not: the slide step
// first, then the station's own work (updateStation), which is skipped once the slide has
// ended the day (the lobby's slide out to "ending" destroys every station in its last step).
#pragma once
#include <string>

#include "core/GameObject.h"
#include "platform/Clip.h"

namespace ph {

class StationScreen : public GameObject {
 public:
  // Where a station clip stands, in logical units of the stage.
  struct SlidePositions {
    double shown;      // the end of a slide in
    double offLeft;    // wholly out of view on the left
    double offRight;   // wholly out of view on the right
    double leftEdge;   // x inside the clip of the left soft edge
    double rightEdge;  // x inside the clip of the right soft edge
  };
  static constexpr double SCREEN_WIDTH = 480;
  static constexpr double MAX_SCREEN_OFFSET = 80;
  static constexpr double MAX_SCREEN_WIDTH = 640;
  static constexpr double DEFAULT_TRANSITION_SPEED = 165;

  // The lobby lays its content out from the visible left edge (x 0 of its clip is the edge);
  // the other stations in stage units, from 80 units left of the stage to 80 right of it.
  static bool laysOutFromVisibleLeft(const std::string& station) { return station == "order"; }
  static SlidePositions slidePositionsFor(bool fromVisibleLeft, double offscreenLeft, double offscreenRight);
  // The music track a station selects as it starts sliding in ("" for a name of no station).
  static std::string musicTrackFor(const std::string& station);
  // Every direction other than 1 moves left.
  static int slideDirection(int direction) { return direction == 1 ? 1 : -1; }

  // The station's name: "order", "takeOrder", "grill", "build" or "giveOrder".
  const std::string stationName;

  bool isActive = false;        // on the station layer: sliding in, shown or sliding out
  bool isActivating = false;    // sliding in
  bool isDeactivating = false;  // sliding out
  double transitionTargetX = 0;
  int transitionDir = 0;
  px::ClipPtr blurClip;  // the soft edge laid over the station during a slide

  void activateScreen(int direction = 0);
  void deactivateScreen(int direction = 0);
  void finishActivating();
  void finishDeactivating();
  void updateScreen();
  virtual void initStationUpgrades() {}

  SlidePositions slidePositions() const;

 protected:
  // `clip` is the subclass's to make, in its constructor.
  StationScreen(GameModule& gameObj, std::string stationName);

  // activateScreen: before the common steps, and after them (the station's preparation;
  // the music of activatingMusic() is selected right after it, unless that is "").
  virtual void beforeActivating(int /*direction*/) {}
  virtual void prepareActivating(int /*direction*/) {}
  virtual std::string activatingMusic() const { return musicTrackFor(stationName); }
  // deactivateScreen, after the common steps: end any drag or held button.
  virtual void prepareDeactivating(int /*direction*/) {}
  // finishDeactivating: the leaving work, once the clip is off the layer and before the HUD
  // is asked to bring the next station in.
  virtual void leaveStation() {}
  // finishActivating: before the HUD hears that the move is over, and after.
  virtual void beforeArriving() {}
  virtual void arriveStation() {}
  // The station's own work of a frame, after the slide step.
  virtual void updateStation() {}

  // Stations that override this call it first.
  void onDestroy() override;

 private:
  void placeSoftEdge(bool left);
  void removeSoftEdge();
  double transitionSpeed() const;
};

}  // namespace ph
