// Sprite sheets: cutting an image into frames, reloading, failures, and the lifetime of
// frames shown by bitmaps.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "models/CachedBitmapSheet.h"

namespace ph::test {
namespace {

using Sheet = CachedBitmapSheet;

// Loads sheets from images written with known sizes through a headless runtime, pumping it by hand
// so that each test decides when a load may finish. Frames are checked by comparing their pixels
// with SizeTextDecoder::pixelAt for the place in the source image they should have been cut from.
// The trace capture lets tests count the messages logged on the way.
class SheetTest : public ::testing::Test {
 protected:
  // Loads and waits for the completion; returns how many times it came.
  int load(Sheet& sheet) {
    // The completion writes to this local by reference, so it has to arrive within the turns
    // pumped here. A load that takes more turns needs a larger pump.
    int calls = 0;
    sheet.setupBitmaps([&] { ++calls; });
    h.pump(4);
    return calls;
  }
  HeadlessRuntime h;
  TraceCapture trace;
};

// A sheet's image size and constructor arguments, followed by what the sheet should hold once it
// is cut.
struct CutCase {
  const char* name;
  int imageW, imageH;
  // A frame size of 0 by 0 takes the size of the image, as the WholeImage row shows.
  double frameW, frameH, perRow;
  // No list keeps every frame. With a list, the other frames stay as empty entries, so the kept
  // ones do not change index.
  std::optional<std::vector<int>> kept;
  int frames;                      // entries in the frame list
  std::vector<int> empty;          // entries left empty
  double perRowAfter;              // spritesPerRow once cut
  double frameWAfter, frameHAfter;
  int probeFrame, probeX, probeY;  // where that frame's top-left pixel comes from
  bool wholeImage;                 // the one frame is the loaded image itself
};

class Cutting : public SheetTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Cutting, CutsFramesRowByRow) {
  const CutCase& c = GetParam();
  h.writeImage("sheet.png", c.imageW, c.imageH);
  Sheet sheet("sheet", c.frameW, c.frameH, c.perRow, c.kept);
  // Before any load there is no frame list, and asking for a frame gives null.
  EXPECT_EQ(sheet.getBitmapData(0), nullptr);
  ASSERT_EQ(load(sheet), 1);
  ASSERT_TRUE(sheet.bitmaps);
  ASSERT_EQ(static_cast<int>(sheet.bitmaps->size()), c.frames);
  for (int i = 0; i < c.frames; ++i) {
    const bool shouldBeEmpty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
    EXPECT_EQ(sheet.getBitmapData(i) == nullptr, shouldBeEmpty) << "frame " << i;
  }
  // One past the end and a negative index both give null rather than reading outside the list.
  EXPECT_EQ(sheet.getBitmapData(c.frames), nullptr);
  EXPECT_EQ(sheet.getBitmapData(-1), nullptr);
  EXPECT_DOUBLE_EQ(sheet.spritesPerRow, c.perRowAfter);
  EXPECT_EQ(sheet.spriteWidth, c.frameWAfter);
  EXPECT_EQ(sheet.spriteHeight, c.frameHAfter);
  auto probe = sheet.getBitmapData(c.probeFrame);
  ASSERT_TRUE(probe);
  // The source position follows from the index: in the grid of 8 a row, frame 9 is row 1, column
  // 1, so its corner is (230, 215); frame 23 is row 2, column 7, so (1610, 430).
  EXPECT_EQ(probe->getPixel32(0, 0), SizeTextDecoder::pixelAt(c.probeX, c.probeY));
  // An uncut image keeps its own size even where the declared frame differs: OneFrameTall gives a
  // bitmap 102 high while spriteHeight stays 51.
  if (c.wholeImage) {
    EXPECT_EQ(probe->width(), c.imageW);
    EXPECT_EQ(probe->height(), c.imageH);
  } else {
    EXPECT_EQ(probe->width(), static_cast<int>(c.frameWAfter));
    EXPECT_EQ(probe->height(), static_cast<int>(c.frameHAfter));
  }
  EXPECT_FALSE(sheet.isLoadingBitmap);
}

// With ONE_ROW, spritesPerRow becomes image width over frame width and may be fractional: 792 / 88
// = 9, 50 / 20 = 2.5, 10 / 20 = 0.5. The frame count rounds that up, giving 9, 3 and 1. A row
// length given explicitly is left alone, as in KeptFrames, which has four entries with
// spritesPerRow still 1.
INSTANTIATE_TEST_SUITE_P(
    Images, Cutting,
    ::testing::Values(
        CutCase{"OneRow", 88 * 9, 24, 88, 24, Sheet::ONE_ROW, std::nullopt, 9, {}, 9, 88, 24, 4, 88 * 4, 0, false},
        // One frame wide but taller: the whole image, uncut.
        CutCase{"OneFrameTall", 102, 102, 102, 51, Sheet::ONE_ROW, std::nullopt, 1, {}, 1, 102, 51, 0, 0, 0, true},
        CutCase{"DigitStrip", 192, 24, 192, 24, Sheet::ONE_ROW, std::nullopt, 1, {}, 1, 192, 24, 0, 0, 0, true},
        // 2.5 frames wide: a third frame, half transparent.
        CutCase{"FractionalWidth", 50, 10, 20, 10, Sheet::ONE_ROW, std::nullopt, 3, {}, 2.5, 20, 10, 2, 40, 0, false},
        CutCase{"Grid", 230 * 8, 215 * 3, 230, 215, 8, std::nullopt, 24, {}, 8, 230, 215, 9, 230, 215, false},
        CutCase{"GridLastFrame", 230 * 8, 215 * 3, 230, 215, 8, std::nullopt, 24, {}, 8, 230, 215, 23, 230 * 7, 430,
                false},
        // The customer book keeps frame 0 only.
        CutCase{"KeptFrames", 460, 200, 115, 200, 1, std::vector<int>{0}, 4, {1, 2, 3}, 1, 115, 200, 0, 0, 0, false},
        CutCase{"WholeImage", 30, 20, 0, 0, Sheet::ONE_ROW, std::nullopt, 1, {}, 1, 30, 20, 0, 0, 0, true},
        // Narrower than one frame: one frame, transparent beyond the image.
        CutCase{"NarrowerThanAFrame", 10, 10, 20, 10, Sheet::ONE_ROW, std::nullopt, 1, {}, 0.5, 20, 10, 0, 0, 0,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetTest, PartFramesAreTransparentBeyondTheImage) {
  h.writeImage("narrow.png", 10, 10);
  Sheet narrow("narrow", 20, 10);
  load(narrow);
  ASSERT_TRUE(narrow.getBitmapData(0));
  EXPECT_EQ(narrow.getBitmapData(0)->getPixel32(9, 9), SizeTextDecoder::pixelAt(9, 9));
  // The frame is 20 wide but the image only 10, so column 9 is the last one copied and column 10
  // stays fully transparent.
  EXPECT_EQ(narrow.getBitmapData(0)->getPixel32(10, 0), 0u);

  h.writeImage("sheet.png", 50, 10);
  Sheet sheet("sheet", 20, 10);
  load(sheet);
  auto last = sheet.getBitmapData(2);
  ASSERT_TRUE(last);
  // Frame 2 starts at source column 40, so its column 9 is 49, the image's last. Column 10 would
  // be source column 50, which does not exist.
  EXPECT_EQ(last->getPixel32(9, 0), SizeTextDecoder::pixelAt(49, 0));
  EXPECT_EQ(last->getPixel32(10, 0), 0u);
}

// Only the exact name gets the jpg extension; a longer name that merely starts with it is a png. A
// folder in the name is carried into the path.
TEST_F(SheetTest, TheBackdropIsAJpeg) {
  EXPECT_EQ(Sheet("order_backdrop_sheet").fileUrl(), "assets/order_backdrop_sheet.jpg");
  EXPECT_EQ(Sheet("order_backdrop_sheet_x").fileUrl(), "assets/order_backdrop_sheet_x.png");
  EXPECT_EQ(Sheet("customers/customer_a_small").fileUrl(), "assets/customers/customer_a_small.png");
}

struct FailureCase {
  const char* name;
  bool writeJunk;
};

class Failures : public SheetTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed load still calls its completion, so a chain of loads moves on past a bad file. It
// leaves an empty frame list, not a missing one, and logs the error once.
TEST_P(Failures, CompleteWithNoFramesAndAreLogged) {
  if (GetParam().writeJunk) h.writeJunk("gone.png");
  Sheet sheet("gone", 10, 10);
  EXPECT_EQ(load(sheet), 1);
  ASSERT_TRUE(sheet.bitmaps);
  EXPECT_TRUE(sheet.bitmaps->empty());
  EXPECT_EQ(sheet.getBitmapData(0), nullptr);
  EXPECT_FALSE(sheet.isLoadingBitmap);
  EXPECT_EQ(trace.count(Tracer::ERROR_LEVEL, "assets/gone.png"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, Failures,
                         ::testing::Values(FailureCase{"Missing", false}, FailureCase{"Unreadable", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetTest, CompletionArrivesOnALaterTurn) {
  h.writeImage("sheet.png", 20, 10);
  Sheet sheet("sheet", 10, 10);
  int calls = 0;
  sheet.setupBitmaps([&] { ++calls; });
  // The completion must not run inside setupBitmaps, even when the file is there, so callers can
  // finish their own setup after the call.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sheet.isLoadingBitmap);
  h.pump(4);
  EXPECT_EQ(calls, 1);
}

// While "a" loads, "b" is requested and then replaced by "c", so "b" is never loaded.
TEST_F(SheetTest, ChangesDuringALoadLoadOnlyTheLatest) {
  h.writeImage("a.png", 20, 10);
  h.writeImage("b.png", 30, 10);
  h.writeImage("c.png", 40, 10);
  Sheet sheet("a", 10, 10);
  int first = 0, second = 0, third = 0;
  sheet.setupBitmaps([&] { ++first; });
  sheet.changeSheetInfo("b", 10, 10, Sheet::ONE_ROW, std::nullopt, 1, [&] { ++second; });
  sheet.changeSheetInfo("c", 10, 10, Sheet::ONE_ROW, std::nullopt, 1, [&] { ++third; });
  // More turns than a single load gets, since "a" has to finish before "c" is loaded.
  h.pump(8);
  // Completions of replaced requests are dropped, not called late. Code that waits for one of them
  // would wait forever.
  EXPECT_EQ(first + second, 0);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(sheet.sheetName, "c");
  // The images give 2, 3 and 4 frames, so the count tells which one was cut.
  EXPECT_EQ(sheet.bitmaps->size(), 4u);
  // One "Wait." for each change made during the load, but a single reload at the end, whatever the
  // number of changes.
  EXPECT_EQ(trace.count(Tracer::INFO_LEVEL, "Wait."), 2);
  EXPECT_EQ(trace.count(Tracer::INFO_LEVEL, "Info was changed during load, load the new one."), 1);
}

TEST_F(SheetTest, AReloadKeepsTheOldFramesUntilTheNewOnesAreCut) {
  h.writeImage("a.png", 20, 10);
  h.writeImage("b.png", 30, 10);
  Sheet sheet("a", 10, 10);
  load(sheet);
  auto oldFrame = sheet.getBitmapData(1);
  int calls = 0;
  sheet.changeSheetInfo("b", 10, 10, Sheet::ONE_ROW, std::nullopt, 1, [&] { ++calls; });
  // The name has changed but the frames have not: until the new image is cut, bitmaps on screen
  // can go on using the old ones.
  EXPECT_EQ(sheet.getBitmapData(1), oldFrame);
  EXPECT_EQ(sheet.bitmaps->size(), 2u);
  h.pump(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sheet.bitmaps->size(), 3u);
  // The old frame still shows what it showed.
  EXPECT_FALSE(oldFrame->disposed());
  EXPECT_EQ(oldFrame->getPixel32(0, 0), SizeTextDecoder::pixelAt(10, 0));
}

TEST_F(SheetTest, AChangeFromInsideTheCompletionStillLoads) {
  h.writeImage("a.png", 20, 10);
  h.writeImage("b.png", 30, 10);
  Sheet sheet("a", 10, 10);
  int secondCalls = 0;
  sheet.setupBitmaps([&] {
    // Asked for while the first completion is still running, so the sheet has to accept a new load
    // at that point and must not clear it when the callback returns.
    sheet.changeSheetInfo("b", 10, 10, Sheet::ONE_ROW, std::nullopt, 1, [&] { ++secondCalls; });
  });
  h.pump(8);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(sheet.bitmaps->size(), 3u);
  EXPECT_FALSE(sheet.isLoadingBitmap);
}

TEST_F(SheetTest, DestroyDuringALoadStopsIt) {
  h.writeImage("a.png", 20, 10);
  Sheet sheet("a", 10, 10);
  int calls = 0;
  sheet.setupBitmaps([&] { ++calls; });
  sheet.destroy();
  h.pump(4);
  EXPECT_EQ(calls, 0);
  // A destroyed sheet has no frame list at all, unlike one whose load failed, which has an empty
  // list.
  EXPECT_FALSE(sheet.bitmaps);
  EXPECT_FALSE(sheet.isLoadingBitmap);
}

TEST_F(SheetTest, ASheetFreedDuringALoadIsNotCalledBack) {
  h.writeImage("a.png", 20, 10);
  int calls = 0;
  {
    // The inner scope frees the sheet with its load still pending, while the runtime and the
    // counter live on. Whatever the load does on finishing must not touch the sheet.
    Sheet sheet("a", 10, 10);
    sheet.setupBitmaps([&] { ++calls; });
  }
  h.pump(4);
  EXPECT_EQ(calls, 0);
}

// Frames are owned jointly by the sheet and the bitmaps showing them. Destroying the sheet gives
// up its share but must not dispose the pixels, or a bitmap still on screen would lose its
// picture.
TEST_F(SheetTest, FramesShownByBitmapsOutliveTheSheet) {
  h.writeImage("a.png", 20, 10);
  auto sheet = std::make_unique<Sheet>("a", 10, 10);
  load(*sheet);
  auto shown = px::make<px::Bitmap>(sheet->getBitmapData(1));
  sheet->destroy();
  EXPECT_EQ(sheet->getBitmapData(1), nullptr);
  sheet.reset();
  ASSERT_TRUE(shown->bitmapData);
  EXPECT_FALSE(shown->bitmapData->disposed());
  EXPECT_EQ(shown->bitmapData->width(), 10);
  EXPECT_EQ(shown->bitmapData->getPixel32(0, 0), SizeTextDecoder::pixelAt(10, 0));
}

// An exception from the callback is caught and logged and does not leave the pump. The frames are
// kept and the loading flag is cleared, so the sheet stays usable.
TEST_F(SheetTest, ACompletionThatThrowsIsLoggedAndTheSheetFinishes) {
  h.writeImage("a.png", 20, 10);
  Sheet sheet("a", 10, 10);
  sheet.setupBitmaps([] { throw std::runtime_error("boom"); });
  h.pump(4);
  EXPECT_EQ(trace.count(Tracer::ERROR_LEVEL, "Error with callback."), 1);
  EXPECT_FALSE(sheet.isLoadingBitmap);
  EXPECT_EQ(sheet.bitmaps->size(), 2u);
}

TEST_F(SheetTest, TheDeclaredCountIsKeptAsGiven) {
  h.writeImage("a.png", 20, 10);
  Sheet sheet("a", 10, 10, Sheet::ONE_ROW, std::nullopt, 7);
  load(sheet);
  // The declared 7 is not corrected to the 2 frames the image holds, so code that walks the frames
  // should go by the list's size.
  EXPECT_EQ(sheet.totalFrames, 7);
  EXPECT_EQ(sheet.bitmaps->size(), 2u);
}

}  // namespace
}  // namespace ph::test
