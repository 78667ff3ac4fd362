/*
 * Builds the title screen and routes its presses to member functions that all take the press
 * event. Promotion buttons arrive separately: setupPromo hides the row and starts the image
 * loading, and a frame hook polls until every icon is there, then shows the row. Taps on the
 * settings panel's hidden areas are counted in hitWhichCheat, and a complete sequence flips cheat
 * mode on the game object, where other screens read it. Leaving through play puts up the slot
 * screen before this one is removed, and destruction stops any promotion work still running.
 */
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
#include "art/ArtNames.h"
#include "utils/ArtParts.h"

namespace ph {

SplashScreen::SplashScreen(GameModule& gameObj, bool flag) : GameObject(gameObj), flag(flag) {
  setupScreen();
}

void SplashScreen::listen(const px::DisplayObjectPtr& target, Handler handler) {
  // The cheat areas tell themselves apart by the pressed object, so the tap hands its event on.
  const bool touch = gameObj->isMultiTouch;
  // The touch setting is captured when the listener is made. In touch mode, events from further
  // fingers are dropped, so a second finger cannot press another button.
  GameObject::listen(target, pressEvent(), [this, handler, touch](px::Event& e) {
    if (touch && !e.isPrimaryTouchPoint) return;
    (this->*handler)(e);
  });
}

void SplashScreen::playSound(const std::string& name) {
  // Guards the path through gameObj, as a destroyed screen must not reach the sound manager.
  if (!isDestroyed()) gameObj->soundManager->playSound(name);
}

// Runs once from the constructor. Parts are looked up first, since the later steps attach
// listeners to them, set their visibility and move them.
void SplashScreen::setupScreen() {
  namespace mc = art::splashScreenMC;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  parts_.play = from.object(mc::play_btn::path);
  parts_.settingsButton = from.object(mc::settings_btn::path);
  parts_.moreGamesButton = from.object(mc::moregames_btn::path);
  parts_.copyright = from.object(mc::copyright::path);
  parts_.promo = {from.container(mc::promo1::path), from.container(mc::promo2::path), from.container(mc::promo3::path)};
  parts_.promoHolder = {from.container(mc::promo1::holder::path), from.container(mc::promo2::holder::path),
                        from.container(mc::promo3::holder::path)};
  parts_.promoLabel = from.container(mc::promolabel::path);
  parts_.settings = from.clip(mc::settings::path);
  parts_.settingsBack = from.object(mc::settings::inside::back_btn::path);
  parts_.mute = from.object(mc::settings::inside::mute_btn::path);
  parts_.unmute = from.object(mc::settings::inside::unmute_btn::path);
  parts_.cheatArea = {from.object(mc::settings::inside::cheat1::path), from.object(mc::settings::inside::cheat2::path),
                      from.object(mc::settings::inside::cheat3::path), from.object(mc::settings::inside::cheat4::path)};
  parts_.version = from.text(mc::settings::inside::version_txt::path);
  parts_.moreGamesFrame = from.object(mc::moregamesMC::path);
  parts_.moreGamesClose = from.object(mc::moregamesMC::close_btn::path);

  gameObj->gameStage->addChild(clip);
  moreGamesURL = gameObj->apiHelper->settings.moreGamesURL;

  listen(parts_.play, &SplashScreen::clickPlay);
  gameObj->soundManager->switchMusic("title");
  listen(parts_.settingsButton, &SplashScreen::clickSettings);
  listen(parts_.moreGamesButton, &SplashScreen::clickMoreGames);

  setupPromo();

  listen(parts_.settingsBack, &SplashScreen::clickSettingsBack);
  for (const px::DisplayObjectPtr& area : parts_.cheatArea) listen(area, &SplashScreen::clickCheatButton);
  listen(parts_.mute, &SplashScreen::clickMute);
  listen(parts_.unmute, &SplashScreen::clickUnmute);
  // Brings the pair of buttons in line with the current sound state, which may have been muted
  // before this screen was made.
  showSoundButtons(gameObj->soundManager->isMute);
  parts_.version->setText(gameObj->gameVersion);

  parts_.moreGamesFrame->visible = false;
  listen(parts_.moreGamesClose, &SplashScreen::clickCloseMoreGames);

  placeChildren();
}

// Moves the parts whose x depends on the screen's width. Each getX call is handed three candidate
// positions, for widths 480, 568 and 694.
void SplashScreen::placeChildren() {
  struct Placement {
    // A pointer to member names the part, so the table can be a compile-time constant and is
    // applied to parts_ in the loop below.
    px::DisplayObjectPtr Parts::*child;
    double at480, at568, at694;
  };
  // promo1 and promo3 are array entries; they are placed after the table.
  static constexpr Placement TABLE[] = {
      {&Parts::settingsButton, 69, -24, -51},
      {&Parts::moreGamesButton, 352, 447, 477},
      {&Parts::copyright, 0, -44, -72},
  };
  parts_.promo[0]->x = CoordUtility::getX(130, 110, 110);
  parts_.promo[2]->x = CoordUtility::getX(278, 298, 298);
  for (const Placement& p : TABLE) (parts_.*p.child)->x = CoordUtility::getX(p.at480, p.at568, p.at694);
}

// Exactly one of the two buttons shows: mute while sound is on, unmute while it is off.
void SplashScreen::showSoundButtons(bool muted) {
  parts_.mute->visible = !muted;
  parts_.unmute->visible = muted;
}

// ---- Promotion row ----------------------------------------------------------------------

void SplashScreen::setupPromo() {
  // Without a loader the row is left as the art has it, and no frame hook is set.
  if (!gameObj->apiHelper->promoLoader) return;
  AppPromoLoader& loader = *gameObj->apiHelper->promoLoader;
  const auto& links = gameObj->apiHelper->settings.defaultPromoURLs;
  // Slots count from 1 and the links from 0, so slot 1 takes links[0]. The defaults are set before
  // loading starts.
  for (int n = 1; n <= AppPromoLoader::NUM_SLOTS; ++n) loader.setDefaultPromoURL(n, links[static_cast<std::size_t>(n - 1)]);
  for (const px::ContainerPtr& slot : parts_.promo) slot->visible = false;
  parts_.promoLabel->visible = false;
  // The label takes no presses, so it cannot catch those meant for the promotion buttons.
  parts_.promoLabel->mouseEnabled = false;
  parts_.promoLabel->mouseChildren = false;
  loader.loadPromoButtonImages();
  // Loading finishes at some later frame, so the result is polled instead of awaited here.
  promoCheck_ = onFrame([this] { checkForPromos(); });
}

void SplashScreen::checkForPromos() {
  if (isDestroyed() || !gameObj->apiHelper->promoLoader) return;
  AppPromoLoader& loader = *gameObj->apiHelper->promoLoader;
  // The row waits for the complete set; until then the hook stays and tries again on the next
  // frame.
  if (!loader.areAllIconsAvailable()) return;
  try {
    for (int n = 1; n <= AppPromoLoader::NUM_SLOTS; ++n) {
      const auto at = static_cast<std::size_t>(n - 1);
      // Each button goes into its slot's holder, and the slot is made visible only after that has
      // worked.
      loader.showPromoButton(n, parts_.promoHolder[at], 0, 0, 1);
      parts_.promo[at]->visible = true;
    }
    parts_.promoLabel->visible = true;
    Tracer::info("Promos attached to the Splash Screen");
  } catch (const std::exception& ex) {
    Tracer::error(std::string("Error attaching promos: ") + ex.what());
  }
  // Also reached after an exception, so a failed attachment is logged once and not repeated every
  // frame.
  unhook(promoCheck_);
}

// Stops the polling before the loader is told to drop its buttons and fetches. The loader can
// outlast this screen, so both must be ended here.
void SplashScreen::cleanupPromo() {
  unhook(promoCheck_);
  if (gameObj && gameObj->apiHelper->promoLoader) {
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
  // Opening the panel starts the hidden sequence afresh, so taps from an earlier visit do not
  // count.
  hitWhichCheat = 0;
  parts_.settings->visible = true;
  parts_.settings->gotoAndPlay(art::splashScreenMC::settings::label_show);
  parts_.settingsBack->visible = true;
}

void SplashScreen::clickSettingsBack(px::Event&) {
  playSound("buttonclick.wav");
  parts_.settings->gotoAndPlay(art::splashScreenMC::settings::label_hide);
  // The back button goes at once, while the panel is still sliding out, so it cannot be pressed
  // twice.
  parts_.settingsBack->visible = false;
}

void SplashScreen::clickMute(px::Event&) {
  gameObj->soundManager->muteSound();
  showSoundButtons(true);
}

void SplashScreen::clickUnmute(px::Event&) {
  gameObj->soundManager->unmuteSound();
  // Must follow unmuteSound, or the click would be lost.
  playSound("buttonclick.wav");
  showSoundButtons(false);
}

void SplashScreen::clickCheatButton(px::Event& e) {
  const px::DisplayObject* area = e.currentTarget;
  if (!area || area->name.empty()) return;
  // The area is known by the last character of its name: "cheat3" gives '3', and '3' - '0' is 3.
  // Names ending in anything but 1 to 4 are ignored.
  char digit = area->name.back();
  if (digit < '1' || digit > '4') return;
  tapCheatArea(digit - '0');
}

// hitWhichCheat is the index of the tap expected next and stays from 0 to 4 between calls. Taps 3,
// 1, 4, 1, 2 raise it to 5, which switches the mode and sets it back to 0. Taps 3, 1, 2 fail on
// the third and return it to 0.
void SplashScreen::tapCheatArea(int area) {
  if (area != CHEAT_SEQUENCE[static_cast<std::size_t>(hitWhichCheat)]) {
    hitWhichCheat = 0;
    return;
  }
  ++hitWhichCheat;
  if (hitWhichCheat < static_cast<int>(CHEAT_SEQUENCE.size())) return;
  // Reset before anything else, because an index of 5 would lie past the end of the sequence on
  // the next tap.
  hitWhichCheat = 0;
  gameObj->isCheatMode = !gameObj->isCheatMode;
  playSound(gameObj->isCheatMode ? "customer_overjoyed.wav" : "customer_pissed.wav");
  // clickSettingsBack ignores its event, so an empty one is enough to close the panel from here.
  px::Event closing;
  clickSettingsBack(closing);
}

// The query is simply appended, so moreGamesURL is expected to have none of its own.
std::string SplashScreen::moreGamesPageURL() const { return moreGamesURL + "?platform=Android"; }

void SplashScreen::clickMoreGames(px::Event&) {
  playSound("buttonclick.wav");
  gameObj->apiHelper->showAppStoreProduct(moreGamesPageURL());
}

void SplashScreen::clickCloseMoreGames(px::Event&) {
  playSound("buttonclick.wav");
  parts_.moreGamesFrame->visible = false;
}

// The promotion hook and the loader's work are ended first, so neither acts on a screen that is
// going away.
void SplashScreen::onDestroy() {
  cleanupPromo();
  parts_.moreGamesFrame->visible = false;
}

}  // namespace ph
