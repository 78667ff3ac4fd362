/*
 * handle takes an SDL event, scales its position to drawable pixels, passes it to the stage and
 * returns whether it was used. Mouse positions arrive in window units and touches as fractions of
 * the window, so both depend on setSizes having run with the current sizes. A finger keeps its
 * number in a map from press to release. Focus and minimised state are kept apart and combined
 * into the one active state the stage is told.
 */
#include "SdlInput.h"

#include <set>

#include "platform/Events.h"
#include "platform/Stage.h"

namespace px::sdl {

void SdlInput::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
  drawableW_ = drawableW;
  drawableH_ = drawableH;
  // An 800-wide window over a 1600-pixel drawable gives 2, so a click at x 100 reaches the stage
  // at 200. A zero window size gives 1 instead of a division by zero.
  mouseScaleX_ = windowW > 0 ? double(drawableW) / windowW : 1;
  mouseScaleY_ = windowH > 0 ? double(drawableH) / windowH : 1;
}

int SdlInput::keyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + int(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + int(key - SDLK_0);
  // SDL's keypad codes run 1 to 9 and then 0, so 0 needs its own test.
  if (key == SDLK_KP_0) return px::Key::NUMPAD_0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return px::Key::NUMPAD_0 + 1 + int(key - SDLK_KP_1);
  switch (key) {
    case SDLK_ESCAPE: return px::Key::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return px::Key::ENTER;
    case SDLK_SPACE: return px::Key::SPACE;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    default: return 0;
  }
}

// A move or release of an unknown finger gets 0, the mouse's number, which no finger is given.
// With 1 and 3 held, a new finger gets 2.
int SdlInput::fingerId(SDL_TouchID touch, SDL_FingerID finger, bool press) {
  auto key = std::make_pair(touch, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!press) return 0;
  std::set<int> used;
  for (auto& [k, id] : fingers_) used.insert(id);
  int id = 1;
  while (used.count(id)) ++id;
  fingers_[key] = id;
  return id;
}

// Gaining focus while still minimised leaves the stage inactive.
void SdlInput::focusChanged() { stage_.setActive(focused_ && !minimized_); }

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      double x = e.button.x * mouseScaleX_, y = e.button.y * mouseScaleY_;
      if (e.type == SDL_MOUSEBUTTONDOWN) stage_.pointerDown(0, x, y);
      else stage_.pointerUp(0, x, y);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      stage_.pointerMove(0, e.motion.x * mouseScaleX_, e.motion.y * mouseScaleY_);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id == 0) return false;  // a finger we never saw go down
      double x = e.tfinger.x * drawableW_, y = e.tfinger.y * drawableH_;
      if (e.type == SDL_FINGERDOWN) {
        stage_.pointerDown(id, x, y);
      } else if (e.type == SDL_FINGERMOTION) {
        stage_.pointerMove(id, x, y);
      } else {
        // The number is free for the next finger from here; id is a copy and still names this one.
        fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        stage_.pointerUp(id, x, y);
      }
      return true;
    }
    // Key presses fall to the default case and are not forwarded.
    case SDL_KEYUP: {
      // Alt+Enter belongs to the window (full screen), not to the game.
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))
        return false;
      int code = keyCode(e.key.keysym.sym);
      if (code == 0) return false;
      stage_.keyUp(code);
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
        default: return false;
      }
      focusChanged();
      return true;
    // Going to the background shares the flag with minimising.
    case SDL_APP_WILLENTERBACKGROUND:
      minimized_ = true;
      focusChanged();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      minimized_ = false;
      focusChanged();
      return true;
    default:
      return false;
  }
}

}  // namespace px::sdl
