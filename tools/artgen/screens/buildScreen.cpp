// The build station: the rail the topping bins hang from, a tiled wall, the butcher-block
// counter with the board the burger is stacked on, and the side tab with the mode and trash
// buttons.
//
// The backdrop covers the widest view, 80 units beyond the stage on either side; it is
// drawn in stage units (the picture's x 0 is the stage's x -80). The burger stands on the
// stage's centre line (x 240) with its base at y 290.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"
#include "Scenery.h"

namespace {

using namespace artgen;
using namespace artgen::scenery;
namespace pal = artgen::palette;

constexpr double LEFT = -80;
constexpr double COUNTER_Y = 236;  // the counter's back edge

constexpr Rgb BLOCK = hex(0xd29a62);

// The rail behind the bins: seen only while the row is lifted away during a mode switch.
void binRail(cairo_t* cr) {
  cairo_rectangle(cr, LEFT, 0, 640, 112);
  fillOutline(cr, linearGradient(0, 0, 0, 112, hex(0x6c777d), hex(0x4d565b)), 0);
  for (double x = LEFT + 10; x < 560; x += 50.5) {
    roundedRect(cr, x, 14, 30, 70, 4);
    setColour(cr, hex(0x434b50));
    cairo_fill(cr);
  }
  for (double y : {10.0, 96.0}) {
    cairo_rectangle(cr, LEFT, y, 640, 8);
    fillOutline(cr, linearGradient(0, y, 0, y + 8, hex(0xe6ecef), hex(0x98a4aa)), 0);
    cairo_move_to(cr, LEFT, y);
    cairo_line_to(cr, 560, y);
    cairo_move_to(cr, LEFT, y + 8);
    cairo_line_to(cr, 560, y + 8);
    strokeInk(cr, 1.2);
  }
  cairo_move_to(cr, LEFT, 112);
  cairo_line_to(cr, 560, 112);
  strokeInk(cr, 2);
  // The row's shadow on the wall.
  softLight(cr, cairo_pattern_create_linear(0, 112, 0, 128), pal::BLACK, 0.28, 0, LEFT, 112, 640, 16);
}

void hangingTool(cairo_t* cr, double x, int kind) {
  // A hook on the rail, then a ladle (0), a whisk (1) or a slotted turner (2).
  cairo_move_to(cr, x, 134);
  cairo_curve_to(cr, x + 4, 134, x + 4, 140, x, 141);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  const double top = 140;
  roundedRect(cr, x - 2, top, 4, 38, 2);
  fillOutline(cr, kind == 1 ? pal::WOOD : pal::CHROME, 1.1);
  if (kind == 0) {
    ellipse(cr, x, top + 46, 11, 9);
    fillOutline(cr, pal::CHROME, 1.3);
    ellipse(cr, x, top + 44, 8, 5);
    setColour(cr, hex(0x8d989e));
    cairo_fill(cr);
  } else if (kind == 1) {
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, x, top + 36);
      cairo_curve_to(cr, x + i * 6, top + 44, x + i * 5, top + 58, x, top + 62);
    }
    setColour(cr, hex(0x7d888e));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else {
    roundedRect(cr, x - 10, top + 36, 20, 24, 3);
    fillOutline(cr, lighter(pal::CHROME, 0.2), 1.3);
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, x - 6 + i * 5, top + 40, 2.2, 16, 1.1);
      setColour(cr, hex(0x8d989e));
      cairo_fill(cr);
    }
  }
}

void wallDecor(cairo_t* cr) {
  // A tool rail on the right of the wall, a framed menu card on the left.
  roundedRect(cr, 300, 130, 92, 6, 3);
  fillOutline(cr, pal::CHROME, 1.2);
  hangingTool(cr, 316, 0);
  hangingTool(cr, 346, 1);
  hangingTool(cr, 374, 2);
  roundedRect(cr, 150, 140, 44, 56, 3);
  fillOutline(cr, pal::WOOD, 1.6);
  roundedRect(cr, 155, 145, 34, 46, 2);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  text(cr, "TODAY", 172, 155, 6.5, pal::DINER_RED, Align::Center);
  drawFoodIcon(cr, "cheese", 158, 158, 28, 12);
  drawFoodIcon(cr, "medium", 158, 172, 28, 14);
  // Two red shelf brackets holding a shelf of jars at the far left (wide screens).
  roundedRect(cr, -76, 200, 60, 5, 2.5);
  fillOutline(cr, pal::WOOD, 1.2);
  const Rgb jars[] = {hex(0xd8261c), hex(0xf5c916), hex(0x6e2c12)};
  for (int i = 0; i < 3; ++i) {
    const double x = -70 + i * 19;
    roundedRect(cr, x, 180, 14, 20, 4);
    fillOutline(cr, jars[i], 1.2);
    roundedRect(cr, x + 1, 176, 12, 6, 2);
    fillOutline(cr, pal::CHROME, 1);
  }
}

