// The lobby's pictures: the dining room (wall, wainscot, checker floor, menu board, lamps and
// the entrance), the counter in front of the peeking worker, the open and closed signs, the
// take-order bubble, the critic's blue ribbon and the twelve pieces of furniture sold in the
// shop. The clips that place them are art/symbols/lobby.json.
//
// Sections: colours and small helpers; the room; the counter, signs, bubble and ribbon; the
// furniture, wall pieces first, then the floor pieces.
//
// Everything is laid out from the visible left edge (x 0) over the widest view (640): the
// counter fills the left end, the customers queue to its right, the wait line stands along
// the back wall, so the furniture stands against that wall between the counter and the door.
#include <algorithm>
#include <cmath>
#include <string>

#include "Food.h"
#include "FloorPaint.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

// ---- Colours and helpers ----------------------------------------------------------------

constexpr Rgb WALL_TOP = hex(0xfbe7c2);
constexpr Rgb WALL_LOW = hex(0xf3d3a0);
constexpr Rgb STRIPE = hex(0xf6dcae);
constexpr Rgb WAINSCOT = hex(0x2f9d96);
constexpr Rgb TILE_DARK = hex(0x56666c);
constexpr Rgb TILE_LIGHT = hex(0xf3e8d0);
constexpr Rgb BOARD = hex(0x2e3b36);
constexpr Rgb GLASS = hex(0xbfe6f0);
constexpr Rgb LEAF = hex(0x5fae4e);
constexpr Rgb GOLD = hex(0xf4c430);
constexpr Rgb GOLD_DARK = hex(0xc9922a);
constexpr Rgb BUBBLO_PINK = hex(0xe86fa5);
constexpr Rgb CHERRY = hex(0xc8303a);

constexpr double FLOOR_Y = 176;  // where the back wall meets the floor

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w, double alpha = 1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColour(cr, c, alpha);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A soft dark ellipse under something standing on the floor.
void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipse(cr, cx, cy, rx, ry);
  setColour(cr, pal::BLACK, 0.18);
  cairo_fill(cr);
}

// A vertical gradient fill of the current path.
void verticalFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A warm pool of light: a radial glow centred on a point.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A poster: a paper sheet with a pin at each top corner; the content is drawn by `body`
// inside a clip of the printed area.
template <class Body>
void poster(cairo_t* cr, double w, double h, Rgb paper, Body body) {
  roundedRect(cr, 3, 4, w - 4, h - 5, 2);
  setColour(cr, pal::INK, 0.25);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 4, h - 5, 2);
  fillOutline(cr, paper, 1.6);
  cairo_save(cr);
  cairo_rectangle(cr, 4, 4, w - 9, h - 10);
  cairo_clip(cr);
  body();
  cairo_restore(cr);
  for (double px : {6.0, w - 8.5}) {
    ellipse(cr, px, 5.5, 2.2, 2.2);
    fillOutline(cr, pal::DINER_RED, 1);
  }
}

// ---- The room (640 x 320) ---------------------------------------------------------------

// The checker floor in gentle perspective: rows get deeper towards the front and the
// columns lean out from a point above the middle of the usual view.
void checkerFloor(cairo_t* cr, int w, int h) {
  const double horizon = 40, cx = 300, k = 270;
  auto rowY = [&](double z) { return horizon + k / z; };
  auto colX = [&](double u, double z) { return cx + u * k / z; };
  const double zFar = k / (FLOOR_Y - horizon), step = 0.15;
  cairo_save(cr);
  cairo_rectangle(cr, 0, FLOOR_Y, w, h - FLOOR_Y);
  cairo_clip(cr);
  setColour(cr, TILE_LIGHT);
  cairo_paint(cr);
  int row = 0;
  for (double z = zFar; rowY(z) < h + 60; z -= step * z * 0.55, ++row) {
    const double z2 = z - step * z * 0.55;
    for (int col = -30; col < 30; ++col) {
      if ((row + col) % 2 == 0) continue;
      const double u0 = col * step, u1 = (col + 1) * step;
      cairo_move_to(cr, colX(u0, z), rowY(z));
      cairo_line_to(cr, colX(u1, z), rowY(z));
      cairo_line_to(cr, colX(u1, z2), rowY(z2));
      cairo_line_to(cr, colX(u0, z2), rowY(z2));
      cairo_close_path(cr);
    }
    if (z2 <= 0.05) break;
  }
  setColour(cr, TILE_DARK);
  cairo_fill(cr);
  // Light from the front windows and a darker band against the wall.
  cairo_rectangle(cr, 0, FLOOR_Y, w, h - FLOOR_Y);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, FLOOR_Y, 0, h);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.23, 0.14, 0.09, 0.35);
  cairo_pattern_add_color_stop_rgba(shade, 0.35, 0.23, 0.14, 0.09, 0.08);
  cairo_pattern_add_color_stop_rgba(shade, 1, 1, 0.95, 0.85, 0.05);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

void menuBoard(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x + 2, y + 3, w, h, 5);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, 5);
  fillOutline(cr, pal::WOOD, 2);
  roundedRect(cr, x + 5, y + 5, w - 10, h - 10, 3);
  fillOutline(cr, BOARD, 1.2);
  text(cr, "MENU", x + w / 2, y + 19, 12, pal::MUSTARD, Align::Center);
  const char* items[] = {"medium", "cheese", "bacon"};
  const char* prices[] = {"3.50", "4.25", "4.75"};
  for (int i = 0; i < 2; ++i) {
    const double ry = y + 25 + i * 12;
    drawFoodIcon(cr, items[i], x + 10, ry, 20, 10);
    cairo_move_to(cr, x + 34, ry + 6);
    cairo_line_to(cr, x + w - 36, ry + 6);
    setColour(cr, pal::WHITE, 0.35);
    cairo_set_line_width(cr, 1);
    const double dots[] = {1.5, 2.5};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    text(cr, prices[i], x + w - 10, ry + 9, 9, pal::CREAM, Align::Right, 0, true);
  }
}

// Festive bunting in swags under the ceiling, above everything that hangs on the wall.
void bunting(cairo_t* cr, double x0, double x1) {
  const Rgb flags[] = {pal::DINER_RED, pal::CREAM, pal::DINER_TEAL, pal::MUSTARD};
  const double swag = 88;
  int n = 0;
  for (double x = x0; x < x1; x += swag) {
    const double sag = 14, top = 9;
    auto yAt = [&](double t) { return top + sag * 4 * t * (1 - t); };
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + swag / 3, top + sag * 1.3, x + swag * 2 / 3, top + sag * 1.3, x + swag, top);
    setColour(cr, pal::INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double t = 0.09; t < 0.95; t += 0.165) {
      const double fx = x + swag * t, fy = yAt(t);
      cairo_move_to(cr, fx - 5, fy);
      cairo_line_to(cr, fx + 5, fy);
      cairo_line_to(cr, fx, fy + 11);
      cairo_close_path(cr);
      fillOutline(cr, flags[n++ % 4], 1);
    }
  }
}

