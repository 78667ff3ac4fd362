// The root object: created once at start-up, it owns every long-lived object, every screen
// and, for the span of one day, the day's floor and kitchen objects.
//
// Contents: layers and geometry; flags; long-lived objects; screens and the day's objects
// (typed fields for the game, handles for the root object's own calls); start-up; fitting the
// stage; the loading message; background handling; screen switching; the day's life cycle.
//
// Ownership: removing a screen or a day object calls its destroy() (which unhooks listeners,
// children and references) and hands the memory to px::Runtime::releaseLater, so the object
// is freed only after the current frame and a handler may end its own owner.
#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/GameFactory.h"
#include "core/GameKinds.h"
#include "core/OwnedObject.h"
#include "core/YesterdayRecord.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"

namespace ph {

class CustomerData;
class UserData;
class GameData;
class ChallengeManager;
class BitmapManager;
class SoundManager;
class APIHelper;

class SaveFailedNotice;

class GameControls;
// The classes of the kind table (core/GameKinds.h).
#define PH_DECLARE_CLASS(kind, cls, ...) class cls;
PH_SCREEN_KINDS(PH_DECLARE_CLASS)
PH_DAY_OBJECT_KINDS(PH_DECLARE_CLASS)
#undef PH_DECLARE_CLASS

class GameModule : public px::Clip {
 public:
  explicit GameModule(px::Runtime& runtime);
  ~GameModule() override;

  px::Runtime& runtime;

  // Layers (all made by initGame).
  px::ContainerPtr resizerClip;
  px::ContainerPtr gameStage;
  px::ContainerPtr gameOverlay;
  px::ContainerPtr badgeOverlay;
  px::ClipPtr blackBorder;

  // Geometry.
  double originalScreenWidth = 480, originalScreenHeight = 320;
  double screenWidth = 480, screenHeight = 320;
  double upscaleAmount = 1.6;
  double appLeftOffset = 0, appTopOffset = 0;
  double OFFSCREEN_LEFT = 0, OFFSCREEN_RIGHT = 640, OFFSCREEN_TOP = 0;
  double maxScreenOffset = 80;
  double absoluteMaxScreenOffset = 107;
  double maxScreenWidth = 640;
  bool isNotchedPhone = false;

  // Input, pause and mode flags.
  bool isMultiTouch = false;
  bool isPaused = false;
  bool dayIsOver = false;
  bool isDeactivated = false;
  bool isCheatMode = false;
  bool wasPaused = false;            // isPaused when the pause menu opened
  bool wasDeactivatePaused = false;  // isPaused when the application went to the background

  // Timing and cooking.
  int timePerDay = 10800;
  int totalCookTime = 5200;
  int normalCookTime = 5200;
  int trainingCookTime = 4200;

  // Tutorial: `training` is set for day one by setupGame. Its hint clip and its steps are not
  // in this build yet, so tutorialRunning() (and with it isTraining) answers false and day one
  // is played as an ordinary day, with day one's own line-up and cook-time scale. The game
  // asks tutorialRunning() or isTraining(), never `training` itself.
  static constexpr bool TUTORIAL_IN_BUILD = false;
  bool training = false;
  int trainingStep = 1;
  int totalTrainingSteps = 31;
  int trainingTimer = 0;
  int trainingArrowTimerMax = 20;

  // Loading clip (start-up and day preparation).
  px::ClipPtr preloadMC;
  double preloadTime = 0;         // clock reading (ms) of the last message change
  double preloadTimeCycle = 1200;  // ms a message stays at least
  int preloadMessageIndex = 0;
  static constexpr int PRELOAD_MESSAGE_COUNT = 13;
  static const std::array<const char*, PRELOAD_MESSAGE_COUNT> preloadMessages;
  // Uniform in [0, 1); picks the first loading message. Tests replace it.
  std::function<double()> random;

  std::string gameVersion = "Version 1.3.2";

  // Long-lived objects, made by initGame and never destroyed.
  std::unique_ptr<CustomerData> customerData;
  std::unique_ptr<UserData> userData;
  std::unique_ptr<GameData> gameData;
  std::unique_ptr<ChallengeManager> challengeManager;
  std::unique_ptr<BitmapManager> bitmapManager;
  std::unique_ptr<SoundManager> soundManager;
  std::unique_ptr<APIHelper> apiHelper;

  // Screens (empty while the screen is not shown) and the day's objects (set from
  // setupGame to removeGame), one typed field a row of the kind table.
#define PH_TYPED_FIELD(kind, cls, field, ...) std::shared_ptr<cls> field;
  PH_SCREEN_KINDS(PH_TYPED_FIELD)
  std::shared_ptr<GameControls> controls;
  PH_DAY_OBJECT_KINDS(PH_TYPED_FIELD)
#undef PH_TYPED_FIELD

