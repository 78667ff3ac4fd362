#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "platform/Renderer.h"
#include "platform/TextField.h"

using namespace px;

namespace {

// The stand-in rasterizer: 0.5 x size a character (0.55 bold), lines ceil(1.2 x size) high.
TextFieldPtr field(double size = 10) {
  auto t = make<TextField>();
  TextFormat f;
  f.size = size;
  t->setFormat(f);
  return t;
}

TEST(TextField, MarkupGivesBoldRunsAndDecodedText) {
  struct Case {
    std::string html, plain;
    double width;  // at size 10: 5 a regular character, 5.5 a bold one
  };
  // In the first row "Hello " is six regular characters and "there" five bold ones: 30 + 27.5 =
  // 57.5. Entities are decoded once, so &amp;lt; ends as &lt; and not as a bracket. An unclosed
  // bold runs to the end, a stray closing tag vanishes, and tags other than b stay as text.
  // Accented letters take two bytes but count as one character.
  const Case cases[] = {
      {"Hello <b>there</b>", "Hello there", 6 * 5 + 5 * 5.5},
      {"<B>Big</B> deal", "Big deal", 3 * 5.5 + 5 * 5},
      {"&lt;b&gt;not bold&lt;/b&gt;", "<b>not bold</b>", 15 * 5},
      {"fish &amp; chips", "fish & chips", 12 * 5},
      {"&amp;lt;", "&lt;", 4 * 5},
      {"1 < 2 > 0", "1 < 2 > 0", 9 * 5},
      {"<b>unclosed", "unclosed", 8 * 5.5},
      {"</b>stray", "stray", 5 * 5},
      {"<i>kept</i>", "<i>kept</i>", 11 * 5},
      {"\xC3\xB1" "and\xC3\xBA", "\xC3\xB1" "and\xC3\xBA", 5 * 5},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    auto t = field();
    t->boxWidth = 1000;
    t->setHtmlText(c.html);
    EXPECT_EQ(t->text(), c.plain) << c.html;
    EXPECT_DOUBLE_EQ(t->textWidth(), c.width) << c.html;
  }
}

TEST(TextField, FormatBoldAppliesToPlainText) {
  auto t = field();
  t->setText("abcd");
  EXPECT_DOUBLE_EQ(t->textWidth(), 20);
  TextFormat f = t->format();
  f.bold = true;
  t->setFormat(f);
  // The text was already measured as regular, so the new format has to discard that layout: four
  // characters go from 20 to 22.
  EXPECT_DOUBLE_EQ(t->textWidth(), 22);
}

TEST(TextField, WrapsAtWordsWithinTheBox) {
  struct Case {
    std::string text;
    bool wrap;
    double boxWidth;
    int lines;
    double width;
  };
  // The width is that of the widest line, without the space at the break. In a box of 50, "aaaa
  // bbbb" takes 45 and the third word would make 70, so it moves down. The long word has 21
  // characters, hence 105. An empty line between two breaks counts as a line, and spaces at the
  // end of the text are measured: "tail" with three spaces is 35.
  const Case cases[] = {
      {"aaaa bbbb cccc", true, 50, 2, 45},   // "aaaa bbbb" | "cccc"
      {"aaaa bbbb cccc", true, 45, 2, 45},   // exactly fits
      {"aaaa bbbb cccc", true, 44, 3, 20},
      {"aaaa bbbb cccc", false, 20, 1, 70},  // no wrap: one long line
      {"averyveryverylongword x", true, 30, 2, 105},  // a word wider than the box stays whole
      {"one\ntwo\n\nfour", false, 100, 4, 20},
      {"a    b", true, 10, 2, 5},            // spaces at the break vanish
      {"tail   ", false, 100, 1, 35},
  };
  for (const auto& c : cases) {
    auto t = field();
    t->wordWrap = c.wrap;
    t->boxWidth = c.boxWidth;
    t->setText(c.text);
    EXPECT_EQ(t->numLines(), c.lines) << c.text << " in " << c.boxWidth;
    EXPECT_DOUBLE_EQ(t->textWidth(), c.width) << c.text << " in " << c.boxWidth;
  }
}

TEST(TextField, MeasuresHeightWithLeading) {
  auto t = field(10);
  EXPECT_EQ(t->textHeight(), 0);
  EXPECT_EQ(t->numLines(), 0);
  t->setText("a\nb\nc");
  EXPECT_DOUBLE_EQ(t->textHeight(), 36);
  TextFormat f = t->format();
  f.leading = 2;
  t->setFormat(f);
  // Leading goes between lines and not after the last: three lines of 12 plus two gaps of 2 make
  // 40.
  EXPECT_DOUBLE_EQ(t->textHeight(), 40);
}

// Finds the leftmost pixel in a row that is not fully transparent, or gives -1 for a blank row.
int firstInkColumn(const BitmapData& d, int row) {
  for (int x = 0; x < d.width(); ++x)
    if (d.getPixel32(x, row) >> 24) return x;
  return -1;
}

TEST(TextField, AlignsLinesInTheBox) {
  struct Case {
    TextAlign align;
    int firstInk;
  };
  // "ab" is 10 wide in a box of 40, which leaves 30 to share out: none, half or all of it goes to
  // the left. Row 5 lies inside the first line, which is 12 high.
  const Case cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 15}, {TextAlign::Right, 30}};
  for (const auto& c : cases) {
    auto t = field(10);
    t->boxWidth = 40;
    t->boxHeight = 20;
    TextFormat f = t->format();
    f.align = c.align;
    f.color = 0xFF112233;
    t->setFormat(f);
    t->setText("ab");
    const BitmapDataPtr& bm = t->rendered();
    ASSERT_EQ(bm->width(), 40);
    EXPECT_EQ(firstInkColumn(*bm, 5), c.firstInk);
    EXPECT_EQ(bm->getPixel32(c.firstInk, 5), 0xFF112233u);
  }
}