// A lamp under the ceiling trim, with its warm pool of light down the wall.
void ceilingLight(cairo_t* cr, double x) {
  cairo_move_to(cr, x - 9, 16);
  cairo_line_to(cr, x + 9, 16);
  cairo_line_to(cr, x + 64, 124);
  cairo_line_to(cr, x - 64, 124);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 16, 0, 124);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.62, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.93, 0.62, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  line(cr, x, 6, x, 9, pal::INK, 1.4);
  cairo_move_to(cr, x - 10, 17);
  cairo_line_to(cr, x - 6, 9);
  cairo_line_to(cr, x + 6, 9);
  cairo_line_to(cr, x + 10, 17);
  cairo_close_path(cr);
  fillOutline(cr, pal::DINER_RED, 1.3);
  ellipse(cr, x, 17.5, 6, 2);
  setColour(cr, hex(0xfff6c8));
  cairo_fill(cr);
}

// The entrance at the far right, where the customers come in.
void entrance(cairo_t* cr, double x, double top) {
  const double w = 64, bottom = FLOOR_Y + 2;
  cairo_rectangle(cr, x - 6, top - 6, w + 12, bottom - top + 6);
  fillOutline(cr, darker(pal::WOOD, 0.1), 1.8);
  cairo_rectangle(cr, x, top, w, bottom - top);
  fillOutline(cr, pal::DINER_TEAL, 1.8);
  roundedRect(cr, x + 7, top + 8, w - 14, 62, 4);
  verticalFill(cr, top + 8, top + 70, hex(0x9fd8ee), hex(0xe7f6fb));
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  line(cr, x + 14, top + 18, x + 26, top + 14, pal::WHITE, 2.5, 0.8);
  line(cr, x + 14, top + 26, x + 20, top + 24, pal::WHITE, 2.5, 0.8);
  // A hanging "welcome" card in the glass and the push bar.
  line(cr, x + w / 2 - 8, top + 12, x + w / 2, top + 20, pal::INK, 1);
  line(cr, x + w / 2 + 8, top + 12, x + w / 2, top + 20, pal::INK, 1);
  roundedRect(cr, x + w / 2 - 15, top + 20, 30, 13, 2);
  fillOutline(cr, pal::CREAM, 1.2);
  text(cr, "WELCOME", x + w / 2, top + 29.5, 5.5, pal::DINER_RED, Align::Center);
  roundedRect(cr, x + 8, top + 84, w - 16, 6, 3);
  fillOutline(cr, pal::CHROME, 1.2);
  roundedRect(cr, x + 8, bottom - 26, w - 16, 16, 2);
  setColour(cr, darker(pal::DINER_TEAL, 0.15));
  cairo_fill(cr);
  // Door mat on the floor.
  cairo_move_to(cr, x - 4, bottom + 2);
  cairo_line_to(cr, x + w + 4, bottom + 2);
  cairo_line_to(cr, x + w + 12, bottom + 14);
  cairo_line_to(cr, x - 12, bottom + 14);
  cairo_close_path(cr);
  fillOutline(cr, pal::DINER_RED, 1.4);
}

// The swing door to the kitchen at the left edge, where the worker comes from.
void kitchenDoor(cairo_t* cr) {
  cairo_rectangle(cr, -10, 52, 56, FLOOR_Y - 50);
  fillOutline(cr, darker(pal::WOOD, 0.1), 1.8);
  cairo_rectangle(cr, -10, 58, 50, FLOOR_Y - 56);
  fillOutline(cr, hex(0xd9d2c4), 1.6);
  ellipse(cr, 16, 84, 11, 11);
  fillOutline(cr, pal::CHROME, 1.6);
  ellipse(cr, 16, 84, 8, 8);
  verticalFill(cr, 76, 92, hex(0xfff0c0), hex(0xffd27a));
  cairo_new_path(cr);
  line(cr, 11, 80, 15, 77, pal::WHITE, 1.6, 0.9);
  cairo_rectangle(cr, -10, 120, 50, 5);
  setColour(cr, pal::CHROME);
  cairo_fill(cr);
  text(cr, "KITCHEN", 16, 70, 5.5, pal::DINER_RED, Align::Center);
}

void drawRoom(cairo_t* cr, int w, int h) {
  // Wallpaper.
  cairo_rectangle(cr, 0, 0, w, FLOOR_Y);
  verticalFill(cr, 0, FLOOR_Y, WALL_TOP, WALL_LOW);
  cairo_new_path(cr);
  for (int x = 0; x < w; x += 26) cairo_rectangle(cr, x, 0, 9, 124);
  setColour(cr, STRIPE, 0.85);
  cairo_fill(cr);
  for (int x = 13; x < w; x += 26)
    for (int y = 14; y < 124; y += 26) {
      cairo_move_to(cr, x + 4.5, y - 3);
      cairo_line_to(cr, x + 7.5, y);
      cairo_line_to(cr, x + 4.5, y + 3);
      cairo_line_to(cr, x + 1.5, y);
      cairo_close_path(cr);
    }
  setColour(cr, pal::DINER_RED, 0.28);
  cairo_fill(cr);
  // Ceiling trim.
  cairo_rectangle(cr, 0, 0, w, 7);
  fillOutline(cr, pal::DINER_TEAL, 1.6);
  for (double x = 8; x < w; x += 18) {
    ellipse(cr, x, 3.5, 1.8, 1.8);
    setColour(cr, pal::MUSTARD);
    cairo_fill(cr);
  }
  bunting(cr, 128, 566);
  for (double lx : {150.0, 330.0, 510.0}) ceilingLight(cr, lx);
  // Chair rail and wainscot panels.
  cairo_rectangle(cr, 0, 124, w, 9);
  fillOutline(cr, pal::DINER_RED, 1.6);
  cairo_rectangle(cr, 0, 133, w, FLOOR_Y - 133);
  setColour(cr, WAINSCOT);
  cairo_fill(cr);
  for (int x = 5; x < w; x += 30) {
    roundedRect(cr, x, 138, 22, 28, 3);
    setColour(cr, darker(WAINSCOT, 0.16));
    cairo_fill(cr);
    cairo_move_to(cr, x + 2, 139.5);
    cairo_line_to(cr, x + 20, 139.5);
    setColour(cr, pal::WHITE, 0.2);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, FLOOR_Y - 6, w, 7);
  fillOutline(cr, pal::WOOD, 1.4);

  checkerFloor(cr, w, h);
  line(cr, 0, FLOOR_Y + 1, w, FLOOR_Y + 1, pal::INK, 1.6);

  kitchenDoor(cr);
  // The menu hangs over the counter on two chains.
  line(cr, 56, 7, 56, 42, pal::INK, 1.2);
  line(cr, 112, 7, 112, 42, pal::INK, 1.2);
  menuBoard(cr, 44, 40, 82, 56);
  entrance(cr, 574, 46);
  // Light from the entrance across the floor.
  cairo_move_to(cr, 560, FLOOR_Y + 2);
  cairo_line_to(cr, 636, FLOOR_Y + 2);
  cairo_line_to(cr, 700, h);
  cairo_line_to(cr, 520, h);
  cairo_close_path(cr);
  setColour(cr, hex(0xfff6d8), 0.16);
  cairo_fill(cr);
}

