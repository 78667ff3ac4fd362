// A new game from start-up to the first day, through the real game on the headless backend
// with its own assets: the title's play button, a new slot chosen on the save-slot screen,
// Dovran, the intro skipped; the slot's record is then in the save folder and loads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Main.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "platform/sdl/Headless.h"
#include "screens/IntroScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"

namespace {

// Presses and releases the centre of an object as the player sees it; false when the press
// would land on something else.
bool tap(px::sdl::Headless& h, const px::DisplayObjectPtr& object) {
  if (!object || !object->onStage()) return false;
  px::Rect b = object->getBounds(&h.stage());
  const double x = b.x + b.width / 2, y = b.y + b.height / 2;
  bool reaches = false;
  for (px::DisplayObject* o = h.stage().pressTargetAt({x, y}); o; o = o->parent()) reaches = reaches || o == object.get();
  h.press(x, y);
  h.release(x, y);
  return reaches;
}

template <class Done>
bool stepUntil(px::sdl::Headless& h, Done done, int limit) {
  for (int n = 0; n < limit && !done(); ++n) h.stepFrames(1);
  return done();
}

TEST(NewGameEndToEnd, CreatesTheSlotThroughTheScreensAndSavesIt) {
  px::sdl::Headless h(960, 640, PATTYHAUS_TEST_ASSETS);
  ph::Main main(h.runtime());
  ph::GameModule& game = *main.gameModule;
  ASSERT_TRUE(stepUntil(h, [&] { return game.splashScreen != nullptr; }, 30 * 120)) << "never reached the title";
  h.stepFrames(20);

  ASSERT_TRUE(tap(h, game.splashScreen->clip->getChildByName("play_btn")));
  ASSERT_NE(game.slotSelectScreen, nullptr);
  h.stepFrames(20);
  auto slots = game.slotSelectScreen->clip;
  ASSERT_TRUE(tap(h, slots->findByPath("slots/slot2MC/new_btn")));
  h.stepFrames(20);
  ASSERT_TRUE(tap(h, slots->findByPath("characters/dovran")));
  ASSERT_TRUE(stepUntil(h, [&] { return game.introScreen != nullptr; }, 60));
  EXPECT_EQ(game.slotSelectScreen, nullptr);

  h.stepFrames(30);
  ASSERT_TRUE(tap(h, game.introScreen->clip->getChildByName("skip_btn")));
  h.stepFrames(1);
  EXPECT_EQ(game.introScreen, nullptr);
  EXPECT_NE(game.controls, nullptr) << "the day was set up";
  h.stepFrames(5);

  const std::filesystem::path file = h.saveDir() / "pattyhausapp_2.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  nlohmann::json record = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  ASSERT_FALSE(record.is_discarded());
  EXPECT_EQ(record.value("playername", ""), "Dovran");
  EXPECT_EQ(record.value("character", ""), "dovran");
  EXPECT_FALSE(std::filesystem::exists(h.saveDir() / "pattyhausapp_1.json"));

  ph::UserData reread(game);
  auto label = reread.loadLabelsForSlot(2);
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->name, "Dovran");
  EXPECT_EQ(label->day, 1);
  reread.loadData(2);
  EXPECT_EQ(reread.whichCharacter, "dovran");
  EXPECT_EQ(reread.getRank(), 1);
}

}  // namespace
