/*
 * Turns raw pointer, key, focus and size changes into events on the display tree. A pointer call
 * first updates the recorded position and press state, then moves dragged objects, and last
 * dispatches, so handlers see the new state. In mouse mode one finger may act as pointer 0; in
 * touch mode each pressed id is tracked by itself. Drags hold their objects weakly and look up the
 * parent's space at each move.
 */
#include "Stage.h"

#include <algorithm>

namespace px {

namespace {

bool isRelease(const char* type) {
  // Compared as string_view, since comparing the bare pointers would test addresses and not the
  // text.
  return std::string_view(type) == EventType::MOUSE_UP || std::string_view(type) == EventType::TOUCH_END;
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::setSize(int w, int h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  Event e(EventType::RESIZE);
  e.target = e.currentTarget = this;
  dispatchEvent(e);
}

void Stage::pointerDown(int id, double sx, double sy) {
  pointers_[id] = {sx, sy};
  if (mode_ == InputMode::TouchPoint) {
    // Tracked in touch mode too, because pointerUp drops a mouse release that has no press.
    if (id == 0) mousePressed_ = true;
    // The first point down while no other is, is the primary one.
    if (touchesDown_.empty()) primaryTouch_ = id;
    // Inserted after the test for the primary touch, which needs the set as it was before this
    // press.
    touchesDown_.insert(id);
    updateDrags(id, sx, sy);
    dispatchPointer(EventType::TOUCH_BEGIN, id, sx, sy);
    return;
  }
  if (id == 0) {
    mousePressed_ = true;
  } else {
    if (mouseFinger_ != -1) return;  // only the first finger stands in for the mouse
    mouseFinger_ = id;
    // The finger's position is copied to pointer 0, so a drag started with the default id follows
    // it.
    pointers_[0] = {sx, sy};
  }
  updateDrags(0, sx, sy);
  dispatchPointer(EventType::MOUSE_DOWN, 0, sx, sy);
}

void Stage::pointerUp(int id, double sx, double sy) {
  if (mode_ == InputMode::TouchPoint) {
    if (id == 0) {
      if (!mousePressed_) return;
      mousePressed_ = false;
      pointers_[0] = {sx, sy};
    } else {
      // A lifted finger has no position any more, whereas the mouse keeps its last one.
      pointers_.erase(id);
    }
    // erase returns how many ids it removed; 0 means there was no matching press, so nothing is
    // sent.
    if (!touchesDown_.erase(id)) return;
    updateDrags(id, sx, sy);
    dispatchPointer(EventType::TOUCH_END, id, sx, sy);
    return;
  }
  if (id == 0) {
    pointers_[0] = {sx, sy};
    if (!mousePressed_) return;
    mousePressed_ = false;
  } else {
    pointers_.erase(id);
    if (id != mouseFinger_) return;
    // Cleared before the dispatch, so the next finger down can take over as the mouse.
    mouseFinger_ = -1;
    pointers_[0] = {sx, sy};
  }
  updateDrags(0, sx, sy);
  dispatchPointer(EventType::MOUSE_UP, 0, sx, sy);
}

void Stage::pointerMove(int id, double sx, double sy) {
  if (mode_ == InputMode::TouchPoint) {
    bool down = touchesDown_.count(id) > 0;
    // A mouse that is up still has its position recorded, so a later startDrag can use it.
    if (id == 0 || down) pointers_[id] = {sx, sy};
    if (!down) return;  // a hovering mouse is no touch
    updateDrags(id, sx, sy);
    dispatchPointer(EventType::TOUCH_MOVE, id, sx, sy);
    return;
  }
  if (id != 0) {
    if (id != mouseFinger_) {
      if (pointers_.count(id)) pointers_[id] = {sx, sy};
      return;
    }
    pointers_[id] = {sx, sy};
  }
  pointers_[0] = {sx, sy};
  updateDrags(0, sx, sy);
  dispatchPointer(EventType::MOUSE_MOVE, 0, sx, sy);
}

void Stage::keyUp(int keyCode) {
  Event e(EventType::KEY_UP);
  e.keyCode = keyCode;
  e.target = e.currentTarget = this;
  dispatchEvent(e);
}

void Stage::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  Event e(active ? EventType::ACTIVATE : EventType::DEACTIVATE);
  e.target = e.currentTarget = this;
  dispatchEvent(e);
}

std::optional<Point> Stage::pointerPosition(int id) const {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return std::nullopt;
  return it->second;
}

void Stage::dispatchPointer(const char* type, int id, double sx, double sy) {
  DisplayObject* hit = pressTargetAt({sx, sy});
  if (!hit) hit = this;
  // The path is held first: handlers may take objects out of the tree or end them.
  struct Step {
    DisplayObject* obj;
    std::shared_ptr<DisplayObject> keep;  // empty for an object not held by a shared pointer
  };
  std::vector<Step> path;
  // Built from the hit object up to the root, which is also the order of dispatch.
  for (DisplayObject* o = hit; o; o = o->parent()) path.push_back({o, o->weak_from_this().lock()});
  Event e(type);
  e.target = hit;
  e.stageX = sx;
  e.stageY = sy;
  e.touchPointId = id;
  e.isPrimaryTouchPoint = mode_ == InputMode::Mouse || id == primaryTouch_;
  for (const auto& step : path) {
    DisplayObject* o = step.obj;
    // Stopping a release on its way still lets the stage hear it, so a press never stays
    // stuck for want of its release.
    if (e.propagationStopped && !(o == this && isRelease(type))) continue;
    e.currentTarget = o;
    // Worked out for each listener just before its call, so it reflects any move made by an
    // earlier handler.
    Point local = o->globalToLocal({sx, sy});
    e.localX = local.x;
    e.localY = local.y;
    o->dispatchEvent(e);
  }
}

void Stage::startDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds, int id) {
  if (!obj) return;
  // Two removals keep the list one to one: first the object's old drag on any pointer, then
  // whatever other object this pointer was dragging.
  stopDrag(obj);
  drags_.erase(std::remove_if(drags_.begin(), drags_.end(), [&](const Drag& d) { return d.id == id; }), drags_.end());
  Drag d;
  d.obj = obj->weak_from_this();
  d.id = id;
  d.bounds = bounds;
  std::optional<Point> at = pointerPosition(id);
  if (at && !lockCenter) {
    Point p = obj->parent() ? obj->parent()->globalToLocal(*at) : *at;
    // With the object at x = 100 and the pointer at 130 in the parent's space, the offset is -30;
    // when the pointer reaches 150 the object goes to 120.
    d.offset = {obj->x - p.x, obj->y - p.y};
  }
  drags_.push_back(d);
  // Applies the bounds or the centring at once, without waiting for the next move.
  if (at) updateDrags(id, at->x, at->y);
}

void Stage::stopDrag(DisplayObject* obj) {
  drags_.erase(std::remove_if(drags_.begin(), drags_.end(),
                              [&](const Drag& d) {
                                auto o = d.obj.lock();
                                // Drags whose object no longer exists are dropped on the way.
                                return !o || o.get() == obj;
                              }),
               drags_.end());
}

bool Stage::isDragging(const DisplayObject* obj) const {
  for (const auto& d : drags_) {
    auto o = d.obj.lock();
    if (o && o.get() == obj) return true;
  }
  return false;
}

void Stage::updateDrags(int id, double sx, double sy) {
  for (const auto& d : drags_) {
    if (d.id != id) continue;
    auto o = d.obj.lock();
    if (!o) continue;
    // x and y are in the parent's space, so the stage point is converted there; an object without
    // a parent uses stage coordinates directly.
    Point p = o->parent() ? o->parent()->globalToLocal({sx, sy}) : Point{sx, sy};
    double nx = p.x + d.offset.x, ny = p.y + d.offset.y;
    if (d.bounds) {
      // std::clamp needs its low end not above its high end; the max ensures that for bounds of
      // negative width, which then pin the object to bounds->x.
      nx = std::clamp(nx, d.bounds->x, std::max(d.bounds->x, d.bounds->right()));
      ny = std::clamp(ny, d.bounds->y, std::max(d.bounds->y, d.bounds->bottom()));
    }
    o->x = nx;
    o->y = ny;
  }
}

}  // namespace px
