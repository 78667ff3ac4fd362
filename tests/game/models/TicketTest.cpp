// Order tickets: the plain rules (pieces, covers, rail slots, the zoom row's places, the
// shrinking near the tray, the drop on the tray, who may be picked up, which ticket the
// arrows hang next) and the tickets of a day on the generated art: numbering, drawing, the
// rail with 1 to 8 tickets, the zoom row with 1 to 8, and the ways a ticket can go while
// something still holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "core/Ref.h"
#include "data/CustomerOrder.h"
#include "floor/FloorWorld.h"
#include "managers/BitmapManager.h"
#include "managers/TicketManager.h"
#include "models/CachedBitmapSheet.h"
#include "models/Ticket.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"

namespace ph::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Plain rules

TEST(TicketRules, PiecesAndCovers) {
  struct Row {
    OrderLayer layer;
    const char* piece;
  };
  // Doneness matters for the patty alone: 2 is rare, 4 is medium, and 3, which is neither, gives
  // the same piece as 6. The other layers here keep their identifier.
  for (const Row& r : {Row{{"lettuce", 0}, "lettuce"}, Row{{"bun_heel", 0}, "bun_heel"}, Row{{"patty", 2}, "rare"},
                       Row{{"patty", 4}, "medium"}, Row{{"patty", 6}, "welldone"}, Row{{"patty", 3}, "welldone"}}) {
    EXPECT_EQ(Ticket::pieceName(r.layer), r.piece) << r.layer.identifier << " " << r.layer.doneness;
  }
  const std::vector<std::string> covers = {"redcover", "whitecover", "redcover", "whitecover", "redcover",
                                           "whitecover", "redcover", "whitecover", "redcovertop"};
  for (int row = 0; row < 9; ++row) EXPECT_EQ(Ticket::coverKind(row), covers[static_cast<std::size_t>(row)]) << row;
}

// Five tickets take 475 of 480, so the spare 5 is split and the row starts 2.5 in. Six take 570
// and would begin off the left edge if centred, so they start 6 in. On the wider view from -80 to
// 560 six fit again, 35 in from the left.
TEST(TicketRules, ZoomRowPlacesCentreWhileTheRowFitsElseStartSixIn) {
  struct Row {
    int count;
    double left, right;
    double firstX;  // anchor of place 0
  };
  // 95 a place; the anchor lies half a ticket (44.5) in from the place's left edge.
  for (const Row& r : {Row{1, 0, 480, 192.5 + 44.5}, Row{5, 0, 480, 2.5 + 44.5}, Row{6, 0, 480, 6 + 44.5},
                       Row{8, 0, 480, 6 + 44.5}, Row{6, -80, 560, -80 + 35 + 44.5}, Row{8, -80, 560, -80 + 6 + 44.5}}) {
    for (int i = 0; i < r.count; ++i) {
      EXPECT_DOUBLE_EQ(Ticket::zoomRowX(i, r.count, r.left, r.right), r.firstX + 95 * i)
          << r.count << " tickets on " << r.right - r.left << ", place " << i;
    }
  }
}

TEST(TicketRules, ZoomRowScrollsOnlyWhenAtLeastAsWideAsTheView) {
  struct Row {
    int tickets;
    double view;
    double x, width;
  };
  // The bounds are the range the row may travel to the left: eight tickets are 760 wide, so a view
  // of 480 gives x -280 and width 280, that is from -280 to 0. Height 0 with the given y keeps the
  // scroll level.
  for (const Row& r : {Row{3, 480, 0, 0}, Row{5, 480, 0, 0}, Row{6, 480, -90, 90}, Row{8, 480, -280, 280},
                       Row{6, 640, 0, 0}, Row{8, 640, -120, 120}}) {
    const px::Rect b = GameHUD::zoomScrollBoundsFor(95.0 * r.tickets, r.view, 7);
    EXPECT_EQ(b.x, r.x) << r.tickets << " on " << r.view;
    EXPECT_EQ(b.width, r.width) << r.tickets << " on " << r.view;
    EXPECT_EQ(b.y, 7);
    EXPECT_EQ(b.height, 0);
  }
}

