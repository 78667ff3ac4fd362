// The kitchen stations' clips as the game will drive them: every part the code names is
// there from the first frame and stays the same object while the timelines play, what the
// code sets (texts, positions, visibility) survives those timelines, nothing shows outside
// the band that stays out of view while a station waits off screen, presses land on the
// parts that take them, and the grill's bins are as wide as their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "managers/BitmapManager.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"
#include "platform/sdl/Headless.h"

namespace {

// A station's content lies in stage units from 80 left of the stage to 80 right of it,
// so at its off positions (560 left of the visible left edge, 80 right of the right one)
// none of it is in view.
constexpr double BAND_LEFT = -80, BAND_RIGHT = 560;

class StationArt : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!library().hasSymbol("grillScreenMC")) GTEST_SKIP() << "no generated library";
  }
  px::SymbolLibrary& library() { return headless.runtime().library(); }
  px::ClipPtr make(const std::string& symbol) {
    auto clip = library().create(symbol);
    headless.stage().addChild(clip);
    return clip;
  }
  template <class T = px::DisplayObject>
  std::shared_ptr<T> part(const px::Container& from, const std::string& path) {
    return std::dynamic_pointer_cast<T>(from.findByPath(path));
  }
  px::sdl::Headless headless{480, 320, PATTYHAUS_TEST_ASSETS};
};

// The bounds, in `space`, of what is drawn: visible pictures, shapes and texts.
px::Rect shownBounds(const px::DisplayObject& obj, const px::DisplayObject& space) {
  if (!obj.visible || obj.alpha <= 0) return {};
  const auto* container = dynamic_cast<const px::Container*>(&obj);
  if (!container || dynamic_cast<const px::Shape*>(&obj)) return obj.getBounds(&space);
  px::Rect r;
  for (const auto& child : container->children()) r = r.united(shownBounds(*child, space));
  return r;
}

void eachClip(const px::ClipPtr& clip, const std::function<void(const px::ClipPtr&)>& visit) {
  visit(clip);
  for (const auto& child : clip->children())
    if (auto c = std::dynamic_pointer_cast<px::Clip>(child)) eachClip(c, visit);
}

// ---------------------------------------------------------------------------------------

struct Part {
  const char* symbol;
  const char* path;  // "a/b": instance names, one level a step
  enum Kind { Holder, Clip, Text, Any } kind;
};

const Part PARTS[] = {
    {"grillScreenMC", "rawstack", Part::Clip},     {"grillScreenMC", "pattyholder", Part::Holder},
    {"grillScreenMC", "greaseholder", Part::Holder}, {"grillScreenMC", "trash", Part::Holder},
    {"grillScreenMC", "finished", Part::Holder},   {"grillScreenMC", "booster_btn", Part::Holder},
    {"grillScreenMC", "boostfx", Part::Clip},
    {"pattyMC", "timer", Part::Holder},            {"pattyMC", "timer/range", Part::Holder},
    {"pattyMC", "timer/dial", Part::Holder},       {"pattyMC", "timer/line", Part::Any},
    {"pattyMC", "flipeffect", Part::Clip},
    {"buildScreenMC", "bins", Part::Holder},       {"buildScreenMC", "bins/doorholder", Part::Holder},
    {"buildScreenMC", "bins/binholder", Part::Holder}, {"buildScreenMC", "bins/toppingholder", Part::Holder},
    {"buildScreenMC", "widget", Part::Holder},     {"buildScreenMC", "widget/burger_btn", Part::Holder},
    {"buildScreenMC", "widget/topping_btn", Part::Holder}, {"buildScreenMC", "widget/trash_btn", Part::Holder},
    {"buildScreenMC", "burgerholder", Part::Holder}, {"buildScreenMC", "drop_btn", Part::Holder},
    {"giveOrderScreenMC", "burgerholder", Part::Holder}, {"giveOrderScreenMC", "customerholder", Part::Holder},
    {"giveOrderScreenMC", "name_txt", Part::Text}, {"giveOrderScreenMC", "bubbles", Part::Clip},
    {"giveOrderScreenMC", "bubbles/wait_bubble/inside/percent_txt", Part::Text},
    {"giveOrderScreenMC", "bubbles/grill_bubble/inside/percent_txt", Part::Text},
    {"giveOrderScreenMC", "bubbles/build_bubble/inside/percent_txt", Part::Text},
    {"giveOrderScreenMC", "bubbles/total_bubble/total_txt", Part::Text},
    {"giveOrderScreenMC", "bubbles/perfect/inside", Part::Holder},
    {"giveOrderScreenMC", "starburst", Part::Clip},
    {"giveOrderScreenMC", "starburst/burst/money", Part::Text},
};

