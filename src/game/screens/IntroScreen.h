// The story intro of a new game: one timeline of the chosen player character's arrival at
// the Pattyhaus, with its own music changes and a skip button. Its last frame, played or
// skipped to, hands over to the day set-up. It lies on gameOverlay and takes taps only.
#pragma once
#include <memory>
#include <string>

#include "core/GameObject.h"

namespace ph {

class GameModule;

class IntroScreen : public GameObject {
 public:
  // The music changes from "build" to "grill" as the timeline enters this frame.
  static constexpr int GRILL_MUSIC_FRAME = 337;

  explicit IntroScreen(GameModule& gameObj);

  // "intro_selwa_MC" for the character "selwa", else "intro_dovran_MC".
  static std::string symbolFor(const std::string& character);

  void setupScreen();
  void updateScreen();
  void clickSkip();

 private:
  struct Parts {
    px::DisplayObjectPtr skip;
  } parts_;
};

}  // namespace ph
