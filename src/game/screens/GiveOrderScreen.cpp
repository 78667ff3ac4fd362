/*
 * Presents a finished burger to the customer who ordered it and shows how well it was made. On
 * entry, startPresentation finds the customer through the burger's ticket, has OrderGrading grade
 * the order and fills in every text and picture before anything moves. After that updateStation
 * drives all of it once per frame: endStep walks currentStep through look, bubbles, react, tip,
 * tipTotal and returning, while handleAnimations plays whichever animations those steps have
 * switched on. The grade is worked out at the start, but the customer's stars and seals change
 * only in react, when the player sees them change. At the end the screen asks the HUD for a move,
 * repeating the request if it is refused, and leaveStation then clears away the burger and the
 * customer.
 */
#include "screens/GiveOrderScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/QuadraticEase.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "models/Burger.h"
#include "models/BurgerPatty.h"
#include "models/BurgerTopping.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "platform/Runtime.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::giveOrderScreenMC;

namespace {
constexpr double BACKDROP_X = -80;
constexpr double JAR_FROM_RIGHT = 80;
constexpr double STARBURST_FROM_JAR = 25;
constexpr double WORKER_FROM_LEFT = 85, WORKER_Y = 131;
constexpr int WORKER_FRAME = 4;
constexpr double JAR_FULL_TIPS = 3000;
constexpr int JAR_FRAMES = 9;

// The sheet comes from the bitmap manager's cache as a bare pointer, and this screen never deletes
// it.
CachedBitmapSheet* sheetOf(GameModule& game, const std::string& name) {
  return game.bitmapManager->getCachedSheet(name);
}
std::string numberText(long long n) { return std::to_string(n); }
}  // namespace

// Setting up in the constructor means the clip and all its parts exist before the first
// prepareActivating uses them.
GiveOrderScreen::GiveOrderScreen(GameModule& game) : StationScreen(game, "giveOrder") { setupScreen(); }

// ---- Plain rules --------------------------------------------------------------------------------

int GiveOrderScreen::backdropFrame(double timer, double timePerDay) {
  // The share of the day that has passed picks the picture. The limits are strict, so exactly 0.9
  // still gives frame 2; a timer of 8000 in a day of 10000 gives 0.8 and also frame 2.
  const double r = timer / timePerDay;
  if (r > 0.9) return 3;
  if (r > 0.7) return 2;
  if (r > 0.4) return 1;
  return 0;
}

int GiveOrderScreen::jarFrame(long long tipsToday) {
  const double t = static_cast<double>(tipsToday);
  // The share of a full jar, capped at 1, is spread over the frames: 1500 tips give 0.5 * 9 = 4.5,
  // so frame 4.
  int frame = static_cast<int>(std::floor(std::min(1.0, t / JAR_FULL_TIPS) * JAR_FRAMES));
  // The smallest tip must already show in the jar: 100 tips give 0.3, which rounds down to the
  // empty frame 0 and is raised to 1.
  if (frame <= 0 && t > 0) frame = 1;
  if (frame < 0) frame = 0;
  // A full jar works out as 9, one past the last frame, so 3000 tips or more show frame 8.
  if (frame >= JAR_FRAMES) frame = JAR_FRAMES - 1;
  return frame;
}

// Multiplies the length of the timed steps, so a higher seal makes for a quicker presentation. A
// wait of 50 frames becomes 40 at seal 1; a value outside 1 to 3 leaves it at full length.
double GiveOrderScreen::paceFactor(int seal) {
  switch (seal) {
    case 1: return 0.8;
    case 2: return 0.6;
    case 3: return 0.4;
    default: return 1;
  }
}

// ---- Set-up -------------------------------------------------------------------------------------

