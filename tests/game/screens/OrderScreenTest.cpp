// The lobby: the furniture drawn for each bought upgrade, the ribbon, the peeking worker, the
// take-order bubble, the closing signs, the hints it offers, and the end of the day: its
// 80-frame countdown and the slide out that ends the day from inside the lobby's own update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "floor/FloorWorld.h"
#include "managers/BitmapManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "platform/Clip.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

using CustomerPtr = CustomerManager::CustomerPtr;

// The cast gives null when nothing lies at the path or when the object there is not a Clip. The
// tests need the Clip type because they read currentFrame() as well as position and visibility.
px::ClipPtr bubbleOf(OrderScreen& lobby) {
  return std::dynamic_pointer_cast<px::Clip>(lobby.clip->findByPath("takeorder_btn"));
}

// ---------------------------------------------------------------------------------------------
// Furniture and ribbon

TEST(LobbyFurniture, EachBoughtPieceAndNoOtherIsDrawn) {
  FloorWorld floor;
  floor.newSlot(3, 2);
  GameModule& game = floor.game();
  game.setupGame();
  OrderScreen& lobby = floor.lobby();
  UserData& user = *game.userData;
  lobby.initStationUpgrades();
  // A copy of the pixels, not a second pointer to them: initStationUpgrades runs again for each
  // piece below, and a shared bitmap redrawn in place would be compared with itself and never
  // differ.
  const px::BitmapDataPtr bare = lobby.bgBMP->clone();
  ASSERT_EQ(bare->width(), 640);
  ASSERT_EQ(bare->height(), 320);
  EXPECT_FALSE(bare->transparent());

  // A second instance of the backdrop, used just for measuring. Its bounds are taken in its own
  // coordinates, which are compared directly with pixel positions in bgBMP.
  const px::ClipPtr reference = game.runtime.library().create("orderScreenBackdropMC");
  int pieces = 0;
  // Bonus numbers run from 1 to totalBonuses inclusive, and the same number indexes bonusUpgrades,
  // so entry 0 is cleared below but never set.
  for (int bonus = 1; bonus <= UserData::totalBonuses; ++bonus) {
    const Upgrade* row = game.gameData->getUpgradeFromBonusIndex(bonus);
    if (!row->inLobby) continue;
    ++pieces;
    // Clearing the whole list first leaves a single bought bonus per round, so any pixel that
    // differs from the bare backdrop is due to this one piece.
    std::fill(user.bonusUpgrades.begin(), user.bonusUpgrades.end(), 0);
    user.bonusUpgrades[static_cast<std::size_t>(bonus)] = 1;
    lobby.initStationUpgrades();
    const px::Rect area = reference->findByPath("furniclip/" + row->lobbyClipName)->getBounds(reference.get());
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (lobby.bgBMP->getPixel32(x, y) == bare->getPixel32(x, y)) continue;
        // One pixel of slack on every side allows for edges that fall between pixels. An area at x
        // 100 with width 50 accepts columns 99 to 151.
        const bool inside = x >= area.x - 1 && x <= area.x + area.width + 1 && y >= area.y - 1 &&
                            y <= area.y + area.height + 1;
        ++(inside ? changedInside : changedOutside);
      }
    }
    // The threshold makes a piece count as drawn once more than 100 pixels differ; a few stray
    // pixels are not enough.
    EXPECT_GT(changedInside, 100) << row->lobbyClipName << " is drawn where it stands";
    EXPECT_EQ(changedOutside, 0) << "nothing else changes with " << row->lobbyClipName;
  }
  // Guards the loop itself: if no row had inLobby set, the checks above would never run and the
  // test would pass without looking at anything.
  EXPECT_EQ(pieces, 12);
  EXPECT_EQ(lobby.bgBitmap->parent(), lobby.clip->findByPath("bgholder").get());
  // By now the test has called initStationUpgrades thirteen times, once for the bare room and once
  // for each of the twelve pieces. A call that added a bitmap without replacing the old one would
  // leave more than one child here.
  EXPECT_EQ(std::dynamic_pointer_cast<px::Container>(lobby.clip->findByPath("bgholder"))->numChildren(), 1)
      << "one backdrop, redrawn";
}