void counter(cairo_t* cr) {
  // The steel lip where the wall meets the counter, then the butcher block in staves.
  cairo_rectangle(cr, LEFT, COUNTER_Y - 8, 640, 8);
  fillOutline(cr, linearGradient(0, COUNTER_Y - 8, 0, COUNTER_Y, hex(0xe9eef0), hex(0x9aa6ac)), 0);
  cairo_rectangle(cr, LEFT, COUNTER_Y, 640, 320 - COUNTER_Y);
  fillOutline(cr, linearGradient(0, COUNTER_Y, 0, 320, darker(BLOCK, 0.08), lighter(BLOCK, 0.06)), 0);
  Rng rng(61);
  for (double y = COUNTER_Y + 9; y < 320; y += 9 + (y - COUNTER_Y) * 0.06) {
    cairo_move_to(cr, LEFT, y);
    cairo_line_to(cr, 560, y);
    setColour(cr, darker(BLOCK, 0.22), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Stave ends, staggered.
    for (double x = LEFT + rng.range(0, 60); x < 560; x += rng.range(70, 130)) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 9 + (y - COUNTER_Y) * 0.06);
    }
    setColour(cr, darker(BLOCK, 0.2), 0.45);
    cairo_stroke(cr);
  }
  // Grain.
  for (int i = 0; i < 90; ++i) {
    const double x = LEFT + rng.range(0, 640), y = COUNTER_Y + rng.range(2, 84);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(8, 26), y + rng.range(-0.6, 0.6));
  }
  setColour(cr, darker(BLOCK, 0.15), 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, LEFT, COUNTER_Y - 8);
  cairo_line_to(cr, 560, COUNTER_Y - 8);
  cairo_move_to(cr, LEFT, COUNTER_Y);
  cairo_line_to(cr, 560, COUNTER_Y);
  strokeInk(cr, 1.6);
  // Warm light from above, brightest where the burger is built.
  softLight(cr, cairo_pattern_create_radial(240, 260, 20, 240, 250, 300), hex(0xfff2cc), 0.22, 0,
            LEFT, 112, 640, 208);
}

void drawBackdrop(cairo_t* cr, int, int) {
  cairo_translate(cr, -LEFT, 0);
  wallTiles(cr, LEFT, 112, 560, COUNTER_Y, 12);
  cairo_rectangle(cr, LEFT, 206, 640, 6);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_rectangle(cr, LEFT, 212, 640, 3);
  setColour(cr, pal::DINER_TEAL);
  cairo_fill(cr);
  binRail(cr);
  wallDecor(cr);
  counter(cr);
}

// The board the burger is stacked on: a round wooden board with a paper liner, centred on
// the stack's line, its middle at the stack's base.
void drawBoard(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  ellipse(cr, cx, h / 2.0 + 3, w / 2.0 - 2, h / 2.0 - 4);
  setColour(cr, pal::BLACK, 0.22);
  cairo_fill(cr);
  ellipse(cr, cx, h / 2.0 + 1, w / 2.0 - 3, h / 2.0 - 4);
  fillOutline(cr, darker(pal::WOOD, 0.15), 1.6);
  ellipse(cr, cx, h / 2.0 - 2, w / 2.0 - 3, h / 2.0 - 5);
  fillOutline(cr, lighter(pal::WOOD, 0.18), 1.6);
  // The paper, with a red check border.
  cairo_save(cr);
  ellipse(cr, cx, h / 2.0 - 2, w / 2.0 - 18, h / 2.0 - 9);
  cairo_clip_preserve(cr);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  setColour(cr, pal::DINER_RED, 0.28);
  cairo_set_line_width(cr, 2.2);
  for (double x = 0; x < w; x += 9) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - 10, h);
  }
  cairo_stroke(cr);
  ellipse(cr, cx, h / 2.0 - 2, w / 2.0 - 30, h / 2.0 - 12);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, cx, h / 2.0 - 2, w / 2.0 - 18, h / 2.0 - 9);
  setColour(cr, hex(0xc9b99a));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  highlight(cr, cx, h / 2.0 - 2, w / 2.0 - 4, h / 2.0 - 5, 0.45);
}

// ---------------------------------------------------------------------------------------
// The side tab: a steel plate out of the left edge with the mode button and the trash.