void GiveOrderScreen::setupScreen() {
  GameModule& game = *gameObj;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  burgerholder = from.container(mc::burgerholder::path);
  customerholder = from.container(mc::customerholder::path);
  name_txt = from.text(mc::name_txt::path);
  bubbles = from.clip(mc::bubbles::path);
  wait_bubble = from.object(mc::bubbles::wait_bubble::path);
  build_bubble = from.object(mc::bubbles::build_bubble::path);
  wait_inside = from.object(mc::bubbles::wait_bubble::inside::path);
  build_inside = from.object(mc::bubbles::build_bubble::inside::path);
  wait_percent_txt = from.text(mc::bubbles::wait_bubble::inside::percent_txt::path);
  grill_percent_txt = from.text(mc::bubbles::grill_bubble::inside::percent_txt::path);
  build_percent_txt = from.text(mc::bubbles::build_bubble::inside::percent_txt::path);
  total_txt = from.text(mc::bubbles::total_bubble::total_txt::path);
  perfect = from.object(mc::bubbles::perfect::path);
  perfect_inside = from.object(mc::bubbles::perfect::inside::path);
  starburst = from.clip(mc::starburst::path);
  money_txt = from.text(mc::starburst::burst::money::path);
  bubbles->gotoAndStop(1);
  starburst->gotoAndStop(1);

  backdropSheet = sheetOf(game, "order_backdrop_sheet");
  backdropBitmap = CachedBitmapSheet::newBitmap(backdropSheet, 0);
  backdropBitmap->x = BACKDROP_X;
  // Index 0 puts the backdrop behind everything the art already holds.
  clip->addChildAt(backdropBitmap, 0);

  sealBitmap = CachedBitmapSheet::newBitmap(sheetOf(game, "order_seal_sheet"), 0);
  sealBitmap->x = sealX;
  sealBitmap->y = sealY;
  sealBitmap->visible = false;
  burgerholder->addChild(sealBitmap);
  largeSealBitmap = CachedBitmapSheet::newBitmap(sheetOf(game, "order_largeseal_sheet"), 0);
  largeSealBitmap->x = largeSealX;
  largeSealBitmap->y = largeSealStartY;
  largeSealBitmap->visible = false;
  // Both seals, the jar and the coins share burgerholder with the burger, so their order within it
  // decides what covers what; determineAccuracy sets that order again for each burger.
  burgerholder->addChild(largeSealBitmap);

  starSheet = sheetOf(game, "order_star_sheet");
  for (int i = 0; i < maxStars; ++i) {
    starBitmaps[i] = CachedBitmapSheet::newBitmap(starSheet, 0);
    starBitmaps[i]->x = starX + starSpacing * i;
    starBitmaps[i]->y = starY;
    starBitmaps[i]->visible = false;
    clip->addChild(starBitmaps[i]);
  }

  tipjarBitmap = CachedBitmapSheet::newBitmap(sheetOf(game, "order_tipjar_sheet"), 0);
  tipjarBitmap->x = game.OFFSCREEN_RIGHT - JAR_FROM_RIGHT;
  tipjarBitmap->y = jarStartY;
  burgerholder->addChild(tipjarBitmap);
  // The starburst is placed from the jar, so it keeps its distance when the right edge of the
  // visible area differs.
  starburst->x = tipjarBitmap->x - STARBURST_FROM_JAR;

  coinBitmaps.clear();
  coinLeftX = game.OFFSCREEN_RIGHT - coinStartX;

  // Any character other than "dovran" gets the selwa sheet.
  const std::string worker = game.userData->whichCharacter == "dovran" ? "dovran_takeorder_sheet" : "selwa_takeorder_sheet";
  workerBitmap = CachedBitmapSheet::newBitmap(sheetOf(game, worker), WORKER_FRAME);
  workerBitmap->x = game.OFFSCREEN_LEFT - WORKER_FROM_LEFT;
  workerBitmap->y = WORKER_Y;
  clip->addChild(workerBitmap);
}

// ---- Entering -----------------------------------------------------------------------------------

void GiveOrderScreen::prepareActivating(int /*direction*/) {
  if (const std::shared_ptr<GameHUD> hud = gameObj->hud; hud && hud->clip) {
    // The insides of these two bubbles must line up with the HUD's station markers. Taking off the
    // x of both enclosing clips turns the marker's x into the bubble's own: a marker at 200, with
    // bubbles at 50 and wait_bubble at 30, gives 120. Without a HUD they stay where they were.
    wait_inside->x = hud->pointOrder()->x - wait_bubble->x - bubbles->x;
    build_inside->x = hud->pointBuild()->x - build_bubble->x - bubbles->x;
  }
  perfect_inside->x = gameObj->OFFSCREEN_LEFT;
  startPresentation();
}

