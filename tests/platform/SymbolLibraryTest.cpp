/*
 * Feeds small JSON libraries to SymbolLibrary and checks the display objects, lookups and log
 * lines that come back. The fixture cases share the ART text, loaded through a Runtime whose fake
 * decoder counts its calls, so they can tell when a picture is read and which clips share it. The
 * parse cases need no runtime: they build a fresh library for each input and look at the return
 * value, the symbols kept and the unusable() text. Reported failures are read from a LogCapture,
 * which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "FakeImages.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "platform/Runtime.h"
#include "platform/SymbolLibrary.h"

using namespace px;

namespace {

// The sheet image is written to disk by SetUp but the gone image never is, which makes its bitmap
// the missing-art case. The loop symbol holds itself, and late has keys that come before its
// child's first frame.
const char* ART = R"({
  "version": 1,
  "images": { "sheet": "sheets/sheet.png", "gone": "sheets/gone.png" },
  "sounds": { "buttonclick.wav": "sounds/buttonclick.wav" },
  "symbols": {
    "panel": {
      "children": [
        { "name": "area", "kind": "shape", "mouse": false, "mouseChildren": false,
          "fills": [[0, 0, 30, 20, "#00000000"], [1, 2, 3, 4, "#12ab34"]] },
        { "name": "pic", "kind": "bitmap", "image": "sheet", "smoothing": false },
        { "name": "cut", "kind": "bitmap", "image": "sheet", "rect": [2, 3, 4, 5] },
        { "name": "label", "kind": "text", "text": "Day <b>1</b>", "html": true, "size": 18,
          "color": "#80FF0000", "bold": true, "align": "center", "w": 120, "h": 30, "wrap": true },
        { "name": "inner", "symbol": "leaf", "mouseChildren": false,
          "keys": [ { "frame": 1, "x": 5, "y": 6, "sx": 2, "sy": 3, "r": 45, "a": 0.5, "visible": false } ] },
        { "name": "missing", "kind": "bitmap", "image": "gone" }
      ]
    },
    "leaf": { "frames": 2 },
    "late": {
      "frames": 6,
      "children": [
        { "name": "k", "kind": "shape", "from": 3,
          "keys": [ { "frame": 1, "x": 1 }, { "frame": 2, "x": 2 }, { "frame": 5, "x": 5 } ] }
      ]
    },
    "loop": { "children": [ { "name": "self", "symbol": "loop" } ] }
  }
})";

class SymbolLibraryTest : public ::testing::Test {
 protected:
  // Loading has to succeed before a test body means anything, so this asserts: a failure here
  // skips the body.
  void SetUp() override {
    pxtest::writeFakeImage(dir.path() / "sheets/sheet.png", 10, 12, 0x77);
    ASSERT_TRUE(runtime.library().loadJson(ART, dir.path()));
  }
  pxtest::TempDir dir;
  pxtest::FakeDecoder decoder;
  FakeClock clock;
  // Declared after the decoder and clock because it is given their addresses. Members are
  // destroyed in reverse order, so the runtime goes before the things it points to.
  Runtime runtime{Services{&clock, nullptr, nullptr, &decoder, nullptr, nullptr, {}}};
  SymbolLibrary& lib() { return runtime.library(); }
  pxtest::LogCapture log;
};

TEST_F(SymbolLibraryTest, PlacementsBecomeConfiguredObjects) {
  ClipPtr panel = lib().create("panel");
  auto area = panel->child<Shape>("area");
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->mouseEnabled);
  EXPECT_FALSE(area->mouseChildren);
  ASSERT_EQ(area->fills.size(), 2u);
  // Eight digits carry their own alpha, here 00, so the fill is fully transparent. Six digits get
  // an alpha of FF: #12ab34 becomes 0xFF12AB34.
  EXPECT_EQ(area->fills[0].argb, 0x00000000u);
  EXPECT_EQ(area->fills[1].argb, 0xFF12AB34u);
  EXPECT_DOUBLE_EQ(area->fills[1].rect.height, 4);

  auto pic = panel->child<Bitmap>("pic");
  ASSERT_NE(pic, nullptr);
  ASSERT_NE(pic->bitmapData, nullptr);
  EXPECT_EQ(pic->bitmapData->width(), 10);
  // The 0x77 given to writeFakeImage comes back as the low byte of an opaque pixel, which proves
  // that the decoded file is what the bitmap shows.
  EXPECT_EQ(pic->bitmapData->getPixel32(0, 0), 0xFF000077u);
  EXPECT_FALSE(pic->smoothing);
  auto cut = panel->child<Bitmap>("cut");
  ASSERT_NE(cut->bitmapData, nullptr);
  // The last two numbers of a rect are a size, not a far corner: [2, 3, 4, 5] gives 4 by 5, where
  // corners would give 2 by 2.
  EXPECT_EQ(cut->bitmapData->width(), 4);
  EXPECT_EQ(cut->bitmapData->height(), 5);
  // This placement has no smoothing entry, so the default is on.
  EXPECT_TRUE(cut->smoothing);

  auto label = panel->child<TextField>("label");
  ASSERT_NE(label, nullptr);
  // With html set the tags are taken out of the text; without it they would be shown as written.
  EXPECT_EQ(label->text(), "Day 1");
  EXPECT_EQ(label->format().size, 18);
  EXPECT_EQ(label->format().color, 0x80FF0000u);
  EXPECT_TRUE(label->format().bold);
  EXPECT_EQ(label->format().align, TextAlign::Center);
  EXPECT_EQ(label->boxWidth, 120);
  EXPECT_EQ(label->boxHeight, 30);
  EXPECT_TRUE(label->wordWrap);

  auto inner = panel->clip("inner");
  ASSERT_NE(inner, nullptr);
  // Two frames can only come from the leaf symbol, as the placement itself gives no frame count.
  EXPECT_EQ(inner->totalFrames(), 2);
  EXPECT_FALSE(inner->mouseChildren);
  // The key for frame 1 is already applied when create() returns; no frame has to be played first.
  EXPECT_EQ(inner->x, 5);
  EXPECT_EQ(inner->y, 6);
  EXPECT_EQ(inner->scaleX, 2);
  EXPECT_EQ(inner->scaleY, 3);
  EXPECT_EQ(inner->rotation, 45);
  EXPECT_EQ(inner->alpha, 0.5);
  EXPECT_FALSE(inner->visible);

  auto missing = panel->child<Bitmap>("missing");
  // A bitmap whose file is missing is still placed under its name, just without pixels, so looking
  // the child up keeps working.
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->bitmapData, nullptr);
  EXPECT_TRUE(log.has("missing art: image gone", LogLevel::Error));
}

TEST_F(SymbolLibraryTest, ImagesDecodeOnceAndAreShared) {
  EXPECT_EQ(decoder.decodes, 0);  // nothing read until a clip needs it
  ClipPtr a = lib().create("panel"), b = lib().create("panel");
  // One decode serves four bitmaps, pic and cut in both panels, and the missing file adds nothing
  // to the count.
  EXPECT_EQ(decoder.decodes, 1);
  EXPECT_EQ(a->child<Bitmap>("pic")->bitmapData, b->child<Bitmap>("pic")->bitmapData);
  // The cut-out piece is shared as well as the whole sheet: both panels point at the same bitmap
  // object.
  EXPECT_EQ(a->child<Bitmap>("cut")->bitmapData, b->child<Bitmap>("cut")->bitmapData);
  // The first two panels have already reported the missing image, so only lines added from here on
  // are counted.
  std::size_t before = log.lines.size();
  lib().create("panel");
  int gone = 0;
  for (std::size_t i = before; i < log.lines.size(); ++i) gone += log.lines[i].text.find("image gone") != std::string::npos;
  EXPECT_EQ(gone, 0);  // a missing image is reported once
  EXPECT_EQ(lib().image("nope"), nullptr);
}

TEST_F(SymbolLibraryTest, UnknownSymbolGivesAnEmptyClip) {
  ClipPtr c = lib().create("nope");
  // Callers get a usable clip with one frame and no children instead of null, and the log carries
  // the error.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->numChildren(), 0);
  EXPECT_EQ(c->totalFrames(), 1);
  EXPECT_TRUE(log.has("missing art: symbol nope", LogLevel::Error));
  ClipPtr viaRuntime = makeClip("alsoNope");
  ASSERT_NE(viaRuntime, nullptr);
  EXPECT_TRUE(log.has("missing art: symbol alsoNope", LogLevel::Error));
  // makeClip() is given no library, yet it knows leaf and its two frames, so it works on the
  // library of the fixture's runtime.
  EXPECT_EQ(makeClip("leaf")->totalFrames(), 2);
}

TEST_F(SymbolLibraryTest, KeysBeforeTheFirstFrameOnlyHoldInto) {
  ClipPtr c = lib().create("late");
  // Stopped so that the playhead is moved by the jumps below and not by playing.
  c->stop();
  struct Case {
    int frame;
    bool present;
    double x;
  };
  // The child starts at frame 3, so it is absent at 1. At 3 it has x 2, because the key at 2 is
  // the latest one passed even though the child was not there yet. Values hold between keys and
  // are not blended: frame 4 still has 2, and 5 takes over at frame 5. The x of the absent row is
  // not compared.
  const Case cases[] = {{1, false, 0}, {3, true, 2}, {4, true, 2}, {5, true, 5}, {6, true, 5}};
  for (const auto& k : cases) {
    c->gotoAndStop(k.frame);
    auto s = c->getChildByName("k");
    EXPECT_EQ(s != nullptr, k.present) << k.frame;
    if (s) {
      EXPECT_EQ(s->x, k.x) << k.frame;
    }
  }
}

TEST_F(SymbolLibraryTest, SelfNestingSymbolEnds) {
  ClipPtr c = lib().create("loop");
  ASSERT_NE(c, nullptr);
  int depth = 0;
  // Each turn goes one level down through the child named self and stops at the first clip that
  // has none.
  for (ClipPtr at = c; at; at = at->clip("self")) ++depth;
  // The bounds are loose on purpose of the check: nesting has to happen and has to end, while the
  // exact limit may change.
  EXPECT_GT(depth, 1);
  EXPECT_LT(depth, 100);
  EXPECT_TRUE(log.hasAny("nests too deep"));
}

// Symbols that hold the next one twice, 32 deep, would make billions of objects: one
// create() makes at most its budget and says so.
TEST_F(SymbolLibraryTest, SymbolsThatFanOutStopAtTheBudget) {
  SymbolLibrary fan;
  ASSERT_TRUE(
      fan.loadJson(R"({"symbols": {"s": {"children": [{"symbol": "s"}, {"symbol": "s"}, {"kind": "shape"}]}}})", "."));
  const auto start = std::chrono::steady_clock::now();
  ClipPtr c = fan.create("s");
  // A budget that was checked only after building the tree would still pass the counts below in
  // form, but not this time limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // Counts an object and everything under it. It is a std::function because a lambda held in auto
  // cannot call itself by name.
  std::function<int(const DisplayObject&)> count = [&](const DisplayObject& o) {
    int n = 1;
    if (o.isContainer())
      for (const auto& k : static_cast<const Container&>(o).children()) n += count(*k);
    return n;
  };
  // The count includes the root clip, hence one more than the 5000 objects named in the log line.
  // The lower bound rules out a budget that throws nearly everything away.
  EXPECT_LE(count(*c), 5001);
  EXPECT_GT(count(*c), 1000);
  EXPECT_TRUE(log.hasAny("symbol s makes more than 5000 objects"));
  // The next one starts with a whole budget again.
  log.lines.clear();
  EXPECT_GT(count(*fan.create("s")), 1000);
}

// What the budget left out stays out: a clip of the tree changing frame does not ask for it
// again with a budget of its own, which let a fanning tree grow by thousands every frame.
TEST_F(SymbolLibraryTest, WhatTheBudgetLeftOutStaysOutWhenTheTreePlays) {
  SymbolLibrary fan;
  ASSERT_TRUE(fan.loadJson(
      R"({"symbols": {"s": {"frames": 2, "children": [{"symbol": "s"}, {"symbol": "s"}, {"kind": "shape"}]}}})", "."));
  ClipPtr c = fan.create("s");
  // Non-owning pointers to clips that came out incomplete; the tree held by c keeps them alive.
  std::vector<Clip*> cut;
  std::function<int(DisplayObject&)> count = [&](DisplayObject& o) {
    int n = 1;
    // A whole s has three children, two more s and a shape. A clip with the two frames of s but
    // fewer children is one the budget cut short.
    if (auto* clip = dynamic_cast<Clip*>(&o); clip && clip->totalFrames() == 2 && clip->numChildren() < 3)
      cut.push_back(clip);
    if (o.isContainer())
      for (const auto& k : static_cast<Container&>(o).children()) n += count(*k);
    return n;
  };
  // The same walk that counts the tree also fills the cut list, so it has to run before the list
  // is used.
  const int made = count(*c);
  ASSERT_FALSE(cut.empty());
  // Leaving frame 1 and coming back makes a clip bring its children up to date. Four clips and
  // three rounds are enough for any refilling to change the total.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < cut.size() && i < 4; ++i) {
      cut[i]->gotoAndStop(2);
      cut[i]->gotoAndStop(1);
    }
  // The walk appends to the list again, so the old entries are dropped first.
  cut.clear();
  EXPECT_EQ(count(*c), made);
}

TEST_F(SymbolLibraryTest, AnImageThatIsAFolderIsMissingArt) {
  // The path exists but is a folder, so a check for existence alone would let it through.
  std::filesystem::create_directories(dir.path() / "sheets/folder.png");
  SymbolLibrary odd;
  // Loading succeeds because image files are not opened until they are asked for; the error
  // appears with the image() call.
  ASSERT_TRUE(odd.loadJson(R"({"images": {"folder": "sheets/folder.png"}})", dir.path()));
  EXPECT_EQ(odd.image("folder"), nullptr);
  EXPECT_TRUE(log.has("missing art: image folder (unreadable: " + (dir.path() / "sheets/folder.png").string() +
                          ": not a file)",
                      LogLevel::Error));
}

TEST_F(SymbolLibraryTest, TablesAndNames) {
  // The path comes back as written in the library, not joined to the folder the library was loaded
  // from.
  EXPECT_EQ(lib().soundPath("buttonclick.wav"), std::filesystem::path("sounds/buttonclick.wav"));
  EXPECT_EQ(lib().soundPath("none"), std::nullopt);
  EXPECT_EQ(lib().soundNames(), std::vector<std::string>{"buttonclick.wav"});
  EXPECT_TRUE(lib().hasSymbol("leaf"));
  EXPECT_EQ(lib().symbolNames().size(), 4u);
}

TEST(SymbolLibraryParse, BadInputIsReportedAndGoodSymbolsKept) {
  pxtest::LogCapture log;
  struct Case {
    const char* json;
    bool ok;
    std::vector<std::string> symbols;
  };
  // A false result does not mean an empty library. With a good symbol a and a bad b, loadJson
  // returns false and a is still there; a bad image entry likewise leaves the symbols alone. Only
  // text that is no JSON object yields nothing at all.
  const Case cases[] = {
      {"not json", false, {}},
      {"[1, 2]", false, {}},
      {R"({"symbols": {"a": {"frames": 2}}})", true, {"a"}},
      {R"({"symbols": {"a": {}, "b": {"children": [{"kind": "blob"}]}}})", false, {"a"}},
      {R"({"symbols": {"a": {"frames": "two"}, "b": {}}})", false, {"b"}},
      {R"({"symbols": {"a": {"children": [{"kind": "symbol"}]}}})", false, {}},
      {R"({"images": {"x": 5}, "symbols": {"a": {}}})", false, {"a"}},
      // Comments as in the format's own description.
      {"{\"symbols\": {\"a\": {\"frames\": 3 // total\n}}}", true, {"a"}},
  };
  for (const auto& c : cases) {
    SymbolLibrary lib;
    EXPECT_EQ(lib.loadJson(c.json, "."), c.ok) << c.json;
    EXPECT_EQ(lib.symbolNames(), c.symbols) << c.json;
  }
  SymbolLibrary lib;
  EXPECT_FALSE(lib.loadFile("/nonexistent/library.json"));
}

// A number beyond a million either way would overflow its conversion (undefined
// behaviour): its symbol is left out and logged, the others kept.
TEST(SymbolLibraryParse, NumbersOutOfRangeLeaveTheirSymbolOut) {
  pxtest::LogCapture log;
  struct Case {
    const char* def;
    const char* why;
  };
  // One row for each kind of number a symbol can hold, so that no conversion goes unchecked. The
  // last row is a wrong type instead of a wrong size and is handled the same way.
  const Case bad[] = {
      {R"({"frames": 1e30})", "frames out of range: 1e+30"},
      {R"({"labels": {"x": -1e300}})", "label out of range"},
      {R"({"stops": [3e9]})", "stop out of range"},
      {R"({"children": [{"kind": "shape", "from": 1e12}]})", "from out of range"},
      {R"({"children": [{"kind": "shape", "to": -1e7}]})", "to out of range"},
      {R"({"children": [{"kind": "shape", "keys": [{"frame": 4e10}]}]})", "frame out of range"},
      {R"({"children": [{"kind": "shape", "keys": [{"x": 1e308}]}]})", "x out of range"},
      {R"({"children": [{"kind": "text", "size": 1e300}]})", "size out of range"},
      {R"({"children": [{"kind": "text", "w": 1e9}]})", "w out of range"},
      {R"({"children": [{"kind": "bitmap", "image": "i", "rect": [0, 0, 1e7, 1]}]})", "rect out of range"},
      {R"({"children": [{"kind": "shape", "fills": [[0, 0, 2e6, 1, "#FFFFFF"]]}]})", "rect out of range"},
      {R"({"stops": ["two"]})", "stop is not a number"},
  };
  for (const auto& [def, why] : bad) {
    SCOPED_TRACE(def);
    log.lines.clear();
    SymbolLibrary lib;
    // The good symbol sits exactly on both limits, a million frames and a label at minus a
    // million, so the range includes its ends.
    const std::string json =
        std::string(R"({"symbols": {"good": {"frames": 1000000, "labels": {"end": -1000000}}, "bad": )") + def + "}}";
    EXPECT_FALSE(lib.loadJson(json, "."));
    EXPECT_EQ(lib.symbolNames(), std::vector<std::string>{"good"});
    EXPECT_TRUE(log.has(std::string("art library: bad symbol bad: ") + why, LogLevel::Error));
    // The text itself could be read, so losing one symbol does not mark the library as unusable.
    EXPECT_TRUE(lib.unusable().empty());
  }
}

// A library file that can't be used at all says so, naming the file.
TEST(SymbolLibraryParse, UnusableFilesAreNamed) {
  pxtest::LogCapture log;
  pxtest::TempDir dir;
  // Far deeper than a parser that calls itself once a bracket could be trusted to survive, so the
  // depth has to be limited while reading.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* name;
    std::string text;  // "" for a folder
    const char* why;
  };
  // In depth-65 the root, symbols, a and the stops list make four levels and the 61 brackets bring
  // it to 65, one too many.
  const Case cases[] = {
      {"garbage.json", "\x01\x02 not json at all", "not JSON"},
      {"truncated.json", R"({"symbols": {"a": {"frames": 2, "chil)", "not JSON"},
      {"list.json", "[1, 2]", "not a JSON object"},
      {"deep.json", R"({"symbols": {"s": {"children": [{"kind": "shape", "fills": [[0, 0, 1, 1, )" + deep + "]]}]}}}",
       "nested more than 64 levels deep"},
      {"depth-65.json", R"({"symbols": {"a": {"stops": [)" + std::string(61, '[') + std::string(61, ']') + "]}}}",
       "nested more than 64 levels deep"},
      {"folder.json", "", "not a file"},
      {"missing.json", "-", "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.path() / c.name;
    // Empty text stands for a folder and "-" for a path where nothing is created, so those two
    // rows write no file.
    if (c.text.empty())
      std::filesystem::create_directories(path);
    else if (c.text != "-")
      std::ofstream(path, std::ios::binary) << c.text;
    log.lines.clear();
    SymbolLibrary lib;
    EXPECT_FALSE(lib.loadFile(path));
    EXPECT_NE(lib.unusable().find(path.string()), std::string::npos) << lib.unusable();
    EXPECT_NE(lib.unusable().find(c.why), std::string::npos) << lib.unusable();
    // Asserted, as the next check reads the first line. Exactly one line also means that the
    // failure is not reported again further up.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find(path.string()), std::string::npos) << log.lines[0].text;
  }
  // Nesting up to the limit is fine (the outermost object is the first of 64 levels); one
  // bad symbol does not make the file unusable.
  const std::string deepest = std::string(60, '[') + std::string(60, ']');
  // Four outer levels and 60 brackets make exactly 64. Symbol a is still dropped, since a list is
  // not a stop number, and b stays. The temporary stream closes at the end of this statement, so
  // the text is on disk before loadFile() reads it.
  std::ofstream(dir.path() / "fine.json") << R"({"symbols": {"a": {"stops": [)" + deepest + R"(]}, "b": {}}})";
  SymbolLibrary lib;
  EXPECT_FALSE(lib.loadFile(dir.path() / "fine.json"));
  EXPECT_EQ(lib.unusable(), "");
  EXPECT_EQ(lib.symbolNames(), std::vector<std::string>{"b"});
}

TEST(SymbolLibraryParse, Colours) {
  pxtest::LogCapture log;
  struct Case {
    const char* colour;
    std::uint32_t argb;
    bool warned;
  };
  // Six digits become opaque and eight give alpha first. Anything else turns into opaque black
  // with a warning, and loadJson still succeeds, so a bad colour costs no symbol.
  const Case cases[] = {{"#FFFFFF", 0xFFFFFFFF, false}, {"#00ff7f", 0xFF00FF7F, false},
                        {"#8000FF7F", 0x8000FF7F, false}, {"#00000000", 0x00000000, false},
                        {"#12", 0xFF000000, true},        {"red", 0xFF000000, true},
                        {"#GG0000", 0xFF000000, true}};
  for (const auto& c : cases) {
    SymbolLibrary lib;
    std::string json = std::string(R"({"symbols": {"s": {"children": [{"kind": "shape", "fills": [[0, 0, 1, 1, ")") +
                       c.colour + "\"]]}]}}}";
    log.lines.clear();
    ASSERT_TRUE(lib.loadJson(json, ".")) << c.colour;
    EXPECT_EQ(lib.symbol("s")->placements[0].fills[0].second, c.argb) << c.colour;
    EXPECT_EQ(log.hasAny("bad colour"), c.warned) << c.colour;
  }
}

}  // namespace
