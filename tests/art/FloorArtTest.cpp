// The floor's art against what the game does with it: the lobby, the take-order view, the
// HUD, the hint clip and the soft edges of the slides. The names, frames and labels the
// game drives; and the layout rules the game relies on, measured on the clips composed as
// the game places them on the narrowest (480) and the widest (640) view: nothing of a
// station shows at its off positions, the HUD's pieces never cover one another, the
// hanging ticket and the zoom row fit between them, and the pieces that hide an edge hide it.
//
// With PATTYHAUS_ART_PREVIEW set to a folder, the composed scenes are also written there as
// PNG files (the docs/screenshots art pictures come from there).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssetFiles.h"
#include "FloorScenes.h"
#include "platform/Clip.h"

namespace {

using nlohmann::json;

const std::set<std::string> FURNITURE = {"jukebox", "newspaper", "table", "gumball", "megapatty", "bubblo",
                                         "plant",   "corvane",   "pimlo", "burger",  "window",    "bust"};
const char* HINTS[] = {"ticketbuttons", "tickettray", "tickettrayclose", "trashgrill", "trashbuild",
                       "closer",        "critic",     "boostbutton",     "grilltimer", "ribbon"};

// ---- Names, frames and labels -------------------------------------------------------------

struct ChildCase {
  const char* symbol;
  const char* path;  // dotted instance names
  const char* kind;
};

void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.symbol << "." << c.path; }

const ChildCase CHILDREN[] = {
    {"orderScreenMC", "bgholder", "symbol"},
    {"orderScreenMC", "orderline_holder", "symbol"},
    {"orderScreenMC", "leaveline_holder", "symbol"},
    {"orderScreenMC", "waitline_holder", "symbol"},
    {"orderScreenMC", "takeorder_btn", "symbol"},
    {"orderScreenMC", "opensign", "symbol"},
    {"orderScreenMC", "closedsign", "symbol"},
    {"orderScreenMC", "ribbon", "symbol"},
    {"orderScreenBackdropMC", "furniclip", "symbol"},
    {"orderScreenBackdropMC", "furniclip.jukebox", "symbol"},
    {"orderScreenBackdropMC", "furniclip.newspaper", "symbol"},
    {"orderScreenBackdropMC", "furniclip.table", "symbol"},
    {"orderScreenBackdropMC", "furniclip.gumball", "symbol"},
    {"orderScreenBackdropMC", "furniclip.megapatty", "symbol"},
    {"orderScreenBackdropMC", "furniclip.bubblo", "symbol"},
    {"orderScreenBackdropMC", "furniclip.plant", "symbol"},
    {"orderScreenBackdropMC", "furniclip.corvane", "symbol"},
    {"orderScreenBackdropMC", "furniclip.pimlo", "symbol"},
    {"orderScreenBackdropMC", "furniclip.burger", "symbol"},
    {"orderScreenBackdropMC", "furniclip.window", "symbol"},
    {"orderScreenBackdropMC", "furniclip.bust", "symbol"},
    {"hudMC", "station_left_btn", "symbol"},
    {"hudMC", "station_right_btn", "symbol"},
    {"hudMC", "ticket_left_btn", "symbol"},
    {"hudMC", "ticket_right_btn", "symbol"},
    {"hudMC", "toppanel", "symbol"},
    {"hudMC", "toppanel.inside", "symbol"},
    {"hudMC", "toppanel.inside.hilitearrow", "symbol"},
    {"hudMC", "sidetray", "symbol"},
    {"hudMC", "zoomholder", "symbol"},
    {"hudMC", "point_order", "symbol"},
    {"hudMC", "point_grill", "symbol"},
    {"hudMC", "point_build", "symbol"},
    {"hudMC", "hilite", "symbol"},
    {"hudMC", "pause_btn", "symbol"},
    {"hudMC", "mute_btn", "symbol"},
    {"hudMC", "unmute_btn", "symbol"},
    {"takeOrderScreenMC", "bubble", "symbol"},
    {"takeOrderScreenMC", "name_txt", "text"},
    {"takeOrderScreenMC", "customerholder", "symbol"},
};

