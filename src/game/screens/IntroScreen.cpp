#include "screens/IntroScreen.h"


#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "utils/ArtLookup.h"

namespace ph {

IntroScreen::IntroScreen(GameModule& gameObj) : gameObj(&gameObj) { setupScreen(); }

IntroScreen::~IntroScreen() { destroy(); }

std::string IntroScreen::symbolFor(const std::string& character) {
  return character == "selwa" ? "intro_selwa_MC" : "intro_dovran_MC";
}

void IntroScreen::setupScreen() {
  const std::string character = gameObj->userData ? gameObj->userData->whichCharacter : "dovran";
  clip = gameObj->runtime.library().create(symbolFor(character));
  if (gameObj->gameOverlay) gameObj->gameOverlay->addChild(clip);
  frameListener_ = clip->addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { updateScreen(); });
  if (auto skip = ArtLookup::part(clip, "skip_btn")) {
    // A tap: on a touch screen the stage sends touches only, so the first finger down
    // stands in for the mouse there.
    const bool touch = gameObj->isMultiTouch;
    skipListener_ = skip->addEventListener(touch ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN,
                                           [this, touch](px::Event& e) {
                                             if (!touch || e.isPrimaryTouchPoint) clickSkip();
                                           });
    skipButton_ = skip;
  }
  if (gameObj->soundManager) gameObj->soundManager->switchMusic("build");
}

void IntroScreen::updateScreen() {
  if (!clip || !gameObj) return;
  if (clip->currentFrame() >= clip->totalFrames()) {
    clip->stop();
    GameModule* game = gameObj;
    game->setupGame();
    // Ends this screen from inside its own frame handler; the memory waits for the frame's end.
    game->removeIntroScreen();
  } else if (clip->currentFrame() == GRILL_MUSIC_FRAME) {
    if (gameObj->soundManager) gameObj->soundManager->switchMusic("grill");
  }
}

void IntroScreen::clickSkip() {
  if (!clip) return;
  clip->gotoAndPlay(clip->totalFrames() - 1);
  if (auto skip = skipButton_.lock()) skip->visible = false;
}

void IntroScreen::destroy() {
  if (!gameObj) return;
  if (clip && frameListener_) clip->removeEventListener(frameListener_);
  frameListener_ = 0;
  if (auto skip = skipButton_.lock(); skip && skipListener_) skip->removeEventListener(skipListener_);
  skipListener_ = 0;
  if (clip) {
    clip->removeFromParent();
    gameObj->runtime.releaseLater(clip);
  }
  clip = nullptr;
  gameObj = nullptr;
}

}  // namespace ph
