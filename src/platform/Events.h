// Events: one event record for every kind, and listener lists that stay safe while they are
// dispatched (a handler may add or remove listeners, or end the object that owns the list).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace px {

class DisplayObject;

namespace EventType {
// Display objects.
inline constexpr const char* ENTER_FRAME = "enterFrame";      // every tick, on or off the stage
inline constexpr const char* FRAME_REACHED = "frameReached";  // a clip entered a frame (Event::frame)
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
// Pointer input; they bubble from the target up to the stage.
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* TOUCH_BEGIN = "touchBegin";
inline constexpr const char* TOUCH_END = "touchEnd";
inline constexpr const char* TOUCH_MOVE = "touchMove";
// Keyboard (dispatched on the stage).
inline constexpr const char* KEY_UP = "keyUp";
// Stage and application (dispatched on the stage).
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
// Loaders, timers, fetches.
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* TIMER = "timer";
inline constexpr const char* TIMER_COMPLETE = "timerComplete";
}  // namespace EventType

// Key codes carried by KEY_UP. Letters and digits use their ASCII code.
namespace Key {
inline constexpr int NUMPAD_0 = 96;  // the numeric keypad's 0 (the main row's 0 is 48)
inline constexpr int ESCAPE = 27;
inline constexpr int ENTER = 13;
inline constexpr int SPACE = 32;
}  // namespace Key

struct Event {
  Event() = default;
  explicit Event(std::string eventType) : type(std::move(eventType)) {}
  std::string type;
  DisplayObject* target = nullptr;         // where a pointer event started (non-owning)
  DisplayObject* currentTarget = nullptr;  // whose listener runs now (non-owning)
  // Pointer events: position on the stage (device pixels) and in currentTarget's space.
  double stageX = 0, stageY = 0;
  double localX = 0, localY = 0;
  int touchPointId = 0;  // 0 for the mouse
  bool isPrimaryTouchPoint = true;
  int keyCode = 0;       // KEY_UP
  int frame = 0;         // FRAME_REACHED: the 1-based frame entered
  std::string text;      // IO_ERROR: what went wrong

  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Returns an id for removeEventListener. Listeners run in the order they were added.
  // A listener added during a dispatch first runs on the next dispatch.
  ListenerId addEventListener(const std::string& type, Listener fn);
  // Safe during dispatch: a removed listener that has not run yet will not run.
  void removeEventListener(ListenerId id);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  // Runs this object's listeners for event.type; returns false when none ran.
  bool dispatchEvent(Event& event);

 protected:
  // Told when the first listener of a type arrives and the last one goes (ENTER_FRAME
  // registers with the frame ticker this way).
  virtual void listenersChanged(const std::string& type, bool hasAny) { (void)type; (void)hasAny; }

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    std::shared_ptr<Listener> fn;  // shared so a running handler survives its own removal
    bool removed = false;
  };
  std::vector<Entry> entries_;
  int dispatchDepth_ = 0;
  bool needsCompact_ = false;
  // Lets a dispatch notice that the dispatcher itself was destroyed by a handler.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  void compact();
};

}  // namespace px