TEST_F(StationArt, EveryPartTheCodeDrivesIsThereFromTheFirstFrame) {
  for (const Part& p : PARTS) {
    auto clip = make(p.symbol);
    auto obj = part(*clip, p.path);
    ASSERT_TRUE(obj) << p.symbol << " has no " << p.path;
    switch (p.kind) {
      case Part::Holder: EXPECT_TRUE(std::dynamic_pointer_cast<px::Container>(obj)) << p.path; break;
      case Part::Clip: EXPECT_TRUE(std::dynamic_pointer_cast<px::Clip>(obj)) << p.path; break;
      case Part::Text: EXPECT_TRUE(std::dynamic_pointer_cast<px::TextField>(obj)) << p.path; break;
      case Part::Any: break;
    }
  }
}

// The presentation clips are filled while they rest on frame 1 and then played: the same
// objects must carry the texts, the positions the code gave and the ribbon's visibility
// through to the frame they stop on, and go back into hiding on frame 1.
TEST_F(StationArt, ServingTimelinesKeepWhatTheCodeSets) {
  auto clip = make("giveOrderScreenMC");
  auto bubbles = part<px::Clip>(*clip, "bubbles");
  auto starburst = part<px::Clip>(*clip, "starburst");
  ASSERT_TRUE(bubbles && starburst);
  const char* grades[] = {"wait_bubble", "grill_bubble", "build_bubble"};
  std::vector<px::DisplayObjectPtr> held;
  for (int i = 0; i < 3; ++i) {
    auto text = part<px::TextField>(*clip, std::string("bubbles/") + grades[i] + "/inside/percent_txt");
    text->setText(std::to_string(90 + i) + "%");
    held.push_back(text);
  }
  part(*clip, "bubbles/wait_bubble/inside")->x = 134;
  part(*clip, "bubbles/build_bubble/inside")->x = 346;
  part(*clip, "bubbles/perfect/inside")->x = -80;
  auto perfect = part(*clip, "bubbles/perfect");
  perfect->visible = false;
  part<px::TextField>(*clip, "bubbles/total_bubble/total_txt")->setText("385");
  part<px::TextField>(*clip, "starburst/burst/money")->setText(" $2.64 ");
  bubbles->gotoAndStop(1);
  starburst->gotoAndStop(1);
  EXPECT_TRUE(shownBounds(*bubbles, *clip).empty()) << "bubbles show on frame 1";
  EXPECT_TRUE(shownBounds(*starburst, *clip).empty()) << "the starburst shows on frame 1";

  bubbles->gotoAndPlay(2);
  starburst->gotoAndPlay(2);
  headless.stepFrames(std::max(bubbles->totalFrames(), starburst->totalFrames()) + 2);
  for (const auto& c : {bubbles, starburst}) {
    EXPECT_FALSE(c->isPlaying()) << c->symbolName() << " never stops";
    EXPECT_EQ(c->currentFrame(), c->totalFrames()) << c->symbolName();
  }
  for (int i = 0; i < 3; ++i) {
    auto text = part<px::TextField>(*clip, std::string("bubbles/") + grades[i] + "/inside/percent_txt");
    EXPECT_EQ(text, held[i]) << grades[i] << " was made anew";
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), std::to_string(90 + i) + "%");
    EXPECT_TRUE(part(*clip, std::string("bubbles/") + grades[i])->visible) << grades[i];
  }
  EXPECT_DOUBLE_EQ(part(*clip, "bubbles/wait_bubble/inside")->x, 134);
  EXPECT_DOUBLE_EQ(part(*clip, "bubbles/build_bubble/inside")->x, 346);
  EXPECT_DOUBLE_EQ(part(*clip, "bubbles/perfect/inside")->x, -80);
  EXPECT_EQ(part(*clip, "bubbles/perfect"), perfect);
  EXPECT_FALSE(perfect->visible) << "the timeline decided the ribbon's visibility";
  EXPECT_EQ(part<px::TextField>(*clip, "bubbles/total_bubble/total_txt")->text(), "385");
  EXPECT_EQ(part<px::TextField>(*clip, "starburst/burst/money")->text(), " $2.64 ");
  EXPECT_FALSE(shownBounds(*starburst, *clip).empty()) << "no tip shown";

  bubbles->gotoAndStop(1);
  starburst->gotoAndStop(1);
  EXPECT_TRUE(shownBounds(*bubbles, *clip).empty()) << "bubbles stay up on frame 1";
  EXPECT_TRUE(shownBounds(*starburst, *clip).empty()) << "the tip stays up on frame 1";
}