TEST(TicketRules, ShrinksNearTheTrayAndDropsOnlyInsideItsBand) {
  struct Scale {
    double distance, scale;
  };
  // The scale climbs in a straight line from 0.46 at the tray to 1 at distance 120, so 60 gives
  // 0.46 + 0.27 = 0.73. Beyond 120 it stays 1.
  for (const Scale& s : {Scale{0, 0.46}, Scale{60, 0.73}, Scale{119, 0.46 + 0.54 * 119 / 120}, Scale{120, 1},
                         Scale{400, 1}}) {
    EXPECT_NEAR(Ticket::scaleNearTray(s.distance), s.scale, 1e-9) << s.distance;
  }
  struct Drop {
    px::Point anchor;
    bool hits;
  };
  // Tray at x 100, 80 wide: the band is 80 < x < 200, below y 160.
  for (const Drop& d : {Drop{{80, 200}, false}, Drop{{80.5, 200}, true}, Drop{{199.5, 200}, true},
                        Drop{{200, 200}, false}, Drop{{140, 160}, false}, Drop{{140, 160.5}, true}}) {
    // The band reaches 20 past each side of the tray, and its edges do not count: x 80, x 200 and
    // y 160 themselves all miss.
    EXPECT_EQ(Ticket::dropHitsTray(d.anchor, 100, 80, 320), d.hits) << d.anchor.x << "," << d.anchor.y;
  }
}

TEST(TicketRules, OnlyTheHangingTicketIsPickedUpAndOnlyWhenTheBurgerWaits) {
  struct Row {
    const char* what;
    Ticket::PickUpState state;
    bool picks;
  };
  const Ticket::PickUpState ready{"build", false, true, false, true, false};
  // Copies the ready state and breaks one condition, so each refused row shows that this condition
  // alone is enough to block the pick-up.
  auto with = [&](auto change) {
    Ticket::PickUpState s = ready;
    change(s);
    return s;
  };
  for (const Row& r : {
           Row{"all set", ready, true},
           Row{"not the hanging ticket", with([](auto& s) { s.hanging = false; }), false},
           Row{"at the grill", with([](auto& s) { s.station = "grill"; }), false},
           Row{"at the lobby", with([](auto& s) { s.station = "order"; }), false},
           Row{"during a move", with([](auto& s) { s.duringTransition = true; }), false},
           Row{"before the top bun", with([](auto& s) { s.burgerIsDone = false; }), false},
           Row{"zoom row open", with([](auto& s) { s.zoomOpen = true; }), false},
           Row{"on a tray", with([](auto& s) { s.onTray = true; }), false},
       }) {
    EXPECT_EQ(Ticket::canPickUp(r.state), r.picks) << r.what;
  }
}

// The answer is the nearest open number in the given direction, wrapping at the ends, or 0 when
// there is none besides the current one. A current of 0 means nothing hangs, so forward gives the
// lowest and back the highest. The current number need not be open: from 4 with 1 and 3 open,
// forward wraps to 1 and back gives 3.
TEST(TicketRules, TheArrowsGoToTheNextOpenNumberAndWrap) {
  struct Row {
    std::vector<int> open;
    int highest, current, direction;
    int next;  // 0: none
  };
  for (const Row& r : {
           Row{{2, 4, 5}, 5, 5, 1, 2},    // wraps to the lowest
           Row{{2, 4, 5}, 5, 2, -1, 5},   // wraps to the highest
           Row{{2, 4, 5}, 5, 2, 1, 4},
           Row{{2, 4, 5}, 5, 4, -1, 2},
           Row{{2, 4, 5}, 5, 0, 1, 2},    // none hangs: the lowest
           Row{{2, 4, 5}, 5, 0, -1, 5},   // none hangs: the highest
           Row{{3}, 3, 3, 1, 0},          // the only one already hangs
           Row{{3}, 3, 3, -1, 0},
           Row{{3}, 3, 0, 1, 3},
           Row{{3}, 3, 0, -1, 3},
           Row{{1, 3}, 4, 4, 1, 1},       // 4 lies on a tray
           Row{{1, 3}, 4, 4, -1, 3},
           Row{{}, 4, 0, 1, 0},
       }) {
    EXPECT_EQ(TicketManager::nextTicketNumber(r.open, r.highest, r.current, r.direction), r.next)
        << "from " << r.current << " by " << r.direction;
  }
}

