// The day's floor composed from the generated art roughly as the game lays it out: the lobby
// with its drawn backdrop and customers in the three lines, the take-order view with a
// portrait, and the HUD with tickets on the rail and the hanger. The art tests measure
// these scenes; with PATTYHAUS_ART_PREVIEW set to a folder they also write them as PNGs.
#pragma once
#include <set>
#include <string>

#include "platform/Clip.h"
#include "platform/sdl/Headless.h"

namespace arttest {

class FloorScenes {
 public:
  // A view as wide as the given number of logical units (480 to 640), 320 high, drawn at
  // two device pixels a unit.
  explicit FloorScenes(int visibleWidth);

  px::sdl::Headless& headless() { return *headless_; }
  double left() const { return left_; }
  double right() const { return right_; }

  // The layers the game's root object keeps, at the logical origin.
  px::ContainerPtr gameStage, gameOverlay;

  // The lobby at rest, its backdrop drawn with the named furniture shown; `customers` small
  // figures in each line. Returns the lobby's clip.
  px::ClipPtr lobby(const std::set<std::string>& furniture, int customers, bool ribbon);
  // The take-order view at rest, a customer speaking with an item in the bubble.
  px::ClipPtr takeOrder(bool closer);
  // The HUD at a station, laid out as the game lays it out, with `tickets` tickets issued
  // (the last one hanging).
  px::ClipPtr hud(const std::string& station, int tickets);

  // The HUD's zoom row opened with its tickets spread out (the top panel down, the rail up).
  void openZoomRow(const px::ClipPtr& hudClip, int tickets);
  // A one-time hint shown on the HUD, its finger put on its edge as the HUD puts it.
  px::ClipPtr hint(const px::ClipPtr& hudClip, const std::string& label);

  // The HUD's layout of the pause and mute buttons and of the outer markers.
  double pauseX(double width) const;
  double muteX(double width) const;
  double markerOrderX() const;
  double markerBuildX() const;

  // Writes the stage as PNG to the preview folder when one is set; true when written.
  bool preview(const std::string& name);
  // The same for a close-up: the logical rectangle from (x, y), `units` wide, fills the view.
  bool closeUp(const std::string& name, double x, double y, double units);

 private:
  px::ContainerPtr bigTicket(int number);
  px::DisplayObjectPtr sheetFrame(const std::string& image, int frame, int w, int h, int perRow = 1000);
  void addImage(const std::string& name, const std::string& path);
  std::unique_ptr<px::sdl::Headless> headless_;
  px::ContainerPtr root_;
  double left_ = 0, right_ = 480;
};

}  // namespace arttest
