/*
 * Builds the save-slot screen, answers its taps and hands over to the game once a slot is chosen.
 * Two fields steer it: currentMode says whether the slot row or the character panel takes presses,
 * and isClosing shuts out further presses once a choice is final. An existing slot is loaded at
 * once, while a new one waits for a character before createSlot writes it. Both paths end in
 * startClosingScreen, after which animateScreen waits for the departing clip to reach its last
 * frame and calls closeSlotSelectScreen.
 */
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
#include "art/ArtNames.h"
#include "utils/ArtParts.h"

namespace ph {

// The whole screen is built and placed on the overlay here, so it is already showing when the
// constructor returns.
SlotSelectScreen::SlotSelectScreen(GameModule& gameObj) : GameObject(gameObj) { setupScreen(); }

// ---- Helpers ----------------------------------------------------------------------------

px::ContainerPtr SlotSelectScreen::slotCard(int slot) const {
  // The check comes before the cast, because slot 0 would otherwise turn into a huge unsigned
  // index.
  if (slot < 1 || slot > SLOT_COUNT) return nullptr;
  return parts_.cards[static_cast<std::size_t>(slot - 1)].card;
}

// Returns a reference so that callers can store or clear the picture through it. There is no range
// check: a number other than 1 or 2 lands on the third field.
px::BitmapPtr& SlotSelectScreen::rankText(int slot) {
  return slot == 1 ? rankText1 : slot == 2 ? rankText2 : rankText3;
}

void SlotSelectScreen::listen(const px::DisplayObjectPtr& target, std::function<void()> handler) {
  onTap(target, std::move(handler));
}

// The sound manager is reached through gameObj, so a destroyed screen stays silent instead of
// touching it.
void SlotSelectScreen::playSound(const std::string& name) {
  if (!isDestroyed()) gameObj->soundManager->playSound(name);
}

// Both ends count as not out. With 20 frames, frames 2 to 19 give true, while 1 and 20 give false.
bool SlotSelectScreen::isOut(const px::Clip& c) {
  return c.currentFrame() > 1 && c.currentFrame() < c.totalFrames();
}

// ---- Set-up -----------------------------------------------------------------------------

void SlotSelectScreen::setupScreen() {
  namespace mc = art::slotSelectMC;
  namespace card = art::slots_cardMC;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  parts_.slots = from.clip(mc::slots::path);
  parts_.characters = from.clip(mc::characters::path);
  // The order matters: entry n - 1 becomes the card of slot n.
  const char* const cardPaths[SLOT_COUNT] = {mc::slots::slot1MC::path, mc::slots::slot2MC::path,
                                             mc::slots::slot3MC::path};
  for (int n = 1; n <= SLOT_COUNT; ++n) {
    Card& c = parts_.cards[static_cast<std::size_t>(n - 1)];
    c.card = from.container(cardPaths[n - 1]);
    // The three cards share one set of child paths, so the lookup starts from this card and not
    // from the screen's clip.
    const ArtParts on(c.card);
    c.newButton = on.object(card::new_btn::path);
    c.selectButton = on.object(card::select_btn::path);
    c.deleteButton = on.object(card::delete_btn::path);
    c.confirm = on.object(card::confirmMC::path);
    c.yes = on.object(card::confirmMC::yes_btn::path);
    c.no = on.object(card::confirmMC::no_btn::path);
    c.labels = on.container(card::textclip::path);
    c.name = on.text(card::name_txt::path);
    c.points = on.text(card::textclip::points_txt::path);
    c.title = on.text(card::textclip::title_txt::path);
    c.tips = on.text(card::textclip::tips_txt::path);

    // The handlers copy n, so each card keeps its own number after the loop has moved on.
    listen(c.newButton, [this, n] { clickNewSlot(n); });
    listen(c.selectButton, [this, n] { clickExistingSlot(n); });
    listen(c.deleteButton, [this, n] { clickDeleteSlot(n); });
    listen(c.yes, [this, n] { clickDeleteYes(n); });
    listen(c.no, [this] { clickDeleteNo(); });
    // The texts ignore the mouse so that they do not catch presses meant for the buttons around
    // them.
    c.labels->mouseEnabled = false;
    c.labels->mouseChildren = false;
    c.name->mouseEnabled = false;
    c.confirm->visible = false;
  }

  parts_.dovran = from.clip(mc::characters::dovran::path);
  parts_.selwa = from.clip(mc::characters::selwa::path);
  listen(parts_.dovran, [this] { clickDovran(); });
  listen(parts_.selwa, [this] { clickSelwa(); });
  parts_.dovran->gotoAndStop(1);
  parts_.selwa->gotoAndStop(2);

  gameObj->gameOverlay->addChild(clip);
  frameHook_ = onFrame([this] { animateScreen(); });
  // Both clips are parked on frame 1 before showSlots runs. isOut is then false for the character
  // panel, and no hide animation plays for a panel that was never shown.
  parts_.slots->gotoAndStop(1);
  parts_.characters->gotoAndStop(1);

  parts_.back = from.object(mc::back_btn::path);
  parts_.mute = from.object(mc::mute_btn::path);
  parts_.unmute = from.object(mc::unmute_btn::path);
  listen(parts_.back, [this] { clickBack(); });
  listen(parts_.mute, [this] { clickMute(); });
  listen(parts_.unmute, [this] { clickUnmute(); });
  parts_.back->x = gameObj->OFFSCREEN_LEFT + 10;
  // The two sound buttons share one x, since just one of them shows at a time. With a right edge
  // of 524 and a width of 40, x is 474, which leaves a margin of 10.
  const double muteX = gameObj->OFFSCREEN_RIGHT - parts_.mute->width() - 10;
  parts_.mute->x = muteX;
  parts_.unmute->x = muteX;
  updateMuteButton();

  // Needs the cards bound and both clips parked, because it fills the cards and starts the row's
  // slide in.
  showSlots();

  namespace cheats = mc::characters::cheatpanel;
  // Must stay in the order of possibleCheats: the loop below pairs path and code by index.
  const char* const cheatPaths[3] = {cheats::cheat_zuplomvex18::path, cheats::cheat_kliftu27::path,
                                     cheats::cheat_vemp39::path};
  for (std::size_t i = 0; i < possibleCheats.size(); ++i) {
    // clickCheatButton cuts this prefix off again to get the code back.
    const std::string buttonName = "cheat_" + possibleCheats[i];
    px::ClipPtr button = from.clip(cheatPaths[i]);
    parts_.cheatButtons[i] = button;
    button->gotoAndStop(1);
    listen(button, [this, buttonName] { clickCheatButton(buttonName); });
  }
  parts_.cheatPanel = from.object(cheats::path);
  // Read once, while the screen is being built; createSlot checks the mode again before it uses a
  // code.
  parts_.cheatPanel->visible = gameObj->isCheatMode;
}

void SlotSelectScreen::updateMuteButton() {
  // After destruction this reads as not muted, without touching gameObj.
  const bool muted = !isDestroyed() && gameObj->soundManager->isMute;
  parts_.mute->visible = !muted;
  parts_.unmute->visible = muted;
}

void SlotSelectScreen::hideConfirms() {
  for (Card& c : parts_.cards) c.confirm->visible = false;
}

// ---- The slot row and the character panel -----------------------------------------------

void SlotSelectScreen::showSlots() {
  // Set before anything moves, because the card presses are accepted or refused by this value.
  currentMode = "slots";
  hideConfirms();
  // Reads every slot afresh, so a slot that was just erased comes back as an empty card.
  getSlotData();
  if (isOut(*parts_.characters)) parts_.characters->gotoAndPlay(art::slotSelectMC::characters::label_hide);
  playSound("trayslide.wav");
  parts_.slots->gotoAndPlay(art::slotSelectMC::slots::label_show);
}

void SlotSelectScreen::showCharacter() {
  // From here on the cards refuse presses and chooseCharacter accepts them. animateScreen will
  // also watch the character panel instead of the row.
  currentMode = "character";
  if (isOut(*parts_.slots)) parts_.slots->gotoAndPlay(art::slotSelectMC::slots::label_hide);
  parts_.characters->gotoAndPlay(art::slotSelectMC::characters::label_show);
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
  // The old digits must go first: fillCard overwrites the stored pointers, and their bitmaps could
  // then no longer be disposed of from here.
  removeRankText();
  for (int n = 1; n <= SLOT_COUNT; ++n) fillCard(n);
}

// Expects a slot from 1 to 3 and does not check it. A slot without a label becomes an empty card
// that offers the new button alone; a filled one offers select and delete instead.
void SlotSelectScreen::fillCard(int slot) {
  Card& c = parts_.cards[static_cast<std::size_t>(slot - 1)];
  const std::optional<SlotLabel> label = gameObj->userData->loadLabelsForSlot(slot);
  if (!label) {
    c.name->setText("Empty Slot");
    c.labels->visible = false;
    c.newButton->visible = true;
    c.selectButton->visible = false;
    c.deleteButton->visible = false;
    return;
  }

  c.name->setText(label->name);
  c.labels->visible = true;
  c.points->setText(StringUtility::addCommasToNumber(static_cast<double>(label->score)));
  c.title->setText(label->title);
  c.tips->setText(StringUtility::convertCentsToDollars(static_cast<double>(label->tips)));
  px::BitmapPtr digits = gameObj->gameData->getTextSheet("small", label->rank);
  // Centres the digits whatever their width: a picture 24 wide gets x = 70 - 12 = 58.
  digits->x = RANK_CENTRE_X - digits->width() / 2;
  digits->y = RANK_Y;
  digits->mouseEnabled = false;
  c.labels->addChild(digits);
  // Kept so that removeRankText can take the picture off the card and dispose of its bitmap later.
  rankText(slot) = digits;
  c.newButton->visible = false;
  c.selectButton->visible = true;
  c.deleteButton->visible = true;
}

// ---- Presses ----------------------------------------------------------------------------
//
// The cards take presses only while the slot row is the screen's subject: a press that lands
// while the row slides out towards the character panel would load a slot and then wait for
// a panel that never closes.

void SlotSelectScreen::clickNewSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  playSound("buttonclick.wav");
  // Nothing is saved yet. The slot number is held until a character is picked and createSlot uses
  // it.
  selectedSlot = slot;
  isNewSlot = true;
  showCharacter();
}

