/*
 * Checks what an event dispatcher does when its listeners change while it is running. Handlers
 * append a letter to a string, which shows who ran and in what order, and a second dispatch shows
 * the list they left behind. Handlers remove others, add new ones, dispatch again from inside or
 * destroy the dispatcher itself. The remaining tests cover the report on a type's first and last
 * listener and the result of dispatchEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"

using namespace px;

namespace {

// Logs the hook as text, a type with "+" when it gains its first listener and with "-" when it
// loses its last, so a missing or repeated report shows up in the list.
class Probe : public EventDispatcher {
 public:
  std::vector<std::string> changes;

 protected:
  void listenersChanged(const std::string& type, bool hasAny) override {
    changes.push_back(type + (hasAny ? "+" : "-"));
  }
};

// What listener "B" does to the list when it runs, in a dispatcher holding A, B, C.
enum class Action { None, RemoveSelf, RemoveA, RemoveC, AddD, RemoveAll };

struct DispatchCase {
  const char* name;
  Action action;
  std::string firstRun;   // listeners that ran on the first dispatch
  std::string secondRun;  // and on the next one
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of DispatchCase; a
// failure then prints the case name.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class DispatchDuringDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchDuringDispatch, ChangesTakeEffectSafely) {
  const DispatchCase& c = GetParam();
  EventDispatcher d;
  std::string ran;
  // Captured by reference, because b and cc receive their ids only after handler B has been
  // registered; a copy would hold 0.
  ListenerId a = 0, b = 0, cc = 0;
  bool acted = false;
  a = d.addEventListener("x", [&](Event&) { ran += "A"; });
  b = d.addEventListener("x", [&](Event&) {
    ran += "B";
    // B acts on its first run only, so the second dispatch shows the resulting list without a
    // further change.
    if (acted) return;
    acted = true;
    switch (c.action) {
      case Action::None: break;
      case Action::RemoveSelf: d.removeEventListener(b); break;
      case Action::RemoveA: d.removeEventListener(a); break;
      case Action::RemoveC: d.removeEventListener(cc); break;
      case Action::AddD: d.addEventListener("x", [&](Event&) { ran += "D"; }); break;
      case Action::RemoveAll: d.removeAllEventListeners(); break;
    }
  });
  cc = d.addEventListener("x", [&](Event&) { ran += "C"; });
  // Listens to a different type, so an O in either string would mean that types were mixed up.
  d.addEventListener("other", [&](Event&) { ran += "O"; });
  Event e{"x"};
  d.dispatchEvent(e);
  EXPECT_EQ(ran, c.firstRun);
  ran.clear();
  d.dispatchEvent(e);
  EXPECT_EQ(ran, c.secondRun);
}

// A removal counts at once, an addition only from the next dispatch: removing C while B runs gives
// "AB" both times, adding D gives "ABC" and then "ABCD". The names become part of the test names,
// so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Events, DispatchDuringDispatch,
                         ::testing::Values(DispatchCase{"none", Action::None, "ABC", "ABC"},
                                           DispatchCase{"removeSelf", Action::RemoveSelf, "ABC", "AC"},
                                           DispatchCase{"removeEarlier", Action::RemoveA, "ABC", "BC"},
                                           DispatchCase{"removeLater", Action::RemoveC, "AB", "AB"},
                                           DispatchCase{"addNew", Action::AddD, "ABC", "ABCD"},
                                           DispatchCase{"removeAll", Action::RemoveAll, "AB", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Events, HandlerMayDestroyTheOwner) {
  auto owner = std::make_unique<EventDispatcher>();
  std::string ran;
  owner->addEventListener("x", [&](Event&) {
    ran += "A";
    owner.reset();  // ASan reports any touch of the freed dispatcher after this
  });
  owner->addEventListener("x", [&](Event&) { ran += "B"; });
  Event e{"x"};
  // A ran, so the answer is still true although the dispatcher is gone by then. B must not run,
  // since it was registered on the destroyed owner.
  EXPECT_TRUE(owner->dispatchEvent(e));
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(ran, "A");
}

TEST(Events, HandlerMayDestroyOwnerInsideNestedDispatch) {
  auto owner = std::make_unique<EventDispatcher>();
  int outer = 0;
  owner->addEventListener("outer", [&](Event&) {
    ++outer;
    Event inner{"inner"};
    // owner is null once this returns, so the handler must not use it again, and the outer
    // dispatch has to stop before its second handler, leaving outer at 1.
    owner->dispatchEvent(inner);
  });
  owner->addEventListener("inner", [&](Event&) { owner.reset(); });
  owner->addEventListener("outer", [&](Event&) { ++outer; });
  Event e{"outer"};
  owner->dispatchEvent(e);
  EXPECT_EQ(outer, 1);
}

TEST(Events, RemovalInNestedDispatchIsHonouredByOuter) {
  EventDispatcher d;
  std::string ran;
  ListenerId later = 0;
  bool nested = false;
  d.addEventListener("x", [&](Event&) {
    ran += "A";
    if (nested) return;
    nested = true;
    Event inner{"x"};
    d.dispatchEvent(inner);  // runs A (returns at once) and B, which removes C
  });
  d.addEventListener("x", [&](Event&) {
    ran += "B";
    // Runs in the inner dispatch and again in the outer one; the second call names a listener
    // already removed and must do nothing.
    d.removeEventListener(later);
  });
  later = d.addEventListener("x", [&](Event&) { ran += "C"; });
  Event e{"x"};
  d.dispatchEvent(e);
  // The outer A starts the inner dispatch, which adds A and B and drops C; then the outer B runs
  // and C is skipped.
  EXPECT_EQ(ran, "AABB");
}

// Something a handler holds, that unhooks another listener as it ends.
struct Unhooker {
  Unhooker(EventDispatcher* dispatcher, ListenerId id) : d(dispatcher), other(id) {}
  // Without copies the destructor runs once; a handler holds this through a shared_ptr and so
  // stays copyable itself.
  Unhooker(const Unhooker&) = delete;
  // Not owned: the dispatcher must still be alive when the last handler holding this goes.
  EventDispatcher* d;
  ListenerId other;
  ~Unhooker() {
    d->removeEventListener(other);
    for (int i = 0; i < 20; ++i) d->addEventListener("late", [](Event&) {});  // grows the list
  }
};

TEST(Events, DroppedHandlerMayChangeTheListAsItEnds) {
  EventDispatcher d;
  ListenerId other = d.addEventListener("x", [](Event&) {});
  auto holder = std::make_shared<Unhooker>(&d, other);
  ListenerId mine = d.addEventListener("x", [holder](Event&) {});
  holder.reset();
  EXPECT_FALSE(d.hasEventListener("late"));
  // The destructor calls back into d in the middle of this removal, takes off the other "x"
  // listener and adds twenty more, so the removal cannot rely on an earlier position in the list.
  d.removeEventListener(mine);  // the last hold on the Unhooker goes here
  EXPECT_FALSE(d.hasEventListener("x"));
  EXPECT_TRUE(d.hasEventListener("late"));
}

TEST(Events, FirstAndLastListenerOfATypeAreReported) {
  Probe p;
  ListenerId a = p.addEventListener("enterFrame", [](Event&) {});
  ListenerId b = p.addEventListener("enterFrame", [](Event&) {});
  p.addEventListener("other", [](Event&) {});
  // b still listens, so taking a off is not a change to report.
  p.removeEventListener(a);
  EXPECT_EQ(p.changes, (std::vector<std::string>{"enterFrame+", "other+"}));
  // The last one removing itself while running still reports, once.
  p.addEventListener("self", [&](Event&) {});
  ListenerId s = 0;
  s = p.addEventListener("self2", [&](Event&) { p.removeEventListener(s); });
  Event e{"self2"};
  p.dispatchEvent(e);
  // This call and the second removal of b repeat an id already gone, and must not add another "-".
  p.removeEventListener(s);
  p.removeEventListener(b);
  p.removeEventListener(b);
  EXPECT_EQ(p.changes, (std::vector<std::string>{"enterFrame+", "other+", "self+", "self2+", "self2-",
                                                  "enterFrame-"}));
  EXPECT_FALSE(p.hasEventListener("enterFrame"));
  EXPECT_TRUE(p.hasEventListener("other"));
}

TEST(Events, DispatchTellsWhetherAnyListenerRan) {
  EventDispatcher d;
  Event e{"x"};
  EXPECT_FALSE(d.dispatchEvent(e));
  // The handler gets the caller's event by reference, so the 7 written here can be read from e
  // afterwards.
  ListenerId id = d.addEventListener("x", [](Event& ev) { ev.frame = 7; });
  EXPECT_TRUE(d.dispatchEvent(e));
  EXPECT_EQ(e.frame, 7);
  d.removeEventListener(id);
  EXPECT_FALSE(d.dispatchEvent(e));
}

}  // namespace
