// The title screen's own pictures: the street in front of the restaurant, the logo, and the
// play, settings and more-games buttons. The backdrop is wider than the stage so the widest
// screens (107 units beyond each side) still see street.
#include <algorithm>
#include <cmath>
#include <string>

#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

// Paints the title screen's street, logo and three buttons with cairo, back to front, so moving a
// call changes what hides what. The backdrop goes from sky through skyline and restaurant to
// pavement and plants, with small helpers for the repeated parts, and the building is laid out
// from the canvas centre. Scattered details such as roof heights, diners and sesame seeds draw on
// generators with set seeds rather than on chance. The macros at the end bind each painter to its
// picture name and canvas size.
constexpr Rgb SKY_TOP = hex(0x6cc6d9);
constexpr Rgb SKY_LOW = hex(0xffe3b0);
constexpr Rgb BRICK = hex(0xc8553d);
constexpr Rgb WALL = hex(0xf6dfb5);
constexpr Rgb GLASS = hex(0xffd98a);
constexpr Rgb PAVEMENT = hex(0xd8c6a8);
constexpr Rgb KERB = hex(0xa89478);
constexpr Rgb LEAF = hex(0x5fae4e);

// Both angles are doubled when used, so ray i starts at 2 * pi * i / rays and is pi / rays wide.
// With 18 rays that is 10 degrees of light, then 10 of gap. The triangles are filled as one path,
// which gives them one even tint.
void sunburst(cairo_t* cr, double cx, double cy, double r, int rays) {
  for (int i = 0; i < rays; ++i) {
    double a0 = (i * 2.0) * M_PI / (rays * 2.0), a1 = (i * 2.0 + 1) * M_PI / (rays * 2.0);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0 * 2) * r, cy + std::sin(a0 * 2) * r);
    cairo_line_to(cr, cx + std::cos(a1 * 2) * r, cy + std::sin(a1 * 2) * r);
    cairo_close_path(cr);
  }
  setColour(cr, pal::WHITE, 0.16);
  cairo_fill(cr);
}

// (x, y) is the centre of the left puff, not of the cloud, which reaches from x - 22s to x + 52s.
// One fill for the three puffs keeps their overlaps from turning denser.
void cloud(cairo_t* cr, double x, double y, double s) {
  ellipse(cr, x, y, 22 * s, 11 * s);
  ellipse(cr, x + 18 * s, y - 7 * s, 16 * s, 12 * s);
  ellipse(cr, x + 34 * s, y + 1 * s, 18 * s, 9 * s);
  setColour(cr, pal::WHITE, 0.85);
  cairo_fill(cr);
}

void skyline(cairo_t* cr, int width) {
  // The constant seed repeats the same roofs on each run; another seed, or an extra draw in the
  // loop, reshapes the whole row.
  Rng rng(7);
  double x = 0;
  while (x < width) {
    double w = rng.range(26, 52), h = rng.range(40, 110);
    cairo_rectangle(cr, x, 230 - h, w, h + 10);
    // The step of -4 to 6 makes neighbours overlap or leaves a small gap. Since the narrowest
    // building is 26, x still moves on by at least 22 and the loop ends.
    x += w + rng.range(-4, 6);
  }
  setColour(cr, mix(SKY_TOP, pal::DINER_TEAL, 0.55), 0.55);
  cairo_fill(cr);
}