// Sizes and boxes far beyond any art (a damaged library, a runaway number) draw what fits
// and nothing else, with no conversion overflowing.
TEST(TextField, HugeSizesAndBoxesDrawWithoutOverflow) {
  pxtest::LogCapture log;  // a box too large for a bitmap is refused, and logged
  // The NaN row matters on its own: every ordered comparison with NaN is false, so a plain limit
  // check can let it through.
  const struct {
    double size, boxWidth;
    TextAlign align;
  } cases[] = {{1e12, 40, TextAlign::Left},  {1e300, 40, TextAlign::Right}, {10, 1e12, TextAlign::Center},
               {10, -1e12, TextAlign::Right}, {std::nan(""), 40, TextAlign::Center}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " " << c.boxWidth);
    auto t = field(c.size);
    t->boxWidth = c.boxWidth;
    t->boxHeight = 20;
    TextFormat f = t->format();
    f.align = c.align;
    t->setFormat(f);
    t->setText("ab cd");
    const BitmapDataPtr& bm = t->rendered();
    // rendered() hands back a bitmap even when the requested box was refused.
    ASSERT_NE(bm, nullptr);
    EXPECT_LE(bm->width(), 40);
  }
}

TEST(TextField, RendersOncePerChange) {
  auto t = field();
  t->setText("cached");
  auto target = BitmapData::create(120, 30);
  target->draw(*t);
  target->draw(*t);
  (void)t->rendered();
  // Two draws and a direct request share a single rendering.
  EXPECT_EQ(t->renderCount(), 1u);
  struct Step {
    const char* what;
    std::function<void(TextField&)> change;
    bool rerenders;
  };
  // The steps run in order on one field, each against the state the last one left: the markup set
  // again is unchanged only because the step before set it. The box and wrap values are assigned
  // without a setter call, so a change in them has to be noticed at the next rendering.
  const Step steps[] = {
      {"same text", [](TextField& f) { f.setText("cached"); }, false},
      {"same colour", [](TextField& f) { f.setColor(f.format().color); }, false},
      {"same size", [](TextField& f) { f.setSize(f.format().size); }, false},
      {"new text", [](TextField& f) { f.setText("fresh"); }, true},
      {"same markup twice", [](TextField& f) { f.setHtmlText("<b>x</b>"); }, true},
      {"same markup again", [](TextField& f) { f.setHtmlText("<b>x</b>"); }, false},
      {"new colour", [](TextField& f) { f.setColor(0xFFFF0000); }, true},
      {"new size", [](TextField& f) { f.setSize(20); }, true},
      {"box wider", [](TextField& f) { f.boxWidth = 200; }, true},
      {"box taller", [](TextField& f) { f.boxHeight = 40; }, true},
      {"wrap on", [](TextField& f) { f.wordWrap = true; }, true},
      {"nothing", [](TextField&) {}, false},
  };
  for (const auto& s : steps) {
    std::uint64_t before = t->renderCount();
    s.change(*t);
    target->draw(*t);
    (void)t->rendered();
    EXPECT_EQ(t->renderCount(), before + (s.rerenders ? 1 : 0)) << s.what;
  }
}

class WideRasterizer : public TextRasterizer {
 public:
  double measure(const TextRun& run, const TextFormat&) override { return 100.0 * run.text.size(); }
  double lineHeight(const TextFormat&) override { return 7; }
  void drawLine(const std::vector<TextRun>&, const TextFormat&, BitmapData&, double, double) override { ++lines; }
  int lines = 0;
};

TEST(TextField, UsesTheInstalledRasterizer) {
  WideRasterizer wide;
  auto t = field();
  t->setText("ab");
  EXPECT_DOUBLE_EQ(t->textWidth(), 10);
  setTextRasterizer(&wide);
  EXPECT_DOUBLE_EQ(t->textWidth(), 200);  // a new rasterizer lays the text out again
  EXPECT_DOUBLE_EQ(t->textHeight(), 7);
  (void)t->rendered();
  EXPECT_EQ(wide.lines, 1);
  setTextRasterizer(nullptr);
  EXPECT_DOUBLE_EQ(t->textWidth(), 10);
}

TEST(TextField, PressesHitTheBox) {
  auto t = field();
  t->x = 10;
  t->boxWidth = 50;
  t->boxHeight = 20;
  // The field has no text, so it is the box that is hit. It covers x from 10 up to but not
  // including 60.
  EXPECT_TRUE(t->hitTestPoint(10, 0));
  EXPECT_TRUE(t->hitTestPoint(59, 19));
  EXPECT_FALSE(t->hitTestPoint(60, 5));
  EXPECT_DOUBLE_EQ(t->width(), 50);
}

}  // namespace
