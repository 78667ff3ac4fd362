// The story intro's pictures: the staff room with the apron on its hook, the kitchen with
// its grill (cold, then glowing with flames and patties), the front counter, the caption bar,
// the sparkle and the skip button. The street scene is the title screen's backdrop, the
// cooks and the first customer come from their customer sheets (the cooks arriving in their
// own jackets from the sheets Workers.cpp draws); the timelines that put it all together are
// art/symbols/intro.json.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

constexpr Rgb TILE = hex(0xe8f3f1);
constexpr Rgb TILE_LINE = hex(0xb9d3cf);
constexpr Rgb LOCKER = hex(0x6f9fc0);
constexpr Rgb STEEL = hex(0xa9b4ba);
constexpr Rgb STEEL_DARK = hex(0x6c767c);
constexpr Rgb FLOOR = hex(0xc9a27a);

void wallTiles(cairo_t* cr, int w, double bottom) {
  cairo_rectangle(cr, 0, 0, w, bottom);
  setColour(cr, TILE);
  cairo_fill(cr);
  for (double y = 0; y < bottom; y += 20) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  for (double x = 0; x < w; x += 20) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, bottom);
  }
  setColour(cr, TILE_LINE);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void floorBoards(cairo_t* cr, int w, int h, double top) {
  cairo_rectangle(cr, 0, top, w, h - top);
  setColour(cr, FLOOR);
  cairo_fill(cr);
  for (double y = top + 12; y < h; y += 14) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  setColour(cr, darker(FLOOR, 0.18));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, top - 4, w, 6);
  setColour(cr, pal::WOOD);
  cairo_fill(cr);
}

// ---- Staff room -------------------------------------------------------------------------

// 640 x 320, shown from x -80: lockers, a bench, a notice board and the apron hook.
void staffRoom(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, 262);
  setColour(cr, hex(0xf3e2c4));
  cairo_fill(cr);
  for (double x = 0; x < w; x += 32) {
    cairo_rectangle(cr, x, 0, 12, 262);
    setColour(cr, pal::WHITE, 0.2);
    cairo_fill(cr);
  }
  floorBoards(cr, w, h, 262);
  // Lockers on the right.
  for (int i = 0; i < 4; ++i) {
    const double x = 380 + i * 56;
    roundedRect(cr, x, 70, 52, 192, 3);
    fillOutline(cr, i % 2 ? LOCKER : darker(LOCKER, 0.08), 2);
    for (double vy = 86; vy < 110; vy += 6) {
      cairo_rectangle(cr, x + 12, vy, 28, 3);
      setColour(cr, darker(LOCKER, 0.3));
      cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 40, 150, 5, 18);
    fillOutline(cr, STEEL, 1.2);
  }
  // The notice board: the week's rota and a drawing of a burger.
  roundedRect(cr, 220, 70, 120, 86, 4);
  fillOutline(cr, hex(0xc98c52), 2);
  cairo_rectangle(cr, 232, 82, 46, 58);
  fillOutline(cr, pal::PAPER, 1.2);
  for (double ly = 92; ly < 136; ly += 8) {
    cairo_move_to(cr, 238, ly);
    cairo_line_to(cr, 272, ly);
  }
  setColour(cr, pal::INK, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 288, 86, 42, 42);
  fillOutline(cr, pal::PAPER, 1.2);
  drawFoodIcon(cr, "bun_top", 292, 92, 34, 14);
  drawFoodIcon(cr, "medium", 292, 106, 34, 10);
  drawFoodIcon(cr, "bun_heel", 292, 116, 34, 8);
  ellipse(cr, 255, 84, 3, 3);
  fillOutline(cr, pal::DINER_RED, 1);
  ellipse(cr, 309, 88, 3, 3);
  fillOutline(cr, pal::DINER_TEAL, 1);
  // The hook rail on the left, where the apron hangs (a picture of its own).
  cairo_rectangle(cr, 150, 104, 110, 8);
  fillOutline(cr, pal::WOOD, 1.6);
  for (double hx : {176.0, 232.0}) {
    cairo_arc(cr, hx, 118, 5, 0, M_PI);
    setColour(cr, STEEL_DARK);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // A bench.
  cairo_rectangle(cr, 150, 230, 200, 12);
  fillOutline(cr, pal::WOOD, 1.6);
  cairo_rectangle(cr, 162, 242, 10, 20);
  fillOutline(cr, darker(pal::WOOD, 0.2), 1.4);
  cairo_rectangle(cr, 328, 242, 10, 20);
  fillOutline(cr, darker(pal::WOOD, 0.2), 1.4);
}