void SlotSelectScreen::clickExistingSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  gameObj->userData->loadData(slot);
  isNewSlot = false;
  playSound("dropticket.wav");
  // currentMode stays "slots", so animateScreen waits for this row to finish sliding out before
  // the game starts.
  parts_.slots->gotoAndPlay(art::slotSelectMC::slots::label_hide);
  startClosingScreen();
}

void SlotSelectScreen::clickDeleteSlot(int slot) {
  if (isClosing || currentMode != "slots") return;
  // Erases nothing; the confirm's yes button leads to clickDeleteYes, which does.
  parts_.cards[static_cast<std::size_t>(slot - 1)].confirm->visible = true;
}

void SlotSelectScreen::clickDeleteYes(int slot) {
  if (isClosing || currentMode != "slots") return;
  playSound("droptopping.wav");
  gameObj->userData->eraseSlot(slot);
  // Rebuilds all the cards, hides the confirms and plays the row's slide in again.
  showSlots();
}

void SlotSelectScreen::clickDeleteNo() {
  if (isClosing || currentMode != "slots") return;
  // Closes the confirms on all cards, which is why this handler needs no slot number.
  hideConfirms();
  playSound("buttonclick.wav");
}

void SlotSelectScreen::clickDovran() { chooseCharacter("dovran", "Dovran"); }
void SlotSelectScreen::clickSelwa() { chooseCharacter("selwa", "Selwa"); }