// ---- Counter, signs, bubble, ribbon -----------------------------------------------------

// 140 x 160, in front of the worker at the left end: the top with a register and a bell,
// and the panelled front down to the floor.
void drawCounter(cairo_t* cr, int w, int h) {
  const double top = 36;  // the counter top's upper edge, in this picture
  // Register on the top.
  roundedRect(cr, 62, 2, 40, 22, 4);
  fillOutline(cr, hex(0x4c5a60), 1.6);
  roundedRect(cr, 67, 6, 30, 9, 2);
  setColour(cr, hex(0x8de08a));
  cairo_fill(cr);
  text(cr, "$", 82, 14, 8, hex(0x1f4a20), Align::Center);
  cairo_move_to(cr, 56, top);
  cairo_line_to(cr, 60, 22);
  cairo_line_to(cr, 104, 22);
  cairo_line_to(cr, 108, top);
  cairo_close_path(cr);
  fillOutline(cr, hex(0x5f6f76), 1.6);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) {
      roundedRect(cr, 63 + c * 8, 25 + r * 5, 6, 3.4, 1);
      setColour(cr, r == 0 && c == 4 ? pal::DINER_RED : pal::CREAM);
      cairo_fill(cr);
    }
  // Service bell near the customer's end.
  ellipse(cr, 120, top - 1, 9, 2.5);
  fillOutline(cr, hex(0x4c5a60), 1.2);
  cairo_move_to(cr, 112, top - 2);
  cairo_curve_to(cr, 112, top - 14, 128, top - 14, 128, top - 2);
  cairo_close_path(cr);
  fillOutline(cr, GOLD, 1.3);
  ellipse(cr, 120, top - 14, 1.8, 1.8);
  fillOutline(cr, GOLD, 1);
  highlight(cr, 118, top - 7, 6, 5, 0.6);
  // The top: laminate with a chrome edge.
  roundedRect(cr, -6, top, w + 4, 12, 3);
  fillOutline(cr, hex(0xf6f1e6), 1.8);
  cairo_rectangle(cr, -6, top + 11, w + 2, 6);
  fillOutline(cr, pal::CHROME, 1.4);
  line(cr, 0, top + 3.5, w - 8, top + 3.5, pal::WHITE, 1.6, 0.9);
  // The front.
  cairo_rectangle(cr, -4, top + 17, w - 4, h - top - 17 + 4);
  fillOutline(cr, pal::DINER_RED, 1.8);
  cairo_rectangle(cr, -4, top + 17, w - 4, 8);
  setColour(cr, pal::BLACK, 0.15);
  cairo_fill(cr);
  const double panelTop = top + 28, panelH = h - 16 - panelTop;
  for (double px = 6; px + 36 < w - 6; px += 42) {
    roundedRect(cr, px, panelTop, 36, panelH, 4);
    setColour(cr, darker(pal::DINER_RED, 0.14));
    cairo_fill(cr);
    roundedRect(cr, px, panelTop, 36, panelH, 4);
    setColour(cr, pal::INK, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A cream diamond on each panel.
    const double my = panelTop + panelH / 2;
    cairo_move_to(cr, px + 18, my - 14);
    cairo_line_to(cr, px + 28, my);
    cairo_line_to(cr, px + 18, my + 14);
    cairo_line_to(cr, px + 8, my);
    cairo_close_path(cr);
    fillOutline(cr, pal::CREAM, 1.1);
  }
  cairo_rectangle(cr, -4, h - 12, w - 4, 14);
  fillOutline(cr, pal::DINER_TEAL, 1.6);
  cairo_rectangle(cr, w - 10, top + 14, 4, h - top);
  setColour(cr, pal::INK, 0.2);
  cairo_fill(cr);
}

// 58 x 42: the sign on the counter's front, "OPEN" in green neon or "CLOSED" in red.
void sign(cairo_t* cr, int w, int h, bool open) {
  (void)h;
  line(cr, 14, 0, 14, 8, pal::INK, 1.6);
  line(cr, w - 14, 0, w - 14, 8, pal::INK, 1.6);
  roundedRect(cr, 3, 10, w - 5, 30, 7);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, 2, 7, w - 5, 30, 7);
  fillOutline(cr, hex(0x2a2230), 2, open ? hex(0x9be06a) : hex(0xff7a6a));
  const Rgb neon = open ? hex(0x8cf06a) : hex(0xff6f61);
  cairo_save(cr);
  roundedRect(cr, 2, 7, w - 5, 30, 7);
  cairo_clip(cr);
  glow(cr, w / 2.0, 22, 26, neon, 0.35);
  cairo_restore(cr);
  text(cr, open ? "OPEN" : "CLOSED", w / 2.0 - 0.5, 27, open ? 13 : 10.5, lighter(neon, 0.5), Align::Center, 1.1);
}
void openSign(cairo_t* cr, int w, int h) { sign(cr, w, h, true); }
void closedSign(cairo_t* cr, int w, int h) { sign(cr, w, h, false); }

