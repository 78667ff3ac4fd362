/*
 * Turns plain or lightly marked-up text into runs of one weight, breaks the runs into measured
 * lines and paints the lines into a bitmap kept between draws. A change of text or format only
 * marks the layout stale; layout() runs on demand from the measuring calls and from renderedAt(),
 * and marks the pixels stale in turn. A draw goes from drawOwn() through renderedAt(), which
 * repaints only if something it depends on differs. Measuring and painting go through the
 * installed rasterizer, or through a built-in one that draws blocks.
 */
#include "TextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Renderer.h"

namespace px {

namespace {

// Counts code points by skipping continuation bytes (10xxxxxx), so a two-byte letter counts as 1.
std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Blocks of a fixed advance: no font needed, and widths are easy to predict in tests.
class StandInRasterizer : public TextRasterizer {
 public:
  // At size 12 a character advances 6, or 6.6 in bold.
  static double advance(const TextFormat& fmt, bool bold) { return fmt.size * (bold ? 0.55 : 0.5); }
  double measure(const TextRun& run, const TextFormat& fmt) override {
    return double(utf8Length(run.text)) * advance(fmt, run.bold || fmt.bold);
  }
  double lineHeight(const TextFormat& fmt) override { return std::ceil(fmt.size * 1.2); }
  void drawLine(const std::vector<TextRun>& runs, const TextFormat& fmt, BitmapData& into, double x,
                double y) override {
    for (const auto& run : runs) {
      double adv = advance(fmt, run.bold || fmt.bold);
      for (std::size_t i = 0; i < run.text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(run.text[i]);
        if ((c & 0xC0) == 0x80) continue;
        // One unit narrower than the advance, so neighbouring blocks stay apart. A space moves x
        // on but paints nothing.
        if (c != ' ') into.fillRect({x, y + fmt.size * 0.2, std::max(1.0, adv - 1), fmt.size * 0.8}, fmt.color);
        x += adv;
      }
    }
  }
};

StandInRasterizer& standIn() {
  static StandInRasterizer r;
  return r;
}

// Returns a reference so that the setter can write through it. The pointer is not owned: an
// installed rasterizer must stay alive until another one, or nullptr, is set.
TextRasterizer*& installed() {
  static TextRasterizer* r = nullptr;
  return r;
}

// A word or a stretch of spaces, in pieces of one weight.
struct Token {
  std::vector<TextRun> pieces;
  bool space = false;
};

// Paragraphs (split at "\n") of tokens.
std::vector<std::vector<Token>> tokenize(const std::vector<TextRun>& runs) {
  // Starts with one paragraph, and each "\n" adds another, so "a\n" gives two, the second empty.
  std::vector<std::vector<Token>> paras(1);
  for (const auto& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      unsigned char c = static_cast<unsigned char>(run.text[i]);
      // The lead byte gives the sequence length. A malformed byte counts as 1, so the loop always
      // moves on, and substr() shortens a sequence cut off at the end.
      std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
      std::string ch = run.text.substr(i, len);
      i += len;
      if (ch == "\n") {
        paras.emplace_back();
        continue;
      }
      bool sp = ch == " ";
      auto& toks = paras.back();
      // The last token carries on across runs, so a word that is half bold stays one token of two
      // pieces and cannot be wrapped at the change of weight.
      if (toks.empty() || toks.back().space != sp) toks.push_back({{}, sp});
      auto& pieces = toks.back().pieces;
      if (pieces.empty() || pieces.back().bold != run.bold) pieces.push_back({"", run.bold});
      pieces.back().text += ch;
    }
  }
  return paras;
}

void appendRuns(std::vector<TextRun>& line, const std::vector<TextRun>& pieces) {
  for (const auto& p : pieces) {
    if (!line.empty() && line.back().bold == p.bold)
      line.back().text += p.text;
    else
      line.push_back(p);
  }
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, which is therefore not replaced again. An empty
  // `from` would match forever.
  for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
}

std::string decodeEntities(std::string s) {
  replaceAll(s, "&lt;", "<");
  replaceAll(s, "&gt;", ">");
  replaceAll(s, "&amp;", "&");  // last, so "&amp;lt;" stays "&lt;"
  return s;
}

// Only the text is lowered, so `tag` must be given in lower case. `i` must not exceed the size, or
// the unsigned subtraction wraps.
bool tagAt(const std::string& s, std::size_t i, const char* tag) {
  std::size_t n = std::char_traits<char>::length(tag);
  if (s.size() - i < n) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (std::tolower(static_cast<unsigned char>(s[i + k])) != tag[k]) return false;
  return true;
}

}  // namespace

