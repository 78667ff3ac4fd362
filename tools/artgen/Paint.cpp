/*
 * Drawing helpers over a cairo context, built around its current path. Shape functions such as
 * ellipse and roundedRect add to that path, and the fill functions then paint it: fillOutline
 * clears it afterwards, fillKeep leaves it for further painting. highlight and text do their own
 * painting. The random source at the end depends only on its seed, so drawings that use it come
 * out the same on each run.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Linear per channel, with t not clamped: a channel going from 1 to 0 at t = 0.25 becomes 0.75.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb darker(Rgb c, double amount) { return mix(c, palette::BLACK, amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, palette::WHITE, amount); }
Rgb grey(Rgb c) {
  // Weights near the eye's sensitivity to each channel; they add up to 1, so white stays white.
  const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {l, l, l};
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillOutline(cairo_t* cr, Rgb fill, double lineWidth, Rgb ink) {
  // The overload called here releases the new pattern.
  fillOutline(cr, cairo_pattern_create_rgb(fill.r, fill.g, fill.b), lineWidth, ink);
}

void fillKeep(cairo_t* cr, Rgb fill, double alpha) {
  setColour(cr, fill, alpha);
  cairo_fill_preserve(cr);
}

cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(p, 1, to.r, to.g, to.b);
  return p;
}

cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                Rgb from, Rgb to) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
  cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(p, 1, to.r, to.g, to.b);
  return p;
}

void fillOutline(cairo_t* cr, cairo_pattern_t* fill, double lineWidth, Rgb ink) {
  cairo_set_source(cr, fill);
  // The context holds its own reference once the source is set, so the caller's can be dropped
  // before the fill.
  cairo_pattern_destroy(fill);
  cairo_fill_preserve(cr);
  if (lineWidth > 0) {
    setColour(cr, ink);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side so that corners cannot overlap: a 10 x 40 box with
  // r = 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the context into an error state, so an empty ellipse adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore, while the scale does not, so a later stroke has an even width.
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r) { starPath(cr, cx, cy, r, r * 0.45); }

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees from straight up, as y grows downwards; even points are outer, odd ones
    // inner.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  // At 0.68 of the ellipse's radii; these angles lie in the upper left quarter.
  cairo_arc(cr, 0, 0, 0.68, M_PI * 1.12, M_PI * 1.42);
  cairo_restore(cr);
  setColour(cr, palette::WHITE, alpha);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Radii of 50 give a width of 8; radii of 5 would give 0.8 and are raised to 1.2.
  cairo_set_line_width(cr, std::max(1.2, std::min(rx, ry) * 0.16));
  cairo_stroke(cr);
}

namespace {
void selectFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}
}  // namespace

double textWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
  selectFont(cr, size, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // The advance, unlike the ink width, includes the space around the glyphs.
  return ext.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb colour,
          Align align, double outline, bool bold) {
  cairo_save(cr);
  // Measuring also selects the font that cairo_text_path uses below.
  const double w = textWidth(cr, s, size, bold);
  double left = x;
  if (align == Align::Center) left = x - w / 2;
  if (align == Align::Right) left = x - w;
  cairo_new_path(cr);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, s.c_str());
  if (outline > 0) {
    setColour(cr, palette::INK);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so twice
    // the width leaves `outline` visible.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

double Rng::next() {
  // xorshift32: small, fast and identical everywhere.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // The top 24 bits divided by 2^24, so the result stays below 1.
  return (state >> 8) / 16777216.0;
}

}  // namespace artgen