// 84 x 78, two frames: the take-order bubble of an ordinary customer (0) and of a closer
// (1); its tail tip is at (42, 76), over the front customer's head.
void takeOrderBubble(cairo_t* cr, int frame, int w, int h) {
  (void)h;
  const bool closer = frame == 1;
  const double cx = w / 2.0;
  auto body = [&](double dy) {
    cairo_new_path(cr);
    roundedRect(cr, 4, 4 + dy, w - 8, 50, 18);
    // Wound the same way as the body, so the overlap fills.
    cairo_move_to(cr, cx + 9, 50 + dy);
    cairo_line_to(cr, cx + 1, 73 + dy);
    cairo_line_to(cr, cx - 9, 50 + dy);
    cairo_close_path(cr);
  };
  body(3);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  // The outline at twice its width, then the fill over it: one shape, no seam at the tail.
  body(0);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 4.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  body(0);
  setColour(cr, closer ? hex(0xffe7a0) : pal::WHITE);
  cairo_fill(cr);
  highlight(cr, cx, 28, w / 2.0 - 8, 22, 0.9);
  // The order pad with a pencil.
  cairo_save(cr);
  cairo_translate(cr, closer ? 15 : 19, 13);
  cairo_rotate(cr, -0.12);
  roundedRect(cr, 0, 0, 22, 30, 2);
  fillOutline(cr, pal::PAPER, 1.4);
  cairo_rectangle(cr, 0.7, 0.7, 20.6, 6);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) line(cr, 4, 12 + i * 4.6, 18 - (i % 2) * 5, 12 + i * 4.6, pal::DINER_TEAL, 1.2, 0.8);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, closer ? 34 : 38, 38);
  cairo_rotate(cr, -0.9);
  roundedRect(cr, 0, -2.6, 20, 5.2, 1);
  fillOutline(cr, pal::MUSTARD, 1.1);
  cairo_move_to(cr, 20, -2.6);
  cairo_line_to(cr, 25, 0);
  cairo_line_to(cr, 20, 2.6);
  cairo_close_path(cr);
  fillOutline(cr, pal::BUN_LIGHT, 1);
  cairo_restore(cr);
  if (closer) {
    // A closer wants it perfect: a red star with an exclamation mark.
    floorpaint::star(cr, 60, 29, 14.5, 7, pal::DINER_RED, 1.6);
    text(cr, "!", 60, 35, 13, pal::WHITE, Align::Center);
  } else {
    text(cr, "?", 60, 38, 24, pal::DINER_RED, Align::Center, 1.6);
  }
}

// 40 x 64: the food critic's blue ribbon, pinned to the counter.
void drawRibbon(cairo_t* cr, int w, int h) {
  (void)h;
  floorpaint::blueRibbon(cr, w / 2.0, 20, 18.5, true);
}

// ---- Furniture: wall pieces ------------------------------------------------------------

// 114 x 90: a window onto the street, with its awning valance and a flower box.
void drawWindow(cairo_t* cr, int w, int h) {
  (void)h;
  roundedRect(cr, 4, 8, w - 8, 70, 4);
  fillOutline(cr, pal::PAPER, 2.2);
  cairo_rectangle(cr, 10, 14, w - 20, 58);
  verticalFill(cr, 14, 72, hex(0x7fcbe6), hex(0xd8f1f8));
  cairo_new_path(cr);
  // Across the street: awnings and a tree.
  cairo_rectangle(cr, 10, 48, 40, 24);
  setColour(cr, hex(0xe9b9a2));
  cairo_fill(cr);
  cairo_rectangle(cr, 58, 42, w - 68, 30);
  setColour(cr, hex(0xd7c7e6));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 58 + i * 11, 42, 5.5, 6);
  }
  setColour(cr, pal::WHITE, 0.8);
  cairo_fill(cr);
  ellipse(cr, 34, 44, 13, 11);
  setColour(cr, LEAF);
  cairo_fill(cr);
  cairo_rectangle(cr, 32, 52, 4, 20);
  setColour(cr, pal::WOOD);
  cairo_fill(cr);
  ellipse(cr, 80, 24, 12, 5);
  ellipse(cr, 92, 22, 9, 5);
  setColour(cr, pal::WHITE, 0.9);
  cairo_fill(cr);
  // Panes, glare and frame.
  line(cr, w / 2.0, 14, w / 2.0, 72, pal::PAPER, 3.5);
  line(cr, 10, 43, w - 10, 43, pal::PAPER, 3.5);
  line(cr, 16, 30, 30, 18, pal::WHITE, 3, 0.7);
  line(cr, 16, 38, 24, 30, pal::WHITE, 2, 0.6);
  cairo_rectangle(cr, 10, 14, w - 20, 58);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Valance: a short striped awning inside.
  const int stripes = 8;
  const double sw = (w - 4.0) / stripes;
  for (int i = 0; i < stripes; ++i) {
    cairo_rectangle(cr, 2 + i * sw, 2, sw, 10);
    setColour(cr, i % 2 ? pal::PAPER : pal::DINER_RED);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 2 + i * sw + sw / 2, 12, sw / 2, 0, M_PI);
    setColour(cr, i % 2 ? pal::PAPER : pal::DINER_RED);
    cairo_fill_preserve(cr);
    setColour(cr, pal::INK);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 2, 2, w - 4, 10);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Flower box.
  roundedRect(cr, 0, 74, w, 12, 3);
  fillOutline(cr, pal::WOOD, 1.6);
  Rng rng(31);
  for (double x = 8; x < w - 6; x += 9) {
    ellipse(cr, x, 73, 5, 4);
    fillOutline(cr, LEAF, 1);
    if (rng.next() < 0.6) {
      ellipse(cr, x + 2, 69, 2.8, 2.8);
      fillOutline(cr, rng.next() < 0.5 ? pal::DINER_RED : BUBBLO_PINK, 0.9);
    }
  }
}

// 42 x 58: the Megapatty Challenge, a towering burger and "EAT IT ALL!".
void drawMegapatty(cairo_t* cr, int w, int h) {
  poster(cr, w, h, pal::MUSTARD, [&] {
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      cairo_move_to(cr, w / 2.0, 30);
      cairo_line_to(cr, w / 2.0 + std::cos(a) * 50, 30 + std::sin(a) * 50);
      cairo_line_to(cr, w / 2.0 + std::cos(a + 0.18) * 50, 30 + std::sin(a + 0.18) * 50);
      cairo_close_path(cr);
    }
    setColour(cr, pal::WHITE, 0.3);
    cairo_fill(cr);
    text(cr, "MEGA", w / 2.0 - 1, 14, 9, pal::DINER_RED, Align::Center, 1.1);
    const double x = 8, bw = w - 18;
    drawFoodIcon(cr, "bun_top", x, 16, bw, 7);
    drawFoodIcon(cr, "medium", x, 22, bw, 5);
    drawFoodIcon(cr, "cheese", x, 25.5, bw, 4);
    drawFoodIcon(cr, "medium", x, 28.5, bw, 5);
    drawFoodIcon(cr, "lettuce", x, 32, bw, 4);
    drawFoodIcon(cr, "medium", x, 35, bw, 5);
    drawFoodIcon(cr, "bun_heel", x, 39, bw, 4.5);
    roundedRect(cr, 5, 45, w - 11, 7, 1.5);
    setColour(cr, pal::DINER_RED);
    cairo_fill(cr);
    text(cr, "CHALLENGE", w / 2.0 - 1, 50.5, 5, pal::WHITE, Align::Center);
  });
}

