// The take-order view's pictures: the front edge of the counter with the customer's name
// plate, laid over the lower edge of the portrait so the customer stands behind the counter,
// and the speech bubble in which the customer shows each item of the order (an ordinary
// customer's and a closer's). The backdrop behind them, the worker, the stars and the seal
// are the shared sheets the game places. The clip is art/symbols/takeorder.json.
#include <cmath>
#include <string>

#include "FloorPaint.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

constexpr Rgb COUNTER_TOP = hex(0xf4f1e9);
constexpr Rgb CLOSER_GOLD = hex(0xffe7a0);

// A napkin holder and a ketchup bottle standing on the lip, their feet at y `base`.
void counterProps(cairo_t* cr, double x, double base) {
  roundedRect(cr, x, base - 18, 20, 18, 2);
  fillOutline(cr, pal::CHROME, 1.4);
  cairo_rectangle(cr, x + 3, base - 24, 14, 7);
  fillOutline(cr, pal::WHITE, 1.1);
  cairo_move_to(cr, x + 5, base - 21);
  cairo_line_to(cr, x + 15, base - 21);
  setColour(cr, hex(0xd8d2c6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, x + 3, base - 14, 14, 8, 1.5);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  const double bx = x + 25;
  roundedRect(cr, bx, base - 24, 11, 24, 3.5);
  fillOutline(cr, pal::DINER_RED, 1.4);
  cairo_move_to(cr, bx + 3.5, base - 24);
  cairo_line_to(cr, bx + 5.5, base - 32);
  cairo_line_to(cr, bx + 7.5, base - 24);
  cairo_close_path(cr);
  fillOutline(cr, pal::WHITE, 1.1);
  cairo_move_to(cr, bx + 3, base - 20);
  cairo_line_to(cr, bx + 3, base - 6);
  setColour(cr, pal::WHITE, 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// 640 x 50, from stage x -80 at y 216: the counter top's front lip from y 236 (the
// backdrop's own top starts at 244, under the portrait's lower edge), a name plate under the
// customer and a few things standing on the lip.
void counterFront(cairo_t* cr, int w, int h) {
  (void)h;
  counterProps(cr, 272, 26);
  cairo_translate(cr, 0, 16);
  // Laminate top with a soft shine, its chrome edge, and the shadow it throws below.
  cairo_rectangle(cr, 0, 4, w, 22);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 26);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, COUNTER_TOP.r * 0.94, COUNTER_TOP.g * 0.93, COUNTER_TOP.b * 0.9);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int x = 18; x < w; x += 54) {
    cairo_move_to(cr, x, 8);
    cairo_line_to(cr, x + 22, 8);
  }
  setColour(cr, pal::WHITE, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 26, w, 6);
  setColour(cr, pal::CHROME);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 27, w, 1.5);
  setColour(cr, pal::WHITE, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, w, 4);
  cairo_move_to(cr, 0, 26);
  cairo_line_to(cr, w, 26);
  cairo_move_to(cr, 0, 32);
  cairo_line_to(cr, w, 32);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // The name plate at stage x 246..386: a little wooden stand with a cream card.
  const double px = 326, pw = 140;
  roundedRect(cr, px + 2, 7, pw, 24, 5);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, px, 5, pw, 24, 5);
  fillOutline(cr, pal::WOOD, 1.8);
  roundedRect(cr, px + 4, 8, pw - 8, 18, 3);
  fillOutline(cr, pal::CREAM, 1.2);
  for (double sx : {px + 9.0, px + pw - 9.0}) {
    ellipse(cr, sx, 17, 1.6, 1.6);
    setColour(cr, pal::MUSTARD);
    cairo_fill(cr);
  }
}

// 140 x 116, two frames (0 ordinary, 1 closer): the speech bubble around the item, whose
// picture the game centres at bubble (55, 45), that is (69, 59) here; the tail points right
// at the customer's mouth.
void speechBubble(cairo_t* cr, int frame, int w, int h) {
  (void)h;
  const bool closer = frame == 1;
  const double cx = 69, cy = 59;
  auto body = [&](double dy) {
    cairo_new_path(cr);
    if (closer) {
      // A bold burst: the closer means business.
      const int points = 22;
      for (int i = 0; i < points * 2; ++i) {
        const double a = i * M_PI / points;
        const double r = i % 2 ? 1.0 : 1.1;
        cairo_line_to(cr, cx + std::cos(a) * 58 * r, cy + dy + std::sin(a) * 46 * r);
      }
      cairo_close_path(cr);
    } else {
      cairo_save(cr);
      cairo_translate(cr, cx, cy + dy);
      cairo_scale(cr, 62, 49);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
  };
  auto tail = [&](double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 44, cy + 8 + dy);
    cairo_curve_to(cr, cx + 56, cy + 16 + dy, w - 14, cy + 18 + dy, w - 3, cy + 22 + dy);
    cairo_curve_to(cr, w - 18, cy + 30 + dy, cx + 50, cy + 34 + dy, cx + 34, cy + 34 + dy);
    cairo_close_path(cr);
  };
  const Rgb fill = closer ? CLOSER_GOLD : pal::WHITE;
  const Rgb ink = closer ? darker(pal::DINER_RED, 0.1) : pal::INK;
  const double lw = closer ? 2.6 : 2.2;
  // Shadow, then both outlines at twice the width, then both fills over them: one outlined
  // shape with no seam where the tail meets the body.
  auto both = [&](double dy, int part) {
    if (part) tail(dy);
    else body(dy);
  };
  for (int part : {0, 1}) {
    both(3, part);
    setColour(cr, pal::INK, 0.3);
    cairo_fill(cr);
  }
  for (int part : {0, 1}) {
    both(0, part);
    setColour(cr, ink);
    cairo_set_line_width(cr, lw * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  for (int part : {0, 1}) {
    both(0, part);
    setColour(cr, fill);
    cairo_fill(cr);
  }
  highlight(cr, cx, cy, 56, 44, 0.9);
  if (closer) {
    // Two little stars at the top: this one is picky.
    for (double sx : {cx - 34.0, cx + 34.0}) floorpaint::star(cr, sx, cy - 30, 7, 3.2, pal::DINER_RED, 1.2);
  }
}

}  // namespace

ARTGEN_IMAGE("takeorder_counter", 640, 50, counterFront);
ARTGEN_SHEET("takeorder_bubble_sheet", 140, 116, 2, speechBubble);
