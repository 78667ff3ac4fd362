#include "utils/ListenerHooks.h"

#include "platform/DisplayObject.h"

#include <gtest/gtest.h>

namespace {

// Every hooked listener comes off, a target that is already gone is skipped, and the hooks
// come off on their own when the owner forgets them.
TEST(ListenerHooks, TakesEveryListenerOffIncludingWhenTargetsAreGone) {
  int heard = 0;
  auto a = std::make_shared<px::Container>();
  auto b = std::make_shared<px::Container>();
  auto c = std::make_shared<px::Container>();
  {
    ph::ListenerHooks hooks;
    hooks.add(a, "ping", [&](px::Event&) { ++heard; });
    hooks.add(b, "ping", [&](px::Event&) { ++heard; });
    hooks.add(nullptr, "ping", [&](px::Event&) { ++heard; });
    b.reset();
    hooks.removeAll();
    EXPECT_TRUE(hooks.empty());
    px::Event e("ping");
    a->dispatchEvent(e);
    EXPECT_EQ(heard, 0);
    hooks.add(c, "ping", [&](px::Event&) { ++heard; });
  }
  px::Event e("ping");
  c->dispatchEvent(e);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(a->hasEventListener("ping"));
}

}  // namespace
