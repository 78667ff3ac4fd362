/*
 * Checks the software renderer pixel by pixel on tiny bitmaps. A test makes a target, draws on it
 * through a SoftwareRenderer or BitmapData::draw, and compares the result with colours worked out
 * by hand. Exact comparison is used where pixels are copied or filled whole, and a tolerance of
 * one step per channel where blending rounds. The renderer works directly on the bitmap it is
 * given, so results are read from the target without a final flush.
 */
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"

using namespace px;
using pxtest::pixelNear;

namespace {

// Colours are written as 0xAARRGGBB. K is opaque black, which is not the same as the clear value
// 0.
constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

// Four different corners, red and green above blue and white, so a turn, a mirroring or a swapped
// axis each give a different picture.
BitmapDataPtr quad() { return BitmapData::fromPixels(2, 2, {R, G, B, W}); }

// Copies the pixels row by row so that whole pictures compare as vectors. It relies on rows lying
// next to each other with no padding. The width is widened before the multiplication so the
// product is not formed in int.
std::vector<std::uint32_t> grid(const BitmapData& d) {
  return std::vector<std::uint32_t>(d.pixels(), d.pixels() + std::size_t(d.width()) * d.height());
}

// Nearest sampling under exact transforms: each target pixel takes the source pixel that
// its centre maps into.
TEST(SoftwareRenderer, NearestSamplingUnderAffineMaps) {
  struct Case {
    const char* what;
    Matrix m;
    std::vector<std::uint32_t> want;  // 4x4 target over black
  };
  // The rotation maps (x, y) to (2 - y, x). Red's centre (0.5, 0.5) lands on (1.5, 0.5), which is
  // target pixel (1, 0), and blue's (0.5, 1.5) lands in pixel (0, 0). In the last row snapping
  // rounds the offset 0.5 up to 1 and 0.4 down to 0.
  const Case cases[] = {
      {"translate", {1, 0, 0, 1, 1, 1}, {K, K, K, K, K, R, G, K, K, B, W, K, K, K, K, K}},
      {"scale 2", {2, 0, 0, 2, 0, 0}, {R, R, G, G, R, R, G, G, B, B, W, W, B, B, W, W}},
      {"rotate 90 clockwise", Matrix::compose(2, 0, 1, 1, 90), {B, R, K, K, W, G, K, K, K, K, K, K, K, K, K, K}},
      {"mirror x", {-1, 0, 0, 1, 4, 0}, {K, K, G, R, K, K, W, B, K, K, K, K, K, K, K, K}},
      {"snapped half pixel", {1, 0, 0, 1, 0.5, 0.4}, {K, R, G, K, K, B, W, K, K, K, K, K, K, K, K, K}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = BitmapData::create(4, 4, true, K);
    SoftwareRenderer r(*target);
    // The last two arguments are smoothing, off here, and snapping to whole pixels, on here.
    r.drawBitmap(*quad(), {0, 0, 2, 2}, c.m, 1, false, true);
    EXPECT_EQ(grid(*target), c.want);
  }
}

TEST(SoftwareRenderer, SourceRectangleLimitsWhatIsDrawn) {
  auto target = BitmapData::create(4, 4, true, K);
  SoftwareRenderer r(*target);
  // The rectangle picks the right column, green over white. It keeps its place in the bitmap's own
  // coordinates and so lands at x = 1 instead of moving to the origin.
  r.drawBitmap(*quad(), {1, 0, 1, 2}, {1, 0, 0, 1, 0, 0}, 1, false, false);
  EXPECT_EQ(grid(*target), (std::vector<std::uint32_t>{K, G, K, K, K, W, K, K, K, K, K, K, K, K, K, K}));
}

TEST(SoftwareRenderer, AlphaBlendsOverTheTarget) {
  struct Case {
    std::uint32_t under, colour;
    double alpha;
    std::uint32_t want;
  };
  // The colour's alpha and the separate alpha multiply: 0x80 times 0.5 is 0x40, which over black
  // gives grey 0x40. Over a clear target the result keeps full red with alpha 0x40, so stored
  // colour is not multiplied by alpha.
  const Case cases[] = {
      {K, W, 0.5, 0xFF808080}, {K, 0x80FFFFFF, 1, 0xFF808080}, {K, 0x80FFFFFF, 0.5, 0xFF404040},
      {0, R, 0.25, 0x40FF0000}, {G, R, 0, G}, {G, R, 1, R},
  };
  for (const auto& c : cases) {
    auto target = BitmapData::create(1, 1, true, c.under);
    SoftwareRenderer r(*target);
    r.fillRect({0, 0, 1, 1}, {}, c.colour, c.alpha);
    EXPECT_TRUE(pixelNear(target->getPixel32(0, 0), c.want, 1)) << "fill " << pxtest::hex(c.colour) << " a " << c.alpha;
    // The same case goes through a one-pixel bitmap, because fills and bitmaps must blend alike.
    auto again = BitmapData::create(1, 1, true, c.under);
    SoftwareRenderer r2(*again);
    r2.drawBitmap(*BitmapData::create(1, 1, true, c.colour), {0, 0, 1, 1}, {}, c.alpha, false, false);
    EXPECT_TRUE(pixelNear(again->getPixel32(0, 0), c.want, 1)) << "bitmap " << pxtest::hex(c.colour);
  }
}

TEST(SoftwareRenderer, BilinearInterpolatesAndKeepsColourAtClearEdges) {
  auto target = BitmapData::create(8, 1, true, 0);
  SoftwareRenderer r(*target);
  r.drawBitmap(*BitmapData::fromPixels(2, 1, {K, W}), {0, 0, 2, 1}, {4, 0, 0, 1, 0, 0}, 1, true, false);
  // Target x samples the source at (x + 0.5) / 4 - 0.5. For x = 2 that is 0.125, and 0.125 times
  // 255 is about 32. For x = 0 it is negative and clamps to the black pixel.
  const int want[8] = {0, 0, 32, 96, 159, 223, 255, 255};  // edges clamp, the middle ramps
  for (int x = 0; x < 8; ++x) EXPECT_TRUE(pixelNear(target->getPixel32(x, 0), 0xFF000000u | (want[x] * 0x010101u), 1)) << x;
  // Red next to clear: the blend fades in alpha but stays red (no dark fringe).
  auto fringe = BitmapData::create(4, 1, true, 0);
  SoftwareRenderer rf(*fringe);
  rf.drawBitmap(*BitmapData::fromPixels(2, 1, {R, 0x00000000}), {0, 0, 2, 1}, {2, 0, 0, 1, 0, 0}, 1, true, false);
  // Pixel 2 samples at 2.5 / 2 - 0.5 = 0.75, so a quarter of the red remains and alpha is about
  // 64. Colours must be weighted by alpha, or the clear pixel's black would darken the red.
  std::uint32_t mid = fringe->getPixel32(2, 0);
  EXPECT_EQ((mid >> 16) & 0xFF, 0xFFu);
  EXPECT_NEAR(double(mid >> 24), 64, 1);
  // Smoothing with a half-pixel offset blends neighbours unless snapped.
  auto soft = BitmapData::create(3, 1, true, 0);
  SoftwareRenderer rs(*soft);
  rs.drawBitmap(*BitmapData::fromPixels(2, 1, {K, W}), {0, 0, 2, 1}, {1, 0, 0, 1, 0.5, 0}, 1, true, false);
  // With the offset of 0.5, pixel 1 lies midway between black and white. Snapped, the offset
  // becomes 1 and both source pixels come through unmixed.
  EXPECT_TRUE(pixelNear(soft->getPixel32(1, 0), 0xFF808080, 1));
  auto snapped = BitmapData::create(3, 1, true, 0);
  SoftwareRenderer rp(*snapped);
  rp.drawBitmap(*BitmapData::fromPixels(2, 1, {K, W}), {0, 0, 2, 1}, {1, 0, 0, 1, 0.5, 0}, 1, true, true);
  EXPECT_EQ(snapped->getPixel32(1, 0), K);
  EXPECT_EQ(snapped->getPixel32(2, 0), W);
}

TEST(SoftwareRenderer, ClipsNestAndPop) {
  auto target = BitmapData::create(6, 6, true, 0);
  SoftwareRenderer r(*target);
  // Each later fill uses another colour, so a pixel tells which fill reached it last.
  auto fill = [&] { r.fillRect({0, 0, 6, 6}, {}, 0xFF000001, 1); };
  r.pushClip({0, 0, 4, 4});
  r.pushClip({2, 2, 4, 4});
  fill();  // only 2..4 x 2..4
  EXPECT_EQ(target->getPixel32(3, 3), 0xFF000001u);
  EXPECT_EQ(target->getPixel32(4, 4), 0u);
  EXPECT_EQ(target->getPixel32(1, 1), 0u);
  r.pushClip({5, 5, 1, 1});  // no overlap: an empty clip draws nothing at all
  r.fillRect({0, 0, 6, 6}, {}, 0xFF000002, 1);
  EXPECT_EQ(target->getPixel32(5, 5), 0u);
  r.popClip();
  r.popClip();
  // Two pops have removed the empty clip and the 2..4 one. The first clip, 0..4, must still hold,
  // so (1, 1) is painted and (4, 4) is not.
  r.fillRect({0, 0, 6, 6}, {}, 0xFF000003, 1);
  EXPECT_EQ(target->getPixel32(1, 1), 0xFF000003u);
  EXPECT_EQ(target->getPixel32(4, 4), 0u);
  r.popClip();
  r.popClip();  // one pop too many is harmless
  r.fillRect({0, 0, 6, 6}, {}, 0xFF000004, 1);
  EXPECT_EQ(target->getPixel32(5, 5), 0xFF000004u);
}

TEST(SoftwareRenderer, RotatedFillCoversPixelCentres) {
  auto target = BitmapData::create(10, 10, true, 0);
  SoftwareRenderer r(*target);
  // A 4x2 bar turned 90 degrees about the origin, then moved to (5, 2): covers x 3..5, y 2..6.
  r.fillRect({0, 0, 4, 2}, Matrix::compose(5, 2, 1, 1, 90), W, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // Going back from pixel (3, 2), its centre (3.5, 2.5) is (0.5, 1.5) in the bar, inside its
      // 4x2 area.
      bool in = x >= 3 && x < 5 && y >= 2 && y < 6;
      EXPECT_EQ(target->getPixel32(x, y), in ? W : 0u) << x << "," << y;
    }
}

TEST(SoftwareRenderer, MaskClipsToItsStageBounds) {
  auto target = BitmapData::create(8, 8, true, 0);
  auto scene = make<Container>();
  auto content = make<Shape>();
  content->addRect(0, 0, 8, 8, W);
  auto m = make<Shape>();
  m->addRect(0, 0, 2, 3, 0xFF000000);
  m->x = 4;
  m->y = 1;
  scene->addChild(content);
  scene->addChild(m);
  content->mask = m;
  // The mask's 2x3 area starts at 4 + 1 = 5 on the target, so it covers x 5..7 and y 1..4. The
  // scene's own position counts when it is drawn as the root.
  scene->x = 1;  // the mask moves with the scene on the stage
  target->draw(*scene);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool in = x >= 5 && x < 7 && y >= 1 && y < 4;
      EXPECT_EQ(target->getPixel32(x, y), in ? W : 0u) << x << "," << y;  // the mask itself unseen
    }
}

TEST(SoftwareRenderer, DisposedSourceOrTargetDrawsNothing) {
  auto src = quad();
  src->dispose();
  auto target = BitmapData::create(2, 2, true, 0);
  SoftwareRenderer r(*target);
  r.drawBitmap(*src, {0, 0, 2, 2}, {}, 1, false, false);
  EXPECT_EQ(target->getPixel32(0, 0), 0u);
  // The renderer was made while the target still had pixels, so it must look at the bitmap's state
  // on each draw and not trust what it saw at construction.
  target->dispose();
  r.fillRect({0, 0, 2, 2}, {}, W, 1);
  r.drawBitmap(*quad(), {0, 0, 2, 2}, {}, 1, false, false);
  EXPECT_EQ(target->width(), 0);
}

}  // namespace
