// The grill station: the cooking line seen from above (the hood, the chargrill with its
// nine cooking places, the steel counters either side and the cabinet front), the pan of
// raw patties, the booster button with its flames, the bins' floor shadow, and the cook
// dial's flip line and flip swoosh of the patty.
//
// The backdrop covers the widest view, 80 units beyond the stage on either side; it is
// drawn in stage units (the picture's x 0 is the stage's x -80).
#include <cmath>
#include <string>
#include <utility>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"
#include "Scenery.h"

namespace {

using namespace artgen;
using namespace artgen::scenery;
namespace pal = artgen::palette;

constexpr double LEFT = -80;  // the picture's left edge in stage units

// The grid: a patty's picture rests at (106 + 94 c, 68 + 63 r); its 86 x 46 footprint's
// centre is 44 right of that and about 28 below.
constexpr double GRID_X = 106, GRID_Y = 68, STEP_X = 94, STEP_Y = 63;
double placeCentreX(int c) { return GRID_X + STEP_X * c + 44; }
double placeCentreY(int r) { return GRID_Y + STEP_Y * r + 28; }

// The grill's frame and its cells.
constexpr double GRILL_X0 = 90, GRILL_X1 = 406, GRILL_Y0 = 58, GRILL_Y1 = 258;
double cellX0(int c) { return 104 + STEP_X * c; }
double cellY0(int r) { return 70 + STEP_Y * r; }
constexpr double CELL_W = 92, CELL_H = 54;

constexpr Rgb STEEL = hex(0xc3ccd1);
constexpr Rgb STEEL_DARK = hex(0x8d989e);
constexpr Rgb IRON = hex(0x3c4348);
constexpr Rgb EMBER = hex(0xff8a2a);

// Brushed steel: fine horizontal streaks over a vertical gradient.
void brushedSteel(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom,
                  uint32_t seed) {
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, linearGradient(0, y, 0, y + h, top, bottom), 0);
  Rng rng(seed);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < int(h / 2.2); ++i) {
    const double yy = y + rng.range(1, h - 1);
    const double xx = x + rng.range(0, w * 0.7);
    cairo_move_to(cr, xx, yy);
    cairo_line_to(cr, xx + rng.range(20, w * 0.5), yy);
    setColour(cr, i % 2 ? pal::WHITE : darker(bottom, 0.2), 0.12);
    cairo_stroke(cr);
  }
}

// A counter top of brushed steel with a rolled front edge.
void counterTop(cairo_t* cr, double x0, double x1, double y0, double y1, uint32_t seed) {
  brushedSteel(cr, x0, y0, x1 - x0, y1 - y0, lighter(STEEL, 0.25), STEEL, seed);
  // Soft reflections of the hood lights.
  for (double x = x0 + 30; x < x1; x += 90) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x + 26, y0);
    cairo_line_to(cr, x - 20, y1);
    cairo_line_to(cr, x - 46, y1);
    cairo_close_path(cr);
  }
  setColour(cr, pal::WHITE, 0.14);
  cairo_fill(cr);
  cairo_move_to(cr, x0, y0 + 0.5);
  cairo_line_to(cr, x1, y0 + 0.5);
  setColour(cr, STEEL_DARK);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void hood(cairo_t* cr) {
  // The hood's underside and its light bar, then its steel front.
  cairo_rectangle(cr, 64, 0, 368, 34);
  fillOutline(cr, linearGradient(0, 0, 0, 34, hex(0xaab4ba), hex(0x7f8a90)), 0);
  roundedRect(cr, 90, 25, 316, 6, 3);
  fillOutline(cr, hex(0xfff3c4), 1.1);
  cairo_rectangle(cr, 64, 31, 368, 3);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_move_to(cr, 64, 34);
  cairo_line_to(cr, 432, 34);
  strokeInk(cr, 2);
  for (double x = 64; x <= 432; x += 368) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 34);
  }
  strokeInk(cr, 2);
  // Filter grille slots either side of the name plate.
  for (double x = 104; x < 400; x += 20) {
    if (x > 196 && x < 292) continue;
    roundedRect(cr, x, 6, 12, 14, 3);
    setColour(cr, hex(0x5e686e));
    cairo_fill(cr);
    roundedRect(cr, x + 2, 8, 8, 10, 2);
    setColour(cr, hex(0x39414a));
    cairo_fill(cr);
  }
  roundedRect(cr, 200, 4, 96, 18, 5);
  fillOutline(cr, pal::DINER_RED, 1.6);
  roundedRect(cr, 203, 7, 90, 12, 3.5);
  setColour(cr, pal::MUSTARD);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  text(cr, "PATTYHAUS", 248, 17.2, 9, pal::PAPER, Align::Center);
}

