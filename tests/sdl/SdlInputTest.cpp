/*
 * Feeds hand-made SDL events to the input translator and checks which stage events come out. The
 * fixture joins a stage to an SdlInput and records what the stage dispatches, so a test calls
 * handle() and then reads the record. The cases cover key codes, scaling from window points to
 * device pixels, finger numbering, duplicate mouse and touch events, and focus changes. The
 * translator keeps state between events, such as the fingers that are down and whether the window
 * is active, so the order of calls within a test matters.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/Events.h"
#include "platform/Stage.h"

namespace {

// A code of 0 means that the key has no code for the game.
struct KeyCase {
  SDL_Keycode key;
  int code;
};

class KeyCodes : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, MapsSdlKeysToTheGamesCodes) {
  EXPECT_EQ(px::sdl::SdlInput::keyCode(GetParam().key), GetParam().code);
}

// Keypad and top-row digits stay apart: keypad 1 to 9 give 97 to 105, while the top row's 0 and 9
// give 48 and 57. Both Enter keys share one code.
INSTANTIATE_TEST_SUITE_P(Table, KeyCodes,
                         testing::Values(KeyCase{SDLK_KP_0, px::Key::NUMPAD_0}, KeyCase{SDLK_0, 48},
                                         KeyCase{SDLK_KP_1, 97}, KeyCase{SDLK_KP_9, 105}, KeyCase{SDLK_9, 57},
                                         // Letters are upper-case ASCII, so 'a' never reads as keypad 1.
                                         KeyCase{SDLK_a, 'A'}, KeyCase{SDLK_z, 'Z'},
                                         KeyCase{SDLK_ESCAPE, px::Key::ESCAPE}, KeyCase{SDLK_RETURN, px::Key::ENTER},
                                         KeyCase{SDLK_KP_ENTER, px::Key::ENTER}, KeyCase{SDLK_SPACE, px::Key::SPACE},
                                         KeyCase{SDLK_F11, 0}, KeyCase{SDLK_LSHIFT, 0}));

// A stage that records the events reaching it.
class InputToStage : public testing::Test {
 protected:
  // The stage has to exist first, since the input is built on it. Its size equals the drawable
  // size passed to setSizes, so translated positions are stage positions.
  void SetUp() override {
    stage_ = std::make_shared<px::Stage>();
    stage_->setSize(960, 640);
    input_ = std::make_unique<px::sdl::SdlInput>(*stage_);
    input_->setSizes(480, 320, 960, 640);  // a HiDPI window: two device pixels a point
    for (const char* type : {px::EventType::MOUSE_DOWN, px::EventType::MOUSE_UP, px::EventType::MOUSE_MOVE,
                             px::EventType::TOUCH_BEGIN, px::EventType::TOUCH_END, px::EventType::TOUCH_MOVE,
                             px::EventType::KEY_UP, px::EventType::ACTIVATE, px::EventType::DEACTIVATE}) {
      // Stored as a copy, so that tests can read the event after handle() has returned.
      stage_->addEventListener(type, [this](px::Event& e) { seen_.push_back(e); });
    }
  }
  // Positions are in window points, as SDL reports them, not in device pixels. The default for
  // which stands for a real mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1. The default touch id can
  // be any value other than SDL_MOUSE_TOUCHID, which marks a touch made from the mouse.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  std::vector<std::string> types() const {
    std::vector<std::string> t;
    for (auto& e : seen_) t.push_back(e.type);
    return t;
  }
  // Declared before the input, so it is destroyed after the input that was built on it.
  std::shared_ptr<px::Stage> stage_;
  std::unique_ptr<px::sdl::SdlInput> input_;
  std::vector<px::Event> seen_;
};

TEST_F(InputToStage, MouseIsPointerZeroInDrawablePixels) {
  input_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].type, px::EventType::MOUSE_DOWN);
  // 960 / 480 = 2 device pixels a point, so (10, 20) becomes (20, 40).
  EXPECT_DOUBLE_EQ(seen_[0].stageX, 20);
  EXPECT_DOUBLE_EQ(seen_[0].stageY, 40);
  // Other buttons are not presses.
  input_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT));
  EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(InputToStage, FingersGetTheLowestFreeNumberFromOne) {
  stage_->setInputMode(px::Stage::InputMode::TouchPoint);
  input_->handle(finger(SDL_FINGERDOWN, 500, 0.5f, 0.25f));
  input_->handle(finger(SDL_FINGERDOWN, 501, 0.1f, 0.1f));
  input_->handle(finger(SDL_FINGERUP, 500, 0.5f, 0.25f));
  input_->handle(finger(SDL_FINGERDOWN, 502, 0.2f, 0.2f));
  std::vector<int> ids;
  for (auto& e : seen_) ids.push_back(e.touchPointId);
  // Finger 500 takes 1 and 501 takes 2. The release of 500 still carries 1 and then frees it, so
  // 502 gets 1 again.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 1}));
  // Fractions times the drawable size: 0.5 * 960 = 480 and 0.25 * 640 = 160. Both fractions are
  // exact in a float, so the comparison can be exact too.
  EXPECT_DOUBLE_EQ(seen_[0].stageX, 480);
  EXPECT_DOUBLE_EQ(seen_[0].stageY, 160);
  // Fingers 501 and 502 are still down.
  EXPECT_EQ(input_->fingersDown(), 2);
}

TEST_F(InputToStage, AMoveOrReleaseOfAnUnknownFingerIsDropped) {
  stage_->setInputMode(px::Stage::InputMode::TouchPoint);
  // A finger that never went down has no number to report, and passing it on would give the game a
  // move or an end without a beginning. The false result says the event was not used.
  EXPECT_FALSE(input_->handle(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f)));
  EXPECT_FALSE(input_->handle(finger(SDL_FINGERUP, 9, 0.5f, 0.5f)));
  EXPECT_TRUE(seen_.empty());
}

// One physical press reaches the stage once, whichever kind of events the game listens for,
// even if SDL still made up the twin event from the other device.
TEST_F(InputToStage, SyntheticTwinsAreIgnored) {
  for (auto mode : {px::Stage::InputMode::Mouse, px::Stage::InputMode::TouchPoint}) {
    SCOPED_TRACE(mode == px::Stage::InputMode::Mouse ? "mouse mode" : "touch mode");
    // The same input object serves both rounds. The presses of the first round are released by its
    // end, so the second starts with nothing held.
    seen_.clear();
    stage_->setInputMode(mode);
    // A finger, and the mouse event SDL would make from it.
    input_->handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 240, 160, SDL_TOUCH_MOUSEID));
    input_->handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    input_->handle(mouseButton(SDL_MOUSEBUTTONUP, 240, 160, SDL_TOUCH_MOUSEID));
    // The mouse, and the touch SDL would make from it.
    input_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    input_->handle(finger(SDL_FINGERDOWN, 0, 0.2f, 0.3f, SDL_MOUSE_TOUCHID));
    input_->handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    input_->handle(finger(SDL_FINGERUP, 0, 0.2f, 0.3f, SDL_MOUSE_TOUCHID));
    // Eight events go in and four count: down and up of the finger, down and up of the mouse. The
    // total is the same in both modes, so a press from either device has to arrive whichever mode
    // is set.
    EXPECT_EQ(seen_.size(), 4u);
  }
}

TEST_F(InputToStage, KeyReleasesOnlyAndNotAltEnter) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_KP_0;
  input_->handle(e);
  EXPECT_TRUE(seen_.empty());
  e.type = SDL_KEYUP;
  input_->handle(e);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].keyCode, px::Key::NUMPAD_0);
  // The event is still a key release, and Return alone has a code in the table above, so it is the
  // Alt modifier that makes the difference here.
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  input_->handle(e);
  EXPECT_EQ(seen_.size(), 1u);
}

// Window event codes in the order they arrive, and the stage event types they must produce. An
// empty expected list means that nothing may be dispatched.
struct FocusCase {
  const char* name;
  std::vector<Uint8> events;
  std::vector<std::string> expected;
};

class FocusEvents : public InputToStage, public testing::WithParamInterface<FocusCase> {};

// Compares the whole list, so a repeated or misplaced event fails as surely as a missing one.
TEST_P(FocusEvents, ActivateAndDeactivateOnlyOnAChange) {
  for (Uint8 ev : GetParam().events) input_->handle(window(ev));
  EXPECT_EQ(types(), GetParam().expected);
}

const std::string ACT = px::EventType::ACTIVATE, DEACT = px::EventType::DEACTIVATE;

// The cases fit one rule: the window is active while it has the focus and is not minimised, and it
// starts out active. In MinimiseAndRestore, losing the focus sends DEACT, minimising changes
// nothing more, restoring leaves it without focus, and gaining the focus sends ACT.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusEvents,
    testing::Values(
        FocusCase{"GainWhileActive", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        FocusCase{"LoseAndGain", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {DEACT, ACT}},
        FocusCase{"LoseTwice", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, {DEACT}},
        // Minimising takes the focus too; one change each way.
        FocusCase{"MinimiseAndRestore",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                   SDL_WINDOWEVENT_FOCUS_GAINED},
                  {DEACT, ACT}},
        // Restored but still without focus: stays inactive.
        FocusCase{"RestoredWithoutFocus",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                  {DEACT}},
        FocusCase{"MinimisedKeepingFocus", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {DEACT, ACT}},
        FocusCase{"OtherWindowEvents", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, {}}),
    [](const testing::TestParamInfo<FocusCase>& i) { return std::string(i.param.name); });

}  // namespace