// 40 x 58: Bubblo soft drinks, a fizzing bottle on pink.
void drawBubblo(cairo_t* cr, int w, int h) {
  poster(cr, w, h, BUBBLO_PINK, [&] {
    Rng rng(5);
    for (int i = 0; i < 12; ++i) {
      ellipse(cr, rng.range(6, w - 8), rng.range(8, h - 8), 1.5 + rng.next() * 2, 1.5 + rng.next() * 2);
      setColour(cr, pal::WHITE, 0.5);
      cairo_fill(cr);
    }
    const double cx = w / 2.0 - 1;
    cairo_move_to(cr, cx - 3, 14);
    cairo_line_to(cr, cx + 3, 14);
    cairo_line_to(cr, cx + 3, 20);
    cairo_curve_to(cr, cx + 9, 24, cx + 9, 27, cx + 9, 30);
    cairo_line_to(cr, cx + 9, 44);
    cairo_curve_to(cr, cx + 9, 47, cx - 9, 47, cx - 9, 44);
    cairo_line_to(cr, cx - 9, 30);
    cairo_curve_to(cr, cx - 9, 27, cx - 9, 24, cx - 3, 20);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x6fd6c8), 1.3);
    cairo_rectangle(cr, cx - 9, 31, 18, 8);
    fillOutline(cr, pal::PAPER, 1);
    cairo_rectangle(cr, cx - 3.5, 11, 7, 3.5);
    fillOutline(cr, pal::DINER_RED, 1);
    line(cr, cx - 5, 26, cx - 5, 42, pal::WHITE, 1.6, 0.7);
    text(cr, "Bubblo", cx, 10.5, 6.6, pal::WHITE, Align::Center, 1);
    text(cr, "FIZZ!", cx, 53, 6.5, pal::MUSTARD, Align::Center, 1);
  });
}

// 40 x 58: Corvane, the studio's crest: a friendly black bird on teal, "thanks for playing".
void drawCorvane(cairo_t* cr, int w, int h) {
  poster(cr, w, h, hex(0x264e5c), [&] {
    const double cx = w / 2.0 - 1;
    glow(cr, cx, 26, 18, pal::MUSTARD, 0.45);
    // The bird: body, wing, head, beak, eye.
    ellipse(cr, cx + 1, 30, 9, 7);
    fillOutline(cr, hex(0x1d1d26), 1.2, pal::PAPER);
    cairo_move_to(cr, cx - 6, 30);
    cairo_curve_to(cr, cx - 2, 24, cx + 7, 26, cx + 8, 33);
    cairo_curve_to(cr, cx + 3, 33, cx - 3, 33, cx - 6, 30);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x3a3a4a), 1, pal::PAPER);
    ellipse(cr, cx - 6, 22, 5, 5);
    fillOutline(cr, hex(0x1d1d26), 1.2, pal::PAPER);
    cairo_move_to(cr, cx - 10, 21);
    cairo_line_to(cr, cx - 16, 23);
    cairo_line_to(cr, cx - 10, 24);
    cairo_close_path(cr);
    fillOutline(cr, pal::MUSTARD, 0.9);
    ellipse(cr, cx - 6.5, 21.5, 1.3, 1.3);
    setColour(cr, pal::WHITE);
    cairo_fill(cr);
    line(cr, cx, 37, cx - 1, 40, pal::MUSTARD, 1.2);
    line(cr, cx + 4, 37, cx + 4, 40, pal::MUSTARD, 1.2);
    text(cr, "CORVANE", cx, 49, 6.5, pal::MUSTARD, Align::Center);
    text(cr, "thanks for playing", cx, 55, 3.6, pal::CREAM, Align::Center, 0, false);
    text(cr, "\u2605 \u2605 \u2605", cx, 11, 5, pal::MUSTARD, Align::Center, 0, false);
  });
}

// 42 x 60: Pimlo the food critic, beret, monocle and moustache, "Pimlo approves".
void drawPimlo(cairo_t* cr, int w, int h) {
  poster(cr, w, h, hex(0xa8d8ef), [&] {
    const double cx = w / 2.0 - 1;
    // Suit.
    cairo_move_to(cr, cx - 15, 50);
    cairo_curve_to(cr, cx - 14, 38, cx + 14, 38, cx + 15, 50);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x2b2b44), 1.2);
    cairo_move_to(cr, cx - 4, 39);
    cairo_line_to(cr, cx, 46);
    cairo_line_to(cr, cx + 4, 39);
    cairo_close_path(cr);
    fillOutline(cr, pal::WHITE, 0.9);
    ellipse(cr, cx, 40.5, 2.6, 1.5);
    fillOutline(cr, pal::DINER_RED, 0.8);
    // Face.
    ellipse(cr, cx, 27, 9, 10.5);
    fillOutline(cr, hex(0xf6d7b8), 1.2);
    cairo_move_to(cr, cx - 7, 30);
    cairo_curve_to(cr, cx - 3, 27, cx, 29.5, cx, 29.5);
    cairo_curve_to(cr, cx, 29.5, cx + 3, 27, cx + 7, 30);
    cairo_curve_to(cr, cx + 3, 31, cx, 30.5, cx, 30.5);
    cairo_curve_to(cr, cx, 30.5, cx - 3, 31, cx - 7, 30);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x3b2417), 0.8);
    ellipse(cr, cx - 3.5, 24.5, 1.1, 1.3);
    setColour(cr, pal::INK);
    cairo_fill(cr);
    ellipse(cr, cx + 3.5, 24.5, 2.8, 2.8);
    setColour(cr, GOLD);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    ellipse(cr, cx + 3.5, 24.5, 1.1, 1.3);
    setColour(cr, pal::INK);
    cairo_fill(cr);
    line(cr, cx + 6, 26, cx + 7, 40, GOLD, 0.6);
    cairo_move_to(cr, cx - 3, 34);
    cairo_curve_to(cr, cx - 1, 35.5, cx + 1, 35.5, cx + 3, 34);
    setColour(cr, pal::INK);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Beret.
    ellipse(cr, cx - 1, 17.5, 11, 4.5);
    fillOutline(cr, hex(0x25252e), 1.2);
    line(cr, cx - 1, 13, cx, 11, pal::INK, 1.4);
    text(cr, "PIMLO", cx, 11, 6.5, pal::DINER_RED, Align::Center, 0.9);
    roundedRect(cr, 5, 50, w - 12, 6, 1);
    setColour(cr, pal::WHITE);
    cairo_fill(cr);
    text(cr, "approves!", cx, 55, 4.6, hex(0x2b2b44), Align::Center);
  });
}