void GiveOrderScreen::startPresentation() {
  GameModule& game = *gameObj;
  earnStarNumber = 0;
  loseStarNumber = 0;
  leaveRequested = false;

  // Each link from burger to ticket to customer may be absent. Type 0 stands for no known
  // customer, and later code checks for a type above 0 before it looks up a name or records a
  // visit.
  const std::shared_ptr<Burger> burger = game.buildScreen ? game.buildScreen->currentBurger : nullptr;
  if (burger) burger->moveToGiveOrder(burgerholder);
  const std::shared_ptr<Ticket> ticket = burger ? burger->attachedTicket.get() : nullptr;
  servedCustomerType = ticket ? ticket->customerType : 0;
  currentCustomer = nullptr;
  if (ticket && game.customerManager) currentCustomer = game.customerManager->getWaitingCustomer(servedCustomerType);
  if (currentCustomer) {
    currentCustomer->moveToReceiveOrder();
    servedCustomerName = currentCustomer->customerName;
  } else {
    // A customer who has gone does not stop the presentation: the name is looked up by type, and
    // determineAccuracy grades from the ticket instead.
    Tracer::warn("The served burger's customer (" + std::to_string(servedCustomerType) +
                 ") is gone; the burger is presented to nobody.");
    servedCustomerName = servedCustomerType > 0 ? game.customerData->getCustomerName(servedCustomerType) : "";
  }
  name_txt->setText(servedCustomerName);

  // Stars and seal are read before react changes them, so the player first sees the standing from
  // before this order.
  const UserData& user = *game.userData;
  const int stars = user.getCustomerStars(servedCustomerType);
  const int seal = user.getCustomerSeal(servedCustomerType);
  for (int i = 0; i < maxStars; ++i) {
    starBitmaps[i]->visible = stars >= i + 1;
    showStarFrame(i, wonStarFrame(seal));
  }
  sealBitmap->visible = seal > 0;
  // Seal pictures count from 0 while seals count from 1, so seal 1 is frame 0. With no seal the
  // picture stays hidden and its frame is left alone.
  if (seal > 0) CachedBitmapSheet::showFrame(sealBitmap, sheetOf(game, "order_seal_sheet"), seal - 1);
  largeSealBitmap->visible = false;

  const double timer = game.controls ? game.controls->gameplayTimer : 0;
  CachedBitmapSheet::showFrame(backdropBitmap, backdropSheet, backdropFrame(timer, game.timePerDay));

  currentStep = "look";
  waitTimer = 0;
  isPresentingOrder = true;

  // This picks the jar's picture for the tips so far, but it also starts a bounce. The next two
  // lines must follow it, to cancel that bounce and put the jar back at rest.
  adjustJarCoins();
  isRevealingStar = isLosingStar = isDroppingCoins = isBouncingJar = isRevealingSeal = false;
  tipjarBitmap->y = jarStartY;
  starburst->gotoAndStop(1);

  useWaitPercent = paceFactor(seal);
  // The scaled waits are rounded down to whole frames. endStep applies the same factor to each
  // later timed step except tipTotal.
  currentWaitMax = static_cast<int>(std::floor(waitLookMax * useWaitPercent));

  determineAccuracy();
  // Recorded after determineAccuracy, so the progress read for grading does not yet include this
  // visit. With type 0 there is nobody to record it for.
  if (servedCustomerType > 0) game.userData->recordCustomerVisit(servedCustomerType);
  drumrollSound = game.soundManager->playSound("giveorder_drumroll.wav");
}

