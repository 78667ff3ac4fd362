// The build and serving stations as the player sees them at 960 x 640, on the generated art:
// the build station mid-build with the bin row gliding and a topping falling, and the serving
// station with the grade bubbles up and the tip's coins falling into the jar.
// With PATTYHAUS_SCREENSHOTS set to a folder, each scene is written there as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "floor/FloorWorld.h"
#include "kitchen/KitchenPlayer.h"
#include "kitchen/KitchenWorld.h"
#include "managers/CustomerManager.h"
#include "models/BurgerTopping.h"

namespace ph::test {
namespace {

TEST(KitchenPictures, TheBuildStationMidBuildWithTheRowGliding) {
  KitchenWorld w({.day = 12, .beforeDay = [](UserData& user) {
    user.cheatLevelUp(12);
    user.setTrained("trashbuild");
  }});
  w.tickets().addTicket(19)->finishDrawingTicket();
  ASSERT_TRUE(w.toBuild());
  BuildScreen& build = w.build();
  const auto centreOn = [&](const std::string& topping) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      for (int b = 0; b < BuildScreen::numBins; ++b) {
        const int i = build.binToppingIndexes[b];
        const double c = build.binCentreX(b);
        if (i >= 0 && build.toppingBinTypes[i] == topping && c > 40 && c < 440) {
          w.dragRow(240 - c);
          return;
        }
      }
      w.dragRow(-200);
    }
  };
  w.tapDropArea();
  w.frames(12);
  const auto patty = w.queuePatty(1462, 1462);
  patty->updateBurgerGraphic();
  ASSERT_TRUE(w.tap(build.burger_btn));
  w.frames(16);
  w.dragRow(240 - build.binCentreX(patty->whichBuildSlot));
  w.tapDropArea();
  w.frames(12);
  ASSERT_TRUE(w.tap(build.topping_btn));
  w.frames(16);
  for (const char* t : {"cheese", "lettuce", "tomato"}) {
    centreOn(t);
    w.tapDropArea();
    w.frames(14);
  }
  centreOn("onion");
  w.tapDropArea();
  // A quick flick: the row glides on while the onion falls.
  w.pressAt({240, 80});
  w.moveTo({200, 80});
  w.frames(1);
  w.moveTo({150, 80});
  w.frames(1);
  w.releaseAt({150, 80});
  w.frames(2);
  EXPECT_NE(build.scrollSpeed, 0) << "the row glides";
  EXPECT_TRUE(w.burger().parts.back().isDropping()) << "the onion still falls";
  EXPECT_EQ(w.burger().parts.size(), 6u);
  w.screenshotIfAsked("build_station_mid_build");
}

TEST(KitchenPictures, TheServingStationWithTheGradeBubblesAndTheCoins) {
  FloorWorld floor{{.testStations = false, .sharedSheets = true}};
  floor.newSlot(5, 2);
  floor.startDay();
  for (int c : floor.customers().customerLineup) floor.game().userData->earnCustomerStar(c, 2);
  KitchenPlayer player(floor, KitchenPlayer::Style::Careful);
  bool taken = false;
  player.onServingFrame = [&] {
    const GiveOrderScreen& serving = *floor.game().giveOrderScreen;
    // Into "tip": the bubbles are up and the coins are on their way to the jar.
    if (taken || serving.currentStep != "tip" || serving.waitTimer != 4) return;
    EXPECT_FALSE(serving.coinBitmaps.empty());
    EXPECT_EQ(serving.bubbles->currentFrame(), serving.bubbles->totalFrames());
    floor.world.screenshotIfAsked("serving_station_grades_and_coins");
    taken = true;
  };
  ASSERT_TRUE(player.playDay());
  EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace ph::test
