// The counter: the take-order and serving backdrop by time of day, the tip jar, stars,
// seals and coins; the HUD's blinkers; the rank-up fireworks.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Rgb GOLD = hex(0xf4c430);
constexpr Rgb SILVER = hex(0xc8d0d8);
constexpr Rgb BRONZE = hex(0xcd7f3a);

// ---------------------------------------------------------------------------------------
// The backdrop (640 x 320): the wall behind the customer, a window on the sky of the hour,
// the menu board, and the counter in front.

void backdrop(cairo_t* cr, int frame, int w, int h) {
  // One entry per frame, from day to night; the top and bottom colours are the ends of the window
  // gradient.
  struct Sky {
    Rgb top, bottom, light;
  };
  const Sky skies[] = {{hex(0x6ec3ef), hex(0xc4ecff), hex(0xffffff)},
                       {hex(0x8ab8e0), hex(0xffe0a0), hex(0xfff1d6)},
                       {hex(0x6a4c9c), hex(0xff9a5a), hex(0xffd6b0)},
                       {hex(0x141c44), hex(0x34427a), hex(0xc8c8ff)}};
  // The frame is used as an index unchecked, so the frame count given at registration must not
  // exceed the entries above.
  const Sky& sky = skies[frame];
  const double dim = frame == 3 ? 0.22 : frame == 2 ? 0.1 : 0;
  // Scenery painted through this darkens together towards violet, by 0.1 in frame 2 and 0.22 in
  // frame 3. Colours set without it, such as the sky and the register's display, keep their
  // brightness at night.
  auto lit = [&](Rgb c) { return mix(c, hex(0x302050), dim); };

  // Wall with a wainscot and a diner stripe.
  setColour(cr, lit(hex(0xf7e6c4)));
  cairo_paint(cr);
  // The stripes gather in one path and are filled together after the loop: 20 units painted, 20
  // left in the base colour.
  for (int x = 0; x < w; x += 40) {
    cairo_rectangle(cr, x, 0, 20, 200);
  }
  setColour(cr, lit(hex(0xf2dcb2)));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 150, w, 12);
  setColour(cr, lit(DINER_RED));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 162, w, 5);
  setColour(cr, lit(DINER_TEAL));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 167, w, 80);
  setColour(cr, lit(hex(0xe4c9a0)));
  cairo_fill(cr);
  for (int x = 0; x < w; x += 32) {
    // The half unit makes a line of width 1 cover exactly x to x + 1 instead of straddling two
    // columns.
    cairo_move_to(cr, x + 0.5, 167);
    cairo_line_to(cr, x + 0.5, 247);
  }
  setColour(cr, lit(hex(0xc9a97c)));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Two windows, left and right of the customer's place.
  for (double wx : {40.0, 500.0}) {
    roundedRect(cr, wx, 30, 110, 100, 10);
    // The gradient runs in absolute coordinates, so 30 and 130 have to match the top and bottom of
    // the pane.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 30, 0, 130);
    cairo_pattern_add_color_stop_rgb(p, 0, sky.top.r, sky.top.g, sky.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so ours can be released as soon as the
    // fill is done.
    cairo_pattern_destroy(p);
    setColour(cr, INK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    // The stroke above used up the path, so it is built again as a clip. Sun, clouds and rooftops
    // may then run past the rounded corners without spilling onto the wall.
    roundedRect(cr, wx, 30, 110, 100, 10);
    cairo_clip(cr);
    if (frame == 3) {
      // Seeded with the window's x, 40 or 500, so the two windows start from different seeds and
      // don't repeat each other's stars.
      Rng rng{static_cast<uint32_t>(wx)};
      for (int i = 0; i < 14; ++i) {
        ellipse(cr, wx + rng.range(5, 105), 30 + rng.range(5, 70), 1.1, 1.1);
        setColour(cr, WHITE, 0.9);
        cairo_fill(cr);
      }
      ellipse(cr, wx + 78, 56, 10, 10);
      setColour(cr, hex(0xfff4c8));
      cairo_fill(cr);
    } else {
      // The sun sinks through 50, 80 and 110. In frame 2 it spans 98 to 122, so the rooftops,
      // painted later, hide all but a piece above the lower roof on its left.
      const double sunY = 50 + frame * 30;
      ellipse(cr, wx + 30, sunY, 12, 12);
      setColour(cr, frame == 2 ? hex(0xffc060) : hex(0xfff3a0));
      cairo_fill(cr);
      ellipse(cr, wx + 70, 60, 18, 7);
      ellipse(cr, wx + 84, 56, 12, 7);
      setColour(cr, WHITE, frame == 2 ? 0.5 : 0.85);
      cairo_fill(cr);
    }
    // Rooftops across the street.
    cairo_move_to(cr, wx, 130);
    cairo_line_to(cr, wx, 104);
    cairo_line_to(cr, wx + 30, 104);
    cairo_line_to(cr, wx + 30, 96);
    cairo_line_to(cr, wx + 64, 96);
    cairo_line_to(cr, wx + 64, 110);
    cairo_line_to(cr, wx + 110, 110);
    cairo_line_to(cr, wx + 110, 130);
    cairo_close_path(cr);
    setColour(cr, mix(hex(0x7a8aa0), sky.top, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    // The window bars come after the restore, free of the clip, and lie on top of the view.
    cairo_move_to(cr, wx + 55, 30);
    cairo_line_to(cr, wx + 55, 130);
    cairo_move_to(cr, wx, 80);
    cairo_line_to(cr, wx + 110, 80);
    setColour(cr, lit(WOOD));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, wx - 6, 128, 122, 8, 3);
    fillOutline(cr, lit(WOOD), 1.4);
  }

  // The menu board over the customer's place.
  roundedRect(cr, 230, 8, 180, 58, 6);
  fillOutline(cr, lit(hex(0x2d3a3a)), 2.5, lit(WOOD));
  text(cr, "PATTYHAUS", 320, 30, 15, lit(MUSTARD), Align::Center);
  const char* items[] = {"medium", "cheese", "bacon", "egg"};
  for (int i = 0; i < 4; ++i) drawFoodIcon(cr, items[i], 244 + i * 40, 38, 32, 22);

  // Pass-through to the kitchen, behind the customer.
  roundedRect(cr, 215, 80, 210, 100, 6);
  fillOutline(cr, lit(hex(0x5a4e46)), 2);
  roundedRect(cr, 222, 86, 196, 88, 4);
  setColour(cr, lit(hex(0xd6d9d4)));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 222 + i * 33, 86, 16, 88);
  }
  setColour(cr, lit(hex(0xeceee9)));
  cairo_fill(cr);

  // The counter: a laminate top, a chrome edge, a red front with a name plaque.
  cairo_rectangle(cr, 0, 244, w, 14);
  setColour(cr, lit(hex(0xf2f0ea)));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 244, w, 3);
  setColour(cr, lit(hex(0xffffff)));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 258, w, 6);
  setColour(cr, lit(CHROME));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 264, w, h - 264);
  setColour(cr, lit(DINER_RED));
  cairo_fill(cr);
  for (int x = 0; x < w; x += 64) {
    // Panels 60 wide at a pitch of 64 leave 4 units of the brighter red between them.
    cairo_rectangle(cr, x + 2, 268, 60, h - 272);
  }
  setColour(cr, lit(darker(DINER_RED, 0.12)));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 244);
  cairo_line_to(cr, w, 244);
  cairo_move_to(cr, 0, 264);
  cairo_line_to(cr, w, 264);
  setColour(cr, INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The plaque that carries the customer's stars and seal (stage 236..390, 258..288).
  roundedRect(cr, 312, 262, 164, 30, 6);
  fillOutline(cr, lit(CREAM), 2);
  // The register at the right end.
  roundedRect(cr, 560, 196, 72, 50, 6);
  fillOutline(cr, lit(hex(0x4c5a60)), 2);
  roundedRect(cr, 570, 204, 52, 16, 3);
  // Not dimmed, so the display seems to glow in the evening and night frames.
  setColour(cr, hex(0x8de08a));
  cairo_fill(cr);
  text(cr, "$", 596, 217, 12, hex(0x1f4a20), Align::Center);
}

