/*
 * Ties event listeners to the lifetime of the object that hooked them. The input and frame helpers
 * all go through listen(), which wraps the callback in guarded() and records the hook in hooks_.
 * destroy() clears the flag those wrappers share, then takes the hooks off, so it has to run
 * before the last reference goes.
 */
#include "core/GameObject.h"

#include <cstdlib>

#include "core/GameModule.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace ph {

// The input kind is copied once, so a later change of isMultiTouch can't split one object's
// presses and releases between touch and mouse events.
GameObject::GameObject(GameModule& game)
    : gameObj(&game), runtime_(&game.runtime), multiTouch_(game.isMultiTouch) {}

GameObject::~GameObject() {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  if (!hooks_.empty()) {
    px::logError("a game object was freed with " + std::to_string(hooks_.size()) +
                 " listeners still hooked: destroy() was never called");
    std::abort();
  }
#endif
}

void GameObject::destroy() {
  if (destroyed_) return;
  // Set before onDestroy(), so a destroy() reached again from there returns at once and listen()
  // hooks nothing new.
  destroyed_ = true;
  *alive_ = false;
  onDestroy();
  hooks_.removeAll();
  if (clip) {
    clip->removeFromParent();
    runtime_->releaseLater(clip);
    clip = nullptr;
  }
  // Whoever owns the object may let it go now; it lives on to the end of the frame, so a
  // handler of its own that ended it can still return through it.
  if (auto self = weak_from_this().lock()) runtime_->releaseLater(self);
  gameObj = nullptr;
}

const char* GameObject::pressEvent() const {
  return multiTouch_ ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN;
}

const char* GameObject::releaseEvent() const {
  return multiTouch_ ? px::EventType::TOUCH_END : px::EventType::MOUSE_UP;
}

px::Listener GameObject::guarded(px::Listener fn) const {
  // Captures the shared flag rather than this, so the check stays valid even after the object is
  // freed.
  return [alive = alive_, fn = std::move(fn)](px::Event& e) {
    if (*alive) fn(e);
  };
}

HookId GameObject::listen(const std::shared_ptr<px::EventDispatcher>& target, const std::string& type,
                          px::Listener fn) {
  if (destroyed_) return 0;
  return hooks_.add(target, type, guarded(std::move(fn)));
}

HookId GameObject::onTap(const px::DisplayObjectPtr& target, std::function<void()> fn) {
  const bool touch = multiTouch_;
  return listen(target, pressEvent(), [touch, fn = std::move(fn)](px::Event& e) {
    if (touch && !e.isPrimaryTouchPoint) return;
    fn();
  });
}

HookId GameObject::onPress(const px::DisplayObjectPtr& target, std::function<void(px::Event&)> fn) {
  return listen(target, pressEvent(), std::move(fn));
}

HookId GameObject::onRelease(std::function<void(px::Event&)> fn) {
  return listen(runtime_->stagePtr(), releaseEvent(), std::move(fn));
}

HookId GameObject::onMove(std::function<void(px::Event&)> fn) {
  return listen(runtime_->stagePtr(), multiTouch_ ? px::EventType::TOUCH_MOVE : px::EventType::MOUSE_MOVE,
                std::move(fn));
}

HookId GameObject::onFrame(std::function<void()> fn, const px::DisplayObjectPtr& target) {
  // An explicit target wins over the clip; an object with neither gets its ticks from the stage.
  std::shared_ptr<px::EventDispatcher> on = target ? target : clip;
  if (!on) on = runtime_->stagePtr();
  return listen(on, px::EventType::ENTER_FRAME, [fn = std::move(fn)](px::Event&) { fn(); });
}

}  // namespace ph