// 44 x 60: the restaurant's apron on its loop.
void apron(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, w / 2.0 - 9, 10);
  cairo_curve_to(cr, w / 2.0 - 9, -2, w / 2.0 + 9, -2, w / 2.0 + 9, 10);
  setColour(cr, pal::DINER_RED);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2.0 - 10, 8);
  cairo_line_to(cr, w / 2.0 + 10, 8);
  cairo_line_to(cr, w / 2.0 + 11, 22);
  cairo_line_to(cr, w - 3, 26);
  cairo_line_to(cr, w - 5, h - 3);
  cairo_line_to(cr, 5, h - 3);
  cairo_line_to(cr, 3, 26);
  cairo_line_to(cr, w / 2.0 - 11, 22);
  cairo_close_path(cr);
  fillOutline(cr, pal::PAPER, 1.8);
  cairo_rectangle(cr, 4, 26, w - 8, 3);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  drawFoodIcon(cr, "bun_top", w / 2.0 - 8, 34, 16, 7);
  drawFoodIcon(cr, "medium", w / 2.0 - 8, 41, 16, 5);
  drawFoodIcon(cr, "bun_heel", w / 2.0 - 8, 46, 16, 4);
}

// ---- Kitchen ----------------------------------------------------------------------------

// 640 x 320, shown from x -80: the tiled kitchen with its flat-top grill at 170..470, cold.
void kitchen(cairo_t* cr, int w, int h) {
  wallTiles(cr, w, 262);
  floorBoards(cr, w, h, 262);
  // The hood above the grill.
  cairo_move_to(cr, 190, 20);
  cairo_line_to(cr, 450, 20);
  cairo_line_to(cr, 480, 80);
  cairo_line_to(cr, 160, 80);
  cairo_close_path(cr);
  fillOutline(cr, STEEL, 2);
  cairo_rectangle(cr, 160, 80, 320, 10);
  fillOutline(cr, STEEL_DARK, 1.6);
  // Shelves with buns and sauces at the sides.
  cairo_rectangle(cr, 30, 110, 110, 8);
  fillOutline(cr, pal::WOOD, 1.6);
  drawFoodIcon(cr, "bun_top", 38, 86, 40, 22);
  drawFoodIcon(cr, "bun_top", 86, 86, 40, 22);
  cairo_rectangle(cr, 500, 110, 110, 8);
  fillOutline(cr, pal::WOOD, 1.6);
  cairo_save(cr);
  cairo_translate(cr, 514, 70);
  drawSauceBottle(cr, "ketchup", 24, 38);
  cairo_translate(cr, 34, 0);
  drawSauceBottle(cr, "mustard", 24, 38);
  cairo_translate(cr, 34, 0);
  drawSauceBottle(cr, "mayo", 24, 38);
  cairo_restore(cr);
  // The grill: a steel cabinet with its plate and three knobs' places.
  roundedRect(cr, 170, 170, 300, 92, 4);
  fillOutline(cr, STEEL, 2);
  cairo_rectangle(cr, 180, 204, 280, 50);
  fillOutline(cr, darker(STEEL, 0.1), 1.4);
  cairo_rectangle(cr, 166, 150, 308, 22);
  fillOutline(cr, hex(0x3a3a40), 2);
  for (double gx = 180; gx < 466; gx += 14) {
    cairo_move_to(cr, gx, 152);
    cairo_line_to(cr, gx, 170);
  }
  setColour(cr, hex(0x55555d));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (double kx : {250.0, 390.0}) {
    ellipse(cr, kx, 229, 12, 12);
    fillOutline(cr, STEEL_DARK, 1.6);
  }
}