void lightCone(cairo_t* cr) {
  softLight(cr, cairo_pattern_create_radial(248, 60, 20, 248, 150, 260), hex(0xffedb3), 0.22, 0,
            LEFT, 0, 640, 320);
}

// One cooking place: a bed of embers under slanted grate bars, the bars lined up with the
// marks they leave on a patty lying there.
void cell(cairo_t* cr, int c, int r) {
  const double x0 = cellX0(c), y0 = cellY0(r);
  roundedRect(cr, x0, y0, CELL_W, CELL_H, 7);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x0 + CELL_W / 2, y0 + CELL_H / 2, 4,
                                                      x0 + CELL_W / 2, y0 + CELL_H / 2, 52);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0.8, 0.33, 0.12);
  cairo_pattern_add_color_stop_rgb(glow, 0.6, 0.45, 0.15, 0.07);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0.2, 0.08, 0.05);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Embers glowing through the gaps.
  Rng rng(200 + c * 7 + r * 13);
  for (int i = 0; i < 14; ++i) {
    ellipse(cr, x0 + rng.range(4, CELL_W - 4), y0 + rng.range(4, CELL_H - 4), rng.range(2, 4.5),
            rng.range(1.2, 2.4));
    setColour(cr, rng.next() < 0.35 ? hex(0xffb347) : hex(0x3a120a), 0.6);
    cairo_fill(cr);
  }
  // The bars: 8 wide, 15 apart, each slanting 14 across every 36 down.
  const double cx = placeCentreX(c), cy = placeCentreY(r);
  const double slope = 14.0 / 36.0;
  for (int i = -4; i <= 4; ++i) {
    const double bx = cx + i * 15;
    const double xt = bx + (y0 - 2 - cy) * slope, xb = bx + (y0 + CELL_H + 2 - cy) * slope;
    cairo_move_to(cr, xt - 4, y0 - 2);
    cairo_line_to(cr, xt + 4, y0 - 2);
    cairo_line_to(cr, xb + 4, y0 + CELL_H + 2);
    cairo_line_to(cr, xb - 4, y0 + CELL_H + 2);
    cairo_close_path(cr);
    fillOutline(cr, linearGradient(xt - 4, 0, xt + 4, 0, hex(0xb9c2c7), hex(0x737d83)), 1.1,
                hex(0x262b2f));
    cairo_move_to(cr, xt - 2, y0 - 2);
    cairo_line_to(cr, xb - 2, y0 + CELL_H + 2);
    setColour(cr, pal::WHITE, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  roundedRect(cr, x0, y0, CELL_W, CELL_H, 7);
  setColour(cr, hex(0x1f2326));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void grillUnit(cairo_t* cr) {
  // Shadow on the counters, the cast frame, the nine places, the front lip.
  roundedRect(cr, GRILL_X0 - 2, GRILL_Y0 + 4, GRILL_X1 - GRILL_X0 + 4, GRILL_Y1 - GRILL_Y0, 12);
  setColour(cr, pal::BLACK, 0.25);
  cairo_fill(cr);
  roundedRect(cr, GRILL_X0, GRILL_Y0, GRILL_X1 - GRILL_X0, GRILL_Y1 - GRILL_Y0, 12);
  fillOutline(cr, linearGradient(0, GRILL_Y0, 0, GRILL_Y1, hex(0x59636a), IRON), 2.2);
  roundedRect(cr, GRILL_X0 + 4, GRILL_Y0 + 4, GRILL_X1 - GRILL_X0 - 8, 5, 2.5);
  setColour(cr, pal::WHITE, 0.22);
  cairo_fill(cr);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) cell(cr, c, r);
  // Grease trough along the front.
  roundedRect(cr, GRILL_X0 + 10, 248, GRILL_X1 - GRILL_X0 - 20, 7, 3.5);
  fillOutline(cr, hex(0x2a2f33), 1.1);
  roundedRect(cr, GRILL_X0 + 12, 249, GRILL_X1 - GRILL_X0 - 24, 2, 1);
  setColour(cr, hex(0xc98a2a), 0.6);
  cairo_fill(cr);
}

// The cabinet front under the line: steel doors with a diner stripe and a kick plate.
void cabinetFront(cairo_t* cr) {
  const double top = 258;
  brushedSteel(cr, LEFT, top, 640, 320 - top, hex(0xb8c2c8), hex(0x939ea5), 31);
  cairo_new_path(cr);
  cairo_rectangle(cr, LEFT, top - 8, 640, 9);
  fillOutline(cr, linearGradient(0, top - 8, 0, top + 1, hex(0xf4f8fa), hex(0xa9b4ba)), 0);
  cairo_move_to(cr, LEFT, top - 8);
  cairo_line_to(cr, LEFT + 640, top - 8);
  cairo_move_to(cr, LEFT, top + 1);
  cairo_line_to(cr, LEFT + 640, top + 1);
  strokeInk(cr, 1.6);
  cairo_rectangle(cr, LEFT, top + 6, 640, 6);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_rectangle(cr, LEFT, top + 12, 640, 2);
  setColour(cr, darker(pal::DINER_RED, 0.3));
  cairo_fill(cr);
  // Door seams and handles.
  for (double x = -40; x < 560; x += 120) {
    cairo_move_to(cr, x + 0.5, top + 14);
    cairo_line_to(cr, x + 0.5, 308);
  }
  setColour(cr, hex(0x6f7a80));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double x = -40; x < 560; x += 120) {
    for (double side : {-14.0, 8.0}) {
      roundedRect(cr, x + side, top + 24, 6, 22, 3);
      fillOutline(cr, lighter(STEEL, 0.3), 1.1);
    }
  }
  cairo_rectangle(cr, LEFT, 308, 640, 12);
  setColour(cr, hex(0x4a5358));
  cairo_fill(cr);
  cairo_move_to(cr, LEFT, 308);
  cairo_line_to(cr, LEFT + 640, 308);
  strokeInk(cr, 1.4);
}

