// The listeners an object put on dispatchers it does not own (its clip's buttons, the stage,
// a loader), kept so that they can all be taken off again at once, or one by one early.
// Targets are held weakly: one already gone is skipped. A hook list that goes away takes its
// listeners with it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"

namespace ph {

// One hook of a list; 0 is no hook.
using HookId = std::uint64_t;

class ListenerHooks {
 public:
  ListenerHooks() = default;
  ListenerHooks(const ListenerHooks&) = delete;
  ListenerHooks& operator=(const ListenerHooks&) = delete;
  ~ListenerHooks() { removeAll(); }

  // Adds the listener and remembers it; a null target is ignored (and gives 0).
  HookId add(const std::shared_ptr<px::EventDispatcher>& target, const std::string& type, px::Listener fn);
  // Takes one hook off (nothing for 0 or a hook already off) and sets `id` to 0.
  void remove(HookId& id);
  void removeAll();
  bool empty() const { return hooks_.empty(); }
  std::size_t size() const { return hooks_.size(); }

 private:
  struct Hook {
    HookId id = 0;
    std::weak_ptr<px::EventDispatcher> target;
    px::ListenerId listener = 0;
  };
  std::vector<Hook> hooks_;
  HookId next_ = 1;
};

}  // namespace ph