// ---------------------------------------------------------------------------------------
// Tip jar, stars, seals, coins.

void coinFace(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipse(cr, cx, cy, rx, ry);
  fillOutline(cr, GOLD, 1.1);
  // The inner ring is left out on coins too narrow to show it. The coins in the jar, with a radius
  // of 4.5, still get one.
  if (rx > 2.5) {
    ellipse(cr, cx, cy, rx * 0.65, ry * 0.65);
    setColour(cr, darker(GOLD, 0.18));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Frame 0 is an empty jar and frame 8 a full one. The contents are painted first, then the
// translucent glass, the lid and the label over them.
void tipJar(cairo_t* cr, int frame, int w, int h) {
  const double x0 = 6, x1 = w - 6, top = 14, bottom = h - 3;
  // Contents first, seen through the glass.
  const double fill = frame / 8.0;
  if (frame > 0) {
    // At height 82 the level runs from 75 for an empty jar to 20 for a full one. Frame 4 gives
    // 47.5, which lets six rows through the loop below, at y 73 down to 48.
    const double level = bottom - 4 - (bottom - top - 10) * fill;
    cairo_save(cr);
    roundedRect(cr, x0 + 2, top + 2, x1 - x0 - 4, bottom - top - 4, 8);
    cairo_clip(cr);
    // The generator restarts with the same seed for each frame and the rows are built from the
    // bottom up. A fuller jar therefore repeats the pile of the one before and adds to it, so
    // coins don't jump as the jar fills.
    Rng rng(9);
    for (double y = bottom - 6; y > level - 4; y -= 5) {
      for (double x = x0 + 4; x < x1 - 2; x += 9) {
        const double jx = rng.range(-2, 2);
        if (rng.next() < 0.25) {
          roundedRect(cr, x + jx - 4, y - 3, 10, 5, 1);
          fillOutline(cr, hex(0x8fcf7a), 0.9);
        } else {
          coinFace(cr, x + jx, y, 4.5, 2.4);
        }
      }
    }
    cairo_restore(cr);
  }
  roundedRect(cr, x0, top, x1 - x0, bottom - top, 10);
  setColour(cr, hex(0xdff3fb), 0.35);
  cairo_fill_preserve(cr);
  setColour(cr, INK);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  roundedRect(cr, x0 + 4, top - 8, x1 - x0 - 8, 10, 3);
  fillOutline(cr, hex(0x3f8fd0));
  roundedRect(cr, x0 + 8, top + 22, x1 - x0 - 16, 16, 3);
  fillOutline(cr, CREAM, 1.2);
  text(cr, "TIPS", w / 2.0, top + 34, 10, DINER_RED, Align::Center);
  cairo_move_to(cr, x0 + 6, top + 8);
  cairo_line_to(cr, x0 + 6, bottom - 12);
  setColour(cr, WHITE, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Stars: 0-2 won (no seal, bronze, silver or gold); 3-5 and 6-8 the same colours larger,
// steps of the reveal; 9 the flash a reveal starts from; 10-11 a star being lost.
void star(cairo_t* cr, int frame, int w, int h) {
  // Indexed by frame % 3, so the order must stay the same for the final and the enlarged stars.
  const Rgb colours[] = {hex(0xffd93a), BRONZE, SILVER};
  const double cx = w / 2.0, cy = h / 2.0 + 0.5;
  if (frame == 9) {
    setColour(cr, WHITE);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
      // Eight rays, 45 degrees apart, from radius 3 to 8; with the centre at 9 they stay inside
      // the 18-unit cell.
      const double a = i * M_PI / 4;
      cairo_move_to(cr, cx + std::cos(a) * 3, cy + std::sin(a) * 3);
      cairo_line_to(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 8);
    }
    cairo_stroke(cr);
    ellipse(cr, cx, cy, 3, 3);
    setColour(cr, hex(0xfff6b0));
    cairo_fill(cr);
    return;
  }
  if (frame >= 10) {
    // The lost star drops by 1.5 and then 3 units while its opacity falls to 0.8 and 0.4.
    const double fade = frame == 10 ? 0.8 : 0.4;
    starPath(cr, cx, cy + (frame - 9) * 1.5, 7.5);
    // Star, outline and crack are painted opaque into a group and faded once as a whole; faded one
    // by one, the fill would show through the lines. The star's path survives the push, since the
    // current path isn't part of the saved state.
    cairo_push_group(cr);
    fillOutline(cr, hex(0x9a9a9a), 1.2);
    cairo_move_to(cr, cx - 1, 2);
    cairo_line_to(cr, cx + 1.5, 8);
    cairo_line_to(cr, cx - 1.5, 11);
    cairo_line_to(cr, cx + 1, h - 2);
    setColour(cr, INK);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, fade);
    return;
  }
  // Frame 7, for example, has colour 1 and size 2: the large bronze star.
  const int colour = frame % 3, size = frame / 3;  // size 0 final, 1 middle, 2 large
  // The large radius nearly fills the cell, whose half width is 9, so there is little room to grow
  // it further.
  const double r = size == 0 ? 8 : size == 1 ? 8.6 : 8.9;
  starPath(cr, cx, cy, r);
  fillOutline(cr, colours[colour], size == 0 ? 1.3 : 1.6);
  if (size > 0) {
    starPath(cr, cx, cy, r);
    // The white veil is stronger on the larger star, so the reveal goes from bright and big to
    // plain and small.
    setColour(cr, WHITE, size == 2 ? 0.55 : 0.3);
    cairo_fill(cr);
  }
  highlight(cr, cx, cy, 6, 6, 0.8);
}

void seal(cairo_t* cr, int frame, double w, double h) {
  const Rgb colours[] = {BRONZE, SILVER, GOLD};
  const Rgb c = colours[frame];
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
  // A tenth of the radius is the unit for most of the shape, so one drawing serves both sizes: s
  // is 0.95 in the 21x21 cell and 6.5 in the 132x133 one.
  const double s = r / 10;
  // Ribbon tails, then the scalloped rosette.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 2 * s, cy);
    cairo_line_to(cr, cx + side * 7 * s, cy + 10 * s);
    cairo_line_to(cr, cx + side * 4 * s, cy + 9 * s);
    cairo_line_to(cr, cx + side * 2.5 * s, cy + 11 * s);
    cairo_close_path(cr);
    // The lower limit keeps the outline visible on the small seal, where s * 0.9 would give only
    // 0.855.
    fillOutline(cr, DINER_RED, std::max(0.9, s * 0.9));
  }
  const int n = 16;
  cairo_new_path(cr);
  // Points alternate between the full and the 0.86 radius every 11.25 degrees, giving 16 teeth;
  // the last point falls on the first. The centre sits one s higher than the cell's, leaving room
  // for the ribbon.
  for (int i = 0; i <= n * 2; ++i) {
    const double a = i * M_PI / n;
    const double rr = (i % 2 ? 0.86 : 1.0) * r * 0.82;
    const double x = cx + std::cos(a) * rr, y = cy - s + std::sin(a) * rr;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillOutline(cr, c, std::max(1.0, s * 1.1));
  ellipse(cr, cx, cy - s, r * 0.55, r * 0.55);
  fillOutline(cr, lighter(c, 0.3), std::max(0.8, s * 0.8), darker(c, 0.4));
  // Only the large seal has room for the star and the name: its lettering is 10.4 high, while the
  // small one's would be about 1.5.
  if (r > 20) {
    starPath(cr, cx, cy - s, r * 0.36);
    fillOutline(cr, c, s * 0.8, darker(c, 0.45));
    const char* names[] = {"BRONZE", "SILVER", "GOLD"};
    text(cr, names[frame], cx, cy + r * 0.62, r * 0.16, darker(c, 0.5), Align::Center);
  }
  highlight(cr, cx, cy - s, r * 0.75, r * 0.75, 0.7);
}

// These two give the shared drawing the whole-number size parameters that the other sheet
// functions take.
void smallSeal(cairo_t* cr, int frame, int w, int h) { seal(cr, frame, w, h); }
void largeSeal(cairo_t* cr, int frame, int w, int h) { seal(cr, frame, w, h); }

// Frame 0 is the face and frame 1 the same coin turned nearly edge-on, so alternating them looks
// like a spin.
void coin(cairo_t* cr, int frame, int w, int h) {
  if (frame == 0) {
    coinFace(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1.5);
    text(cr, "$", w / 2.0, h / 2.0 + 4, 10, darker(GOLD, 0.45), Align::Center);
    highlight(cr, w / 2.0, h / 2.0, 7, 8, 0.8);
  } else {
    coinFace(cr, w / 2.0, h / 2.0, 3, h / 2.0 - 1.5);
  }
}

// ---------------------------------------------------------------------------------------
// HUD blinkers (50 x 25, 12 frames): lit for the first half, dim for the second.

void blinkerBase(cairo_t* cr, int frame, int w, int h, Rgb colour) {
  const bool lit = frame < 6;
  // The sine is 0 at frames 0 and 5, so the lit half begins and ends at normal size and meets the
  // dim half without a jump. The peak, about 1.057, comes at frames 2 and 3.
  const double pulse = lit ? 1 + 0.06 * std::sin(frame * M_PI / 5) : 1;
  cairo_save(cr);
  // Moving the origin to the centre and back makes the plate swell evenly; a bare scale would push
  // it away from the top left corner. The restore below keeps the pulse off the icon that the
  // caller draws next.
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, pulse, pulse);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 9);
  fillOutline(cr, lit ? colour : mix(colour, hex(0x777777), 0.6), 1.5);
  cairo_restore(cr);
}