void awning(cairo_t* cr, double x, double y, double w, double h, int stripes) {
  const double sw = w / stripes;
  for (int i = 0; i < stripes; ++i) {
    cairo_rectangle(cr, x + i * sw, y, sw, h);
    setColour(cr, i % 2 ? pal::PAPER : pal::DINER_RED);
    cairo_fill(cr);
  }
  // Scalloped edge.
  for (int i = 0; i < stripes; ++i) {
    cairo_new_sub_path(cr);
    // Y grows downwards in cairo, so the arc from 0 to pi hangs below the cloth as a half circle.
    // The path is kept after the fill so that the stroke can outline the same curve.
    cairo_arc(cr, x + i * sw + sw / 2, y + h, sw / 2, 0, M_PI);
    setColour(cr, i % 2 ? pal::PAPER : pal::DINER_RED);
    cairo_fill_preserve(cr);
    setColour(cr, pal::INK);
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y, w, 4);
  setColour(cr, pal::BLACK, 0.15);
  cairo_fill(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 3);
  fillOutline(cr, GLASS, 2);
  // Warm diners inside: little round heads behind the counter.
  Rng rng(static_cast<uint32_t>(x));
  // The seed is the window's x, so the two windows, at 156 and 426, get different rows of heads.
  // The cast to unsigned needs an x that isn't negative.
  for (double hx = x + 12; hx < x + w - 8; hx += rng.range(16, 26)) {
    ellipse(cr, hx, y + h - 14, 6, 7);
    setColour(cr, mix(GLASS, pal::WOOD, 0.45));
    cairo_fill(cr);
  }
  // Painted after the heads, whose lowest 3 units it hides, so the diners seem to sit behind the
  // counter.
  cairo_rectangle(cr, x + 2, y + h - 10, w - 4, 8);
  setColour(cr, pal::WOOD);
  cairo_fill(cr);
  cairo_move_to(cr, x + 8, y + 6);
  cairo_line_to(cr, x + 22, y + 6);
  cairo_move_to(cr, x + 8, y + 12);
  cairo_line_to(cr, x + 16, y + 12);
  setColour(cr, pal::WHITE, 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// (x, y) is the middle of the pot's foot. The leaf angles run from 1.15 to 1.85 pi, the upper side
// of a circle on this downward axis, and the pot drawn last covers the stems' end.
void plant(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 5; ++i) {
    double a = M_PI * (1.15 + i * 0.175);
    ellipse(cr, x + std::cos(a) * 10, y - 16 + std::sin(a) * 10, 8, 5);
    fillOutline(cr, i % 2 ? LEAF : darker(LEAF, 0.12), 1.2);
  }
  cairo_move_to(cr, x - 11, y - 14);
  cairo_line_to(cr, x + 11, y - 14);
  cairo_line_to(cr, x + 8, y);
  cairo_line_to(cr, x - 8, y);
  cairo_close_path(cr);
  fillOutline(cr, pal::DINER_TEAL, 1.4);
}

void drawBackdrop(cairo_t* cr, int width, int height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 230);
  cairo_pattern_add_color_stop_rgb(sky, 0, SKY_TOP.r, SKY_TOP.g, SKY_TOP.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, SKY_LOW.r, SKY_LOW.g, SKY_LOW.b);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  const double cx = width / 2.0;
  sunburst(cr, cx, 150, 520, 18);
  // The clouds have fixed places chosen across a 700 wide canvas; unlike the building they don't
  // follow the centre.
  cloud(cr, 60, 46, 1.0);
  cloud(cr, 560, 30, 1.2);
  cloud(cr, 640, 90, 0.7);
  cloud(cr, 130, 120, 0.6);
  skyline(cr, width);

  // The restaurant: brick sides, cream front, striped awning, windows and the door.
  const double bx = cx - 210, bw = 420, top = 96, base = 262;
  // Each brick strip is 28 wide but reaches 12 under the cream front, painted later, so 16 of it
  // stays visible on either side.
  cairo_rectangle(cr, bx - 16, top + 18, 28, base - top - 18);
  cairo_rectangle(cr, bx + bw - 12, top + 18, 28, base - top - 18);
  fillOutline(cr, BRICK, 2);
  for (double y = top + 26; y < base; y += 9) {
    for (double side : {bx - 16.0, bx + bw - 12.0}) {
      cairo_move_to(cr, side + 2, y);
      cairo_line_to(cr, side + 26, y);
    }
  }
  setColour(cr, darker(BRICK, 0.25));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, bx, top, bw, base - top);
  fillOutline(cr, WALL, 2);
  cairo_rectangle(cr, bx - 6, top - 8, bw + 12, 14);
  fillOutline(cr, pal::DINER_TEAL, 2);
  for (double x = bx + 4; x < bx + bw; x += 18) {
    ellipse(cr, x + 5, top - 1, 2.2, 2.2);
    setColour(cr, pal::MUSTARD);
    cairo_fill(cr);
  }
  // 428 / 14 gives stripes about 30.6 wide and scallops about 15.3 deep. They end near y 175, just
  // above the window tops at 180.
  awning(cr, bx - 4, top + 42, bw + 8, 22, 14);
  window(cr, bx + 16, top + 84, 118, 78);
  window(cr, bx + bw - 134, top + 84, 118, 78);
  // Door with its round window.
  roundedRect(cr, cx - 34, top + 74, 68, base - top - 74 + 2, 6);
  // The door reaches 2 below the base line, and the pavement painted later covers that part, so no
  // gap shows at the sill.
  fillOutline(cr, pal::DINER_TEAL, 2);
  ellipse(cr, cx, top + 98, 14, 14);
  fillOutline(cr, GLASS, 1.6);
  cairo_rectangle(cr, cx + 22, top + 120, 5, 16);
  fillOutline(cr, pal::CHROME, 1.2);
  // A neon "OPEN" sign in the left window.
  roundedRect(cr, bx + 44, top + 92, 52, 20, 5);
  fillOutline(cr, pal::INK, 1.2);
  text(cr, "OPEN", bx + 70, top + 107, 13, hex(0xff6f61), Align::Center);
  // A chalk menu board in the right window.
  roundedRect(cr, bx + bw - 104, top + 90, 58, 40, 3);
  fillOutline(cr, hex(0x2e3b36), 1.6);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, bx + bw - 98, top + 100 + i * 10);
    cairo_line_to(cr, bx + bw - 62 - (i % 2) * 10, top + 100 + i * 10);
  }
  setColour(cr, pal::WHITE, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // Pavement and kerb.
  cairo_rectangle(cr, 0, base, width, height - base);
  setColour(cr, PAVEMENT);
  cairo_fill(cr);
  for (double x = -10; x < width; x += 46) {
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x - 24, height);
  }
  cairo_move_to(cr, 0, base + 24);
  cairo_line_to(cr, width, base + 24);
  setColour(cr, darker(PAVEMENT, 0.12));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, height - 10, width, 10);
  setColour(cr, KERB);
  cairo_fill(cr);
  // The pavement fill has covered the lower half of the outlines along the base, so the ground
  // line is drawn over it afterwards.
  cairo_move_to(cr, 0, base);
  cairo_line_to(cr, width, base);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  plant(cr, bx - 34, base + 2);
  plant(cr, bx + bw + 34, base + 2);
}

