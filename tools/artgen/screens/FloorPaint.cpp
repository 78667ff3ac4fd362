/*
 * Paints back to front with cairo paths, so each later shape hides the inner ends and edges of the
 * one before. Neither function saves or restores the context, so both leave it changed for the
 * caller.
 */
#include "FloorPaint.h"

#include <cmath>

namespace artgen::floorpaint {

// Coordinates were laid out for a radius of 18.5 and k scales them: r = 37 gives k = 2, so the
// tails reach cy + 84. Outlines grow by the square root of k.
void blueRibbon(cairo_t* cr, double cx, double cy, double r, bool first) {
  const double k = r / 18.5;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 3 * k, cy + 6 * k);
    cairo_line_to(cr, cx + side * 15 * k, cy + 40 * k);
    cairo_line_to(cr, cx + side * 9 * k, cy + 36 * k);
    cairo_line_to(cr, cx + side * 4 * k, cy + 42 * k);
    cairo_line_to(cr, cx - side * 5 * k, cy + 8 * k);
    cairo_close_path(cr);
    fillOutline(cr, side < 0 ? RIBBON_BLUE : darker(RIBBON_BLUE, 0.15), 1.4 * std::sqrt(k));
  }
  // With no current point left over, the loop's first cairo_line_to starts the path.
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = i * M_PI / 12, rr = i % 2 ? r * 0.81 : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  fillOutline(cr, lighter(RIBBON_BLUE, 0.15), 1.6 * std::sqrt(k));
  ellipse(cr, cx, cy, r * 0.6, r * 0.6);
  fillOutline(cr, palette::CREAM, 1.4 * std::sqrt(k));
  if (first) {
    ellipse(cr, cx, cy, r * 0.6, r * 0.6);
    setColour(cr, hex(0xf4c430));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    text(cr, "1st", cx, cy + r * 0.22, r * 0.54, RIBBON_BLUE, Align::Center);
  }
  highlight(cr, cx, cy, r * 0.86, r * 0.86, 0.6);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb fill, double outline) {
  starPath(cr, cx, cy, outer, inner);
  fillOutline(cr, fill, outline);
}

}  // namespace artgen::floorpaint
