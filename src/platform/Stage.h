// The stage: the root of the display tree, in device pixels. It turns the backend's raw
// pointer and key input into the tree's events, runs drags, and sends the stage events.
#pragma once
#include <map>
#include <optional>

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
  // touches use ids from 1. Each call dispatches at once.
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
  // pointer (or with its origin under it when lockCenter), within `bounds` in its parent's
  // space when given. One object per pointer; starting a new drag for an object replaces its
  // old one.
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
