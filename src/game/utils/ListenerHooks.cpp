#include "utils/ListenerHooks.h"

#include <algorithm>

namespace ph {

HookId ListenerHooks::add(const std::shared_ptr<px::EventDispatcher>& target, const std::string& type,
                          px::Listener fn) {
  if (!target) return 0;
  const HookId id = next_++;
  hooks_.push_back({id, target, target->addEventListener(type, std::move(fn))});
  return id;
}

void ListenerHooks::remove(HookId& id) {
  if (id == 0) return;
  auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
  id = 0;
  if (it == hooks_.end()) return;
  Hook hook = *it;
  hooks_.erase(it);
  if (auto t = hook.target.lock()) t->removeEventListener(hook.listener);
}

void ListenerHooks::removeAll() {
  // Taken out of the list first, so a listener removed here that ends its owner finds it empty.
  std::vector<Hook> hooks;
  hooks.swap(hooks_);
  for (Hook& h : hooks) {
    if (auto t = h.target.lock()) t->removeEventListener(h.listener);
  }
}

}  // namespace ph
