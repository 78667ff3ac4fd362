/*
 * Drops one ingredient onto the burger being built and settles its picture on the stack. The
 * constructor picks the art, pulls the aim towards the stack and works out the resting height
 * once; updateDropping then moves the picture on each call until land fixes it in place. For a
 * sauce or an animated topping, land chooses a picture by the distance from the stack's centre,
 * and a sauce first plays a short splat over later updateDropping calls. After onDestroy the
 * bitmap is null, so updateDropping returns at once.
 */
#include "models/BurgerTopping.h"

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/FoodData.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/Burger.h"
#include "models/CachedBitmapSheet.h"

namespace ph {

const BurgerTopping::StackingRow BurgerTopping::toppingRows[TOPPING_TYPE_COUNT] = {
    {"bun_top", 23, 32},   {"tomato", 10, 25},     {"lettuce", 10, 20}, {"onion", 9, 24},
    {"pickle", 8, 18},     {"cheese", 3, 51},      {"bun_heel", 13, 30}, {"pepperjack", 3, 51},
    {"swiss", 3, 51},      {"bacon", 3, 51},       {"mushrooms", 10, 51}, {"onionring", 13, 23},
    {"bbq", 2, 51},        {"mayo", 2, 51},        {"ketchup", 2, 51},  {"mustard", 2, 51},
    {"awesome", 2, 51},    {"jalapenos", 10, 51},  {"egg", 3, 51},
};

std::optional<BurgerTopping::StackingRow> BurgerTopping::stackingRow(const std::string& type) {
  for (const StackingRow& row : toppingRows)
    if (type == row.type) return row;
  return std::nullopt;
}

// The outer bands are 8 units wide and the central one takes in both -8 and 8: an offset of -8
// gives 5, 8.5 gives 7 and -40 gives 1. For a sauce, step 7 then becomes resting frame 11.
int BurgerTopping::landingStep(double d) {
  if (d < -40) return 0;
  if (d < -32) return 1;
  if (d < -24) return 2;
  if (d < -16) return 3;
  if (d < -8) return 4;
  if (d <= 8) return 5;
  if (d <= 16) return 7;
  if (d <= 24) return 8;
  if (d <= 32) return 9;
  if (d <= 40) return 10;
  if (d > 40) return 11;
  return 5;  // not a number: the centre
}

BurgerTopping::BurgerTopping(GameModule& game, const std::string& identifier, double aimX, double topY,
                             px::ContainerPtr holder, const std::shared_ptr<Burger>& burger)
    : GameObject(game), container(std::move(holder)), type(identifier), x(aimX), y(topY), burger_(burger) {
  setupTopping(burger);
}

void BurgerTopping::setupTopping(const std::shared_ptr<Burger>& burger) {
  isSauce = FoodData::isSauce(type);
  const std::string sheetName = (isSauce ? "build_sauce_" : "build_") + type;
  cachedBitmapSheet = gameObj->bitmapManager->getCachedSheet(sheetName);
  if (!cachedBitmapSheet) Tracer::warn("missing art: sheet " + sheetName + " for a dropped topping");
  bitmap = px::make<px::Bitmap>(nullptr, px::PixelSnapping::Auto, true);
  // A frame goes in before the width is read, since the limits and the left edge below depend on
  // the shown picture's size.
  showFrame(FoodData::isAnimatedTopping(type) ? FALLING_FRAME : 0);

  // Held within half the picture's width of the stack's top centre.
  const double c = burger ? burger->getTopCenterX(true) : Burger::BUILD_X;
  const double w = bitmap->width();
  // With a centre of 240 and a picture 100 wide, an aim of 320 is held to 290, which puts the left
  // edge at 240.
  if (x > c + w / 2) {
    x = c + w / 2;
  } else if (x < c - w / 2) {
    x = c - w / 2;
  }
  bitmap->x = x - w / 2;
  bitmap->y = y;
  if (container) container->addChild(bitmap);

  dropSpeed = dropStartSpeed;
  if (const std::optional<StackingRow> row = stackingRow(type)) {
    padding = row->padding;
    spacing = row->spacing;
  } else {
    Tracer::warn("A topping of no known kind was dropped: " + type);
  }
  const double buildY = burger ? burger->buildY : Burger::BUILD_Y;
  const double height = burger ? burger->getNextHeight() : 0;
  // y grows downwards, so height and padding are subtracted: a build line at 300, a stack of 30
  // and a tomato's padding of 25 give 245. An unknown kind keeps padding 0.
  targetDropY = buildY - height - padding;

  if (type == "bun_heel") {
    gameObj->finishTrainingStep({15});
  } else if (type == "cheese") {
    gameObj->finishTrainingStep({21});
  } else if (type == "lettuce") {
    gameObj->finishTrainingStep({23});
  } else if (type == "mustard") {
    gameObj->finishTrainingStep({25});
  } else if (type == "bun_top") {
    gameObj->finishTrainingStep({27});
  }
}

void BurgerTopping::showFrame(int frame) {
  shownFrame_ = frame;
  CachedBitmapSheet::showFrame(bitmap, cachedBitmapSheet, frame);
}

double BurgerTopping::getCenter() const { return bitmap ? bitmap->x + bitmap->width() / 2 : x; }

void BurgerTopping::updateDropping() {
  if (isDestroyed()) return;
  if (isDropping) {
    // Speed rises before the move, so the first call moves the picture by 11, the tenth and later
    // ones by 20.
    if (dropSpeed < dropMaxSpeed) dropSpeed += dropAcceleration;
    bitmap->y += dropSpeed;
    if (isSauce) {
      sauceAnimFrame = sauceAnimFrame == 1 ? 0 : 1;
      showFrame(sauceAnimFrame);
    }
    if (bitmap->y >= targetDropY) land();
    return;
  }
  if (sauceSplatting) {
    // The splat goes on from whichever falling frame, 0 or 1, was current at landing, runs up to 4
    // and then rests on the target frame.
    if (sauceAnimFrame < 5) {
      showFrame(sauceAnimFrame);
      ++sauceAnimFrame;
    } else {
      showFrame(sauceTargetFrame);
      sauceAnimFrame = sauceTargetFrame;
      sauceSplatting = false;
    }
  }
}

void BurgerTopping::land() {
  // The last step may overshoot, so the top is set to the exact resting height.
  bitmap->y = targetDropY;
  isDropping = false;
  gameObj->soundManager->playCachedSound("droptopping.wav");
  const bool animated = FoodData::isAnimatedTopping(type);
  if (!animated && !isSauce) return;
  const std::shared_ptr<Burger> burger = burger_.get();
  const double topCentre = burger ? burger->getTopCenterX() : Burger::BUILD_X;
  const int step = landingStep(getCenter() - topCentre);
  if (animated) {
    showFrame(step);
    return;
  }
  sauceTargetFrame = sauceLandingFrame(step);
  sauceSplatting = true;
}

void BurgerTopping::onDestroy() {
  if (bitmap) bitmap->removeFromParent();
  bitmap = nullptr;
  container = nullptr;
  cachedBitmapSheet = nullptr;
  burger_.reset();
}

}  // namespace ph
