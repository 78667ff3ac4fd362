/*
 * Drives a Runtime by hand on a FakeClock, so each test decides when time passes and when the loop
 * turns. Work enters through post, releaseLater, timers and frame listeners, and pump, step or
 * tick carries it out. Handlers note what they did in a trace, a string or a counter, which is
 * then compared with the exact expected order. The last test leaves work queued and lets the
 * runtime go, to see that closures are dropped unrun and that objects queued by destructors are
 * freed too.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

using namespace px;

namespace {

// Members go in reverse order, so trace ends before rt. Whatever writes to trace on being freed
// must therefore be gone before the test body ends. The clock comes first because the runtime
// keeps using its address.
class RuntimeTest : public ::testing::Test {
 protected:
  FakeClock clock;
  // Only the clock is supplied. With the sound slot left null the runtime provides a
  // NullSoundSystem, which DefaultSoundRunsOnTheRuntimeClock relies on.
  Runtime rt{Services{&clock, nullptr, nullptr, nullptr, nullptr, nullptr, {}}};
  std::vector<std::string> trace;
};

// Tells the trace when it is freed.
class Tracked : public Container {
 public:
  Tracked(std::vector<std::string>& t, std::string n) : trace_(t) { name = std::move(n); }
  ~Tracked() override { trace_.push_back("freed " + name); }

 private:
  std::vector<std::string>& trace_;
};

SymbolDef frames(const std::string& name, int n, std::vector<PlacementDef> kids = {}) {
  SymbolDef d;
  d.name = name;
  d.totalFrames = n;
  d.placements = std::move(kids);
  return d;
}

// Puts one piece of work in for each stage of a tick and reads the stages back from the trace. A
// change to the order inside tick shows up here first.
TEST_F(RuntimeTest, OneTickRunsItsStepsInOrder) {
  PlacementDef inner;
  inner.kind = PlacementDef::Kind::Symbol;
  inner.symbol = "child";
  inner.name = "child";
  inner.lastFrame = 3;
  // One default key is given, so the child is placed in the parent and clip("child") below can
  // find it.
  inner.keys.push_back({});
  rt.library().addSymbol(frames("parent", 3, {inner}));
  rt.library().addSymbol(frames("child", 3));
  ClipPtr parent = makeClip("parent");
  rt.stage().addChild(parent);
  parent->addEventListener(EventType::FRAME_REACHED, [&](Event& e) { trace.push_back("parent frame " + std::to_string(e.frame)); });
  parent->clip("child")->addEventListener(EventType::FRAME_REACHED,
                                          [&](Event& e) { trace.push_back("child frame " + std::to_string(e.frame)); });
  auto offStage = make<Container>(), onStage = make<Container>();
  rt.stage().addChild(onStage);
  // This container is never added to the stage, yet it must hear ENTER_FRAME: delivery goes by
  // registration, not by being on the display list. The closure it posts arrives in mid-tick,
  // after posted work has had its turn, so it has to wait.
  offStage->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
    trace.push_back("enterFrame off");
    rt.post([&] { trace.push_back("posted during tick"); });
  });
  onStage->addEventListener(EventType::ENTER_FRAME, [&](Event&) { trace.push_back("enterFrame on"); });
  Timer timer(10, 1);
  timer.addEventListener(EventType::TIMER, [&](Event&) { trace.push_back("timer"); });
  timer.start();
  rt.post([&] { trace.push_back("posted"); });
  // The temporary is the only other reference, so the runtime holds the last one and the trace
  // shows exactly when it lets go.
  rt.releaseLater(std::make_shared<Tracked>(trace, "released"));
  clock.advance(10);
  rt.tick();
  // Clips start on frame 1, so one tick reaches frame 2, parent before child. Releases come last,
  // so objects given up by any earlier handler live through the whole tick.
  EXPECT_EQ(trace, (std::vector<std::string>{"posted", "timer", "parent frame 2", "child frame 2", "enterFrame off",
                                             "enterFrame on", "freed released"}));
  trace.clear();
  rt.pump();
  EXPECT_EQ(trace, std::vector<std::string>{"posted during tick"});
  // The pump above ran posted work but did not count as a tick.
  EXPECT_EQ(rt.tickCount(), 1u);
}

// A pump runs just what was queued when it began. The inner closure waits for the second pump, so
// work that posts itself again can't keep one pump from ending.
TEST_F(RuntimeTest, PostedWorkNeverRunsInsideTheCall) {
  int runs = 0;
  rt.post([&] {
    ++runs;
    rt.post([&] { ++runs; });
  });
  EXPECT_EQ(runs, 0);
  rt.pump();
  EXPECT_EQ(runs, 1);
  rt.pump();
  EXPECT_EQ(runs, 2);
}

TEST_F(RuntimeTest, HandlerMayEndItsOwnOwner) {
  auto owner = std::make_shared<Tracked>(trace, "owner");
  std::weak_ptr<Tracked> watch = owner;
  rt.stage().addChild(owner);
  // The raw pointer is captured because a shared one would make the object own itself through its
  // own listener and never be freed.
  owner->addEventListener(EventType::ENTER_FRAME, [&, raw = owner.get()](Event&) {
    trace.push_back("handler");
    // This removes the listener that is now running. The lines after it still read the captures,
    // so the closure has to stay alive until it returns.
    raw->removeAllEventListeners();
    // The reference given to the runtime must be taken before the parent's and the test's own are
    // dropped, or the object could end inside its own handler.
    rt.releaseLater(raw->shared_from_this());
    raw->removeFromParent();
    owner.reset();
    trace.push_back(watch.expired() ? "gone early" : "still alive");
  });
  rt.tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"handler", "still alive", "freed owner"}));
  EXPECT_TRUE(watch.expired());
}

TEST_F(RuntimeTest, EnterFrameGoesInFirstRegistrationOrderToLiveObjects) {
  std::vector<std::shared_ptr<Container>> objs;
  for (int i = 0; i < 5; ++i) objs.push_back(make<Container>());
  std::vector<ListenerId> ids(5);
  std::string order;
  bool added = false;
  // Each listener writes its index, so the string gives the delivery order. Registration runs 0,
  // 1, 2, 3, then 0 is removed and added again, which leaves 1, 2, 3, 0.
  auto listen = [&](int i) {
    ids[i] = objs[i]->addEventListener(EventType::ENTER_FRAME, [&, i](Event& e) {
      EXPECT_EQ(e.target, objs[i].get());
      order += char('0' + i);
      // On the second tick the pointer is already null and the reset does nothing.
      if (i == 1) objs[3].reset();  // a later one ends before its turn
      if (i == 2 && !added) {
        added = true;  // registers objs[4] now: it first hears the next tick
        objs[4]->addEventListener(EventType::ENTER_FRAME, [&](Event&) { order += 'n'; });
      }
    });
  };
  for (int i = 0; i < 4; ++i) listen(i);
  objs[0]->removeEventListener(ids[0]);
  listen(0);  // re-registered: now last
  rt.tick();
  // Object 1 writes and ends 3, object 2 writes and registers 4, 3 is skipped and 0 closes the
  // round. The listener of 4 was added during delivery, so 'n' appears only on the next tick.
  EXPECT_EQ(order, "120");
  order.clear();
  rt.tick();
  EXPECT_EQ(order, "120n");
  // A handler ending several objects that already had their turn misses none after it.
  std::string heard;
  std::vector<std::shared_ptr<Container>> more;
  for (int i = 0; i < 5; ++i) {
    more.push_back(make<Container>());
    more.back()->addEventListener(EventType::ENTER_FRAME, [&, i](Event&) {
      heard += char('a' + i);
      // Objects 0 and 1 sit before the current position in the delivery order. If their removal
      // shifted the rest while the loop went on by index, d or e would be skipped.
      if (i == 2) {
        more[0].reset();
        more[1].reset();
      }
    });
  }
  rt.tick();
  EXPECT_EQ(heard, "abcde");
  // Dropped objects just stop hearing.
  more.clear();
  objs.clear();
  order.clear();
  rt.tick();
  EXPECT_EQ(order, "");
}

TEST_F(RuntimeTest, FrameRateDecidesTicksByTheClock) {
  struct Case {
    double fps;
    std::uint64_t ticksInASecond;
  };
  // The clock reads 0 to 999 over the loop. At 30 a second the first tick is at 0 and the
  // thirtieth is due at 966.7, while the next would need 1000. Zero and negative rates give no
  // ticks at all.
  const Case cases[] = {{30, 30}, {1, 1}, {0, 0}, {60, 60}, {-5, 0}};
  for (const auto& c : cases) {
    FakeClock clk;
    Runtime r(Services{&clk, nullptr, nullptr, nullptr, nullptr, nullptr, {}});
    r.setFrameRate(c.fps);
    int posted = 0, timerFired = 0;
    Timer t(100);
    t.addEventListener(EventType::TIMER, [&](Event&) { ++timerFired; });
    t.start();
    std::uint64_t stepsTicked = 0;
    for (int ms = 0; ms < 1000; ++ms) {
      r.post([&] { ++posted; });
      // step reports whether it ticked, so the sum must agree with tickCount.
      stepsTicked += r.step();
      clk.advance(1);
    }
    EXPECT_EQ(r.tickCount(), c.ticksInASecond) << c.fps;
    EXPECT_EQ(stepsTicked, c.ticksInASecond) << c.fps;
    // Without ticks the loop still turns: posted work and timers go on.
    EXPECT_EQ(posted, 1000) << c.fps;
    // The 100 ms timer is due at 100, 200 and so on up to 900. The firing at 1000 lies past the
    // last step.
    EXPECT_EQ(timerFired, 9) << c.fps;
  }
  EXPECT_EQ(Runtime(Services{&clock, nullptr, nullptr, nullptr, nullptr, nullptr, {}}).frameRate(), 30);
}

// Loops of different cadences over ten seconds at 30 frames a second.
TEST_F(RuntimeTest, LoopCadenceGivesTheFrameRate) {
  struct Case {
    double stepMs;
    int steps;
    std::uint64_t ticks;
  };
  // Each row covers ten seconds. At 60 steps a second every other step ticks. At 50 ms a step the
  // loop is slower than the 33.3 ms frame, so each step ticks once and lost frames are not made
  // up, giving 200. The tolerance of one allows for rounding in the summed fractions.
  const Case cases[] = {{1000.0 / 30.0, 300, 300}, {1000.0 / 60.0, 600, 300}, {1000.0 / 144.0, 1440, 300},
                        {50, 200, 200}};
  for (const auto& c : cases) {
    FakeClock clk;
    Runtime r(Services{&clk, nullptr, nullptr, nullptr, nullptr, nullptr, {}});
    for (int i = 0; i < c.steps; ++i) {
      clk.advance(c.stepMs);
      r.step();
    }
    EXPECT_NEAR(double(r.tickCount()), double(c.ticks), 1) << c.stepMs;
  }
}

TEST_F(RuntimeTest, SpeedingUpDoesNotWaitOutTheSlowFrame) {
  rt.setFrameRate(1);
  EXPECT_TRUE(rt.step());  // t = 0
  clock.set(100);
  EXPECT_FALSE(rt.step());
  // The new 33.3 ms frame counts from the change at 100, so the tick is due at 133.3: not yet at
  // 133, but at 134. Keeping the old due time would hold it back until 1000.
  rt.setFrameRate(30);
  clock.set(133);
  EXPECT_FALSE(rt.step());
  clock.set(134);
  EXPECT_TRUE(rt.step());
}

TEST_F(RuntimeTest, StallGivesOneFrameNotABurst) {
  EXPECT_TRUE(rt.step());
  clock.advance(5000);
  int ticks = 0;
  // The clock stands still here. About 150 frames were missed, but the first step takes the one
  // tick and the other nine find nothing due.
  for (int i = 0; i < 10; ++i) ticks += rt.step();
  EXPECT_EQ(ticks, 1);
}

TEST_F(RuntimeTest, TimersRepeatStopAndComplete) {
  struct Case {
    double delay;
    int repeat;
    int advanceMs, steps;
    int fired;
    bool completed;
  };
  // A repeat of 0 sets no limit. In the last row each 1000 ms advance spans twenty periods of 50
  // ms, yet three pumps give three firings.
  const Case cases[] = {
      {100, 0, 100, 5, 5, false},  // for ever
      {100, 1, 100, 5, 1, true},   // one-shot
      {100, 3, 100, 5, 3, true},
      {100, 0, 99, 1, 0, false},   // not yet due
      {50, 0, 1000, 3, 3, false},  // a stall fires once a turn, never a burst
  };
  for (const auto& c : cases) {
    Timer t(c.delay, c.repeat);
    int fired = 0, completed = 0;
    t.addEventListener(EventType::TIMER, [&](Event&) {
      ++fired;
      // The count already includes the firing being handled, so the first handler call sees 1.
      EXPECT_EQ(t.currentCount(), fired);
    });
    t.addEventListener(EventType::TIMER_COMPLETE, [&](Event&) { ++completed; });
    t.start();
    EXPECT_TRUE(t.running());
    for (int i = 0; i < c.steps; ++i) {
      clock.advance(c.advanceMs);
      rt.pump();
    }
    EXPECT_EQ(fired, c.fired) << c.delay << "/" << c.repeat;
    EXPECT_EQ(completed, c.completed ? 1 : 0) << c.delay << "/" << c.repeat;
    EXPECT_EQ(t.running(), !c.completed);
  }
}

// After a stall a repeating timer fires once, as frames do, and goes on from then in its
// own rhythm: it never fires pump after pump to catch up with what it missed.
TEST_F(RuntimeTest, RepeatingTimerFiresOnceAfterAStall) {
  Timer t(50);
  int fired = 0;
  t.addEventListener(EventType::TIMER, [&](Event&) { ++fired; });
  t.start();
  clock.advance(1000);
  for (int i = 0; i < 5; ++i) rt.pump();
  EXPECT_EQ(fired, 1);
  // The firing at 1000 sets the next one for 1050. At 1049 nothing happens, and at 1050 one pump
  // fires and the next finds nothing due.
  clock.advance(49);
  rt.pump();
  EXPECT_EQ(fired, 1);
  clock.advance(1);
  rt.pump();
  rt.pump();
  EXPECT_EQ(fired, 2);
  // Ticks run the timers too, and obey the same rule.
  clock.advance(500);
  rt.tick();
  rt.tick();
  rt.tick();
  EXPECT_EQ(fired, 3);
}

TEST_F(RuntimeTest, DueTimersFireInDueOrderAndMayEndEachOther) {
  auto late = std::make_unique<Timer>(50);
  auto early = std::make_unique<Timer>(30);
  auto victim = std::make_unique<Timer>(40);
  late->addEventListener(EventType::TIMER, [&](Event&) { trace.push_back("late"); });
  victim->addEventListener(EventType::TIMER, [&](Event&) { trace.push_back("victim"); });
  early->addEventListener(EventType::TIMER, [&](Event&) {
    trace.push_back("early");
    victim.reset();
  });
  // Started in an order unlike the due order, so start order can't pass for due order. At 60 all
  // three are due, at 30, 40 and 50.
  late->start();
  victim->start();
  early->start();
  clock.advance(60);
  rt.pump();
  // The victim was already due when the early handler freed it, so the runtime must not go on to a
  // timer that ended during the same pump.
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "late"}));
}

TEST_F(RuntimeTest, TimerStopResetAndSelfEnd) {
  Timer t(10);
  int fired = 0;
  t.addEventListener(EventType::TIMER, [&](Event&) {
    ++fired;
    // Stopping inside the handler must hold: the next 10 ms bring no second firing.
    t.stop();
  });
  t.start();
  clock.advance(10);
  rt.pump();
  clock.advance(10);
  rt.pump();
  EXPECT_EQ(fired, 1);
  // reset sets the count back to 0 but does not start the timer; start is still needed.
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  clock.advance(10);
  rt.pump();
  EXPECT_EQ(fired, 2);
  // A timer may end itself in its handler.
  auto once = std::make_unique<Timer>(5, 1);
  bool completed = false;
  // The handler frees the timer that is calling it. Its single repeat is used up, so
  // TIMER_COMPLETE would come next, but it must not be sent from a timer that is gone.
  once->addEventListener(EventType::TIMER, [&](Event&) { once.reset(); });
  once->addEventListener(EventType::TIMER_COMPLETE, [&](Event&) { completed = true; });
  once->start();
  clock.advance(5);
  rt.pump();
  EXPECT_EQ(once, nullptr);
  EXPECT_FALSE(completed);
}

TEST_F(RuntimeTest, TimerOutlivingItsRuntimeIsHarmless) {
  auto t = std::make_unique<Timer>(10);
  {
    FakeClock c2;
    Runtime inner(Services{&c2, nullptr, nullptr, nullptr, nullptr, nullptr, {}});
    EXPECT_EQ(&Runtime::current(), &inner);
    // The timer was built while rt was current but is started under inner. It stops running when
    // inner ends, so it is start that ties a timer to a runtime. Later stop and destruction must
    // not reach back to inner.
    t->start();
  }
  EXPECT_EQ(&Runtime::current(), &rt);
  EXPECT_FALSE(t->running());
  t->stop();
  t.reset();
  rt.pump();
}

TEST_F(RuntimeTest, DefaultSoundRunsOnTheRuntimeClock) {
  auto* sound = dynamic_cast<NullSoundSystem*>(&rt.sound());
  ASSERT_NE(sound, nullptr);
  sound->declare("beep", 100);
  // The system was made by the runtime, so only a shared clock can end this 100 ms sound when the
  // fixture's clock moves.
  SoundChannel ch = sound->play("beep");
  clock.advance(100);
  rt.pump();
  EXPECT_FALSE(sound->isPlaying(ch));
}

}  // namespace

namespace {

// Posts and releases more from its destructor, as a game object ending with its runtime may.
class Echo {
 public:
  explicit Echo(int depth, int* freed) : depth_(depth), freed_(freed) {}
  // Counts itself first, so depth 0 is counted too, then queues two Echos one level shallower: one
  // held by a posted closure, one handed over for release. An Echo of depth d thus accounts for
  // 2^(d+1) - 1 objects, 15 for depth 3. Without the exists check, the destructor would ask for a
  // current runtime when there is none.
  ~Echo() {
    ++*freed_;
    if (depth_ == 0 || !Runtime::exists()) return;
    auto next = std::make_shared<Echo>(depth_ - 1, freed_);
    Runtime::current().post([next] {});
    Runtime::current().releaseLater(std::make_shared<Echo>(depth_ - 1, freed_));
  }

 private:
  int depth_;
  int* freed_;
};

// A plain TEST without the fixture, whose own runtime would still be there after r had ended.
TEST(RuntimeTeardown, WorkLeftAtTheEndIsDroppedWithoutRunning) {
  // The counters stand outside the block because destructors still write to them while r is being
  // torn down.
  int freed = 0, ran = 0;
  {
    FakeClock clk;
    Runtime r(Services{&clk, nullptr, nullptr, nullptr, nullptr, nullptr, {}});
    auto e = std::make_shared<Echo>(3, &freed);
    r.post([e, &ran] { ++ran; });
    r.releaseLater(std::make_shared<Echo>(2, &freed));
    // The posted closure now holds the last reference, so this Echo ends only when the queue is
    // dropped.
    e.reset();
  }
  EXPECT_EQ(ran, 0);
  // 3 -> two of 2 -> four of 1 -> eight of 0, plus 2 -> two of 1 -> four of 0.
  EXPECT_EQ(freed, 15 + 7);
}

}  // namespace