// The word along a gentle arch, each letter turned to follow it.
void archedWord(cairo_t* cr, const std::string& word, double cx, double cy, double radius,
                double size) {
  // Each letter counts one unit less than its measured width, which sets the word tighter. The
  // loop below must subtract the same unit or the word drifts off centre.
  double total = 0;
  for (char c : word) total += textWidth(cr, std::string(1, c), size) - 1;
  // Arc length over radius is an angle: a word 252 long on radius 420 spans 0.6, so it starts at
  // -0.3 and ends at 0.3, with 0 at the top of the arch.
  double angle = -total / radius / 2;
  for (char c : word) {
    std::string s(1, c);
    double w = textWidth(cr, s, size) - 1;
    double a = angle + w / radius / 2;
    cairo_save(cr);
    // At angle 0 this is exactly (cx, cy), so cy is the baseline at the crown and the circle's
    // centre lies one radius below. At 0.3 on radius 420 a letter sits about 19 lower.
    cairo_translate(cr, cx + std::sin(a) * radius, cy - std::cos(a) * radius + radius);
    cairo_rotate(cr, a);
    // The shift comes after the rotation, so the red copy drops along the letter's own tilt and
    // the mustard one then covers most of it.
    cairo_translate(cr, 0, 4);
    text(cr, s, 0, 0, size, pal::DINER_RED, Align::Center, 4.5);
    cairo_translate(cr, 0, -4);
    text(cr, s, 0, 0, size, pal::MUSTARD, Align::Center, 3);
    cairo_restore(cr);
    angle += w / radius;
  }
}

void drawLogo(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0;
  // A burger behind the word: top bun, lettuce, patty.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 118, 58);
  cairo_curve_to(cr, cx - 110, 2, cx + 110, 2, cx + 118, 58);
  cairo_close_path(cr);
  fillOutline(cr, pal::BUN, 2.5);
  Rng rng(11);
  for (int i = 0; i < 22; ++i) {
    // The two initialisers run in order, x before y. Drawing both inside one argument list would
    // leave that order to the compiler and could scatter the seeds differently.
    double sx = cx + rng.range(-92, 92), sy = rng.range(18, 48);
    ellipse(cr, sx, sy, 3.2, 1.6);
    setColour(cr, pal::SESAME);
    cairo_fill(cr);
  }
  highlight(cr, cx, 40, 100, 34, 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 124, 60);
  // Seventeen points 15.5 apart cover 248, the full width from cx - 124 to cx + 124, dipping to 69
  // at odd points and 63 at even ones.
  for (int i = 0; i <= 16; ++i) cairo_line_to(cr, cx - 124 + i * 15.5, 60 + (i % 2 ? 9 : 3));
  cairo_line_to(cr, cx + 124, 56);
  cairo_close_path(cr);
  fillOutline(cr, LEAF, 2);
  roundedRect(cr, cx - 114, 64, 228, 18, 8);
  fillOutline(cr, pal::WOOD, 2.5);
  roundedRect(cr, cx - 108, 84, 216, 16, 7);
  fillOutline(cr, pal::BUN_LIGHT, 2.5);
  archedWord(cr, "Pattyhaus", cx, 66, 420, 50);
  // Ribbon underneath.
  roundedRect(cr, cx - 72, height - 24, 144, 20, 4);
  fillOutline(cr, pal::DINER_TEAL, 2);
  text(cr, "BURGER KITCHEN", cx, height - 9, 11, pal::PAPER, Align::Center);
}