TextRasterizer& textRasterizer() { return installed() ? *installed() : standIn(); }
void setTextRasterizer(TextRasterizer* r) { installed() = r; }

TextField::TextField() = default;

void TextField::setText(const std::string& text) {
  std::vector<TextRun> runs;
  if (!text.empty()) runs.push_back({text, false});
  // Equal characters are not enough, since they may have been set with bold markup. A single run
  // that is not bold shows that nothing would change, and the bitmap is kept.
  if (text == plain_ && runs.size() == runs_.size() && (runs.empty() || !runs_[0].bold)) return;
  plain_ = text;
  runs_ = std::move(runs);
  invalidate();
}

void TextField::setHtmlText(const std::string& html) {
  std::vector<TextRun> runs;
  bool bold = false;
  std::string pending;
  // Closes the text gathered so far under the current weight, so it has to run before `bold`
  // changes. Entities are decoded only after the tags are split off, so "&lt;b&gt;" shows as "<b>"
  // and does not start bold.
  auto flush = [&] {
    if (pending.empty()) return;
    std::string t = decodeEntities(pending);
    pending.clear();
    if (!runs.empty() && runs.back().bold == bold)
      runs.back().text += t;
    else
      runs.push_back({t, bold});
  };
  for (std::size_t i = 0; i < html.size();) {
    bool open = tagAt(html, i, "<b>"), close = tagAt(html, i, "</b>");
    if (open || close) {
      flush();
      // Tags do not nest: one closing tag ends bold however many opening ones came before.
      bold = open;
      i += open ? 3 : 4;
    } else {
      pending += html[i++];
    }
  }
  flush();
  std::string plain;
  for (const auto& r : runs) plain += r.text;
  bool same = plain == plain_ && runs.size() == runs_.size();
  for (std::size_t k = 0; same && k < runs.size(); ++k) same = runs[k].text == runs_[k].text && runs[k].bold == runs_[k].bold;
  if (same) return;
  plain_ = std::move(plain);
  runs_ = std::move(runs);
  invalidate();
}

void TextField::setFormat(const TextFormat& f) {
  if (f == format_) return;
  format_ = f;
  invalidate();
}

void TextField::setSize(double s) {
  TextFormat f = format_;
  f.size = s;
  setFormat(f);
}

void TextField::setColor(std::uint32_t argb) {
  TextFormat f = format_;
  f.color = argb;
  setFormat(f);
}

void TextField::layout() const {
  TextRasterizer& ras = textRasterizer();
  // The box width and the wrap flag are public fields, changed without a call to invalidate(), so
  // they are compared with the values last used.
  if (!dirty_ && lastBoxW_ == boxWidth && lastWrap_ == wordWrap && lastRasterizer_ == &ras) return;
  dirty_ = false;
  // Set before the early return below, so that emptying the text also outdates the old bitmap.
  pixelsDirty_ = true;
  lastBoxW_ = boxWidth;
  lastWrap_ = wordWrap;
  lastRasterizer_ = &ras;
  lines_.clear();
  if (runs_.empty()) return;
  auto width = [&](const std::vector<TextRun>& pieces) {
    double w = 0;
    for (const auto& p : pieces) w += ras.measure({p.text, p.bold || format_.bold}, format_);
    return w;
  };
  for (const auto& para : tokenize(runs_)) {
    TextRasterizer::Line line;
    std::vector<TextRun> spaces;  // held back: spaces at a break are dropped
    for (const auto& tok : para) {
      if (tok.space) {
        appendRuns(spaces, tok.pieces);
        continue;
      }
      double sw = width(spaces), ww = width(tok.pieces);
      // With size 12 blocks and a box of 50, "hello world" needs 30 + 6 + 30 = 66, so "world"
      // starts a second line. A word wider than the box is not split, and the test for an empty
      // line keeps a blank line from being put before it.
      if (wordWrap && !line.runs.empty() && line.width + sw + ww > boxWidth) {
        lines_.push_back(std::move(line));
        // Moving from the line leaves its width as it was, so it has to be reset before the next
        // word is added.
        line = {};
        spaces.clear();
        sw = 0;
      }
      appendRuns(line.runs, spaces);
      appendRuns(line.runs, tok.pieces);
      line.width += sw + ww;
      spaces.clear();
    }
    if (!wordWrap) {  // without wrapping, spaces at the end of a line still take room
      appendRuns(line.runs, spaces);
      line.width += width(spaces);
    }
    // An empty paragraph still adds a line, which keeps the height of blank lines.
    lines_.push_back(std::move(line));
  }
  for (auto& l : lines_) {
    // The format's bold is merged in here so that drawLine() gets the same weights that were
    // measured.
    for (auto& r : l.runs) r.bold = r.bold || format_.bold;
  }
}