void squeezeBottle(cairo_t* cr, double x, double y, Rgb colour) {
  cairo_move_to(cr, x - 1.5, y - 40);
  cairo_line_to(cr, x + 1.5, y - 40);
  cairo_line_to(cr, x + 3.5, y - 30);
  cairo_line_to(cr, x - 3.5, y - 30);
  cairo_close_path(cr);
  fillOutline(cr, pal::WHITE, 1.1);
  roundedRect(cr, x - 8, y - 31, 16, 6, 2);
  fillOutline(cr, pal::WHITE, 1.1);
  roundedRect(cr, x - 11, y - 26, 22, 28, 6);
  fillOutline(cr, colour);
  highlight(cr, x - 2, y - 12, 9, 12, 0.7);
}

void towel(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  roundedRect(cr, x, y, w, h, 4);
  fillOutline(cr, colour, 1.4);
  for (double sy = y + 8; sy < y + h - 3; sy += 10) {
    cairo_move_to(cr, x + 3, sy);
    cairo_line_to(cr, x + w - 3, sy);
  }
  setColour(cr, pal::WHITE, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void counterThings(cairo_t* cr) {
  // The right-hand counter: oil, salt and pepper, a spatula and a folded towel.
  ellipse(cr, 452, 128, 30, 7);
  setColour(cr, pal::BLACK, 0.14);
  cairo_fill(cr);
  squeezeBottle(cr, 440, 128, hex(0xf2c230));
  squeezeBottle(cr, 466, 126, pal::DINER_RED);
  for (double x : {500.0, 522.0}) {
    ellipse(cr, x, 120, 9, 3.5);
    setColour(cr, pal::BLACK, 0.15);
    cairo_fill(cr);
    roundedRect(cr, x - 7, 96, 14, 24, 5);
    fillOutline(cr, x < 510 ? pal::WHITE : hex(0x5a4e46), 1.3);
    roundedRect(cr, x - 6, 92, 12, 7, 3);
    fillOutline(cr, pal::CHROME, 1.1);
  }
  // Spatula.
  cairo_save(cr);
  cairo_translate(cr, 478, 196);
  cairo_rotate(cr, -0.5);
  roundedRect(cr, -44, -4, 40, 8, 4);
  fillOutline(cr, pal::WOOD);
  cairo_rectangle(cr, -5, -1.5, 12, 3);
  fillOutline(cr, pal::CHROME, 1);
  roundedRect(cr, 6, -13, 30, 26, 3);
  fillOutline(cr, lighter(pal::CHROME, 0.2));
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 12 + i * 6, -8, 2.5, 16, 1.2);
    setColour(cr, STEEL_DARK);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Folded towels at both far ends, seen whole only on the widest screens.
  towel(cr, 528, 200, 40, 60, pal::DINER_TEAL);
  towel(cr, -90, 214, 46, 44, pal::DINER_RED);
}

void drawBackdrop(cairo_t* cr, int, int) {
  cairo_translate(cr, -LEFT, 0);
  wallTiles(cr, LEFT, 0, 560, 44, 11);
  cairo_rectangle(cr, LEFT, 34, 640, 5);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  counterTop(cr, LEFT, 560, 42, 250, 77);
  // Backsplash behind the grill.
  cairo_rectangle(cr, GRILL_X0 - 6, 34, GRILL_X1 - GRILL_X0 + 12, 30);
  fillOutline(cr, linearGradient(0, 34, 0, 64, hex(0x9aa5ab), hex(0xc7d0d5)), 1.6);
  for (double x = GRILL_X0 + 6; x < GRILL_X1; x += 40) {
    ellipse(cr, x, 40, 1.6, 1.6);
    setColour(cr, hex(0x6d787e));
    cairo_fill(cr);
  }
  hood(cr);
  grillUnit(cr);
  counterThings(cr);
  cabinetFront(cr);
  // The counters' rolled front edge either side of the grill.
  for (auto [x0, x1] : {std::pair{LEFT, GRILL_X0 - 2}, std::pair{GRILL_X1 + 2, 560.0}}) {
    cairo_rectangle(cr, x0, 244, x1 - x0, 6);
    fillOutline(cr, linearGradient(0, 244, 0, 250, hex(0xeef3f5), hex(0xaab5bb)), 0);
  }
  lightCone(cr);
}

// ---------------------------------------------------------------------------------------
// The pan of raw patties. In the stack's own units the top patty's picture lies at (6, 0),
// where a patty sent back lands; the pan's front wall hides the lower patties.

void panBack(cairo_t* cr, int w, int h) {
  // The rim and the dark inside behind the patties.
  roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 10);
  fillOutline(cr, linearGradient(0, 0, 0, h, hex(0xe2e8eb), STEEL_DARK), 1.6);
  roundedRect(cr, 6, 6, w - 12, h - 8, 7);
  setColour(cr, hex(0x59646a));
  cairo_fill(cr);
}

