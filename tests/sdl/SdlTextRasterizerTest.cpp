#include "platform/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <string>

#include "TestSupport.h"

namespace {

long peakMemoryKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Fonts : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(text_.ok()) << "DejaVu fonts missing"; }
  px::sdl::SdlTextRasterizer text_;
  px::TextFormat format_;
};

TEST_F(Fonts, MeasuresByWeightAndSize) {
  px::TextRun run{"Pattyhaus 123", false};
  double regular = text_.measure(run, format_);
  run.bold = true;
  double bold = text_.measure(run, format_);
  EXPECT_GT(regular, 40);
  EXPECT_GT(bold, regular);
  run.bold = false;
  format_.size = 24;
  double large = text_.measure(run, format_);
  EXPECT_NEAR(large / regular, 2.0, 0.25);
  EXPECT_GT(text_.lineHeight(format_), 24 * 0.9);
  EXPECT_EQ(text_.measure({"", false}, format_), 0);
}

TEST_F(Fonts, OpensEachSizeAndWeightOnce) {
  std::size_t before = text_.openFonts();
  text_.measure({"a", false}, format_);
  text_.measure({"b", false}, format_);
  EXPECT_EQ(text_.openFonts(), before);
  format_.size = 31;
  text_.measure({"a", false}, format_);
  text_.measure({"a", true}, format_);
  text_.lineHeight(format_);
  EXPECT_EQ(text_.openFonts(), before + 2);
}

// Sizes and positions far beyond any art are held to the largest font and to pixels that
// exist; no conversion overflows.
TEST_F(Fonts, FarOffSizesAndPositionsStayInBounds) {
  auto into = px::BitmapData::create(40, 20, true, 0);
  for (double size : {1e300, -1e300, std::nan("")}) {
    format_.size = size;
    EXPECT_GT(text_.measure({"a", false}, format_), 0) << size;
    for (double at : {1e300, -1e300}) {
      text_.drawLine({{"ab", false}}, format_, *into, at, 0);
      text_.drawLine({{"ab", false}}, format_, *into, 0, at);
    }
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(into->getPixel32(x, y), 0u) << x << "," << y;
  // A position that is no number at all is taken as 0.
  format_.size = 12;
  text_.drawLine({{"ab", false}}, format_, *into, std::nan(""), std::nan(""));
  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) inked += (into->getPixel32(x, y) >> 24) != 0;
  EXPECT_GT(inked, 10);
}

// A line far longer than its bitmap (a name from a damaged record) renders only what lands
// in the bitmap, without a surface as wide as the whole line: cut on the right it shows the
// very pixels of its visible start; cut on the left, as much ink as its visible part alone.
TEST_F(Fonts, RendersOnlyThePartOfALongLineThatShows) {
  format_.size = 14;
  const std::string word = "Pattyhaus ";
  std::string text;
  for (int i = 0; i < 50; ++i) text += word;
  auto ink = [](const px::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) n += (b.getPixel32(x, y) >> 24) > 100;
    return n;
  };
  auto whole = px::BitmapData::create(120, 20, true, 0), start = px::BitmapData::create(120, 20, true, 0);
  text_.drawLine({{text, false}}, format_, *whole, 0, 0);
  text_.drawLine({{word + word, false}}, format_, *start, 0, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x) EXPECT_EQ(whole->getPixel32(x, y), start->getPixel32(x, y)) << x << "," << y;
  EXPECT_GT(ink(*start), 100);

  // Glyphs sit on whole pixels counted from the line's start, so the left cut may move
  // one by a pixel: the ink agrees, not every pixel.
  const double skipped = text_.measure({std::string(text, 0, word.size() * 20), false}, format_);
  auto cut = px::BitmapData::create(120, 20, true, 0), alone = px::BitmapData::create(120, 20, true, 0);
  text_.drawLine({{text, false}}, format_, *cut, -skipped, 0);
  text_.drawLine({{std::string(text, word.size() * 20), false}}, format_, *alone, 0, 0);
  EXPECT_NEAR(ink(*cut), ink(*alone), ink(*alone) / 10);

  // Drawn whole, a million characters would be a surface of about a gigabyte.
  const std::string huge(1000000, 'W');
  const long peakBefore = peakMemoryKb();
  for (double at : {0.0, -3e6, -1e7 + 50}) text_.drawLine({{huge, false}}, format_, *cut, at, 0);
  EXPECT_LT(peakMemoryKb() - peakBefore, 300 * 1024);
}

TEST_F(Fonts, DrawsInTheFormatsColourWithinTheLine) {
  auto into = px::BitmapData::create(200, 40, true, 0);
  format_.size = 20;
  format_.color = 0xFF20C040;
  text_.drawLine({{"H", false}, {"i!", true}}, format_, *into, 10, 5);
  double width = text_.measure({"H", false}, format_) + text_.measure({"i!", true}, format_);
  double height = text_.lineHeight(format_);
  int inked = 0, solid = 0;
  for (int y = 0; y < into->height(); ++y) {
    for (int x = 0; x < into->width(); ++x) {
      std::uint32_t p = into->getPixel32(x, y);
      if ((p >> 24) == 0) continue;
      ++inked;
      EXPECT_EQ(p & 0xFFFFFF, 0x20C040u) << x << "," << y;
      EXPECT_GE(x, 10);
      EXPECT_LT(x, 10 + width + 1);
      EXPECT_GE(y, 5);
      EXPECT_LT(y, 5 + height + 1);
      if ((p >> 24) == 0xFF) ++solid;
    }
  }
  EXPECT_GT(inked, 40);
  EXPECT_GT(solid, 10);
}

TEST_F(Fonts, KeepsTheColoursAlphaAndBlendsOverWhatIsThere) {
  auto into = px::BitmapData::create(60, 30, false, 0xFFFFFFFF);
  format_.size = 20;
  format_.color = 0x80000000;  // half-transparent black
  text_.drawLine({{"W", true}}, format_, *into, 0, 0);
  std::uint32_t darkest = 0xFFFFFFFF;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) darkest = std::min(darkest, into->getPixel32(x, y));
  // Full coverage at half alpha over white: mid grey, still opaque.
  EXPECT_EQ(darkest >> 24, 0xFFu);
  EXPECT_NEAR(int((darkest >> 16) & 0xFF), 0x7F, 2);
}

TEST(FontsMissing, ReportNotOk) {
  px::sdl::SdlTextRasterizer text("/nonexistent-font-folder");
  EXPECT_FALSE(text.ok());
  EXPECT_EQ(text.measure({"abc", false}, {}), 0);
}

}  // namespace