double TextField::textWidth() const {
  layout();
  double w = 0;
  for (const auto& l : lines_) w = std::max(w, l.width);
  return w;
}

double TextField::textHeight() const {
  layout();
  // Without this, size() - 1 below would wrap around for empty text.
  if (lines_.empty()) return 0;
  double lh = textRasterizer().lineHeight(format_);
  // Leading counts only between lines: three lines of height 15 with leading 2 make 45 + 4 = 49.
  return double(lines_.size()) * lh + double(lines_.size() - 1) * format_.leading;
}

int TextField::numLines() const {
  layout();
  return static_cast<int>(lines_.size());
}

double TextField::densityFor(const Matrix& m) {
  // Axis lengths rather than a and d, so a rotation leaves the density unchanged.
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  const double s = std::clamp(std::max(sx, sy), 0.25, 8.0);
  // Rounds up to the next step: 1.3 * 64 = 83.2 becomes 84, giving 1.3125. The small subtraction
  // keeps a value a hair above a whole step from moving to the next.
  return std::ceil(s * 64 - 1e-6) / 64;
}

const BitmapDataPtr& TextField::renderedAt(double density) const {
  layout();
  // The height is checked here because it affects the pixels but not the line breaks. A changed
  // width arrives through pixelsDirty_, which layout() sets.
  if (bitmap_ && !pixelsDirty_ && lastBoxH_ == boxHeight && density == renderDensity_) return bitmap_;
  pixelsDirty_ = false;
  lastBoxH_ = boxHeight;
  renderDensity_ = density;
  TextRasterizer& ras = textRasterizer();
  int w = pixelCoordinate(std::ceil(std::max(0.0, boxWidth)));
  int h = pixelCoordinate(std::ceil(std::max(0.0, boxHeight)));
  bitmap_ = BitmapData::create(w, h, true, 0, density);
  double lh = ras.lineHeight(format_);
  double y = 0;
  for (const auto& l : lines_) {
    // The offset goes negative for a line wider than its box: 120 centred in 100 starts at -10 and
    // loses both ends.
    double x = format_.align == TextAlign::Left     ? 0
               : format_.align == TextAlign::Center ? (boxWidth - l.width) / 2
                                                    : boxWidth - l.width;
    ras.drawLine(l.runs, format_, *bitmap_, x, y);
    y += lh + format_.leading;
  }
  ++renderCount_;
  return bitmap_;
}

bool TextField::hitTestOwn(Point stagePoint) const {
  Point p = globalToLocal(stagePoint);
  return contentBounds().contains(p.x, p.y);
}

void TextField::drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const {
  if (plain_.empty()) return;
  const double density = densityFor(toTarget);
  const BitmapDataPtr& bm = renderedAt(density);
  if (bm->pixelWidth() == 0 || bm->pixelHeight() == 0) return;
  Matrix m = toTarget;
  // A plain scale by the density puts each glyph pixel on one target pixel.
  if (m.b == 0 && m.c == 0 && std::abs(m.a - density) < 1e-9 && std::abs(m.d - density) < 1e-9) {
    // Rounding is kept to this case, where a fractional offset alone would spread each glyph pixel
    // over two target pixels. A scale of 1.3 is rendered at 1.3125, fails the test and keeps its
    // fraction.
    m.tx = roundHalfUp(m.tx);
    m.ty = roundHalfUp(m.ty);
  }
  r.drawBitmap(*bm, bm->rect(), m, alpha, true, true);
}

}  // namespace px