// Copies all that the grading needs into a plain ServedOrder, so OrderGrading works on values
// rather than on live game objects. Then it spreads the grade over the fields that the later steps
// read, and lays out the texts and coins.
void GiveOrderScreen::determineAccuracy() {
  GameModule& game = *gameObj;
  ServedOrder served;
  const std::shared_ptr<Burger> burger = game.buildScreen ? game.buildScreen->currentBurger : nullptr;
  const std::shared_ptr<Ticket> ticket = burger ? burger->attachedTicket.get() : nullptr;
  const double now = game.controls ? game.controls->gameplayTimer : 0;
  served.customerType = servedCustomerType;
  if (currentCustomer) {
    served.order = currentCustomer->order;
    served.isCloser = currentCustomer->isCloser;
    served.timeEntered = currentCustomer->timeEntered;
    served.timeOrderTaken = currentCustomer->timeOrderTaken;
    served.longestPattyTime = currentCustomer->getLongestPattyTime();
  } else {
    // Nobody to ask how long they waited: the order is graded as though served at once.
    if (ticket) served.order = ticket->order;
    served.isCloser = servedCustomerType > 0 && game.customerData->isCloser(servedCustomerType);
    // Equal times make both the wait to order and the wait for the food zero.
    served.timeEntered = served.timeOrderTaken = now;
    served.longestPattyTime = Customer::getLongestPattyTime(served.order);
  }
  served.now = now;
  served.totalCookTime = game.totalCookTime;
  if (burger) {
    served.buildX = burger->buildX;
    // Parts are copied in the burger's own order. A patty hands over its clip position, width and
    // cooking times, a topping only its x; fields that don't apply keep their defaults.
    for (const BurgerPart& part : burger->parts) {
      ServedPart p;
      p.type = part.type();
      if (part.patty) {
        part.patty->setTimeForSorting();
        p.clipX = part.patty->clip ? part.patty->clip->x : 0;
        p.clipWidth = part.patty->clipWidth;
        p.topTime = part.patty->topTime;
        p.bottomTime = part.patty->bottomTime;
      } else if (part.topping) {
        p.x = part.topping->x;
      }
      served.parts.push_back(p);
    }
  }
  OrderGrading::readProgress(served, *game.userData);
  lastGrade = OrderGrading::grade(served);
  waitScore = lastGrade.waitScore;
  grillScore = lastGrade.grillScore;
  buildScore = lastGrade.buildScore;
  totalScore = lastGrade.totalScore;
  customerReaction = lastGrade.customerReaction;
  earnStarNumber = lastGrade.earnStarNumber;
  loseStarNumber = lastGrade.loseStarNumber;
  coinFrame = lastGrade.coinFrame;
  // The day's score changes here, on entry, not when the coins land. The jar's picture was chosen
  // before this call, and is chosen again when the tip step ends.
  OrderGrading::addToDailyScore(lastGrade, *game.userData);

  wait_percent_txt->setText(std::to_string(waitScore) + "%");
  grill_percent_txt->setText(std::to_string(grillScore) + "%");
  build_percent_txt->setText(std::to_string(buildScore) + "%");
  total_txt->setText(numberText(totalScore));
  bubbles->gotoAndStop(1);
  perfect->visible = waitScore == 100 && grillScore == 100 && buildScore == 100;
  money_txt->setText(lastGrade.tipText);

  // Coins from an earlier order may not all have fallen, so they are taken off the display before
  // the list is emptied; otherwise they would stay in the holder with nothing left to move them.
  for (const px::BitmapPtr& coin : coinBitmaps) coin->removeFromParent();
  coinBitmaps.clear();
  CachedBitmapSheet* coinSheet = sheetOf(game, "order_coin_sheet");
  for (int k = 0; k < coinFrame; ++k) {
    // The two coin pictures alternate.
    px::BitmapPtr coin = CachedBitmapSheet::newBitmap(coinSheet, k % 2);
    coin->x = coinLeftX + MathUtility::roundHalfUp(game.random() * coinRangeX);
    // Each coin starts one spacing higher than the last, plus a random shift, so they drop one
    // after another rather than in a row. With a spacing of 20, coin 3 has its base 60 above
    // coinStartY.
    coin->y = coinStartY - coinYspacingMin * k - MathUtility::roundHalfUp(game.random() * coinYspacingMin);
    burgerholder->addChild(coin);
    coinBitmaps.push_back(coin);
  }
  // The holder has just gained a burger and new coins, so the order is set again: the jar behind
  // everything and the large seal in front.
  burgerholder->setChildIndex(tipjarBitmap.get(), 0);
  burgerholder->setChildIndex(largeSealBitmap.get(), burgerholder->numChildren() - 1);
}