void drawTab(cairo_t* cr, int w, int h) {
  // Square on the left (it runs on beyond the screen's edge), rounded on the right; its
  // dark shadow first, 2 further right and down.
  auto plate = [&](double grow) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1.5);
    cairo_line_to(cr, w - 12 + grow, 1.5);
    cairo_arc(cr, w - 12 + grow, 11.5, 10, -M_PI / 2, 0);
    cairo_line_to(cr, w - 2 + grow, h - 16 + grow);
    cairo_arc(cr, w - 12 + grow, h - 16 + grow, 10, 0, M_PI / 2);
    cairo_line_to(cr, 0, h - 6 + grow);
    cairo_close_path(cr);
  };
  plate(2);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  plate(0);
  fillOutline(cr, linearGradient(0, 0, 0, h, hex(0xe4eaed), hex(0xa3afb5)), 1.6);
  for (double y : {8.0, h - 13.0})
    for (double x : {w - 14.0}) {
      ellipse(cr, x, y, 1.8, 1.8);
      fillOutline(cr, hex(0x8d989e), 0.8);
    }
}

void buttonBase(cairo_t* cr, int w, int h, Rgb fill) {
  roundedRect(cr, 2, 4, w - 4, h - 5, 9);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  roundedRect(cr, 2, 1.5, w - 4, h - 6, 9);
  fillOutline(cr, fill, 2);
  highlight(cr, w / 2.0, h / 2.0 - 6, w / 2.0 - 8, h / 2.0 - 10, 0.5);
  roundedRect(cr, 6, h - 19, w - 12, 12, 4);
  setColour(cr, darker(fill, 0.28));
  cairo_fill(cr);
}

void label(cairo_t* cr, const char* s, int w, int h, double size) {
  text(cr, s, w / 2.0, h - 9.6, size, pal::PAPER, Align::Center, 1.3);
}

// Switches the row to the cooked patties: a patty in a little bin.
void drawPattiesButton(cairo_t* cr, int w, int h) {
  buttonBase(cr, w, h, hex(0xe2862f));
  cairo_save(cr);
  cairo_translate(cr, w / 2.0 - 22, 6);
  cairo_scale(cr, 0.5, 0.5);
  drawPattyTop(cr, 5, 88, 48);
  cairo_translate(cr, 0, 24);
  drawPattyBottom(cr, 5, 88, 24);
  cairo_restore(cr);
  label(cr, "PATTIES", w, h, 8);
}

// Switches the row back to the toppings: a slice of cheese, a tomato and a leaf.
void drawToppingsButton(cairo_t* cr, int w, int h) {
  buttonBase(cr, w, h, hex(0x4fa547));
  cairo_save(cr);
  cairo_translate(cr, w / 2.0 - 21, 4);
  cairo_scale(cr, 0.48, 0.48);
  drawPlainTopping(cr, "lettuce", 87, 42);
  cairo_translate(cr, 4, 12);
  drawPlainTopping(cr, "tomato", 81, 40);
  cairo_restore(cr);
  label(cr, "TOPPINGS", w, h, 7.2);
}

void drawTrashButton(cairo_t* cr, int w, int h) {
  buttonBase(cr, w, h, pal::DINER_RED);
  const double cx = w / 2.0;
  // A steel can with its lid tipped open.
  cairo_move_to(cr, cx - 10, 15);
  cairo_line_to(cr, cx + 10, 15);
  cairo_line_to(cr, cx + 8, 33);
  cairo_line_to(cr, cx - 8, 33);
  cairo_close_path(cr);
  fillOutline(cr, pal::CHROME, 1.4);
  for (double x : {-4.0, 0.0, 4.0}) {
    cairo_move_to(cr, cx + x, 18);
    cairo_line_to(cr, cx + x * 0.85, 30);
  }
  setColour(cr, hex(0x7d888e));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, 13);
  cairo_rotate(cr, -0.28);
  roundedRect(cr, -12, -3, 24, 4.5, 2);
  fillOutline(cr, lighter(pal::CHROME, 0.2), 1.3);
  roundedRect(cr, -3, -6, 6, 3.5, 1.5);
  fillOutline(cr, pal::CHROME, 1.1);
  cairo_restore(cr);
  label(cr, "TRASH", w, h, 8.5);
}

}  // namespace

ARTGEN_IMAGE("buildscreen_backdrop", 640, 320, drawBackdrop);
ARTGEN_IMAGE("buildscreen_board", 146, 42, drawBoard);
ARTGEN_IMAGE("buildscreen_tab", 146, 64, drawTab);
ARTGEN_IMAGE("buildscreen_patties_btn", 64, 56, drawPattiesButton);
ARTGEN_IMAGE("buildscreen_toppings_btn", 64, 56, drawToppingsButton);
ARTGEN_IMAGE("buildscreen_trash_btn", 60, 56, drawTrashButton);