TEST(LobbyFurniture, TheRibbonShowsWhileItHolds) {
  struct Case {
    int day, lastRibbon;
    bool shown;
  };
  // With lastRibbon at 8, day 11 is three days on and still shows the ribbon, while day 12 is four
  // days on and does not. A lastRibbon of 0 shows none.
  for (const Case c : {Case{9, 8, true}, {11, 8, true}, {12, 8, false}, {9, 0, false}}) {
    FloorWorld floor;
    floor.newSlot(c.day, 6);
    // Must be set before startDay, because visibility is checked straight after it with no frame
    // run in between.
    floor.game().userData->lastRibbon = c.lastRibbon;
    floor.startDay();
    EXPECT_EQ(floor.lobby().clip->findByPath("ribbon")->visible, c.shown) << c.day;
  }
}

// ---------------------------------------------------------------------------------------------
// The worker

TEST(LobbyWorker, PeeksInAfterEachSlideInWithTheSlotsCharacter) {
  for (const auto& [character, frame] : std::vector<std::pair<std::string, int>>{{"dovran", 0}, {"selwa", 1}}) {
    // The shared sheets are asked for because workers_peek_sheet comes out of the bitmap manager;
    // the assertion on its frame below depends on it.
    FloorWorld floor({.width = 480, .height = 320, .sharedSheets = true});
    floor.newSlot(3, 2, character);
    floor.startDay();
    OrderScreen& lobby = floor.lobby();
    const CachedBitmapSheet* peek = floor.game().bitmapManager->getCachedSheet("workers_peek_sheet");
    ASSERT_TRUE(peek->getBitmapData(frame));
    EXPECT_EQ(lobby.workerBitmap->bitmapData, peek->getBitmapData(frame)) << character;
    EXPECT_EQ(lobby.workerBitmap->parent(), lobby.orderlineHolder().get());
    // The peek is over when x reaches -12; y then stands at 152. These are the end values from
    // which the halfway position further down is worked out.
    ASSERT_TRUE(floor.framesUntil([&] { return lobby.workerBitmap->x == -12; }, 20));
    EXPECT_EQ(lobby.workerBitmap->y, 152);
    ASSERT_TRUE(floor.moveTo("grill", -1));
    ASSERT_TRUE(floor.hud().startTransition("order", 1));
    // The station name changes to "order" while the move is still running. Stopping here catches
    // the worker after he is put back to his start and before the peek begins.
    ASSERT_TRUE(floor.framesUntil([&] { return floor.hud().currentStation == "order"; }, 10));
    EXPECT_EQ(lobby.workerBitmap->x, -82) << "back behind the door";
    EXPECT_EQ(lobby.workerBitmap->y, 100);
    floor.world.frames(2);
    EXPECT_EQ(lobby.workerBitmap->x, -82) << "still while the lobby slides in";
    // The frame of the arrival is the first of the peek.
    ASSERT_TRUE(floor.framesUntil([&] { return !floor.hud().duringTransition; }, 10));
    // From -82 to -12 is 70 units, so the first step covers 35 and lands on -47. Vertically 100 to
    // 152 is 52 units, and half of that gives 126.
    EXPECT_EQ(lobby.workerBitmap->x, -47) << "half the way a frame";
    EXPECT_EQ(lobby.workerBitmap->y, 126);
  }
}

// ---------------------------------------------------------------------------------------------
// The bubble