void panFront(cairo_t* cr, int w, int h) {
  // Front wall: a steel band, darker towards the bottom, with two handles.
  cairo_move_to(cr, 1.5, 1.5);
  cairo_line_to(cr, w - 1.5, 1.5);
  cairo_line_to(cr, w - 4.5, h - 5);
  cairo_curve_to(cr, w - 5, h - 2, w - 8, h - 1.5, w - 10, h - 1.5);
  cairo_line_to(cr, 10, h - 1.5);
  cairo_curve_to(cr, 8, h - 1.5, 5, h - 2, 4.5, h - 5);
  cairo_close_path(cr);
  fillOutline(cr, linearGradient(0, 0, 0, h, hex(0xdfe6e9), hex(0x94a0a6)), 1.6);
  cairo_move_to(cr, 3, 4.5);
  cairo_line_to(cr, w - 3, 4.5);
  setColour(cr, pal::WHITE, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A chalk label saying what is inside.
  roundedRect(cr, w / 2.0 - 22, 8, 44, 13, 3);
  fillOutline(cr, hex(0x2e3b36), 1.2);
  text(cr, "RAW", w / 2.0, 18.5, 9, pal::PAPER, Align::Center);
  highlight(cr, 22, 12, 18, 8, 0.5);
}

void rawPatty(cairo_t* cr, int w, int) {
  // A square of wax paper under a raw patty; the patty's picture starts 4 right, 4 down.
  cairo_move_to(cr, 2, 22);
  cairo_line_to(cr, 14, 7);
  cairo_line_to(cr, w - 10, 5);
  cairo_line_to(cr, w - 2, 30);
  cairo_line_to(cr, w - 16, 50);
  cairo_line_to(cr, 12, 52);
  cairo_close_path(cr);
  setColour(cr, hex(0xfbf6e8), 0.92);
  cairo_fill_preserve(cr);
  setColour(cr, hex(0xb9ae94));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 4, 4);
  drawPattyTop(cr, 0, 88, 48);
  cairo_translate(cr, 0, 24);
  drawPattyBottom(cr, 0, 88, 24);
  cairo_restore(cr);
}

void panShadow(cairo_t* cr, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
  setColour(cr, pal::BLACK, 0.28);
  cairo_fill(cr);
}

