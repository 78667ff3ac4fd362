/*
 * Runs the counter where a burger is stacked: a looping row of bins is turned until the wanted
 * item stands over the stack, and a tap drops it. updateStation drives the work: updateBins
 * settles the row's motion, stepBin then loops, opens and eases the bins one by one, and the
 * burger follows. The click handlers mostly set flags and speeds that the next updateBins acts on.
 * scrollMode is the mode asked for and changes at the tap, while binToppingIndexMode says which
 * list binToppingIndexes points into and changes when the row is laid out again.
 */
#include "screens/BuildScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "art/ArtNames.h"
#include "core/GameModule.h"
#include "core/LaterDayObjects.h"
#include "data/FoodData.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/Burger.h"
#include "models/BurgerPatty.h"
#include "models/BurgerTopping.h"
#include "models/CachedBitmapSheet.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"
#include "utils/ArtParts.h"
#include "managers/TicketManager.h"
#include "models/Ticket.h"

namespace ph {

namespace mc = art::buildScreenMC;

namespace {
constexpr double LOOP_SPAN = BuildScreen::numBins * BuildScreen::binSpacing;  // 808
constexpr double TOPPING_DROP_CENTRE = 51.5;  // a bin picture's centre from the body's x
constexpr double PATTY_HALF_WIDTH = 43;       // half the nominal 86
constexpr double PATTY_BIN_Y = 54;            // 107 - 46 - 7
constexpr double PATTY_BIN_SHIFT = 2;
constexpr double DROP_AREA_Y = 160;
constexpr double HEIGHT_LIMIT_Y = 127;  // the bins' bottom plus 20
constexpr double SNAP = 2;
constexpr double STILL_RELEASE_SPEED = 3;
constexpr double ROW_DRAG_BOUND = 500000;
constexpr double TOPPING_REFILL_LIFT = 40;


// Half-way towards `target`, to the whole unit, onto it once within two.
double easeHalfRounded(double at, double target) {
  // A glass rising from 52 to 0 passes 26, 13, 7, 4 and 2, and the next step lands on 0. Without
  // the snap a distance of 1 would stay for good, as 0.5 rounds up to 1 again.
  if (std::abs(target - at) <= SNAP) return target;
  return MathUtility::roundHalfUp(at + (target - at) / 2);
}
// The same halving without rounding, for doors and topping pictures. The snap makes the value
// equal the target in the end, which stepBin's test on the door relies on.
double easeHalf(double at, double target) {
  if (std::abs(target - at) <= SNAP) return target;
  return at + (target - at) / 2;
}
}  // namespace

// The order here is the order in the row, since setupToppingBins walks this list and skips what is
// locked. The names also form the sheet names, as in "build_" plus "lettuce".
const std::array<const char*, 19> BuildScreen::possibleToppings = {
    "lettuce", "tomato",     "onion",    "pickle",  "onionring", "bacon",   "egg",
    "mushrooms", "jalapenos", "cheese", "swiss",   "pepperjack", "bun_heel", "bun_top",
    "ketchup", "mustard",    "mayo",     "bbq",     "awesome"};

BuildScreen::BuildScreen(GameModule& game) : StationScreen(game, "build") { setupScreen(); }

// ---- Plain rules --------------------------------------------------------------------------------

int BuildScreen::wrapEntry(int entry, int length) {
  // An empty loop would divide by zero in the next step.
  if (length <= 0) return 0;
  const int r = entry % length;
  // A C++ remainder takes the sign of the dividend: entry -6 in a loop of 19 leaves -6, which is
  // lifted to 13.
  return r < 0 ? r + length : r;
}

// A stack leaning out to 300 still aims at 265, so the open bin stays near the middle of the view.
double BuildScreen::aimPoint(double c) { return std::clamp(c, 215.0, 265.0); }

// The cheeses are tested first, so they get frame 6 whatever FoodData says about them.
int BuildScreen::binToppingFrame(const std::string& type) {
  if (type == "cheese" || type == "swiss" || type == "pepperjack") return 6;
  if (FoodData::isAnimatedTopping(type)) return 12;
  return 0;
}

// A picture 40 high rests at 107 - 10 - 40 = 57, or at 87 when the topping is animated. Sauces
// return before the height is used, so their picture's size does not matter.
int BuildScreen::binToppingTargetY(const std::string& type, double pictureHeight) {
  if (FoodData::isSauce(type)) return 51;
  double y = binHeight - 10 - pictureHeight;
  if (FoodData::isAnimatedTopping(type)) y += 30;
  return static_cast<int>(MathUtility::roundHalfUp(y));
}

// ---- Set-up -----------------------------------------------------------------------------------

void BuildScreen::setupScreen() {
  GameModule& game = *gameObj;
  clip = runtime().library().create(mc::symbol);
  const ArtParts from(clip);
  bins = from.container(mc::bins::path);
  doorholder = from.container(mc::bins::doorholder::path);
  binholder = from.container(mc::bins::binholder::path);
  toppingholder = from.container(mc::bins::toppingholder::path);
  burgerholder = from.container(mc::burgerholder::path);
  widget = from.container(mc::widget::path);
  burger_btn = from.object(mc::widget::burger_btn::path);
  topping_btn = from.object(mc::widget::topping_btn::path);
  trash_btn = from.object(mc::widget::trash_btn::path);
  drop_btn = from.object(mc::drop_btn::path);

  // There is no burger yet, so the first updateBins in here aims at Burger::BUILD_X. That step
  // also eases the widget, which is why the parts are looked up before it and the widget is put in
  // place after it.
  setupToppingBins();
  makeBurger();
  onPress(clip, [this](px::Event& e) { clickScreen(e); });

  // The widget's two places are counted from the left edge of the view, so the edge is added here.
  // Running the set-up a second time would add it twice.
  widgetNormalX += game.OFFSCREEN_LEFT;
  widgetDoneX += game.OFFSCREEN_LEFT;
  widget->x = widgetNormalX;
  widget->y = widgetNormalY;

  onPress(trash_btn, [this](px::Event&) { clickTrash(); });
  onPress(burger_btn, [this](px::Event&) { clickSwitchBurger(); });
  onPress(topping_btn, [this](px::Event&) { clickSwitchTopping(); });
  burger_btn->visible = true;
  topping_btn->visible = false;

  // clickScreen judges a drop by where the press fell, not by this part, so the part is taken out
  // of the mouse's way together with its children.
  drop_btn->mouseEnabled = false;
  if (auto area = std::dynamic_pointer_cast<px::Container>(drop_btn)) area->mouseChildren = false;
}

void BuildScreen::makeBurger() { currentBurger = std::make_shared<Burger>(*gameObj, burgerholder); }

// Fills toppingBinTypes and binToppings in step, so one index gives both a topping's name and its
// picture. There is a single picture per topping, which showEntry moves from bin to bin.
void BuildScreen::setupToppingBins() {
  const UserData& user = *gameObj->userData;
  BitmapManager& sheets = *gameObj->bitmapManager;
  for (const char* type : possibleToppings) {
    if (!user.hasTopping(type)) continue;
    toppingBinTypes.emplace_back(type);
    binToppings.push_back(CachedBitmapSheet::newBitmap(sheets.getCachedSheet(std::string("build_") + type), binToppingFrame(type)));
  }
  if (toppingBinTypes.size() < numBins) {
    Tracer::warn("The build station has " + std::to_string(toppingBinTypes.size()) +
                 " toppings for eight bins; some bins repeat or stay empty.");
  }

  CachedBitmapSheet* bodySheet = sheets.getCachedSheet("build_bin_sheet");
  CachedBitmapSheet* doorSheet = sheets.getCachedSheet("build_bin_door_sheet");
  CachedBitmapSheet* glassSheet = sheets.getCachedSheet("build_bin_glass_sheet");
  for (int b = 0; b < numBins; ++b) {
    binClips[b] = CachedBitmapSheet::newBitmap(bodySheet, 0);
    binDoors[b] = CachedBitmapSheet::newBitmap(doorSheet, 0);
    binWindows[b] = CachedBitmapSheet::newBitmap(glassSheet, 0);
    binClips[b]->x = b * binSpacing;
    binClips[b]->y = 0;
    binDoors[b]->x = binClips[b]->x + doorPadding;
    binDoors[b]->y = doorDownY;
    binWindows[b]->x = binClips[b]->x + glassPadding;
    binWindows[b]->y = glassDownY;
    doorholder->addChild(binDoors[b]);
    binholder->addChild(binWindows[b]);
    binholder->addChild(binClips[b]);
    // -1 marks a bin that shows nothing; the array's initial 0 would read as a bin already holding
    // entry 0. The body's x must be set by now, because showEntry places the picture from it.
    binToppingIndexes[b] = -1;
    showEntry(b, b);
    sorters[b] = {b, binClips[b]->x};
  }
  bins->x = gameObj->OFFSCREEN_LEFT;
  onPress(bins, [this](px::Event& e) { clickBins(e); });
  // Forced, so that bins lying past the right edge are looped round to the left end at once.
  updateBins(true);
}

// ---- What the bins show -------------------------------------------------------------------------

int BuildScreen::loopLength() const {
  // Goes by the list the indexes point into, not by scrollMode, which runs ahead of it during a
  // switch.
  if (binToppingIndexMode == "topping") return static_cast<int>(toppingBinTypes.size());
  // Three patties still make a loop of eight, with entries 3 to 7 as empty bins; ten patties make
  // a loop of ten.
  return std::max(numBins, static_cast<int>(burgers.size()));
}

// The bodies are placed inside bins, and it is bins that a drag or a glide moves, so both x values
// are needed.
double BuildScreen::binCentreX(int bin) const { return binClips[bin]->x + binCentre + bins->x; }

// With fewer than eight toppings two bins can hold the same entry, though it has one picture.
// showEntry asks here before it takes that picture out, or the other bin would lose it.
bool BuildScreen::toppingShownElsewhere(int bin, int entry) const {
  for (int b = 0; b < numBins; ++b)
    if (b != bin && binToppingIndexes[b] == entry) return true;
  return false;
}

// Takes the bin's old item out, stores the wrapped index and places the new item at the bin's
// present x. In a loop of 19, entry 2 minus 8 is -6 and becomes 13. In a loop of exactly eight the
// entry comes back to itself, and its item just moves to the new x.
void BuildScreen::showEntry(int bin, int entry) {
  const int n = loopLength();
  const int wrapped = wrapEntry(entry, n);
  const int old = binToppingIndexes[bin];
  if (binToppingIndexMode == "topping") {
    if (old >= 0 && old < static_cast<int>(binToppings.size()) && !toppingShownElsewhere(bin, old)) {
      const px::BitmapPtr& picture = binToppings[old];
      if (picture->parent() == toppingholder.get()) {
        toppingholder->removeChild(picture.get());
      } else {
        Tracer::debug("A bin's picture was not in the row when it left its bin.");
      }
    }
    // Without toppings the bin keeps -1, which the readers of the index check for before they use
    // it.
    binToppingIndexes[bin] = n > 0 ? wrapped : -1;
    if (n == 0) return;
    const px::BitmapPtr& picture = binToppings[wrapped];
    const std::string& type = toppingBinTypes[wrapped];
    picture->x = binClips[bin]->x + TOPPING_DROP_CENTRE - picture->width() / 2;
    picture->y = binToppingTargetY(type, picture->height());
    toppingholder->addChild(picture);
    return;
  }
  if (old >= 0 && old < static_cast<int>(burgers.size())) {
    // whichBuildSlot names the bin that holds the patty, so a patty that has since been given to
    // another bin is left where it is.
    if (const std::shared_ptr<BurgerPatty>& patty = burgers[old]; patty && patty->whichBuildSlot == bin) {
      if (patty->clip && patty->clip->parent() == toppingholder.get()) toppingholder->removeChild(patty->clip.get());
      patty->whichBuildSlot = -1;
    }
  }
  binToppingIndexes[bin] = wrapped;
  // Entries past the end of the queue are the empty bins that fill the loop up to eight. The slot
  // of a dropped patty is null and shows nothing either.
  if (wrapped < static_cast<int>(burgers.size())) {
    if (const std::shared_ptr<BurgerPatty>& patty = burgers[wrapped]) {
      placePatty(bin, *patty);
      patty->whichBuildSlot = bin;
    }
  }
}

// With the nominal width of 86 a patty stands at 51.5 - 43 - 2 = 6.5 from the left of its bin.
void BuildScreen::placePatty(int bin, BurgerPatty& patty) {
  if (!patty.clip) return;
  patty.clip->x = binClips[bin]->x + TOPPING_DROP_CENTRE - patty.clipWidth / 2 - PATTY_BIN_SHIFT;
  patty.clip->y = PATTY_BIN_Y;
  toppingholder->addChild(patty.clip);
}

// Reads the index as a topping whatever the mode, so callers check scrollMode first; in the patty
// row the same number is a slot in the queue.
std::string BuildScreen::getOpenBinTopping() const {
  if (openWhichBin < 0) return "";
  const int index = binToppingIndexes[openWhichBin];
  if (index < 0 || index >= static_cast<int>(toppingBinTypes.size())) return "";
  return toppingBinTypes[index];
}

// Null when no bin is open, when the open bin lies past the queue and when its patty has been
// dropped.
std::shared_ptr<BurgerPatty> BuildScreen::getOpenBinBurger() const {
  if (openWhichBin < 0) return nullptr;
  const int slot = binToppingIndexes[openWhichBin];
  if (slot < 0 || slot >= static_cast<int>(burgers.size())) return nullptr;
  return burgers[slot];
}

// The bins are not refreshed here. The patty appears when a bin loops onto its slot or when
// populateBurgers lays the row out again, as prepareActivating does for a started burger in patty
// mode.
void BuildScreen::addPattyToQueue(const std::shared_ptr<BurgerPatty>& patty) {
  if (isDestroyed() || !patty) return;
  burgers.push_back(patty);
}

// ---- The row's step -----------------------------------------------------------------------------

void BuildScreen::updateBins(bool forced) {
  // One step of the row. A single source moves it, tested in this order: the slide of a mode
  // switch, the finger, the scroll to the bun, the glide. Forced calls come from a fresh layout
  // and skip the slide.
  if (isDestroyed()) return;
  // 1. What moves the row.
  if (switchingBins && !forced) {
    const double target = switchDirection == -1 ? binOffscreenY : 0;
    const double d = target - bins->y;
    // Each step covers half the way. Going up from 0 to -107 the distances are 107, 53.5, 26.75,
    // 13.4, 6.7, 3.3 and 1.7, so the seventh step snaps into place.
    bins->y += d / switchSpeed;
    if (std::abs(d) <= SNAP) {
      if (switchDirection == -1) {
        bins->y = binOffscreenY;
        // With a finished burger the row stays parked above the view and the direction stays -1.
        // Once startNewBurger clears burgerIsDone, the next step fills the row and sends it down.
        if (!burgerIsDone) {
          // Both populate calls come back into updateBins through layOutBins. That inner call is
          // forced, which keeps it out of this branch; otherwise it would populate again without
          // end.
          if (scrollMode == "topping") {
            populateToppings();
          } else {
            populateBurgers();
          }
          switchDirection = 1;
        }
      } else {
        bins->y = 0;
        switchingBins = false;
        // An empty burger takes nothing but the bottom bun, so the row turns to it as soon as it
        // is down.
        if (scrollMode == "topping" && currentBurger && currentBurger->isEmpty()) centerOnBun();
      }
    }
  } else if (isScrollingBins) {
    const double d = bins->x - lastScrollX;
    // A finger held still keeps its last speed for three steps and loses it on the fourth, so a
    // brief pause before letting go does not kill the glide.
    if (d != 0 || framesAtZero > 2) {
      lastScrollX = bins->x;
      scrollSpeed = d;
      framesAtZero = 0;
    } else {
      ++framesAtZero;
    }
  } else if (isScrollingToBun && !switchingBins) {
    // Tested before the glide, so the bun scroll's speed of 60 is neither cut to 50 nor worn down
    // by the decay.
    scrollToBun();
  } else if (scrollSpeed != 0) {
    // A flick of 80 is cut to 50 and moves the row 47.5 in this step and 45.1 in the next, until a
    // speed of 1 or less becomes 0.
    scrollSpeed = std::clamp(scrollSpeed, -maxFreeScrollSpeed, maxFreeScrollSpeed);
    scrollSpeed *= scrollDecay;
    if (std::abs(scrollSpeed) <= 1) scrollSpeed = 0;
  }

  // 2. The move.
  if (!isScrollingBins && !switchingBins) bins->x += scrollSpeed;

  // 3. The bins, in their order on screen.
  for (Sorter& s : sorters) s.x = binClips[s.idx]->x;
  // Looping leaves the bin numbers out of step with their places on screen, so the walk needs this
  // order.
  std::stable_sort(sorters.begin(), sorters.end(), [](const Sorter& a, const Sorter& b) { return a.x < b.x; });
  // The walk starts at the end the row moves towards. When the aim falls exactly between two bins,
  // both are within reach and the first one visited is opened.
  const bool fromRight = scrollSpeed > 0 || forced;
  openWhichBin = -1;
  for (int i = 0; i < numBins; ++i) stepBin(sorters[fromRight ? numBins - 1 - i : i].idx, forced);

  // 5. The widget.
  const double wx = burgerIsDone ? widgetDoneX : widgetNormalX;
  const double wy = burgerIsDone ? widgetDoneY : widgetNormalY;
  if (std::abs(wx - widget->x) <= SNAP && std::abs(wy - widget->y) <= SNAP) {
    widget->x = wx;
    widget->y = wy;
  } else {
    widget->x += (wx - widget->x) / 2;
    widget->y += (wy - widget->y) / 2;
  }

  // 6. The tutorial's completions.
  if (gameObj->tutorialRunning() && !switchingBins && !isScrollingToBun) {
    if (scrollMode == "burger") {
      if (getOpenBinBurger()) gameObj->finishTrainingStep({17});
    } else {
      const std::string open = getOpenBinTopping();
      if (open == "cheese") gameObj->finishTrainingStep({20});
      if (open == "lettuce") gameObj->finishTrainingStep({22});
      if (open == "mustard") gameObj->finishTrainingStep({24});
      if (open == "bun_top") gameObj->finishTrainingStep({26});
    }
  }
}

// Moves body, door and glass together. The item inside is not moved, so showEntry has to follow
// and place it by the new x.
void BuildScreen::moveBinBy(int bin, double dx) {
  binClips[bin]->x += dx;
  binDoors[bin]->x += dx;
  binWindows[bin]->x += dx;
}

void BuildScreen::stepBin(int bin, bool forced) {
  const GameModule& game = *gameObj;
  // Looping: a bin that left the view on the side the row moves towards jumps to the other end.
  const double left = binClips[bin]->x + bins->x;
  if ((scrollSpeed > 0 || forced) && left >= game.OFFSCREEN_RIGHT) {
    // With the left edge at 0, a bin that has gone out at -101 comes back at 707, and the one
    // showing entry 2 then shows entry 10. Towards the right it works the other way round, with
    // 808 and 8 taken off.
    moveBinBy(bin, -LOOP_SPAN);
    showEntry(bin, binToppingIndexes[bin] - numBins);
  } else if (scrollSpeed < 0 && !forced && left <= game.OFFSCREEN_LEFT - binSpacing) {
    moveBinBy(bin, LOOP_SPAN);
    showEntry(bin, binToppingIndexes[bin] + numBins);
  }

  // The open bin: the first visited whose centre lies within half a bin of the aim.
  const double aim = aimPoint(currentBurger ? currentBurger->getTopCenterX(true) : Burger::BUILD_X);
  // updateBins clears openWhichBin before the walk, so one bin at most is open and the others let
  // their glass down.
  const bool open = openWhichBin == -1 && std::abs(binCentreX(bin) - aim) <= binCentre;
  if (open) openWhichBin = bin;
  binWindows[bin]->y = easeHalfRounded(binWindows[bin]->y, open ? glassUpY : glassDownY);
  if (binDoors[bin]->y != doorDownY) binDoors[bin]->y = easeHalf(binDoors[bin]->y, doorDownY);

  // A picture that dropTopping lifted falls back to its resting place here. During a switch the
  // pictures hold still.
  if (binToppingIndexMode == "topping" && scrollMode == "topping" && !switchingBins) {
    const int index = binToppingIndexes[bin];
    if (index >= 0 && index < static_cast<int>(binToppings.size())) {
      const px::BitmapPtr& picture = binToppings[index];
      picture->y = easeHalf(picture->y, binToppingTargetY(toppingBinTypes[index], picture->height()));
    }
  }
}

// ---- Dragging the row ---------------------------------------------------------------------------

void BuildScreen::clickBins(const px::Event& press) {
  if (isDestroyed() || isScrollingBins || switchingBins || burgerIsDone) return;
  // In the topping row an empty burger blocks the drag, which keeps the row at the bottom bun that
  // has to come first.
  if (scrollMode != "burger" && (!currentBurger || currentBurger->isEmpty())) return;
  if (gameObj->tutorialRunning() && !gameObj->isTraining({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})) return;
  // Taken before the drag starts, so the first difference updateBins measures is the finger's own
  // movement.
  lastScrollX = bins->x;
  isScrollingBins = true;
  scrollBinsTouchPointID = pointerOf(press);
  framesAtZero = 0;
  if (!releaseHook_) releaseHook_ = onRelease([this](px::Event& e) { releaseBins(&e); });
  // The rectangle has no height, which limits the drag to sideways moves at the row's present y.
  runtime().stage().startDrag(bins.get(), false, px::Rect{-ROW_DRAG_BOUND, bins->y, 2 * ROW_DRAG_BOUND, 0},
                              scrollBinsTouchPointID);
  gameObj->soundManager->playCachedSound("buttonclick.wav");
}

// Ends a drag and leaves the last measured speed for updateBins to glide on. With several touches,
// lifting another finger is ignored. Mode switches, the top bun and leaving the station force it;
// without a drag it does nothing.
void BuildScreen::releaseBins(const px::Event* release, bool force) {
  if (isDestroyed() || !isScrollingBins) return;
  if (!force && release && gameObj->isMultiTouch && pointerOf(*release) != scrollBinsTouchPointID) return;
  runtime().stage().stopDrag(bins.get());
  unhook(releaseHook_);
  isScrollingBins = false;
  // A speed of 3 stops dead, while 4 glides on as 3.8, 3.6 and so on.
  if (std::abs(scrollSpeed) <= STILL_RELEASE_SPEED) {
    scrollSpeed = 0;
    lastScrollX = bins->x;
  } else {
    gameObj->soundManager->playCachedSound("trayslide.wav");
  }
}

// ---- Modes and layouts --------------------------------------------------------------------------

void BuildScreen::clickSwitchBurger() {
  if (isDestroyed() || switchingBins || burgerIsDone) return;
  if (gameObj->tutorialRunning() && !gameObj->isTraining({16})) return;
  // Records the wish and starts the slide; the bins keep their toppings until updateBins has the
  // row out of view and calls populateBurgers.
  scrollMode = "burger";
  burger_btn->visible = false;
  topping_btn->visible = true;
  switchingBins = true;
  switchDirection = -1;
  releaseBins(nullptr, true);
  // Left on, the scroll would not finish in the patty row, where scrollToBun returns at once, and
  // clickScreen would go on refusing drops.
  isScrollingToBun = false;
  gameObj->soundManager->playCachedSound("buttonclick.wav");
  gameObj->finishTrainingStep({16});
}

// The same steps back to the toppings. After the row has come down again, updateBins turns it to
// the bottom bun if the burger is empty.
void BuildScreen::clickSwitchTopping() {
  if (isDestroyed() || switchingBins || burgerIsDone) return;
  if (gameObj->tutorialRunning() && !gameObj->isTraining({19})) return;
  scrollMode = "topping";
  burger_btn->visible = true;
  topping_btn->visible = false;
  switchingBins = true;
  switchDirection = -1;
  releaseBins(nullptr, true);
  gameObj->soundManager->playCachedSound("buttonclick.wav");
  gameObj->finishTrainingStep({19});
}

// Rebuilds the row around centreEntry, which goes into bin 4. The old topping pictures must leave
// while the old mode still stands; patties are taken out by cleanupBurgers before this is called.
void BuildScreen::layOutBins(int centreEntry, double centreOffset, const std::string& mode) {
  scrollSpeed = 0;
  lastScrollX = bins->x;
  // The pictures standing in the bins leave the row.
  if (binToppingIndexMode == "topping") {
    for (const px::BitmapPtr& picture : binToppings)
      if (picture->parent() == toppingholder.get()) toppingholder->removeChild(picture.get());
  }
  binToppingIndexMode = mode;
  // The old indexes belong to the other list. Cleared first, they cannot make showEntry remove an
  // item of the new list by mistake.
  for (int b = 0; b < numBins; ++b) binToppingIndexes[b] = -1;
  for (int b = 0; b < numBins; ++b) {
    binClips[b]->x = b * binSpacing;
    binDoors[b]->x = binClips[b]->x + doorPadding;
    binDoors[b]->y = doorDownY;
    binWindows[b]->x = binClips[b]->x + glassPadding;
    binWindows[b]->y = glassDownY;
    // Around entry 7 in a loop of eight, bin 0 shows entry 3, bin 4 shows 7 and bin 5 wraps to 0.
    showEntry(b, centreEntry + (b - 4));
  }
  // Puts the centre of bin 4 at BUILD_X - centreOffset. A bin left 10 to the right of BUILD_X was
  // stored as -10 and so returns to the same place.
  bins->x = Burger::BUILD_X - 4 * binSpacing - binCentre - centreOffset;
  updateBins(true);
}

// cleanupBurgers has to run first: it saves the patty row's position while the mode and the open
// bin still describe that row.
void BuildScreen::populateToppings() {
  cleanupBurgers();
  layOutBins(lastToppingIndex, lastToppingCenterOffset, "topping");
}

// Dropped and destroyed patties keep their slots while bins point at them and are removed here,
// just before the indexes are rebuilt. Walking backwards keeps the slots still to be visited in
// place.
void BuildScreen::populateBurgers() {
  int removedBelow = 0;
  for (int i = static_cast<int>(burgers.size()) - 1; i >= 0; --i) {
    if (!burgers[i] || burgers[i]->isDestroyed()) {
      if (i < lastBurgerIndex) ++removedBelow;
      burgers.erase(burgers.begin() + i);
    } else {
      burgers[i]->whichBuildSlot = -1;
    }
  }
  if (binToppingIndexMode == "topping" && openWhichBin >= 0) {
    lastToppingIndex = std::max(0, binToppingIndexes[openWhichBin]);
    lastToppingCenterOffset = Burger::BUILD_X - binCentreX(openWhichBin);
  }
  // Keeps the same patty in the middle: if slots 1 and 3 went and slot 5 was centred, slot 3 is
  // centred now.
  lastBurgerIndex -= removedBelow;
  layOutBins(lastBurgerIndex, lastBurgerCenterOffset, "burger");
}

// Must run before populateBurgers when the patty row is up, because that call resets
// whichBuildSlot, by which the patties standing in bins are found here.
void BuildScreen::cleanupBurgers() {
  if (binToppingIndexMode == "burger" && openWhichBin >= 0) {
    lastBurgerIndex = binToppingIndexes[openWhichBin];
    lastBurgerCenterOffset = Burger::BUILD_X - binCentreX(openWhichBin);
  }
  for (const std::shared_ptr<BurgerPatty>& patty : burgers) {
    if (!patty || patty->whichBuildSlot < 0) continue;
    if (patty->clip && patty->clip->parent() == toppingholder.get()) toppingholder->removeChild(patty->clip.get());
  }
}

// ---- The scroll to the bottom bun -----------------------------------------------------------------

void BuildScreen::centerOnBun() {
  if (isDestroyed()) return;
  if (std::find(toppingBinTypes.begin(), toppingBinTypes.end(), "bun_heel") == toppingBinTypes.end()) {
    Tracer::warn("The build station has no bottom bun to turn to.");
    return;
  }
  isScrollingToBun = true;
  // The row runs left at full speed until scrollToBun finds the heel in a bin and takes over the
  // speed.
  scrollSpeed = -bunScrollSpeed;
  // The row is also stepped while another station is shown, so the sound is kept for when this one
  // is active.
  if (isActive) gameObj->soundManager->playCachedSound("trayslide.wav");
}

void BuildScreen::scrollToBun() {
  if (binToppingIndexMode != "topping") return;
  for (int b = 0; b < numBins; ++b) {
    const int index = binToppingIndexes[b];
    if (index < 0 || index >= static_cast<int>(toppingBinTypes.size()) || toppingBinTypes[index] != "bun_heel")
      continue;
    const double c = binCentreX(b);
    // Close enough counts as there, and the row stops without a last correction. Further off it
    // covers a third of the way per step: from 303 to 243 the speed is -20, then -13.3.
    if (std::abs(MathUtility::roundHalfUp(c) - bunTargetX) <= SNAP) {
      scrollSpeed = 0;
      isScrollingToBun = false;
    } else {
      scrollSpeed = (bunTargetX - c) / 3;
    }
    return;
  }
  // The heel is out of the row: the speed holds until it loops in.
}

// ---- The drop -----------------------------------------------------------------------------------

bool BuildScreen::pressOnWidget(const px::Event& press) const {
  // Tells the trash and mode buttons from the counter, so that pressing one of them does not drop
  // an item as well.
  return press.target && widget->contains(press.target);
}

// The height is measured in the coordinates of the object that was pressed. A press on the row
// itself does not count.
bool BuildScreen::inDropArea(const px::Event& press) const {
  if (!press.target || press.target == bins.get()) return false;
  const px::Point local = press.target->globalToLocal({press.stageX, press.stageY});
  return local.y > DROP_AREA_Y;
}

void BuildScreen::clickScreen(const px::Event& press) {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  if (game.tutorialRunning() && !game.isTraining({15, 18, 21, 23, 25, 27})) return;
  if (!isActive || openWhichBin < 0 || switchingBins || isScrollingToBun || burgerIsDone) return;
  if (pressOnWidget(press)) return;
  // The first bun may be dropped by a press outside the drop area too, as long as it is not on the
  // widget.
  const bool heelFirst = scrollMode == "topping" && getOpenBinTopping() == "bun_heel" && currentBurger &&
                         currentBurger->isEmpty();
  if (!heelFirst && !inDropArea(press)) return;

  // Stops the row and runs one more step, so the open bin is worked out anew with the row at rest.
  // That can leave no bin open, hence the second check.
  scrollSpeed = 0;
  lastScrollX = bins->x;
  updateBins();
  if (openWhichBin < 0 || !currentBurger) return;

  // With buildY at 300 and a next height of 180 the top would be at 120, above the limit of 127,
  // so the drop is refused. The top bun is exempt, or a stack at the limit could not be closed.
  if (currentBurger->buildY - currentBurger->getNextHeight() < HEIGHT_LIMIT_Y &&
      !(scrollMode == "topping" && getOpenBinTopping() == "bun_top")) {
    Tracer::info("Too high!");
    return;
  }
  if (scrollMode == "topping") {
    dropTopping();
  } else {
    dropPatty();
  }
}

// Adds a new part at the picture's place; the picture itself stays with its bin and is lifted, to
// fall back in as a refill. During the tutorial a drop step accepts just the topping it asks for.
void BuildScreen::dropTopping() {
  GameModule& game = *gameObj;
  const std::string t = getOpenBinTopping();
  if (t.empty()) return;
  if (t != "bun_heel" && currentBurger->isEmpty()) return;
  if (game.tutorialRunning()) {
    if ((game.isTraining({15}) && t != "bun_heel") || (game.isTraining({21}) && t != "cheese") ||
        (game.isTraining({23}) && t != "lettuce") || (game.isTraining({25}) && t != "mustard") ||
        (game.isTraining({27}) && t != "bun_top"))
      return;
  }
  const int bin = openWhichBin;
  const px::BitmapPtr& picture = binToppings[binToppingIndexes[bin]];
  const double x = MathUtility::roundHalfUp(binClips[bin]->x + TOPPING_DROP_CENTRE + bins->x);
  // The bin's y is the stage's while the row is shown, and so the holder's.
  const double y = picture->y + bins->y;
  const std::shared_ptr<Burger> burger = currentBurger;
  auto topping = std::make_shared<BurgerTopping>(game, t, x, y, burger->holderClip, burger);
  burger->addPart(topping);

  if (game.userData->getDay() >= 2 && !game.userData->hasTrained("trashbuild")) {
    if (game.hud) game.hud->showContextTraining("trashbuild");
    // Marked as seen when it is shown, not when it is tapped, so the hint comes up once.
    game.userData->setTrained("trashbuild");
  }
  if (t == "bun_top") {
    // burgerIsDone keeps the row out of view after the slide and makes the drag, drop and mode
    // handlers refuse until a new burger is started.
    burgerIsDone = true;
    switchingBins = true;
    switchDirection = -1;
    releaseBins(nullptr, true);
    burger->finishBurger();
  }
  afterDrop(FoodData::isSauce(t));
  if (!FoodData::isSauce(t)) picture->y = -picture->height() - TOPPING_REFILL_LIFT;
}

// Moves the patty itself from the queue to the burger, unlike a topping, which is made anew. It
// starts at 50.5 - 43 = 7.5 from the left of its bin.
void BuildScreen::dropPatty() {
  if (currentBurger->isEmpty()) return;
  const std::shared_ptr<BurgerPatty> patty = getOpenBinBurger();
  if (!patty) return;
  const int bin = openWhichBin;
  const int slot = binToppingIndexes[bin];
  // By the nominal width: the picture's bounds change with the dial and the squash.
  const double x = binClips[bin]->x + binCentre + bins->x - patty->clipWidth / 2;
  const double y = patty->clip ? patty->clip->y + bins->y : PATTY_BIN_Y;
  const std::shared_ptr<Burger> burger = currentBurger;
  // The landing height comes from the stack as it stands before this patty joins it.
  patty->targetDropY = burger->buildY - burger->getNextHeight() - patty->padding;
  patty->startDropping(burger->holderClip, x, y);
  burger->addPart(patty);
  // The slot is emptied, not erased, because the bins' indexes would otherwise point at the wrong
  // patties.
  burgers[slot] = nullptr;
  patty->whichBuildSlot = -1;
  gameObj->finishTrainingStep({18});
  afterDrop(false);
}

// The door jumps above the row, and stepBin brings it down to 45 again. Sauces leave the door and
// their picture alone, as they need no refill.
void BuildScreen::afterDrop(bool sauce) {
  gameObj->soundManager->playCachedSound("grabtopping.wav");
  if (sauce || openWhichBin < 0) return;
  const px::BitmapPtr& door = binDoors[openWhichBin];
  door->y = -door->height();
}

// ---- Trash and serving ----------------------------------------------------------------------------

void BuildScreen::clickTrash() {
  // A burger with a ticket attached can no longer be thrown away, nor can one while a ticket is
  // being dragged.
  if (isDestroyed() || !currentBurger || currentBurger->attachedTicket) return;
  const bool draggingTicket = askLater<DayObjectKind::TicketManager>(
      gameObj->ticketManager, [](auto& tickets) { return static_cast<bool>(tickets.isDraggingTicket); }, false);
  if (draggingTicket || gameObj->tutorialRunning()) return;
  startNewBurger();
  if (gameObj->hud) gameObj->hud->removeContextTraining("trashbuild");
  gameObj->soundManager->playCachedSound("buttonclick.wav");
}

// The burger goes and an empty one takes its place, with the row back at the bottom bun.
void BuildScreen::startNewBurger() {
  // Cleared first, because clickSwitchTopping refuses while it is set and updateBins would keep
  // the row parked.
  burgerIsDone = false;
  if (currentBurger) currentBurger->destroy();
  makeBurger();
  showBottomBunRow();
}

// The topping row turned to the bottom bun (from the patty row, a switch to toppings does it).
void BuildScreen::showBottomBunRow() {
  if (scrollMode == "topping") {
    centerOnBun();
  } else {
    clickSwitchTopping();
  }
}

// The ticket change is forced, since the HUD otherwise refuses it on some stations and during a
// move between them.
void BuildScreen::restoreAfterServing() {
  if (isDestroyed()) return;
  startNewBurger();
  if (gameObj->hud) gameObj->hud->changeActiveTicket(1, true);
}

// ---- The slide ------------------------------------------------------------------------------------

void BuildScreen::prepareActivating(int /*direction*/) {
  // An empty burger brings back the bottom bun. In patty mode the row is laid out again, which
  // saves its position and takes in patties queued meanwhile; a topping row with a started burger
  // stays as it was.
  if (!currentBurger) return;
  if (currentBurger->isEmpty()) {
    showBottomBunRow();
  } else if (scrollMode == "burger") {
    cleanupBurgers();
    populateBurgers();
  }
}

// A finger still holding the row must not go on dragging it once the station is left.
void BuildScreen::prepareDeactivating(int /*direction*/) { releaseBins(nullptr, true); }

// The bins go first, so the aim uses the burger's top as the last step left it.
void BuildScreen::updateStation() {
  if (isDestroyed()) return;
  updateBins();
  if (currentBurger) currentBurger->updateBurger();
}

// ---- The end of the day ---------------------------------------------------------------------------

void BuildScreen::onDestroy() {
  StationScreen::onDestroy();
  releaseBins(nullptr, true);
  if (currentBurger) currentBurger->destroy();
  currentBurger = nullptr;
  cleanupBurgers();
  // These are the patties still waiting; the slots of dropped ones are null and are skipped.
  for (const std::shared_ptr<BurgerPatty>& patty : burgers)
    if (patty) patty->destroy();
  burgers.clear();
  for (const px::BitmapPtr& picture : binToppings) picture->removeFromParent();
  binToppings.clear();
  for (int b = 0; b < numBins; ++b) {
    for (px::BitmapPtr* part : {&binClips[b], &binDoors[b], &binWindows[b]}) {
      if (*part) (*part)->removeFromParent();
      *part = nullptr;
    }
  }
}

}  // namespace ph