// Both character buttons end here. The first argument is stored as the character, the second as
// the save's name, which createSlot may still replace with a cheat code.
void SlotSelectScreen::chooseCharacter(const std::string& character, const std::string& name) {
  // Only the shown panel names a slot; without one chosen there is nothing to create.
  if (isClosing || currentMode != "character" || selectedSlot < 1 || selectedSlot > SLOT_COUNT) return;
  selectedCharacter = character;
  useName = name;
  parts_.characters->gotoAndPlay(art::slotSelectMC::characters::label_hide);
  createSlot();
}

void SlotSelectScreen::clickCheatButton(const std::string& buttonName) {
  if (isClosing) return;
  const std::string prefix = "cheat_";
  // Matches the prefix at position 0 only. From "cheat_vemp39" the code is "vemp39", so the third
  // button goes to frame 2 and the other two return to frame 1.
  if (buttonName.rfind(prefix, 0) != 0) return;
  const std::string code = buttonName.substr(prefix.size());
  for (std::size_t i = 0; i < possibleCheats.size(); ++i) {
    parts_.cheatButtons[i]->gotoAndStop(possibleCheats[i] == code ? 2 : 1);
  }
  useCheatCode = code;
}

void SlotSelectScreen::clickBack() {
  if (isClosing) return;
  // The pointer is copied first, so the second call does not depend on this screen's own member.
  // The splash screen goes up before this one is removed.
  GameModule* game = gameObj;
  game->showSplashScreen();
  game->removeSlotSelectScreen();
}

