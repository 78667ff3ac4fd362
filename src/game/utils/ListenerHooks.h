// The listeners a screen put on display objects of its clip, kept so that destroy() can take
// every one of them off again. Targets are held weakly: one already gone is skipped.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"

namespace ph {

class ListenerHooks {
 public:
  ListenerHooks() = default;
  ListenerHooks(const ListenerHooks&) = delete;
  ListenerHooks& operator=(const ListenerHooks&) = delete;
  ~ListenerHooks() { removeAll(); }

  // Adds the listener and remembers it; a null target is ignored.
  void add(const px::DisplayObjectPtr& target, const std::string& type, px::Listener fn);
  void removeAll();
  bool empty() const { return hooks_.empty(); }

 private:
  struct Hook {
    std::weak_ptr<px::DisplayObject> target;
    px::ListenerId id = 0;
  };
  std::vector<Hook> hooks_;
};

}  // namespace ph
