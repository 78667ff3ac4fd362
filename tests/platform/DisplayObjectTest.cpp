/*
 * Checks the display tree: child order and parent links, lookup by name and path, coordinate
 * conversion, bounds and stage events. Small trees are built by hand, changed through the objects'
 * own calls and fields, and compared with a known order, point, size or event sequence. The order
 * table gives each case a fresh parent, then checks that the list, the indexes and the parent
 * pointers still agree. Expected coordinates follow from scale first, then rotation, then the
 * object's offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"

using namespace px;

namespace {

ContainerPtr named(const std::string& n) {
  auto c = make<Container>();
  c->name = n;
  return c;
}

// Joins the names from index 0, the back, to the last index, the front, so with one-letter names
// "abcd" means d is on top.
std::string order(const Container& c) {
  std::string s;
  for (const auto& k : c.children()) s += k->name;
  return s;
}

TEST(Container, ChildOrderOperations) {
  struct Case {
    const char* what;
    std::function<void(Container&, std::vector<ContainerPtr>&)> op;
    std::string expected;
  };
  // Each case starts from a, b, c, d at indexes 0 to 3. A child added again is taken out before it
  // is placed: d re-added at 1 leaves a, b, c and then goes in after a, giving "adbc". An index
  // past the end is clamped when adding or moving, while removeChildAt answers null and changes
  // nothing.
  const Case cases[] = {
      {"add puts on top", [](Container&, auto&) {}, "abcd"},
      {"addAt front", [](Container& p, auto&) { p.addChildAt(named("x"), 0); }, "xabcd"},
      {"addAt clamps high", [](Container& p, auto&) { p.addChildAt(named("x"), 99); }, "abcdx"},
      {"addAt clamps low", [](Container& p, auto&) { p.addChildAt(named("x"), -5); }, "xabcd"},
      {"re-add moves to top", [](Container& p, auto& k) { p.addChild(k[0]); }, "bcda"},
      {"re-addAt moves", [](Container& p, auto& k) { p.addChildAt(k[3], 1); }, "adbc"},
      {"remove", [](Container& p, auto& k) { EXPECT_EQ(p.removeChild(k[1].get()), k[1]); }, "acd"},
      {"remove non-child", [](Container& p, auto&) { EXPECT_EQ(p.removeChild(named("z").get()), nullptr); }, "abcd"},
      {"removeAt", [](Container& p, auto& k) { EXPECT_EQ(p.removeChildAt(3), k[3]); }, "abc"},
      {"removeAt out of range", [](Container& p, auto&) { EXPECT_EQ(p.removeChildAt(4), nullptr); }, "abcd"},
      {"setIndex down", [](Container& p, auto& k) { p.setChildIndex(k[3].get(), 0); }, "dabc"},
      {"setIndex clamps", [](Container& p, auto& k) { p.setChildIndex(k[0].get(), 10); }, "bcda"},
      {"swap", [](Container& p, auto& k) { p.swapChildren(k[0].get(), k[2].get()); }, "cbad"},
      {"swap with stranger", [](Container& p, auto& k) { p.swapChildren(k[0].get(), named("z").get()); }, "abcd"},
      {"removeChildren", [](Container& p, auto&) { p.removeChildren(); }, ""},
      {"removeFromParent", [](Container&, auto& k) { k[2]->removeFromParent(); }, "abd"},
      {"adding elsewhere takes it away",
       [](Container&, auto& k) {
         // This container lives only until the lambda returns, so b ends up without a parent; the
         // check after the case needs only that it no longer names p.
         auto other = make<Container>();
         other->addChild(k[1]);
       },
       "acd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = make<Container>();
    std::vector<ContainerPtr> kids;
    // kids keeps its own hold on each child, so one that a case removes is still alive for the
    // parent check below. The downcast holds because named() makes nothing but Containers.
    for (const char* n : {"a", "b", "c", "d"}) kids.push_back(std::static_pointer_cast<Container>(p->addChild(named(n))));
    c.op(*p, kids);
    EXPECT_EQ(order(*p), c.expected);
    for (int i = 0; i < p->numChildren(); ++i) {
      EXPECT_EQ(p->getChildAt(i)->parent(), p.get());
      EXPECT_EQ(p->getChildIndex(p->getChildAt(i).get()), i);
    }
    // A child that left the list, for which getChildIndex answers a negative number, must not go
    // on pointing at its old parent.
    for (const auto& k : kids)
      if (p->getChildIndex(k.get()) < 0) {
        EXPECT_NE(k->parent(), p.get());
      }
  }
}

TEST(Container, RefusesToContainItself) {
  pxtest::LogCapture log;
  auto a = named("a"), b = named("b");
  a->addChild(b);
  // a already holds b, so accepting a here would close a loop of parents. The refusal answers null
  // and leaves the existing links as they were.
  EXPECT_EQ(b->addChild(a), nullptr);
  EXPECT_EQ(a->addChild(a), nullptr);
  EXPECT_EQ(a->addChild(nullptr), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a.get());
}

TEST(Container, NameLookupIsDirectOnlyAndPathsWalkLevels) {
  auto root = named("root");
  auto a = named("a"), deepB = named("b"), b = named("b"), c = named("c"), b2 = named("b");
  root->addChild(a);
  a->addChild(deepB);  // "b" below "a" must not answer root's lookup first
  root->addChild(b);
  root->addChild(b2);
  b->addChild(c);
  EXPECT_EQ(root->getChildByName("b"), b);  // first direct child of that name
  EXPECT_EQ(root->getChildByName("c"), nullptr);
  EXPECT_EQ(root->child<Container>("a"), a);
  struct Case {
    const char* path;
    DisplayObjectPtr expected;
  };
  // An empty step matches nothing, so "a//b", "a/" and "/a" fail instead of having the gap
  // skipped. "b/c" goes through the first b under root, the one that holds c, while "c" alone
  // fails because it lies two levels down.
  const Case cases[] = {{"a", a}, {"a/b", deepB}, {"b/c", c}, {"b/c/x", nullptr}, {"c", nullptr},
                        {"", nullptr}, {"a//b", nullptr}, {"a/", nullptr}, {"/a", nullptr}};
  for (const auto& k : cases) EXPECT_EQ(root->findByPath(k.path), k.expected) << k.path;
  // Unlike the name lookup, contains() looks below the direct children and counts the object
  // itself.
  EXPECT_TRUE(root->contains(c.get()));
  EXPECT_TRUE(root->contains(root.get()));
  EXPECT_FALSE(a->contains(c.get()));
}

TEST(DisplayObject, GlobalLocalRoundTripThroughRotationAndScale) {
  auto outer = make<Container>(), inner = make<Container>();
  auto leaf = make<Shape>();
  outer->x = 100;
  outer->y = 50;
  outer->rotation = 90;
  outer->scaleX = 2;
  outer->scaleY = 2;
  inner->x = 10;
  inner->rotation = -30;
  inner->scaleX = 0.5;
  inner->scaleY = 3;
  leaf->x = 3;
  leaf->y = 4;
  outer->addChild(inner);
  inner->addChild(leaf);
  // Exact known point: outer's 90 degrees turns local +x into stage +y.
  Point g = inner->parent()->localToGlobal({10, 0});
  // (10, 0) doubles to (20, 0), turns to (0, 20), and the offset (100, 50) brings it to (100, 70).
  // The round trip below cannot show an error that both directions share, so a fixed point is
  // checked too.
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 70, 1e-9);
  const Point probes[] = {{0, 0}, {1, 0}, {-7.5, 12.25}, {1000, -3}};
  for (Point p : probes) {
    // The way back has to undo the leaf's, inner's and outer's transforms in reverse order;
    // inner's uneven scale of 0.5 by 3 under a rotation makes that order matter.
    Point back = leaf->globalToLocal(leaf->localToGlobal(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
}

TEST(DisplayObject, BoundsWidthAndHeight) {
  auto parent = make<Container>();
  auto box = make<Shape>();
  box->addRect(0, 0, 40, 20, 0xFF00FF00);
  box->addRect(-10, 5, 5, 5, 0xFF00FF00);
  parent->addChild(box);
  box->x = 100;
  box->y = 10;
  Rect b = box->getBounds();
  // The two rectangles together span x from -10 to 40 and y from 0 to 20, a union of 50 by 20, and
  // the offset of 100 puts its left edge at 90.
  EXPECT_DOUBLE_EQ(b.x, 90);
  EXPECT_DOUBLE_EQ(b.width, 50);
  EXPECT_DOUBLE_EQ(b.height, 20);
  box->scaleX = 2;
  EXPECT_DOUBLE_EQ(box->width(), 100);
  box->rotation = 90;
  // Width is measured along the parent's axes, so a quarter turn swaps the scaled size of 100 by
  // 20.
  EXPECT_NEAR(box->width(), 20, 1e-9);
  EXPECT_NEAR(box->height(), 100, 1e-9);
  box->rotation = 0;
  box->setWidth(25);
  box->setHeight(60);
  // The setters work the scale out from the unscaled size: 25 / 50 = 0.5 and 60 / 20 = 3.
  EXPECT_DOUBLE_EQ(box->scaleX, 0.5);
  EXPECT_DOUBLE_EQ(box->scaleY, 3);
  EXPECT_DOUBLE_EQ(parent->width(), 25);
  // Bounds in another object's space.
  Rect inParent = box->getBounds(parent.get());
  // The scale halves the left edge of -10, so it lands at 100 - 5 = 95. In the box's own space
  // neither scale nor offset counts, and the width is 50 again.
  EXPECT_DOUBLE_EQ(inParent.x, 95);
  Rect own = box->getBounds(box.get());
  EXPECT_DOUBLE_EQ(own.width, 50);
  // Empty content: setters leave the scale alone.
  auto empty = make<Container>();
  // A content width of 0 gives no ratio to scale by.
  empty->setWidth(10);
  EXPECT_EQ(empty->scaleX, 1);
  EXPECT_EQ(empty->width(), 0);
}

TEST(DisplayObject, StageEventsReachTheWholeSubtree) {
  auto stage = make<Stage>();
  auto a = named("a"), b = named("b");
  a->addChild(b);
  std::vector<std::string> seen;
  for (auto* o : {a.get(), b.get()}) {
    // Capturing the raw pointer keeps the listener from owning the object it is stored in; a and b
    // outlive the events here.
    o->addEventListener(EventType::ADDED_TO_STAGE, [&seen, o](Event& e) {
      EXPECT_EQ(e.target, o);
      EXPECT_TRUE(o->onStage());
      seen.push_back("+" + o->name);
    });
    o->addEventListener(EventType::REMOVED_FROM_STAGE, [&seen, o](Event&) {
      EXPECT_TRUE(o->onStage());  // still on the stage while told
      seen.push_back("-" + o->name);
    });
  }
  auto off = make<Container>();
  off->addChild(a);  // not on a stage: nothing
  EXPECT_TRUE(seen.empty());
  stage->addChild(off);
  EXPECT_EQ(a->stage(), stage.get());
  stage->addChild(a);  // moved within the stage: left and joined again
  stage->removeChild(a.get());
  EXPECT_FALSE(b->onStage());
  // The parent is told before its child, both on joining and on leaving. The first two entries
  // come from adding off, the next four from the move, the last two from the removal.
  EXPECT_EQ(seen, (std::vector<std::string>{"+a", "+b", "-a", "-b", "+a", "+b", "-a", "-b"}));
}

TEST(DisplayObject, ChildOutlivingItsParentHasNone) {
  DisplayObjectPtr kid = named("k");
  {
    // kid outlives p, so its back pointer has to be cleared by the time p is destroyed, or
    // parent() would return a dangling pointer.
    auto p = make<Container>();
    p->addChild(kid);
  }
  EXPECT_EQ(kid->parent(), nullptr);
}

}  // namespace