// ---- The presentation ---------------------------------------------------------------------------

void GiveOrderScreen::updateStation() {
  if (isDestroyed() || !isPresentingOrder || gameObj->isPaused) return;
  ++waitTimer;
  // The count goes up before the test, and the test is strict: with a limit of 40 a step ends on
  // the 41st unpaused update.
  if (waitTimer > currentWaitMax) endStep();
  // endStep and askToLeave can start a move, and a move can destroy the stations before it
  // returns. The check is therefore repeated after each of them, before any picture is touched.
  if (isDestroyed()) return;
  // Asks for as long as the HUD refuses; once a move is accepted, leaveRequested stops further
  // requests while the station slides out.
  if (currentStep == "returning" && !leaveRequested) askToLeave();
  if (isDestroyed()) return;
  handleAnimations();
}

// Ends the current step by starting the next one's effects, then setting its name and time limit.
// The timer goes back to 0 first, so each step counts its own frames.
void GiveOrderScreen::endStep() {
  GameModule& game = *gameObj;
  waitTimer = 0;
  if (currentStep == "look") {
    // Frame 1 is the bubbles' resting state, where set-up and leaving park them; playing from 2
    // starts their animation. The starburst works the same way.
    bubbles->gotoAndPlay(2);
    currentStep = "bubbles";
    currentWaitMax = static_cast<int>(std::floor(waitBubblesMax * useWaitPercent));
  } else if (currentStep == "bubbles") {
    react();
    currentStep = "react";
    currentWaitMax = static_cast<int>(std::floor(waitReactMax * useWaitPercent));
  } else if (currentStep == "react") {
    // With no coins there is nothing to drop, but the tip step still runs its full time. The sound
    // follows the coin count: 4 or more play one, 2 or 3 the other, and 0 or 1 none.
    isDroppingCoins = !coinBitmaps.empty();
    if (coinFrame >= 4) {
      game.soundManager->playCachedSound("multicoin.wav");
    } else if (coinFrame >= 2) {
      game.soundManager->playCachedSound("singlecoin.wav");
    }
    currentStep = "tip";
    currentWaitMax = static_cast<int>(std::floor(waitTipMax * useWaitPercent));
  } else if (currentStep == "tip") {
    adjustJarCoins();
    starburst->gotoAndPlay(2);
    game.soundManager->playCachedSound("boing.wav");
    currentStep = "tipTotal";
    currentWaitMax = waitTipTotalMax;
  } else if (currentStep == "tipTotal") {
    currentStep = "returning";
    // This step has no timed end and no branch here, so the limit is set far out of reach; only an
    // accepted move ends it.
    currentWaitMax = 1 << 30;
    // Asked before leaveStation deletes the served customer. Without a customer manager this order
    // counts as the last one.
    const bool last = game.customerManager ? game.customerManager->outOfCustomers() : true;
    finishGivingOrder(last);
  }
}

