// Tells the player, on top of whatever is shown, that progress can't be saved and where it
// should have gone; it takes no presses, so play goes on under it, and it fades after a
// few seconds. The root object shows it once a run (GameModule::noteSaveFailed).
#pragma once
#include <string>

#include "platform/Clip.h"
#include "platform/Events.h"
#include "platform/TextField.h"

namespace ph {

class GameModule;

class SaveFailedNotice {
 public:
  static constexpr int SHOWN_FRAMES = 240;  // eight seconds at 30 frames a second...
  static constexpr int FADE_FRAMES = 30;    // ...then a second's fade
  static constexpr double TOP_Y = 6;

  SaveFailedNotice(GameModule& gameObj, const std::string& folder);
  ~SaveFailedNotice();
  SaveFailedNotice(const SaveFailedNotice&) = delete;
  SaveFailedNotice& operator=(const SaveFailedNotice&) = delete;

  px::ClipPtr clip;
  // The message: the folder, cut in the middle when it is too long for the line.
  static std::string messageFor(const std::string& folder, const px::TextField& into);

  void update();
  void destroy();
  bool shown() const { return clip != nullptr; }

 private:
  GameModule* gameObj;
  int age_ = 0;
  px::ListenerId frameId_ = 0;
};

}  // namespace ph
