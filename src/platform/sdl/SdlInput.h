// Turns SDL's input and window events into the stage's raw input: the mouse as pointer 0,
// fingers as pointers 1, 2, ... (the lowest free number), key releases as key codes, and
// focus or minimising as the application going inactive.
//
// Expects SDL's synthetic events to be off (SDL_HINT_TOUCH_MOUSE_EVENTS and
// SDL_HINT_MOUSE_TOUCH_EVENTS "0"); any that still arrive are dropped, so one physical
// press is one press on the stage.
#pragma once
#include <map>
#include <utility>

#include <SDL.h>

namespace px {
class Stage;
}

namespace px::sdl {

class SdlInput {
 public:
  explicit SdlInput(px::Stage& stage) : stage_(stage) {}

  // The window's size (mouse coordinates) and its drawable size (device pixels).
  void setSizes(int windowW, int windowH, int drawableW, int drawableH);
  // Forwards the event when it is input or focus; false for anything else.
  bool handle(const SDL_Event& e);

  // The key code the game sees for a key (0: none). Letters as upper-case ASCII, the main
  // row's digits as ASCII, the keypad's digits from 96 (NUMPAD_0).
  static int keyCode(SDL_Keycode key);

  int fingersDown() const { return int(fingers_.size()); }

 private:
  void focusChanged();
  int fingerId(SDL_TouchID touch, SDL_FingerID finger, bool press);
  px::Stage& stage_;
  double mouseScaleX_ = 1, mouseScaleY_ = 1;
  int drawableW_ = 0, drawableH_ = 0;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  bool focused_ = true, minimized_ = false;
};

}  // namespace px::sdl
