// The save-slot screen: three slot cards (continue, erase with a yes-or-no confirm, or start
// a new game), the character panel that names a new game after Dovran or Selwa (or, in cheat
// mode, after a code of the cheat panel), the back button and the sound switch. It lies on
// gameOverlay, changes no music and moves by the art's own "show" and "hide" timelines.
//
// Presses are taps only: the mouse, or the first finger down on a touch screen.
//
// Contents: set-up; the slot row and the character panel; presses; closing; destroy.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Events.h"
#include "platform/TextField.h"

namespace ph {

class GameModule;

class SlotSelectScreen : public GameObject {
 public:
  static constexpr int SLOT_COUNT = 3;
  // The rank digits sit centred on this x of a card's textclip, with their top at RANK_Y.
  static constexpr double RANK_CENTRE_X = 70;
  static constexpr double RANK_Y = 58;

  explicit SlotSelectScreen(GameModule& gameObj);

  int selectedSlot = 0;
  bool isClosing = false;
  bool isNewSlot = false;
  std::string currentMode = "slots";  // "slots" or "character"
  std::string selectedCharacter = "dovran";
  std::string useName = "Dovran";
  std::string useCheatCode;
  px::BitmapPtr rankText1, rankText2, rankText3;
  const std::array<std::string, 3> possibleCheats = {"zuplomvex18", "kliftu27", "vemp39"};

  void setupScreen();
  void showSlots();
  void showCharacter();
  void getSlotData();
  void removeRankText();
  void createSlot();
  void startClosingScreen();
  void closeSlotSelectScreen();
  void animateScreen();
  void updateMuteButton();

  // Presses; `slot` is the card's number, 1 to 3.
  void clickNewSlot(int slot);
  void clickExistingSlot(int slot);
  void clickDeleteSlot(int slot);
  void clickDeleteYes(int slot);
  void clickDeleteNo();
  void clickDovran();
  void clickSelwa();
  void clickCheatButton(const std::string& buttonName);
  void clickBack();
  void clickMute();
  void clickUnmute();

  // The card of slot 1 to 3 (slots.slotNMC), or nullptr for another number.
  px::ContainerPtr slotCard(int slot) const;

 private:
  void onDestroy() override;
  px::BitmapPtr& rankText(int slot);
  void listen(const px::DisplayObjectPtr& target, std::function<void()> handler);
  void playSound(const std::string& name);
  void chooseCharacter(const std::string& character, const std::string& name);
  void fillCard(int slot);
  void hideConfirms();
  // Whether a clip stands within its timeline: past its first frame and before its last.
  static bool isOut(const px::Clip& c);

  struct Card {
    px::ContainerPtr card;
    px::DisplayObjectPtr newButton, selectButton, deleteButton, confirm, yes, no;
    px::ContainerPtr labels;
    px::TextFieldPtr name, points, title, tips;
  };
  struct Parts {
    px::ClipPtr slots, characters;
    std::array<Card, SLOT_COUNT> cards;
    px::ClipPtr dovran, selwa;
    px::DisplayObjectPtr cheatPanel;
    std::array<px::ClipPtr, 3> cheatButtons;  // in the order of possibleCheats
    px::DisplayObjectPtr back, mute, unmute;
  } parts_;
  HookId frameHook_ = 0;
};

}  // namespace ph