// 76 x 62: the large burger, a giant display burger on a wall shelf with a "do not eat" tag.
void drawLargeBurger(cairo_t* cr, int w, int h) {
  (void)h;
  // Shelf and brackets.
  roundedRect(cr, 2, 50, w - 4, 7, 2);
  fillOutline(cr, pal::WOOD, 1.6);
  for (double bx : {12.0, w - 14.0}) {
    cairo_move_to(cr, bx, 57);
    cairo_line_to(cr, bx + 2, 57);
    cairo_line_to(cr, bx + 2, 61);
    cairo_line_to(cr, bx - 4, 57);
    cairo_close_path(cr);
    fillOutline(cr, darker(pal::WOOD, 0.2), 1);
  }
  const double x = 6, bw = w - 12;
  drawFoodIcon(cr, "bun_heel", x + 2, 40, bw - 4, 11);
  drawFoodIcon(cr, "welldone", x, 31, bw, 12);
  drawFoodIcon(cr, "cheese", x - 1, 27, bw + 2, 9);
  drawFoodIcon(cr, "tomato", x + 2, 24, bw - 4, 8);
  drawFoodIcon(cr, "lettuce", x - 2, 20, bw + 4, 8);
  drawFoodIcon(cr, "bun_top", x, 0, bw, 22);
  // The tag on a string.
  line(cr, w - 18, 24, w - 10, 34, pal::INK, 0.9);
  cairo_save(cr);
  cairo_translate(cr, w - 12, 34);
  cairo_rotate(cr, 0.25);
  roundedRect(cr, -7, 0, 16, 11, 2);
  fillOutline(cr, pal::PAPER, 1.1);
  text(cr, "NO!", 1, 8.5, 6, pal::DINER_RED, Align::Center);
  cairo_restore(cr);
}

// 46 x 112: a fern in a basket hanging on a chain from the ceiling.
void drawPlant(cairo_t* cr, int w, int h) {
  (void)h;
  const double cx = w / 2.0;
  for (int y = 0; y < 52; y += 5) {
    ellipse(cr, cx, y + 2.5, 1.6, 2.6);
    setColour(cr, pal::INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  line(cr, cx, 54, cx - 12, 66, pal::INK, 1);
  line(cr, cx, 54, cx + 12, 66, pal::INK, 1);
  // Trailing vines with their leaves, falling over the basket's rim.
  Rng rng(12);
  auto leaf = [&](double x, double y, double angle, double size, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.6, -size * 0.55, size * 1.1, -size * 0.2, size * 1.2, 0);
    cairo_curve_to(cr, size * 1.1, size * 0.2, size * 0.6, size * 0.55, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillOutline(cr, c, 0.9);
  };
  const double vineX[] = {-13, -6, 2, 9, 14};
  const double vineLen[] = {34, 44, 28, 40, 24};
  for (int v = 0; v < 5; ++v) {
    const double x0 = cx + vineX[v], sway = v % 2 ? 4 : -4;
    cairo_move_to(cr, x0, 66);
    cairo_curve_to(cr, x0 + sway, 66 + vineLen[v] * 0.4, x0 - sway, 66 + vineLen[v] * 0.7, x0, 66 + vineLen[v]);
    setColour(cr, darker(LEAF, 0.35));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (double t = 0.2; t <= 1.0; t += 0.2) {
      const double y = 66 + vineLen[v] * t;
      const double x = x0 + sway * std::sin(t * M_PI * 1.3) * 0.8;
      const int side = static_cast<int>(t * 10) % 4 < 2 ? 1 : -1;
      leaf(x, y, side > 0 ? 0.5 : M_PI - 0.5, 5.5 + rng.next() * 1.5, rng.next() < 0.5 ? LEAF : lighter(LEAF, 0.12));
    }
  }
  for (int i = 0; i < 9; ++i) {
    const double a = M_PI * (1.05 + i * 0.11);
    leaf(cx + std::cos(a) * 4, 62 + std::sin(a) * 2, a, 8 + (i % 3), i % 2 ? LEAF : darker(LEAF, 0.1));
  }
  // Woven basket.
  cairo_move_to(cr, cx - 15, 64);
  cairo_line_to(cr, cx + 15, 64);
  cairo_curve_to(cr, cx + 15, 80, cx - 15, 80, cx - 15, 64);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xc98b4e), 1.6);
  for (int i = 0; i < 3; ++i) line(cr, cx - 13 + i * 2, 67 + i * 3.6, cx + 13 - i * 2, 67 + i * 3.6, darker(hex(0xc98b4e), 0.25), 1);
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, cx - 8 + i * 6, 62 + (i % 2) * 2, 2, 2);
    fillOutline(cr, i % 2 ? pal::MUSTARD : BUBBLO_PINK, 0.8);
  }
}

// ---- Furniture: floor pieces ------------------------------------------------------------

// A floor piece drawn in its own design units (DW x DH) and written at the picture's size,
// so the pieces can be sized against the customers without redrawing them.
template <void (*Draw)(cairo_t*, int, int), int DW, int DH>
void scaled(cairo_t* cr, int w, int h) {
  cairo_scale(cr, double(w) / DW, double(h) / DH);
  Draw(cr, DW, DH);
}

// 62 x 106: an arched jukebox with glowing tubes and a record window.
void drawJukebox(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, base = h - 6;
  floorShadow(cr, cx, base + 1, w / 2.0 - 2, 4);
  cairo_move_to(cr, 4, base);
  cairo_line_to(cr, 4, 32);
  cairo_curve_to(cr, 4, 4, w - 4, 4, w - 4, 32);
  cairo_line_to(cr, w - 4, base);
  cairo_close_path(cr);
  fillOutline(cr, darker(pal::WOOD, 0.15), 2);
  // Glowing arch of tubes.
  cairo_move_to(cr, 9, base - 6);
  cairo_line_to(cr, 9, 33);
  cairo_curve_to(cr, 9, 10, w - 9, 10, w - 9, 33);
  cairo_line_to(cr, w - 9, base - 6);
  setColour(cr, hex(0xff9a3c));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  setColour(cr, hex(0xffe08a));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The record window.
  cairo_move_to(cr, 15, 48);
  cairo_line_to(cr, 15, 34);
  cairo_curve_to(cr, 15, 18, w - 15, 18, w - 15, 34);
  cairo_line_to(cr, w - 15, 48);
  cairo_close_path(cr);
  fillOutline(cr, hex(0x2a2230), 1.4);
  ellipse(cr, cx, 40, 11, 4);
  fillOutline(cr, hex(0x111111), 1, hex(0x555566));
  ellipse(cr, cx, 40, 3, 1.2);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  highlight(cr, cx, 34, 12, 12, 0.5);
  // Song buttons and the speaker grille.
  for (int i = 0; i < 5; ++i) {
    roundedRect(cr, 13 + i * 7.5, 52, 5.5, 4, 1);
    setColour(cr, i % 2 ? pal::CREAM : pal::MUSTARD);
    cairo_fill(cr);
  }
  roundedRect(cr, 13, 60, w - 26, 28, 4);
  fillOutline(cr, pal::CHROME, 1.4);
  for (int i = 0; i < 5; ++i) line(cr, 17, 64 + i * 5, w - 17, 64 + i * 5, hex(0x7a8a92), 1.6);
  // A note floating up.
  cairo_save(cr);
  cairo_translate(cr, w - 10, 8);
  ellipse(cr, 0, 7, 2.6, 2);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  line(cr, 2.3, 7, 2.3, -1, pal::DINER_RED, 1.2);
  line(cr, 2.3, -1, 6, 1, pal::DINER_RED, 1.2);
  cairo_restore(cr);
}