// The floor shadow under each bin: exactly the bin picture's width, so that the code,
// which measures the bin holders before their pictures go in, centres them rightly.
void binShadow(cairo_t* cr, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 1);
  setColour(cr, pal::BLACK, 0.3);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------
// The booster: a red push button on a hazard-striped plate, and the flames while held.

void hazardPlate(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1.5, 3, w - 3, h - 4.5, 8);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 3, h - 4.5, 8);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColour(cr, pal::MUSTARD);
  cairo_fill(cr);
  for (double x = -h; x < w + h; x += 12) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + 6, h);
    cairo_line_to(cr, x + 6 + h, 0);
    cairo_line_to(cr, x + h, 0);
    cairo_close_path(cr);
  }
  setColour(cr, hex(0x2a2522));
  cairo_fill(cr);
  cairo_restore(cr);
  strokeInk(cr, 1.6);
}

void flameIcon(cairo_t* cr, double cx, double cy, double s, Rgb outer, Rgb inner) {
  cairo_move_to(cr, cx, cy - 9 * s);
  cairo_curve_to(cr, cx + 7 * s, cy - 3 * s, cx + 7 * s, cy + 7 * s, cx, cy + 7 * s);
  cairo_curve_to(cr, cx - 7 * s, cy + 7 * s, cx - 7 * s, cy - 1 * s, cx - 2 * s, cy - 4 * s);
  cairo_curve_to(cr, cx - 1.5 * s, cy - 1 * s, cx, cy - 3 * s, cx, cy - 9 * s);
  cairo_close_path(cr);
  fillOutline(cr, outer, 1.1 * s);
  cairo_move_to(cr, cx, cy - 1 * s);
  cairo_curve_to(cr, cx + 3.5 * s, cy + 2 * s, cx + 3 * s, cy + 6 * s, cx, cy + 6 * s);
  cairo_curve_to(cr, cx - 3 * s, cy + 6 * s, cx - 3.5 * s, cy + 2 * s, cx, cy - 1 * s);
  cairo_close_path(cr);
  setColour(cr, inner);
  cairo_fill(cr);
}

void pushButton(cairo_t* cr, int w, int h, bool lit) {
  hazardPlate(cr, w, h);
  const double cx = w / 2.0, cy = h / 2.0 - 4 + (lit ? 2 : 0);
  // The collar, the dome (pushed in and glowing while held), the label.
  ellipse(cr, cx, h / 2.0 - 1, 19, 14);
  fillOutline(cr, hex(0x3a3f43), 1.6);
  if (!lit) {
    ellipse(cr, cx, cy + 3, 16, 11);
    fillOutline(cr, darker(pal::DINER_RED, 0.35), 1.4);
  }
  ellipse(cr, cx, cy, 16, 11);
  const Rgb hi = lit ? hex(0xffd36a) : hex(0xff7a62), lo = lit ? hex(0xff5a1c) : pal::DINER_RED;
  fillOutline(cr, radialGradient(cx - 5, cy - 5, 2, cx, cy, 17, hi, lo), 1.5);
  flameIcon(cr, cx, cy, 0.85, lit ? pal::WHITE : pal::MUSTARD, lit ? hex(0xffb347) : pal::WHITE);
  highlight(cr, cx, cy, 16, 11, 0.75);
  roundedRect(cr, cx - 20, h - 15, 40, 11, 3);
  fillOutline(cr, pal::PAPER, 1.2);
  text(cr, "BOOST", cx, h - 6.8, 8.5, lit ? hex(0xe0531c) : pal::DINER_RED, Align::Center);
}

void boosterButton(cairo_t* cr, int w, int h) { pushButton(cr, w, h, false); }
void boosterPressed(cairo_t* cr, int w, int h) { pushButton(cr, w, h, true); }

void boosterHalo(cairo_t* cr, int w, int h) {
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 8, w / 2.0, h / 2.0, w / 2.0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.75, 0.3, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.5, 0.1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.05, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The heat over the whole grill while boosting: the embers flare (drawn over the grease,
// under the patties).
constexpr double GLOW_X = GRILL_X0 - 4, GLOW_Y = GRILL_Y0 - 4;
void boostGlow(cairo_t* cr, int w, int h) {
  cairo_translate(cr, -GLOW_X, -GLOW_Y);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const double cx = cellX0(c) + CELL_W / 2, cy = cellY0(r) + CELL_H / 2;
      cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 6, cx, cy, 60);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.86, 0.45, 0.8);
      cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.55, 0.12, 0.55);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.35, 0.05, 0.15);
      roundedRect(cr, cellX0(c) - 2, cellY0(r) - 2, CELL_W + 4, CELL_H + 4, 8);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  roundedRect(cr, GRILL_X0, GRILL_Y0, GRILL_X1 - GRILL_X0, GRILL_Y1 - GRILL_Y0, 12);
  setColour(cr, hex(0xffb347), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  (void)w;
  (void)h;
}