class LobbyDay : public ::testing::Test {
 protected:
  void SetUp() override {
    floor.newSlot(3, 2);  // five customers
    floor.startDay();
  }
  GameModule& game() { return floor.game(); }
  OrderScreen& lobby() { return floor.lobby(); }
  GameHUD& hud() { return floor.hud(); }
  CustomerManager& customers() { return floor.customers(); }
  void firstAtTheCounter() {
    // A fatal assertion in a helper ends the helper, not the test that called it, so after a
    // timeout of 300 frames the calling test still runs on. The line must hold a customer, since
    // front() is read without a check.
    ASSERT_TRUE(floor.framesUntil([&] { return !customers().orderline.front()->isWalking; }, 300));
  }
  // Everyone of the line-up has come and been served.
  void serveEveryone() {
    while (customers().totalCustomers < static_cast<int>(customers().customerLineup.size())) customers().spawnCustomer();
    // Iterates over a copy, so the loop does not depend on orderline while customers are moved out
    // of it and deleted.
    const std::vector<CustomerPtr> everyone = customers().orderline;
    for (const CustomerPtr& c : everyone) {
      c->moveToWaitLine();
      customers().deleteCustomer(c);
    }
  }
  FloorWorld floor{{.width = 480, .height = 320}};
};

TEST_F(LobbyDay, TheBubbleBobsOverTheCustomerAtTheCounter) {
  const px::ClipPtr bubble = bubbleOf(lobby());
  EXPECT_FALSE(bubble->visible);
  firstAtTheCounter();
  ASSERT_TRUE(bubble->visible);
  double low = bubble->y, high = bubble->y;
  double last = bubble->y;
  int moves = 0;
  // The bob spans 4 units, 103 to 107, so a full cycle is 8 moves or 24 frames. Sixty frames hold
  // two and a half cycles, enough to meet both ends whatever the starting phase.
  for (int frame = 0; frame < 60; ++frame) {
    floor.world.frames(1);
    low = std::min(low, bubble->y);
    high = std::max(high, bubble->y);
    if (bubble->y != last) ++moves;
    EXPECT_LE(std::abs(bubble->y - last), 1);
    last = bubble->y;
  }
  EXPECT_EQ(low, 103);
  EXPECT_EQ(high, 107);
  EXPECT_EQ(moves, 20) << "one unit every third frame";
}

TEST_F(LobbyDay, ACloserGetsTheSecondBubble) {
  lobby().showTakeOrderBubble(true);
  EXPECT_EQ(bubbleOf(lobby())->currentFrame(), 2);
  lobby().showTakeOrderBubble(false);
  EXPECT_EQ(bubbleOf(lobby())->currentFrame(), 1);
}

TEST_F(LobbyDay, TappingTheBubbleTakesTheOrderButNotDuringAMove) {
  firstAtTheCounter();
  const px::ClipPtr bubble = bubbleOf(lobby());
  ASSERT_TRUE(hud().startTransition("grill", -1));
  floor.world.forgetSounds();
  // Calls the handler directly instead of tapping, so it is the handler's own check for a running
  // move that is tested, not whether the press can reach the bubble.
  lobby().clickTakeOrder();
  EXPECT_TRUE(bubble->visible) << "a tap during a move does nothing";
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  // The move to the grill has to finish, and the lobby has to be shown again, before a real tap on
  // the same bubble can count.
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  ASSERT_TRUE(floor.moveTo("order", 1));
  ASSERT_TRUE(floor.world.tap(bubble));
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 1);
  EXPECT_FALSE(bubble->visible);
  EXPECT_TRUE(lobby().isDeactivating);
  EXPECT_EQ(lobby().transitionDir, 1) << "the take-order view lies to the left";
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  EXPECT_EQ(hud().currentStation, "takeOrder");
}

TEST(LobbyInThisBuild, ABubbleTapWithNoTakeOrderViewLeavesTheBubble) {
  FloorWorld floor({.width = 480, .height = 320, .testStations = false});
  floor.newSlot(3, 2);
  floor.startDay();
  ASSERT_TRUE(floor.framesUntil([&] { return !floor.customers().orderline.front()->isWalking; }, 300));
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.world.tap(bubbleOf(floor.lobby())));
  EXPECT_TRUE(bubbleOf(floor.lobby())->visible) << "ready for the next tap";
  // No click sound shows that the handler gives up before it plays anything, not after half
  // starting a move.
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  EXPECT_FALSE(floor.hud().duringTransition);
}

