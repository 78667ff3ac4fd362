#include "Events.h"

#include <algorithm>

namespace px {

namespace {
ListenerId nextListenerId() {
  static ListenerId next = 0;
  return ++next;
}
}  // namespace

EventDispatcher::~EventDispatcher() { *alive_ = false; }

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
  bool first = !hasEventListener(type);
  ListenerId id = nextListenerId();
  entries_.push_back({id, type, std::make_shared<Listener>(std::move(fn)), false});
  if (first) listenersChanged(type, true);
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& e : entries_) {
    if (e.id != id || e.removed) continue;
    e.removed = true;
    needsCompact_ = true;
    std::string type = e.type;
    if (dispatchDepth_ == 0) compact();
    if (!hasEventListener(type)) listenersChanged(type, false);
    return;
  }
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<std::string> types;
  for (auto& e : entries_) {
    if (e.removed) continue;
    e.removed = true;
    if (std::find(types.begin(), types.end(), e.type) == types.end()) types.push_back(e.type);
  }
  needsCompact_ = true;
  if (dispatchDepth_ == 0) compact();
  for (const auto& t : types) listenersChanged(t, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  for (const auto& e : entries_)
    if (!e.removed && e.type == type) return true;
  return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // Entries are only appended while a dispatch runs (compaction waits), so indexes below the
  // count taken here stay put, and listeners added meanwhile sit past it.
  const std::size_t count = entries_.size();
  std::shared_ptr<bool> alive = alive_;
  bool ran = false;
  ++dispatchDepth_;
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].type != event.type) continue;
    std::shared_ptr<Listener> fn = entries_[i].fn;
    ran = true;
    (*fn)(event);
    if (!*alive) return true;  // a handler destroyed this dispatcher: touch nothing more
  }
  if (--dispatchDepth_ == 0 && needsCompact_) compact();
  return ran;
}

void EventDispatcher::compact() {
  // The removed handlers die only once the list is whole again: what they hold may, as it
  // ends, add or remove listeners here.
  std::vector<std::shared_ptr<Listener>> dying;
  for (auto& e : entries_)
    if (e.removed) dying.push_back(std::move(e.fn));
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                 entries_.end());
  needsCompact_ = false;
}

}  // namespace px
