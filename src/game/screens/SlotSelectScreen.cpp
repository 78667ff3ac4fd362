#include "screens/SlotSelectScreen.h"


#include <optional>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "utils/ArtLookup.h"

namespace ph {

SlotSelectScreen::SlotSelectScreen(GameModule& gameObj) : gameObj(&gameObj) { setupScreen(); }

SlotSelectScreen::~SlotSelectScreen() { destroy(); }

// ---- Helpers ----------------------------------------------------------------------------

px::DisplayObjectPtr SlotSelectScreen::part(const std::string& path) const {
  return ArtLookup::part(clip, path);
}

px::ClipPtr SlotSelectScreen::clipAt(const std::string& path) const {
  return ArtLookup::part<px::Clip>(clip, path);
}

px::ContainerPtr SlotSelectScreen::slotCard(int slot) const {
  return std::dynamic_pointer_cast<px::Container>(part("slots/slot" + std::to_string(slot) + "MC"));
}

px::BitmapPtr& SlotSelectScreen::rankText(int slot) {
  return slot == 1 ? rankText1 : slot == 2 ? rankText2 : rankText3;
}

void SlotSelectScreen::listen(const px::DisplayObjectPtr& target, std::function<void()> handler) {
  if (!target) return;
  // A tap: on a touch screen the stage sends touches only, so the first finger down
  // stands in for the mouse there.
  const bool touch = gameObj->isMultiTouch;
  const char* press = touch ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN;
  hooks_.add(target, press, [touch, handler = std::move(handler)](px::Event& e) {
    if (touch && !e.isPrimaryTouchPoint) return;
    handler();
  });
}

void SlotSelectScreen::playSound(const std::string& name) {
  if (gameObj && gameObj->soundManager) gameObj->soundManager->playSound(name);
}

bool SlotSelectScreen::isOut(const px::Clip& c) {
  return c.currentFrame() > 1 && c.currentFrame() < c.totalFrames();
}

// ---- Set-up -----------------------------------------------------------------------------

void SlotSelectScreen::setupScreen() {
  clip = gameObj->runtime.library().create("slotSelectMC");

  for (int n = 1; n <= SLOT_COUNT; ++n) {
    auto card = slotCard(n);
    if (!card) {
      Tracer::error("Missing slot card " + std::to_string(n));
      continue;
    }
    listen(ArtLookup::part(card, "new_btn"), [this, n] { clickNewSlot(n); });
    listen(ArtLookup::part(card, "select_btn"), [this, n] { clickExistingSlot(n); });
    listen(ArtLookup::part(card, "delete_btn"), [this, n] { clickDeleteSlot(n); });
    listen(ArtLookup::part(card, "confirmMC/yes_btn"), [this, n] { clickDeleteYes(n); });
    listen(ArtLookup::part(card, "confirmMC/no_btn"), [this] { clickDeleteNo(); });
    if (auto labels = ArtLookup::part<px::Container>(card, "textclip")) {
      labels->mouseEnabled = false;
      labels->mouseChildren = false;
    }
    if (auto name = ArtLookup::part(card, "name_txt")) name->mouseEnabled = false;
    if (auto confirm = ArtLookup::part(card, "confirmMC")) confirm->visible = false;
  }

  listen(part("characters/dovran"), [this] { clickDovran(); });
  listen(part("characters/selwa"), [this] { clickSelwa(); });
  if (auto dovran = clipAt("characters/dovran")) dovran->gotoAndStop(1);
  if (auto selwa = clipAt("characters/selwa")) selwa->gotoAndStop(2);

  if (gameObj->gameOverlay) gameObj->gameOverlay->addChild(clip);
  frameListener_ = clip->addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { animateScreen(); });
  if (auto slots = clipAt("slots")) slots->gotoAndStop(1);
  if (auto characters = clipAt("characters")) characters->gotoAndStop(1);

  listen(part("back_btn"), [this] { clickBack(); });
  listen(part("mute_btn"), [this] { clickMute(); });
  listen(part("unmute_btn"), [this] { clickUnmute(); });
  if (auto back = part("back_btn")) back->x = gameObj->OFFSCREEN_LEFT + 10;
  if (auto mute = part("mute_btn")) {
    const double x = gameObj->OFFSCREEN_RIGHT - mute->width() - 10;
    mute->x = x;
    if (auto unmute = part("unmute_btn")) unmute->x = x;
  }
  updateMuteButton();

  showSlots();