// ---------------------------------------------------------------------------------------------
// Signs

TEST_F(LobbyDay, TheSignsTurnToClosedOnceTheLastCustomerHasCome) {
  const auto open = lobby().clip->findByPath("opensign");
  const auto closed = lobby().clip->findByPath("closedsign");
  EXPECT_EQ(open->x, 0);
  EXPECT_EQ(open->y, 270);
  EXPECT_EQ(closed->y, 320);
  // The rest of the line-up arrives while the grill is shown, so the condition for closing is
  // already met when the lobby opens again.
  ASSERT_TRUE(floor.moveTo("grill", -1));
  while (customers().totalCustomers < static_cast<int>(customers().customerLineup.size())) customers().spawnCustomer();
  floor.world.frames(20);
  EXPECT_EQ(open->y, 270) << "the signs change only while the lobby is shown";
  ASSERT_TRUE(floor.moveTo("order", 1));
  // The signs take turns: the open one sinks from 270 to 320 first, and the closed one is still
  // down at 320 when it gets there. Then the closed one rises to 270 and shouldCloseSign drops
  // back to false.
  ASSERT_TRUE(floor.framesUntil([&] { return open->y == 320; }, 20));
  EXPECT_EQ(closed->y, 320);
  ASSERT_TRUE(floor.framesUntil([&] { return !lobby().shouldCloseSign; }, 20));
  EXPECT_EQ(closed->y, 270);
}

TEST(LobbySigns, StandAtTheStagesLeftEdgeOnAWideScreen) {
  FloorWorld floor({.width = 2160, .height = 1080});
  floor.newSlot(3, 2);
  floor.game().setupGame();
  // At 320 units of height, 1080 pixels mean a scale of 3.375, so 2160 pixels are 640 units. That
  // is 160 more than the usual 480, or 80 a side.
  EXPECT_EQ(floor.lobby().clip->findByPath("opensign")->x, 80);
  EXPECT_EQ(floor.lobby().clip->findByPath("closedsign")->x, 80);
  EXPECT_EQ(floor.lobby().offScreenX, 640 + 35);
}

// ---------------------------------------------------------------------------------------------
// Hints

TEST(LobbyHints, TheRibbonHintIsOfferedOnceAndGoesWithTheNextMove) {
  FloorWorld floor({.width = 480, .height = 320});
  floor.newSlot(9, 6);
  floor.game().userData->lastRibbon = 8;
  floor.startDay();
  EXPECT_EQ(floor.hud().whichContextTraining, "ribbon");
  // The hint is marked as trained when it is offered, not when it is dismissed. That mark is what
  // keeps it away on the return to the lobby.
  EXPECT_TRUE(floor.game().userData->hasTrained("ribbon"));
  ASSERT_TRUE(floor.moveTo("grill", -1));
  EXPECT_EQ(floor.hud().whichContextTraining, "none");
  ASSERT_TRUE(floor.moveTo("order", 1));
  EXPECT_EQ(floor.hud().whichContextTraining, "none") << "shown once a slot";
}

// ---------------------------------------------------------------------------------------------
// The end of the day

TEST_F(LobbyDay, OpeningWithSomeoneStillInALineStartsNoCountdown) {
  while (customers().totalCustomers < static_cast<int>(customers().customerLineup.size())) customers().spawnCustomer();
  const std::vector<CustomerPtr> everyone = customers().orderline;
  for (const CustomerPtr& c : everyone) c->moveToWaitLine();
  // Starts at 1, so the first customer stays in the wait line. Everyone has come, but one is
  // unserved, which must be enough to hold back the countdown.
  for (std::size_t i = 1; i < everyone.size(); ++i) customers().deleteCustomer(everyone[i]);
  ASSERT_TRUE(floor.moveTo("grill", -1));
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.moveTo("order", 1));
  EXPECT_FALSE(lobby().isWaitingToEnd);
  EXPECT_EQ(floor.world.played("endofday.wav"), 0);
  EXPECT_TRUE(hud().clip->findByPath("station_right_btn")->visible);
}

