#include "utils/ListenerHooks.h"

namespace ph {

void ListenerHooks::add(const px::DisplayObjectPtr& target, const std::string& type, px::Listener fn) {
  if (!target) return;
  hooks_.push_back({target, target->addEventListener(type, std::move(fn))});
}

void ListenerHooks::removeAll() {
  // Taken out of the list first, so a listener removed here that ends its owner finds it empty.
  std::vector<Hook> hooks;
  hooks.swap(hooks_);
  for (Hook& h : hooks) {
    if (auto t = h.target.lock()) t->removeEventListener(h.id);
  }
}

}  // namespace ph