  // Makes the screens and the day's objects; replace it before they are made.
  std::unique_ptr<GameFactory> factory;

  // The root object's handles on the same screens and day objects as the typed fields
  // (nullptr while absent). GameControls drives the day through these.
  const OwnedPtr& screen(ScreenKind kind) const { return screens_[static_cast<int>(kind)]; }
  const OwnedPtr& dayObject(DayObjectKind kind) const { return dayObjects_[static_cast<int>(kind)]; }
  // A day exists exactly while its HUD does.
  bool dayExists() const { return dayObject(DayObjectKind::HUD) != nullptr; }

  // A logical position from a device-pixel one (the stage's own coordinates).
  px::Point toLogical(px::Point device) const {
    return {(device.x - appLeftOffset) / upscaleAmount, (device.y - appTopOffset) / upscaleAmount};
  }

  // Progress could not be written: the player is told once a run, on top of every layer,
  // where it should have gone; play goes on.
  void noteSaveFailed();

  // Start-up: initGame runs the three steps in this order. The layers and the long-lived
  // objects exist from the end of initServices until the root object goes, so the game's
  // code reaches them without checks; tests build their world on the first two steps.
  void initGame();
  void initStage();     // input kind, the scaled container and its fit, the layers, the border
  void initServices();  // the long-lived objects, in their order
  void startLoading();  // the start-up loading clip; the shared sheets from the next frame
  void handleResize();
  void setupLogging();
  void preloadImages();
  void finishedPreloadingImages();
  void cyclePreloadMessage(bool init = false);
  void handleAppActivate();
  void handleAppDeactivate();

  // Screens: each show does nothing when its screen exists, each remove nothing when it
  // does not.
  void showSplashScreen();
  void removeSplashScreen();
  void showSlotSelectScreen();
  void removeSlotSelectScreen();
  void showIntroScreen();
  void removeIntroScreen();
  void showStartDayScreen();
  void removeStartDayScreen();
  void showStartDayPanel(const std::optional<YesterdayRecord>& yesterday = std::nullopt);
  void removeStartDayPanel();
  void showEndOfDayScreen();
  void removeEndOfDayScreen();
  void showShopScreen();
  void removeShopScreen();
  void showPayDayScreen();
  void removePayDayScreen();
  void showNewCustomerScreen();
  void removeNewCustomerScreen();
  void showNewToppingScreen();
  void removeNewToppingScreen();
  void showMenuScreen();
  void removeMenuScreen();

  // The tutorial's step counter: isTraining is true while the tutorial runs at one of the
  // given steps; finishTrainingStep advances (at most one step) only from one of them.
  bool tutorialRunning() const { return TUTORIAL_IN_BUILD && training; }
  bool isTraining(std::initializer_list<int> steps) const;
  void finishTrainingStep(std::initializer_list<int> steps);
  void nextTrainingStep();
  // The tutorial's hint clip: its finger put in place (once, when the HUD makes the clip) and
  // one frame of its animation (each frame of the HUD). They come with the tutorial; until
  // then there is nothing to place or animate.
  void setupTraining(const px::ClipPtr& /*trainingClip*/) {}
  void animateTraining() {}

  // The day's life cycle.
  void setupGame(const std::optional<YesterdayRecord>& yesterday = std::nullopt);
  void prepareGameAssets();
  void finishedPreparingGameAssets();
  void startGame();
  void startEndOfDay();
  void removeGame();
  void quitToTitle();

  // Every customer of the day's line-up has come and gone and no ticket is left: the day can end.
  bool everyoneServed() const;

 private:
  bool showScreen(ScreenKind kind, const std::optional<YesterdayRecord>& yesterday = std::nullopt);
  bool removeScreen(ScreenKind kind);
  void clearScreenField(ScreenKind kind);
  void clearDayFields();
  // Lets go of a typed field; what it held is freed after the frame.
  template <class T>
  void dropLater(std::shared_ptr<T>& field) {
    if (field) runtime.releaseLater(std::move(field));
    field = nullptr;
  }
  int currentDay() const;
  void writePreloadMessage();

  std::array<OwnedPtr, SCREEN_KIND_COUNT> screens_;
  std::array<OwnedPtr, DAY_OBJECT_KIND_COUNT> dayObjects_;
  px::ListenerId resizeListener_ = 0, activateListener_ = 0, deactivateListener_ = 0;
  px::ListenerId preloadListener_ = 0;
  bool removingGame_ = false;
  bool preparingDay_ = false;  // the day's loading clip is up, its sheets loading
  std::unique_ptr<SaveFailedNotice> saveFailedNotice_;
  bool saveFailureTold_ = false;
};

}  // namespace ph
