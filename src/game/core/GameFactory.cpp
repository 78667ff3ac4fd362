#include "core/GameFactory.h"

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "screens/IntroScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"

namespace ph {

const char* screenKindName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Splash: return "SplashScreen";
    case ScreenKind::SlotSelect: return "SlotSelectScreen";
    case ScreenKind::Intro: return "IntroScreen";
    case ScreenKind::StartDay: return "StartDayScreen";
    case ScreenKind::StartDayPanel: return "StartDayPanel";
    case ScreenKind::EndOfDay: return "EndOfDayScreen";
    case ScreenKind::Shop: return "ShopScreen";
    case ScreenKind::PayDay: return "PayDayScreen";
    case ScreenKind::NewCustomer: return "NewCustomerScreen";
    case ScreenKind::NewTopping: return "NewToppingScreen";
    case ScreenKind::Menu: return "MainMenuScreen";
  }
  return "?";
}

const char* dayObjectKindName(DayObjectKind kind) {
  switch (kind) {
    case DayObjectKind::CustomerManager: return "CustomerManager";
    case DayObjectKind::TicketManager: return "TicketManager";
    case DayObjectKind::HUD: return "GameHUD";
    case DayObjectKind::OrderScreen: return "OrderScreen";
    case DayObjectKind::GrillScreen: return "GrillScreen";
    case DayObjectKind::BuildScreen: return "BuildScreen";
    case DayObjectKind::TakeOrderScreen: return "TakeOrderScreen";
    case DayObjectKind::GiveOrderScreen: return "GiveOrderScreen";
  }
  return "?";
}

OwnedPtr GameFactory::createScreen(ScreenKind kind, GameModule& gameObj,
                                   const std::optional<YesterdayRecord>& yesterday) {
  (void)yesterday;
  switch (kind) {
    case ScreenKind::Splash:
      gameObj.splashScreen = std::make_shared<SplashScreen>(gameObj);
      return owned(gameObj.splashScreen);
    case ScreenKind::SlotSelect:
      gameObj.slotSelectScreen = std::make_shared<SlotSelectScreen>(gameObj);
      return owned(gameObj.slotSelectScreen);
    case ScreenKind::Intro:
      gameObj.introScreen = std::make_shared<IntroScreen>(gameObj);
      return owned(gameObj.introScreen);
    default:
      // A screen of a later stage of the game: the call is safe and says so in the log.
      Tracer::warn(std::string(screenKindName(kind)) + " is not in this build.");
      return nullptr;
  }
}

OwnedPtr GameFactory::createDayObject(DayObjectKind kind, GameModule& gameObj) {
  (void)gameObj;
  Tracer::warn(std::string(dayObjectKindName(kind)) + " is not in this build.");
  return nullptr;
}

}  // namespace ph
