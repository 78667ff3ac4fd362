/*
 * Builds the lobby's clip once, bakes the bought furniture into a bitmap and runs small
 * frame-by-frame animations while the station is active. setupScreen finds the art parts the other
 * methods use; initStationUpgrades redraws the backdrop. prepareActivating decides whether the day
 * is over and sets isWaitingToEnd, which then steers the music, the ribbon hint and the countdown
 * in updateStation. countDownToEnd trades that flag for readyToEnd, after which updateStation does
 * nothing more.
 */
#include "screens/OrderScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "screens/GameHUD.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::orderScreenMC;
namespace backdrop = art::orderScreenBackdropMC;

namespace {

// Moves `value` half way to `target`; on the last unit it lands there. True once there.
bool easeHalf(double& value, double target) {
  // Halving alone would only creep closer, so the last unit is a jump. From 270 to 320 the value
  // goes 295, 307.5, 313.75 and so on to about 319.2, and the seventh call lands on 320.
  const double distance = target - value;
  if (std::abs(distance) <= 1) {
    value = target;
    return true;
  }
  value += distance / 2;
  return false;
}

}  // namespace

OrderScreen::OrderScreen(GameModule& game) : StationScreen(game, "order") { setupScreen(); }

void OrderScreen::setupScreen() {
  GameModule& game = *gameObj;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  parts_.bgholder = from.container(mc::bgholder::path);
  parts_.orderline = from.container(mc::orderline_holder::path);
  parts_.leaveline = from.container(mc::leaveline_holder::path);
  parts_.waitline = from.container(mc::waitline_holder::path);
  parts_.takeOrder = from.clip(mc::takeorder_btn::path);
  parts_.openSign = from.object(mc::opensign::path);
  parts_.closedSign = from.object(mc::closedsign::path);
  parts_.ribbon = from.object(mc::ribbon::path);

  offScreenX = game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT + 35;
  // The signs stand at the left edge of the stage while the lobby rests.
  parts_.openSign->x = -game.OFFSCREEN_LEFT;
  parts_.closedSign->x = -game.OFFSCREEN_LEFT;
  parts_.takeOrder->visible = false;
  onPress(parts_.takeOrder, [this](px::Event&) { clickTakeOrder(); });

  const int workerFrame = game.userData->whichCharacter == "dovran" ? 0 : 1;
  workerBitmap = game.bitmapManager->getNewBitmap("workers_peek_sheet", workerFrame);
  // An empty bitmap stands in when the sheet gives none, because prepareActivating and peekWorker
  // use workerBitmap without a null check.
  if (!workerBitmap) workerBitmap = px::make<px::Bitmap>();
  workerBitmap->x = workerStartX;
  workerBitmap->y = workerStartY;
  // Customers join the holder below it, so the worker peeks in front of them.
  parts_.orderline->addChild(workerBitmap);
}

// ---------------------------------------------------------------------------------------------
// The day's furniture and ribbon

void OrderScreen::initStationUpgrades() {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  px::ClipPtr room = runtime().library().create(backdrop::symbol);
  const ArtParts from(room);
  const px::ContainerPtr furniture = from.container(backdrop::furniclip::path);
  // The bound is inclusive, and indexes without an upgrade or with one that has no place in the
  // lobby are passed over.
  for (int bonus = 0; bonus <= UserData::totalBonuses; ++bonus) {
    const Upgrade* row = game.gameData->getUpgradeFromBonusIndex(bonus);
    if (!row || !row->inLobby) continue;
    // A piece the art lacks is reported and left out; the others are still set.
    px::DisplayObjectPtr piece = furniture->getChildByName(row->lobbyClipName);
    if (!piece) {
      Tracer::error("Error setting up furni clips: no furniture clip " + row->lobbyClipName);
      continue;
    }
    // Visibility has to be settled before the draw below: the bitmap is a snapshot, so a piece
    // bought later shows only after the next call.
    piece->visible = game.userData->hasBonus(row->tag);
  }

  // The previous backdrop goes first, so repeated calls don't stack bitmaps in bgholder or keep
  // old pixels.
  if (bgBitmap) bgBitmap->removeFromParent();
  if (bgBMP) bgBMP->dispose();
  const px::Rect size = room->getBounds();
  // The bitmap starts at the room's own origin, so it must reach the right edge of the bounds, not
  // just span their width: x 10 and width 469.5 give 480. Empty bounds still give one pixel.
  const int w = std::max(1, static_cast<int>(std::ceil(size.x + size.width)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y + size.height)));
  bgBMP = px::BitmapData::create(w, h, false, 0xFFFFFFFF);
  bgBMP->draw(*room, {}, true);
  bgBitmap = px::make<px::Bitmap>(bgBMP, px::PixelSnapping::Auto, true);
  parts_.bgholder->addChild(bgBitmap);

  parts_.ribbon->visible = game.userData->hasRibbon();
}

