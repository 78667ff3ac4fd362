// Shared pieces of the save-slot screen's and the intro's tests: the headless backend with
// the game's own assets at twice the logical size, and a root object with its layers and the
// data and sound objects (the shared sheets are not loaded: these screens use none). Presses
// go in at device pixels where the player sees the object.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "platform/RecordStore.h"
#include "platform/sdl/Headless.h"

namespace slotstest {

class SlotScreensWorld {
 public:
  static constexpr double SCALE = 2;

  explicit SlotScreensWorld(int stageWidth = 960, int stageHeight = 640)
      : headless(stageWidth, stageHeight, PATTYHAUS_TEST_ASSETS) {
    game = std::make_shared<ph::GameModule>(headless.runtime());
    headless.stage().addChild(game);
    game->upscaleAmount = SCALE;
    game->appLeftOffset = (stageWidth - 480 * SCALE) / 2;
    game->OFFSCREEN_LEFT = -game->appLeftOffset / SCALE;
    game->OFFSCREEN_RIGHT = 480 + game->appLeftOffset / SCALE;
    game->resizerClip = px::make<px::Container>();
    game->resizerClip->scaleX = game->resizerClip->scaleY = SCALE;
    game->resizerClip->x = game->appLeftOffset;
    game->addChild(game->resizerClip);
    game->gameStage = px::make<px::Container>();
    game->gameOverlay = px::make<px::Container>();
    game->badgeOverlay = px::make<px::Container>();
    for (auto& layer : {game->gameStage, game->gameOverlay, game->badgeOverlay}) {
      layer->mouseEnabled = false;
      game->resizerClip->addChild(layer);
    }
    game->customerData = std::make_unique<ph::CustomerData>(*game);
    game->userData = std::make_unique<ph::UserData>(*game);
    game->gameData = std::make_unique<ph::GameData>(*game);
    game->challengeManager = std::make_unique<ph::ChallengeManager>(*game);
    game->soundManager = std::make_unique<ph::SoundManager>(*game);
  }
  ~SlotScreensWorld() {
    game->removeFromParent();
    game.reset();
    headless.runtime().pump();
  }
  SlotScreensWorld(const SlotScreensWorld&) = delete;
  SlotScreensWorld& operator=(const SlotScreensWorld&) = delete;

  void frames(int n) { headless.stepFrames(n); }

  // Presses and releases the centre of the object's visible bounds, in device pixels.
  // Returns false when the object is not pressable there (hidden, covered, or absent).
  bool tap(const px::DisplayObjectPtr& object) {
    if (!object || !object->onStage()) return false;
    px::Rect b = object->getBounds(&headless.stage());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    bool reaches = false;
    for (px::DisplayObject* o = headless.stage().pressTargetAt({x, y}); o; o = o->parent()) {
      reaches = reaches || o == object.get();
    }
    headless.press(x, y);
    headless.release(x, y);
    return reaches;
  }

  int played(const std::string& sound) const {
    const auto& h = const_cast<SlotScreensWorld*>(this)->headless.sound().history;
    return static_cast<int>(std::count(h.begin(), h.end(), sound));
  }
  void forgetSounds() { headless.sound().history.clear(); }

  // The music track asked for last (the one fading in, or the one playing).
  std::string musicTrack() const {
    const ph::SoundManager& s = *game->soundManager;
    return s.fadingWhichTrack != "none" ? s.fadingWhichTrack : s.playingWhichTrack;
  }

  px::RecordStore& records() { return headless.records(); }
  void writeSlot(int slot, const px::Record& record) {
    ASSERT_TRUE(records().flush(ph::UserData::slotRecordName(slot), record));
  }

  px::sdl::Headless headless;
  std::shared_ptr<ph::GameModule> game;
};

}  // namespace slotstest
