#include "core/GameModule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include "api/utils/CoordUtility.h"
#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/StageFit.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "platform/Sound.h"
#include "platform/RecordStore.h"
#include "platform/TextField.h"
#include "screens/SaveFailedNotice.h"
#include "utils/APIHelper.h"
#include "utils/ArtLookup.h"

namespace ph {

const std::array<const char*, GameModule::PRELOAD_MESSAGE_COUNT> GameModule::preloadMessages = {
    "Washing Hands",        "Sweeping the Floor",  "Cutting the Onions",   "Slicing the Tomatoes",
    "Cleaning the Trays",   "Slicing the Cheese",  "Cleaning the Grill",   "Pressing the Burgers",
    "Refilling the Mustard", "Wiping the Counter", "Refilling the Ketchup", "Slicing the Pickles",
    "Cleaning the Lettuce"};

namespace {

std::string toUpper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

GameModule::GameModule(px::Runtime& rt) : runtime(rt), factory(std::make_unique<GameFactory>()) {
  random = [engine = std::mt19937(std::random_device{}())]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  };
}

GameModule::~GameModule() {
  // The application (or a test) may end with a day or screens still up: they unhook first.
  removeGame();
  for (int k = 0; k < SCREEN_KIND_COUNT; ++k) removeScreen(static_cast<ScreenKind>(k));
  px::Stage& stage = runtime.stage();
  if (resizeListener_) stage.removeEventListener(resizeListener_);
  if (activateListener_) stage.removeEventListener(activateListener_);
  if (deactivateListener_) stage.removeEventListener(deactivateListener_);
  if (apiHelper) apiHelper->destroy();
  saveFailedNotice_.reset();
  CoordUtility::setGameModule(nullptr);
}

void GameModule::noteSaveFailed() {
  if (saveFailureTold_) return;
  saveFailureTold_ = true;
  const std::string folder = runtime.records().folder().string();
  Tracer::warn("Progress can't be saved in " + folder + "; the player is told.");
  saveFailedNotice_ = std::make_unique<SaveFailedNotice>(*this, folder);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void GameModule::initGame() {
  initStage();
  initServices();
  startLoading();
}

void GameModule::initStage() {
  px::Stage& stage = runtime.stage();
  // The platform has no rendering quality, alignment, scale mode or orientation to set: the
  // stage is always the window's pixel size, drawn from the top left.
  isMultiTouch = stage.supportsTouch();

  resizerClip = px::make<px::Container>();
  resizerClip->mouseEnabled = false;
  addChild(resizerClip);

  resizeListener_ = stage.addEventListener(px::EventType::RESIZE, [this](px::Event&) { handleResize(); });
  handleResize();

  activateListener_ = stage.addEventListener(px::EventType::ACTIVATE, [this](px::Event&) { handleAppActivate(); });
  deactivateListener_ =
      stage.addEventListener(px::EventType::DEACTIVATE, [this](px::Event&) { handleAppDeactivate(); });

  setupLogging();
  CoordUtility::setGameModule(this);
  Tracer::info("Init Game");

  gameStage = px::make<px::Container>();
  gameOverlay = px::make<px::Container>();
  badgeOverlay = px::make<px::Container>();
  for (auto& layer : {gameStage, gameOverlay, badgeOverlay}) {
    layer->mouseEnabled = false;
    resizerClip->addChild(layer);
  }

  blackBorder = runtime.library().create("border_overlay");
  resizerClip->addChild(blackBorder);
  blackBorder->gotoAndStop(1);
  handleResize();
}

void GameModule::initServices() {
  customerData = std::make_unique<CustomerData>(*this);
  userData = std::make_unique<UserData>(*this);
  gameData = std::make_unique<GameData>(*this);
  challengeManager = std::make_unique<ChallengeManager>(*this);
  bitmapManager = std::make_unique<BitmapManager>(*this);
  soundManager = std::make_unique<SoundManager>(*this);
  apiHelper = std::make_unique<APIHelper>(*this);
  apiHelper->initAPI();
  apiHelper->initExtensions();
}

void GameModule::startLoading() {
  preloadMC = runtime.library().create("initializeMC");
  cyclePreloadMessage(true);
  gameStage->addChild(preloadMC);

  // The sheets start loading one frame later, so the loading clip is drawn first.
  preloadListener_ = addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { preloadImages(); });
}

void GameModule::setupLogging() { Tracer::setLevel(Tracer::ALL); }

void GameModule::preloadImages() {
  if (preloadListener_) removeEventListener(preloadListener_);
  preloadListener_ = 0;
  if (bitmapManager) bitmapManager->setupSpriteBitmaps();
}

void GameModule::finishedPreloadingImages() {
  if (preloadMC) preloadMC->removeFromParent();
  preloadMC.reset();
  showSplashScreen();
}

// ---------------------------------------------------------------------------------------------
// Fitting the stage

void GameModule::handleResize() {
  px::Stage& stage = runtime.stage();
  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight(),
                                    {originalScreenWidth, originalScreenHeight, maxScreenOffset, absoluteMaxScreenOffset});
  // A minimised window reports no size; the last fit stays.
  if (!fit.valid) return;