// ---------------------------------------------------------------------------------------------
// The station's steps of a move

void OrderScreen::beforeActivating(int /*direction*/) {
  if (std::shared_ptr<GameHUD> hud = gameObj->hud) hud->isShowingDoorbell = false;
}

void OrderScreen::prepareActivating(int /*direction*/) {
  GameModule& game = *gameObj;
  // Checked on each activation, before the slide; the countdown starts from zero here and runs in
  // updateStation.
  if (game.everyoneServed()) {
    Tracer::debug("End the Day!");
    game.soundManager->playCachedSound("endofday.wav");
    if (game.hud) game.hud->hideStationButtons();
    isWaitingToEnd = true;
    endingTimer = 0;
  }
  // Back to the start, so the worker peeks in anew at each opening.
  workerBitmap->x = workerStartX;
  workerBitmap->y = workerStartY;
}

std::string OrderScreen::activatingMusic() const { return isWaitingToEnd ? "" : "order"; }

void OrderScreen::arriveStation() {
  if (isWaitingToEnd && gameObj->hud) gameObj->hud->hideStationButtons();
  offerHint();
}

// Offers at most one hint per arrival, the ribbon's first. With two tickets on day 2
// "ticketbuttons" comes before "tickettray", which waits until the former counts as trained. Only
// the ribbon hint is marked as trained here.
void OrderScreen::offerHint() {
  GameModule& game = *gameObj;
  if (game.tutorialRunning() || !game.hud) return;
  UserData& user = *game.userData;
  const int tickets = askLater<DayObjectKind::TicketManager>(
      game.ticketManager, [](auto& m) { return static_cast<int>(m.tickets.size()); }, 0);
  const bool ticketDay = user.currentDay >= 2 && tickets >= 2;
  if (user.hasRibbon() && !user.hasTrained("ribbon") && !isWaitingToEnd) {
    game.hud->showContextTraining("ribbon");
    user.setTrained("ribbon");
  } else if (!user.hasTrained("ticketbuttons") && ticketDay) {
    game.hud->showContextTraining("ticketbuttons");
  } else if (user.hasTrained("ticketbuttons") && !user.hasTrained("tickettray") && ticketDay) {
    game.hud->showContextTraining("tickettray");
  }
}

// ---------------------------------------------------------------------------------------------
// A frame

void OrderScreen::updateStation() {
  if (!isActive || readyToEnd) return;
  bobBubble();
  lowerSigns();
  peekWorker();
  // Last, because it may set readyToEnd and start the slide out; the visual steps of this frame
  // are done by then.
  countDownToEnd();
}

void OrderScreen::bobBubble() {
  if (!parts_.takeOrder->visible) return;
  // The count stands still while the bubble is hidden. From 105 going up, the third visible frame
  // gives 106 and the sixth 107, where the direction turns, so the ninth gives 106 again.
  ++buttonTimer;
  if (buttonTimer % buttonTimerMax != 0) return;
  parts_.takeOrder->y += buttonDir;
  if (parts_.takeOrder->y >= buttonCentreY + buttonOffsetMax) {
    buttonDir = -1;
  } else if (parts_.takeOrder->y <= buttonCentreY - buttonOffsetMax) {
    buttonDir = 1;
  }
}