// Flames licking up from the front of the grill; four frames of flicker.
void flames(cairo_t* cr, int frame, int w, int h) {
  Rng rng(500 + frame * 17);
  const double base = h - 4;
  for (int layer = 0; layer < 2; ++layer) {
    for (double x = 8; x < w - 6; x += layer ? 15 : 21) {
      const double fx = x + rng.range(-4, 4);
      const double tall = (layer ? 22 : 34) * rng.range(0.65, 1.15);
      const double lean = rng.range(-6, 6);
      const double half = layer ? 6 : 9;
      cairo_move_to(cr, fx - half, base);
      cairo_curve_to(cr, fx - half, base - tall * 0.5, fx + lean - 2, base - tall * 0.7,
                     fx + lean, base - tall);
      cairo_curve_to(cr, fx + lean + 1, base - tall * 0.6, fx + half, base - tall * 0.45,
                     fx + half, base);
      cairo_close_path(cr);
      if (layer == 0) {
        setColour(cr, hex(0xff5a1c), 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, hex(0xb8300e), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      } else {
        setColour(cr, hex(0xffd34a), 0.95);
        cairo_fill(cr);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// The patty: the flip meter's line and the swoosh of a flip.

void flipLine(cairo_t* cr, int w, int h) {
  // A bar across the flip meter: shown while the two sides differ.
  roundedRect(cr, 0.7, 0.7, w - 1.4, h - 1.4, (h - 1.4) / 2);
  fillOutline(cr, pal::WHITE, 1.1);
}

void flipSwoosh(cairo_t* cr, int w, int h) {
  // Two curved motion strokes either side of the patty, as it turns over.
  const double cx = w / 2.0, cy = h / 2.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 2; ++k) {
      cairo_new_path(cr);
      const double r = 42 + k * 6;
      if (side < 0) cairo_arc(cr, cx, cy, r, M_PI * 0.72, M_PI * 1.28);
      else cairo_arc(cr, cx, cy, r, -M_PI * 0.28, M_PI * 0.28);
      setColour(cr, pal::INK, 0.7);
      cairo_set_line_width(cr, k ? 2.2 : 3.4);
      cairo_stroke_preserve(cr);
      setColour(cr, pal::WHITE);
      cairo_set_line_width(cr, k ? 0.9 : 1.6);
      cairo_stroke(cr);
    }
  }
}

bool registerFlames() {
  for (int f = 0; f < 4; ++f) {
    addImage({"grillscreen_flames" + std::to_string(f + 1),
              "images/grillscreen_flames" + std::to_string(f + 1) + ".png", 330, 48, 1,
              [f](cairo_t* cr, int, int w, int h) { flames(cr, f, w, h); }});
  }
  return true;
}
[[maybe_unused]] const bool flamesRegistered = registerFlames();

}  // namespace

ARTGEN_IMAGE("grillscreen_backdrop", 640, 320, drawBackdrop);
ARTGEN_IMAGE("grillscreen_pan_back", 100, 56, panBack);
ARTGEN_IMAGE("grillscreen_pan_front", 100, 32, panFront);
ARTGEN_IMAGE("grillscreen_pan_shadow", 112, 20, panShadow);
ARTGEN_IMAGE("grillscreen_rawpatty", 96, 56, rawPatty);
ARTGEN_IMAGE("grillscreen_bin_shadow", 102, 14, binShadow);
ARTGEN_IMAGE("grillscreen_booster", 52, 48, boosterButton);
ARTGEN_IMAGE("grillscreen_booster_lit", 52, 48, boosterPressed);
ARTGEN_IMAGE("grillscreen_booster_halo", 96, 80, boosterHalo);
ARTGEN_IMAGE("grillscreen_boost_glow", 324, 208, boostGlow);
ARTGEN_IMAGE("patty_flip_line", 19, 4, flipLine);
ARTGEN_IMAGE("patty_flip_swoosh", 112, 64, flipSwoosh);
