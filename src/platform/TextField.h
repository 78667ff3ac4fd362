// Text fields: a box of text in one format, with the <b>bold</b> markup, measured for layout
// and drawn as a bitmap that is rendered once per change of text or format, and once per
// change of the scale it is drawn at: the glyphs are made at the target's own resolution
// (a stage scaled 2.25 times gets glyphs 2.25 times the size, not stretched ones), while
// the layout (line breaks, widths) stays in logical units whatever the scale.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BitmapData.h"

namespace px {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  std::string font = "sans";  // "sans" (the game's face); a backend may know more
  double size = 12;           // pixels
  std::uint32_t color = 0xFF000000;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // extra pixels between lines
  bool operator==(const TextFormat&) const = default;
};

// A run of text in one weight.
struct TextRun {
  std::string text;  // UTF-8
  bool bold = false;
};

// Turns text into pixels. The SDL2 backend renders with real fonts; without one a built-in
// stand-in measures and draws plain blocks, so layout and tests still work.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  struct Line {
    std::vector<TextRun> runs;
    double width = 0;
  };
  // Width in pixels of a run at this format (bold from the run).
  virtual double measure(const TextRun& run, const TextFormat& fmt) = 0;
  virtual double lineHeight(const TextFormat& fmt) = 0;
  // Draws one line of runs into `into` with its left edge at x, top at y, in fmt's colour;
  // positions and sizes are in `into`'s logical units, the glyphs made at its density.
  virtual void drawLine(const std::vector<TextRun>& runs, const TextFormat& fmt, BitmapData& into,
                        double x, double y) = 0;
};

// The rasterizer text fields use; never null (the stand-in until a backend installs one).
TextRasterizer& textRasterizer();
void setTextRasterizer(TextRasterizer* r);  // nullptr restores the stand-in

class TextField : public DisplayObject {
 public:
  TextField();

  // Plain text; "\n" breaks lines.
  void setText(const std::string& text);
  const std::string& text() const { return plain_; }
  // Text with <b>...</b> for bold runs (the only tag, any case; other text, "<" included,
  // stays as written; "&lt;", "&gt;", "&amp;" decoded). text() then answers the plain text.
  void setHtmlText(const std::string& html);
  void setFormat(const TextFormat& f);
  const TextFormat& format() const { return format_; }
  void setSize(double s);
  void setColor(std::uint32_t argb);

  // The box. Text is laid out within boxWidth (word wrap when wordWrap), aligned in it,
  // and clipped to the box when drawn.
  double boxWidth = 100, boxHeight = 20;
  bool wordWrap = false;
  bool multiline = true;  // kept for the game's calls: "\n" in the text always breaks

  // Size of the laid-out text (the longest line, all lines' height; 0 x 0 when empty).
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  Rect contentBounds() const override { return {0, 0, boxWidth, boxHeight}; }
  bool hitTestOwn(Point stagePoint) const override;
  void drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const override;

  // The rendered text at a density (pixels per logical unit), rebuilt on demand after a
  // change; rendered() is the last density drawn (1 before any). Exposed for caching tests.
  const BitmapDataPtr& rendered() const { return renderedAt(renderDensity_); }
  const BitmapDataPtr& renderedAt(double density) const;
  // The density the text is made at for a draw with this matrix (its larger axis scale,
  // kept to steps of 1/64 so that float noise never re-renders).
  static double densityFor(const Matrix& toTarget);
  std::uint64_t renderCount() const { return renderCount_; }

 private:
  void invalidate() { dirty_ = true; }
  void layout() const;
  std::string plain_;
  std::vector<TextRun> runs_;
  TextFormat format_;
  // Layout and pixels are redone when the text, the format, the box, the wrap or the
  // rasterizer differs from what they were made with.
  mutable bool dirty_ = true;
  mutable bool pixelsDirty_ = true;
  mutable std::vector<TextRasterizer::Line> lines_;
  mutable BitmapDataPtr bitmap_;
  mutable double lastBoxW_ = -1, lastBoxH_ = -1;
  mutable double renderDensity_ = 1;
  mutable bool lastWrap_ = false;
  mutable const TextRasterizer* lastRasterizer_ = nullptr;
  mutable std::uint64_t renderCount_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace px