// 54 x 64 (drawn at 62 x 74): the newspaper stand: a red box with a paper behind its glass and a rack on top.
void drawNewspaper(cairo_t* cr, int w, int h) {
  const double base = h - 4;
  floorShadow(cr, w / 2.0, base, w / 2.0 - 4, 3.5);
  // Legs.
  line(cr, 12, base - 12, 10, base, pal::INK, 2);
  line(cr, w - 12, base - 12, w - 10, base, pal::INK, 2);
  roundedRect(cr, 6, 14, w - 12, base - 26, 4);
  fillOutline(cr, pal::DINER_TEAL, 1.8);
  roundedRect(cr, 11, 20, w - 22, 24, 2);
  fillOutline(cr, hex(0xe8f4f6), 1.2);
  // The day's paper behind the glass.
  cairo_rectangle(cr, 14, 22, w - 28, 20);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  text(cr, "DAILY", w / 2.0, 28, 5.5, pal::INK, Align::Center);
  cairo_rectangle(cr, 16, 30, 10, 8);
  setColour(cr, hex(0x9aa6ad));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) line(cr, 29, 31 + i * 3, w - 17, 31 + i * 3, hex(0x9aa6ad), 1);
  line(cr, 14, 24, 20, 20, pal::WHITE, 1.4, 0.8);
  roundedRect(cr, w / 2.0 - 6, 47, 12, 3, 1);
  setColour(cr, pal::CHROME);
  cairo_fill(cr);
  // Folded papers on top.
  cairo_save(cr);
  cairo_translate(cr, 10, 4);
  cairo_rotate(cr, -0.12);
  cairo_rectangle(cr, 0, 0, 22, 11);
  fillOutline(cr, pal::PAPER, 1.1);
  line(cr, 3, 4, 18, 4, hex(0x9aa6ad), 1);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 26, 3);
  cairo_rotate(cr, 0.1);
  cairo_rectangle(cr, 0, 0, 20, 12);
  fillOutline(cr, hex(0xfff1c4), 1.1);
  text(cr, "NEWS", 10, 8, 5.5, pal::DINER_RED, Align::Center);
  cairo_restore(cr);
}

// 92 x 64 (drawn at 108 x 75): a little round table with a napkin dispenser, ketchup and mustard, and two stools.
void drawTable(cairo_t* cr, int w, int h) {
  const double base = h - 4, cx = w / 2.0;
  floorShadow(cr, cx, base, w / 2.0 - 2, 4);
  for (double sx : {12.0, w - 12.0}) {
    line(cr, sx, base - 16, sx, base - 2, pal::CHROME, 2.4);
    ellipse(cr, sx, base - 1, 6, 2);
    fillOutline(cr, pal::CHROME, 1);
    roundedRect(cr, sx - 10, base - 22, 20, 7, 3.5);
    fillOutline(cr, pal::DINER_RED, 1.5);
  }
  line(cr, cx, 34, cx, base - 3, pal::CHROME, 3);
  ellipse(cr, cx, base - 2, 12, 3);
  fillOutline(cr, pal::CHROME, 1.2);
  ellipse(cr, cx, 31, 30, 6);
  fillOutline(cr, pal::PAPER, 1.8);
  cairo_rectangle(cr, cx - 30, 31, 60, 4);
  ellipse(cr, cx, 35, 30, 6);
  setColour(cr, pal::CHROME);
  cairo_fill(cr);
  ellipse(cr, cx, 31, 30, 6);
  fillOutline(cr, pal::PAPER, 1.8);
  // Napkins, ketchup and mustard bottles.
  roundedRect(cr, cx - 6, 17, 12, 13, 1.5);
  fillOutline(cr, pal::CHROME, 1.2);
  cairo_rectangle(cr, cx - 4, 14, 8, 5);
  fillOutline(cr, pal::WHITE, 1);
  for (int i = 0; i < 2; ++i) {
    const double bx = cx - 19 + i * 30;
    const Rgb c = i ? pal::MUSTARD : pal::DINER_RED;
    roundedRect(cr, bx, 16, 8, 14, 2.5);
    fillOutline(cr, c, 1.2);
    cairo_move_to(cr, bx + 2.5, 16);
    cairo_line_to(cr, bx + 4, 10);
    cairo_line_to(cr, bx + 5.5, 16);
    cairo_close_path(cr);
    fillOutline(cr, c, 1);
    line(cr, bx + 2, 19, bx + 2, 26, pal::WHITE, 1.2, 0.6);
  }
}

// 36 x 80 (drawn at 40 x 89): a gumball machine: the glass globe full of gumballs on a red stand.
void drawGumball(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, base = h - 3;
  floorShadow(cr, cx, base, 13, 3);
  cairo_move_to(cr, cx - 5, 44);
  cairo_line_to(cr, cx + 5, 44);
  cairo_line_to(cr, cx + 8, base - 2);
  cairo_line_to(cr, cx - 8, base - 2);
  cairo_close_path(cr);
  fillOutline(cr, pal::DINER_RED, 1.6);
  ellipse(cr, cx, base - 2, 11, 3);
  fillOutline(cr, darker(pal::DINER_RED, 0.15), 1.3);
  roundedRect(cr, cx - 10, 30, 20, 16, 3);
  fillOutline(cr, pal::DINER_RED, 1.6);
  roundedRect(cr, cx - 4, 36, 8, 6, 1);
  fillOutline(cr, pal::CHROME, 1.1);
  ellipse(cr, cx, 39, 1.5, 1.5);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  // Globe.
  ellipse(cr, cx, 18, 15, 15);
  fillOutline(cr, hex(0xeaf6fa), 1.6);
  cairo_save(cr);
  ellipse(cr, cx, 18, 14, 14);
  cairo_clip(cr);
  Rng rng(21);
  const Rgb balls[] = {pal::DINER_RED, pal::MUSTARD, BUBBLO_PINK, pal::DINER_TEAL, hex(0x7cc7e8), LEAF};
  for (double by = 31; by > 9; by -= 3.6)
    for (double bx = cx - 14 + std::fmod(by, 3.0); bx < cx + 14; bx += 4.2) {
      ellipse(cr, bx, by, 2.2, 2.2);
      fillOutline(cr, balls[static_cast<int>(rng.next() * 6)], 0.7);
    }
  cairo_restore(cr);
  highlight(cr, cx, 18, 14, 14, 0.8);
  roundedRect(cr, cx - 5, 1, 10, 4, 1.5);
  fillOutline(cr, pal::DINER_RED, 1.2);
}

