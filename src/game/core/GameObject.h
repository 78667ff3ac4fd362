// The one lifetime of every screen and day object (stations, the HUD, the managers,
// customers, tickets, patties, burgers, toppings, the between-day screens).
//
// - The constructor gets the root object; the object builds its visuals in `clip` and hooks
//   its listeners through the helpers below, never by hand, so that destroy() can find them.
// - destroy() is the one way out: the class's own onDestroy() runs first (while everything
//   is still reachable), then every hook comes off, the clip leaves the display tree, the
//   references are cleared and the memory is handed to the runtime to be freed after the
//   current frame. A second call does nothing; isDestroyed() answers.
// - Listeners run only while the object is not destroyed, even one already queued in a
//   dispatch when a handler before it ended the object.
// - In debug and sanitizer builds, freeing an object that still holds a hook (destroy() was
//   skipped) stops the program with a message.
//
// Input follows one rule for fingers:
//   onTap:   the mouse, or the first finger down on a touch screen. The screens outside the
//            day (title, save slots, intro) take taps only.
//   onPress: the mouse, or every finger on a touch screen; the event's touchPointId names the
//            finger (0 for the mouse), which a drag remembers so that only that finger's
//            release ends it (onRelease).
// Objects made for a day hold each other through Ref (core/Ref.h), never by raw pointer.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Events.h"
#include "utils/ListenerHooks.h"

namespace px {
class Runtime;
}

namespace ph {

class GameModule;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(GameModule& gameObj);
  virtual ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // The root object; cleared by destroy().
  GameModule* gameObj;
  // The object's visuals, when it has any; cleared by destroy().
  px::ClipPtr clip;

  void destroy();
  bool isDestroyed() const { return destroyed_; }

  // The pointer that made an input event: 0 for the mouse, else the touch point.
  static int pointerOf(const px::Event& e) { return e.touchPointId; }

 protected:
  // The class's own undoing: what it made beyond its hooks and its clip (children it owns,
  // bitmap data, sounds, references held by others). Runs once, first.
  virtual void onDestroy() {}

  // The press and release kinds of this game's input (touch or mouse).
  const char* pressEvent() const;
  const char* releaseEvent() const;

  HookId onTap(const px::DisplayObjectPtr& target, std::function<void()> fn);
  HookId onPress(const px::DisplayObjectPtr& target, std::function<void(px::Event&)> fn);
  // A release anywhere on the screen (it is listened for on the stage, which every release
  // reaches, whatever lies under the pointer).
  HookId onRelease(std::function<void(px::Event&)> fn);
  // A pointer moving anywhere on the screen.
  HookId onMove(std::function<void(px::Event&)> fn);
  // Every tick, on `target` (the clip when null).
  HookId onFrame(std::function<void()> fn, const px::DisplayObjectPtr& target = nullptr);
  // Any event on any dispatcher.
  HookId listen(const std::shared_ptr<px::EventDispatcher>& target, const std::string& type, px::Listener fn);
  // Takes one hook off early; `id` becomes 0.
  void unhook(HookId& id) { hooks_.remove(id); }

  // The runtime the object was made in; valid for its whole life, destroyed or not.
  px::Runtime& runtime() const { return *runtime_; }

 private:
  px::Listener guarded(px::Listener fn) const;

  px::Runtime* runtime_;
  bool multiTouch_;
  bool destroyed_ = false;
  // Shared with every listener, which checks it before running.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ListenerHooks hooks_;
};

}  // namespace ph
