// The generated title-screen art against what the title screen drives: every named child is
// there, and presses reach the controls (and only the open panel's) where the player sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "platform/sdl/Headless.h"
#include "utils/AppPromoLoader.h"

namespace {

class TitleArt : public ::testing::Test {
 protected:
  px::sdl::Headless headless{960, 640, PATTYHAUS_TEST_ASSETS};
  px::ClipPtr clip;

  void SetUp() override {
    ASSERT_TRUE(headless.runtime().library().hasSymbol("splashScreenMC"));
    clip = headless.runtime().library().create("splashScreenMC");
    clip->scaleX = clip->scaleY = 2;
    headless.stage().addChild(clip);
    // As the title screen leaves it: the more-games frame only shows with its page.
    clip->findByPath("moregamesMC")->visible = false;
    headless.stepFrames(20);
  }
  px::DisplayObjectPtr part(const std::string& path) { return clip->findByPath(path); }
  // Whether a press at the centre of `what` (or at a logical point) lands on `owner`.
  bool pressReaches(const px::DisplayObjectPtr& owner, px::Point logical) {
    px::Point p = clip->localToGlobal(logical);
    px::DisplayObject* target = headless.stage().pressTargetAt(p);
    for (px::DisplayObject* o = target; o; o = o->parent()) {
      if (o == owner.get()) return true;
    }
    return false;
  }
  px::Point centreOf(const px::DisplayObjectPtr& obj) {
    px::Rect b = obj->getBounds(clip.get());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

TEST_F(TitleArt, HasEveryChildTheScreenDrives) {
  for (const char* path : {"play_btn", "settings_btn", "moregames_btn", "copyright", "promolabel",
                           "settings/inside/back_btn", "settings/inside/mute_btn",
                           "settings/inside/unmute_btn", "settings/inside/cheat1", "settings/inside/cheat2",
                           "settings/inside/cheat3", "settings/inside/cheat4", "moregamesMC/close_btn"}) {
    EXPECT_NE(part(path), nullptr) << path;
  }
  EXPECT_NE(std::dynamic_pointer_cast<px::TextField>(part("settings/inside/version_txt")), nullptr);
  for (const char* slot : {"promo1", "promo2", "promo3"}) {
    EXPECT_NE(std::dynamic_pointer_cast<px::Container>(part(std::string(slot) + "/holder")), nullptr) << slot;
  }
  auto settings = std::dynamic_pointer_cast<px::Clip>(part("settings"));
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->hasLabel("show"));
  EXPECT_TRUE(settings->hasLabel("hide"));
  for (int n = 1; n <= 3; ++n) {
    auto fallback = headless.runtime().library().create("splash_failsafe_promo" + std::to_string(n));
    // Fetched icons are scaled to this width, so the row looks the same either way.
    EXPECT_DOUBLE_EQ(fallback->getBounds(fallback.get()).width, ph::AppPromoLoader::ICON_DISPLAY_WIDTH) << n;
  }
}

TEST_F(TitleArt, PressesReachTheControlsAndTheRestingPanelTakesNone) {
  auto holder = std::dynamic_pointer_cast<px::Container>(part("promo2/holder"));
  holder->addChild(std::make_shared<px::Bitmap>(px::BitmapData::create(144, 180, true, 0xFFFFFFFF)));
  for (const char* control : {"play_btn", "settings_btn", "moregames_btn"}) {
    EXPECT_TRUE(pressReaches(part(control), centreOf(part(control)))) << control;
  }
  // An icon's upper part, in the holder's scaled space.
  px::Point iconPoint = holder->localToGlobal({72, 100});
  iconPoint = clip->globalToLocal(iconPoint);
  EXPECT_TRUE(pressReaches(holder, iconPoint));
  EXPECT_FALSE(pressReaches(part("settings"), centreOf(part("play_btn"))));
}

TEST_F(TitleArt, TheOpenPanelTakesItsOwnPressesAndShieldsTheScreen) {
  auto settings = std::dynamic_pointer_cast<px::Clip>(part("settings"));
  settings->gotoAndPlay("show");
  headless.stepFrames(12);
  ASSERT_FALSE(settings->isPlaying());
  part("settings/inside/unmute_btn")->visible = false;  // sound on: the screen shows mute_btn alone
  for (const char* control : {"back_btn", "mute_btn", "cheat1", "cheat2", "cheat3", "cheat4"}) {
    auto c = part(std::string("settings/inside/") + control);
    EXPECT_TRUE(pressReaches(c, centreOf(c))) << control;
  }
  EXPECT_FALSE(pressReaches(part("play_btn"), centreOf(part("play_btn"))));
  settings->gotoAndPlay("hide");
  headless.stepFrames(12);
  EXPECT_TRUE(pressReaches(part("play_btn"), centreOf(part("play_btn"))));
}

}  // namespace
