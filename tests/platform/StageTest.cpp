/*
 * Sends raw pointer, key, focus and size input to a Stage and checks the events that come out.
 * Input enters by calls such as pointerDown, the stage finds the object under the point, and the
 * event then climbs from it through its parents to the stage. Listeners record what they hear for
 * comparison. Most tests share one small tree with a shifted and stretched panel, so stage and
 * local coordinates differ. Drags are set up on the stage as well and follow later pointer moves.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Stage.h"

using namespace px;

namespace {

// stage
//  └─ panel (Container at 100,50, scaleX 2)
//       └─ button (Shape at 10,10: 0..20 x 0..10), so stage x 120..160, y 60..70
struct Scene {
  // The panel's scaleX of 2 makes horizontal stage distances twice the local ones, while vertical
  // ones stay equal. A mix-up of coordinates therefore shows in x.
  Scene() {
    stage->name = "stage";
    panel->name = "panel";
    button->name = "button";
    panel->x = 100;
    panel->y = 50;
    panel->scaleX = 2;
    button->x = button->y = 10;
    button->addRect(0, 0, 20, 10, 0xFF00FF00);
    stage->addChild(panel);
    panel->addChild(button);
  }
  // Records every pointer event each object hears as "who:type:id".
  void listenAll() {
    // The casts give the list one element type, which the loop needs to deduce it.
    for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(panel.get()),
                             static_cast<DisplayObject*>(button.get())})
      for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::MOUSE_MOVE, EventType::TOUCH_BEGIN,
                               EventType::TOUCH_END, EventType::TOUCH_MOVE})
        o->addEventListener(type, [this, o](Event& e) {
          // The listener writes to this Scene through its captured address, so a Scene must stay
          // where it is once listenAll has run.
          std::ostringstream s;
          s << o->name << ":" << e.type << ":" << e.touchPointId;
          heard.push_back(s.str());
        });
  }
  std::shared_ptr<Stage> stage = make<Stage>();
  ContainerPtr panel = make<Container>();
  std::shared_ptr<Shape> button = make<Shape>();
  std::vector<std::string> heard;
};

// Inheriting Scene lets a test use stage, panel and button directly. Tests that run a table build
// a separate Scene for each row, so no position or listener carries over.
class StageTest : public ::testing::Test, public Scene {};

TEST_F(StageTest, PressesBubbleWithLocalCoordinates) {
  struct Heard {
    std::string who;
    DisplayObject* target;
    double localX, localY;
  };
  std::vector<Heard> got;
  for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(panel.get()),
                           static_cast<DisplayObject*>(button.get())})
    o->addEventListener(EventType::MOUSE_DOWN, [&got, o](Event& e) {
      // While the event climbs, target stays the button but currentTarget and the local
      // coordinates change for each listener, so the values are copied at the time of the call.
      EXPECT_EQ(e.currentTarget, o);
      EXPECT_EQ(e.stageX, 130);
      got.push_back({o->name, e.target, e.localX, e.localY});
    });
  stage->pointerDown(0, 130, 65);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].who, "button");
  EXPECT_EQ(got[1].who, "panel");
  EXPECT_EQ(got[2].who, "stage");
  for (const auto& h : got) EXPECT_EQ(h.target, button.get());
  // Stage (130, 65) is ((130 - 100) / 2, 65 - 50) = (15, 15) in the panel, and less the button's
  // (10, 10) that is (5, 5) in the button.
  EXPECT_DOUBLE_EQ(got[0].localX, 5);
  EXPECT_DOUBLE_EQ(got[0].localY, 5);
  EXPECT_DOUBLE_EQ(got[1].localX, 15);
  EXPECT_DOUBLE_EQ(got[1].localY, 15);
  EXPECT_DOUBLE_EQ(got[2].localX, 130);
}

TEST_F(StageTest, StoppedPressStopsButReleaseStillReachesTheStage) {
  // These recorders are added before the stopping handlers, so the button's own entry is written
  // first.
  listenAll();
  button->addEventListener(EventType::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); });
  button->addEventListener(EventType::MOUSE_UP, [](Event& e) { e.stopPropagation(); });
  stage->pointerDown(0, 130, 65);
  stage->pointerUp(0, 130, 65);
  // The stopped press reaches neither panel nor stage. The stopped release skips the panel but is
  // still heard on the stage, so code there that waits for a release can't miss it.
  EXPECT_EQ(heard, (std::vector<std::string>{"button:mouseDown:0", "button:mouseUp:0", "stage:mouseUp:0"}));
}

TEST_F(StageTest, ReleaseOverNothingIsHeardOnTheStage) {
  DisplayObject* target = nullptr;
  stage->addEventListener(EventType::MOUSE_UP, [&](Event& e) { target = e.target; });
  stage->pointerDown(0, 130, 65);
  // The release goes by where the pointer is now, not by what was pressed: nothing lies at (5, 5),
  // so the stage itself is the target.
  stage->pointerUp(0, 5, 5);
  EXPECT_EQ(target, stage.get());
}

TEST_F(StageTest, InvisibleOrDisabledObjectsGetNoPress) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    std::string first;
  };
  // A container has no area of its own, so with the button hidden or disabled the press falls
  // through the panel to the stage. With mouseChildren off the child still gives the area, but the
  // panel becomes the target.
  const Case cases[] = {
      {"visible", [](Scene&) {}, "button:mouseDown:0"},
      {"invisible button", [](Scene& t) { t.button->visible = false; }, "stage:mouseDown:0"},
      {"invisible panel", [](Scene& t) { t.panel->visible = false; }, "stage:mouseDown:0"},
      {"button disabled", [](Scene& t) { t.button->mouseEnabled = false; }, "stage:mouseDown:0"},
      {"panel takes its children's presses", [](Scene& t) { t.panel->mouseChildren = false; },
       "panel:mouseDown:0"},
  };
  for (const auto& c : cases) {
    Scene t;
    c.setup(t);
    t.listenAll();
    t.stage->pointerDown(0, 130, 65);
    ASSERT_FALSE(t.heard.empty()) << c.what;
    EXPECT_EQ(t.heard.front(), c.first) << c.what;
  }
}

TEST_F(StageTest, EachPhysicalPressIsOneEventOfTheChosenKind) {
  struct Raw {
    char kind;  // d(own) u(p) m(ove)
    int id;
  };
  struct Case {
    const char* what;
    Stage::InputMode mode;
    std::vector<Raw> input;
    std::vector<std::string> stageHears;
  };
  using M = Stage::InputMode;
  // In Mouse mode the first finger down acts as the mouse under id 0, and others are ignored until
  // it is up. In TouchPoint mode ids are kept, and a mouse button counts as touch 0. Moves before
  // or after a touch give nothing, as a touch has no hover, and a release without a press is
  // dropped in both modes.
  const Case cases[] = {
      {"mouse as mouse", M::Mouse, {{'m', 0}, {'d', 0}, {'m', 0}, {'u', 0}},
       {"mouseMove:0", "mouseDown:0", "mouseMove:0", "mouseUp:0"}},
      {"first finger as mouse", M::Mouse, {{'d', 1}, {'d', 2}, {'m', 2}, {'m', 1}, {'u', 2}, {'u', 1}},
       {"mouseDown:0", "mouseMove:0", "mouseUp:0"}},
      {"next finger after the first is up", M::Mouse, {{'d', 1}, {'u', 1}, {'d', 2}, {'u', 2}},
       {"mouseDown:0", "mouseUp:0", "mouseDown:0", "mouseUp:0"}},
      {"release without press", M::Mouse, {{'u', 0}, {'u', 3}}, {}},
      {"fingers as touches", M::TouchPoint, {{'d', 1}, {'d', 2}, {'m', 1}, {'u', 2}, {'u', 1}},
       {"touchBegin:1", "touchBegin:2", "touchMove:1", "touchEnd:2", "touchEnd:1"}},
      {"mouse as touch 0", M::TouchPoint, {{'m', 0}, {'d', 0}, {'m', 0}, {'u', 0}, {'m', 0}},
       {"touchBegin:0", "touchMove:0", "touchEnd:0"}},
      {"touch end without begin", M::TouchPoint, {{'u', 4}, {'m', 4}, {'u', 0}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The stage is empty, so it is the target of every pointer event and its listeners hear them
    // directly.
    auto st = make<Stage>();
    st->setInputMode(c.mode);
    std::vector<std::string> got;
    for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::MOUSE_MOVE, EventType::TOUCH_BEGIN,
                             EventType::TOUCH_END, EventType::TOUCH_MOVE})
      st->addEventListener(type, [&](Event& e) { got.push_back(e.type + ":" + std::to_string(e.touchPointId)); });
    for (const auto& r : c.input) {
      if (r.kind == 'd') st->pointerDown(r.id, 10, 10);
      if (r.kind == 'u') st->pointerUp(r.id, 10, 10);
      if (r.kind == 'm') st->pointerMove(r.id, 12, 12);
    }
    EXPECT_EQ(got, c.stageHears);
  }
}

TEST_F(StageTest, FirstTouchDownIsPrimary) {
  stage->setInputMode(Stage::InputMode::TouchPoint);
  std::vector<bool> primary;
  stage->addEventListener(EventType::TOUCH_BEGIN, [&](Event& e) { primary.push_back(e.isPrimaryTouchPoint); });
  stage->pointerDown(3, 0, 0);
  stage->pointerDown(4, 0, 0);
  // Both points must be up before point 4 comes down again; it then is the only one and counts as
  // primary.
  stage->pointerUp(3, 0, 0);
  stage->pointerUp(4, 0, 0);
  stage->pointerDown(4, 0, 0);
  EXPECT_EQ(primary, (std::vector<bool>{true, false, true}));
}

TEST_F(StageTest, DragKeepsOffsetAndBounds) {
  struct Case {
    const char* what;
    bool lockCenter;
    std::optional<Rect> bounds;
    Point moveTo;
    Point expected;  // button's x, y in the panel
  };
  // Pressed at stage (130, 65): panel-local (15, 15); the button sits at (10, 10).
  const Case cases[] = {
      {"offset kept", false, std::nullopt, {150, 75}, {20, 20}},
      {"origin under pointer", true, std::nullopt, {150, 75}, {25, 25}},
      {"bounded", false, Rect{0, 0, 12, 30}, {300, 300}, {12, 30}},
      {"bounded low", false, Rect{5, 5, 10, 10}, {0, 0}, {5, 5}},
  };
  // The press grabs the button 5 right of and 5 below its origin. Stage (150, 75) is (25, 25) in
  // the panel, so the button goes to (20, 20), or to (25, 25) when the origin is locked to the
  // pointer. Stage (300, 300) would give (95, 245), which the bounds cut to (12, 30). Bounds are
  // in the panel's coordinates and limit the button's x and y, not its far edges.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene t;
    t.stage->pointerDown(0, 130, 65);
    t.stage->startDrag(t.button.get(), c.lockCenter, c.bounds);
    EXPECT_TRUE(t.stage->isDragging(t.button.get()));
    Point seenInHandler;
    // The handler reads the position while the event is being sent, so the stage has to move the
    // object first.
    t.stage->addEventListener(EventType::MOUSE_MOVE, [&](Event&) { seenInHandler = {t.button->x, t.button->y}; });
    t.stage->pointerMove(0, c.moveTo.x, c.moveTo.y);
    EXPECT_DOUBLE_EQ(t.button->x, c.expected.x);
    EXPECT_DOUBLE_EQ(t.button->y, c.expected.y);
    EXPECT_DOUBLE_EQ(seenInHandler.x, c.expected.x);  // moved before the event
    t.stage->stopDrag(t.button.get());
    EXPECT_FALSE(t.stage->isDragging(t.button.get()));
    // Once stopDrag has been called, further moves must leave the button where it was.
    t.stage->pointerMove(0, 400, 400);
    EXPECT_DOUBLE_EQ(t.button->x, c.expected.x);
  }
}

TEST_F(StageTest, TouchDragFollowsItsOwnPoint) {
  stage->setInputMode(Stage::InputMode::TouchPoint);
  auto other = make<Shape>();
  other->addRect(0, 0, 10, 10, 0xFF000000);
  stage->addChild(other);
  stage->pointerDown(1, 130, 65);
  stage->pointerDown(2, 5, 5);
  // Each drag names its touch point, so the two move independently.
  stage->startDrag(button.get(), false, std::nullopt, 1);
  stage->startDrag(other.get(), false, std::nullopt, 2);
  stage->pointerMove(2, 25, 5);
  EXPECT_DOUBLE_EQ(other->x, 20);
  EXPECT_DOUBLE_EQ(button->x, 10);
  // Four stage units are two in the panel, so the button goes from 10 to 12.
  stage->pointerMove(1, 134, 65);
  EXPECT_DOUBLE_EQ(button->x, 12);
  EXPECT_DOUBLE_EQ(other->x, 20);
  // A second drag on point 1 replaces the first.
  stage->startDrag(other.get(), false, std::nullopt, 1);
  EXPECT_FALSE(stage->isDragging(button.get()));
  // Point 1 goes from 134 to 144, and the other shape, now tied to it, moves by 10 from 20 to 30.
  stage->pointerMove(1, 144, 65);
  EXPECT_DOUBLE_EQ(button->x, 12);
  EXPECT_DOUBLE_EQ(other->x, 30);
}

TEST_F(StageTest, FingerStandingInForTheMouseDrags) {
  stage->pointerDown(5, 130, 65);
  // No point is named, so the drag follows pointer 0, the id under which finger 5 is acting as the
  // mouse.
  stage->startDrag(button.get());
  stage->pointerMove(5, 134, 66);
  EXPECT_DOUBLE_EQ(button->x, 12);
  EXPECT_DOUBLE_EQ(button->y, 11);
  EXPECT_EQ(stage->pointerPosition(0)->x, 134);
}

TEST_F(StageTest, DraggedObjectMayEnd) {
  auto temp = make<Shape>();
  stage->addChild(temp);
  stage->pointerDown(0, 0, 0);
  stage->startDrag(temp.get());
  // Together with the reset below this drops the references the test knows of in mid-drag, with
  // the pointer still down.
  stage->removeChild(temp.get());
  temp.reset();
  stage->pointerMove(0, 50, 50);  // nothing to move, nothing to crash
  // A drag whose object is gone must not match a null argument.
  EXPECT_FALSE(stage->isDragging(nullptr));
}

TEST_F(StageTest, HandlerMayTakeTheTargetOutAndEndIt) {
  int panelHeard = 0, stageHeard = 0;
  // The handler takes the tree apart while the press is on its way up. Panel and stage are still
  // to be called, so the delivery has to hold its own references to the path.
  button->addEventListener(EventType::MOUSE_DOWN, [this](Event&) {
    panel->removeChild(button.get());
    button.reset();
    stage->removeChild(panel.get());
    panel.reset();
  });
  std::weak_ptr<Container> watch = panel;
  panel->addEventListener(EventType::MOUSE_DOWN, [&](Event&) { ++panelHeard; });
  stage->addEventListener(EventType::MOUSE_DOWN, [&](Event&) { ++stageHeard; });
  stage->pointerDown(0, 130, 65);
  EXPECT_EQ(panelHeard, 1);  // the path was fixed when the press came
  EXPECT_EQ(stageHeard, 1);
  // Those references last only as long as the delivery, so the panel is freed by the time
  // pointerDown has returned.
  EXPECT_TRUE(watch.expired());
}

TEST_F(StageTest, PointerPositions) {
  // A pointer that has not been seen yet has no position, rather than one at (0, 0).
  EXPECT_FALSE(stage->pointerPosition(0));
  stage->pointerMove(0, 3, 4);
  EXPECT_EQ(stage->pointerPosition(0)->y, 4);
  stage->setInputMode(Stage::InputMode::TouchPoint);
  stage->pointerDown(2, 7, 8);
  EXPECT_EQ(stage->pointerPosition(2)->x, 7);
  stage->pointerUp(2, 9, 9);
  // A touch point is forgotten when it ends, while the mouse position from before the mode change
  // stays known.
  EXPECT_FALSE(stage->pointerPosition(2));
  EXPECT_EQ(stage->pointerPosition(0)->x, 3);
}

TEST_F(StageTest, KeysActivationAndSize) {
  std::vector<std::string> got;
  for (const char* type : {EventType::KEY_UP, EventType::ACTIVATE, EventType::DEACTIVATE, EventType::RESIZE})
    stage->addEventListener(type, [&](Event& e) {
      // Only key events carry a code here; for the others it is 0 and the suffix is left out.
      got.push_back(e.type + (e.keyCode ? ":" + std::to_string(e.keyCode) : std::string()));
    });
  stage->keyUp(Key::NUMPAD_0);
  stage->keyUp('0');
  // The stage starts active, so the first true changes nothing. Of the five calls only the two
  // real changes give events, and setting the same size twice likewise gives one resize.
  for (bool a : {true, false, false, true, true}) stage->setActive(a);
  stage->setSize(480, 320);
  stage->setSize(480, 320);
  stage->setSize(960, 640);
  EXPECT_EQ(got, (std::vector<std::string>{"keyUp:96", "keyUp:48", "deactivate", "activate", "resize", "resize"}));
  EXPECT_EQ(stage->stageWidth(), 960);
  EXPECT_TRUE(stage->isActive());
}

}  // namespace
