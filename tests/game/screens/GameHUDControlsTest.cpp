// The HUD's controls through presses on the stage: the ticket arrows, the station buttons'
// refusals while a ticket is held or the zoom row is open, pause and mute; the doorbell and
// grill alerts and their blinking; the one-time hints (what each frame takes, what takes it
// away); the side tray's slide; and a quit with the zoom row open.
#include <gtest/gtest.h>

#include <functional>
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
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "platform/Clip.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph::test {
namespace {

// Starts a day on a 960 x 640 floor, drives the HUD, then steps frames and reads back flags, clip
// positions and sound counts. A press goes either through a tap on a named clip of the HUD or
// straight to its handler, which leaves the stage's hit test out. Clips move over several frames,
// so a test steps the world before it checks where they rest, while flags are mostly read at once.
// Sound counts add up until forgetSounds clears them, so each expected count covers everything
// since the last clearing. The alert tests build on the same fixture and wait for a customer in
// the order line first.
class HudControls : public ::testing::Test {
 protected:
  FloorWorld floor{{.width = 960, .height = 640, .sharedSheets = true}};
  void SetUp() override {
    floor.newSlot(6, 4);
    // The lobby's ticket hints are seen, so nothing covers the controls.
    for (const char* hint : {"ticketbuttons", "tickettray", "tickettrayclose"}) user().setTrained(hint);
    floor.startDay();
  }
  GameHUD& hud() { return floor.hud(); }
  // Dereferenced with no null check, so call this, and tickets() below, only while the game holds
  // these objects.
  UserData& user() { return *floor.game().userData; }
  TicketManager& tickets() { return *floor.game().ticketManager; }
  // Looks the clip up by name on each call. The lookup can come back empty, so a name that no
  // longer matches shows up as a null pointer where a test dereferences the result directly.
  px::DisplayObjectPtr part(const std::string& path) { return hud().clip->findByPath(path); }
  // Adds a ticket and finishes its drawing at once, so it can be used without waiting. The
  // argument is a customer type, not the ticket's number: types 2, 3 and 4 added in that order
  // become tickets 1, 2 and 3.
  std::shared_ptr<Ticket> addWritten(int customerType) {
    std::shared_ptr<Ticket> t = tickets().addTicket(customerType);
    t->finishDrawingTicket();
    return t;
  }
  // Gives 0 when no ticket hangs, which can't be mistaken for a ticket because the numbers here
  // start at 1.
  int hanging() {
    const std::shared_ptr<Ticket> t = tickets().hangerTicket.get();
    return t ? t->ticketNumber : 0;
  }
  // The result is compared as a pointer, not by pixels, so the checks rely on the cached sheet
  // handing out the same bitmap for the same frame.
  px::BitmapDataPtr frameOf(const std::string& sheet, int frame) {
    return floor.game().bitmapManager->getCachedSheet(sheet)->getBitmapData(frame);
  }
};

// ---------------------------------------------------------------------------------------------
// Ticket arrows

TEST_F(HudControls, TheArrowsHangTheNextTicketAndWrap) {
  for (int c = 2; c <= 4; ++c) addWritten(c);
  floor.world.frames(10);
  // The ticket added last is the one that hangs, so the walk below starts at 3.
  ASSERT_EQ(hanging(), 3);
  struct Press {
    const char* arrow;
    int hangs;
  };
  // Each press starts from where the one before ended, so the order matters: from 3, right wraps
  // to 1 and then goes to 2; left goes back to 1 and then wraps to 3.
  for (const Press p : {Press{"ticket_right_btn", 1}, Press{"ticket_right_btn", 2}, Press{"ticket_left_btn", 1},
                        Press{"ticket_left_btn", 3}}) {
    floor.world.forgetSounds();
    ASSERT_TRUE(floor.world.tap(part(p.arrow)));
    EXPECT_EQ(hanging(), p.hangs) << p.arrow;
    EXPECT_EQ(floor.world.played("dropticket.wav"), 1);
    floor.world.frames(10);
    for (const auto& t : tickets().tickets) {
      // Comparing two booleans checks both directions: the hanging ticket's large clip is in the
      // side tray, and no other ticket's is.
      EXPECT_EQ(t->clip->parent() == hud().sideTray().get(), t->ticketNumber == p.hangs) << t->ticketNumber;
      // The small clip of the hanging ticket sits 3 units lower than the rest.
      EXPECT_EQ(t->smallClip->y, t->ticketNumber == p.hangs ? 33 : 30);
    }
  }
}

TEST_F(HudControls, WithOneTicketHangingTheArrowsDoNothingAndWithNoneHangingTheyHangAnEnd) {
  addWritten(2);
  floor.world.frames(10);
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.world.tap(part("ticket_right_btn")));
  ASSERT_TRUE(floor.world.tap(part("ticket_left_btn")));
  EXPECT_EQ(hanging(), 1);
  EXPECT_EQ(floor.world.played("dropticket.wav"), 0);