void SlotSelectScreen::clickMute() {
  if (isClosing) return;
  gameObj->soundManager->muteSound();
  updateMuteButton();
}

void SlotSelectScreen::clickUnmute() {
  if (isClosing) return;
  gameObj->soundManager->unmuteSound();
  updateMuteButton();
  // Played after unmuting, so that the click can be heard; clickMute plays none.
  playSound("buttonclick.wav");
}

// ---- Creating the slot and closing --------------------------------------------------------

void SlotSelectScreen::createSlot() {
  // A chosen code takes the place of the character's name, but the character itself stays as
  // picked.
  if (gameObj->isCheatMode && !useCheatCode.empty()) useName = useCheatCode;
  gameObj->userData->createNewSlot(selectedSlot, useName, selectedCharacter);
  startClosingScreen();
}

// Marks the choice as final. The screen stays up while its clip slides out, and animateScreen does
// the actual closing.
void SlotSelectScreen::startClosingScreen() {
  isClosing = true;
  parts_.back->visible = false;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
}

void SlotSelectScreen::animateScreen() {
  if (isDestroyed() || !isClosing) return;
  // The clip that is leaving follows from the mode: the panel after a new game, the row after a
  // loaded one.
  const px::Clip& leaving = currentMode == "character" ? *parts_.characters : *parts_.slots;
  if (leaving.currentFrame() < leaving.totalFrames()) return;
  closeSlotSelectScreen();
}

// Reached from animateScreen once the slide is over. The frame hook is dropped first, so the
// closing cannot run a second time.
void SlotSelectScreen::closeSlotSelectScreen() {
  if (isDestroyed()) return;
  unhook(frameHook_);
  GameModule* game = gameObj;
  // The intro belongs to a newly created slot on day 1; a loaded slot goes straight to the game,
  // even on day 1.
  if (isNewSlot && game->userData->currentDay == 1) {
    game->showIntroScreen();
  } else {
    game->setupGame();
  }
  // Ends this screen from inside its own frame handler; the memory waits for the frame's end.
  game->removeSlotSelectScreen();
}

// ---- Destroy ------------------------------------------------------------------------------

void SlotSelectScreen::onDestroy() { removeRankText(); }

}  // namespace ph