// The stack: taking a patty plays "raise" and sending one back "lower"; each comes to rest
// on its own and neither runs on into the other.
TEST_F(StationArt, RawStackAnimationsComeToRest) {
  auto grill = make("grillScreenMC");
  auto stack = part<px::Clip>(*grill, "rawstack");
  ASSERT_TRUE(stack);
  const int raise = stack->frameOfLabel("raise"), lower = stack->frameOfLabel("lower"),
            normal = stack->frameOfLabel("normal");
  ASSERT_GT(raise, 0);
  ASSERT_GT(lower, raise);
  ASSERT_GT(normal, 0);
  stack->gotoAndStop("normal");
  headless.stepFrames(3);
  EXPECT_EQ(stack->currentFrame(), normal) << "the stack at rest moves";
  stack->gotoAndPlay("raise");
  headless.stepFrames(stack->totalFrames() + 2);
  EXPECT_FALSE(stack->isPlaying());
  EXPECT_GT(stack->currentFrame(), raise);
  EXPECT_LT(stack->currentFrame(), lower);
  stack->gotoAndPlay("lower");
  headless.stepFrames(stack->totalFrames() + 2);
  EXPECT_FALSE(stack->isPlaying());
  EXPECT_GE(stack->currentFrame(), lower);
}

// The patty holds its flip effect on frame 1 for good: that frame must show nothing.
TEST_F(StationArt, PattysFlipEffectShowsNothingAtRest) {
  auto patty = make("pattyMC");
  auto effect = part<px::Clip>(*patty, "flipeffect");
  ASSERT_TRUE(effect);
  effect->gotoAndStop(1);
  headless.stepFrames(2);
  EXPECT_TRUE(shownBounds(*effect, *patty).empty());
}

class StationBand : public StationArt, public ::testing::WithParamInterface<const char*> {};

// On every frame of every timeline in the station, everything drawn stays inside the band.
TEST_P(StationBand, NothingShowsBeyondTheBand) {
  auto station = make(GetParam());
  std::vector<px::ClipPtr> clips;
  eachClip(station, [&](const px::ClipPtr& c) { clips.push_back(c); });
  for (const auto& c : clips) {
    for (int f = 1; f <= c->totalFrames(); ++f) {
      c->gotoAndStop(f);
      const px::Rect b = shownBounds(*station, *station);
      EXPECT_GE(b.x, BAND_LEFT) << c->symbolName() << " frame " << f;
      EXPECT_LE(b.x + b.width, BAND_RIGHT) << c->symbolName() << " frame " << f;
    }
    c->gotoAndStop(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, StationBand,
                         ::testing::Values("grillScreenMC", "buildScreenMC", "giveOrderScreenMC"));

// The code centres the bins by the widths of `trash` and `finished` measured before it puts
// the bin pictures in: each must already be as wide as its picture.
TEST_F(StationArt, GrillBinsAreAsWideAsTheirPictures) {
  auto grill = make("grillScreenMC");
  for (const auto& [name, sheet] : {std::pair{"trash", "build_trash_bin_sheet"},
                                    std::pair{"finished", "build_finished_bin_sheet"}}) {
    auto bin = part(*grill, name);
    ASSERT_TRUE(bin) << name;
    const auto& rows = ph::BitmapManager::sharedSheets();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return std::string(r.name) == sheet; });
    ASSERT_NE(row, rows.end()) << sheet;
    EXPECT_DOUBLE_EQ(bin->width(), row->width) << name;
  }
}

// Presses: the booster's button under its lit effect, the stack, the bin row as a whole,
// the tab's buttons, and the build station's background anywhere else, its drop area
// included.
TEST_F(StationArt, PressesLandOnThePartsThatTakeThem) {
  auto centre = [](const px::DisplayObjectPtr& obj) {
    const px::Rect b = obj->getBounds(nullptr);
    auto p = obj->parent()->localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
    return p;
  };
  auto grill = make("grillScreenMC");
  auto booster = part(*grill, "booster_btn");
  part(*grill, "boostfx")->visible = true;
  EXPECT_EQ(grill->pressTargetAt(centre(booster)), booster.get());
  auto stack = part(*grill, "rawstack");
  EXPECT_EQ(grill->pressTargetAt(centre(stack)), stack.get());
  grill->removeFromParent();

  auto build = make("buildScreenMC");
  auto bins = part(*build, "bins");
  auto body = px::make<px::Shape>();  // a bin's body, as the code lays the row out
  body->addRect(202, 0, 103, 107, 0xFF808080);
  part<px::Container>(*build, "bins/binholder")->addChild(body);
  EXPECT_EQ(build->pressTargetAt({240, 60}), bins.get());
  part(*build, "widget/topping_btn")->visible = false;
  for (const char* button : {"widget/burger_btn", "widget/trash_btn"}) {
    auto b = part(*build, button);
    EXPECT_EQ(build->pressTargetAt(centre(b)), b.get()) << button;
  }
  auto drop = part<px::Container>(*build, "drop_btn");
  for (const px::Point at : {centre(drop), px::Point{420, 200}, px::Point{-70, 300}, px::Point{550, 10}})
    EXPECT_EQ(build->pressTargetAt(at), build.get()) << at.x << "," << at.y;
}

}  // namespace