// 50 x 106: the golden bust of Grumbo Belvin, top hat, spectacles and moustache, on a marble
// plinth with his name plate.
void drawBust(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, base = h - 4;
  floorShadow(cr, cx, base, w / 2.0 - 3, 3.5);
  // Plinth.
  cairo_rectangle(cr, 6, 60, w - 12, base - 60);
  cairo_pattern_t* marble = cairo_pattern_create_linear(6, 0, w - 6, 0);
  cairo_pattern_add_color_stop_rgb(marble, 0, 0.93, 0.92, 0.9);
  cairo_pattern_add_color_stop_rgb(marble, 0.6, 0.99, 0.99, 0.98);
  cairo_pattern_add_color_stop_rgb(marble, 1, 0.82, 0.81, 0.8);
  cairo_set_source(cr, marble);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(marble);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  line(cr, 14, 70, 22, 84, hex(0xb0aaa4), 0.8);
  line(cr, 30, 74, 36, 92, hex(0xb0aaa4), 0.8);
  roundedRect(cr, 2, 56, w - 4, 6, 1.5);
  fillOutline(cr, pal::PAPER, 1.4);
  roundedRect(cr, 3, base - 5, w - 6, 6, 1.5);
  fillOutline(cr, pal::PAPER, 1.4);
  roundedRect(cr, 12, 73, w - 24, 10, 1.5);
  fillOutline(cr, GOLD, 1.1);
  text(cr, "GRUMBO", cx, 80.5, 5.2, hex(0x6a4a14), Align::Center);
  // The golden bust: shoulders, head, hat, face.
  cairo_pattern_t* gold = cairo_pattern_create_linear(8, 0, w - 8, 0);
  cairo_pattern_add_color_stop_rgb(gold, 0, GOLD_DARK.r, GOLD_DARK.g, GOLD_DARK.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, 1.0, 0.9, 0.45);
  cairo_pattern_add_color_stop_rgb(gold, 1, GOLD_DARK.r * 0.9, GOLD_DARK.g * 0.9, GOLD_DARK.b * 0.9);
  auto goldFill = [&](double width) {
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x6a4a14));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };
  cairo_move_to(cr, 6, 56);
  cairo_curve_to(cr, 6, 44, 14, 40, cx, 40);
  cairo_curve_to(cr, w - 14, 40, w - 6, 44, w - 6, 56);
  cairo_close_path(cr);
  goldFill(1.5);
  cairo_move_to(cr, cx - 4, 41);
  cairo_line_to(cr, cx, 49);
  cairo_line_to(cr, cx + 4, 41);
  setColour(cr, hex(0x6a4a14));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, cx, 42.5, 4, 2);
  goldFill(1);
  ellipse(cr, cx, 29, 11, 12);
  goldFill(1.5);
  ellipse(cr, cx - 11, 29, 2.5, 3.5);
  goldFill(1);
  ellipse(cr, cx + 11, 29, 2.5, 3.5);
  goldFill(1);
  // Spectacles, moustache, smile.
  for (double ex : {-4.5, 4.5}) {
    ellipse(cr, cx + ex, 27, 3.3, 2.8);
    setColour(cr, hex(0x6a4a14));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 7, 33.5);
  cairo_curve_to(cr, cx - 3, 30.5, cx, 32.5, cx, 32.5);
  cairo_curve_to(cr, cx, 32.5, cx + 3, 30.5, cx + 7, 33.5);
  cairo_curve_to(cr, cx + 3, 34.5, cx, 34, cx, 34);
  cairo_curve_to(cr, cx, 34, cx - 3, 34.5, cx - 7, 33.5);
  cairo_close_path(cr);
  goldFill(0.8);
  cairo_move_to(cr, cx - 3, 36.5);
  cairo_curve_to(cr, cx - 1, 38, cx + 1, 38, cx + 3, 36.5);
  setColour(cr, hex(0x6a4a14));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Top hat.
  ellipse(cr, cx, 18, 14, 3);
  goldFill(1.3);
  cairo_rectangle(cr, cx - 9, 2, 18, 16);
  goldFill(1.3);
  cairo_rectangle(cr, cx - 9, 13, 18, 3);
  setColour(cr, hex(0x6a4a14), 0.45);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  // A glint.
  cairo_save(cr);
  cairo_translate(cr, cx + 7, 8);
  for (int i = 0; i < 2; ++i) {
    cairo_rotate(cr, M_PI / 2);
    cairo_move_to(cr, -4, 0);
    cairo_line_to(cr, 0, -0.8);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 0, 0.8);
    cairo_close_path(cr);
  }
  setColour(cr, pal::WHITE);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

ARTGEN_IMAGE("lobby_room", 640, 320, drawRoom);
ARTGEN_IMAGE("lobby_counter", 140, 160, drawCounter);
ARTGEN_IMAGE("lobby_open_sign", 58, 42, openSign);
ARTGEN_IMAGE("lobby_closed_sign", 58, 42, closedSign);
ARTGEN_SHEET("lobby_takeorder_sheet", 84, 78, 2, takeOrderBubble);
ARTGEN_IMAGE("lobby_ribbon", 40, 64, drawRibbon);
ARTGEN_IMAGE("lobby_furni_window", 114, 90, drawWindow);
ARTGEN_IMAGE("lobby_furni_megapatty", 42, 58, drawMegapatty);
ARTGEN_IMAGE("lobby_furni_bubblo", 40, 58, drawBubblo);
ARTGEN_IMAGE("lobby_furni_corvane", 40, 58, drawCorvane);
ARTGEN_IMAGE("lobby_furni_pimlo", 42, 60, drawPimlo);
ARTGEN_IMAGE("lobby_furni_burger", 68, 62, drawLargeBurger);
ARTGEN_IMAGE("lobby_furni_plant", 46, 112, drawPlant);
ARTGEN_IMAGE("lobby_furni_jukebox", 62, 106, drawJukebox);
ARTGEN_IMAGE("lobby_furni_newspaper", 62, 74, (scaled<drawNewspaper, 54, 64>));
ARTGEN_IMAGE("lobby_furni_table", 108, 75, (scaled<drawTable, 92, 64>));
ARTGEN_IMAGE("lobby_furni_gumball", 40, 89, (scaled<drawGumball, 36, 80>));
ARTGEN_IMAGE("lobby_furni_bust", 50, 106, drawBust);
