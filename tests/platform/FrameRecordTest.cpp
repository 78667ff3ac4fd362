// A frame is presented again only when what it draws changed: every change a player could
// see makes the record differ, and a frame where nothing moved records the same.
#include <gtest/gtest.h>

#include <functional>

#include "platform/BitmapData.h"
#include "platform/FrameRecord.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

using namespace px;

namespace {

// A stage holding a picture, a block, a text and a hidden picture inside a scaled layer. picture
// and hidden share one BitmapData, and pixels has to be declared before them because their
// initialisers read it.
struct Scene {
  std::shared_ptr<Stage> stage = make<Stage>();
  std::shared_ptr<Container> layer = make<Container>();
  BitmapDataPtr pixels = BitmapData::create(8, 8, true, 0xFF336699);
  std::shared_ptr<Bitmap> picture = make<Bitmap>(pixels);
  std::shared_ptr<Shape> block = make<Shape>();
  TextFieldPtr label = make<TextField>();
  std::shared_ptr<Bitmap> hidden = make<Bitmap>(pixels);

  Scene() {
    stage->setSize(480, 320);
    stage->addChild(layer);
    layer->scaleX = layer->scaleY = 2;
    layer->addChild(picture);
    block->addRect(0, 0, 10, 10, 0xFF00FF00);
    layer->addChild(block);
    label->setText("PLAY");
    layer->addChild(label);
    hidden->visible = false;
    layer->addChild(hidden);
  }
  // Starts from a new FrameRecord each time, so nothing is left over from an earlier recording.
  FrameRecord record() const {
    FrameRecord r;
    r.recordStage(*stage, {});
    return r;
  }
};

TEST(FrameRecord, EveryVisibleChangeMakesTheFrameDiffer) {
  struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    bool shows;
  };
  // The pixel edit keeps the same BitmapData, so a record that compared only pointers would miss
  // it. The children start as picture, block, label, hidden, so index 3 puts the picture on top.
  const Change changes[] = {
      {"nothing", [](Scene&) {}, false},
      {"a picture moves", [](Scene& s) { s.picture->x += 1; }, true},
      {"a container scales", [](Scene& s) { s.layer->scaleX = 2.25; }, true},
      {"a picture fades", [](Scene& s) { s.picture->alpha = 0.5; }, true},
      {"a picture goes", [](Scene& s) { s.picture->visible = false; }, true},
      {"its pixels change", [](Scene& s) { s.pixels->setPixel32(1, 1, 0xFFFFFFFF); }, true},
      {"another picture is shown", [](Scene& s) { s.picture->bitmapData = BitmapData::create(8, 8); }, true},
      {"a text changes", [](Scene& s) { s.label->setText("PLAY!"); }, true},
      {"the same text is set again", [](Scene& s) { s.label->setText("PLAY"); }, false},
      {"a block changes colour", [](Scene& s) { s.block->fills[0].argb = 0xFF0000FF; }, true},
      {"the stage colour changes", [](Scene& s) { s.stage->color = 0xFF102030; }, true},
      {"the window is resized", [](Scene& s) { s.stage->setSize(640, 320); }, true},
      {"an invisible picture moves", [](Scene& s) { s.hidden->x = 40; }, false},
      {"a child goes on top", [](Scene& s) { s.layer->setChildIndex(s.picture.get(), 3); }, true},
      {"a mask clips", [](Scene& s) {
         // The mask covers a 4 x 4 corner of the 8 x 8 picture. It is invisible, as the hidden
         // picture is, so the difference has to come from the clip on the picture.
         auto m = make<Shape>();
         m->addRect(0, 0, 4, 4, 0xFF000000);
         s.layer->addChild(m);
         m->visible = false;
         s.picture->mask = m;
       }, true},
  };
  for (const Change& c : changes) {
    // Built anew for each case, so no change carries over into the next.
    Scene scene;
    const FrameRecord before = scene.record();
    // Two empty records could compare equal and prove nothing about the cases where no change
    // should show.
    ASSERT_FALSE(before.empty());
    c.apply(scene);
    EXPECT_EQ(!(scene.record() == before), c.shows) << c.what;
  }
}

}  // namespace
