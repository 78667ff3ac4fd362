// The build station, its burger and its falling toppings on the generated art: the stacking
// table and landing lines, the stack-top centre, the landing pictures of sauces and melting
// toppings, the badge names of a served burger, the drops through presses on the stage, the
// top bun and the tray, the trash, the bin row's wrapping with short lists, the patty drop by
// its nominal width, and a delivery that meets another move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/KitchenWorld.h"
#include "models/BurgerTopping.h"

namespace ph::test {
namespace {

std::shared_ptr<BurgerTopping> dropOnto(KitchenWorld& w, const std::string& type, double x, double y = 60) {
  const std::shared_ptr<Burger> burger = w.build().currentBurger;
  auto topping = std::make_shared<BurgerTopping>(*w.game, type, x, y, burger->holderClip, burger);
  burger->addPart(topping);
  return topping;
}

void landAll(KitchenWorld& w) {
  for (int i = 0; i < 40; ++i) {
    bool falling = false;
    for (const BurgerPart& p : w.burger().parts) falling = falling || p.isDropping();
    if (!falling) return;
    w.frames(1);
  }
}

TEST(BurgerStack, HeightsLandingLinesAndTheTopCentre) {
  KitchenWorld w;
  Burger& burger = w.burger();
  EXPECT_EQ(burger.getNextHeight(), 0);
  EXPECT_EQ(burger.getTopCenterX(true), 240);
  const auto heel = dropOnto(w, "bun_heel", 250);
  EXPECT_EQ(heel->targetDropY, 290 - 0 - 30);
  EXPECT_EQ(burger.getTopCenterX(true), 240) << "a lone bun leaves the centre at 240";
  const auto patty = w.queuePatty(1300, 1300);
  patty->targetDropY = burger.buildY - burger.getNextHeight() - patty->padding;
  patty->startDropping(burger.holderClip, 260 - 43, 54);
  burger.addPart(patty);
  EXPECT_EQ(burger.getTopCenterX(), 250) << "the top passed over: the bun";
  EXPECT_EQ(burger.getTopCenterX(true), 260) << "the patty's centre";
  dropOnto(w, "tomato", 240);
  EXPECT_EQ(burger.getNextHeight(), 35);
  EXPECT_EQ(dropOnto(w, "pickle", 240)->targetDropY, 237);
  // Melted cheeses, bacon and sauces are passed over.
  dropOnto(w, "cheese", 240);
  dropOnto(w, "ketchup", 240);
  EXPECT_EQ(burger.getTopCenterX(true), 240) << "the pickle's centre";
}

TEST(BurgerTopping, LandingStepsAndSauceFrames) {
  struct Case {
    double offset;
    int step, sauceFrame;
  };
  const Case cases[] = {{-41, 0, 5},  {-40, 1, 6},  {-33, 1, 6},  {-32, 2, 7}, {-24, 3, 8},  {-9, 4, 9},
                        {-8, 5, 10},  {0, 5, 10},   {8, 5, 10},   {9, 7, 11},  {16, 7, 11},  {17, 8, 12},
                        {24.5, 9, 13}, {32, 9, 13}, {40, 10, 14}, {40.5, 11, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(BurgerTopping::landingStep(c.offset), c.step) << c.offset;
    EXPECT_EQ(BurgerTopping::sauceLandingFrame(c.step), c.sauceFrame) << c.offset;
  }
}

TEST(BurgerTopping, MeltingToppingsAndSaucesPickTheirLandingPicture) {
  struct Case {
    const char* type;
    double aimedRight;  // from the stack-top centre
    double centre;      // after the pull
    int frame;
  };
  const Case cases[] = {{"mushrooms", 70, 290.5, 11}, {"mushrooms", 8, 248, 5}, {"mushrooms", 9, 249, 7},
                        {"ketchup", -10, 230, 9},     {"tomato", 30, 270, 0}};
  for (const Case& c : cases) {
    KitchenWorld w;
    dropOnto(w, "bun_heel", 240);
    const auto t = dropOnto(w, c.type, 240 + c.aimedRight);
    EXPECT_EQ(t->x, c.centre) << c.type;
    EXPECT_EQ(t->shownFrame(), std::string(c.type) == "mushrooms" ? BurgerTopping::FALLING_FRAME : 0);
    landAll(w);
    w.frames(8);  // a sauce's splat
    EXPECT_FALSE(t->isDropping);
    EXPECT_FALSE(t->sauceSplatting);
    EXPECT_EQ(t->shownFrame(), c.frame) << c.type << " aimed " << c.aimedRight;
    EXPECT_EQ(t->bitmap->y, t->targetDropY);
  }
}

TEST(BurgerStack, TheBadgesCountOrderedNamesOnceInTheBurgersOrder) {
  KitchenWorld w;
  Burger& burger = w.burger();
  const double t = w.game->totalCookTime;
  dropOnto(w, "bun_heel", 240);
  dropOnto(w, "lettuce", 240);
  for (double total : {2600.0, 4000.0, 5300.0}) {
    const auto p = w.queuePatty(total / 2, total / 2);
    p->setTimeForSorting();
    burger.addPart(p);
  }
  dropOnto(w, "onion", 240);
  dropOnto(w, "bun_top", 240);
  OrderList order = {{"bun_heel"}, {"patty", 4}, {"lettuce"}, {"patty", 4}, {"patty", 6}, {"bun_top"}};
  EXPECT_EQ(burger.getToppingNames(order), (std::vector<std::string>{"bun_heel", "lettuce", "medium", "welldone", "bun_top"}))
      << "the burnt patty (T or more) names nothing; the onion was not ordered";
  EXPECT_EQ(Burger::pattyName(0.375 * t - 1, t), "rare");
  EXPECT_EQ(Burger::pattyName(0.375 * t, t), "medium");
  EXPECT_EQ(Burger::pattyName(t, t), "");
}

// ---- The station, through presses -----------------------------------------------------------------

TEST(BuildStation, TheBottomBunComesFirstAndOnlyOnceTheRowRests) {
  KitchenWorld w;
  ASSERT_TRUE(w.goTo("grill", -1));
  ASSERT_TRUE(w.hud()->startTransition("build", -1));
  w.frames(4);
  BuildScreen& build = w.build();
  ASSERT_TRUE(build.isScrollingToBun);
  w.tapDropArea();
  EXPECT_TRUE(w.burger().isEmpty()) << "the row still turns";
  for (int i = 0; i < 200 && build.isScrollingToBun; ++i) w.frames(1);
  ASSERT_FALSE(build.isScrollingToBun);
  EXPECT_EQ(build.getOpenBinTopping(), "bun_heel");
  EXPECT_NEAR(build.binCentreX(build.openWhichBin), 243, 2);
  // Anywhere counts for the heel, the bin row included.
  w.pressAt({240, 60});
  w.releaseAt({240, 60});
  ASSERT_EQ(w.burger().parts.size(), 1u);
  EXPECT_EQ(w.burger().parts[0].type(), "bun_heel");
  // Now the row, the space above the counter and the widget drop nothing.
  for (px::Point p : {px::Point{240, 60}, px::Point{300, 150}}) {
    w.pressAt(p);
    w.releaseAt(p);
  }
  EXPECT_EQ(w.burger().parts.size(), 1u);
  w.tapDropArea();
  EXPECT_EQ(w.burger().parts.size(), 2u) << "a second bottom bun may go anywhere";
  EXPECT_EQ(w.played("grabtopping.wav"), 2);
  ASSERT_TRUE(w.tap(build.trash_btn));
  EXPECT_TRUE(w.burger().isEmpty());
}

TEST(BuildStation, TheTopBunBringsTheTrayAndTheTrashClearsEverything) {
  KitchenWorld w;
  ASSERT_TRUE(w.toBuild());
  BuildScreen& build = w.build();
  w.tapDropArea();
  // To the top bun: the bin just right of the heel in a new slot's row.
  w.dragRow(-BuildScreen::binSpacing);
  ASSERT_EQ(build.getOpenBinTopping(), "bun_top");
  w.tapDropArea();
  EXPECT_TRUE(build.burgerIsDone);
  ASSERT_TRUE(w.burger().isAddingTray);
  int frames = 0;
  while (w.burger().isAddingTray && frames < 30) {
    w.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 17);
  EXPECT_EQ(w.burger().trayClip->x, 91);
  EXPECT_EQ(w.burger().holderClip->y, 0);
  w.tapDropArea();
  EXPECT_EQ(w.burger().parts.size(), 2u) << "a done burger takes no more";
  EXPECT_EQ(build.bins->y, BuildScreen::binOffscreenY) << "the row stays hidden";

  // In its done place, in the corner below the HUD's left ticket arrow, the trash still takes
  // the player's tap (tap() fails when something covers it).
  const std::shared_ptr<Burger> done = build.currentBurger;
  ASSERT_TRUE(w.tap(build.trash_btn));
  EXPECT_TRUE(done->isDestroyed());
  EXPECT_TRUE(build.currentBurger->isEmpty());
  EXPECT_FALSE(build.burgerIsDone);
  for (int i = 0; i < 200 && (build.switchingBins || build.isScrollingToBun); ++i) w.frames(1);
  EXPECT_EQ(build.bins->y, 0) << "the row comes back for toppings";
  EXPECT_EQ(build.getOpenBinTopping(), "bun_heel");
}

// Bin entries wrap within their list: a damaged slot with five toppings, and patty queues of
// none, three and ten, through many loops either way.
TEST(BuildStation, BinEntriesWrapWithinShortListsAndQueues) {
  EXPECT_EQ(BuildScreen::wrapEntry(-1, 5), 4);
  EXPECT_EQ(BuildScreen::wrapEntry(-13, 5), 2);
  EXPECT_EQ(BuildScreen::wrapEntry(12, 5), 2);
  EXPECT_EQ(BuildScreen::wrapEntry(3, 0), 0);

  KitchenWorld w({.beforeDay = [](UserData& user) {
    std::fill(user.toppingsUnlocked.begin(), user.toppingsUnlocked.end(), 0);
    for (const char* t : {"bun_heel", "bun_top", "lettuce", "tomato", "ketchup"}) {
      const auto at = std::find(UserData::toppingIndexes.begin(), UserData::toppingIndexes.end(), t);
      user.toppingsUnlocked[static_cast<std::size_t>(at - UserData::toppingIndexes.begin())] = 1;
    }
  }});
  ASSERT_TRUE(w.toBuild());
  BuildScreen& build = w.build();
  ASSERT_EQ(build.toppingBinTypes.size(), 5u);
  w.tapDropArea();
  ASSERT_EQ(w.burger().parts.size(), 1u);
  const auto allWithin = [&](int n) {
    for (int index : build.binToppingIndexes)
      if (index < 0 || index >= n) return false;
    return true;
  };
  for (double dx : {-200.0, -200.0, -200.0, 200.0, 200.0, 200.0, 200.0, -150.0}) {
    w.dragRow(dx);
    EXPECT_TRUE(allWithin(5));
    EXPECT_NE(build.getOpenBinTopping(), "");
  }
  for (std::size_t queued : {0u, 3u, 10u}) {
    while (build.burgers.size() < queued) w.queuePatty(1300, 1300);
    ASSERT_TRUE(w.tap(build.scrollMode == "topping" ? build.burger_btn : build.topping_btn));
    for (int i = 0; i < 40 && build.switchingBins; ++i) w.frames(1);
    if (build.scrollMode == "topping") {
      ASSERT_TRUE(w.tap(build.burger_btn));
      for (int i = 0; i < 40 && build.switchingBins; ++i) w.frames(1);
    }
    const int ring = std::max(8, static_cast<int>(queued));
    for (double dx : {-200.0, -200.0, -200.0, -200.0, 200.0, 200.0}) {
      w.dragRow(dx);
      EXPECT_TRUE(allWithin(ring)) << queued << " patties";
    }
  }
}

TEST(BuildStation, APattyDropsByItsNominalWidth) {
  KitchenWorld w;
  ASSERT_TRUE(w.toBuild());
  BuildScreen& build = w.build();
  w.tapDropArea();
  const auto patty = w.queuePatty(1462, 1462);
  ASSERT_TRUE(w.tap(build.burger_btn));
  for (int i = 0; i < 40 && build.switchingBins; ++i) w.frames(1);
  // The first layout centres slot 7: the patty of slot 0 waits in the bin to the right.
  ASSERT_GE(patty->whichBuildSlot, 0);
  w.dragRow(240 - build.binCentreX(patty->whichBuildSlot));
  ASSERT_EQ(build.getOpenBinBurger(), patty);
  const double centre = build.binCentreX(build.openWhichBin);
  ASSERT_NE(patty->clip->width(), 86) << "the frozen dial widens the picture's bounds";
  w.tapDropArea();
  ASSERT_EQ(w.burger().parts.size(), 2u);
  EXPECT_EQ(patty->clip->x, centre - 43);
  EXPECT_EQ(patty->getCenter(), centre);
  EXPECT_EQ(patty->targetDropY, 290 - 13 - 28);
  EXPECT_EQ(patty->whichBuildSlot, -1);
  EXPECT_FALSE(build.burgers[0]) << "its queue entry is empty until the next layout";
}

// The departure ends while the HUD runs another move: the burger waits in transit and the move
// to the serving station comes as soon as that move is over. Nothing is lost.
TEST(BuildStation, ADeliveryDuringAnotherMoveWaitsForIt) {
  KitchenWorld w;
  ASSERT_TRUE(w.toBuild());
  BuildScreen& build = w.build();
  w.tapDropArea();
  w.dragRow(-BuildScreen::binSpacing);
  w.tapDropArea();
  ASSERT_TRUE(build.burgerIsDone);
  w.frames(20);
  const std::shared_ptr<Ticket> ticket = w.tickets().addTicket(40);
  const std::shared_ptr<Burger> burger = build.currentBurger;
  ticket->moveToTray();
  ASSERT_TRUE(burger->attachedTicket);
  ASSERT_TRUE(burger->isDeliveringTray);
  // Another move starts before the burger has left (a second finger on the station button).
  ASSERT_TRUE(w.hud()->startTransition("grill", 1));
  w.frames(6);
  EXPECT_FALSE(burger->isDeliveringTray);
  EXPECT_TRUE(burger->isWaitingToServe) << "the HUD was busy";
  EXPECT_FALSE(burger->clip->parent()) << "in transit";
  for (int i = 0; i < 30 && !w.serving().isPresentingOrder; ++i) w.frames(1);
  ASSERT_TRUE(w.serving().isPresentingOrder);
  EXPECT_EQ(w.hud()->currentStation, "giveOrder");
  EXPECT_FALSE(burger->isWaitingToServe);
  EXPECT_EQ(burger->clip->parent(), w.serving().burgerholder.get());
  EXPECT_EQ(burger->clip->scaleX, 0.7);
}

}  // namespace
}  // namespace ph::test