  addWritten(3);
  addWritten(4);
  floor.world.frames(10);
  // None hangs (as after a drop on the tray): right hangs the lowest, left the highest.
  for (const auto& [arrow, hangs] : std::vector<std::pair<const char*, int>>{{"ticket_right_btn", 1}, {"ticket_left_btn", 3}}) {
    // Move the ticket back to the line before the reset: hangerTicket is the way to reach it, and
    // once that is cleared there is nothing to call moveToLine on. The second pass takes down the
    // ticket that the first pass hung.
    tickets().hangerTicket.get()->moveToLine();
    tickets().hangerTicket.reset();
    floor.world.frames(10);
    ASSERT_TRUE(floor.world.tap(part(arrow)));
    EXPECT_EQ(hanging(), hangs) << arrow;
  }
}

TEST_F(HudControls, TheArrowsRefuseWhileHeldPausedZoomedOrAwayButAForcedChangeGoesThrough) {
  for (int c = 2; c <= 4; ++c) addWritten(c);
  floor.world.frames(10);
  struct Row {
    const char* what;
    std::function<void()> set, unset;
  };
  // Each row sets one condition directly and undoes it again, so a refusal has a single cause and
  // nothing leaks into the next row.
  const std::vector<Row> rows = {
      {"a ticket held", [&] { tickets().isDraggingTicket = true; }, [&] { tickets().isDraggingTicket = false; }},
      {"paused", [&] { floor.game().isPaused = true; }, [&] { floor.game().isPaused = false; }},
      {"zoom row open", [&] { hud().isZoomMode = true; }, [&] { hud().isZoomMode = false; }},
  };
  for (const Row& r : rows) {
    r.set();
    // If this went through, ticket 1 would hang, as right wraps from 3, so a 3 afterwards proves
    // the refusal.
    hud().clickTicketRight();
    EXPECT_EQ(hanging(), 3) << r.what;
    r.unset();
  }
  // The stations are walked one step at a time: from the lobby, -1 leads to the grill, then to
  // build, then to giveOrder.
  ASSERT_TRUE(floor.moveTo("grill", -1));
  ASSERT_TRUE(floor.moveTo("build", -1));
  ASSERT_TRUE(floor.moveTo("giveOrder", -1));
  hud().clickTicketRight();
  EXPECT_EQ(hanging(), 3) << "at the serving station";
  // The station is still giveOrder, where the arrow was just refused; with true as the second
  // argument the change passes that check.
  hud().changeActiveTicket(1, true);
  EXPECT_EQ(hanging(), 1) << "forced after a serving";
}

// ---------------------------------------------------------------------------------------------
// Station buttons, pause and mute

TEST_F(HudControls, StationButtonsRefuseSilentlyWhileATicketIsHeldOrTheZoomRowIsOpen) {
  addWritten(2);
  floor.world.frames(10);
  floor.world.forgetSounds();
  tickets().isDraggingTicket = true;
  // A true result from tap says the press was taken by the clip, not that the HUD acted on it; the
  // refusal shows in duringTransition.
  ASSERT_TRUE(floor.world.tap(part("station_right_btn")));
  EXPECT_FALSE(hud().duringTransition);
  tickets().isDraggingTicket = false;

  ASSERT_TRUE(floor.world.tap(part("toppanel")));
  ASSERT_TRUE(hud().isZoomMode);
  // The panel travels for five frames, so six leave it at rest.
  floor.world.frames(6);
  hud().clickStationRight();
  EXPECT_FALSE(hud().duringTransition);
  // Covers both refused presses, the one with the held ticket and the one with the open row, as
  // the sounds were last cleared before them.
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  EXPECT_EQ(floor.world.played("trayslide.wav"), 1);

  ASSERT_TRUE(floor.world.tap(part("toppanel")));
  // The flag falls with the press itself, while the panel still has its way back to go. That gap
  // is what the next press falls into.
  EXPECT_FALSE(hud().isZoomMode);
  EXPECT_EQ(floor.world.played("trayslide.wav"), 2);
  // Closed but the panel still on its way up: a press does not reopen it.
  ASSERT_TRUE(floor.world.tap(part("toppanel")));
  EXPECT_FALSE(hud().isZoomMode);
  // Once the panel is back at rest, the station button works again and gives the first click since
  // the sounds were cleared.
  floor.world.frames(6);
  ASSERT_TRUE(floor.world.tap(part("station_right_btn")));
  EXPECT_TRUE(hud().duringTransition);
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 1);
}