  upscaleAmount = fit.upscaleAmount;
  appLeftOffset = fit.appLeftOffset;
  appTopOffset = fit.appTopOffset;
  OFFSCREEN_LEFT = fit.offscreenLeft;
  OFFSCREEN_RIGHT = fit.offscreenRight;
  OFFSCREEN_TOP = fit.offscreenTop;
  if (fit.fittedByWidth) {
    Tracer::debug("[[SQUARE DEVICE]] Change upscale amount from " + StringUtility::numberText(fit.byHeight) +
                  " to " + StringUtility::numberText(upscaleAmount));
  }
  const bool tooWide = fit.tooWide;

  if (resizerClip) {
    resizerClip->scaleX = resizerClip->scaleY = upscaleAmount;
    resizerClip->x = appLeftOffset;
    resizerClip->y = appTopOffset;
  }

  if (blackBorder) {
    try {
      if (tooWide) {
        blackBorder->gotoAndStop(2);
        Tracer::debug("(Add Corners)");
        if (auto corner = ArtLookup::part(blackBorder, "corner_topleft")) {
          Tracer::debug("(Corners Aligned.  Top left at " + StringUtility::numberText(corner->x) + ", " +
                        StringUtility::numberText(corner->y) + ")");
        }
      } else {
        blackBorder->gotoAndStop(1);
        Tracer::debug("(No Corners)");
      }
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error adding rounded corners: ") + e.what());
      blackBorder->gotoAndStop(1);
    }
  } else if (tooWide) {
    Tracer::debug("(NO BLACKBORDER CLIP...)");
  }

  if (fit.notchedWide) isNotchedPhone = true;
  if (isNotchedPhone && preloadMC) writePreloadMessage();
}

// ---------------------------------------------------------------------------------------------
// Loading message

void GameModule::cyclePreloadMessage(bool init) {
  const double now = runtime.nowMs();
  if (!init && now - preloadTime < preloadTimeCycle) return;
  if (init) {
    preloadMessageIndex = std::clamp(static_cast<int>(std::floor(random() * PRELOAD_MESSAGE_COUNT)), 0,
                                     PRELOAD_MESSAGE_COUNT - 1);
  } else {
    preloadMessageIndex = (preloadMessageIndex + 1) % PRELOAD_MESSAGE_COUNT;
  }
  writePreloadMessage();
  preloadTime = now;
}

void GameModule::writePreloadMessage() {
  if (!preloadMC) return;
  auto message = ArtLookup::part<px::TextField>(preloadMC, "messages/message_txt");
  auto shadow = ArtLookup::part<px::TextField>(preloadMC, "messages/shadow_txt");
  if (!message || !shadow) {
    Tracer::error("Error with preload message.");
    return;
  }
  const std::string text = toUpper(preloadMessages[preloadMessageIndex]) + "...";
  message->setText(text);
  shadow->setText(text);
  if (isNotchedPhone) {
    message->setSize(14);
    shadow->setSize(14);
    message->y = 6;
    shadow->y = 8;
  }
}

// ---------------------------------------------------------------------------------------------
// Background and foreground
//
// Desktop window systems repeat focus events and send them unpaired, so each handler acts
// only on a real change; otherwise a second deactivation would remember the forced pause as
// the player's own, and a stray activation would unpause the game under the pause menu.

void GameModule::handleAppDeactivate() {
  if (isDeactivated) return;
  wasDeactivatePaused = isPaused;
  isPaused = true;
  isDeactivated = true;
  runtime.setFrameRate(0);
  if (!soundManager || !soundManager->isMute) runtime.sound().setMasterVolume(0);
}

void GameModule::handleAppActivate() {
  if (!isDeactivated) return;
  isPaused = wasDeactivatePaused;
  runtime.setFrameRate(30);
  isDeactivated = false;
  if (!soundManager || !soundManager->isMute) runtime.sound().setMasterVolume(1);
}