// ---------------------------------------------------------------------------------------------
// Tickets of a day

class DayTickets : public ::testing::Test {
 protected:
  FloorWorld floor{{.width = 960, .height = 640, .sharedSheets = true}};
  // Runs before each test on a fresh fixture, so ticket numbers start from 1 every time.
  void SetUp() override {
    floor.newSlot(6, 4);
    floor.startDay();
  }
  TicketManager& tickets() { return *floor.game().ticketManager; }
  GameHUD& hud() { return floor.hud(); }
  std::shared_ptr<Ticket> add(int customerType = 2) { return tickets().addTicket(customerType); }
  // First frame of a sheet, or null when there is no such sheet. The tests compare the pointer
  // itself, so they check that a ticket uses the cached picture and not an equal copy.
  px::BitmapDataPtr frame0(const std::string& sheet) {
    CachedBitmapSheet* s = floor.game().bitmapManager->getCachedSheet(sheet);
    return s ? s->getBitmapData(0) : nullptr;
  }
};

TEST_F(DayTickets, NumberedInTurnHungAndOnTheirRailSlotsWithOneToEight) {
  for (int n = 1; n <= 8; ++n) {
    const std::shared_ptr<Ticket> t = add(n + 1);
    ASSERT_EQ(t->ticketNumber, n);
    EXPECT_EQ(tickets().ticketNumber, n);
    // Ten frames outlast the eight-frame slide onto the hanger, so the clips are at rest when
    // their places are read.
    floor.world.frames(10);
    ASSERT_EQ(tickets().tickets.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const Ticket& each = *tickets().tickets[static_cast<std::size_t>(i)];
      const bool newest = i == n - 1;
      // Slots are 22 apart starting at 27, so ticket 8 sits at 181. The hanging ticket's rail
      // picture is 3 lower than the rest.
      EXPECT_EQ(each.smallClip->x, 27 + 22 * i) << n << " tickets, #" << i + 1;
      EXPECT_EQ(each.smallClip->y, newest ? 33 : 30) << n << " tickets, #" << i + 1;
      EXPECT_EQ(each.smallClip->parent(), hud().railInside().get());
      // Only the hanging ticket is in the side tray; the others slid off and left it.
      EXPECT_EQ(each.clip->parent() == hud().sideTray().get(), newest) << n << " tickets, #" << i + 1;
    }
    EXPECT_TRUE(tickets().hangerTicket.refersTo(t.get()));
    EXPECT_EQ(t->clip->x, -50);
    EXPECT_EQ(t->clip->y, 153);
    EXPECT_TRUE(hud().hiliteArrow()->visible);
    EXPECT_EQ(hud().hiliteArrow()->x, t->smallClip->x);
  }
}