void OrderScreen::lowerSigns() {
  if (!shouldCloseSign) return;
  // The signs move one after the other: the closed sign starts up only in the frame after the open
  // sign has landed at signDownY. Its own landing clears the flag and ends the swap.
  if (parts_.openSign->y < signDownY) {
    easeHalf(parts_.openSign->y, signDownY);
  } else if (easeHalf(parts_.closedSign->y, signUpY)) {
    shouldCloseSign = false;
  }
}

void OrderScreen::peekWorker() {
  if (isActivating) return;
  // Both coordinates land in the same frame, so one match is enough to know the worker has
  // arrived. From the start he has 70 units across and 52 down; seven halvings leave about 0.55
  // and 0.41, and the eighth frame snaps both.
  if (workerBitmap->x == workerTargetX || workerBitmap->y == workerTargetY) return;
  const bool xThere = std::abs(workerTargetX - workerBitmap->x) <= 1;
  const bool yThere = std::abs(workerTargetY - workerBitmap->y) <= 1;
  if (xThere && yThere) {
    workerBitmap->x = workerTargetX;
    workerBitmap->y = workerTargetY;
    return;
  }
  workerBitmap->x += (workerTargetX - workerBitmap->x) / 2;
  workerBitmap->y += (workerTargetY - workerBitmap->y) / 2;
}

void OrderScreen::countDownToEnd() {
  if (!isWaitingToEnd) return;
  // Returns on the first 79 frames and goes on at the 80th. Clearing isWaitingToEnd below makes
  // the end happen once, and both end flags are set before the HUD is asked to move.
  if (++endingTimer < endingTimerMax) return;
  endingTimer = 0;
  isWaitingToEnd = false;
  readyToEnd = true;
  gameObj->dayIsOver = true;
  if (gameObj->hud) gameObj->hud->startTransition("ending", -1);
}

// ---------------------------------------------------------------------------------------------
// The take-order bubble and the signs

void OrderScreen::showTakeOrderBubble(bool closer) {
  if (isDestroyed()) return;
  gameObj->finishTrainingStep({5});
  parts_.takeOrder->visible = true;
  parts_.takeOrder->gotoAndStop(closer ? 2 : 1);
}

void OrderScreen::hideTakeOrderBubble() {
  if (isDestroyed()) return;
  parts_.takeOrder->visible = false;
}

void OrderScreen::clickTakeOrder() {
  if (isDestroyed()) return;
  // A local shared pointer keeps the HUD alive for the whole call, even if the move makes the game
  // drop its own.
  std::shared_ptr<GameHUD> hud = gameObj->hud;
  if (!hud || hud->duringTransition) return;
  // A move the HUD refuses leaves the bubble where it is, ready for another tap.
  if (!hud->startTransition("takeOrder", 1)) return;
  gameObj->soundManager->playCachedSound("buttonclick.wav");
  hideTakeOrderBubble();
  gameObj->finishTrainingStep({6});
}

// Only raises the flag. The signs move in updateStation, so a call while the lobby is inactive
// takes effect when it is next active.
void OrderScreen::startClosingSign() { shouldCloseSign = true; }

// ---------------------------------------------------------------------------------------------

void OrderScreen::onDestroy() {
  StationScreen::onDestroy();
  // Pointers are cleared as they are released, so running this part twice does no harm. The
  // backdrop bitmap leaves the display before its pixels are disposed.
  if (workerBitmap) workerBitmap->removeFromParent();
  workerBitmap = nullptr;
  if (bgBitmap) bgBitmap->removeFromParent();
  bgBitmap = nullptr;
  if (bgBMP) bgBMP->dispose();
  bgBMP = nullptr;
}

}  // namespace ph
