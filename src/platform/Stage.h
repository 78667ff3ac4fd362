// The stage: the root of the display tree, in device pixels. It turns the backend's raw
// pointer and key input into the tree's events, runs drags, and sends the stage events.
#pragma once
#include <map>
#include <optional>
#include <set>

#include "DisplayObject.h"

namespace px {

class Stage : public Container {
 public:
  Stage();
  ~Stage() override;

  // Device pixels (the window's drawable size).
  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Changes the size and dispatches RESIZE on the stage when it differs.
  void setSize(int w, int h);

  // Background colour drawn under everything.
  std::uint32_t color = 0xFF000000;

  // Input kind. The game asks supportsTouch() once and listens for touch or mouse events.
  // Whichever it picks, both the mouse and touch screens work: the stage delivers each
  // physical press as exactly one event of the chosen kind (mouse presses as touch point 0
  // in touch mode; in mouse mode only the first finger down, as the mouse).
  enum class InputMode { Mouse, TouchPoint };
  void setInputMode(InputMode m) { mode_ = m; }
  InputMode inputMode() const { return mode_; }
  bool supportsTouch() const { return touchSupported_; }
  void setTouchSupported(bool s) { touchSupported_ = s; }

  // Raw input from the backend or a test, in stage coordinates. id 0 is the mouse;
  // touches use ids from 1. Each call dispatches at once: the target is the press target
  // under the point (the stage when nothing takes it), and the event bubbles from there to
  // the stage with localX / localY in each listener's space. A release always reaches the
  // stage's listeners, even when a handler below stopped it. A release or move without its
  // press (a finger that was not taken as the mouse) sends nothing; the mouse moving while
  // up sends MOUSE_MOVE in mouse mode and nothing in touch mode.
  void pointerDown(int id, double sx, double sy);
  void pointerUp(int id, double sx, double sy);
  void pointerMove(int id, double sx, double sy);
  void keyUp(int keyCode);
  // Application focus; ACTIVATE / DEACTIVATE go out only on a change.
  void setActive(bool active);
  bool isActive() const { return active_; }

  // Where a pointer is now (the mouse's last position for id 0).
  std::optional<Point> pointerPosition(int id) const;

  // Drags. The object follows pointer `id` (0 the mouse) keeping its offset from the
  // pointer (or with its origin under it when lockCenter, or when the pointer has not been
  // seen yet), within `bounds` in its parent's space when given. The object moves before
  // the move event is dispatched and keeps following until stopDrag. One object per
  // pointer; starting a new drag for an object replaces its old one.
  void startDrag(DisplayObject* obj, bool lockCenter = false, std::optional<Rect> bounds = {}, int id = 0);
  void stopDrag(DisplayObject* obj);
  bool isDragging(const DisplayObject* obj) const;

  // Keyboard focus is the stage itself; kept for the game's calls.
  void focus() {}

 private:
  void dispatchPointer(const char* type, int id, double sx, double sy);
  void updateDrags(int id, double sx, double sy);
  int width_ = 0, height_ = 0;
  InputMode mode_ = InputMode::Mouse;
  bool touchSupported_ = false;
  bool active_ = true;
  int mouseFinger_ = -1;  // in mouse mode, the finger standing in for the mouse
  bool mousePressed_ = false;
  std::set<int> touchesDown_;  // touch mode: points down now, the mouse (0) included
  int primaryTouch_ = -1;
  std::map<int, Point> pointers_;
  struct Drag {
    std::weak_ptr<DisplayObject> obj;
    int id = 0;
    Point offset;
    std::optional<Rect> bounds;
  };
  std::vector<Drag> drags_;
};

}  // namespace px
