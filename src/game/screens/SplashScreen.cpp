#include "screens/SplashScreen.h"

#include <exception>
#include <stdexcept>

#include "api/utils/CoordUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"
#include "utils/ArtLookup.h"

namespace ph {

SplashScreen::SplashScreen(GameModule& gameObj, bool flag) : gameObj(&gameObj), flag(flag) {
  setupScreen();
}

SplashScreen::~SplashScreen() { destroy(); }

void SplashScreen::listen(const px::DisplayObjectPtr& target, Handler handler) {
  if (!target) return;
  const char* press = gameObj->isMultiTouch ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN;
  hooks_.add(target, press, [this, handler](px::Event& e) { (this->*handler)(e); });
}

void SplashScreen::playSound(const std::string& name) {
  if (gameObj && gameObj->soundManager) gameObj->soundManager->playSound(name);
}

void SplashScreen::setupScreen() {
  clip = gameObj->runtime.library().create("splashScreenMC");
  if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
  if (gameObj->apiHelper) moreGamesURL = gameObj->apiHelper->settings.moreGamesURL;

  listen(part("play_btn"), &SplashScreen::clickPlay);
  if (gameObj->soundManager) gameObj->soundManager->switchMusic("title");
  listen(part("settings_btn"), &SplashScreen::clickSettings);
  listen(part("moregames_btn"), &SplashScreen::clickMoreGames);

  setupPromo();

  listen(part("settings/inside/back_btn"), &SplashScreen::clickSettingsBack);
  for (int n = 1; n <= 4; ++n) listen(part("settings/inside/cheat" + std::to_string(n)), &SplashScreen::clickCheatButton);
  listen(part("settings/inside/mute_btn"), &SplashScreen::clickMute);
  listen(part("settings/inside/unmute_btn"), &SplashScreen::clickUnmute);
  showSoundButtons(gameObj->soundManager && gameObj->soundManager->isMute);
  if (auto version = part<px::TextField>("settings/inside/version_txt")) {
    version->setText(gameObj->gameVersion);
  }

  if (auto frame = part("moregamesMC")) frame->visible = false;
  listen(part("moregamesMC/close_btn"), &SplashScreen::clickCloseMoreGames);

  placeChildren();
}

void SplashScreen::placeChildren() {
  struct Placement {
    const char* child;
    double at480, at568, at694;
  };
  static constexpr Placement TABLE[] = {
      {"promo1", 130, 110, 110},       {"promo3", 278, 298, 298},
      {"settings_btn", 69, -24, -51},  {"moregames_btn", 352, 447, 477},
      {"copyright", 0, -44, -72},
  };
  for (const Placement& p : TABLE) {
    if (auto c = part(p.child)) c->x = CoordUtility::getX(p.at480, p.at568, p.at694);
  }
}

void SplashScreen::showSoundButtons(bool muted) {
  if (auto b = part("settings/inside/mute_btn")) b->visible = !muted;
  if (auto b = part("settings/inside/unmute_btn")) b->visible = muted;
}

// ---- Promotion row ----------------------------------------------------------------------

void SplashScreen::setupPromo() {
  if (!gameObj->apiHelper || !gameObj->apiHelper->promoLoader) return;
  AppPromoLoader& loader = *gameObj->apiHelper->promoLoader;
  const auto& links = gameObj->apiHelper->settings.defaultPromoURLs;
  for (int n = 1; n <= AppPromoLoader::NUM_SLOTS; ++n) loader.setDefaultPromoURL(n, links[static_cast<std::size_t>(n - 1)]);
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"}) {
    if (auto p = part(name)) p->visible = false;
  }
  if (auto label = part<px::Container>("promolabel")) {
    label->mouseEnabled = false;
    label->mouseChildren = false;
  }
  loader.loadPromoButtonImages();
  promoCheckId_ = clip->addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { checkForPromos(); });
}