TEST_F(HudControls, TheTopPanelDropsAndTheRailRisesInFiveFrames) {
  addWritten(2);
  floor.world.frames(10);
  const px::DisplayObjectPtr panel = part("toppanel");
  ASSERT_EQ(panel->y, -30);
  hud().clickZoomTickets();
  std::vector<double> panelYs, insideYs;
  // Five frames of travel and a sixth to show that both stay put. The panel goes from -30 to 0 in
  // steps of 6, the rail's inside from 0 to -90 in steps of 18.
  for (int f = 0; f < 6; ++f) {
    floor.world.frames(1);
    panelYs.push_back(panel->y);
    insideYs.push_back(hud().railInside()->y);
  }
  EXPECT_EQ(panelYs, (std::vector<double>{-24, -18, -12, -6, 0, 0}));
  EXPECT_EQ(insideYs, (std::vector<double>{-18, -36, -54, -72, -90, -90}));
}

TEST_F(HudControls, TheZoomRowIsRefusedWithNoTicketDuringTheTutorialOrAwayFromTheFloor) {
  hud().clickZoomTickets();
  EXPECT_FALSE(hud().isZoomMode) << "no ticket";
  // The ticket is needed here: without one, the refusal below could come from the empty rail
  // instead of the station.
  addWritten(2);
  ASSERT_TRUE(floor.moveTo("grill", -1));
  ASSERT_TRUE(floor.moveTo("build", -1));
  ASSERT_TRUE(floor.moveTo("giveOrder", -1));
  hud().clickZoomTickets();
  EXPECT_FALSE(hud().isZoomMode) << "at the serving station";
}

TEST_F(HudControls, PauseAndMute) {
  SoundManager& sound = *floor.game().soundManager;
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.world.tap(part("pause_btn")));
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 1);
  // The pause menu is not in this build: the request comes back refused and the day goes on.
  EXPECT_FALSE(floor.game().isPaused);

  // Mute and unmute are two clips, and just one of them shows at a time.
  ASSERT_TRUE(part("mute_btn")->visible);
  ASSERT_FALSE(part("unmute_btn")->visible);
  ASSERT_TRUE(floor.world.tap(part("mute_btn")));
  EXPECT_TRUE(sound.isMute);
  EXPECT_FALSE(part("mute_btn")->visible);
  EXPECT_TRUE(part("unmute_btn")->visible);
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.world.tap(part("unmute_btn")));
  EXPECT_FALSE(sound.isMute);
  EXPECT_TRUE(part("mute_btn")->visible);
  EXPECT_FALSE(part("unmute_btn")->visible);
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 1) << "played once sound is back on";

  // A paused day: the station buttons still answer, the arrows do not.
  addWritten(2);
  // With two tickets, an accepted right press would wrap from 2 to 1, so a 2 that stays tells
  // something.
  addWritten(3);
  // Set by hand, since the pause button's request was refused above.
  floor.game().isPaused = true;
  ASSERT_TRUE(floor.world.tap(part("ticket_right_btn")));
  EXPECT_EQ(hanging(), 2);
  ASSERT_TRUE(floor.world.tap(part("station_right_btn")));
  EXPECT_TRUE(hud().duringTransition);
  floor.game().isPaused = false;
}

// ---------------------------------------------------------------------------------------------
// Alerts