// Makes the grade take effect: the customer's reaction, the stars and seal in the user's data, the
// challenges and the sounds. It must run once per order, as it does from the end of the bubbles
// step.
void GiveOrderScreen::react() {
  GameModule& game = *gameObj;
  UserData& user = *game.userData;
  const int type = servedCustomerType;
  if (currentCustomer) {
    currentCustomer->whichReaction = customerReaction;
    currentCustomer->isReacting = true;
  }
  if (earnStarNumber > 0) {
    const int seal = user.getCustomerSeal(type);
    // The seal held before this order picks the table of star frames, so the value is read before
    // a new seal is stored below. Seals 2 and 3 share a table.
    revealAnim = seal >= 2 ? &revealStar2 : seal == 1 ? &revealStar1 : &revealStar0;
    revealingWhichStar = lastGrade.revealingWhichStar();
    revealTimer = 0;
    isRevealingStar = true;
    game.soundManager->playCachedSound("getstar.wav");
    user.earnCustomerStar(type, earnStarNumber);
    // A full set of stars is traded for the next seal, and the stored stars go back to 0. With
    // seal 1 held, seal 2 is stored and the large picture shows frame 1, the old seal number,
    // because frames count from 0. At seal 3 only the stars are cleared. The star pictures stay up
    // until the next presentation.
    if (earnStarNumber == maxStars) {
      if (seal < 3) {
        user.earnCustomerSeal(type, seal + 1);
        user.earnCustomerStar(type, 0);
        CachedBitmapSheet::showFrame(largeSealBitmap, sheetOf(game, "order_largeseal_sheet"), seal);
        largeSealBitmap->y = largeSealStartY;
        largeSealBitmap->visible = true;
        isRevealingSeal = true;
      } else {
        user.earnCustomerStar(type, 0);
      }
    }
  } else if (loseStarNumber > 0) {
    // The stars lost are pictures 0 to loseStarNumber - 1.
    losingWhichStar = lastGrade.losingWhichStar();
    loseStarTimer = 0;
    isLosingStar = true;
    game.soundManager->playCachedSound("grabtopping.wav");
    user.earnCustomerStar(type, 0);
  }
  if (type == 1 && earnStarNumber > 0) user.earnBlueRibbon();

  const std::shared_ptr<Burger> burger = game.buildScreen ? game.buildScreen->currentBurger : nullptr;
  OrderList order;
  if (currentCustomer) {
    order = currentCustomer->order;
  } else if (burger) {
    if (const std::shared_ptr<Ticket> ticket = burger->attachedTicket.get()) order = ticket->order;
  }
  // The topping names are taken against the same order the grading used: the customer's own, or
  // the ticket's when the customer is gone.
  const std::vector<std::string> names = burger ? burger->getToppingNames(order) : std::vector<std::string>{};
  game.challengeManager->recordServeOrder(servedCustomerName, waitScore, grillScore, buildScore,
                                          static_cast<double>(totalScore), names);
  // The reaction's name forms part of the file name, so each reaction that the grading can give
  // needs a matching sound.
  game.soundManager->playCachedSound("customer_" + customerReaction + ".wav");
  stopDrumroll();
}

// Emptying the handle makes a second call harmless, which matters because both react and onDestroy
// call this.
void GiveOrderScreen::stopDrumroll() {
  if (drumrollSound) runtime().sound().stop(drumrollSound);
  drumrollSound = {};
}

void GiveOrderScreen::showStarFrame(int star, int frame) { CachedBitmapSheet::showFrame(starBitmaps[star], starSheet, frame); }

void GiveOrderScreen::handleAnimations() {
  if (isRevealingStar) {
    const int star = std::clamp(revealingWhichStar, 0, maxStars - 1);
    // The table holds one sheet frame per update. The timer is checked after it moves on, so it
    // never indexes past the end, and the last frame stays on show.
    showStarFrame(star, (*revealAnim)[revealTimer]);
    starBitmaps[star]->visible = true;
    ++revealTimer;
    if (revealTimer >= static_cast<int>(revealAnim->size())) isRevealingStar = false;
  } else if (isLosingStar) {
    const int highest = std::clamp(losingWhichStar, 0, maxStars - 1);
    // All the lost stars play the same frames together: with losingWhichStar at 2, pictures 0, 1
    // and 2 animate at once, and every star is hidden when the table runs out.
    for (int i = 0; i <= highest; ++i) {
      showStarFrame(i, loseStarAnim[loseStarTimer]);
      starBitmaps[i]->visible = true;
    }
    ++loseStarTimer;
    if (loseStarTimer >= static_cast<int>(loseStarAnim.size())) {
      isLosingStar = false;
      for (const px::BitmapPtr& star : starBitmaps) star->visible = false;
    }
  }

  if (isDroppingCoins) {
    // erase returns the next coin, so the iterator moves on by itself only when a coin stays.
    // Every coin falls by the same step, which keeps their starting gaps.
    for (auto it = coinBitmaps.begin(); it != coinBitmaps.end();) {
      (*it)->y += coinSpeed;
      if ((*it)->y >= coinEndY) {
        (*it)->removeFromParent();
        it = coinBitmaps.erase(it);
      } else {
        ++it;
      }
    }
    if (coinBitmaps.empty()) isDroppingCoins = false;
  }

  if (isBouncingJar) {
    const double t = jarBounceTimer;
    if (jarBounceTimer >= jarBounceTimerMax) {
      tipjarBitmap->y = jarStartY;
      isBouncingJar = false;
    } else {
      // Seven updates up to jarBounceY, slowing down, then back to rest, speeding up. At 7 the
      // second half starts from exactly jarBounceY, so the halves join without a jump.
      if (jarBounceTimer < 7) {
        tipjarBitmap->y = QuadraticEase::easeOut(t, jarStartY, jarBounceY - jarStartY, 7);
      } else {
        tipjarBitmap->y = QuadraticEase::easeIn(t - 7, jarBounceY, jarStartY - jarBounceY, 7);
      }
      ++jarBounceTimer;
    }
  }

  if (isRevealingSeal) {
    // The seal covers a third of the remaining way each update: 90 away becomes 60, then 40. That
    // alone would never quite arrive, so within one pixel it is set on its end position.
    const double d = largeSealEndY - largeSealBitmap->y;
    largeSealBitmap->y += d / 3;
    if (std::abs(d) <= 1) {
      largeSealBitmap->y = largeSealEndY;
      isRevealingSeal = false;
    }
  }
}