void SplashScreen::checkForPromos() {
  if (!gameObj || !gameObj->apiHelper || !gameObj->apiHelper->promoLoader) return;
  AppPromoLoader& loader = *gameObj->apiHelper->promoLoader;
  if (!loader.areAllIconsAvailable()) return;
  try {
    for (int n = 1; n <= AppPromoLoader::NUM_SLOTS; ++n) {
      auto slot = part<px::Container>("promo" + std::to_string(n));
      if (!slot) throw std::runtime_error("no promo" + std::to_string(n));
      loader.showPromoButton(n, ArtLookup::part<px::Container>(slot, "holder"), 0, 0, 1);
      slot->visible = true;
    }
    if (auto label = part("promolabel")) label->visible = true;
    Tracer::info("Promos attached to the Splash Screen");
  } catch (const std::exception& ex) {
    Tracer::error(std::string("Error attaching promos: ") + ex.what());
  }
  if (promoCheckId_) clip->removeEventListener(promoCheckId_);
  promoCheckId_ = 0;
}

void SplashScreen::cleanupPromo() {
  if (promoCheckId_ && clip) clip->removeEventListener(promoCheckId_);
  promoCheckId_ = 0;
  if (gameObj && gameObj->apiHelper && gameObj->apiHelper->promoLoader) {
    gameObj->apiHelper->promoLoader->removePromoButtons();
    gameObj->apiHelper->promoLoader->cancelFetches();
  }
}

// ---- Presses ----------------------------------------------------------------------------

void SplashScreen::clickPlay(px::Event&) {
  playSound("buttonclick.wav");
  // The save-slot screen goes up first, then this screen ends (and with it this handler's
  // owner; the memory waits for the end of the frame).
  GameModule* game = gameObj;
  game->showSlotSelectScreen();
  game->removeSplashScreen();
}

void SplashScreen::clickSettings(px::Event&) {
  playSound("buttonclick.wav");
  playSound("buttonclick.wav");
  hitWhichCheat = 0;
  if (auto settings = part<px::Clip>("settings")) {
    settings->visible = true;
    settings->gotoAndPlay("show");
  }
  if (auto back = part("settings/inside/back_btn")) back->visible = true;
}

void SplashScreen::clickSettingsBack(px::Event&) {
  playSound("buttonclick.wav");
  if (auto settings = part<px::Clip>("settings")) settings->gotoAndPlay("hide");
  if (auto back = part("settings/inside/back_btn")) back->visible = false;
}

void SplashScreen::clickMute(px::Event&) {
  if (gameObj->soundManager) gameObj->soundManager->muteSound();
  showSoundButtons(true);
}

void SplashScreen::clickUnmute(px::Event&) {
  if (gameObj->soundManager) gameObj->soundManager->unmuteSound();
  playSound("buttonclick.wav");
  showSoundButtons(false);
}

void SplashScreen::clickCheatButton(px::Event& e) {
  const px::DisplayObject* area = e.currentTarget;
  if (!area || area->name.empty()) return;
  char digit = area->name.back();
  if (digit < '1' || digit > '4') return;
  tapCheatArea(digit - '0');
}

void SplashScreen::tapCheatArea(int area) {
  if (area != CHEAT_SEQUENCE[static_cast<std::size_t>(hitWhichCheat)]) {
    hitWhichCheat = 0;
    return;
  }
  ++hitWhichCheat;
  if (hitWhichCheat < static_cast<int>(CHEAT_SEQUENCE.size())) return;
  hitWhichCheat = 0;
  gameObj->isCheatMode = !gameObj->isCheatMode;
  playSound(gameObj->isCheatMode ? "customer_overjoyed.wav" : "customer_pissed.wav");
  px::Event closing;
  clickSettingsBack(closing);
}

std::string SplashScreen::moreGamesPageURL() const { return moreGamesURL + "?platform=Android"; }

void SplashScreen::clickMoreGames(px::Event&) {
  playSound("buttonclick.wav");
  if (gameObj->apiHelper) gameObj->apiHelper->showAppStoreProduct(moreGamesPageURL());
}

void SplashScreen::clickCloseMoreGames(px::Event&) {
  playSound("buttonclick.wav");
  if (auto frame = part("moregamesMC")) frame->visible = false;
}

void SplashScreen::destroy() {
  if (!gameObj) return;
  hooks_.removeAll();
  cleanupPromo();
  if (auto frame = part("moregamesMC")) frame->visible = false;
  if (clip) {
    clip->removeFromParent();
    gameObj->runtime.releaseLater(clip);
  }
  clip = nullptr;
  gameObj = nullptr;
}

}  // namespace ph
