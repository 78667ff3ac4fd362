// The application going to the background and coming back: pause, frame rate and mixer,
// also when the window system repeats focus events or sends them unpaired.
#include <gtest/gtest.h>

#include <cstring>

#include "ShellFixture.h"
#include "managers/SoundManager.h"

namespace ph::test {
namespace {

// A row of the sequence table: menuOpen and muted set the starting state, events is what gets
// replayed, and the last three fields are the state expected after the final event.
struct FocusCase {
  const char* name;
  bool menuOpen;
  bool muted;
  const char* events;  // D: deactivate, A: activate, in order
  bool paused;
  double frameRate;
  double master;
};

// Holds the game and its headless runtime for both the table-driven test and the single-scenario
// tests below.
class AppFocusBase : public ::testing::Test {
 protected:
  void SetUp() override {
    h.runtime->stage().setSize(480, 320);
    game = makeRecordingGame(h, log);
    game->initGame();
  }
  void TearDown() override { h.finish(game); }
  HeadlessRuntime h;
  CallLog log;
  std::shared_ptr<GameModule> game;
};

class AppFocus : public AppFocusBase, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(AppFocus, EndsInTheRightState) {
  const FocusCase& c = GetParam();
  // Mute and menu come before the first event, so the events act on a game already in that state.
  if (c.muted) game->soundManager->muteSound();
  if (c.menuOpen) game->showMenuScreen();
  // Walks to the terminating null. A letter other than D or A is passed over silently, so a typo
  // in a row drops an event rather than failing.
  for (const char* e = c.events; *e; ++e) {
    if (*e == 'D') game->handleAppDeactivate();
    if (*e == 'A') game->handleAppActivate();
  }
  EXPECT_EQ(game->isPaused, c.paused);
  EXPECT_EQ(h.runtime->frameRate(), c.frameRate);
  EXPECT_EQ(h.sound.masterVolume(), c.master);
  // The last letter alone decides this flag: "DDA" ends in A, so false is expected. Testing
  // events[0] first keeps an empty string from indexing at length minus one.
  EXPECT_EQ(game->isDeactivated, c.events[0] && c.events[std::strlen(c.events) - 1] == 'D');
}

// The menu rows show that coming back ends only the background's own effects: after "DA" the frame
// rate and volume are 30 and 1 again, yet the game stays paused. Likewise a muted game gets its
// frame rate back but keeps volume 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AppFocus,
    ::testing::Values(FocusCase{"AwayAndBackDuringPlay", false, false, "DA", false, 30, 1},
                      FocusCase{"InTheBackground", false, false, "D", true, 0, 0},
                      FocusCase{"RepeatedDeactivation", false, false, "DDA", false, 30, 1},
                      FocusCase{"RepeatedActivation", false, false, "DAA", false, 30, 1},
                      FocusCase{"ActivationAtLaunch", false, false, "A", false, 30, 1},
                      FocusCase{"AwayAndBackUnderTheMenu", true, false, "DA", true, 30, 1},
                      FocusCase{"StrayActivationUnderTheMenu", true, false, "A", true, 30, 1},
                      FocusCase{"RepeatsUnderTheMenu", true, false, "DDAA", true, 30, 1},
                      FocusCase{"MutedStaysSilentAway", false, true, "D", true, 0, 0},
                      FocusCase{"MutedStaysSilentBack", false, true, "DA", false, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the stage's active flag instead of calling the handlers, so this fails if the game stops
// listening to the stage.
TEST_F(AppFocusBase, ListensToTheStage) {
  h.runtime->stage().setActive(false);
  EXPECT_TRUE(game->isDeactivated);
  EXPECT_TRUE(game->isPaused);
  h.runtime->stage().setActive(true);
  EXPECT_FALSE(game->isDeactivated);
  EXPECT_FALSE(game->isPaused);
}

// The frame-rate key's slow motion ends when the application comes back.
TEST_F(AppFocusBase, ComingBackRestoresTheFullFrameRate) {
  // A rate other than 30 is set first, so the final check tells a return to full rate from a
  // return to the rate before deactivation.
  h.runtime->setFrameRate(1);
  game->handleAppDeactivate();
  game->handleAppActivate();
  EXPECT_EQ(h.runtime->frameRate(), 30);
}

}  // namespace
}  // namespace ph::test