void GiveOrderScreen::adjustJarCoins() {
  CachedBitmapSheet::showFrame(tipjarBitmap, sheetOf(*gameObj, "order_tipjar_sheet"), jarFrame(gameObj->userData->getTipsToday()));
  isBouncingJar = true;
  jarBounceTimer = 0;
}

// ---- Leaving ------------------------------------------------------------------------------------

void GiveOrderScreen::finishGivingOrder(bool last) {
  if (isDestroyed()) return;
  isPresentingOrder = false;
  // Kept in a field so that a repeated request goes the same way as the first.
  leaveIsLast = last;
  leaveRequested = false;
  askToLeave();
}

void GiveOrderScreen::askToLeave() {
  const std::shared_ptr<GameHUD> hud = gameObj->hud;
  if (!hud) return;
  // After the last customer the move goes back to the lobby, otherwise on to the build station.
  // The HUD refuses while another move runs, and the result decides whether to ask again.
  leaveRequested = leaveIsLast ? hud->startTransition("order", -1) : hud->startTransition("build", 1);
  if (isDestroyed()) return;
  if (!leaveRequested) {
    // The HUD is busy: the station keeps presenting nothing and asks again next frame.
    Tracer::info("The serving station waits for the HUD to leave.");
    // updateStation does nothing while this flag is off, so it has to be on again for the request
    // to be repeated.
    isPresentingOrder = true;
    currentStep = "returning";
    currentWaitMax = 1 << 30;
  }
}

void GiveOrderScreen::prepareDeactivating(int /*direction*/) {
  starburst->gotoAndStop(1);
  bubbles->gotoAndStop(1);
}

// Clears up after the visit. The customer is kept until now because the grading, the reaction and
// the way out all still needed them on the station.
void GiveOrderScreen::leaveStation() {
  GameModule& game = *gameObj;
  starburst->gotoAndStop(1);
  isPresentingOrder = false;
  if (game.buildScreen) game.buildScreen->restoreAfterServing();
  // Restoring the burger calls into another station, so this screen checks that it still exists
  // before it goes on to the customer.
  if (isDestroyed()) return;
  if (game.customerManager && currentCustomer) game.customerManager->deleteCustomer(currentCustomer);
  currentCustomer = nullptr;
}

// ---- The end of the day -------------------------------------------------------------------------

void GiveOrderScreen::onDestroy() {
  StationScreen::onDestroy();
  stopDrumroll();
  for (const px::BitmapPtr& picture :
       {backdropBitmap, workerBitmap, sealBitmap, largeSealBitmap, tipjarBitmap}) {
    // The pointers are emptied below, so the null checks also let this run a second time without
    // touching a removed picture.
    if (picture) picture->removeFromParent();
  }
  for (const px::BitmapPtr& star : starBitmaps)
    if (star) star->removeFromParent();
  for (const px::BitmapPtr& coin : coinBitmaps) coin->removeFromParent();
  coinBitmaps.clear();
  currentCustomer = nullptr;
  backdropBitmap = workerBitmap = sealBitmap = largeSealBitmap = tipjarBitmap = nullptr;
  starBitmaps = {};
}

}  // namespace ph
