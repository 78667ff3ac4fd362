// The shared sheet table, lookups by name, and the loading chain's messages.
#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "managers/BitmapManager.h"

namespace ph::test {
namespace {

// Adds nothing to the shared game fixture; it groups the tests that read the sheet table of a
// game's bitmap manager.
class Registry : public GameTest {};

// Order is part of what is checked, since the rows below are found by index. Inserting a sheet in
// the middle of the table shifts the later rows and needs their indices updated here.
TEST_F(Registry, HoldsTheSharedTableInLoadOrder) {
  const auto& sheets = game->bitmapManager->cachedSheets;
  // Stops the test on a wrong size, because the rows below index up to 116 without a bounds check.
  ASSERT_EQ(sheets.size(), 117u);
  std::set<std::string> names;
  for (const auto& s : sheets) {
    names.insert(s->sheetName);
    EXPECT_EQ(s->spritesPerRow, CachedBitmapSheet::ONE_ROW) << s->sheetName;
    EXPECT_FALSE(s->limitedFrames) << s->sheetName;
  }
  // The set drops repeats, so 117 names from 117 sheets means that no name occurs twice and a
  // lookup by name has one possible answer.
  EXPECT_EQ(names.size(), 117u);
  struct Row {
    int index;
    const char* name;
    double w, h;
    int declared;
  };
  // Samples spread over the table, including its first entry (0) and its last (116), so a shift
  // anywhere before the end shows up.
  const Row rows[] = {{0, "burger_bottom_sheet", 88, 24, 9},      {5, "timer_flipcircle_sheet", 19, 19, 1},
                      {13, "dovran_takeorder_sheet", 183, 189, 5}, {32, "build_sauce_bbq", 101, 99, 16},
                      {46, "order_backdrop_sheet", 640, 320, 4},   {60, "ticket_awesome1_sheet", 45, 24, 1},
                      {104, "ticket_big_sheet", 89, 221, 1},        {116, "ticket_number_sheet", 192, 24, 1}};
  for (const Row& r : rows) {
    const CachedBitmapSheet& s = *sheets[r.index];
    EXPECT_EQ(s.sheetName, r.name);
    EXPECT_EQ(s.spriteWidth, r.w) << r.name;
    EXPECT_EQ(s.spriteHeight, r.h) << r.name;
    EXPECT_EQ(s.totalFrames, r.declared) << r.name;
  }
  // Every topping has its bin sheet, every sauce its squirt, every ticket item both marks.
  for (const char* topping : {"bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "cheese", "ketchup",
                              "mustard", "mayo", "bacon", "bbq", "swiss", "mushrooms", "awesome", "pepperjack",
                              "onionring", "jalapenos", "egg"})
    EXPECT_TRUE(game->bitmapManager->getCachedSheet(std::string("build_") + topping)) << topping;
  // These five are also in the topping list, so each needs two sheets, such as build_ketchup and
  // build_sauce_ketchup.
  for (const char* sauce : {"ketchup", "mustard", "mayo", "bbq", "awesome"})
    EXPECT_TRUE(game->bitmapManager->getCachedSheet(std::string("build_sauce_") + sauce)) << sauce;
  // The toppings plus rare, medium and welldone, which have ticket marks but are not in the bin
  // list above. The 22 items with two marks each make 44 names.
  for (const char* item : {"bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "rare", "medium", "welldone",
                           "cheese", "ketchup", "mustard", "mayo", "bacon", "bbq", "swiss", "mushrooms", "awesome",
                           "pepperjack", "onionring", "jalapenos", "egg"})
    for (const char* mark : {"1_sheet", "2_sheet"})
      EXPECT_TRUE(game->bitmapManager->getCachedSheet(std::string("ticket_") + item + mark)) << item << mark;
}

// An unknown name gives null from both calls; getNewBitmap does not hand back an empty bitmap for
// it.
TEST_F(Registry, LooksSheetsUpByName) {
  EXPECT_EQ(game->bitmapManager->getCachedSheet("no_such_sheet"), nullptr);
  EXPECT_EQ(game->bitmapManager->getNewBitmap("no_such_sheet"), nullptr);
  CachedBitmapSheet* tray = game->bitmapManager->getCachedSheet("build_foodtray_sheet");
  ASSERT_TRUE(tray);
  EXPECT_EQ(tray->spriteWidth, 226);
  EXPECT_EQ(tray->spriteHeight, 89);
}

TEST_F(Registry, NewBitmapsShowTheSheetsFrames) {
  // 216 pixels at 18 a frame make 12 frames, numbered 0 to 11, so 12 is the first index past the
  // end.
  h.writeImage("order_star_sheet.png", 18 * 12, 18);
  CachedBitmapSheet* stars = game->bitmapManager->getCachedSheet("order_star_sheet");
  stars->setupBitmaps();
  // The frames are cut on a later turn, so the bitmaps must not be requested before this.
  h.pump(4);
  struct Case {
    int frame;
    bool hasData;
  };
  // With a known sheet but a frame out of range, the bitmap itself still exists and only its data
  // is null. Callers have to check the two separately.
  for (Case c : {Case{0, true}, Case{11, true}, Case{12, false}}) {
    px::BitmapPtr bitmap = game->bitmapManager->getNewBitmap("order_star_sheet", c.frame);
    ASSERT_TRUE(bitmap) << c.frame;
    EXPECT_TRUE(bitmap->smoothing);
    EXPECT_EQ(bitmap->pixelSnapping, px::PixelSnapping::Auto);
    EXPECT_EQ(bitmap->bitmapData != nullptr, c.hasData) << c.frame;
    if (c.hasData) {
      // The same pointer, not equal pixels: the bitmap shares the sheet's frame, so drawing into
      // one would change the other.
      EXPECT_EQ(bitmap->bitmapData, stars->getBitmapData(c.frame));
    }
  }
}

// Each sheet that starts loading asks for the next message, which changes at most once in
// 1200 ms: at 500 ms a sheet, every third start changes it.
TEST(LoadingChain, TheMessageMovesOnWithTheSheetsAtMost) {
  TraceCapture trace;
  CallLog log;
  HeadlessRuntime h;
  h.runtime->stage().setSize(480, 320);
  auto game = makeRecordingGame(h, log);
  // A fixed random source makes the run repeatable, which the exact message order checked below
  // relies on.
  game->random = [] { return 0.0; };
  game->initGame();
  h.tick();
  // Starts with the message already showing; the loop then adds an entry only when the index
  // differs from the last one.
  std::vector<int> shown{game->preloadMessageIndex};
  int turns = 0;
  // The turn limit ends the loop if loading never finishes, and the assertion after it then fails
  // instead of the test hanging.
  while (game->preloadMC && turns++ < 400) {
    h.clock.advance(500);
    h.runtime->pump();
    // preloadMC is checked again because the pump just above may have finished the loading.
    if (game->preloadMC && game->preloadMessageIndex != shown.back()) shown.push_back(game->preloadMessageIndex);
  }
  ASSERT_FALSE(game->preloadMC);
  // 117 starts over 116 x 500 ms: a change every 1500 ms, in table order from the first.
  ASSERT_GE(shown.size(), 30u);
  // Thirteen messages in rotation: entry 12 is message 12 and entry 13 is message 0 again. With at
  // least 30 entries the wrap is seen twice.
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<int>(i % 13));
  h.finish(game);
}

}  // namespace
}  // namespace ph::test
