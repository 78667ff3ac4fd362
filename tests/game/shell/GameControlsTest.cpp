// The day's main loop: the order of one frame, pausing, the closing of the day, ending the
// day from inside the loop, and the hidden frame-rate key.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "events/GameControls.h"

namespace ph::test {
namespace {

// Runs the day one frame at a time: a tick of the headless runtime drives GameControls, and the
// log of that single frame shows which objects were updated and in what order. The sequence below
// serves twice, as the expected full frame and as the list of updates from which the day is ended.
// A frame that ends the day makes no further updates, and the loop is freed when that frame is
// over.
const CallLog FULL_FRAME = {
    "GameHUD.updateHUD",          "CustomerManager.updateManager", "TicketManager.updateManager",
    "TakeOrderScreen.updateScreen", "GiveOrderScreen.updateScreen", "BuildScreen.updateScreen",
    "GrillScreen.updateScreen",   "OrderScreen.updateScreen"};

class MainLoop : public GameTest {
 protected:
  // setupGame builds the loop and startGame sets it running, so both are needed before a tick does
  // any work.
  void startDay() {
    game->removeSplashScreen();
    game->setupGame();
    game->startGame();
    log.clear();
  }
  CallLog frame() {
    log.clear();
    h.tick();
    return log;
  }
};

struct FrameCase {
  const char* name;
  bool paused;
  bool dayIsOver;
  CallLog updates;
  int clockStep;
};

class MainLoopFrame : public MainLoop, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(MainLoopFrame, UpdatesInOrder) {
  const FrameCase& c = GetParam();
  startDay();
  game->isPaused = c.paused;
  game->dayIsOver = c.dayIsOver;
  for (int f = 1; f <= 3; ++f) {
    EXPECT_EQ(frame(), c.updates) << "frame " << f;
    // With a step of 1 the clock reads 1, 2, 3 after the three frames; with 0 it stays at 0, so a
    // pause holds the clock even while the day is closing.
    EXPECT_EQ(game->controls->gameplayTimer, f * c.clockStep);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, MainLoopFrame,
    ::testing::Values(FrameCase{"Working", false, false, FULL_FRAME, 1},
                      FrameCase{"Paused", true, false, {}, 0},
                      // Closing: only the HUD and the lobby, whose slide-out ends the day.
                      FrameCase{"Closing", false, true, {"GameHUD.updateHUD", "OrderScreen.updateScreen"}, 1},
                      FrameCase{"PausedWhileClosing", true, true, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLoop, DoesNotRunBeforeTheDayStarts) {
  game->removeSplashScreen();
  game->setupGame();
  log.clear();
  EXPECT_EQ(frame(), CallLog{});
  EXPECT_EQ(game->controls->gameplayTimer, 0);
  game->startGame();
  EXPECT_EQ(frame(), FULL_FRAME);
  EXPECT_EQ(game->controls->gameplayTimer, 1);
}

TEST_F(MainLoop, ThePauseMenuStopsTheClockAndClosingItResumesIt) {
  startDay();
  frame();
  frame();
  game->showMenuScreen();
  EXPECT_EQ(frame(), CallLog{});
  EXPECT_EQ(frame(), CallLog{});
  EXPECT_EQ(game->controls->gameplayTimer, 2);
  game->removeMenuScreen();
  EXPECT_EQ(frame(), FULL_FRAME);
  EXPECT_EQ(game->controls->gameplayTimer, 3);
}

// Whichever object of the day ends it during its own update, nothing of the day runs after
// that call in the same frame, and the objects live until the frame is over.
class EndsDuringItsUpdate : public MainLoop, public ::testing::WithParamInterface<std::string> {};

TEST_P(EndsDuringItsUpdate, NothingOfTheDayRunsAfterIt) {
  const std::string ender = GetParam();
  startDay();
  std::weak_ptr<GameControls> loop = game->controls;
  bool aliveInside = false;
  // Splits the parameter at the dot: GrillScreen.updateScreen gives the object GrillScreen and the
  // operation updateScreen. The this-> is needed because the new local already hides the fixture's
  // method.
  auto object = this->object(ender.substr(0, ender.find('.')));
  ASSERT_TRUE(object);
  object->onCall = [&, op = ender.substr(ender.find('.') + 1)](const std::string& called) {
    // Ending the day calls destroy on this same object, which comes back here; without the check
    // that would end the day again from inside the teardown.
    if (called != op) return;
    game->startEndOfDay();
    aliveInside = !loop.expired();
  };
  CallLog got = frame();
  const auto at = std::find(got.begin(), got.end(), ender);
  ASSERT_NE(at, got.end());
  for (auto it = at + 1; it != got.end(); ++it) {
    // The text .update matches updateHUD, updateManager and updateScreen, while the destroy calls
    // of the teardown may follow.
    EXPECT_EQ(it->find(".update"), std::string::npos) << *it << " ran after the day ended";
  }
  EXPECT_EQ(got.back(), "EndOfDayScreen.create");
  EXPECT_TRUE(aliveInside);
  EXPECT_TRUE(loop.expired());
  EXPECT_FALSE(game->dayExists());
  EXPECT_EQ(frame(), CallLog{});
}

INSTANTIATE_TEST_SUITE_P(EachUpdate, EndsDuringItsUpdate, ::testing::ValuesIn(FULL_FRAME),
                         [](const auto& info) {
                           // Test names cannot hold a dot, so GameHUD.updateHUD becomes
                           // GameHUDupdateHUD.
                           std::string n = info.param;
                           n.erase(std::remove(n.begin(), n.end(), '.'), n.end());
                           return n;
                         });

struct KeyCase {
  const char* name;
  bool dayRunning;
  int key;
  double rateBefore, rateAfter;
};

class FrameRateKey : public MainLoop, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FrameRateKey, SwitchesOnlyOnTheKeypadZeroDuringADay) {
  const KeyCase& c = GetParam();
  if (c.dayRunning) startDay();
  h.runtime->setFrameRate(c.rateBefore);
  h.runtime->stage().keyUp(c.key);
  EXPECT_EQ(h.runtime->frameRate(), c.rateAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, FrameRateKey,
                         ::testing::Values(KeyCase{"SlowsDown", true, px::Key::NUMPAD_0, 30, 1},
                                           KeyCase{"SpeedsUp", true, px::Key::NUMPAD_0, 1, 30},
                                           KeyCase{"MainRowZero", true, '0', 30, 30},
                                           KeyCase{"OtherKey", true, px::Key::SPACE, 30, 30},
                                           KeyCase{"OutsideADay", false, px::Key::NUMPAD_0, 30, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLoop, TheKeyIsIgnoredOnceTheDayIsRemoved) {
  startDay();
  game->removeGame();
  // No tick has passed since removeGame, so the key must stop working at once and not only when
  // the loop is freed.
  h.runtime->stage().keyUp(px::Key::NUMPAD_0);
  EXPECT_EQ(h.runtime->frameRate(), 30);
}

TEST_F(MainLoop, SettingUpTheLoopTwiceRunsOneFramePerTick) {
  startDay();
  // A second set of listeners would show twice: the frame would log sixteen updates, and one key
  // press would switch 30 to 1 and back to 30.
  game->controls->setupGameCycle();
  EXPECT_EQ(frame(), FULL_FRAME);
  h.runtime->stage().keyUp(px::Key::NUMPAD_0);
  EXPECT_EQ(h.runtime->frameRate(), 1);
}

}  // namespace
}  // namespace ph::test
