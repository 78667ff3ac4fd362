// The serving station on the generated art: its plain rules (background, jar, pace), a burger
// sent with a ticket whose customer is gone, the pace of a presentation by seal, and the stars
// lost by a low grade (pictures 0 to loseStarNumber - 1, then all hidden).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "kitchen/KitchenWorld.h"
#include "models/BurgerTopping.h"

namespace ph::test {
namespace {

TEST(ServingRules, BackgroundJarAndPace) {
  struct Background {
    double timer;
    int frame;
  };
  for (const Background& c : {Background{0, 0}, Background{4320, 0}, Background{4321, 1}, Background{7560, 1},
                              Background{7561, 2}, Background{9720, 2}, Background{9721, 3}}) {
    EXPECT_EQ(GiveOrderScreen::backdropFrame(c.timer, 10800), c.frame) << c.timer;
  }
  struct Jar {
    long long tips;
    int frame;
  };
  for (const Jar& c : {Jar{0, 0}, Jar{1, 1}, Jar{666, 1}, Jar{667, 2}, Jar{1333, 3}, Jar{2666, 7}, Jar{2667, 8},
                       Jar{3000, 8}, Jar{900000, 8}}) {
    EXPECT_EQ(GiveOrderScreen::jarFrame(c.tips), c.frame) << c.tips;
  }
  EXPECT_EQ(GiveOrderScreen::paceFactor(0), 1);
  EXPECT_EQ(GiveOrderScreen::paceFactor(3), 0.4);
}

class Serving : public ::testing::Test {
 protected:
  // A burger of a bottom and a top bun, closed, and a ticket for customer `type` on its tray.
  void sendBurgerFor(int type) {
    ASSERT_TRUE(w.toBuild());
    w.tapDropArea();
    w.dragRow(-BuildScreen::binSpacing);
    w.tapDropArea();
    ASSERT_TRUE(w.build().burgerIsDone);
    w.frames(20);
    w.tickets().addTicket(type)->moveToTray();
    for (int i = 0; i < 40 && !w.serving().isPresentingOrder; ++i) w.frames(1);
    ASSERT_TRUE(w.serving().isPresentingOrder);
  }
  // Frames until the station asks to leave; how many.
  int framesToLeave() {
    int n = 0;
    while (w.serving().isPresentingOrder && n < 400) {
      w.frames(1);
      ++n;
    }
    return n;
  }
  KitchenWorld w;
};

// The ticket's customer is in no line: logged, graded on the ticket's own order, presented to
// nobody; the station still leaves, and the burger and its ticket go, so the lobby can close.
TEST_F(Serving, ABurgerWhoseCustomerIsGoneIsStillServedAndCleared) {
  std::vector<std::string> warnings;
  const Tracer::Output old = Tracer::setOutput([&](int level, const std::string& text) {
    if (level == Tracer::WARN_LEVEL) warnings.push_back(text);
  });
  const long long scoreBefore = w.game->userData->getTodayTotalScore();
  sendBurgerFor(40);
  Tracer::setOutput(old);
  GiveOrderScreen& serving = w.serving();
  EXPECT_EQ(warnings, (std::vector<std::string>{"The served burger's customer (40) is gone; the burger is presented to nobody."}));
  EXPECT_FALSE(serving.currentCustomer);
  EXPECT_EQ(serving.name_txt->text(), w.game->customerData->getCustomerName(40));
  EXPECT_EQ(serving.waitScore, 100) << "nobody waited";
  EXPECT_EQ(serving.grillScore, 0) << "no patty on the burger";
  EXPECT_EQ(w.game->userData->getTodayTotalScore(), scoreBefore + serving.totalScore);
  EXPECT_EQ(framesToLeave(), 235);
  for (int i = 0; i < 20 && w.hud()->duringTransition; ++i) w.frames(1);
  EXPECT_EQ(w.hud()->currentStation, "build");
  EXPECT_TRUE(w.tickets().outOfTickets()) << "the ticket went with the burger";
  EXPECT_TRUE(w.build().currentBurger->isEmpty());
}

TEST_F(Serving, AGoldCustomerIsServedIn133Frames) {
  w.game->userData->earnCustomerSeal(40, 3);
  sendBurgerFor(40);
  EXPECT_EQ(w.serving().useWaitPercent, 0.4);
  EXPECT_EQ(framesToLeave(), 133);
}

// Three stars held and a low grade: pictures 0 to 2 play the loss frames together for eight
// frames, the two beyond stay hidden, then all five are hidden; the slot holds no star.
TEST_F(Serving, StarsLostPlayOnTheStarsHeldAndThenHide) {
  w.game->userData->earnCustomerStar(40, 3);
  sendBurgerFor(40);
  GiveOrderScreen& serving = w.serving();
  ASSERT_EQ(serving.loseStarNumber, 3);
  EXPECT_EQ(serving.lastGrade.losingWhichStar(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(serving.starBitmaps[i]->visible);
  // "look" (66 frames) and "bubbles" (31): the reaction, on the 97th frame.
  w.frames(97);
  ASSERT_TRUE(serving.isLosingStar);
  EXPECT_EQ(w.game->userData->getCustomerStars(40), 0);
  EXPECT_EQ(w.played("grabtopping.wav"), 3) << "two drops and the loss";
  const px::BitmapDataPtr lossFrame = serving.starSheet->getBitmapData(GiveOrderScreen::loseStarAnim[0]);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(serving.starBitmaps[i]->visible, i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(serving.starBitmaps[i]->bitmapData, lossFrame) << i;
    }
  }
  w.frames(8);
  EXPECT_FALSE(serving.isLosingStar);
  for (const px::BitmapPtr& star : serving.starBitmaps) EXPECT_FALSE(star->visible);
}

}  // namespace
}  // namespace ph::test
