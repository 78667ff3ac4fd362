/*
 * Checks which object a press at a point in the root's coordinates goes to. Each case builds a new
 * Scene, changes flags, masks or transforms, and compares pressTargetAt() with the object
 * expected. A last test covers bitmaps, which are hit but leave the press to their container.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

using namespace px;

namespace {

// root
//  ├─ button (Container at 10,10)
//  │    ├─ face (Shape 0..40 x 0..20)
//  │    └─ label (Container) └─ text (TextField 5..35 x 5..15)
//  └─ overlay (Shape 30..60 x 0..50, drawn over the button's right end)
struct Scene {
  ContainerPtr root = make<Container>();
  ContainerPtr button = make<Container>();
  std::shared_ptr<Shape> face = make<Shape>();
  ContainerPtr label = make<Container>();
  TextFieldPtr text = make<TextField>();
  std::shared_ptr<Shape> overlay = make<Shape>();
  // In root coordinates the face covers 10..50 x 10..30 and the text 15..45 x 15..25. So 12,12
  // meets only the face, 20,20 the text above it, and 45,20 the overlay with the face beneath; the
  // text's right edge at 45 no longer counts as inside.
  Scene() {
    button->x = button->y = 10;
    face->addRect(0, 0, 40, 20, 0x00000000);  // alpha 0 still takes presses
    text->x = text->y = 5;
    text->boxWidth = 30;
    text->boxHeight = 10;
    overlay->addRect(30, 0, 30, 50, 0xFF0000FF);
    root->addChild(button);
    button->addChild(face);
    button->addChild(label);
    label->addChild(text);
    root->addChild(overlay);
  }
};

TEST(PressTarget, FollowsEnabledFlagsAndVisibility) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    Point at;
    std::function<DisplayObject*(Scene&)> expected;
  };
  auto none = [](Scene&) -> DisplayObject* { return nullptr; };
  // A press on text climbs to the nearest enabled container, while one on a disabled shape does
  // not climb to its parent. For the rotated button, 8,30 is -2,20 from its origin; undoing the 90
  // degrees gives 20,2, which is on the face but above the text.
  const Case cases[] = {
      {"shape content", [](Scene&) {}, {12, 12}, [](Scene& s) { return s.face.get(); }},
      {"text leaf: its container", [](Scene&) {}, {20, 20}, [](Scene& s) { return s.label.get(); }},
      {"label disabled: press goes to button", [](Scene& s) { s.label->mouseEnabled = false; }, {20, 20},
       [](Scene& s) { return s.button.get(); }},
      {"button without mouseChildren takes it", [](Scene& s) { s.button->mouseChildren = false; }, {12, 12},
       [](Scene& s) { return s.button.get(); }},
      {"disabled button without mouseChildren lets it through to root",
       [](Scene& s) {
         s.button->mouseChildren = false;
         s.button->mouseEnabled = false;
         // Index 0 puts the shape behind the button, where it receives the press that the button
         // and its children all pass up.
         s.root->addChildAt(make<Shape>(), 0);
         std::static_pointer_cast<Shape>(s.root->getChildAt(0))->addRect(0, 0, 100, 100, 0xFF000000);
       },
       {12, 12}, [](Scene& s) { return s.root->getChildAt(0).get(); }},
      {"disabled shape lets it through", [](Scene& s) { s.face->mouseEnabled = false; }, {12, 12}, none},
      {"overlay on top wins", [](Scene&) {}, {45, 20}, [](Scene& s) { return s.overlay.get(); }},
      {"disabled overlay: shape below", [](Scene& s) { s.overlay->mouseEnabled = false; }, {45, 20},
       [](Scene& s) { return s.face.get(); }},
      {"invisible overlay: shape below", [](Scene& s) { s.overlay->visible = false; }, {45, 20},
       [](Scene& s) { return s.face.get(); }},
      {"invisible button: nothing", [](Scene& s) { s.button->visible = false; }, {12, 12}, none},
      {"nothing there", [](Scene&) {}, {200, 200}, none},
      {"masked out", [](Scene& s) {
         auto m = make<Shape>();
         // The mask is in the button's coordinates, so it leaves only 10..15 x 10..15 of the root
         // open: 20,20 falls outside, 12,12 inside.
         m->addRect(0, 0, 5, 5, 0xFF000000);
         s.button->addChild(m);
         s.button->mask = m;
       },
       {20, 20}, none},
      {"inside mask", [](Scene& s) {
         auto m = make<Shape>();
         m->addRect(0, 0, 5, 5, 0xFF000000);
         s.button->addChild(m);  // a mask child never takes the press itself
         s.button->mask = m;
       },
       {12, 12}, [](Scene& s) { return s.face.get(); }},
      {"rotated button", [](Scene& s) { s.button->rotation = 90; }, {8, 30},
       [](Scene& s) { return s.face.get(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.setup(s);
    // expected runs after setup on the same scene, so it can name objects that setup added.
    EXPECT_EQ(s.root->pressTargetAt(c.at), c.expected(s));
  }
}

TEST(PressTarget, BitmapHitsItsRectangleAndDisposedDataNothing) {
  auto root = make<Container>();
  auto data = BitmapData::create(10, 10, true, 0xFFFFFFFF);
  auto bmp = make<Bitmap>(data);
  bmp->x = 5;
  root->addChild(bmp);
  EXPECT_TRUE(root->hitTestPoint(6, 1));
  EXPECT_FALSE(root->hitTestPoint(4, 1));
  // The bitmap is no target itself, so its parent gets the press.
  EXPECT_EQ(root->pressTargetAt({6, 1}), root.get());
  data->dispose();
  EXPECT_FALSE(root->hitTestPoint(6, 1));
  // Once the data is disposed the root has nothing left to hit, and it does not take the press on
  // its own.
  EXPECT_EQ(root->pressTargetAt({6, 1}), nullptr);
}

}  // namespace