TEST_F(LobbyDay, TheLastOpeningCountsEightyFramesThenEndsTheDayFromInsideTheLobby) {
  game().userData->lastRibbon = 2;  // a ribbon hint would be due, but not while closing
  serveEveryone();
  ASSERT_TRUE(floor.moveTo("grill", -1));
  floor.world.frames(40);  // the grill's music has settled
  floor.world.forgetSounds();
  ASSERT_TRUE(hud().startTransition("order", 1));
  // Weak pointers let the test watch the old lobby and HUD without keeping them alive; a shared
  // pointer here would make the expired() checks at the end fail.
  const std::weak_ptr<OrderScreen> oldLobby = game().orderScreen;
  const std::weak_ptr<GameHUD> oldHud = game().hud;
  // The grill slides out in four frames; the lobby opens in the fourth, as the day's last.
  floor.world.frames(3);
  EXPECT_FALSE(lobby().isWaitingToEnd);
  floor.world.frames(1);
  ASSERT_TRUE(lobby().isWaitingToEnd);
  EXPECT_EQ(lobby().endingTimer, 1) << "counted from the first step of the slide in";
  EXPECT_EQ(floor.world.played("endofday.wav"), 1);
  EXPECT_EQ(game().soundManager->playingWhichTrack, "grill") << "no music change";
  EXPECT_EQ(game().soundManager->fadingWhichTrack, "none");
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  EXPECT_EQ(lobby().endingTimer, 4) << "four steps in from the left";
  EXPECT_FALSE(hud().clip->findByPath("station_right_btn")->visible) << "no way out of the closing lobby";
  EXPECT_EQ(hud().whichContextTraining, "none");
  EXPECT_FALSE(game().userData->hasTrained("ribbon"));

  // Paused frames do not count.
  game().isPaused = true;
  floor.world.frames(30);
  game().isPaused = false;
  // With the timer at 4 and a maximum of 80 this runs 75 frames and stops at 79, so the single
  // frame after it is the eightieth. The 30 paused frames must have left the 4 unchanged.
  floor.world.frames(lobby().endingTimerMax - lobby().endingTimer - 1);
  EXPECT_FALSE(game().dayIsOver);
  floor.world.frames(1);
  EXPECT_TRUE(game().dayIsOver) << "80 frames after the slide in began";
  EXPECT_TRUE(lobby().readyToEnd);
  EXPECT_EQ(hud().currentStation, "order");
  EXPECT_TRUE(lobby().isDeactivating);
  EXPECT_EQ(lobby().transitionDir, -1);
  // Read before the slide out ends, because banking the day advances currentDay inside the last
  // step.
  const int day = game().userData->currentDay;
  // Four steps out to the left; the day ends inside the last one.
  floor.world.frames(3);
  EXPECT_TRUE(oldLobby.lock() && !oldLobby.lock()->isDestroyed());
  floor.world.frames(1);
  // Passes if the HUD is freed or merely destroyed. The day ends inside the lobby's own update, so
  // the old objects may still be held until that frame has finished; freeing is checked two frames
  // later.
  EXPECT_FALSE(oldHud.lock() && !oldHud.lock()->isDestroyed()) << "the HUD went with the day";
  EXPECT_FALSE(oldLobby.lock() && !oldLobby.lock()->isDestroyed()) << "so did the lobby";
  EXPECT_EQ(game().userData->currentDay, day + 1) << "the day was banked and saved";
  EXPECT_EQ(game().userData->loadLabelsForSlot(1)->day, day + 1);
  ASSERT_TRUE(game().hud) << "the next day is set up";
  EXPECT_NE(game().hud, oldHud.lock());
  floor.world.frames(2);
  EXPECT_TRUE(oldHud.expired()) << "freed after the frame";
  EXPECT_TRUE(oldLobby.expired());
}

}  // namespace
}  // namespace ph::test
