/*
 * Pins down px::BitmapData pixel by pixel: bounds, clipping, blending, disposal, version numbers
 * and the drawing of display objects. Copies use a pattern in which a pixel's colour tells its own
 * coordinates, so a copy that is off by one shows up as a wrong value. Every test builds its own
 * bitmaps, so the order they run in does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "PixelCheck.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"

using namespace px;
using pxtest::pixelNear;

namespace {

// x goes in from the green byte up and y in the blue byte, so (2, 1) gives 0xFF000201. Values stay
// distinct while y is below 256.
std::uint32_t coordPixel(int x, int y) { return 0xFF000000u | (std::uint32_t(x) << 8) | std::uint32_t(y); }

BitmapDataPtr coordPattern(int w, int h) {
  auto d = BitmapData::create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) d->setPixel32(x, y, coordPixel(x, y));
  return d;
}

TEST(BitmapData, PixelsReadAndWriteWithinBounds) {
  auto d = BitmapData::create(3, 2, true, 0x11223344);
  EXPECT_EQ(d->getPixel32(2, 1), 0x11223344u);
  d->setPixel32(1, 1, 0x80FF00FF);
  EXPECT_EQ(d->getPixel32(1, 1), 0x80FF00FFu);
  std::uint64_t v = d->version();
  // The four points lie one step beyond each edge of the 3 x 2 bitmap. A write there is dropped
  // and a read gives 0.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    d->setPixel32(x, y, 0xFFFFFFFF);
    EXPECT_EQ(d->getPixel32(x, y), 0u);
  }
  // Dropped writes are no change, so the version must not move.
  EXPECT_EQ(d->version(), v);
  auto opaque = BitmapData::create(2, 2, false, 0x00123456);
  // A bitmap made without transparency forces alpha to 0xFF, both in the initial fill and in later
  // writes.
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u);
  opaque->setPixel32(1, 1, 0x00ABCDEF);
  EXPECT_EQ(opaque->getPixel32(1, 1), 0xFFABCDEFu);
}

TEST(BitmapData, FillRectClipsToTheBitmap) {
  auto d = BitmapData::create(4, 4, true, 0);
  // The rectangle covers x -2 to 2 and y 1 to 11, so what is left after clipping is columns 0 and
  // 1 of rows 1 to 3.
  d->fillRect({-2, 1, 4, 10}, 0xFF00FF00);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(d->getPixel32(x, y), (x < 2 && y >= 1) ? 0xFF00FF00u : 0u) << x << "," << y;
}

// Rectangles far outside any bitmap, or not numbers at all, touch nothing and convert no
// value that overflows an int (the sanitizer build checks the conversions).
TEST(BitmapData, FarOffAndNonNumberRectanglesTouchNothing) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const Rect rects[] = {{1e300, 0, 5, 5}, {-1e300, 0, 5, 5}, {0, 0, 1e300, 1e300}, {-1e300, -1e300, inf, inf},
                        {nan, 0, 5, 5},   {0, 0, nan, 5},     {inf, 0, 1, 1},       {1e12, 1e12, -1e12, -1e12}};
  for (const Rect& r : rects) {
    SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.width << "x" << r.height);
    auto d = BitmapData::create(4, 4, true, 0x11111111);
    d->fillRect(r, 0xFF00FF00);
    auto src = coordPattern(4, 4);
    d->copyPixels(*src, r, {0, 0});
    // The same odd numbers now serve as a destination point, which takes its own path through the
    // clipping.
    d->copyPixels(*src, {0, 0, 4, 4}, {r.x, r.y});
    // Neither the green fill nor any pattern pixel equals 0x11111111, so every overwritten pixel
    // is counted.
    int changed = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) changed += d->getPixel32(x, y) != 0x11111111u;
    // A rectangle covering everything may fill it; none writes outside.
    EXPECT_TRUE(changed == 0 || changed == 16) << changed;
  }
}

TEST(BitmapData, CopyPixelsClipsBothSides) {
  struct Case {
    Rect src;
    Point dest;
  };
  const Case cases[] = {
      {{0, 0, 6, 6}, {0, 0}},   {{2, 1, 3, 3}, {4, 4}},  {{-2, -2, 5, 5}, {1, 1}}, {{3, 3, 10, 10}, {0, 0}},
      {{0, 0, 6, 6}, {-3, -1}}, {{1, 1, 4, 4}, {6, 6}},  {{0, 0, 0, 3}, {1, 1}},   {{5, 5, 4, 4}, {-4, -4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.src.x << "," << c.src.y << " " << c.src.width << "x" << c.src.height
                                      << " -> " << c.dest.x << "," << c.dest.y);
    auto src = coordPattern(6, 6);
    auto dst = BitmapData::create(7, 7, true, 0x12345678);
    dst->copyPixels(*src, c.src, c.dest);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        // Works backwards from a target pixel to the source pixel it should hold. For source (-2,
        // -2) and destination (1, 1), target (3, 3) reads source (0, 0), while target (1, 1) maps
        // to (-2, -2) and keeps its old colour. Clipping the source must therefore shift the
        // destination by the same amount.
        int sx = x - int(c.dest.x) + int(c.src.x), sy = y - int(c.dest.y) + int(c.src.y);
        bool inRect = sx >= c.src.x && sx < c.src.right() && sy >= c.src.y && sy < c.src.bottom();
        bool inSrc = sx >= 0 && sy >= 0 && sx < 6 && sy < 6;
        std::uint32_t want = inRect && inSrc ? coordPixel(sx, sy) : 0x12345678u;
        ASSERT_EQ(dst->getPixel32(x, y), want) << "at " << x << "," << y;
      }
  }
}

TEST(BitmapData, CopyPixelsOntoItselfReadsTheOldPixels) {
  auto d = coordPattern(5, 5);
  // Source and target overlap. A plain forward copy would write (0, 0) into (1, 1) and then read
  // it again for (2, 2), smearing one pixel along the diagonal.
  d->copyPixels(*d, {0, 0, 4, 4}, {1, 1});
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) EXPECT_EQ(d->getPixel32(x, y), coordPixel(x - 1, y - 1));
  EXPECT_EQ(d->getPixel32(0, 0), coordPixel(0, 0));
}

TEST(BitmapData, CopyPixelsBlendsOrReplaces) {
  struct Case {
    std::uint32_t dst, src;
    bool merge;
    bool destTransparent;
    std::uint32_t want;
  };
  // Colours are not premultiplied. For half blue over half red, alpha is 128 + 128 * 127 / 255,
  // about 192 (0xC0). Blue supplies 128 of that, two thirds, which gives 0xAA, and red the
  // remaining third, 0x55.
  const Case cases[] = {
      {0xFFFF0000, 0x800000FF, true, true, 0xFF7F0080},   // half blue over opaque red
      {0xFFFF0000, 0x800000FF, false, true, 0x800000FF},  // replaced, alpha and all
      {0x00000000, 0x80FF0000, true, true, 0x80FF0000},   // over nothing: the source as it is
      {0x80FF0000, 0x800000FF, true, true, 0xC05500AA},   // half over half
      {0xFF00FF00, 0x00FFFFFF, true, true, 0xFF00FF00},   // a clear source changes nothing
      {0x40102030, 0xFF405060, true, true, 0xFF405060},   // an opaque one covers
      {0xFF000000, 0x80FFFFFF, false, false, 0xFFFFFFFF}, // an opaque target stays opaque
      {0xFF000000, 0x80FFFFFF, true, false, 0xFF808080},
  };
  for (const auto& c : cases) {
    auto dst = BitmapData::create(1, 1, c.destTransparent, c.dst);
    auto src = BitmapData::create(1, 1, true, c.src);
    dst->copyPixels(*src, src->rect(), {0, 0}, c.merge);
    // A difference of 1 is allowed, since blending may round either way.
    EXPECT_TRUE(pixelNear(dst->getPixel32(0, 0), c.want, 1)) << pxtest::hex(c.src) << " over " << pxtest::hex(c.dst);
  }
}

TEST(BitmapData, SharedDataSurvivesDisposeAndShowsNothing) {
  auto data = BitmapData::create(4, 4, true, 0xFFFFFFFF);
  auto a = make<Bitmap>(data), b = make<Bitmap>(data);
  auto scene = make<Container>();
  scene->addChild(a);
  scene->addChild(b);
  b->x = 4;
  // The three owners are this variable and the two Bitmaps.
  EXPECT_EQ(data.use_count(), 3);
  std::uint64_t v = data->version();
  data->dispose();
  // Disposing a second time must do no harm.
  data->dispose();
  EXPECT_TRUE(data->disposed());
  // Disposal counts as a change of content, so the version grows.
  EXPECT_GT(data->version(), v);
  EXPECT_EQ(data->width(), 0);
  EXPECT_EQ(data->getPixel32(0, 0), 0u);
  data->setPixel32(0, 0, 1);
  data->fillRect({0, 0, 4, 4}, 1);
  // Both Bitmaps show the same data, so one dispose() empties both, and b adds no width even
  // though it sits at x 4.
  EXPECT_EQ(scene->width(), 0);
  auto target = BitmapData::create(8, 4, true, 0);
  target->draw(*scene);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(target->getPixel32(x, 1), 0u);
  // Dropping every bitmap frees nothing twice.
  scene->removeChildren();
  a.reset();
  b.reset();
  // A count of 1 shows that neither the scene nor the draw kept a reference.
  EXPECT_EQ(data.use_count(), 1);
}

TEST(BitmapData, VersionGrowsOnEveryChangeAndIdsAreUnique) {
  auto d = BitmapData::create(4, 4);
  auto other = BitmapData::create(4, 4);
  EXPECT_NE(d->id(), other->id());
  auto copy = d->clone();
  EXPECT_NE(copy->id(), d->id());
  auto shape = make<Shape>();
  shape->addRect(0, 0, 2, 2, 0xFF0000FF);
  // Covers each way of writing used in these tests, including a raw write through mutablePixels(),
  // which must raise the version like the methods do.
  const std::function<void()> changes[] = {
      [&] { d->setPixel32(1, 1, 5); },
      [&] { d->fillRect({0, 0, 1, 1}, 7); },
      [&] { d->copyPixels(*other, other->rect(), {0, 0}); },
      [&] { d->draw(*shape); },
      [&] { d->mutablePixels()[0] = 9; },
  };
  for (const auto& change : changes) {
    std::uint64_t before = d->version();
    change();
    EXPECT_GT(d->version(), before);
  }
  // Reading, even through pixels(), must leave the version alone.
  std::uint64_t before = d->version();
  (void)d->getPixel32(1, 1);
  (void)d->pixels();
  EXPECT_EQ(d->version(), before);
}

TEST(BitmapData, CloneIsIndependent) {
  auto d = BitmapData::create(2, 2, true, 0xFF010203);
  auto c = d->clone();
  d->setPixel32(0, 0, 0);
  EXPECT_EQ(c->getPixel32(0, 0), 0xFF010203u);
}

TEST(BitmapData, ImpossibleSizesGiveAnEmptyBitmap) {
  pxtest::LogCapture log;
  // A negative side and a size of 10,000,000,000 pixels, more than a 32-bit int can count, both
  // end as 0 x 0.
  for (auto [w, h] : {std::pair{-1, 5}, {100000, 100000}}) {
    auto d = BitmapData::create(w, h);
    EXPECT_EQ(d->width(), 0);
    EXPECT_EQ(d->height(), 0);
  }
  // Three values for four pixels fill in row order: (0, 1) is index 2 and gets 3, while (1, 1) has
  // no value and reads 0.
  auto wrong = BitmapData::fromPixels(2, 2, {1, 2, 3});
  EXPECT_EQ(wrong->getPixel32(1, 1), 0u);
  EXPECT_EQ(wrong->getPixel32(0, 1), 3u);
}

TEST(BitmapData, DrawsADisplayObjectWithItsTransform) {
  auto target = BitmapData::create(10, 10, true, 0xFF000000);
  auto holder = make<Container>();
  auto box = make<Shape>();
  box->addRect(0, 0, 2, 2, 0xFFFF0000);
  box->x = 3;
  box->y = 4;
  box->alpha = 0.5;
  holder->addChild(box);
  // Moves everything one pixel right, so the box at x 3 covers columns 4 and 5. Half-clear red
  // over black gives a red of about 0x80.
  Matrix shift{1, 0, 0, 1, 1, 0};
  target->draw(*holder, shift);
  EXPECT_TRUE(pixelNear(target->getPixel32(4, 4), 0xFF800000, 1));
  EXPECT_TRUE(pixelNear(target->getPixel32(5, 5), 0xFF800000, 1));
  // Columns 3 and 6 border the shifted box and must stay black.
  EXPECT_EQ(target->getPixel32(3, 4), 0xFF000000u);
  EXPECT_EQ(target->getPixel32(6, 4), 0xFF000000u);
  // An invisible object draws nothing.
  box->visible = false;
  auto blank = BitmapData::create(10, 10, true, 0);
  blank->draw(*holder);
  // This draw has no shift, so (3, 4) is where the box's corner would appear if it were visible.
  EXPECT_EQ(blank->getPixel32(3, 4), 0u);
}

}  // namespace
