// The two digit strips that numbers are composed from: every glyph stays inside its own
// cell, so that copying a cell never picks up a neighbour's edge.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

// One width per digit from 0 to 9. A cell starts at the sum of the widths before it, so the rank
// digit 2 occupies 66 to 106; code that cuts out cells has to use the same widths.
const std::vector<int> RANK_WIDTHS = {43, 23, 40, 38, 42, 42, 40, 38, 41, 43};
const std::vector<int> QUALITY_WIDTHS = {33, 18, 30, 29, 32, 30, 33, 30, 31, 34};
constexpr int PERCENT_WIDTH = 35;
constexpr int RANK_HEIGHT = 48;
constexpr int QUALITY_HEIGHT = 44;
constexpr double CELL_MARGIN = 1.5;  // clear pixels kept at each side of a cell

// Draws `glyph` stretched into the cell [x, x + w) with an outline, leaving the margin clear.
void glyphInCell(cairo_t* cr, const std::string& glyph, double x, double w, double h, Rgb fill,
                 Rgb shade, double outline) {
  cairo_save(cr);
  cairo_rectangle(cr, x, 0, w, h);
  cairo_clip(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The size only serves for measuring, as the glyph is then scaled to its box.
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, glyph.c_str(), &ext);
  // For the rank digit 0, 43 by 48 with an outline of 2.2, the box is 34.6 by 37.6. The two
  // directions scale separately, so each glyph fills its cell.
  const double boxW = w - 2 * CELL_MARGIN - outline * 2 - 1;
  const double boxH = h - 2 * CELL_MARGIN - outline * 2 - 3;  // room for the drop shade
  const double sx = boxW / ext.width, sy = boxH / ext.height;
  const double left = x + CELL_MARGIN + outline + 0.5;
  const double top = CELL_MARGIN + outline;
  // The first pass lays the shade 2.5 units lower, the second puts the outlined glyph on top.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(cr);
    cairo_translate(cr, left, top + (pass == 0 ? 2.5 : 0));
    cairo_scale(cr, sx, sy);
    // Cancelling the bearings puts the top left of the ink, not the text origin, at the corner of
    // the box.
    cairo_move_to(cr, -ext.x_bearing, -ext.y_bearing);
    cairo_text_path(cr, glyph.c_str());
    // The path keeps its stretched shape after the restore, while the pen is no longer stretched,
    // so the outline is equally thick all round.
    cairo_restore(cr);
    if (pass == 0) {
      setColour(cr, shade);
      cairo_set_line_width(cr, outline * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    } else {
      setColour(cr, INK);
      // A stroke is centred on its path, so double the width leaves one outline outside; the fill
      // then covers the inner half.
      cairo_set_line_width(cr, outline * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      setColour(cr, fill);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void strip(cairo_t* cr, const std::vector<int>& widths, int h, Rgb fill, Rgb shade,
           bool percent) {
  double x = 0;
  for (int d = 0; d < 10; ++d) {
    glyphInCell(cr, std::to_string(d), x, widths[d], h, fill, shade, 2.2);
    x += widths[d];
  }
  // After the loop x is at the end of the digits, where the percent cell begins.
  if (percent) glyphInCell(cr, "%", x, PERCENT_WIDTH, h, fill, shade, 2.2);
}

void rankDigits(cairo_t* cr, int, int, int h) {
  strip(cr, RANK_WIDTHS, h, MUSTARD, darker(WOOD, 0.2), false);
}
void qualityDigits(cairo_t* cr, int, int, int h) {
  strip(cr, QUALITY_WIDTHS, h, WHITE, DINER_TEAL, true);
}

// The totals are 390 and 335. They must stay below the width lists and above the registration,
// because objects in one source file are initialised in order.
const int RANK_TOTAL = std::accumulate(RANK_WIDTHS.begin(), RANK_WIDTHS.end(), 0);
const int QUALITY_TOTAL =
    std::accumulate(QUALITY_WIDTHS.begin(), QUALITY_WIDTHS.end(), 0) + PERCENT_WIDTH;

// The second strip is added only if adding the first returned true.
[[maybe_unused]] const bool digitsRegistered =
    addImage(singleImage("ranktext_small", "images/ranktext_small.png", RANK_TOTAL, RANK_HEIGHT,
                         [](cairo_t* cr, int w, int h) { rankDigits(cr, 0, w, h); })) &&
    addImage(singleImage("qualitytext", "images/qualitytext.png", QUALITY_TOTAL,
                         QUALITY_HEIGHT,
                         [](cairo_t* cr, int w, int h) { qualityDigits(cr, 0, w, h); }));

}  // namespace
}  // namespace artgen
