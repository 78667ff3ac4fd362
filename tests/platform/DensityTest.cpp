// Pictures denser than one pixel a unit: the game sees logical units everywhere (sizes,
// cut rectangles, placements), copies between equal densities are exact, a copy to a lower
// density averages, and a draw maps logical units onto the target.
#include <gtest/gtest.h>

#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"

using namespace px;

namespace {

// A 4 x 2 unit picture at density 2: each unit a 2 x 2 block of its own colour, the
// top-left pixel of each block a little darker.
BitmapDataPtr checker() {
  std::vector<std::uint32_t> pixels(8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::uint32_t unit = std::uint32_t((y / 2) * 4 + x / 2);
      pixels[std::size_t(y) * 8 + x] = 0xFF000000u | (unit * 0x100000u) | ((x % 2 == 0 && y % 2 == 0) ? 0 : 0x40u);
    }
  return BitmapData::fromPixels(8, 4, std::move(pixels), true, 2);
}

TEST(Density, SizesAndPointsAreInLogicalUnits) {
  auto d = checker();
  EXPECT_EQ(d->width(), 4);
  EXPECT_EQ(d->height(), 2);
  EXPECT_EQ(d->pixelWidth(), 8);
  EXPECT_EQ(d->pixelHeight(), 4);
  EXPECT_EQ(d->rect().width, 4);
  // A logical point reads the pixel at its centre.
  EXPECT_EQ(d->getPixel32(3, 1), 0xFF700040u);
  EXPECT_EQ(d->getPixel32(4, 0), 0u) << "outside";
  auto made = BitmapData::create(30, 20, true, 0, 2);
  EXPECT_EQ(made->pixelWidth(), 60);
  EXPECT_EQ(made->width(), 30);
  auto copy = d->clone();
  EXPECT_EQ(copy->density(), 2);
  EXPECT_EQ(copy->width(), 4);
}

TEST(Density, CopiesAreExactAtOneDensityAndAveragedDownToAnother) {
  auto sheet = checker();
  // A frame cut at the sheet's density keeps every pixel.
  auto frame = BitmapData::create(2, 2, true, 0, sheet->density());
  frame->copyPixels(*sheet, {2, 0, 2, 2}, {0, 0});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(frame->pixelAt(x, y), sheet->pixelAt(x + 4, y)) << x << "," << y;
  // Cut into a plain picture, each unit is its block's average.
  auto plain = BitmapData::create(2, 2);
  plain->copyPixels(*sheet, {2, 0, 2, 2}, {0, 0});
  EXPECT_EQ(plain->pixelWidth(), 2);
  EXPECT_EQ(plain->getPixel32(0, 0), 0xFF200030u);  // (0x00 + 3 x 0x40) / 4
  EXPECT_EQ(plain->getPixel32(1, 1), 0xFF700030u);
  // The whole picture reduced is the same average.
  auto reduced = sheet->reduced(1);
  EXPECT_EQ(reduced->pixelWidth(), 4);
  EXPECT_EQ(reduced->density(), 1);
  EXPECT_EQ(reduced->getPixel32(2, 0), 0xFF200030u);
}

TEST(Density, ADrawMapsLogicalUnitsOntoTheTarget) {
  // A unit-for-unit draw into a target of the same density puts each pixel on its own.
  auto sheet = checker();
  auto target = BitmapData::create(4, 2, true, 0, 2);
  auto bitmap = make<Bitmap>(sheet);
  target->draw(*bitmap);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target->pixelAt(x, y), sheet->pixelAt(x, y)) << x << "," << y;
  // Into a plain target of the same logical size, one pixel a unit.
  auto small = BitmapData::create(4, 2);
  small->draw(*bitmap);
  EXPECT_EQ(small->getPixel32(3, 1) & 0xFFFF0000u, 0xFF700000u);
  EXPECT_EQ(bitmap->contentBounds().width, 4) << "placed in units";
}

TEST(Density, TheLibrarySaysHowDenseItsPicturesAreAndALimitHalvesThem) {
  SymbolLibrary lib;
  ASSERT_TRUE(lib.loadJson(R"({"density": 2, "symbols": {}})", "/nowhere"));
  EXPECT_EQ(lib.density(), 2);
  EXPECT_EQ(lib.shownDensity(), 2);
  auto decoded = BitmapData::fromPixels(8, 4, std::vector<std::uint32_t>(32, 0xFF102030u));
  auto art = lib.asArt(decoded);
  EXPECT_EQ(art->width(), 4);
  EXPECT_EQ(art->pixelWidth(), 8);
  lib.setDensityLimit(1);
  auto halved = lib.asArt(BitmapData::fromPixels(8, 4, std::vector<std::uint32_t>(32, 0xFF102030u)));
  EXPECT_EQ(halved->width(), 4);
  EXPECT_EQ(halved->pixelWidth(), 4);
  EXPECT_EQ(halved->getPixel32(0, 0), 0xFF102030u);
  SymbolLibrary bad;
  EXPECT_FALSE(bad.loadJson(R"({"density": "lots"})", "/nowhere"));
  EXPECT_EQ(bad.density(), 1);
}

// Records the bitmaps drawn, as a backend would see them.
struct DrawLog : Renderer {
  struct Draw {
    const BitmapData* data;
    Matrix m;
  };
  std::vector<Draw> draws;
  void drawBitmap(const BitmapData& data, const Rect&, const Matrix& m, double, bool, bool) override {
    draws.push_back({&data, m});
  }
  void fillRect(const Rect&, const Matrix&, std::uint32_t, double) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
};

TEST(Density, TextIsMadeAtTheResolutionItIsDrawnAt) {
  auto t = make<TextField>();
  t->boxWidth = 100;
  t->boxHeight = 20;
  t->setText("Order up");
  for (double scale : {1.0, 2.0, 2.25, 3.375}) {
    DrawLog log;
    t->render(log, Matrix{scale, 0, 0, scale, 40.3, 10}, 1);
    ASSERT_EQ(log.draws.size(), 1u);
    const BitmapData& glyphs = *log.draws[0].data;
    EXPECT_DOUBLE_EQ(glyphs.density(), scale);
    EXPECT_EQ(glyphs.pixelWidth(), int(std::ceil(100 * scale - 1e-9))) << scale;
    EXPECT_EQ(glyphs.width(), 100) << "the layout stays in units";
    // One glyph pixel on one target pixel, on a whole pixel.
    EXPECT_DOUBLE_EQ(log.draws[0].m.tx, std::floor(40.3 + 0.5));
  }
  // Drawn again at the same scale, nothing is made anew.
  const auto count = t->renderCount();
  DrawLog again;
  t->render(again, Matrix{3.375, 0, 0, 3.375, 0, 0}, 1);
  EXPECT_EQ(t->renderCount(), count);
}

}  // namespace
