/*
 * Checks how px::Clip plays a timeline loaded from JSON: steps, stops, labels, and children that
 * come and go with the frames. Most tests create a clip by symbol name from one shared piece of
 * art and drive it through direct calls, so no runtime or clock is involved. The largest test runs
 * scripts of steps from a table through run(); the others look at labels, placements and tweens.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/SymbolLibrary.h"

using namespace px;

namespace {

// The frame numbers expected below all rest on this art. In "anim" the stops are 6 and 10, star
// lives on frames 3 to 8 and slides between its keys on 3 and 7, and msg ends after 4. The other
// symbols each isolate one rule: wrapping, no autoplay, a stop on frame 1, and a single frame.
const char* ART = R"({
  "version": 1,
  "symbols": {
    "anim": {
      "frames": 10,
      "labels": { "show": 1, "idle": 5, "hide": 7 },
      "stops": [6, 10],
      "children": [
        { "name": "bg", "kind": "shape", "fills": [[0, 0, 10, 10, "#FF0000"]] },
        { "name": "star", "kind": "symbol", "symbol": "spin", "from": 3, "to": 8,
          "keys": [ { "frame": 3, "x": 0, "tween": true }, { "frame": 7, "x": 40, "y": 5 } ] },
        { "name": "msg", "kind": "text", "text": "hi", "from": 1, "to": 4 }
      ]
    },
    "spin": { "frames": 4 },
    "still": { "frames": 3, "autoplay": false },
    "stopFirst": { "frames": 3, "stops": [1] },
    "single": {}
  }
})";

class ClipTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp() keeps the test body from running, so no test works on a library
  // that failed to load.
  void SetUp() override { ASSERT_TRUE(lib.loadJson(ART, ".")); }
  SymbolLibrary lib;
  pxtest::LogCapture log;
};

enum class Op { Tick, GotoStop, GotoPlay, GotoStopLabel, GotoPlayLabel, Play, Stop, Next, Prev };

struct Step {
  // Not explicit, so the tables can write {Op::Play} or {Op::GotoPlayLabel, 0, "idle"}. The label
  // operations ignore the frame.
  Step(Op o, int f = 0, std::string l = "") : op(o), frame(f), label(std::move(l)) {}
  Op op;
  int frame;
  std::string label;
};

struct TimelineCase {
  const char* what;
  const char* symbol;
  std::vector<Step> steps;
  int frame;
  bool playing;
  std::vector<int> reached;  // FRAME_REACHED frames, in order
};

void run(Clip& c, const Step& s) {
  switch (s.op) {
    case Op::Tick: c.advanceTimeline(); break;
    case Op::GotoStop: c.gotoAndStop(s.frame); break;
    case Op::GotoPlay: c.gotoAndPlay(s.frame); break;
    case Op::GotoStopLabel: c.gotoAndStop(s.label); break;
    case Op::GotoPlayLabel: c.gotoAndPlay(s.label); break;
    case Op::Play: c.play(); break;
    case Op::Stop: c.stop(); break;
    case Op::Next: c.nextFrame(); break;
    case Op::Prev: c.prevFrame(); break;
  }
}

Step tick() { return {Op::Tick}; }

TEST_F(ClipTest, TimelineFollowsItsRules) {
  const Step t = tick();
  // An event is expected only when the frame changes. Seven ticks on "anim" reach 6 after five and
  // the last two do nothing, giving {2, 3, 4, 5, 6}. Going to 4 three times and ticking once gives
  // only {4, 5}. Targets 99 and -3 clamp to 10 and 1.
  const TimelineCase cases[] = {
      {"made playing", "anim", {}, 1, true, {}},
      {"one frame a tick up to a stop", "anim", {t, t, t, t, t, t, t}, 6, false, {2, 3, 4, 5, 6}},
      {"play on to the last stop", "anim", {{Op::GotoStop, 6}, {Op::Play}, t, t, t, t, t}, 10, false,
       {6, 7, 8, 9, 10}},
      {"wraps to 1 after the last frame", "spin", {t, t, t, t, t}, 2, true, {2, 3, 4, 1, 2}},
      {"gotoAndPlay a label", "anim", {{Op::GotoPlayLabel, 0, "idle"}, t, t}, 6, false, {5, 6}},
      {"gotoAndPlay onto a stop halts", "anim", {{Op::GotoPlay, 6}, t}, 6, false, {6}},
      {"gotoAndStop onto any frame", "anim", {{Op::GotoStopLabel, 0, "hide"}, t}, 7, false, {7}},
      {"play from a stop goes on", "anim", {{Op::GotoStop, 6}, {Op::Play}, t}, 7, true, {6, 7}},
      {"frames clamp", "anim", {{Op::GotoStop, 99}, {Op::GotoStop, -3}}, 1, false, {10, 1}},
      {"nextFrame stops and steps", "anim", {{Op::Next}, {Op::Next}, t}, 3, false, {2, 3}},
      {"nextFrame not past the end", "anim", {{Op::GotoStop, 10}, {Op::Next}}, 10, false, {10}},
      {"prevFrame not before 1", "anim", {{Op::GotoStop, 2}, {Op::Prev}, {Op::Prev}}, 1, false, {2, 1}},
      {"unknown label ignored", "anim", {{Op::GotoStop, 4}, {Op::GotoPlayLabel, 0, "nope"}}, 4, false, {4}},
      {"goto the frame shown: no event", "anim", {{Op::GotoStop, 4}, {Op::GotoStop, 4}, {Op::GotoPlay, 4}, t}, 5,
       true, {4, 5}},
      {"stop holds", "anim", {{Op::Stop}, t, t}, 1, false, {}},
      {"no autoplay", "still", {t, t}, 1, false, {}},
      {"stop on frame 1 holds from the start", "stopFirst", {t}, 1, false, {}},
      {"one frame never plays", "single", {{Op::Play}, t, {Op::GotoPlay, 1}}, 1, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClipPtr clip = lib.create(c.symbol);
    std::vector<int> reached;
    // clip is captured by reference: a copied pointer inside its own listener would make the clip
    // own itself and never be freed.
    clip->addEventListener(EventType::FRAME_REACHED, [&](Event& e) {
      // The clip must already be on the new frame when its listeners hear of it.
      EXPECT_EQ(e.frame, clip->currentFrame());
      reached.push_back(e.frame);
    });
    for (const auto& s : c.steps) run(*clip, s);
    EXPECT_EQ(clip->currentFrame(), c.frame);
    EXPECT_EQ(clip->isPlaying(), c.playing);
    EXPECT_EQ(reached, c.reached);
  }
  // An unknown label leaves the clip where it is, but it has to be logged as an error.
  EXPECT_TRUE(log.has("missing art: label nope in anim", LogLevel::Error));
}

TEST_F(ClipTest, LabelsAnswerByFrame) {
  ClipPtr c = lib.create("anim");
  struct Case {
    int frame;
    std::string label, frameLabel;
  };
  // currentLabel() gives the latest label at or before the frame, currentFrameLabel() only one
  // that sits exactly on it. Frame 4 therefore answers "show" and an empty string.
  const Case cases[] = {{1, "show", "show"}, {4, "show", ""}, {5, "idle", "idle"}, {6, "idle", ""}, {10, "hide", ""}};
  for (const auto& k : cases) {
    c->gotoAndStop(k.frame);
    EXPECT_EQ(c->currentLabel(), k.label) << k.frame;
    EXPECT_EQ(c->currentFrameLabel(), k.frameLabel) << k.frame;
  }
  EXPECT_EQ(c->frameOfLabel("hide"), 7);
  // Frames count from 1, so 0 can mean that there is no such label.
  EXPECT_EQ(c->frameOfLabel("none"), 0);
  EXPECT_FALSE(c->hasLabel("none"));
  EXPECT_EQ(c->totalFrames(), 10);
  EXPECT_EQ(c->symbolName(), "anim");
}

TEST_F(ClipTest, HandlerMayRestartTheClipOnAStop) {
  ClipPtr c = lib.create("anim");
  c->addEventListener(EventType::FRAME_REACHED, [&](Event& e) {
    // The fifth tick arrives on the stop at 6. The clip must halt before it sends the event, or
    // the halt would undo this play() and the sixth tick would not reach 7.
    if (e.frame == 6) c->play();
  });
  for (int i = 0; i < 6; ++i) c->advanceTimeline();
  EXPECT_EQ(c->currentFrame(), 7);
  EXPECT_TRUE(c->isPlaying());
}

std::string names(const Container& c) {
  std::string s;
  for (const auto& k : c.children()) s += (s.empty() ? "" : ",") + k->name;
  return s;
}

TEST_F(ClipTest, PlacementsComeGoAndKeepTheirInstance) {
  ClipPtr c = lib.create("anim");
  c->stop();
  auto mine = make<Container>();
  mine->name = "mine";
  mine->x = 77;
  c->addChild(mine);
  struct Case {
    int frame;
    std::string children;
  };
  // star enters on frame 3 after msg already exists, yet takes its place between bg and msg as the
  // art orders them. The child added by code stays behind them all. The jumps back to 4 and 1 show
  // that the result depends on the frame, not on the direction.
  const Case cases[] = {{1, "bg,msg,mine"}, {2, "bg,msg,mine"}, {3, "bg,star,msg,mine"}, {5, "bg,star,mine"},
                        {8, "bg,star,mine"}, {9, "bg,mine"}, {4, "bg,star,msg,mine"}, {1, "bg,msg,mine"}};
  for (const auto& k : cases) {
    c->gotoAndStop(k.frame);
    EXPECT_EQ(names(*c), k.children) << "frame " << k.frame;
  }
  EXPECT_EQ(mine->x, 77);  // the timeline never touches what code added
  // The same instance from frame 3 through 8; a new one after an absence.
  c->gotoAndStop(3);
  ClipPtr star = c->clip("star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->symbolName(), "spin");
  for (int f = 4; f <= 8; ++f) {
    c->nextFrame();
    EXPECT_EQ(c->clip("star"), star) << f;
  }
  // Frame 9 is the first one past star's span.
  c->nextFrame();
  EXPECT_EQ(c->clip("star"), nullptr);
  c->gotoAndStop(5);
  ASSERT_NE(c->clip("star"), nullptr);
  // The test still holds the first star, so a new instance cannot reuse its address and the
  // comparison means something.
  EXPECT_NE(c->clip("star"), star);
}

TEST_F(ClipTest, TweensStepFrameByFrameAndStillKeysLeaveCodeAlone) {
  ClipPtr c = lib.create("anim");
  c->gotoAndStop(3);
  auto star = c->clip("star");
  // Frames 3..8: tween from frame 3 to the key on 7, then held.
  const double xs[] = {0, 10, 20, 30, 40, 40}, ys[] = {0, 1.25, 2.5, 3.75, 5, 5};
  for (int f = 3; f <= 8; ++f) {
    c->gotoAndStop(f);
    EXPECT_DOUBLE_EQ(star->x, xs[f - 3]) << f;
    EXPECT_DOUBLE_EQ(star->y, ys[f - 3]) << f;
  }
  // Moved by code on frame 7: frame 8 holds the same key, so the move stays.
  c->gotoAndStop(7);
  star->x = 99;
  c->nextFrame();
  EXPECT_EQ(star->x, 99);
  // On a tweened frame the timeline's new value wins.
  c->gotoAndStop(4);
  star->x = -1;
  // Frame 5 is two of the four steps along, so x becomes 20 and the -1 is overwritten.
  c->nextFrame();
  EXPECT_DOUBLE_EQ(star->x, 20);
  // A tween moves the child but leaves what it does not animate as code set it: a panel
  // hidden or faded by code stays so while it slides.
  c->gotoAndStop(3);
  star->visible = false;
  star->alpha = 0.5;
  star->scaleX = 2;
  c->nextFrame();
  EXPECT_DOUBLE_EQ(star->x, 10);
  EXPECT_FALSE(star->visible);
  EXPECT_DOUBLE_EQ(star->alpha, 0.5);
  EXPECT_DOUBLE_EQ(star->scaleX, 2);
  // Jumping into the middle of the span makes it with that frame's values.
  c->gotoAndStop(1);
  // Star is looked up again because frame 1 dropped the old one. Frame 6 is three steps along, so
  // the new one starts at 30.
  c->gotoAndStop(6);
  EXPECT_DOUBLE_EQ(c->clip("star")->x, 30);
}

TEST_F(ClipTest, ChildRemovedByCodeStaysOutWhileItsSpanLasts) {
  ClipPtr c = lib.create("anim");
  c->gotoAndStop(3);
  auto star = c->clip("star");
  c->removeChild(star.get());
  // Frame 5 is still within the span of 3 to 8, so the timeline must not bring the removed child
  // back.
  c->gotoAndStop(5);
  EXPECT_EQ(c->clip("star"), nullptr);
  // Leaving the span ends the removal, and entering it again on frame 3 makes a new star.
  c->gotoAndStop(9);
  c->gotoAndStop(3);
  EXPECT_NE(c->clip("star"), nullptr);
}

TEST_F(ClipTest, EmptyClipIsHarmless) {
  // Built without a library symbol, this clip has one frame and no labels, so each of these calls
  // must leave it on frame 1.
  Clip c;
  c.play();
  c.gotoAndPlay(5);
  c.advanceTimeline();
  c.gotoAndStop("x");
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_EQ(c.totalFrames(), 1);
  EXPECT_EQ(c.currentLabel(), "");
  EXPECT_EQ(c.symbolName(), "");
}

}  // namespace
