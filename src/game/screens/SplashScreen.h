// The title screen: play, the settings panel (sound switch, version, the hidden switch of
// cheat mode), the more-games page and the row of three promotion buttons. It lies on
// gameStage and listens for presses only (no drags).
//
// There is no embedded web view on the desktop, so the more-games page always opens in the
// system's browser and the frame `moregamesMC` stays hidden.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "platform/Clip.h"
#include "platform/Events.h"
#include "platform/TextField.h"

namespace ph {

class GameModule;

class SplashScreen : public GameObject {
 public:
  // The five taps over the panel's hidden areas cheat1..cheat4 that switch cheat mode.
  static constexpr std::array<int, 5> CHEAT_SEQUENCE = {3, 1, 4, 1, 2};

  explicit SplashScreen(GameModule& gameObj, bool flag = true);

  int hitWhichCheat = 0;
  std::string moreGamesURL;
  bool flag;  // kept as given; nothing reads it

  void setupScreen();
  void setupPromo();
  void checkForPromos();
  void cleanupPromo();

  void clickPlay(px::Event& e);
  void clickSettings(px::Event& e);
  void clickSettingsBack(px::Event& e);
  void clickMute(px::Event& e);
  void clickUnmute(px::Event& e);
  void clickCheatButton(px::Event& e);
  void clickMoreGames(px::Event& e);
  void clickCloseMoreGames(px::Event& e);

  // The page address with its platform query.
  std::string moreGamesPageURL() const;
  // The hidden sequence's step for a tap on area 1..4 (the digit ending the area's name).
  void tapCheatArea(int area);

 private:
  using Handler = void (SplashScreen::*)(px::Event&);
  void onDestroy() override;
  void listen(const px::DisplayObjectPtr& target, Handler handler);
  void playSound(const std::string& name);
  void placeChildren();
  void showSoundButtons(bool muted);

  struct Parts {
    px::DisplayObjectPtr play, settingsButton, moreGamesButton, copyright;
    std::array<px::ContainerPtr, 3> promo;
    std::array<px::ContainerPtr, 3> promoHolder;
    px::ContainerPtr promoLabel;
    px::ClipPtr settings;
    px::DisplayObjectPtr settingsBack, mute, unmute;
    std::array<px::DisplayObjectPtr, 4> cheatArea;
    px::TextFieldPtr version;
    px::DisplayObjectPtr moreGamesFrame, moreGamesClose;
  } parts_;
  HookId promoCheck_ = 0;
};

}  // namespace ph
