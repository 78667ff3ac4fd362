/*
 * Adds strokes, fills and gradients straight to the caller's context, without saving it, so the
 * colour, line width and source set here stay behind.
 */
#include "Scenery.h"

#include <algorithm>

namespace artgen::scenery {

void strokeInk(cairo_t* cr, double lineWidth) {
  setColour(cr, palette::INK);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void wallTiles(cairo_t* cr, double x0, double y0, double x1, double y1, double tileHeight) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  setColour(cr, hex(0xf3ede0));
  cairo_fill(cr);
  const double tileWidth = tileHeight * 2;
  int row = 0;
  for (double y = y0; y < y1; y += tileHeight, ++row) {
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    // Tiles are twice as wide as high, so starting odd rows one tileHeight in shifts them half a
    // tile: height 12 gives width 24 and a shift of 12.
    for (double x = x0 + (row % 2 ? tileHeight : 0); x < x1; x += tileWidth) {
      cairo_move_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, std::min(y + tileHeight, y1));
    }
  }
  setColour(cr, hex(0xdad1be));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void softLight(cairo_t* cr, cairo_pattern_t* shape, Rgb colour, double alpha0, double alpha1,
               double x, double y, double w, double h) {
  cairo_pattern_add_color_stop_rgba(shape, 0, colour.r, colour.g, colour.b, alpha0);
  cairo_pattern_add_color_stop_rgba(shape, 1, colour.r, colour.g, colour.b, alpha1);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, shape);
  cairo_fill(cr);
  // This drops the caller's reference; the context holds its own while the pattern is its source.
  cairo_pattern_destroy(shape);
}

}  // namespace artgen::scenery