class FloorChild : public ::testing::TestWithParam<ChildCase> {};

TEST_P(FloorChild, IsThereWithItsKind) {
  const ChildCase& c = GetParam();
  const auto child = arttest::findChild(c.symbol, c.path);
  ASSERT_TRUE(child) << c.symbol << " has no " << c.path;
  EXPECT_EQ(child->value("kind", "symbol"), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Floor, FloorChild, ::testing::ValuesIn(CHILDREN));

const json& symbolOf(const json& placement) {
  static const json none = json::object();
  const auto& symbols = arttest::library()["symbols"];
  const std::string name = placement.value("symbol", "");
  return symbols.contains(name) ? symbols[name] : none;
}

// The clips the game turns to a frame or a label, with what it asks of them.
TEST(FloorFrames, ClipsHaveTheFramesAndLabelsTheGameUses) {
  struct Case {
    const char* symbol;
    const char* path;
    int frames;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"orderScreenMC", "takeorder_btn", 2, {}},
      {"takeOrderScreenMC", "bubble", 2, {}},
      {"hudMC", "point_order", 2, {}},
      {"hudMC", "point_grill", 2, {}},
      {"hudMC", "point_build", 2, {}},
      {"hudMC", "station_left_btn", 3, {"order", "grill", "build"}},
      {"hudMC", "station_right_btn", 3, {"order", "grill", "build"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + "." + c.path);
    const auto placement = arttest::findChild(c.symbol, c.path);
    ASSERT_TRUE(placement);
    const json& sym = symbolOf(*placement);
    EXPECT_GE(sym.value("frames", 1), c.frames);
    // A clip of frames the game picks must stay where it is put.
    EXPECT_FALSE(sym.value("autoplay", true));
    for (const auto& label : c.labels) EXPECT_TRUE(sym.value("labels", json::object()).contains(label)) << label;
  }
}

// The tutorial owns frames 1 to 32; the ten hints follow, one labelled frame each, each with
// a card and a pointer, and never more than one finger.
TEST(FloorFrames, HintClipHasTheTutorialFramesThenOneFramePerHint) {
  const auto& sym = arttest::library()["symbols"]["trainingMC"];
  ASSERT_TRUE(sym.is_object());
  EXPECT_FALSE(sym.value("autoplay", true));
  const auto labels = sym.value("labels", json::object());
  std::set<int> hintFrames;
  for (const char* hint : HINTS) {
    ASSERT_TRUE(labels.contains(hint)) << hint;
    const int f = labels[hint].get<int>();
    EXPECT_GT(f, 32) << hint;
    EXPECT_LE(f, sym.value("frames", 1)) << hint;
    hintFrames.insert(f);
  }
  EXPECT_EQ(hintFrames.size(), std::size(HINTS));
  auto on = [](const json& child, int frame) {
    return child.value("from", 1) <= frame && frame <= child.value("to", 100000);
  };
  for (int frame = 1; frame <= sym.value("frames", 1); ++frame) {
    int fingers = 0, shown = 0;
    for (const auto& child : sym["children"]) {
      if (!on(child, frame)) continue;
      ++shown;
      const std::string name = child.value("name", "");
      if (name == "finger_left" || name == "finger_right") ++fingers;
    }
    if (hintFrames.count(frame)) {
      // The HUD places both fingers of a hint frame when both exist; one is meant.
      EXPECT_LE(fingers, 1) << "frame " << frame;
      EXPECT_GE(shown, 2) << "hint frame " << frame << " has a card and a pointer";
    }
  }
}

// ---- Layout on the composed scenes ------------------------------------------------------------

class FloorLayout : public ::testing::TestWithParam<int> {
 protected:
  int width() const { return GetParam(); }
  std::string suffix() const { return "_" + std::to_string(width()); }
};

std::string PrintWidth(const ::testing::TestParamInfo<int>& info) { return "width" + std::to_string(info.param); }

px::Rect boundsIn(const px::DisplayObjectPtr& o, const px::DisplayObject* space) {
  EXPECT_TRUE(o);
  return o ? o->getBounds(space) : px::Rect{};
}

bool overlap(const px::Rect& a, const px::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const px::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

// The lobby lays out from the visible left edge over 640 units and rests there; it slides to
// 640 left of that edge and to the visible right edge, so everything must lie in x 0..640.
// Its backdrop is drawn into a bitmap of its own size, so it must be exactly 640 x 320.
TEST_P(FloorLayout, LobbyStaysWithinItsWidthAndItsBackdropIsItsPicture) {
  arttest::FloorScenes s(width());
  auto& lib = s.headless().runtime().library();
  // The art alone, the signs where the game puts them (the logical stage's left edge).
  auto bare = lib.create("orderScreenMC");
  for (const char* sign : {"opensign", "closedsign"}) bare->findByPath(sign)->x = -s.left();
  const px::Rect all = bare->getBounds(bare.get());
  EXPECT_GE(all.x, 0) << describe(all);
  EXPECT_LE(all.x + all.width, 640) << describe(all);
  EXPECT_GE(all.y, 0) << describe(all);

  auto lobby = s.lobby(FURNITURE, 5, true);
  auto backdrop = lib.create("orderScreenBackdropMC");
  const px::Rect b = backdrop->getBounds(backdrop.get());
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
  EXPECT_EQ(b.width, 640);
  EXPECT_EQ(b.height, 320);

  // The closing lowers the open sign to y 320, where none of it may show.
  auto sign = lobby->findByPath("opensign");
  sign->y = 320;
  EXPECT_GE(boundsIn(sign, lobby.get()).y, 320);
  // The peeking worker's picture ends at its lower edge; the counter hides that edge.
  auto worker = std::dynamic_pointer_cast<px::Container>(lobby->findByPath("orderline_holder"))->children().back();
  const px::Rect w = boundsIn(worker, lobby.get()), counter = boundsIn(lobby->findByPath("counter"), lobby.get());
  EXPECT_LE(counter.y, w.y + w.height - 20) << "worker " << describe(w) << " counter " << describe(counter);
  EXPECT_GE(counter.y + counter.height, w.y + w.height);
  EXPECT_LE(counter.x, 0);
  EXPECT_GE(counter.x + counter.width, w.x + w.width);
}

TEST_P(FloorLayout, TakeOrderViewStaysWithinTheStationWidthAndHidesThePortraitsEdge) {
  arttest::FloorScenes s(width());
  auto view = s.takeOrder(false);
  const px::Rect all = view->getBounds(view.get());
  EXPECT_GE(all.x, -80) << describe(all);
  EXPECT_LE(all.x + all.width, 560) << describe(all);
  // The portrait (230 x 215 at (180, 30), breathing up to 3 lower) ends behind the counter.
  const px::Rect counter = boundsIn(view->findByPath("counter"), view.get());
  EXPECT_LE(counter.y, 30 + 215 - 4);
  EXPECT_GE(counter.y + counter.height, 30 + 215 + 3);
  EXPECT_LE(counter.x, 180);
  EXPECT_GE(counter.x + counter.width, 180 + 230);
  // The bubble's item is centred on (55, 45) inside it: the bubble's picture surrounds it.
  const px::Rect bubble = boundsIn(view->findByPath("bubble/art"), view->findByPath("bubble").get());
  EXPECT_LT(bubble.x, 55 - 45);
  EXPECT_GT(bubble.x + bubble.width, 55 + 45);
  EXPECT_LT(bubble.y, 45 - 30);
  EXPECT_GT(bubble.y + bubble.height, 45 + 30);
  s.hud("takeOrder", 3);
  s.preview("takeorder" + suffix());
}

// The soft edges fade into the station from the edge where they are placed, over the full
// height, and beyond that edge are the stage's black: wide enough to hide the lobby's peeking
// worker, who waits 82 units left of the lobby's edge while the lobby slides in, and the
// lobby's entrance, drawn for the widest view, which lies up to 160 units past its right edge
// in the narrowest one.
TEST_P(FloorLayout, SoftEdgesFadeInwardsAndHideWhatWaitsBeyond) {
  struct Case {
    const char* symbol;
    int inward;  // 1: the station lies right of the edge, -1: left of it
  };
  for (const Case& c : {Case{"blurLeftEdgeMC", 1}, Case{"blurRightEdgeMC", -1}}) {
    SCOPED_TRACE(c.symbol);
    arttest::FloorScenes s(width());
    s.headless().stage().color = 0xFFFFFFFF;
    auto edge = s.headless().runtime().library().create(c.symbol);
    edge->x = 240;
    s.gameStage->addChild(edge);
    const px::Rect r = edge->getBounds(edge.get());
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.y + r.height, 320);
    EXPECT_GE(c.inward > 0 ? -r.x : r.x + r.width, 160) << "reaches beyond the edge";
    EXPECT_LE(c.inward > 0 ? r.x + r.width : -r.x, 80) << "keeps to the station's edge";
    s.headless().stepFrames(1);
    auto shot = s.headless().capture();
    // Device pixels: two a unit, the logical origin at the view's left edge.
    auto grey = [&](double unitsIn) {
      const double x = 240 + c.inward * unitsIn - s.left();
      return int(shot->getPixel32(int(x * 2), 320) & 0xFF);
    };
    EXPECT_EQ(grey(-60), 0) << "black beyond";
    EXPECT_EQ(grey(-158), 0) << "black as far as the lobby's entrance reaches";
    EXPECT_LT(grey(2), 40) << "dark at the edge";
    EXPECT_GT(grey(30), grey(10)) << "lighter inwards";
    EXPECT_GT(grey(60), 250) << "clear past the fade";
  }
}

// The HUD's pieces, placed as the game places them, keep inside the view and clear of each
// other; the hanging ticket (anchor at (-50, 153) in the side tray, 89 x 221, anchor 44 from
// its left and 110 from its top) and the open zoom row (tickets at y 153) fit between them.
TEST_P(FloorLayout, HudPiecesKeepToTheirPlaces) {
  arttest::FloorScenes s(width());
  s.lobby(FURNITURE, 3, true);
  auto hud = s.hud("order", 4);
  auto stage = s.gameOverlay.get();
  auto at = [&](const std::string& p) { return boundsIn(hud->findByPath(p), stage); };
  const char* pieces[] = {"station_left_btn", "station_right_btn", "ticket_left_btn", "ticket_right_btn",
                          "pause_btn",        "mute_btn",          "toppanel/inside", "point_order",
                          "point_grill",      "point_build"};
  // Both station buttons show at the grill; the lobby hides the left one.
  hud->findByPath("station_left_btn")->visible = true;
  for (const char* p : pieces) {
    const px::Rect r = at(p);
    EXPECT_GE(r.x, s.left()) << p << " " << describe(r);
    EXPECT_LE(r.x + r.width, s.right()) << p << " " << describe(r);
    // The rail's top rounds off above the view.
    EXPECT_GE(r.y, std::string(p) == "toppanel/inside" ? -10 : 0) << p << " " << describe(r);
    EXPECT_LE(r.y + r.height, 320) << p << " " << describe(r);
    for (const char* q : pieces) {
      if (std::string(p) < q) {
        EXPECT_FALSE(overlap(r, at(q))) << p << " " << describe(r) << " and " << q << " " << describe(at(q));
      }
    }
  }
  // The buttons at the edges stay within the room the layout of the middle pieces leaves.
  EXPECT_LE(at("ticket_left_btn").x + at("ticket_left_btn").width, s.left() + 83);
  EXPECT_GE(at("ticket_right_btn").x, s.right() - 83);
  EXPECT_LE(at("station_left_btn").x + at("station_left_btn").width, s.left() + 108);
  EXPECT_GE(at("station_right_btn").x, s.right() - 108);
  // The blinkers (50 x 25 at y 295, centred under a marker) stay clear of the station buttons.
  for (const char* m : {"point_order", "point_grill", "point_build"}) {
    const px::Rect marker = at(m);
    const px::Rect blinker{marker.x + marker.width / 2 - 25, 295, 50, 25};
    for (const char* b : {"station_left_btn", "station_right_btn"}) EXPECT_FALSE(overlap(blinker, at(b))) << m << " " << b;
  }

  const px::Rect hanging{s.right() - 50 - 44, 153 - 110, 89, 221};
  for (const char* p : {"ticket_right_btn", "station_right_btn", "mute_btn", "toppanel"})
    EXPECT_FALSE(overlap(hanging, at(p))) << p << " " << describe(at(p));
  // At rest the top panel shows its rail only: the small tickets hang inside it at the top
  // edge; the close tab is above the view.
  const px::Rect rail = at("toppanel/inside/rail");
  EXPECT_LE(rail.y, 0);
  EXPECT_GE(rail.y + rail.height, 30 - 30 + 39 + 3);
  EXPECT_LE(at("toppanel/closetab").y + at("toppanel/closetab").height, 0);
  for (int n = 1; n <= 8; ++n) {
    const double x = 126 + 27 + (n - 1) * 22;
    EXPECT_GE(x, rail.x);
    EXPECT_LE(x + 20, rail.x + rail.width);
  }
  hud->findByPath("station_left_btn")->visible = false;
  s.preview("lobby" + suffix());

  // Opened: the rail has gone up out of view, the close tab shows above the zoom row.
  hud->findByPath("toppanel")->y = 0;
  hud->findByPath("toppanel/inside")->y = -90;
  EXPECT_LE(at("toppanel/inside/rail").y + at("toppanel/inside/rail").height, 0);
  const px::Rect tab = at("toppanel/closetab");
  EXPECT_GE(tab.y + tab.height, 20);
  EXPECT_LE(tab.y + tab.height, 153 - 110);
  hud->findByPath("station_left_btn")->visible = false;
  s.openZoomRow(hud, 4);
  s.preview("hud" + suffix());
}

// Every hint's card and pointer lie in the view, the fingers reaching in from their edges,
// and the card keeps clear of the ticket hanging at the right edge (the kitchen's hints come
// while an order hangs there).
TEST_P(FloorLayout, HintsLieInTheView) {
  for (const char* h : HINTS) {
    SCOPED_TRACE(h);
    arttest::FloorScenes s(width());
    auto hud = s.hud("grill", 3);
    auto clip = s.hint(hud, h);
    EXPECT_EQ(clip->currentFrameLabel(), h);
    const px::Rect r = clip->getBounds(s.gameOverlay.get());
    EXPECT_GT(r.width, 0);
    EXPECT_GE(r.x, s.left()) << describe(r);
    EXPECT_LE(r.x + r.width, s.right()) << describe(r);
    EXPECT_GE(r.y, 0) << describe(r);
    EXPECT_LE(r.y + r.height, 320) << describe(r);
    const px::Rect hanging{s.right() - 50 - 44, 153 - 110, 89, 221};
    const px::Rect card = boundsIn(clip->findByPath("card"), s.gameOverlay.get());
    EXPECT_FALSE(overlap(card, hanging)) << "card " << describe(card);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, FloorLayout, ::testing::Values(480, 640), PrintWidth);

}  // namespace