// 26 x 26: the grill's middle knob, turned by the clip.
void knob(cairo_t* cr, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, 11, 11);
  fillOutline(cr, pal::DINER_RED, 1.8);
  cairo_rectangle(cr, w / 2.0 - 2, 3, 4, 10);
  fillOutline(cr, pal::WHITE, 1);
  (void)h;
}

// 320 x 70: the plate's heat, from a dull red at the ends to a bright orange in the middle.
void grillGlow(cairo_t* cr, int w, int h) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.7, 10, w / 2.0, h * 0.7, w / 2.0);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.75, 0.25, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 1.0, 0.42, 0.12, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.3, 0.1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

// Four frames of 300 x 44: flames licking up along the plate.
void flames(cairo_t* cr, int frame, int w, int h) {
  Rng rng(11 + frame);
  for (double x = 6; x < w - 6; x += 18) {
    const double tall = rng.range(0.45, 1.0) * (h - 4);
    const double lean = rng.range(-5, 5);
    for (int layer = 0; layer < 2; ++layer) {
      const double s = layer == 0 ? 1.0 : 0.55;
      cairo_move_to(cr, x - 9 * s, h);
      cairo_curve_to(cr, x - 9 * s, h - tall * 0.5 * s, x + lean, h - tall * 0.8 * s, x + lean, h - tall * s);
      cairo_curve_to(cr, x + lean, h - tall * 0.8 * s, x + 9 * s, h - tall * 0.5 * s, x + 9 * s, h);
      cairo_close_path(cr);
      setColour(cr, layer == 0 ? hex(0xf0642a) : hex(0xffd34a), layer == 0 ? 0.9 : 1);
      cairo_fill(cr);
    }
  }
}

// 240 x 40: three patties sizzling on the plate.
void patties(cairo_t* cr, int w, int h) {
  for (int i = 0; i < 3; ++i) drawFoodIcon(cr, "medium", 6 + i * (w / 3.0), 6, w / 3.0 - 12, h - 10);
}

// ---- Front counter ----------------------------------------------------------------------

// 640 x 320, shown from x -80: the lobby seen from behind the counter, the door on the right.
void counter(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, 230);
  setColour(cr, hex(0xfbe6c0));
  cairo_fill(cr);
  for (double x = 0; x < w; x += 40) {
    cairo_rectangle(cr, x, 0, 20, 230);
    setColour(cr, hex(0xf4d6a2));
    cairo_fill(cr);
  }
  // Menu boards along the top.
  for (int i = 0; i < 3; ++i) {
    const double x = 90 + i * 130;
    roundedRect(cr, x, 16, 116, 54, 4);
    fillOutline(cr, hex(0x2d3436), 2);
    for (double ly = 30; ly < 64; ly += 9) {
      cairo_move_to(cr, x + 12, ly);
      cairo_line_to(cr, x + 70, ly);
      cairo_move_to(cr, x + 88, ly);
      cairo_line_to(cr, x + 104, ly);
    }
    setColour(cr, pal::CREAM, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The door with its bell.
  roundedRect(cr, 486, 96, 80, 134, 4);
  fillOutline(cr, pal::DINER_TEAL, 2);
  roundedRect(cr, 498, 108, 56, 70, 4);
  fillOutline(cr, hex(0xbfe6ef), 1.6);
  ellipse(cr, 526, 90, 7, 6);
  fillOutline(cr, pal::MUSTARD, 1.4);
  cairo_rectangle(cr, 0, 222, w, h - 222);
  setColour(cr, hex(0xd9b98f));
  cairo_fill(cr);
}

// 640 x 140, shown from (-80, 180): the counter across the front with its register, which
// hides the lower half of whoever waits beyond it.
void counterFront(cairo_t* cr, int w, int h) {
  cairo_translate(cr, 0, -180);
  cairo_rectangle(cr, 0, 230, w, 90);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 222, w, 14);
  fillOutline(cr, hex(0xeeeeee), 2);
  for (double x = 10; x < w; x += 40) {
    cairo_rectangle(cr, x, 250, 20, 50);
    setColour(cr, lighter(pal::DINER_RED, 0.12));
    cairo_fill(cr);
  }
  roundedRect(cr, 330, 186, 70, 38, 4);
  fillOutline(cr, STEEL, 2);
  cairo_rectangle(cr, 338, 192, 54, 12);
  fillOutline(cr, hex(0x2f6f4f), 1.2);
  (void)h;
}