  for (const std::string& code : possibleCheats) {
    const std::string buttonName = "cheat_" + code;
    auto button = clipAt("characters/cheatpanel/" + buttonName);
    if (button) button->gotoAndStop(1);
    listen(button, [this, buttonName] { clickCheatButton(buttonName); });
  }
  if (auto panel = part("characters/cheatpanel")) panel->visible = gameObj->isCheatMode;
}

void SlotSelectScreen::updateMuteButton() {
  const bool muted = gameObj && gameObj->soundManager && gameObj->soundManager->isMute;
  if (auto mute = part("mute_btn")) mute->visible = !muted;
  if (auto unmute = part("unmute_btn")) unmute->visible = muted;
}

// ---- The slot row and the character panel -----------------------------------------------

void SlotSelectScreen::showSlots() {
  currentMode = "slots";
  for (int n = 1; n <= SLOT_COUNT; ++n) {
    if (auto card = slotCard(n)) {
      if (auto confirm = ArtLookup::part(card, "confirmMC")) confirm->visible = false;
    }
  }
  getSlotData();
  if (auto characters = clipAt("characters"); characters && isOut(*characters)) characters->gotoAndPlay("hide");
  playSound("trayslide.wav");
  if (auto slots = clipAt("slots")) slots->gotoAndPlay("show");
}

void SlotSelectScreen::showCharacter() {
  currentMode = "character";
  if (auto slots = clipAt("slots"); slots && isOut(*slots)) slots->gotoAndPlay("hide");
  if (auto characters = clipAt("characters")) characters->gotoAndPlay("show");
}

void SlotSelectScreen::removeRankText() {
  for (int n = 1; n <= SLOT_COUNT; ++n) {
    px::BitmapPtr& digits = rankText(n);
    if (!digits) continue;
    // The card may have lost the picture already; it is disposed all the same.
    digits->removeFromParent();
    if (digits->bitmapData) digits->bitmapData->dispose();
    digits = nullptr;
  }
}

void SlotSelectScreen::getSlotData() {
  removeRankText();
  for (int n = 1; n <= SLOT_COUNT; ++n) fillCard(n);
}

void SlotSelectScreen::fillCard(int slot) {
  auto card = slotCard(slot);
  if (!card) return;
  auto name = ArtLookup::part<px::TextField>(card, "name_txt");
  auto labels = ArtLookup::part<px::Container>(card, "textclip");
  auto show = [&card](const char* child, bool visible) {
    if (auto c = card->getChildByName(child)) c->visible = visible;
  };

  std::optional<SlotLabel> label;
  if (gameObj->userData) label = gameObj->userData->loadLabelsForSlot(slot);
  if (!label) {
    if (name) name->setText("Empty Slot");
    if (labels) labels->visible = false;
    show("new_btn", true);
    show("select_btn", false);
    show("delete_btn", false);
    return;
  }

  if (name) name->setText(label->name);
  if (labels) {
    labels->visible = true;
    if (auto t = ArtLookup::part<px::TextField>(labels, "points_txt"))
      t->setText(StringUtility::addCommasToNumber(static_cast<double>(label->score)));
    if (auto t = ArtLookup::part<px::TextField>(labels, "title_txt")) t->setText(label->title);
    if (auto t = ArtLookup::part<px::TextField>(labels, "tips_txt"))
      t->setText(StringUtility::convertCentsToDollars(static_cast<double>(label->tips)));
    if (gameObj->gameData) {
      px::BitmapPtr digits = gameObj->gameData->getTextSheet("small", label->rank);
      digits->x = RANK_CENTRE_X - digits->width() / 2;
      digits->y = RANK_Y;
      digits->mouseEnabled = false;
      labels->addChild(digits);
      rankText(slot) = digits;
    }
  }
  show("new_btn", false);
  show("select_btn", true);
  show("delete_btn", true);
}

// ---- Presses ----------------------------------------------------------------------------
//
// The cards take presses only while the slot row is the screen's subject: a press that lands
// while the row slides out towards the character panel would load a slot and then wait for
// a panel that never closes.

void SlotSelectScreen::clickNewSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  playSound("buttonclick.wav");
  selectedSlot = slot;
  isNewSlot = true;
  showCharacter();
}

void SlotSelectScreen::clickExistingSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  if (gameObj->userData) gameObj->userData->loadData(slot);
  isNewSlot = false;
  playSound("dropticket.wav");
  if (auto slots = clipAt("slots")) slots->gotoAndPlay("hide");
  startClosingScreen();
}