TEST_F(DayTickets, ASlideOntoTheHangerTakesEightFramesFromTheRight) {
  const std::shared_ptr<Ticket> t = add();
  EXPECT_EQ(t->clip->x, 44) << "starts beyond the visible right edge";
  int frames = 0;
  // The cap ends the loop if the move never finishes, so a stuck ticket fails the count below
  // instead of blocking the run.
  while (t->isMoving && frames < 20) {
    floor.world.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(t->clip->x, -50);
}

TEST_F(DayTickets, RowsAreDrawnFromTheBottomAndCoveredUntilSpoken) {
  const std::shared_ptr<Ticket> t = add(2);
  const std::size_t layers = t->order.size();
  ASSERT_GE(layers, 3u);
  // Has to stop the test on a mismatch, because the code below indexes coverParts by layer and
  // would read past the end of a shorter list.
  ASSERT_EQ(t->coverParts.size(), layers);
  for (std::size_t i = 0; i < layers; ++i) {
    const px::BitmapPtr& cover = t->coverParts[i];
    EXPECT_EQ(cover->parent(), t->clip.get());
    EXPECT_EQ(cover->x, -40);
    EXPECT_EQ(cover->y, 84 - 24 * static_cast<double>(i)) << "over row " << i;
    EXPECT_EQ(cover->bitmapData, frame0("ticket_" + Ticket::coverKind(static_cast<int>(i)) + "_sheet"));
  }
  // The large picture carries the rows: each row's band differs from the blank ticket.
  const px::BitmapDataPtr blank = frame0("ticket_big_sheet");
  ASSERT_TRUE(blank);
  for (std::size_t i = 0; i < 9; ++i) {
    // Rows are 24 high and row 0 starts at y 194, so this samples the middle of a row: 206 for row
    // 0, 14 for row 8. One pixel on that line unlike the blank counts as drawn, and rows beyond
    // the order must match the blank exactly.
    const int y = 194 - 24 * static_cast<int>(i) + 12;
    bool differs = false;
    for (int x = 6; x < 48 && !differs; ++x) differs = t->largeBitmapData->getPixel32(x, y) != blank->getPixel32(x, y);
    EXPECT_EQ(differs, i < layers) << "row " << i;
  }
  EXPECT_EQ(t->smallBitmap->bitmapData, frame0("ticket_small1_sheet")) << "the rail shows the blank until spoken";

  // Speaking row 1 takes the cover off that row alone; row 0 below it stays covered, so the rows
  // do not depend on being spoken in order.
  t->drawTicketDetails(1);
  EXPECT_TRUE(t->coverParts[0]->visible);
  EXPECT_FALSE(t->coverParts[1]->visible);
  t->drawTicketDetails(99);  // no such row: nothing
  // Finishing also clears the covers of rows that were not spoken, and it swaps the blank on the
  // rail for the ticket's own small picture.
  t->finishDrawingTicket();
  EXPECT_FALSE(t->isCovered());
  EXPECT_EQ(t->clip->numChildren(), 1) << "only the large picture is left";
  EXPECT_EQ(t->smallBitmap->bitmapData, t->smallBitmapData);
}

TEST_F(DayTickets, TheZoomRowSpreadsOneToEightAndGivesThemBack) {
  const double visible = floor.game().OFFSCREEN_RIGHT - floor.game().OFFSCREEN_LEFT;
  for (int n = 1; n <= 8; ++n) {
    // Tickets from earlier passes stay, so pass n opens the row with n of them. Opening and
    // closing repeatedly on the same HUD also shows that each close restored what the next open
    // relies on.
    add(n + 1)->finishDrawingTicket();
    floor.world.frames(10);
    hud().clickZoomTickets();
    ASSERT_TRUE(hud().isZoomMode) << n;
    floor.world.frames(12);
    EXPECT_EQ(hud().clip->findByPath("toppanel")->y, 0);
    EXPECT_EQ(hud().railInside()->y, -90);
    EXPECT_FALSE(floor.game().gameStage->mouseChildren) << "the station takes no presses";
    for (int i = 0; i < n; ++i) {
      const Ticket& t = *tickets().tickets[static_cast<std::size_t>(i)];
      EXPECT_EQ(t.clip->parent(), hud().zoomHolder().get());
      EXPECT_DOUBLE_EQ(t.clip->x, Ticket::zoomRowX(i, n, floor.game().OFFSCREEN_LEFT, floor.game().OFFSCREEN_RIGHT))
          << n << " tickets, place " << i;
      EXPECT_EQ(t.clip->y, 153);
    }
    const px::Rect bounds = hud().zoomScrollBounds;
    EXPECT_EQ(bounds.width, std::max(0.0, 95.0 * n - visible)) << n;

    hud().closeZoomTickets();
    floor.world.frames(12);
    EXPECT_EQ(hud().clip->findByPath("toppanel")->y, -30);
    EXPECT_FALSE(hud().zoomHolder()->visible);
    EXPECT_TRUE(floor.game().gameStage->mouseChildren);
    for (int i = 0; i < n; ++i) {
      const Ticket& t = *tickets().tickets[static_cast<std::size_t>(i)];
      const bool hanging = i == n - 1;
      // Only the last ticket added hangs. The others end with no parent for their large clip and
      // are seen just as rail pictures.
      EXPECT_EQ(t.clip->parent(), hanging ? hud().sideTray().get() : nullptr) << n << " tickets, #" << i + 1;
    }
  }
}

TEST_F(DayTickets, ATapInTheZoomRowHangsThatTicketButAScrollDoesNot) {
  for (int n = 0; n < 8; ++n) add(n + 2)->finishDrawingTicket();
  floor.world.frames(10);
  hud().clickZoomTickets();
  floor.world.frames(12);
  const std::shared_ptr<Ticket> second = tickets().tickets[1];
  // localToGlobal gives scaled stage coordinates while the simulated pointer takes logical ones,
  // so the app's offset is subtracted first and the upscale is divided out after.
  const px::Point at = second->clip->localToGlobal({0, 0});
  const px::Point logical = {(at.x - floor.game().appLeftOffset) / floor.game().upscaleAmount,
                             (at.y - floor.game().appTopOffset) / floor.game().upscaleAmount};

  // Dragged by 40 units: the row scrolls and nothing is chosen.
  floor.world.pressAt(logical);
  floor.world.moveTo({logical.x - 40, logical.y});
  floor.world.frames(1);
  floor.world.releaseAt({logical.x - 40, logical.y});
  // The holder follows the pointer one to one. Letting go after such a move must leave the row
  // open and ticket 8 on the hanger.
  EXPECT_EQ(hud().zoomHolder()->x, -40);
  EXPECT_GT(hud().zoomMovedX, 1);
  EXPECT_TRUE(hud().isZoomMode);
  EXPECT_EQ(tickets().hangerTicket.get()->ticketNumber, 8);

  // A tap where the ticket now is chooses it and closes the row.
  floor.world.forgetSounds();
  // The row has shifted 40 to the left, so the tap has to shift with it to land on the same
  // ticket.
  floor.world.pressAt({logical.x - 40, logical.y});
  floor.world.releaseAt({logical.x - 40, logical.y});
  // The mode and the hanging ticket change on the release itself, but the clip still has to fly,
  // so its parent and x are read only after 12 more frames.
  EXPECT_FALSE(hud().isZoomMode);
  EXPECT_TRUE(tickets().hangerTicket.refersTo(second.get()));
  EXPECT_EQ(second->smallClip->y, 33);
  EXPECT_EQ(tickets().tickets[7]->smallClip->y, 30);
  EXPECT_EQ(hud().hiliteArrow()->x, second->smallClip->x);
  EXPECT_EQ(floor.world.played("dropticket.wav"), 1);
  floor.world.frames(12);
  EXPECT_EQ(second->clip->parent(), hud().sideTray().get()) << "landed on the hanger";
  EXPECT_EQ(second->clip->x, -50);
}

// A zoom row opened and closed again at once, while a ticket was still on its way back to the
// hanger after a missed drop or still sliding off it after an arrow press: every ticket
// ends where the row's close sends it, not stranded in the hidden row.
TEST_F(DayTickets, AQuickOpenAndCloseOfTheZoomRowStrandsNoTicketStillMoving) {
  struct Case {
    const char* name;
    bool leaving;  // the older ticket was sliding off the hanger; else the hanging one was flying back
  };
  for (const Case& c : {Case{"flying back to the hanger", false}, Case{"sliding off the hanger", true}}) {
    tickets().setupManager();
    const std::shared_ptr<Ticket> older = add(2);
    const std::shared_ptr<Ticket> newer = add(3);
    older->finishDrawingTicket();
    newer->finishDrawingTicket();
    floor.world.frames(12);
    // The newer ticket hangs; it is the one still moving when the row opens.
    if (c.leaving) {
      // Plays an arrow press by hand: hangerTicket already names the older ticket when the two
      // slides begin, so the newer one is no longer the hanging ticket when the row opens and
      // closes.
      tickets().hangerTicket = older;
      older->moveToHanger(true);
      newer->moveToLine();
    } else {
      // Dropped away from the tray: it flies back from where it fell.
      newer->clip->x = -200;
      newer->clip->y = 260;
      newer->returnToHanger();
    }
    floor.world.frames(1);
    ASSERT_TRUE(newer->isMoving) << c.name;
    hud().clickZoomTickets();
    ASSERT_TRUE(hud().isZoomMode) << c.name;
    floor.world.frames(1);
    // The same call opens and closes the row, so this one closes it a single frame after it
    // opened.
    hud().clickZoomTickets();
    ASSERT_FALSE(hud().isZoomMode) << c.name;
    floor.world.frames(20);

    const std::shared_ptr<Ticket> hanging = tickets().hangerTicket.get();
    ASSERT_TRUE(hanging) << c.name;
    EXPECT_EQ(hanging->clip->parent(), hud().sideTray().get()) << c.name << ": the hanging ticket is on the hanger";
    EXPECT_EQ(hanging->clip->x, -50) << c.name;
    EXPECT_EQ(hanging->clip->scaleX, 1) << c.name;
    for (const std::shared_ptr<Ticket>& t : tickets().tickets) {
      // A ticket could have the right parent and still be marked as travelling to or from the row,
      // so the flags are checked as well.
      EXPECT_FALSE(t->isZooming || t->isUnzooming) << c.name << ", #" << t->ticketNumber;
      EXPECT_NE(t->clip->parent(), hud().zoomHolder().get()) << c.name << ", #" << t->ticketNumber;
    }
    EXPECT_EQ(hud().zoomHolder()->numChildren(), 0) << c.name;
    EXPECT_FALSE(hud().zoomHolder()->visible) << c.name;
    // Loops over a copy, because removeTicket takes entries out of the list and would invalidate
    // the iterators of a loop running on it directly.
    for (const std::shared_ptr<Ticket>& t : std::vector<std::shared_ptr<Ticket>>(tickets().tickets)) {
      tickets().removeTicket(t);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Going while held

TEST_F(DayTickets, TheZoomRowClosesWhenTheLastTicketGoes) {
  const std::shared_ptr<Ticket> only = add();
  floor.world.frames(10);
  hud().clickZoomTickets();
  ASSERT_TRUE(hud().isZoomMode);
  // Nothing here asks the row to close: removing the last ticket has to do it, or the station
  // would go on refusing presses with no ticket left to tap.
  tickets().removeTicket(only);
  EXPECT_TRUE(tickets().outOfTickets());
  EXPECT_FALSE(hud().isZoomMode);
  // Read before any frame runs: presses come back at once, and only the panel's way back to -30 is
  // given time.
  EXPECT_TRUE(floor.game().gameStage->mouseChildren) << "the station answers presses again";
  floor.world.frames(12);
  EXPECT_EQ(hud().clip->findByPath("toppanel")->y, -30);
  EXPECT_FALSE(hud().zoomHolder()->visible);
  // And the station buttons take presses again.
  EXPECT_TRUE(floor.world.tap(hud().clip->findByPath("station_right_btn")));
  EXPECT_TRUE(hud().duringTransition);
}

TEST_F(DayTickets, ATicketGoingMidDragLetsGoOfThePointer) {
  // This pointer keeps the object alive after the manager lets go of it, so its destroyed state
  // can still be read below.
  const std::shared_ptr<Ticket> t = add();
  floor.world.frames(10);
  // Called directly, since a plain tap on the ticket starts no drag on a day that has just begun.
  t->pickUp(0);
  ASSERT_TRUE(tickets().isDraggingTicket);
  ASSERT_TRUE(floor.world.stage().isDragging(t->clip.get()));
  tickets().removeTicket(t);
  EXPECT_TRUE(t->isDestroyed());
  EXPECT_FALSE(tickets().isDraggingTicket) << "the station buttons, arrows and trash answer again";
  EXPECT_FALSE(floor.world.stage().isDragging(t->clip.get()));
  floor.world.forgetSounds();
  floor.world.releaseAt({200, 200});
  EXPECT_EQ(floor.world.played("dropticket.wav"), 0) << "no release handler is left behind";
  floor.world.frames(2);
}

TEST_F(DayTickets, ARemoveAfterTheManagerIsGoneDoesNothing) {
  const std::shared_ptr<Ticket> held = add();
  // Two kinds of hold on the manager: the shared pointer keeps the object in memory past
  // removeGame, while the Ref reads as null once the manager is destroyed. The late removeTicket
  // below therefore reaches a live object whose list is already empty, and it has to leave it that
  // way.
  const std::shared_ptr<TicketManager> manager = floor.game().ticketManager;
  const Ref<TicketManager> ref = manager;
  floor.game().removeGame();
  EXPECT_TRUE(held->isDestroyed()) << "the manager destroyed its tickets";
  EXPECT_FALSE(ref.get());
  manager->removeTicket(held);  // as a burger handing its ticket back late
  EXPECT_TRUE(manager->tickets.empty());
  EXPECT_FALSE(manager->getNextTicket(0, 1));
  floor.world.pump();
}

TEST_F(DayTickets, RemovingOneTicketKeepsTheOthersSlots) {
  for (int n = 0; n < 3; ++n) add(n + 2);
  floor.world.frames(10);
  const std::shared_ptr<Ticket> hanging = tickets().tickets[2];
  tickets().removeTicket(hanging);
  // No other ticket takes the freed place: the hanger stays empty although two tickets are still
  // on the rail.
  EXPECT_FALSE(tickets().hangerTicket.get());
  EXPECT_FALSE(hanging->smallClip) << "its rail picture went with it";
  ASSERT_EQ(tickets().tickets.size(), 2u);
  EXPECT_EQ(tickets().tickets[0]->smallClip->x, 27);
  EXPECT_EQ(tickets().tickets[1]->smallClip->x, 49);
  // A ticket not in the list changes nothing.
  tickets().removeTicket(hanging);
  EXPECT_EQ(tickets().tickets.size(), 2u);
  // Two tickets remain, yet the next one is number 4: the number follows how many were handed out,
  // not the length of the list.
  EXPECT_EQ(add()->ticketNumber, 4) << "numbers are never reused";
}

TEST_F(DayTickets, APressAwayFromTheBuildStationStartsNoDrag) {
  const std::shared_ptr<Ticket> t = add();
  floor.world.frames(10);
  floor.world.forgetSounds();
  floor.world.tap(t->clip);
  EXPECT_FALSE(t->isDragging);
  EXPECT_FALSE(tickets().isDraggingTicket);
  // A drag that began and ended within the tap would also leave both flags false, so the grab
  // sound is counted as well.
  EXPECT_EQ(floor.world.played("grabticket.wav"), 0);
}

}  // namespace
}  // namespace ph::test