// ---- Shared pieces ----------------------------------------------------------------------

// 420 x 36: the dark rounded bar under each caption.
void captionBar(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2.0);
  setColour(cr, hex(0x2a1810), 0.78);
  cairo_fill_preserve(cr);
  setColour(cr, pal::MUSTARD);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Six frames of 70 x 70: a burst of sparkles growing and fading.
void sparkle(cairo_t* cr, int frame, int w, int h) {
  const double t = (frame + 1) / 6.0;
  const double cx = w / 2.0, cy = h / 2.0;
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + frame * 0.2;
    const double r = 8 + t * 24;
    const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
    const double s = 6 * (1 - t * 0.7);
    cairo_move_to(cr, px, py - s);
    cairo_line_to(cr, px + s * 0.3, py - s * 0.3);
    cairo_line_to(cr, px + s, py);
    cairo_line_to(cr, px + s * 0.3, py + s * 0.3);
    cairo_line_to(cr, px, py + s);
    cairo_line_to(cr, px - s * 0.3, py + s * 0.3);
    cairo_line_to(cr, px - s, py);
    cairo_line_to(cr, px - s * 0.3, py - s * 0.3);
    cairo_close_path(cr);
    setColour(cr, i % 2 ? pal::MUSTARD : pal::WHITE, 1 - t * 0.6);
    cairo_fill(cr);
  }
}

// 78 x 30: "SKIP" with a play arrow.
void skipButton(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 3, w - 4, h - 5, (h - 5) / 2.0);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, 2, 1, w - 4, h - 5, (h - 5) / 2.0);
  fillOutline(cr, hex(0x2a1810), 2, pal::MUSTARD);
  text(cr, "SKIP", w / 2.0 - 8, h / 2.0 + 3.5, 12, pal::CREAM, Align::Center);
  cairo_move_to(cr, w - 24, h / 2.0 - 6);
  cairo_line_to(cr, w - 15, h / 2.0 - 1);
  cairo_line_to(cr, w - 24, h / 2.0 + 4);
  cairo_close_path(cr);
  setColour(cr, pal::MUSTARD);
  cairo_fill(cr);
}

}  // namespace

ARTGEN_IMAGE("intro_staffroom", 640, 320, staffRoom);
ARTGEN_IMAGE("intro_apron", 44, 60, apron);
ARTGEN_IMAGE("intro_kitchen", 640, 320, kitchen);
ARTGEN_IMAGE("intro_knob", 26, 26, knob);
ARTGEN_IMAGE("intro_grill_glow", 320, 70, grillGlow);
ARTGEN_SHEET("intro_flames_sheet", 300, 44, 4, flames);
ARTGEN_IMAGE("intro_patties", 240, 40, patties);
ARTGEN_IMAGE("intro_counter", 640, 320, counter);
ARTGEN_IMAGE("intro_counter_front", 640, 140, counterFront);
ARTGEN_IMAGE("intro_caption_bar", 420, 36, captionBar);
ARTGEN_SHEET("intro_sparkle_sheet", 70, 70, 6, sparkle);
ARTGEN_IMAGE("intro_skip_btn", 78, 30, skipButton);