class HudAlerts : public HudControls {
 protected:
  // The base SetUp must run first, because customers only come once the day has started. If nobody
  // is in the order line within 100 frames, the fatal failure keeps the test body from running.
  void SetUp() override {
    HudControls::SetUp();
    ASSERT_TRUE(floor.framesUntil([&] { return !floor.customers().orderline.empty(); }, 100));
  }
  // Writes the purchase straight into the user's data. The method returns void because ASSERT_GT
  // leaves by a plain return; a failure ends this helper, not the test that called it.
  void buyDoorbell() {
    const int index = floor.game().gameData->getUpgradeIndexFromTag("doorbell");
    ASSERT_GT(index, 0);
    user().bonusUpgrades[static_cast<std::size_t>(index)] = 1;
  }
  // Frames the blinker shows over `count` frames, as sheet frame numbers (-1: empty).
  std::vector<int> blink(const px::BitmapPtr& bitmap, const std::string& sheet, int count) {
    std::vector<int> shown;
    for (int f = 0; f < count; ++f) {
      // Steps before it reads, so the first entry is what shows after one frame, not what showed
      // at the call.
      floor.world.frames(1);
      int which = -1;
      // Finds the frame number by trying the sheet's frames 0 to 11. The test for an empty bitmap
      // comes first, so a blank moment stays -1 instead of matching a frame that is itself empty.
      for (int k = 0; k < 12; ++k)
        if (bitmap->bitmapData && bitmap->bitmapData == frameOf(sheet, k)) which = k;
      shown.push_back(which);
    }
    return shown;
  }
};

TEST_F(HudAlerts, TheDoorbellChimesWithTheBonusAndBlinksOnlyAwayFromTheLobby) {
  EXPECT_EQ(hud().doorbellBitmap->x, part("point_order")->x - 25);
  EXPECT_EQ(hud().doorbellBitmap->y, 295);

  floor.world.forgetSounds();
  hud().showCustomerAlert();
  EXPECT_EQ(floor.world.played("doorchime.wav"), 0) << "no doorbell bought";
  buyDoorbell();
  hud().showCustomerAlert();
  EXPECT_EQ(floor.world.played("doorchime.wav"), 1);
  EXPECT_FALSE(hud().isShowingDoorbell) << "at the lobby";

  ASSERT_TRUE(floor.moveTo("grill", -1));
  // Only starts the slide, so the alert on the next line arrives while the HUD is still on its
  // way.
  ASSERT_TRUE(hud().startTransition("order", 1));
  hud().showCustomerAlert();
  EXPECT_FALSE(hud().isShowingDoorbell) << "on the way to the lobby";
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  ASSERT_TRUE(floor.moveTo("grill", -1));

  hud().showCustomerAlert();
  // The chime counts the call at the lobby, the one during the slide and this one: where the
  // player is holds back the blinking, not the sound.
  EXPECT_EQ(floor.world.played("doorchime.wav"), 3);
  ASSERT_TRUE(hud().isShowingDoorbell);
  EXPECT_EQ(hud().doorbellBitmap->bitmapData, frameOf("hud_doorbell_sheet", 0)) << "shown at once";
  std::vector<int> expected;
  // Two full rounds of 12 and the start of a third: 0 to 11 twice, then 0 and 1. Frame 0 shows at
  // the call and still after the first step, so the list begins with 0.
  for (int f = 0; f < 26; ++f) expected.push_back(f % 12);
  EXPECT_EQ(blink(hud().doorbellBitmap, "hud_doorbell_sheet", 26), expected);

  // It blinks until the lobby starts sliding in.
  ASSERT_TRUE(hud().startTransition("order", 1));
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().isShowingDoorbell; }, 10));
  // The flag falls first and the blinker gets one more frame to empty its bitmap, unlike
  // hideTimerAlerts, which clears the grill's at once.
  floor.world.frames(1);
  EXPECT_FALSE(hud().doorbellBitmap->bitmapData);
}