// ---------------------------------------------------------------------------------------------
// Screens

bool GameModule::showScreen(ScreenKind kind, const std::optional<YesterdayRecord>& yesterday) {
  OwnedPtr& slot = screens_[static_cast<int>(kind)];
  if (slot) return false;
  OwnedPtr made = factory->createScreen(kind, *this, yesterday);
  if (!made) return false;
  screens_[static_cast<int>(kind)] = std::move(made);
  return true;
}

bool GameModule::removeScreen(ScreenKind kind) {
  // Forgotten before destroy(), so a destroy that asks for the same screen again finds none.
  OwnedPtr gone = std::move(screens_[static_cast<int>(kind)]);
  screens_[static_cast<int>(kind)] = nullptr;
  if (!gone) return false;
  clearScreenField(kind);
  gone->destroy();
  runtime.releaseLater(gone);
  return true;
}

void GameModule::clearScreenField(ScreenKind kind) {
  // Freed after the frame with the handle; the typed field only lets go.
  switch (kind) {
#define PH_CLEAR_FIELD(k, cls, field, ...) \
  case ScreenKind::k: dropLater(field); break;
    PH_SCREEN_KINDS(PH_CLEAR_FIELD)
#undef PH_CLEAR_FIELD
  }
}

void GameModule::showSplashScreen() {
  removeEndOfDayScreen();
  removeMenuScreen();
  isPaused = false;
  wasPaused = false;
  showScreen(ScreenKind::Splash);
}
void GameModule::removeSplashScreen() { removeScreen(ScreenKind::Splash); }
void GameModule::showSlotSelectScreen() { showScreen(ScreenKind::SlotSelect); }
void GameModule::removeSlotSelectScreen() { removeScreen(ScreenKind::SlotSelect); }
void GameModule::showIntroScreen() { showScreen(ScreenKind::Intro); }
void GameModule::removeIntroScreen() { removeScreen(ScreenKind::Intro); }
void GameModule::showStartDayScreen() { showScreen(ScreenKind::StartDay); }
void GameModule::removeStartDayScreen() {
  removeScreen(ScreenKind::StartDay);
  if (controls) controls->resetKeyFocus();
}
void GameModule::showStartDayPanel(const std::optional<YesterdayRecord>& yesterday) {
  showScreen(ScreenKind::StartDayPanel, yesterday);
}
void GameModule::removeStartDayPanel() { removeScreen(ScreenKind::StartDayPanel); }
void GameModule::showEndOfDayScreen() { showScreen(ScreenKind::EndOfDay); }
void GameModule::removeEndOfDayScreen() { removeScreen(ScreenKind::EndOfDay); }
void GameModule::showShopScreen() { showScreen(ScreenKind::Shop); }
void GameModule::removeShopScreen() { removeScreen(ScreenKind::Shop); }
void GameModule::showPayDayScreen() { showScreen(ScreenKind::PayDay); }
void GameModule::removePayDayScreen() { removeScreen(ScreenKind::PayDay); }
void GameModule::showNewCustomerScreen() { showScreen(ScreenKind::NewCustomer); }
void GameModule::removeNewCustomerScreen() { removeScreen(ScreenKind::NewCustomer); }
void GameModule::showNewToppingScreen() { showScreen(ScreenKind::NewTopping); }
void GameModule::removeNewToppingScreen() { removeScreen(ScreenKind::NewTopping); }

void GameModule::showMenuScreen() {
  // A second request while the menu is up must not remember the menu's own pause as the
  // player's, or closing the menu would leave the day paused for good.
  if (screen(ScreenKind::Menu)) return;
  wasPaused = isPaused;
  isPaused = true;
  if (!showScreen(ScreenKind::Menu)) isPaused = wasPaused;
}

void GameModule::removeMenuScreen() {
  isPaused = wasPaused;
  removeScreen(ScreenKind::Menu);
}

// ---------------------------------------------------------------------------------------------
// The day's life cycle

int GameModule::currentDay() const { return userData ? userData->currentDay : 1; }

bool GameModule::everyoneServed() const {
  return customerManager && customerManager->outOfCustomers(true) && (!ticketManager || ticketManager->outOfTickets());
}

