/*
 * Plays one visit to the counter as a script counted in frames. prepareActivating runs
 * initializeOrder, which takes the front customer, opens a ticket and resets the counters;
 * beforeArriving then puts the timer just short of a beat. While the order runs, updateStation
 * calls beat, which compares whichTopping with totalToppings to say a layer, close the bubble or
 * start the slide back. leaveStation finishes the ticket and sends the customer off, so both
 * references have to last until then. The bitmaps are made in setupScreen and reused for every
 * order until onDestroy lets them go.
 */
#include "screens/TakeOrderScreen.h"

#include <string>

#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "data/CustomerOrder.h"
#include "data/FoodData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/BitmapManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "screens/GameHUD.h"
#include "utils/ArtParts.h"

namespace ph {

namespace mc = art::takeOrderScreenMC;

// One entry a frame, written out from runs of equal values.
const std::array<int, TakeOrderScreen::CUSTOMER_BREATHE_LENGTH> TakeOrderScreen::customerBreatheFrames = {
    0, 0, 0, 0, 1, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1, 1, 0};
// Entries are frame numbers of the worker sheet. The list and its length constant have to change
// together: a shorter list would be filled up with zeros without a compile error.
const std::array<int, TakeOrderScreen::WORKER_ANIMATION_LENGTH> TakeOrderScreen::workerAnimation = {
    0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 2, 2,
    2, 2, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// Neighbouring entries differ by at most one, also from the last back to the first, so the worker
// never jumps when the index wraps.
const std::array<int, TakeOrderScreen::WORKER_BREATHE_LENGTH> TakeOrderScreen::workerBreatheFrames = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1};

// ---------------------------------------------------------------------------------------------
// Plain rules

int TakeOrderScreen::spacingForSeal(int seal, int seal0, int seal1, int seal2, int seal3) {
  // Any seal outside 1 to 3, negative ones included, falls to the default and gets the seal0
  // spacing.
  switch (seal) {
    case 1: return seal1;
    case 2: return seal2;
    case 3: return seal3;
    default: return seal0;
  }
}

int TakeOrderScreen::backdropFrameFor(double f) {
  // Tested from the latest time down, since a fraction above 0.9 also passes the lower tests. The
  // limits are exclusive: 0.75 gives frame 2, while exactly 0.7 still gives frame 1.
  if (f > 0.9) return 3;
  if (f > 0.7) return 2;
  if (f > 0.4) return 1;
  return 0;
}

int TakeOrderScreen::starFrameFor(int seal) {
  if (seal >= 2) return 2;
  return seal == 1 ? 1 : 0;
}

TakeOrderScreen::ItemPicture TakeOrderScreen::itemPictureFor(const OrderLayer& layer) {
  const std::string& id = layer.identifier;
  // The first match wins, so an animated topping is pictured as one before the sauce and patty
  // tests are reached. Patties share one sheet whatever their identifier, with frames from 0 for a
  // doneness from 1: doneness 3 shows frame 2.
  if (FoodData::isAnimatedTopping(id)) return {"build_" + id, 12};
  if (FoodData::isSauce(id)) return {"build_sauce_" + id, 10};
  if (layer.isPatty()) return {"burger_top_sheet", layer.doneness - 1};
  return {"build_" + id, 0};
}

// ---------------------------------------------------------------------------------------------
// Construction

TakeOrderScreen::TakeOrderScreen(GameModule& game) : StationScreen(game, "takeOrder") { setupScreen(); }

void TakeOrderScreen::setupScreen() {
  GameModule& game = *gameObj;
  const BitmapManager& sheets = *game.bitmapManager;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  parts_.bubble = from.clip(mc::bubble::path);
  parts_.name = from.text(mc::name_txt::path);
  parts_.customerholder = from.container(mc::customerholder::path);

  // A missing sheet yields an empty bitmap instead of null, so the rest of the class can use these
  // bitmaps without testing them.
  const auto orBlank = [](px::BitmapPtr b) { return b ? b : px::make<px::Bitmap>(); };

  backdropSheet = sheets.getCachedSheet("order_backdrop_sheet");
  backdropBitmap = orBlank(sheets.getNewBitmap("order_backdrop_sheet"));
  backdropBitmap->x = -80;
  // Index 0 puts the backdrop behind everything already in the clip.
  clip->addChildAt(backdropBitmap, 0);

  toppingBitmap = orBlank(sheets.getNewBitmap("build_tomato"));
  parts_.bubble->addChild(toppingBitmap);
  // The position is inside the bubble, whose child the picture is, so it moves and hides with the
  // bubble.
  toppingBitmap->x = toppingCenterX - toppingBitmap->width() / 2;
  toppingBitmap->y = toppingCenterY - toppingBitmap->height() / 2;

  // The worker stands in front of the counter, under the bubble.
  const std::string workerSheetName =
      game.userData->whichCharacter == "dovran" ? "dovran_takeorder_sheet" : "selwa_takeorder_sheet";
  workerSheet = sheets.getCachedSheet(workerSheetName);
  workerBitmap = orBlank(sheets.getNewBitmap(workerSheetName));
  workerBitmap->x = workerX;
  workerBitmap->y = workerY;
  // Inserting at the bubble's own index pushes the bubble one place up, which leaves the worker
  // directly beneath it.
  clip->addChildAt(workerBitmap, clip->getChildIndex(parts_.bubble.get()));

  sealBitmap = orBlank(sheets.getNewBitmap("order_seal_sheet"));
  sealBitmap->x = sealX;
  sealBitmap->y = sealY;
  sealBitmap->visible = false;
  clip->addChild(sealBitmap);

  starSheet = sheets.getCachedSheet("order_star_sheet");
  // The stars run to the right from starX: 241, 263, 285, 307 and 329 with the default values.
  // They stay hidden until showAwards decides how many were earned.
  for (int k = 0; k < maxStars; ++k) {
    px::BitmapPtr star = orBlank(sheets.getNewBitmap("order_star_sheet"));
    star->x = starX + starSpacing * k;
    star->y = starY;
    star->visible = false;
    clip->addChild(star);
    starBitmaps.push_back(star);
  }
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
}

// ---------------------------------------------------------------------------------------------
// An order

void TakeOrderScreen::prepareActivating(int /*direction*/) { initializeOrder(); }

void TakeOrderScreen::initializeOrder() {
  // Resets everything an order needs, so nothing of the previous customer is left over. With an
  // empty order line the customer stays null and totalToppings is 0, which makes the first beat
  // end the visit.
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  UserData& user = *game.userData;
  std::shared_ptr<Customer> customer;
  if (game.customerManager && !game.customerManager->orderline.empty()) {
    customer = game.customerManager->orderline.front();
  }
  currentCustomer = customer;
  // Cleared before the new ticket is asked for, because without a ticket manager nothing below
  // would replace the old one.
  currentTicket.reset();

  if (customer) {
    customer->moveToTakeOrder();
    parts_.name->setText(customer->customerName);
    const int stars = user.getCustomerStars(customer->customerType);
    const int seal = user.getCustomerSeal(customer->customerType);
    Tracer::info(customer->customerName + ": Stars = " + std::to_string(stars) + ", Seal = " + std::to_string(seal));
    showAwards(stars, seal);
    totalToppings = static_cast<int>(customer->order.size());
    if (game.ticketManager) currentTicket = game.ticketManager->addTicket(customer->customerType, customer);
    orderTimerMax = spacingForSeal(seal, seal0Spacing, seal1Spacing, seal2Spacing, seal3Spacing);
  } else {
    // The lobby opens this view only for a customer at the counter; without one there is
    // nothing to say, and the view goes straight back.
    Tracer::error("The take-order view opened with nobody at the counter.");
    parts_.name->setText("");
    showAwards(0, 0);
    totalToppings = 0;
    orderTimerMax = seal0Spacing;
  }

  // The cast keeps the division in floating point, and the test of timePerDay avoids dividing by
  // zero; without controls the day counts as just begun.
  const double dayFraction =
      game.controls && game.timePerDay > 0 ? static_cast<double>(game.controls->gameplayTimer) / game.timePerDay : 0;
  if (backdropSheet) backdropBitmap->bitmapData = backdropSheet->getBitmapData(backdropFrameFor(dayFraction));

  isPlacingOrder = true;
  orderTimer = 0;
  // beat raises the index before using it, so -1 makes layer 0 the first one said.
  whichTopping = -1;
  parts_.bubble->visible = false;
  // Closers get the bubble's second frame, everyone else its first.
  parts_.bubble->gotoAndStop(customer && customer->isCloser ? 2 : 1);
  if (customer) offerHint(*customer);
}

void TakeOrderScreen::showAwards(int stars, int seal) {
  // Star k is lit when at least k stars were earned: 3 stars light the first three and hide the
  // others. All lit stars share one frame, chosen by the seal and not by their number.
  for (int k = 1; k <= static_cast<int>(starBitmaps.size()); ++k) {
    const px::BitmapPtr& star = starBitmaps[static_cast<std::size_t>(k - 1)];
    star->visible = stars >= k;
    if (star->visible && starSheet) star->bitmapData = starSheet->getBitmapData(starFrameFor(seal));
  }
  sealBitmap->visible = seal > 0;
  if (seal > 0) {
    if (CachedBitmapSheet* sheet = gameObj->bitmapManager->getCachedSheet("order_seal_sheet")) {
      // Seals count from 1 and the sheet's frames from 0, so seal 3 shows frame 2. Seal 0 has no
      // picture, which is why it only hides the bitmap.
      sealBitmap->bitmapData = sheet->getBitmapData(seal - 1);
    }
  }
}

void TakeOrderScreen::offerHint(const Customer& customer) {
  GameModule& game = *gameObj;
  // Leaving here without a HUD marks nothing as seen, so the hint is still due on a later visit.
  // Otherwise at most one hint is shown per order, and its flag is set at once to keep it from
  // returning.
  if (!game.hud) return;
  UserData& user = *game.userData;
  // The critic is a closer too: once its own hint is seen, it may show the closers'.
  if (customer.customerType == 1 && !user.hasTrained("critic")) {
    game.hud->showContextTraining("critic");
    user.setTrained("critic");
  } else if (customer.isCloser && !user.hasTrained("closer")) {
    game.hud->showContextTraining("closer");
    user.setTrained("closer");
  }
}

void TakeOrderScreen::beforeArriving() {
  // Advanced once more in this frame's update: the first layer comes 4 frames from now.
  orderTimer = orderTimerMax - 5;
}

void TakeOrderScreen::finishPlacingOrder() {
  if (isDestroyed()) return;
  // Cleared before the transition starts, so updateStation stops calling beat and the slide is not
  // requested again.
  isPlacingOrder = false;
  if (std::shared_ptr<GameHUD> hud = gameObj->hud) hud->startTransition("order", -1);
}

void TakeOrderScreen::leaveStation() {
  // The ticket is finished before the reference to it is dropped. A null ticket or customer is
  // skipped, which covers the visit with nobody at the counter.
  if (std::shared_ptr<Ticket> ticket = currentTicket.get()) ticket->finishDrawingTicket();
  currentTicket.reset();
  if (std::shared_ptr<Customer> customer = currentCustomer.get()) customer->moveToLeaveLine();
  currentCustomer.reset();
}

// ---------------------------------------------------------------------------------------------
// A frame

void TakeOrderScreen::updateStation() {
  if (!isActive) return;
  // Only the speech waits for a slide to end; the portrait and the worker below go on moving
  // through it.
  if (isPlacingOrder && !isActivating && !isDeactivating) beat();
  // beat can set off a transition in the HUD, so the state is tested again: after onDestroy the
  // bitmaps used below are null.
  if (isDestroyed()) return;
  bobPortrait();
  animateWorker();
}

void TakeOrderScreen::beat() {
  ++orderTimer;
  // The test for a spacing of 0 or less comes first because the remainder by zero is undefined.
  if (orderTimerMax <= 0 || orderTimer % orderTimerMax != 0) return;
  ++whichTopping;
  const std::shared_ptr<Customer> customer = currentCustomer.get();
  // Needs its own branch: with no layers, index 0 would equal totalToppings and count as the
  // closing beat, adding ten more frames of waiting.
  if (totalToppings == 0) {
    // Nothing to say: the speech is over before it began.
    if (customer) customer->stopTalking();
    parts_.bubble->visible = false;
    finishPlacingOrder();
    return;
  }
  // With 3 layers and a spacing of 40, the beats at 40, 80 and 120 say layers 0, 1 and 2. The beat
  // at 160 closes the bubble and moves the timer on to 190, so the next multiple, 200, comes 10
  // frames later and ends the order.
  if (whichTopping < totalToppings) {
    sayLayer(whichTopping);
  } else if (whichTopping == totalToppings) {
    if (customer) customer->stopTalking();
    parts_.bubble->visible = false;
    // The move back comes 10 frames after the bubble closes.
    orderTimer += orderTimerMax - 10;
  } else {
    finishPlacingOrder();
  }
}

void TakeOrderScreen::sayLayer(int layer) {
  // The ticket's row is drawn whether or not the customer is still there, so ticket and beat stay
  // in step.
  if (std::shared_ptr<Ticket> ticket = currentTicket.get()) ticket->drawTicketDetails(layer);
  gameObj->soundManager->playCachedSound("talkbubble.wav");
  const std::shared_ptr<Customer> customer = currentCustomer.get();
  // totalToppings was taken when the order began; this test keeps the index within the order as it
  // is now.
  if (customer && layer < static_cast<int>(customer->order.size())) {
    showItem(customer->order[static_cast<std::size_t>(layer)]);
  }
  // Started on the first layer only, since isTalking then holds until beat stops the speech.
  if (customer && !customer->isTalking) customer->startTalking();
  parts_.bubble->visible = true;
}

void TakeOrderScreen::showItem(const OrderLayer& layer) {
  const ItemPicture picture = itemPictureFor(layer);
  CachedBitmapSheet* sheet = gameObj->bitmapManager->getCachedSheet(picture.sheet);
  CachedBitmapSheet::showFrame(toppingBitmap, sheet, picture.frame);
  if (!sheet) Tracer::error("No picture for the layer " + layer.identifier + ": sheet " + picture.sheet);
  // Centred again after the frame is set, because the pictures differ in size: one 30 wide is put
  // at 55 - 15 = 40.
  toppingBitmap->x = toppingCenterX - toppingBitmap->width() / 2;
  toppingBitmap->y = toppingCenterY - toppingBitmap->height() / 2;
}

void TakeOrderScreen::bobPortrait() {
  const std::shared_ptr<Customer> customer = currentCustomer.get();
  // The frame index is kept while the customer is silent, so the movement resumes where it
  // stopped.
  if (!customer || !customer->isTalking) return;
  parts_.customerholder->y = customerBreatheFrames[customerFrame];
  customerFrame = (customerFrame + 1) % CUSTOMER_BREATHE_LENGTH;
}

void TakeOrderScreen::animateWorker() {
  // The two cycles have lengths 63 and 67, which share no factor, so the same pairing of pose and
  // height returns only after 4221 frames.
  workerFrame = (workerFrame + 1) % WORKER_ANIMATION_LENGTH;
  if (workerSheet) workerBitmap->bitmapData = workerSheet->getBitmapData(workerAnimation[workerFrame]);
  workerBreatheFrame = (workerBreatheFrame + 1) % WORKER_BREATHE_LENGTH;
  // Computed from workerY each time instead of added to the current y, so the offsets cannot pile
  // up.
  workerBitmap->y = workerY + workerBreatheFrames[workerBreatheFrame];
}

// ---------------------------------------------------------------------------------------------

void TakeOrderScreen::onDestroy() {
  StationScreen::onDestroy();
  // The customer manager has destroyed every customer already at the day's end; a second
  // destroy does nothing.
  if (std::shared_ptr<Customer> customer = currentCustomer.get()) customer->destroy();
  currentCustomer.reset();
  // The ticket is the ticket manager's.
  currentTicket.reset();
  // The loop goes over the addresses of the members, so that the members themselves become null
  // and not copies of them.
  for (px::BitmapPtr* b : {&backdropBitmap, &toppingBitmap, &workerBitmap, &sealBitmap}) {
    if (*b) (*b)->removeFromParent();
    *b = nullptr;
  }
  for (const px::BitmapPtr& star : starBitmaps) star->removeFromParent();
  starBitmaps.clear();
  // These pointers come from the bitmap manager's cache and are only forgotten here, not deleted.
  backdropSheet = starSheet = workerSheet = nullptr;
}

}  // namespace ph
