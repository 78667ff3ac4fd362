// The game's icon: a burger on a diner-red tile.
#include <cmath>

#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

void drawIcon(cairo_t* cr, int w, int h) {
  using namespace palette;
  // The shapes below use a 256-unit square; the second factor reduces to h / 256, so the drawing
  // fills whatever frame it gets.
  const double s = w / 256.0;
  cairo_scale(cr, s, s * h / w);
  roundedRect(cr, 8, 8, 240, 240, 44);
  fillOutline(cr, DINER_RED, 6);
  roundedRect(cr, 20, 20, 216, 216, 34);
  setColour(cr, lighter(DINER_RED, 0.12));
  cairo_fill(cr);

  // From the bottom up: heel, patty, cheese, lettuce, tomato, crown.
  roundedRect(cr, 44, 172, 168, 36, 16);
  fillOutline(cr, BUN, 5);
  roundedRect(cr, 38, 144, 180, 34, 17);
  fillOutline(cr, hex(0x6b3a22), 5);
  cairo_move_to(cr, 40, 140);
  cairo_line_to(cr, 216, 140);
  cairo_line_to(cr, 196, 164);
  cairo_line_to(cr, 176, 146);
  cairo_line_to(cr, 60, 146);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xffc93a), 4);
  cairo_move_to(cr, 34, 132);
  // The lettuce's frilled edge: nine points from x = 34 to 34 + 8 * 23.5 = 222, dipping from 132
  // to 144 at each odd one and ending right below the corner at 222, 124.
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 34 + i * 23.5, 132 + (i % 2 ? 12 : 0));
  cairo_line_to(cr, 222, 124);
  cairo_line_to(cr, 34, 124);
  cairo_close_path(cr);
  fillOutline(cr, hex(0x6cc24a), 4);
  roundedRect(cr, 46, 112, 164, 16, 8);
  fillOutline(cr, hex(0xe53b2d), 4);
  cairo_move_to(cr, 36, 114);
  cairo_curve_to(cr, 36, 40, 220, 40, 220, 114);
  cairo_close_path(cr);
  fillOutline(cr, BUN, 5);
  highlight(cr, 128, 100, 84, 56, 0.8);
  Rng rng(7);
  for (int i = 0; i < 9; ++i) {
    // Seeds follow the crown's arch: the middle one (i = 4) lies 66 to 86 down, while the
    // outermost start 16 lower.
    const double x = 70 + i * 14 + rng.range(-4, 4), y = 66 + std::fabs(i - 4) * 4 + rng.range(0, 20);
    ellipse(cr, x, y, 5, 3);
    fillOutline(cr, SESAME, 1.5);
  }
}

}  // namespace

ARTGEN_IMAGE_AT("", "icon.png", 256, 256, drawIcon);

}  // namespace artgen