void GameModule::setupGame(const std::optional<YesterdayRecord>& yesterday) {
  removeEndOfDayScreen();
  // A day still standing would keep its listeners; it goes before the new one is made.
  if (dayExists() || controls) removeGame();

  const int day = currentDay();
  training = day == 1;
  if (training) trainingStep = 1;

  controls = std::make_shared<GameControls>(*this);
  for (int k = 0; k < DAY_OBJECT_KIND_COUNT; ++k) {
    dayObjects_[static_cast<std::size_t>(k)] = factory->createDayObject(static_cast<DayObjectKind>(k), *this);
  }

  const bool shown = day > 1 ? showScreen(ScreenKind::StartDayPanel, yesterday) : showScreen(ScreenKind::StartDay);
  if (!shown && !screen(day > 1 ? ScreenKind::StartDayPanel : ScreenKind::StartDay)) {
    // The screens between days are not in this build: the day opens at once.
    Tracer::warn("No screen before the day: it starts at once.");
    prepareGameAssets();
  }
}

void GameModule::prepareGameAssets() {
  if (preloadMC) preloadMC->removeFromParent();
  preloadMC = runtime.library().create("setupDayMC");
  if (gameOverlay) gameOverlay->addChild(preloadMC);
  preparingDay_ = true;
  cyclePreloadMessage(true);
  if (OwnedPtr customers = dayObject(DayObjectKind::CustomerManager)) {
    customers->preloadCustomerBitmaps();
  } else {
    // Nothing to load without a line-up.
    finishedPreparingGameAssets();
  }
}

void GameModule::finishedPreparingGameAssets() {
  if (preloadMC) preloadMC->removeFromParent();
  preloadMC.reset();
  preparingDay_ = false;
  startGame();
}

void GameModule::startGame() {
  dayIsOver = false;
  if (controls) controls->setupGameCycle();
  totalCookTime = currentDay() == 1 ? trainingCookTime : normalCookTime;
  for (const kinds::DayRow& row : kinds::UPGRADE_ORDER) {
    if (OwnedPtr station = dayObject(row.kind)) station->initStationUpgrades();
  }
  if (OwnedPtr h = dayObject(DayObjectKind::HUD)) h->startHUD();
  if (OwnedPtr customers = dayObject(DayObjectKind::CustomerManager)) customers->startSpawningCustomers();
}

void GameModule::startEndOfDay() {
  removeGame();
  if (showScreen(ScreenKind::EndOfDay) || screen(ScreenKind::EndOfDay)) return;
  // Without the results screen, what it does for the game goes on all the same: the day is
  // banked and saved, and the next one is set up.
  Tracer::warn("No results screen: the day is saved and the next one set up at once.");
  userData->saveScores();
  setupGame();
}

// ---------------------------------------------------------------------------------------------
// The tutorial's steps

bool GameModule::isTraining(std::initializer_list<int> steps) const {
  if (!tutorialRunning()) return false;
  for (int step : steps)
    if (step == trainingStep) return true;
  return false;
}

void GameModule::finishTrainingStep(std::initializer_list<int> steps) {
  if (isTraining(steps)) nextTrainingStep();
}

void GameModule::nextTrainingStep() {
  if (!tutorialRunning()) return;
  ++trainingStep;
  trainingTimer = 0;
  if (trainingStep > totalTrainingSteps) training = false;
}

void GameModule::clearDayFields() {
  dropLater(controls);
#define PH_CLEAR_FIELD(k, cls, field, ...) dropLater(field);
  PH_DAY_OBJECT_KINDS(PH_CLEAR_FIELD)
#undef PH_CLEAR_FIELD
}

void GameModule::removeGame() {
  if (removingGame_) return;
  if (dayExists() || controls) {
    removingGame_ = true;
    // Two phases: every object is destroyed while all of them are still reachable (the
    // build station's burger hands its ticket back to the ticket manager, which was
    // destroyed before it), and only then forgotten; the memory goes after the frame.
    if (controls) controls->destroy();
    for (const OwnedPtr& object : dayObjects_) {
      if (object) object->destroy();
    }
    for (OwnedPtr& object : dayObjects_) {
      if (object) runtime.releaseLater(std::move(object));
      object = nullptr;
    }
    clearDayFields();
    removingGame_ = false;
  }
  // A day ended while its sheets were loading (a quit) leaves no loading clip over what
  // comes next: the chain that would have taken it away went with the day.
  if (preparingDay_) {
    if (preloadMC) preloadMC->removeFromParent();
    preloadMC.reset();
    preparingDay_ = false;
  }
  if (soundManager) soundManager->clearCachedSounds();
  // Memory is owned explicitly and freed after the frame; there is no collector to hint.
}

void GameModule::quitToTitle() {
  removeShopScreen();
  removeStartDayPanel();
  removeMenuScreen();
  removeGame();
  showSplashScreen();
}

}  // namespace ph
