#include "screens/IntroScreen.h"

#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "utils/ArtParts.h"

namespace ph {

IntroScreen::IntroScreen(GameModule& gameObj) : GameObject(gameObj) { setupScreen(); }

std::string IntroScreen::symbolFor(const std::string& character) {
  return character == "selwa" ? art::intro_selwa_MC::symbol : art::intro_dovran_MC::symbol;
}

void IntroScreen::setupScreen() {
  clip = runtime().library().create(symbolFor(gameObj->userData->whichCharacter));
  gameObj->gameOverlay->addChild(clip);
  // Both stories carry their skip button under the same name.
  static_assert(std::string_view(art::intro_dovran_MC::skip_btn::path) == art::intro_selwa_MC::skip_btn::path);
  parts_.skip = ArtParts(clip).object(art::intro_dovran_MC::skip_btn::path);
  onFrame([this] { updateScreen(); });
  onTap(parts_.skip, [this] { clickSkip(); });
  gameObj->soundManager->switchMusic("build");
}

void IntroScreen::updateScreen() {
  if (isDestroyed()) return;
  if (clip->currentFrame() >= clip->totalFrames()) {
    clip->stop();
    GameModule* game = gameObj;
    game->setupGame();
    // Ends this screen from inside its own frame handler; the memory waits for the frame's end.
    game->removeIntroScreen();
  } else if (clip->currentFrame() == GRILL_MUSIC_FRAME) {
    gameObj->soundManager->switchMusic("grill");
  }
}

void IntroScreen::clickSkip() {
  if (isDestroyed()) return;
  clip->gotoAndPlay(clip->totalFrames() - 1);
  parts_.skip->visible = false;
}

}  // namespace ph