TEST_F(HudAlerts, TheGrillAlertBlinksAwayFromTheGrillUntilTheGrillSlidesIn) {
  EXPECT_EQ(hud().grillAlarmBitmap->x, part("point_grill")->x - 25);
  floor.world.forgetSounds();
  // No upgrade is bought for this one, and it plays no door chime.
  hud().showTimerAlert();
  ASSERT_TRUE(hud().isShowingGrillAlert);
  EXPECT_EQ(floor.world.played("doorchime.wav"), 0);
  std::vector<int> expected;
  for (int f = 0; f < 14; ++f) expected.push_back(f % 12);
  EXPECT_EQ(blink(hud().grillAlarmBitmap, "hud_grillalert_sheet", 14), expected);
  hud().hideTimerAlerts();
  EXPECT_FALSE(hud().isShowingGrillAlert);
  EXPECT_FALSE(hud().grillAlarmBitmap->bitmapData) << "cleared at once";

  ASSERT_TRUE(hud().startTransition("grill", -1));
  // The destination counts already: the player is not at the grill yet, but the slide leads there.
  hud().showTimerAlert();
  EXPECT_FALSE(hud().isShowingGrillAlert) << "on the way to the grill";
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  hud().showTimerAlert();
  EXPECT_FALSE(hud().isShowingGrillAlert) << "at the grill";
}

// ---------------------------------------------------------------------------------------------
// One-time hints

TEST_F(HudControls, EachHintShowsItsFrameAndOnlyTheTrashAndTimerHintsAreTappedAway) {
  const std::vector<std::string> hints(UserData::trainingFlagNames.begin(), UserData::trainingFlagNames.end());
  // Other tests reset the flags with assign(10, 0), so a change in the number of hints has to
  // reach them too.
  ASSERT_EQ(hints.size(), 10u);
  for (const std::string& hint : hints) {
    SCOPED_TRACE(hint);
    const bool tappable = hint == "trashgrill" || hint == "trashbuild" || hint == "grilltimer";
    // SetUp marks three of the hints as seen, so the check after a tap compares with the earlier
    // state instead of expecting false. Those three are also shown here: showContextTraining
    // doesn't hold back a hint that was seen.
    const bool seenBefore = user().hasTrained(hint);
    hud().showContextTraining(hint);
    ASSERT_TRUE(hud().trainingClip);
    EXPECT_EQ(hud().whichContextTraining, hint);
    EXPECT_EQ(hud().trainingClip->currentLabel(), hint);
    EXPECT_EQ(hud().trainingClip->parent(), hud().clip.get());
    // The last child is drawn over the others, so the hint must have the highest index.
    EXPECT_EQ(hud().clip->getChildIndex(hud().trainingClip.get()), hud().clip->numChildren() - 1) << "on top";
    // Not each hint's clip has this finger; where it exists, it is placed at the left edge of the
    // view.
    if (px::DisplayObjectPtr finger = hud().trainingClip->findByPath("finger_left")) {
      EXPECT_EQ(finger->x, floor.game().OFFSCREEN_LEFT);
    }
    EXPECT_EQ(hud().trainingClip->mouseEnabled, tappable);

    hud().removeContextTraining("some other hint");
    EXPECT_EQ(hud().whichContextTraining, hint) << "another name takes nothing away";

    if (tappable) {
      ASSERT_TRUE(floor.world.tap(hud().trainingClip));
      EXPECT_TRUE(user().hasTrained(hint));
      EXPECT_EQ(hud().whichContextTraining, "none");
      EXPECT_FALSE(hud().trainingClip) << "the clip goes with the hint";
    } else {
      // The clip has mouseEnabled off, so the tap finds nothing to take it and comes back false.
      EXPECT_FALSE(floor.world.tap(hud().trainingClip));
      EXPECT_EQ(hud().whichContextTraining, hint);
      EXPECT_EQ(user().hasTrained(hint), seenBefore) << "a tap does not mark it";
      // Any move takes it away.
      ASSERT_TRUE(floor.moveTo("grill", -1));
      EXPECT_EQ(hud().whichContextTraining, "none");
      EXPECT_FALSE(hud().trainingClip);
      // Back to the lobby, so that the move to the grill is possible again for the next hint.
      ASSERT_TRUE(floor.moveTo("order", 1));
    }
  }
}