void drawPlayButton(cairo_t* cr, int width, int height) {
  // Face and shadow keep their outline a unit inside the canvas all round.
  roundedRect(cr, 3, 7, width - 6, height - 9, (height - 9) / 2.0);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  roundedRect(cr, 3, 3, width - 6, height - 10, (height - 10) / 2.0);
  fillOutline(cr, pal::DINER_RED, 2.5);
  // The shine runs round the upper left corner and along the top, clear of the arrow.
  const double r = (height - 10) / 2.0;
  cairo_new_path(cr);
  // The arc shares the centre of the face's left end and stops at its top, at y 3 + r - (r - 5) =
  // 8, which is why the line that follows runs at 8.
  cairo_arc(cr, 3 + r, 3 + r, r - 5, M_PI * 1.18, M_PI * 1.5);
  cairo_line_to(cr, width * 0.42, 8);
  setColour(cr, pal::WHITE, 0.55);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, 28, height / 2.0 - 12);
  // The tip lies at height / 2 - 2, the middle of the face rather than of the canvas, since the
  // shadow takes the extra room below.
  cairo_line_to(cr, 48, height / 2.0 - 2);
  cairo_line_to(cr, 28, height / 2.0 + 8);
  cairo_close_path(cr);
  fillOutline(cr, pal::MUSTARD, 2);
  text(cr, "PLAY", width / 2.0 + 12, height / 2.0 + 9, 27, pal::PAPER, Align::Center, 2);
}

void roundButton(cairo_t* cr, int width, int height, Rgb fill) {
  const double c = width / 2.0, r = width / 2.0 - 3.5;
  ellipse(cr, c, c + 2, r, r);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  ellipse(cr, c, c - 1, r, r);
  fillOutline(cr, fill, 2.5);
  highlight(cr, c, c - 1, r, r, 0.5);
  (void)height;
}

void drawSettingsButton(cairo_t* cr, int width, int height) {
  roundButton(cr, width, height, pal::DINER_TEAL);
  const double c = width / 2.0, cy = c - 1;
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    double r = i % 2 ? 11.5 : 15;
    // Cairo joins each arc to the end of the one before with a straight line, and those joins form
    // the flanks of the teeth. The sixteen arcs alternate between radius 15 and 11.5.
    cairo_arc(cr, c, cy, r, a0, a1);
  }
  cairo_close_path(cr);
  // Starts the hub apart from the rim, so no line runs between them. With the even-odd rule the
  // hub becomes a hole that shows the teal face.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, cy, 5, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillOutline(cr, pal::PAPER, 1.6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawMoreGamesButton(cairo_t* cr, int width, int height) {
  roundedRect(cr, 3, 6, width - 6, height - 8, 10);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  roundedRect(cr, 3, 3, width - 6, height - 9, 10);
  fillOutline(cr, pal::MUSTARD, 2.5);
  const Rgb tiles[] = {pal::DINER_RED, pal::DINER_TEAL, pal::BUN, hex(0xe86fa5)};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so tile 3 lands at the lower right.
    roundedRect(cr, width / 2.0 - 15 + (i % 2) * 16, 8 + (i / 2) * 13, 13, 11, 3);
    fillOutline(cr, tiles[i], 1.4);
  }
  // The label is fitted to the face of the button, outline included.
  const std::string label = "MORE GAMES";
  const double outline = 1.4, room = width - 6 - 2 * 5.0 - 2 * outline;
  // Text width is taken to grow in step with size. At width 76 the room is 57.2, so a label
  // measuring 65 at size 10 would shrink to 8.8, while a shorter one stays at 10.
  const double size = std::min(10.0, 10.0 * room / textWidth(cr, label, 10));
  text(cr, label, width / 2.0, height - 11, size, pal::PAPER, Align::Center, outline);
}

}  // namespace

ARTGEN_IMAGE("title_backdrop", 700, 320, drawBackdrop);
ARTGEN_IMAGE("title_logo", 300, 130, drawLogo);
ARTGEN_IMAGE("title_play_btn", 156, 58, drawPlayButton);
ARTGEN_IMAGE("title_settings_btn", 48, 50, drawSettingsButton);
ARTGEN_IMAGE("title_moregames_btn", 76, 58, drawMoreGamesButton);