void grillAlert(cairo_t* cr, int frame, int w, int h) {
  blinkerBase(cr, frame, w, h, hex(0xf3902b));
  const bool lit = frame < 6;
  // A patty under a flame, then "!".
  ellipse(cr, 15, 16, 9, 4.5);
  fillOutline(cr, pattyColour(lit ? 5 : 6), 1.1);
  // The flame is two curves mirrored about x = 15, from the tip down to the base and back up.
  cairo_move_to(cr, 15, 3.5);
  cairo_curve_to(cr, 21, 8, 19, 12, 15, 12.5);
  cairo_curve_to(cr, 11, 12, 9, 8, 15, 3.5);
  fillOutline(cr, lit ? hex(0xffe04a) : hex(0xbba860), 1);
  text(cr, "!", 36, 19, 16, lit ? WHITE : hex(0xdddddd), Align::Center, 1.1);
}

void doorbell(cairo_t* cr, int frame, int w, int h) {
  blinkerBase(cr, frame, w, h, DINER_TEAL);
  const bool lit = frame < 6;
  // Angles in radians, one per frame, so the table must be as long as the sheet. The bell swings
  // about 20 degrees each way while lit and hangs still while dim.
  const double swing[] = {-0.35, -0.15, 0.15, 0.35, 0.15, -0.15, 0, 0, 0, 0, 0, 0};
  cairo_save(cr);
  // The origin moves to the top of the bell, so that it turns about its hanging point. The shapes
  // up to the restore are relative to that point.
  cairo_translate(cr, w / 2.0, 4);
  cairo_rotate(cr, swing[frame]);
  cairo_move_to(cr, -7, 14);
  cairo_curve_to(cr, -7, 2, 7, 2, 7, 14);
  cairo_line_to(cr, 9, 16);
  cairo_line_to(cr, -9, 16);
  cairo_close_path(cr);
  fillOutline(cr, lit ? GOLD : hex(0xb8a76a), 1.2);
  ellipse(cr, 0, 18, 2.4, 2.4);
  fillOutline(cr, lit ? GOLD : hex(0xb8a76a), 1);
  cairo_restore(cr);
  if (lit) {
    setColour(cr, WHITE);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
      // Drops the current point, so that no line is drawn from it to the start of the arc.
      cairo_new_sub_path(cr);
      if (side < 0) cairo_arc(cr, w / 2.0, 12, 13, M_PI * 0.85, M_PI * 1.15);
      else cairo_arc(cr, w / 2.0, 12, 13, -M_PI * 0.15, M_PI * 0.15);
      cairo_stroke(cr);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Fireworks (76 x 84, 14 frames): a rocket climbs, bursts and fades.

void fireworks(cairo_t* cr, int frame, int w, int h) {
  const double cx = w / 2.0, cy = 34;
  const Rgb colours[] = {hex(0xffd93a), hex(0xff6b5a), hex(0x5ad1ff), hex(0x9cf06a)};
  if (frame < 4) {
    // The rocket is at 78, 64, 50 and 36, ending just below the burst centre at 34. Its trail is
    // as long as one step, so it reaches back to the previous position.
    const double y = h - 6 - frame * 14;
    cairo_move_to(cr, cx, y + 14);
    cairo_line_to(cr, cx, y);
    setColour(cr, hex(0xffe9a0), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, cx, y, 2.5, 2.5);
    setColour(cr, WHITE);
    cairo_fill(cr);
    return;
  }
  const double t = (frame - 4) / 9.0;  // 0 at the burst, 1 at the last spark
  // The square root makes the burst shoot out and then slow down: 8 at first, about 16.7 one frame
  // later, 34 at the end.
  const double r = 8 + 26 * std::sqrt(t);
  // Full strength up to frame 9, then 0.8, 0.6, 0.4 and 0.2, so the last frame is still faintly
  // visible.
  const double alpha = frame < 10 ? 1 : 1 - (frame - 9) * 0.2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const Rgb c = colours[i % 4];
    // From frame 8 on the inner end moves outwards, turning long spokes into short tails behind
    // the sparks.
    const double inner = r * (frame < 8 ? 0.2 : 0.6);
    cairo_move_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner + t * 6);
    // The outer end sinks faster than the inner one, so the rays droop as if falling. At the last
    // frame the lowest spark is centred at 78, still inside the height of 84.
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r + t * 10);
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, frame < 8 ? 2.6 : 1.8);
    cairo_stroke(cr);
    ellipse(cr, cx + std::cos(a) * r, cy + std::sin(a) * r + t * 10, 1.8, 1.8);
    setColour(cr, WHITE, alpha);
    cairo_fill(cr);
  }
  // The white core shrinks from 6 to 5 to 4 and is then gone.
  if (frame < 7) {
    ellipse(cr, cx, cy, 6 - (frame - 4), 6 - (frame - 4));
    setColour(cr, WHITE, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

// The one JPEG: four opaque frames of painted scenery.
[[maybe_unused]] static const bool backdropRegistered = addImage(
    sheetImage("order_backdrop_sheet", "order_backdrop_sheet.jpg", 640, 320, 4, backdrop));
// The numbers are the frame's width and height and the frame count. Raising a count also means
// extending the tables and formulas that its function indexes by frame, such as the fill of the
// jar, which is full at frame 8.
ARTGEN_SHEET("order_tipjar_sheet", 60, 82, 9, tipJar);
ARTGEN_SHEET("order_star_sheet", 18, 18, 12, star);
ARTGEN_SHEET("order_seal_sheet", 21, 21, 3, smallSeal);
ARTGEN_SHEET("order_largeseal_sheet", 132, 133, 3, largeSeal);
ARTGEN_SHEET("order_coin_sheet", 17, 21, 2, coin);
ARTGEN_SHEET("hud_grillalert_sheet", 50, 25, 12, grillAlert);
ARTGEN_SHEET("hud_doorbell_sheet", 50, 25, 12, doorbell);
ARTGEN_SHEET("fireworks_sheet", 76, 84, 14, fireworks);

}  // namespace artgen