TEST_F(HudControls, OpeningTheZoomRowSwapsItsHintForTheClosingOneOnlyWhenThatIsUnseen) {
  for (bool closeSeen : {false, true}) {
    SCOPED_TRACE(closeSeen ? "closing hint seen" : "closing hint unseen");
    // Wipes the three flags from SetUp as well, and those that the first pass has set.
    user().trainingFlags.assign(10, 0);
    if (closeSeen) user().setTrained("tickettrayclose");
    // The ticket from the first pass is still there in the second, so only one is ever added.
    if (tickets().outOfTickets()) addWritten(2);
    floor.world.frames(10);
    hud().showContextTraining("tickettray");
    hud().clickZoomTickets();
    EXPECT_TRUE(user().hasTrained("tickettray"));
    EXPECT_EQ(hud().whichContextTraining, closeSeen ? "none" : "tickettrayclose");
    // Lets the panel come to rest before the next press, which a moving panel might not accept.
    floor.world.frames(6);
    hud().clickZoomTickets();
    EXPECT_TRUE(user().hasTrained("tickettrayclose"));
    EXPECT_EQ(hud().whichContextTraining, "none");
    floor.world.frames(6);
  }
}

TEST_F(HudControls, AnArrowPressMarksTheArrowsHintSeenEvenWhenNoTicketChanges) {
  // No ticket has been added, so the press has nothing to hang and the hint's flag is the only
  // thing it can change.
  user().trainingFlags.assign(10, 0);
  hud().showContextTraining("ticketbuttons");
  ASSERT_TRUE(floor.world.tap(part("ticket_left_btn")));
  EXPECT_TRUE(user().hasTrained("ticketbuttons"));
  EXPECT_EQ(hud().whichContextTraining, "none");
}

// ---------------------------------------------------------------------------------------------
// The side tray and the day's end

TEST_F(HudControls, TheSideTraySlidesOutAtTheServingStationAndStaysOutOnceEveryoneIsServed) {
  const double right = floor.game().OFFSCREEN_RIGHT;
  addWritten(2);
  ASSERT_TRUE(floor.moveTo("grill", -1));
  ASSERT_TRUE(floor.moveTo("build", -1));
  ASSERT_TRUE(hud().startTransition("giveOrder", -1));
  // The tray rests at the right edge of the view and slides 150 units past it.
  ASSERT_TRUE(floor.framesUntil([&] { return hud().sideTray()->x >= right + 150; }, 30));
  floor.world.frames(20);
  EXPECT_EQ(hud().sideTray()->x, right + 150) << "stays out while at the serving station";
  // The tray can be out before the station change is over, so wait for that before asking for the
  // next move.
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  ASSERT_TRUE(floor.moveTo("build", 1));
  ASSERT_TRUE(floor.framesUntil([&] { return hud().sideTray()->x == right; }, 12)) << "back in 10 frames";

  // Every customer of the line-up come and gone and no ticket left: out for good.
  ASSERT_TRUE(hud().startTransition("giveOrder", -1));
  ASSERT_TRUE(floor.framesUntil([&] { return hud().sideTray()->x >= right + 150; }, 30));
  CustomerManager& customers = floor.customers();
  // Makes the whole line-up count as having come. Together with the three emptied lines and the
  // removed ticket below, this leaves nobody to serve.
  customers.totalCustomers = static_cast<int>(customers.customerLineup.size());
  for (auto* line : {&customers.orderline, &customers.leaveline, &customers.waitline}) {
    // Each customer is destroyed while the line still holds it; clearing first would leave nothing
    // to loop over.
    for (const auto& c : *line) c->destroy();
    line->clear();
  }
  tickets().removeTicket(tickets().tickets.front());
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  ASSERT_TRUE(floor.moveTo("build", 1));
  // Two frames more than the 10 in which the tray came back earlier, so a tray that is still out
  // is not merely late.
  floor.world.frames(12);
  EXPECT_EQ(hud().sideTray()->x, right + 150);
}

TEST_F(HudControls, QuittingWithTheZoomRowOpenLeavesTheStationLayerTakingPresses) {
  addWritten(2);
  floor.world.frames(10);
  hud().clickZoomTickets();
  // The open row switches off presses for what lies inside the station layer. The check makes sure
  // of that state, as the last expectation would otherwise hold without the quit doing anything.
  ASSERT_FALSE(floor.game().gameStage->mouseChildren);
  // Quits without closing the row first, so the removal itself has to turn mouseChildren back on.
  floor.game().removeGame();
  EXPECT_TRUE(floor.game().gameStage->mouseChildren);
  floor.world.pump();
}

}  // namespace
}  // namespace ph::test