void SlotSelectScreen::clickDeleteSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  if (auto card = slotCard(slot)) {
    if (auto confirm = ArtLookup::part(card, "confirmMC")) confirm->visible = true;
  }
}

void SlotSelectScreen::clickDeleteYes(int slot) {
  if (isClosing || currentMode != "slots") return;
  playSound("droptopping.wav");
  if (gameObj->userData) gameObj->userData->eraseSlot(slot);
  showSlots();
}

void SlotSelectScreen::clickDeleteNo() {
  if (isClosing || currentMode != "slots") return;
  for (int n = 1; n <= SLOT_COUNT; ++n) {
    if (auto card = slotCard(n)) {
      if (auto confirm = ArtLookup::part(card, "confirmMC")) confirm->visible = false;
    }
  }
  playSound("buttonclick.wav");
}

void SlotSelectScreen::clickDovran() { chooseCharacter("dovran", "Dovran"); }
void SlotSelectScreen::clickSelwa() { chooseCharacter("selwa", "Selwa"); }

void SlotSelectScreen::chooseCharacter(const std::string& character, const std::string& name) {
  // Only the shown panel names a slot; without one chosen there is nothing to create.
  if (isClosing || currentMode != "character" || selectedSlot < 1 || selectedSlot > SLOT_COUNT) return;
  selectedCharacter = character;
  useName = name;
  if (auto characters = clipAt("characters")) characters->gotoAndPlay("hide");
  createSlot();
}

void SlotSelectScreen::clickCheatButton(const std::string& buttonName) {
  if (isClosing) return;
  const std::string prefix = "cheat_";
  if (buttonName.rfind(prefix, 0) != 0) return;
  const std::string code = buttonName.substr(prefix.size());
  for (const std::string& other : possibleCheats) {
    if (auto button = clipAt("characters/cheatpanel/cheat_" + other)) button->gotoAndStop(other == code ? 2 : 1);
  }
  useCheatCode = code;
}

void SlotSelectScreen::clickBack() {
  if (isClosing) return;
  GameModule* game = gameObj;
  game->showSplashScreen();
  game->removeSlotSelectScreen();
}

void SlotSelectScreen::clickMute() {
  if (isClosing) return;
  if (gameObj->soundManager) gameObj->soundManager->muteSound();
  updateMuteButton();
}

void SlotSelectScreen::clickUnmute() {
  if (isClosing) return;
  if (gameObj->soundManager) gameObj->soundManager->unmuteSound();
  updateMuteButton();
  playSound("buttonclick.wav");
}

// ---- Creating the slot and closing --------------------------------------------------------

void SlotSelectScreen::createSlot() {
  if (gameObj->isCheatMode && !useCheatCode.empty()) useName = useCheatCode;
  if (gameObj->userData) gameObj->userData->createNewSlot(selectedSlot, useName, selectedCharacter);
  startClosingScreen();
}

void SlotSelectScreen::startClosingScreen() {
  isClosing = true;
  if (auto back = part("back_btn")) back->visible = false;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
}

void SlotSelectScreen::animateScreen() {
  if (!clip || !isClosing) return;
  auto leaving = clipAt(currentMode == "character" ? "characters" : "slots");
  // Without the clip there is no animation to wait for.
  if (leaving && leaving->currentFrame() < leaving->totalFrames()) return;
  closeSlotSelectScreen();
}

void SlotSelectScreen::closeSlotSelectScreen() {
  if (frameListener_ && clip) clip->removeEventListener(frameListener_);
  frameListener_ = 0;
  GameModule* game = gameObj;
  if (!game) return;
  if (isNewSlot && game->userData && game->userData->currentDay == 1) {
    game->showIntroScreen();
  } else {
    game->setupGame();
  }
  // Ends this screen from inside its own frame handler; the memory waits for the frame's end.
  game->removeSlotSelectScreen();
}

// ---- Destroy ------------------------------------------------------------------------------

void SlotSelectScreen::destroy() {
  if (!gameObj) return;
  removeRankText();
  if (frameListener_ && clip) clip->removeEventListener(frameListener_);
  frameListener_ = 0;
  hooks_.removeAll();
  if (clip) {
    clip->removeFromParent();
    gameObj->runtime.releaseLater(clip);
  }
  clip = nullptr;
  gameObj = nullptr;
}

}  // namespace ph
