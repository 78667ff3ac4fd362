// The moves between stations: the slide positions of every station at the stage fit's
// widths, the direction rule, the soft edges, the music each station selects, the HUD's
// state through a move, refused moves, the frame counts of the moves and the station
// buttons and markers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "floor/FloorWorld.h"
#include "managers/SoundManager.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/StationScreen.h"

namespace ph::test {
namespace {

using Positions = StationScreen::SlidePositions;

// The lobby and the other stations use different origins. The lobby's clip rests at the left
// visible bound, so its soft edges lie at 0 and at the full visible width. The others rest at 0
// with edges at the bounds themselves. For bounds -27 and 507 the lobby's right edge is 534, and
// 534 - 27 is again 507 on the stage.
struct FitCase {
  const char* name;
  // The bounds follow from the window size. 1024 by 600 is scaled by 600 / 320 = 1.875, which
  // shows 546.13 units, 33.07 beyond the stage on each side, rounded outward to -34 and 514. A
  // window narrower in shape than the stage gives 0 and 480, and the overhang stops at 80, so 2400
  // by 1080 has the bounds of 2160 by 1080.
  int windowWidth, windowHeight;
  double left, right;  // the visible bounds the stage fit gives
  Positions lobby, others;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// Uses checks that don't stop the test, so one failure reports all the positions that are off.
void expectPositions(const Positions& got, const Positions& want, const std::string& what) {
  EXPECT_EQ(got.shown, want.shown) << what;
  EXPECT_EQ(got.offLeft, want.offLeft) << what;
  EXPECT_EQ(got.offRight, want.offRight) << what;
  EXPECT_EQ(got.leftEdge, want.leftEdge) << what;
  EXPECT_EQ(got.rightEdge, want.rightEdge) << what;
}

// Rows of the stage fit's worked values: shown, off left, off right, left and right soft edge.
const FitCase FIT_CASES[] = {
    {"Plain480", 480, 320, 0, 480, {0, -640, 480, 0, 480}, {0, -560, 560, 0, 480}},
    {"Tablet800", 800, 480, -27, 507, {-27, -667, 507, 0, 534}, {0, -587, 587, -27, 507}},
    {"Tablet1024", 1024, 600, -34, 514, {-34, -674, 514, 0, 548}, {0, -594, 594, -34, 514}},
    {"Laptop1280x800", 1280, 800, -16, 496, {-16, -656, 496, 0, 512}, {0, -576, 576, -16, 496}},
    {"Phone1280x720", 1280, 720, -45, 525, {-45, -685, 525, 0, 570}, {0, -605, 605, -45, 525}},
    {"Square1024x768", 1024, 768, 0, 480, {0, -640, 480, 0, 480}, {0, -560, 560, 0, 480}},
    {"Notched2160", 2160, 1080, -80, 560, {-80, -720, 560, 0, 640}, {0, -640, 640, -80, 560}},
    {"Clamped2400", 2400, 1080, -80, 560, {-80, -720, 560, 0, 640}, {0, -640, 640, -80, 560}},
};

class SlidePositionsAtWidths : public ::testing::TestWithParam<FitCase> {};

TEST_P(SlidePositionsAtWidths, FollowTheVisibleBounds) {
  const FitCase& c = GetParam();
  // The calculation is static and needs no game. For bounds -27 and 507 the lobby's off positions
  // are -27 - 640 = -667 and 507, the others' -27 - 560 = -587 and 560 + 27 = 587.
  expectPositions(StationScreen::slidePositionsFor(true, c.left, c.right), c.lobby, "lobby");
  expectPositions(StationScreen::slidePositionsFor(false, c.left, c.right), c.others, "others");
}

// In the game: every station comes to rest where the table says, and at either off position
// nothing of the lobby (drawn by the art) lies inside the visible area.
TEST_P(SlidePositionsAtWidths, EveryStationRestsThereInTheGame) {
  const FitCase& c = GetParam();
  FloorWorld floor({.width = c.windowWidth, .height = c.windowHeight});
  floor.newSlot(3, 2);
  floor.startDay();
  // Asserted first, since the positions below mean nothing if the window didn't give the table's
  // bounds.
  ASSERT_EQ(floor.game().OFFSCREEN_LEFT, c.left);
  ASSERT_EQ(floor.game().OFFSCREEN_RIGHT, c.right);
  OrderScreen& lobby = floor.lobby();
  EXPECT_EQ(lobby.clip->x, c.lobby.shown);
  ASSERT_TRUE(floor.moveTo("grill", -1));
  EXPECT_EQ(lobby.clip->x, c.lobby.offLeft);
  // The room, drawn from the art over the widest view, lies wholly outside the view.
  const px::DisplayObjectPtr room = lobby.clip->findByPath("bgholder");
  // The room's bounds are relative to the lobby's clip, so the clip's x is added to compare them
  // with the visible bounds. It is a function because the clip has moved by the time of the second
  // use.
  const auto roomBounds = [&] {
    px::Rect r = room->getBounds();
    r.x += lobby.clip->x;
    return r;
  };
  EXPECT_EQ(roomBounds().width, 640);
  EXPECT_LE(roomBounds().x + roomBounds().width, c.left) << "the lobby off to the left shows nothing";
  EXPECT_EQ(floor.station("grill")->clip->x, c.others.shown);
  // From here each move is chosen for the station it sends away: to the build station leaves the
  // grill off to the left, back to the grill leaves the build station off to the right, and the
  // take-order view pushes the lobby off to the right.
  ASSERT_TRUE(floor.moveTo("build", -1));
  EXPECT_EQ(floor.station("grill")->clip->x, c.others.offLeft);
  ASSERT_TRUE(floor.moveTo("grill", 1));
  EXPECT_EQ(floor.station("build")->clip->x, c.others.offRight);
  ASSERT_TRUE(floor.moveTo("order", 1));
  ASSERT_TRUE(floor.moveTo("takeOrder", 1));
  EXPECT_EQ(lobby.clip->x, c.lobby.offRight);
  EXPECT_GE(roomBounds().x, c.right) << "off to the right shows nothing";
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Fit, SlidePositionsAtWidths, ::testing::ValuesIn(FIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

class StationMoves : public ::testing::Test {
 protected:
  // The tests start from a running day with the lobby at rest, as a transition can't be requested
  // while another is under way.
  void SetUp() override {
    floor.newSlot(3, 2);
    floor.startDay();
  }
  GameHUD& hud() { return floor.hud(); }
  OrderScreen& lobby() { return floor.lobby(); }
  // This size has no overhang, so the tests can use plain numbers: the lobby moves between 0, -640
  // and 480, the other stations between 0, -560 and 560.
  FloorWorld floor{{.width = 480, .height = 320}};
};

TEST_F(StationMoves, TheDayOpensWithTheLobbySlidingInFromTheRight) {
  // A second world is needed because the fixture's own has already played the opening slide in
  // SetUp.
  FloorWorld fresh{{.width = 480, .height = 320}};
  fresh.newSlot(3, 2);
  fresh.game().setupGame();
  // Pumps until the preloader is gone. The limit of 400 turns makes a preload that never ends fail
  // at the assertion below and not hang the run.
  for (int turn = 0; turn < 400 && fresh.game().preloadMC; ++turn) fresh.world.pump();
  ASSERT_FALSE(fresh.game().preloadMC);
  // startGame has run, no frame of the day yet: the lobby is placed and on its way.
  GameHUD& h = fresh.hud();
  OrderScreen& l = fresh.lobby();
  EXPECT_EQ(h.currentStation, "order");
  EXPECT_TRUE(h.duringTransition);
  EXPECT_TRUE(l.isActivating);
  EXPECT_EQ(l.clip->x, 480);
  ASSERT_TRUE(l.blurClip);
  EXPECT_EQ(l.blurClip->symbolName(), "blurLeftEdgeMC");
  EXPECT_EQ(l.blurClip->x, 0);
  EXPECT_EQ(fresh.world.musicTrack(), "order");
  const auto right = fresh.game().hud->clip->findByPath("station_right_btn");
  EXPECT_FALSE(right->visible) << "no station buttons until the lobby has arrived";
  // A slide moves 165 units a frame and stops at its target. From 480 the lobby reaches 315, then
  // 150, and the third step ends at 0.
  fresh.world.frames(2);
  EXPECT_TRUE(h.duringTransition);
  fresh.world.frames(1);
  EXPECT_FALSE(h.duringTransition) << "three steps over a 480-wide view";
  EXPECT_EQ(l.clip->x, 0);
  EXPECT_FALSE(l.blurClip);
  EXPECT_TRUE(right->visible);
}

TEST_F(StationMoves, ToTheGrillAndBackFollowsTheProtocol) {
  StationScreen& grill = *floor.station("grill");
  ASSERT_TRUE(hud().startTransition("grill", -1));
  // Leaving: the lobby names the current station until the grill starts sliding in.
  EXPECT_EQ(hud().currentStation, "order");
  EXPECT_TRUE(lobby().isDeactivating);
  EXPECT_EQ(lobby().blurClip->symbolName(), "blurRightEdgeMC") << "facing the station coming next";
  EXPECT_EQ(lobby().blurClip->x, 480);
  EXPECT_FALSE(hud().startTransition("build", -1)) << "a second request during a move is dropped";
  // The lobby needs four steps to its off position: -165, -330, -495 and then -640. In that same
  // frame the grill takes over and is placed at 560, but takes no step yet.
  floor.world.frames(4);
  EXPECT_FALSE(lobby().isActive);
  EXPECT_FALSE(lobby().clip->parent()) << "off the station layer";
  EXPECT_EQ(hud().currentStation, "grill");
  EXPECT_TRUE(grill.isActivating);
  EXPECT_EQ(grill.clip->x, 560);
  EXPECT_EQ(grill.blurClip->symbolName(), "blurLeftEdgeMC");
  EXPECT_EQ(grill.blurClip->x, 0);
  EXPECT_EQ(floor.game().gameStage->numChildren(), 1) << "one station clip at a time";
  // The grill's own four steps are 395, 230, 65 and 0.
  floor.world.frames(4);
  EXPECT_FALSE(hud().duringTransition);
  EXPECT_EQ(grill.clip->x, 0);
  // A stand-in grill tells its own steps (the game's grill has its own tests).
  TestStation* stand = floor.testStation("grill");
  // Null when the grill in use isn't a test station; the recorded steps are then skipped and the
  // rest of the test still holds.
  if (stand) {
    EXPECT_EQ(stand->steps, (std::vector<std::string>{"prepare", "beforeArrive", "arrive"}));
  }
  ASSERT_TRUE(floor.moveTo("order", 1));
  if (stand) {
    EXPECT_EQ(stand->steps.back(), "leave");
  }
  EXPECT_EQ(lobby().clip->x, 0);
}

struct DirectionCase {
  int direction;
  int expected;
};

TEST_F(StationMoves, EveryDirectionOtherThanOneMovesLeftAndEnds) {
  StationScreen& build = *floor.station("build");
  for (const DirectionCase c : {DirectionCase{1, 1}, {-1, -1}, {0, -1}, {2, -1}, {-7, -1}}) {
    // Called on the station directly, past the HUD, so the lobby remains the current and active
    // station, which the last two checks confirm.
    build.activateScreen(c.direction);
    EXPECT_EQ(build.transitionDir, c.expected) << c.direction;
    // Direction 1 moves everything to the right, so a station enters from the left at -560; any
    // other value enters from the right at 560.
    EXPECT_EQ(build.clip->x, c.expected == 1 ? -560 : 560) << c.direction;
    // Four steps of 165 cover the 560 units. The limit of six lets a slide that never ends fail
    // the next check and not loop for ever.
    for (int step = 0; step < 6 && build.isActivating; ++step) build.updateScreen();
    EXPECT_FALSE(build.isActivating) << "the slide in ends, direction " << c.direction;
    EXPECT_EQ(build.clip->x, 0);
    build.deactivateScreen(c.direction);
    EXPECT_EQ(build.transitionTargetX, c.expected == 1 ? 560 : -560) << c.direction;
    // Its end asks the HUD for the next station, which has none waiting: logged, nothing moves.
    for (int step = 0; step < 6 && build.isDeactivating; ++step) build.updateScreen();
    EXPECT_FALSE(build.isDeactivating) << "the slide out ends, direction " << c.direction;
    EXPECT_FALSE(build.isActive);
  }
  EXPECT_EQ(hud().currentStation, "order");
  EXPECT_TRUE(lobby().isActive);
}

TEST_F(StationMoves, EachStationSelectsItsMusicAsItStartsSlidingIn) {
  struct Move {
    const char* to;
    int direction;
    const char* music;
  };
  // The moves form one walk in which each starts where the one before ended, so the order of the
  // rows matters. The take-order view shares the lobby's track, and giving an order selects
  // "none".
  for (const Move m : {Move{"grill", -1, "grill"}, {"build", -1, "build"}, {"giveOrder", -1, "none"},
                       {"build", 1, "build"}, {"grill", 1, "grill"}, {"order", 1, "order"}, {"takeOrder", 1, "order"},
                       {"order", -1, "order"}}) {
    ASSERT_TRUE(floor.moveTo(m.to, m.direction)) << m.to;
    floor.world.frames(40);  // the cross-fade settles
    EXPECT_EQ(floor.game().soundManager->playingWhichTrack, m.music) << m.to;
  }
  EXPECT_EQ(StationScreen::musicTrackFor("ending"), "");
}

TEST_F(StationMoves, APressOnTheRightButtonAtTheLobbyEndsInTheEighthFrame) {
  const auto right = hud().clip->findByPath("station_right_btn");
  // Forgets the sounds of the day's start, so the single click counted below is this press.
  floor.world.forgetSounds();
  ASSERT_TRUE(floor.world.tap(right));
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 1);
  EXPECT_FALSE(right->visible) << "the buttons hide during the move";
  floor.world.frames(4);
  EXPECT_EQ(lobby().clip->x, -640);
  EXPECT_EQ(floor.station("grill")->clip->x, 560);
  // Four frames for the lobby to leave and four for the grill to come in: after seven the grill
  // stands at 65 and the move is still on.
  floor.world.frames(3);
  EXPECT_TRUE(hud().duringTransition);
  floor.world.frames(1);
  EXPECT_FALSE(hud().duringTransition);
  EXPECT_EQ(floor.station("grill")->clip->x, 0);
}

TEST_F(StationMoves, ThePressOnTheLeftButtonAtTheBuildStationEndsInTheSeventhFrame) {
  ASSERT_TRUE(floor.moveTo("grill", -1));
  ASSERT_TRUE(floor.moveTo("build", -1));
  ASSERT_TRUE(floor.world.tap(hud().clip->findByPath("station_left_btn")));
  // The build station takes four frames to go from 0 to 560. The grill enters at -560 in the
  // fourth and, being updated later in that frame, already steps to -395. Then -230 and -65
  // follow, and the seventh frame reaches 0.
  floor.world.frames(4);
  EXPECT_EQ(floor.station("build")->clip->x, 560);
  EXPECT_EQ(floor.station("grill")->clip->x, -395) << "updated after the build station, it moved already";
  floor.world.frames(2);
  EXPECT_TRUE(hud().duringTransition);
  floor.world.frames(1);
  EXPECT_FALSE(hud().duringTransition);
}

TEST_F(StationMoves, TheTakeOrderViewsReturnBringsTheLobbyInTwoFramesLater) {
  ASSERT_TRUE(floor.moveTo("takeOrder", 1));
  ASSERT_TRUE(hud().startTransition("order", -1));
  // The view slides out to -560 in four frames. The lobby has 480 units to cover and takes its
  // first step in the fourth frame, so 315, 150 and 0 end the move in the sixth.
  floor.world.frames(4);
  EXPECT_EQ(floor.game().takeOrderScreen->clip->x, -560);
  EXPECT_EQ(lobby().clip->x, 480 - 165) << "entered at 480 and stepped in the same frame";
  floor.world.frames(2);
  EXPECT_FALSE(hud().duringTransition);
  EXPECT_EQ(lobby().clip->x, 0);
}

TEST_F(StationMoves, StationButtonsAndMarkersFollowTheCurrentStation) {
  const px::ContainerPtr h = hud().clip;
  const auto left = std::dynamic_pointer_cast<px::Clip>(h->findByPath("station_left_btn"));
  const auto right = std::dynamic_pointer_cast<px::Clip>(h->findByPath("station_right_btn"));
  const auto hilite = h->findByPath("hilite");
  // A hidden button keeps its last label: the right one still reads "build" at the build station,
  // where it isn't shown. At the two stations without a marker both buttons are hidden.
  struct Row {
    const char* station;
    int direction;
    bool leftShown, rightShown;
    const char* leftLabel;
    const char* rightLabel;
    const char* marker;  // "" for none
  };
  for (const Row r : {Row{"grill", -1, true, true, "order", "build", "point_grill"},
                      {"build", -1, true, false, "grill", "build", "point_build"},
                      {"giveOrder", -1, false, false, "order", "grill", ""},
                      {"order", -1, false, true, "order", "grill", "point_order"},
                      {"takeOrder", 1, false, false, "order", "grill", ""}}) {
    ASSERT_TRUE(floor.moveTo(r.station, r.direction)) << r.station;
    EXPECT_EQ(left->visible, r.leftShown) << r.station;
    EXPECT_EQ(right->visible, r.rightShown) << r.station;
    EXPECT_EQ(left->currentLabel(), r.leftLabel) << r.station;
    EXPECT_EQ(right->currentLabel(), r.rightLabel) << r.station;
    for (const char* marker : {"point_order", "point_grill", "point_build"}) {
      const auto m = std::dynamic_pointer_cast<px::Clip>(h->findByPath(marker));
      // Frame 1 is the marker of the current station, frame 2 any other.
      EXPECT_EQ(m->currentFrame(), std::string(marker) == r.marker ? 1 : 2) << r.station << " " << marker;
    }
    // The first character tells whether a marker is named; for "" it is the closing zero, and the
    // highlight must then be parked far off the view at -10000.
    EXPECT_EQ(hilite->x, *r.marker ? h->findByPath(r.marker)->x : -10000) << r.station;
  }
}

TEST_F(StationMoves, ARefusedPressIsSilent) {
  // Started without a button, so a click heard afterwards could come only from the refused press.
  ASSERT_TRUE(hud().startTransition("grill", -1));
  floor.world.forgetSounds();
  hud().clickStationRight();  // during the move
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  // The move must be over before zoom mode is set, so that zoom mode alone is the reason for the
  // second refusal.
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  hud().isZoomMode = true;
  hud().clickStationRight();
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  EXPECT_EQ(hud().currentStation, "grill");
}

TEST_F(StationMoves, APausedGameFreezesASlide) {
  ASSERT_TRUE(hud().startTransition("grill", -1));
  floor.world.frames(2);
  // Two steps into the slide, with the lobby between its resting place and its off position.
  const double x = lobby().clip->x;
  floor.game().isPaused = true;
  // Ten frames would be enough for the whole eight-frame move if the slide weren't frozen. The six
  // frames left over then fit the limit of ten below.
  floor.world.frames(10);
  EXPECT_EQ(lobby().clip->x, x);
  floor.game().isPaused = false;
  ASSERT_TRUE(floor.framesUntil([&] { return !hud().duringTransition; }, 10));
  EXPECT_EQ(hud().currentStation, "grill");
}

TEST_F(StationMoves, AHiddenStationNeverMoves) {
  StationScreen& build = *floor.station("build");
  const double x = build.clip->x;
  // Stepping a station that is neither coming nor going must leave its clip where it is and not
  // put it on the stage.
  for (int i = 0; i < 5; ++i) build.updateScreen();
  EXPECT_EQ(build.clip->x, x);
  EXPECT_FALSE(build.clip->parent());
}

// The game's own factory lacks some kitchen stations still: moves there are refused, logged,
// and change nothing. The station buttons that lead there (the lobby's right one to the grill,
// the grill's right one to the build station) are refused the same way.
TEST(StationMovesInThisBuild, AMoveToAStationNotInTheBuildIsRefused) {
  const std::string absent = FloorWorld::firstStationNotBuilt();
  if (absent.empty()) GTEST_SKIP() << "every station is in the build";
  FloorWorld floor{{.width = 480, .height = 320, .testStations = false}};
  floor.newSlot(3, 2);
  floor.startDay();
  GameHUD& hud = floor.hud();
  // The button that leads there, from the station next to it.
  const bool byButton = absent == "grill" || absent == "build";
  const std::string from = absent == "build" ? "grill" : "order";
  if (from != "order") {
    ASSERT_TRUE(floor.moveTo(from, -1));
  }
  std::vector<std::string> warnings;
  // Collects the warnings in place of the normal output. The lambda holds a reference to the local
  // list, so the old output must be put back before the test ends. The checks in between don't
  // return early, which keeps that certain.
  const Tracer::Output old = Tracer::setOutput([&](int level, const std::string& text) {
    if (level == Tracer::WARN_LEVEL) warnings.push_back(text);
  });
  floor.world.forgetSounds();
  EXPECT_FALSE(hud.startTransition(absent, -1));
  if (byButton) hud.clickStationRight();
  EXPECT_FALSE(hud.startTransition("nowhere", 1));
  Tracer::setOutput(old);
  const std::string refused = "Transition to " + absent + " refused: this build has no such station.";
  std::vector<std::string> expected{refused};
  // The press takes the same path as the direct request, so the same text is expected a second
  // time, before the one for "nowhere".
  if (byButton) expected.push_back(refused);
  expected.push_back("Transition to nowhere refused: this build has no such station.");
  EXPECT_EQ(warnings, expected);
  EXPECT_EQ(hud.currentStation, from);
  EXPECT_FALSE(hud.duringTransition);
  EXPECT_EQ(floor.world.played("buttonclick.wav"), 0);
  EXPECT_TRUE(hud.clip->findByPath("station_right_btn")->visible);
  // Gives a slide that was started in spite of the refusal the frames to show itself.
  floor.world.frames(5);
  StationScreen& shown = *floor.station(from);
  EXPECT_TRUE(shown.isActive);
  EXPECT_FALSE(shown.isDeactivating);
}

// Pause, mute and the outer markers are laid out by the visible width.
TEST(HudLayout, MarkersPauseAndMuteFollowTheVisibleWidth) {
  struct Row {
    int windowWidth, windowHeight;
    double order, build;
  };
  // The two markers move outward by a quarter of the extra width. At 480 they stand 66 from the
  // centre at 240, at 640 the extra 160 adds 40 and gives 134 and 346, and at 570 the extra 90
  // adds 22.5.
  for (const Row r : {Row{480, 320, 174, 306}, Row{2160, 1080, 134, 346}, Row{1280, 720, 151.5, 328.5}}) {
    FloorWorld floor{{.width = r.windowWidth, .height = r.windowHeight}};
    floor.newSlot(3, 2);
    floor.game().setupGame();
    const px::ContainerPtr h = floor.game().hud->clip;
    EXPECT_EQ(h->findByPath("point_order")->x, r.order) << r.windowWidth;
    EXPECT_EQ(h->findByPath("point_build")->x, r.build) << r.windowWidth;
    const double w = floor.game().OFFSCREEN_RIGHT - floor.game().OFFSCREEN_LEFT;
    // What is left of half the width after 114 at the centre and 83 at the edge, rounded down. For
    // a width of 480 that is 43, so pause is centred at 240 - 114 - 21.5 = 104.5 and mute at
    // 375.5.
    const double g = std::floor(w / 2 - 197);
    const auto pause = h->findByPath("pause_btn");
    const auto mute = h->findByPath("mute_btn");
    // Centred halfway between 114 units from the centre and 83 in from the edge.
    EXPECT_NEAR(pause->x + pause->width() / 2, 240 - 114 - g / 2, 0.5) << r.windowWidth;
    EXPECT_NEAR(mute->x + mute->width() / 2, 240 + 114 + g / 2, 0.5) << r.windowWidth;
    // The two sound buttons share one place, so just one of them may be visible at a time.
    EXPECT_EQ(h->findByPath("unmute_btn")->x, mute->x);
    EXPECT_EQ(h->findByPath("station_left_btn")->x, floor.game().OFFSCREEN_LEFT);
    EXPECT_EQ(h->findByPath("sidetray")->x, floor.game().OFFSCREEN_RIGHT);
    EXPECT_TRUE(mute->visible);
    EXPECT_FALSE(h->findByPath("unmute_btn")->visible);
  }
}

}  // namespace
}  // namespace ph::test
