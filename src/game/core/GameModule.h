// The root object: created once at start-up, it owns every long-lived object, every screen
// and, for the span of one day, the day's floor and kitchen objects.
//
// Ownership: the root object holds each object in a unique_ptr. Removing one calls its
// destroy() (which unhooks listeners, children and references) and hands the memory to
// px::Runtime::releaseLater, so the object is freed only after the current frame and a
// handler may end its own owner.
#pragma once
#include <memory>
#include <string>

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

  // Timing and cooking.
  int timePerDay = 10800;
  int totalCookTime = 5200;
  int normalCookTime = 5200;
  int trainingCookTime = 4200;

  // Tutorial.
  bool training = false;
  int trainingStep = 1;
  int totalTrainingSteps = 31;

  std::string gameVersion = "Version 1.3.2";

  // Long-lived objects, made by initGame and never destroyed.
  std::unique_ptr<CustomerData> customerData;
  std::unique_ptr<UserData> userData;
  std::unique_ptr<GameData> gameData;
  std::unique_ptr<ChallengeManager> challengeManager;
  std::unique_ptr<BitmapManager> bitmapManager;
  std::unique_ptr<SoundManager> soundManager;
  std::unique_ptr<APIHelper> apiHelper;

  // A logical position from a device-pixel one (the stage's own coordinates).
  px::Point toLogical(px::Point device) const {
    return {(device.x - appLeftOffset) / upscaleAmount, (device.y - appTopOffset) / upscaleAmount};
  }
};

}  // namespace ph
