/*
 * Paints burger ingredients with cairo: buns and plain toppings, toppings with falling, landing
 * and bin frames, the two halves of a patty at nine cooking stages, sauce bottles and squirts. A
 * string id picks the painter: drawPlainTopping and drawAnimatedTopping compare it and hand over
 * to a helper in the unnamed namespace, while the sauces share one colour table. Shapes are built
 * as a path, then filled and outlined, with details laid over them, so call order is stacking
 * order. Coordinates are largely fixed numbers for particular frame sizes, which is why painters
 * leave the height unused. drawFoodIcon reuses these painters, bottle excepted, on a scratch
 * surface and fits the result into a box.
 */
#include "Food.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Registry.h"

namespace artgen {

namespace {

using namespace palette;

constexpr Rgb LETTUCE = hex(0x6cc24a);
constexpr Rgb TOMATO = hex(0xe5392b);
constexpr Rgb ONION = hex(0xf7eef2);
constexpr Rgb ONION_RING = hex(0xb27ab8);
constexpr Rgb PICKLE = hex(0x86b33c);
constexpr Rgb FRIED = hex(0xe0a23a);
constexpr Rgb CHEESE = hex(0xffbd2e);
constexpr Rgb SWISS = hex(0xfbe69a);
constexpr Rgb PEPPERJACK = hex(0xfff3dc);
constexpr Rgb BACON = hex(0xc4452f);
constexpr Rgb BACON_FAT = hex(0xf6c3a6);
constexpr Rgb MUSHROOM = hex(0xa3714c);
constexpr Rgb MUSHROOM_FLESH = hex(0xefdcbc);
constexpr Rgb JALAPENO = hex(0x3f9a2c);
constexpr Rgb EGG_WHITE = hex(0xfffcf2);
constexpr Rgb YOLK = hex(0xffb21c);

// The single list of sauces. isSauce and sauceColour both read it, so an id added here is at once
// treated as a sauce by foodColour and drawFoodIcon; the letter on its bottle comes from a
// separate table in drawSauceBottle.
const std::map<std::string, Rgb>& sauceColours() {
  static const std::map<std::string, Rgb> c = {{"ketchup", hex(0xd8261c)},
                                               {"mustard", hex(0xf5c916)},
                                               {"mayo", hex(0xfbf7e8)},
                                               {"bbq", hex(0x6e2c12)},
                                               {"awesome", hex(0xd64d9c)}};
  return c;
}

Rgb sauceColour(const std::string& id) {
  // An id that is not in the table gets tomato red instead of an error.
  auto it = sauceColours().find(id);
  return it == sauceColours().end() ? TOMATO : it->second;
}

// Landing frames run far left ... centre ... far right; gives -5 .. 5.
int landingOffset(int frame, int centre) {
  // With centre 5, frame 2 gives -3; with centre 10, as the sauces use it, frame 13 gives 3.
  const int o = frame - centre;
  // Callers multiply the offset into shifts and droops, so the clamp also bounds how far a picture
  // can move for a frame number outside the run.
  return std::clamp(o, -5, 5);
}

// ---------------------------------------------------------------------------------------
// Plain toppings and buns.

void bunHeel(cairo_t* cr, int w, int) {
  // The heel seen a little from above: a pale cut face on a rounded, toasted base.
  const double x0 = 4, x1 = w - 4, cx = w / 2.0, face = 18;
  cairo_move_to(cr, x0, face);
  cairo_line_to(cr, x0, 30);
  // The control points lie at y 46 but the curve only reaches 0.25 * 30 + 0.75 * 46 = 42, which is
  // the lowest point of the heel.
  cairo_curve_to(cr, x0, 46, x1, 46, x1, 30);
  cairo_line_to(cr, x1, face);
  cairo_close_path(cr);
  fillOutline(cr, BUN);
  // Drawn after the base so that the oval covers the straight top edge at y 18 and turns it into a
  // rim seen from above.
  ellipse(cr, cx, face, (x1 - x0) / 2, 6);
  fillOutline(cr, BUN_LIGHT);
  // The seed is a constant, so the crumbs do not depend on anything passed in.
  Rng rng(3);
  for (int i = 0; i < 14; ++i) {
    ellipse(cr, cx + rng.range(-34, 34), face + rng.range(-3, 3), 1.2, 0.7);
    setColour(cr, darker(BUN_LIGHT, 0.15));
    cairo_fill(cr);
  }
  highlight(cr, x0 + 24, 36, 18, 8, 0.55);
}

void bunTop(cairo_t* cr, int w, int) {
  const double x0 = 3, x1 = w - 3, base = 41;
  cairo_move_to(cr, x0, base);
  // Dome peak: 0.25 * 41 + 0.75 * 4 = 13.25. Raising or lowering the control points moves it, and
  // the seed positions below have to follow.
  cairo_curve_to(cr, x0 - 1, 4, x1 + 1, 4, x1, base);
  cairo_curve_to(cr, x1, base + 5, x0, base + 5, x0, base);
  cairo_close_path(cr);
  fillOutline(cr, BUN);
  // Toasted underside.
  cairo_move_to(cr, x0 + 2, base - 1);
  cairo_curve_to(cr, x0 + 10, base + 4, x1 - 10, base + 4, x1 - 2, base - 1);
  setColour(cr, BUN_LIGHT);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  highlight(cr, w / 2.0, 30, 36, 22, 0.75);
  // Seeds on the dome, clear of its outline (the top of the dome is near y 13).
  const double seeds[][2] = {{28, 21}, {41, 17}, {55, 18}, {67, 22}, {34, 29},
                             {48, 26}, {62, 30}, {20, 32}, {75, 33}};
  for (const auto& s : seeds) {
    // Seed x values are laid out for a picture 91 wide and stretch with w; the y values stay as
    // they are because the dome's height does not depend on w.
    ellipse(cr, s[0] * w / 91.0, s[1], 3.2, 1.8);
    fillOutline(cr, SESAME, 0.9);
  }
}

void lettuce(cairo_t* cr, int w, int) {
  // A ruffled leaf: a gently waving top edge and rounded frills hanging below.
  const double x0 = 2, x1 = w - 2;
  const int frills = 7;
  const double fw = (x1 - x0) / frills;
  // Traces the leaf clockwise: along the wavy top from left to right, then back along the frills.
  // It only builds the path and starts with a new one, so the same shape can serve first as the
  // fill and then as a clip.
  auto outline = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + inset, 24);
    for (int i = 0; i <= 32; ++i) {
      const double t = i / 32.0;
      // Four full waves over the width, 8 of the 32 segments to each. With no inset the edge
      // swings between y 9.5 and 14.5.
      cairo_line_to(cr, x0 + inset + (x1 - x0 - 2 * inset) * t,
                    12 + inset - 2.5 * std::sin(t * 4 * 2 * M_PI));
    }
    // Runs from the last frill to the first because the pen stands at the right end of the top
    // edge; each curve starts where the one before ended.
    for (int i = frills - 1; i >= 0; --i) {
      const double cx = x0 + fw * (i + 0.5);
      // Alternating depths of 8 and 11 make the hem uneven. A curve reaches three quarters of its
      // depth, so the frills end at y 31 and 33.25.
      const double depth = 8 + (i % 2) * 3 - inset;
      cairo_curve_to(cr, cx + fw * 0.5, 25 + depth, cx - fw * 0.5, 25 + depth,
                     x0 + fw * i + (i == 0 ? inset : 0), 25);
    }
    cairo_close_path(cr);
  };
  outline(0);
  fillOutline(cr, LETTUCE);
  // A darker fold along the frills, a pale crisp edge on top, slanting veins.
  cairo_save(cr);
  outline(0);
  // The fold ovals reach down to y 34 and 36, past the frills' ends, so they are cut to the leaf's
  // own shape.
  cairo_clip(cr);
  for (int i = 0; i < frills; ++i) {
    const double cx = x0 + fw * (i + 0.5);
    ellipse(cr, cx, 30 + (i % 2) * 2, fw * 0.42, 4);
    setColour(cr, darker(LETTUCE, 0.16));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  for (int i = 0; i <= 32; ++i) {
    const double t = i / 32.0;
    // The same wave as the top edge, 2.5 lower, so the pale line follows the rim just inside it.
    const double x = x0 + 3 + (x1 - x0 - 6) * t, y = 14.5 - 2.5 * std::sin(t * 4 * 2 * M_PI);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  setColour(cr, lighter(LETTUCE, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  setColour(cr, lighter(LETTUCE, 0.4));
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < frills; ++i) {
    const double x = x0 + fw * (i + 0.5);
    // The veins are gathered as separate pieces of one path and stroked together after the loop.
    cairo_move_to(cr, x - 3, 16);
    cairo_curve_to(cr, x - 1, 21, x + 1, 25, x + 3, 30);
  }
  cairo_stroke(cr);
}

void tomato(cairo_t* cr, int w, int) {
  const double cx = w / 2.0, cy = 21, rx = w / 2.0 - 3, ry = 9, depth = 6;
  // Side wall, then the cut face.
  cairo_move_to(cr, cx - rx, cy);
  cairo_line_to(cr, cx - rx, cy + depth);
  // The unit circle is scaled into an ellipse only while the arc is added. Cairo's save and
  // restore leave the path alone, so the arc stays, while the outline is later stroked with a pen
  // that is not stretched.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + depth);
  cairo_scale(cr, rx, ry);
  // From pi back to 0 passes pi/2, which points down on a y-down canvas: this is the front half of
  // the rim, drawn from left to right.
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, cy);
  cairo_close_path(cr);
  fillOutline(cr, darker(TOMATO, 0.15));
  ellipse(cr, cx, cy, rx, ry);
  fillOutline(cr, TOMATO);
  ellipse(cr, cx, cy, rx - 5, ry - 2.5);
  setColour(cr, hex(0xf46a4d));
  cairo_fill(cr);
  // Seed chambers.
  for (int i = 0; i < 4; ++i) {
    // Chambers sit at 45, 135, 225 and 315 degrees, scaled by rx and ry separately so that they
    // follow the slice's perspective.
    const double a = M_PI / 4 + i * M_PI / 2;
    const double sx = cx + std::cos(a) * rx * 0.5, sy = cy + std::sin(a) * ry * 0.45;
    ellipse(cr, sx, sy, rx * 0.16, ry * 0.22);
    setColour(cr, hex(0xffb35c));
    cairo_fill(cr);
    ellipse(cr, sx, sy, 1.4, 0.9);
    setColour(cr, hex(0xfff0b0));
    cairo_fill(cr);
  }
  highlight(cr, cx, cy, rx, ry, 0.6);
}

void onion(cairo_t* cr, int w, int) {
  const double cx = w / 2.0, cy = 21, rx = w / 2.0 - 3, ry = 8;
  // A darker copy 3 lower shows below the face as the thickness of the slice.
  ellipse(cr, cx, cy + 3, rx, ry);
  fillOutline(cr, darker(ONION, 0.12));
  ellipse(cr, cx, cy, rx, ry);
  fillOutline(cr, ONION);
  setColour(cr, ONION_RING);
  cairo_set_line_width(cr, 1.6);
  for (int i = 1; i <= 3; ++i) {
    // Rings at 78, 56 and 34 percent of the slice's radii. They and the rim stroke after the loop
    // use the colour set above.
    ellipse(cr, cx, cy, rx * (1 - i * 0.22), ry * (1 - i * 0.22));
    cairo_stroke(cr);
  }
  ellipse(cr, cx, cy, rx - 1.8, ry - 1.6);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  highlight(cr, cx, cy, rx, ry, 0.8);
}

void pickle(cairo_t* cr, int w, int) {
  const double xs[] = {15, 33, 51, 69};
  const double ys[] = {17, 15, 17, 15};
  for (int i = 0; i < 4; ++i) {
    // Chip centres are laid out for a width of 84. They are 18 apart with a radius of 13, so each
    // chip after the first overlaps its left neighbour by 8.
    const double x = xs[i] * w / 84.0, y = ys[i];
    ellipse(cr, x, y + 2, 13, 6.5);
    fillOutline(cr, darker(PICKLE, 0.3));
    ellipse(cr, x, y, 13, 6.5);
    fillOutline(cr, PICKLE);
    ellipse(cr, x, y, 9, 4.2);
    setColour(cr, lighter(PICKLE, 0.35));
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      ellipse(cr, x + std::cos(a) * 4.5, y + std::sin(a) * 2, 0.9, 0.7);
      setColour(cr, hex(0xf1f5c8));
      cairo_fill(cr);
    }
  }
}

void onionRing(cairo_t* cr, int w, int) {
  const double cx = w / 2.0, cy = 19, rx = w / 2.0 - 3, ry = 11;
  // Thickness below, then the ring.
  ellipse(cr, cx, cy + 5, rx, ry);
  // The hole moves down by 3 where the outside moves by 5, so a strip of the dark layer stays
  // visible inside the upper ring's hole.
  ellipse(cr, cx, cy + 3, rx * 0.48, ry * 0.42);
  // Both ellipses are in one path; even-odd makes the inner one a hole whichever way it is wound.
  // The rule stays set on the context, so it is put back to winding after the second ring.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillOutline(cr, darker(FRIED, 0.25));
  ellipse(cr, cx, cy, rx, ry);
  ellipse(cr, cx, cy, rx * 0.48, ry * 0.42);
  fillOutline(cr, FRIED);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Rng rng(11);
  for (int i = 0; i < 26; ++i) {
    // The hole ends at 0.48 of rx and 0.42 of ry, so starting at 0.6 keeps the crumbs on the
    // batter.
    const double a = rng.range(0, 2 * M_PI), r = rng.range(0.6, 0.92);
    ellipse(cr, cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r, 1.3, 0.9);
    setColour(cr, i % 2 ? lighter(FRIED, 0.45) : darker(FRIED, 0.2));
    cairo_fill(cr);
  }
  highlight(cr, cx, cy, rx, ry, 0.7);
}

// ---------------------------------------------------------------------------------------
// Melting and sizzling toppings (101 x 99 frames).

// A cheese slice. `o` is the landing offset (-5..5), `flat` draws it falling.
void cheeseSlice(cairo_t* cr, Rgb colour, int kind, int o, bool flat, bool inBin) {
  const double cx = 50.5;
  if (flat) {
    const double cy = inBin ? 52 : 50;
    cairo_move_to(cr, cx - 40, cy);
    cairo_line_to(cr, cx - 2, cy - 11);
    cairo_line_to(cr, cx + 40, cy - 1);
    cairo_line_to(cr, cx + 2, cy + 11);
    cairo_close_path(cr);
    fillOutline(cr, colour);
    // The visible front edge: the slice's two lower sides, repeated 3 further down and closed into
    // a band.
    cairo_move_to(cr, cx - 40, cy);
    cairo_line_to(cr, cx - 40, cy + 3);
    cairo_line_to(cr, cx + 2, cy + 14);
    cairo_line_to(cr, cx + 40, cy + 2);
    cairo_line_to(cr, cx + 40, cy - 1);
    cairo_line_to(cr, cx + 2, cy + 11);
    cairo_close_path(cr);
    fillOutline(cr, darker(colour, 0.18), 1.2);
  } else {
    // Draped over the stack: the side it overhangs droops further.
    // Wider than the stack, so that the corners show past the next layer.
    const double top = 47, left = cx - 48, right = cx + 48;
    // Only the overhanging corner grows. At o = -5 the left one hangs 17 + 5 * 2.2 = 28 below the
    // top and the right one stays at 17; at o = 0 both are 17.
    const double dropL = 17 + std::max(0, -o) * 2.2, dropR = 17 + std::max(0, o) * 2.2;
    cairo_move_to(cr, left + 4, top);
    cairo_line_to(cr, right - 4, top);
    cairo_curve_to(cr, right + 1, top + 1, right + 1, top + dropR * 0.6, right - 2, top + dropR);
    cairo_line_to(cr, right - 8, top + 6);
    cairo_curve_to(cr, cx + 20, top + 12, cx + 14, top + 15, cx + 8, top + 10);
    cairo_curve_to(cr, cx, top + 20, cx - 6, top + 18, cx - 10, top + 10);
    cairo_curve_to(cr, cx - 18, top + 13, cx - 26, top + 12, left + 8, top + 6);
    cairo_line_to(cr, left + 2, top + dropL);
    cairo_curve_to(cr, left - 1, top + dropL * 0.6, left - 1, top + 1, left + 4, top);
    cairo_close_path(cr);
    fillOutline(cr, colour);
    cairo_move_to(cr, left + 10, top + 2.5);
    cairo_line_to(cr, right - 10, top + 2.5);
    setColour(cr, WHITE, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // Centre line for the holes and specks. The flat values repeat the cy used for the slice above,
  // so moving the slice means changing both.
  const double baseY = flat ? (inBin ? 52 : 50) : 52;
  if (kind == 1) {  // Swiss holes
    const double holes[][3] = {{-22, 0, 4}, {4, -3, 5}, {22, 2, 3.5}, {-6, 5, 3}};
    for (const auto& h : holes) {
      ellipse(cr, cx + h[0], baseY + h[1] * 0.6, h[2], h[2] * 0.55);
      fillOutline(cr, darker(colour, 0.16), 0.8, darker(colour, 0.4));
    }
  } else if (kind == 2) {  // pepper jack specks
    Rng rng(5);
    for (int i = 0; i < 18; ++i) {
      // Draped cheese shows a shallower front, so the vertical scatter shrinks from -5..6 to
      // -3..3.6. The random draws are the same either way, which keeps each speck's x in all
      // frames.
      const double x = cx + rng.range(-30, 30), y = baseY + rng.range(-5, 6) * (flat ? 1 : 0.6);
      ellipse(cr, x, y, 1.3, 0.9);
      setColour(cr, i % 2 ? hex(0xd93b22) : hex(0x3e9a2e));
      cairo_fill(cr);
    }
  }
}

// One wavy ribbon. The lower edge is the upper one moved down by thick, so the height is the same
// all along; phase shifts the three waves so that neighbouring strips do not run in step.
void baconStrip(cairo_t* cr, double x0, double x1, double y, double thick, double amp,
                double phase) {
  const int steps = 40;
  auto wave = [&](double t) { return amp * std::sin(t * 3 * 2 * M_PI + phase); };
  cairo_move_to(cr, x0, y + wave(0));
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps;
    cairo_line_to(cr, x0 + (x1 - x0) * t, y + wave(t));
  }
  // Backwards, so that the outline continues from the right end and closes at the left.
  for (int i = steps; i >= 0; --i) {
    const double t = double(i) / steps;
    cairo_line_to(cr, x0 + (x1 - x0) * t, y + thick + wave(t));
  }
  cairo_close_path(cr);
  fillOutline(cr, BACON);
  // Fat streak.
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    // The streak follows the strip's wave a little above its middle and stops 3 short of both
    // ends: for thick = 8 it runs 3.6 below the upper edge and is 2.24 wide.
    const double x = x0 + 3 + (x1 - x0 - 6) * t, yy = y + thick * 0.45 + wave(t);
    if (i == 0) cairo_move_to(cr, x, yy);
    else cairo_line_to(cr, x, yy);
  }
  setColour(cr, BACON_FAT);
  cairo_set_line_width(cr, thick * 0.28);
  cairo_stroke(cr);
}

// Frame 12 is the bin and frame 6 the fall, both without an offset; other frames are landings and
// use o.
void bacon(cairo_t* cr, int frame, int o) {
  if (frame == 12) {  // a pile in the bin
    baconStrip(cr, 12, 88, 38, 8, 2.5, 0);
    baconStrip(cr, 8, 84, 48, 8, 2.5, 1.3);
    baconStrip(cr, 14, 92, 58, 8, 2.5, 2.4);
    return;
  }
  if (frame == 6) {
    baconStrip(cr, 10, 90, 42, 8, 3, 0.4);
    baconStrip(cr, 12, 92, 52, 8, 3, 1.9);
    return;
  }
  // Longer than the stack is wide: the ends stick out past the next layer.
  const double shift = o * 1.0;
  // The strips slide in opposite directions, so they fan out as the landing gets worse: for o = 2
  // they span 4..98 and 3..97, for o = 0 2..96 and 5..99.
  baconStrip(cr, 2 + shift, 96 + shift, 46, 7.5, 2.2, 0.2);
  baconStrip(cr, 5 - shift, 99 - shift, 53, 7.5, 2.2, 1.7);
  // Sizzle.
  setColour(cr, WHITE, 0.7);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * 20 + o;
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x - 3, 36, x + 3, 34, x, 30);
  }
  cairo_stroke(cr);
}

// Draws one slice around the point where cap and stem meet. Position, angle and size apply only
// while the path is built; restoring before the fill keeps the outline at its given width whatever
// s is.
void mushroomSlice(cairo_t* cr, double x, double y, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  // Cap dome with the stem below, as a cut slice shows them.
  cairo_move_to(cr, -9, 0);
  cairo_curve_to(cr, -9, -9, 9, -9, 9, 0);
  cairo_line_to(cr, 3.5, 0);
  cairo_line_to(cr, 3, 6);
  cairo_line_to(cr, -3, 6);
  cairo_line_to(cr, -3.5, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillOutline(cr, MUSHROOM_FLESH, 1.3);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -9, 0);
  cairo_curve_to(cr, -9, -9, 9, -9, 9, 0);
  // Returns below the dome's curve, leaving a crescent for the brown skin. At its middle it spans
  // -6.75 to about -4.1 before scaling, and the pale flesh stays visible under it.
  cairo_curve_to(cr, 7, -5.5, -7, -5.5, -9, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillOutline(cr, MUSHROOM, 1.1);
}

void mushrooms(cairo_t* cr, int frame, int o) {
  if (frame == 12) {
    // Rows run from the bottom up, so the higher slices are painted over the lower ones.
    const double pile[][3] = {{24, 62, -0.3}, {44, 64, 0.2}, {64, 62, -0.1}, {80, 64, 0.35},
                              {34, 50, 0.25}, {54, 50, -0.25}, {72, 52, 0.1}, {46, 40, 0.05}};
    for (const auto& p : pile) mushroomSlice(cr, p[0], p[1], 1.25, p[2]);
    return;
  }
  if (frame == 6) {
    const double fall[][3] = {{26, 50, -0.4}, {46, 46, 0.3}, {64, 52, -0.2}, {80, 47, 0.5}};
    for (const auto& p : fall) mushroomSlice(cr, p[0], p[1], 1.15, p[2]);
    return;
  }
  const double land[][3] = {{20, 54, -0.25}, {37, 52, 0.15}, {54, 54, -0.1}, {70, 52, 0.2},
                            {84, 55, 0.3}};
  // A full miss of 5 moves the whole row by 7.
  for (const auto& p : land) mushroomSlice(cr, p[0] + o * 1.4, p[1], 1.1, p[2]);
}

void jalapenoRing(cairo_t* cr, double x, double y, double s) {
  // The dark copy below gives the ring its thickness; all distances scale with s, the outline
  // widths do not.
  ellipse(cr, x, y + 1.5 * s, 7 * s, 4.5 * s);
  fillOutline(cr, darker(JALAPENO, 0.3), 1.2);
  ellipse(cr, x, y, 7 * s, 4.5 * s);
  fillOutline(cr, JALAPENO, 1.2);
  ellipse(cr, x, y, 4.3 * s, 2.6 * s);
  setColour(cr, hex(0xc9e78a));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    // Three seeds 1.6 * s apart, with the middle one lifted so that they do not form a straight
    // row.
    ellipse(cr, x - 1.6 * s + k * 1.6 * s, y + (k == 1 ? -0.8 : 0.6) * s, 0.9 * s, 0.6 * s);
    setColour(cr, hex(0xfffbe0));
    cairo_fill(cr);
  }
}

void jalapenos(cairo_t* cr, int frame, int o) {
  if (frame == 12) {
    const double pile[][2] = {{22, 63}, {38, 64}, {54, 63}, {70, 64}, {84, 62}, {30, 54},
                              {46, 53}, {62, 54}, {78, 53}, {40, 44}, {58, 44}};
    for (const auto& p : pile) jalapenoRing(cr, p[0], p[1], 1.2);
    return;
  }
  if (frame == 6) {
    const double fall[][2] = {{24, 48}, {44, 53}, {60, 45}, {78, 51}};
    for (const auto& p : fall) jalapenoRing(cr, p[0], p[1], 1.4);
    return;
  }
  const double land[][2] = {{20, 54}, {40, 51}, {60, 54}, {80, 51}};
  for (const auto& p : land) jalapenoRing(cr, p[0] + o * 1.4, p[1], 1.4);
}

void friedEgg(cairo_t* cr, int frame, int o) {
  // Only landing frames move sideways, by one unit for each step of o.
  const double cx = 50.5 + (frame == 12 || frame == 6 ? 0 : o * 1.0);
  const double cy = frame == 12 ? 54 : frame == 6 ? 49 : 51;
  const double rx = frame == 12 ? 40 : 38, ry = frame == 12 ? 13 : 10;
  const int n = 14;
  // Created anew with the same seed in each call, so the ragged edge does not change from frame to
  // frame.
  Rng rng(23);
  cairo_new_path(cr);
  for (int i = 0; i <= n; ++i) {
    const double a = i * 2 * M_PI / n;
    const double wob = 1 + 0.12 * std::sin(i * 2.3) + (i < n ? rng.range(-0.04, 0.04) : 0);
    double y = cy + std::sin(a) * ry * wob;
    // Draped frames hang a little over the stack's edge.
    if (frame != 6 && frame != 12 && std::sin(a) > 0.3) y += 3;
    const double x = cx + std::cos(a) * rx * wob;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillOutline(cr, EGG_WHITE);
  // In landing frames the yolk is pulled back against the white's shift. At o = 5 the white's
  // centre is 55.5 and the yolk's is 52.5, so the yolk stays closer to the middle of the stack.
  const double yx = cx + (frame == 6 || frame == 12 ? 3 : -o * 0.6);
  ellipse(cr, yx, cy - 1.5, 11, 6.5);
  fillOutline(cr, YOLK, 1.4);
  highlight(cr, yx, cy - 1.5, 11, 6.5, 0.85);
}

// ---------------------------------------------------------------------------------------
// Patties.

// How strongly the grate has marked a side, by stage: none while raw, faint when rare,
// bold from medium on.
double markStrength(int stage) {
  // One entry for each stage 0 to 8. The last is lower again because burnt meat is nearly as dark
  // as the marks.
  static const double k[] = {0, 0, 0, 0.32, 0.5, 0.7, 0.8, 0.85, 0.55};
  return k[std::clamp(stage, 0, 8)];
}

// The face's outline: an oval with a slightly hand-pressed wobble.
void pattyFacePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  const int n = 28;
  for (int i = 0; i <= n; ++i) {
    const double a = i * 2 * M_PI / n;
    // The wobble comes from the point's index and not from random numbers, so the same radii give
    // the same outline. drawPattyTop relies on this when it clips to a face it has already filled.
    const double wob = 1 + 0.022 * std::sin(i * 3.7) + 0.012 * std::cos(i * 5.3);
    const double x = cx + std::cos(a) * rx * wob, y = cy + std::sin(a) * ry * wob;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void grillMarks(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, int stage) {
  const double k = markStrength(stage);
  if (k <= 0) return;
  cairo_save(cr);
  // The clip is slightly smaller than the face, so the bars, which run the full height, end before
  // the rim.
  ellipse(cr, cx, cy, rx - 4, ry - 2.5);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -2; i <= 2; ++i) {
    const double x = cx + i * 15;
    cairo_move_to(cr, x - 7, cy - ry);
    cairo_line_to(cr, x + 7, cy + ry);
  }
  setColour(cr, mix(base, hex(0x1a0e08), 0.75), k);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  // The preserving stroke keeps the bars in the path and restoring the state does not drop them,
  // so they are cleared here before the next clip ellipse is added.
  cairo_new_path(cr);
  // A thin lighter edge beside each mark, where the bar left caramelised meat.
  cairo_save(cr);
  ellipse(cr, cx, cy, rx - 4, ry - 2.5);
  cairo_clip(cr);
  for (int i = -2; i <= 2; ++i) {
    const double x = cx + i * 15 + 2.6;
    cairo_move_to(cr, x - 7, cy - ry);
    cairo_line_to(cr, x + 7, cy + ry);
  }
  // Scaled with the mark itself: at stage 5 the bars have an opacity of 0.7 and this edge 0.315.
  setColour(cr, lighter(base, 0.18), k * 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

const std::vector<std::string>& toppingIds() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> ids = {
      "bun_heel", "bun_top", "lettuce", "tomato",    "onion",     "pickle",     "patty",
      "cheese",   "ketchup", "mustard", "mayo",      "bacon",     "bbq",        "swiss",
      "mushrooms", "awesome", "pepperjack", "onionring", "jalapenos", "egg"};
  return ids;
}

bool isSauce(const std::string& id) { return sauceColours().count(id) > 0; }

bool isAnimated(const std::string& id) {
  // These are the ids drawAnimatedTopping has a branch for, and the two have to change together.
  // Sauces answer false although they have frames, so callers test isSauce as well.
  return id == "cheese" || id == "swiss" || id == "pepperjack" || id == "bacon" ||
         id == "mushrooms" || id == "jalapenos" || id == "egg";
}

Rgb pattyColour(int stage) {
  // Raw pink, greying pink, golden-tan (rare), tan-brown, brown (medium), deep brown,
  // dark chocolate (well done), charcoal (burnt).
  static const Rgb stages[] = {hex(0xe0606f), hex(0xdc5f6c), hex(0xc4615c),
                               hex(0xb8704a), hex(0xa8683c), hex(0x8c512c),
                               hex(0x71401f), hex(0x552e16), hex(0x2c1f1a)};
  // Stages outside 0..8 take the nearest end instead of reading past the table.
  return stages[std::clamp(stage, 0, 8)];
}

// One representative colour for an id. Sauces are answered from their own table first, "patty"
// counts as medium, and an unknown id gives a neutral grey. The patty stages 3, 5 and 7 match
// those in drawFoodIcon.
Rgb foodColour(const std::string& id) {
  static const std::map<std::string, Rgb> c = {
      {"bun_heel", BUN},       {"bun_top", BUN},        {"lettuce", LETTUCE},
      {"tomato", TOMATO},      {"onion", ONION_RING},   {"pickle", PICKLE},
      {"patty", pattyColour(5)}, {"rare", pattyColour(3)}, {"medium", pattyColour(5)},
      {"welldone", pattyColour(7)}, {"cheese", CHEESE}, {"bacon", BACON},
      {"swiss", SWISS},        {"mushrooms", MUSHROOM}, {"pepperjack", hex(0xf3e2c0)},
      {"onionring", FRIED},    {"jalapenos", JALAPENO}, {"egg", YOLK}};
  if (isSauce(id)) return sauceColour(id);
  auto it = c.find(id);
  return it == c.end() ? hex(0x999999) : it->second;
}

void drawPattyTop(cairo_t* cr, int stage, int w, int) {
  stage = std::clamp(stage, 0, 8);
  const Rgb c = pattyColour(stage);
  // The face covers y 4 to 40 whatever height is passed; only its width follows w.
  const double cx = w / 2.0, cy = 22, rx = w / 2.0 - 2, ry = 18;
  // The face, a touch lighter in the middle than at its edge, which cooks first.
  pattyFacePath(cr, cx, cy, rx, ry);
  const Rgb mid = stage <= 2 ? lighter(c, 0.08) : lighter(c, 0.06);
  const Rgb edge = stage <= 1 ? darker(c, 0.06) : darker(c, 0.2);
  cairo_pattern_t* face = radialGradient(cx - 6, cy - 4, 4, cx, cy, rx, mid, edge);
  // Holds the plain stage colour at three quarters of the way out, so the darkening is confined to
  // the outer quarter of the radius.
  cairo_pattern_add_color_stop_rgb(face, 0.75, c.r, c.g, c.b);
  fillOutline(cr, face);
  // A meat that starts to cook greys from its rim inwards.
  if (stage == 2) {
    cairo_save(cr);
    pattyFacePath(cr, cx, cy, rx, ry);
    // The stroke is 5 wide and centred 1 inside the rim, so without the clip it would spill over
    // the outline.
    cairo_clip(cr);
    ellipse(cr, cx, cy, rx - 1, ry - 1);
    setColour(cr, hex(0x9c6a58), 0.5);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  grillMarks(cr, cx, cy, rx, ry, c, stage);
  // Texture: pale fat flecks in raw meat, dark pits and crumbs once seared.
  Rng rng(101);
  cairo_save(cr);
  pattyFacePath(cr, cx, cy, rx - 2, ry - 1.5);
  cairo_clip(cr);
  for (int i = 0; i < 26; ++i) {
    // The square root spreads the flecks evenly over the area; a plain radius would crowd them at
    // the centre. A draw of 0.25 lands at half the radius, times 0.86 to stay off the rim.
    const double a = rng.range(0, 2 * M_PI), r = std::sqrt(rng.next()) * 0.86;
    const double fx = cx + std::cos(a) * rx * r, fy = cy + std::sin(a) * ry * r;
    const double s = rng.range(0.8, 1.5);
    ellipse(cr, fx, fy, 1.5 * s, 0.95 * s);
    if (stage <= 2) setColour(cr, i % 2 ? hex(0xffd6d6) : darker(c, 0.22), i % 2 ? 0.7 : 0.6);
    else if (stage == 8) setColour(cr, i % 3 ? hex(0x8a8078) : hex(0x120b08), 0.75);
    else setColour(cr, darker(c, 0.32), 0.7);
    cairo_fill(cr);
  }
  if (stage == 8) {
    // Charred crust: cracks, with a last ember glowing in one of them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double cracks[][4] = {{-24, -6, -8, 2}, {4, -9, 18, -1}, {-6, 6, 10, 10}, {22, 3, 30, 9}};
    for (const auto& k : cracks) {
      cairo_move_to(cr, cx + k[0], cy + k[1]);
      // Each crack bends at its midpoint, moved 2 right and 2 up. The first runs from (-24, -6)
      // through (-14, -4) to (-8, 2), relative to the centre.
      cairo_line_to(cr, cx + (k[0] + k[2]) / 2 + 2, cy + (k[1] + k[3]) / 2 - 2);
      cairo_line_to(cr, cx + k[2], cy + k[3]);
    }
    setColour(cr, hex(0x0d0806));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 5, cy - 8);
    cairo_line_to(cr, cx + 11, cy - 6);
    setColour(cr, hex(0xff6a1a), 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Raw meat is glossy; a seared face only has a soft sheen; charcoal none.
  if (stage <= 2) {
    highlight(cr, cx, cy, rx, ry, 0.65);
    ellipse(cr, cx + 16, cy - 8, 3, 1.4);
    setColour(cr, WHITE, 0.45);
    cairo_fill(cr);
  } else if (stage < 8) {
    highlight(cr, cx, cy, rx, ry, stage >= 6 ? 0.28 : 0.4);
  }
}

void drawPattyBottom(cairo_t* cr, int stage, int w, int) {
  stage = std::clamp(stage, 0, 8);
  const Rgb c = pattyColour(stage);
  // In the patty's clip this picture sits 24 lower than the top face, whose centre line is
  // therefore at y -2 here: draw the side wall between that face's front edge and 8 below
  // it. It shows the side against the grill, so it carries that side's colour boldly.
  const double cx = w / 2.0, cy = -2, rx = w / 2.0 - 2, ry = 18, drop = 8;
  // Builds the band between two front half-ellipses 8 apart: the upper from right to left, the
  // lower back again, joined by short lines at the sides. The transforms are undone each time, so
  // the outline is stroked unscaled.
  auto wall = [&](double inset) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx - inset, ry - inset * 0.4);
    cairo_arc(cr, 0, 0, 1, 0.04, M_PI - 0.04);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + drop);
    cairo_scale(cr, rx - inset, ry - inset * 0.4);
    cairo_arc_negative(cr, 0, 0, 1, M_PI - 0.04, 0.04);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  wall(0);
  const Rgb top = stage <= 1 ? c : lighter(c, 0.1);
  const Rgb low = stage <= 1 ? darker(c, 0.1) : darker(c, 0.18);
  // The front edge of the face is at -2 + 18 = 16 and the wall ends at 24, so the gradient's 14 to
  // 24 covers the part seen at the front.
  fillOutline(cr, linearGradient(0, 14, 0, 24, top, low));
  // Ragged texture along the side, and the seared line where it meets the grill.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + drop * 0.55);
  cairo_scale(cr, rx, ry);
  // Starts and ends 0.55 radians in from the sides, keeping the broken line on the front of the
  // wall.
  cairo_arc(cr, 0, 0, 1, 0.55, M_PI - 0.55);
  cairo_restore(cr);
  setColour(cr, stage <= 2 ? darker(c, 0.2) : darker(c, 0.35), stage <= 2 ? 0.55 : 0.75);
  cairo_set_line_width(cr, 1.2);
  const double dash[] = {1.2, 2.6, 2.4, 1.8};
  // Dash lengths alternate drawn and skipped. Round caps add half the line width to both ends of a
  // dash, so the gaps of 2.6 and 1.8 look like 1.4 and 0.6.
  cairo_set_dash(cr, dash, 4, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The dash pattern stays on the context until it is changed; without this the seared line below
  // would be broken too.
  cairo_set_dash(cr, nullptr, 0, 0);
  if (stage >= 3) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + drop - 1.2);
    cairo_scale(cr, rx - 1, ry);
    cairo_arc(cr, 0, 0, 1, 0.35, M_PI - 0.35);
    cairo_restore(cr);
    // The table peaks at 0.85, so the opacity stays below 1: 0.42 at stage 3 and 0.95 at stage 7.
    setColour(cr, mix(c, hex(0x140a06), 0.6), markStrength(stage) + 0.1);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

// Draws nothing for ids without a branch here, such as patties, sauces and the animated toppings.
// Each painter takes h only to share one signature and does not use it.
void drawPlainTopping(cairo_t* cr, const std::string& id, int w, int h) {
  if (id == "bun_heel") bunHeel(cr, w, h);
  else if (id == "bun_top") bunTop(cr, w, h);
  else if (id == "lettuce") lettuce(cr, w, h);
  else if (id == "tomato") tomato(cr, w, h);
  else if (id == "onion") onion(cr, w, h);
  else if (id == "pickle") pickle(cr, w, h);
  else if (id == "onionring") onionRing(cr, w, h);
}

void drawAnimatedTopping(cairo_t* cr, const std::string& id, int frame, int, int) {
  // Frame 6 sits in the middle of the landing run, so later frames are moved down by one to close
  // the gap: 0..5 give -5..0 and 7..11 give 1..5. Frame 12 is the bin picture and, like 6, has no
  // offset.
  const int o = frame == 6 || frame == 12 ? 0 : landingOffset(frame < 6 ? frame : frame - 1, 5);
  const bool flat = frame == 6 || frame == 12;
  if (id == "cheese") cheeseSlice(cr, CHEESE, 0, o, flat, frame == 12);
  else if (id == "swiss") cheeseSlice(cr, SWISS, 1, o, flat, frame == 12);
  else if (id == "pepperjack") cheeseSlice(cr, PEPPERJACK, 2, o, flat, frame == 12);
  else if (id == "bacon") bacon(cr, frame, o);
  else if (id == "mushrooms") mushrooms(cr, frame, o);
  else if (id == "jalapenos") jalapenos(cr, frame, o);
  else if (id == "egg") friedEgg(cr, frame, o);
}

void drawSauceBottle(cairo_t* cr, const std::string& id, int w, int) {
  const Rgb c = sauceColour(id);
  const double cx = w / 2.0;
  // Nozzle and cap.
  cairo_move_to(cr, cx - 2, 1.5);
  cairo_line_to(cr, cx + 2, 1.5);
  cairo_line_to(cr, cx + 4, 9);
  cairo_line_to(cr, cx - 4, 9);
  cairo_close_path(cr);
  // The mayo body is almost white, and the blue nozzle and cap set this bottle apart from the
  // others, which have white ones.
  fillOutline(cr, id == "mayo" ? hex(0x4d8fd6) : WHITE, 1.2);
  roundedRect(cr, cx - 9, 8, 18, 6, 2);
  fillOutline(cr, id == "mayo" ? hex(0x4d8fd6) : WHITE, 1.2);
  // Body.
  roundedRect(cr, cx - 14, 13, 28, 33, 7);
  fillOutline(cr, c);
  roundedRect(cr, cx - 12, 23, 24, 12, 2);
  fillOutline(cr, CREAM, 1);
  static const std::map<std::string, std::string> labels = {
      {"ketchup", "K"}, {"mustard", "M"}, {"mayo", "MY"}, {"bbq", "BBQ"}, {"awesome", "\u2605"}};
  const auto it = labels.find(id);
  // A sauce missing from the labels gets a blank panel, not an error.
  const std::string label = it == labels.end() ? "" : it->second;
  // Longer labels take the smaller type to fit the panel, 24 wide. The size counts bytes: "MY" has
  // 2 and gets 9.5, "BBQ" has 3 and gets 7.5.
  text(cr, label, cx, 33, label.size() > 2 ? 7.5 : 9.5, darker(c, 0.1), Align::Center);
  highlight(cr, cx - 2, 28, 12, 15, 0.7);
}

// Frames 0 and 1 are the falling stream, 2 to 4 the spreading splat, and from 5 on the sauce has
// landed, with frame 10 in the centre. The first two phases return early, and the landing offset
// applies only to the last.
void drawSauceSquirt(cairo_t* cr, const std::string& id, int frame, int, int) {
  const Rgb c = sauceColour(id);
  const double cx = 50.5;
  const double ink = id == "mayo" ? 1.4 : 1.2;
  const Rgb edge = id == "mayo" ? hex(0xb9ae8a) : INK;
  if (frame <= 1) {
    // The falling stream, wobbling between two shapes.
    const double wob = frame == 0 ? 1 : -1;
    cairo_move_to(cr, cx - 3, 0);
    // Both sides bend the same way, so the stream keeps its width of 6; changing the sign of wob
    // mirrors the bend.
    cairo_curve_to(cr, cx - 3 + 3 * wob, 14, cx - 3 - 3 * wob, 30, cx - 3, 44);
    cairo_line_to(cr, cx + 3, 44);
    cairo_curve_to(cr, cx + 3 - 3 * wob, 30, cx + 3 + 3 * wob, 14, cx + 3, 0);
    cairo_close_path(cr);
    fillOutline(cr, c, ink, edge);
    ellipse(cr, cx + 1 * wob, 48, 4, 4.5);
    fillOutline(cr, c, ink, edge);
    return;
  }
  if (frame <= 4) {
    // The splat: a puddle that spreads, with drops flung out to both sides.
    const double k = frame - 2;  // 0, 1, 2
    // The puddle's radii grow from 12 by 4.5 through 21 by 6.3 to 30 by 8.1.
    const double rx = 12 + k * 9, ry = 4.5 + k * 1.8;
    ellipse(cr, cx, 51, rx, ry);
    fillOutline(cr, c, ink, edge);
    for (int side = -1; side <= 1; side += 2) {
      for (int d = 0; d < 2; ++d) {
        // Two drops on each side: d = 0 is larger, nearer and higher, d = 1 smaller and further
        // out. At k = 2 they lie 34 and 45 from the centre, at y 43 and 52.
        const double dx = cx + side * (rx + 4 + d * (5 + k * 3));
        const double dy = 50 - (1 - d) * (3 + k * 2) + d * 2;
        ellipse(cr, dx, dy, 2.6 - d * 0.6, 2.2 - d * 0.5);
        fillOutline(cr, c, 1, edge);
      }
    }
    ellipse(cr, cx - rx * 0.35, 49.5, rx * 0.25, ry * 0.3);
    setColour(cr, WHITE, 0.55);
    cairo_fill(cr);
    return;
  }
  // Landed: a zigzag drizzle across the stack, leaning to the side it landed on.
  const int o = landingOffset(frame, 10);
  // A full miss of 5 moves the drizzle by 8, so at o = 5 it runs from 24 to 93.
  const double shift = o * 1.6;
  const double x0 = 16 + shift, x1 = 85 + shift;
  const int zig = 6;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline is a wider stroke under the coloured one: 7.5 against 5 leaves 1.25 of edge on
  // both sides. Stroking clears the path, so the zigzag is built again for the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, 48);
    for (int i = 1; i <= zig; ++i) {
      const double x = x0 + (x1 - x0) * i / zig;
      cairo_line_to(cr, x, i % 2 ? 55 : 47);
    }
    setColour(cr, pass == 0 ? edge : c);
    cairo_set_line_width(cr, pass == 0 ? 7.5 : 5);
    cairo_stroke(cr);
  }
  // A drip over the side it overhangs.
  const double dx = o < 0 ? x0 + 2 : o > 0 ? x1 - 2 : cx;
  ellipse(cr, dx, 58 + std::abs(o) * 0.6, 2.6, 3.2);
  fillOutline(cr, c, ink, edge);
  cairo_move_to(cr, x0 + 6, 48.5);
  cairo_line_to(cr, x0 + 12, 51);
  setColour(cr, WHITE, 0.6);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// Renders an ingredient at its normal size, measures what was painted and scales that into the box
// at x, y without distorting it. An id that paints nothing leaves the target untouched.
void drawFoodIcon(cairo_t* cr, const std::string& id, double x, double y, double w, double h) {
  // Draw the usual picture on its own surface, then fit its painted bounds into the box.
  const int sw = 101, sh = 99;
  cairo_surface_t* s = createSurface(sw, sh);
  cairo_t* c = cairo_create(s);
  if (id == "patty" || id == "rare" || id == "medium" || id == "welldone") {
    // Plain "patty" and "medium" both use stage 5.
    const int stage = id == "rare" ? 3 : id == "welldone" ? 7 : 5;
    drawPattyTop(c, stage, 88, 48);
    // The side wall is designed to sit 24 below the face picture, so the two calls make one patty
    // only with this shift.
    cairo_translate(c, 0, 24);
    drawPattyBottom(c, stage, 88, 24);
  } else if (isSauce(id)) {
    // Frame 10 is the centred drizzle.
    drawSauceSquirt(c, id, 10, sw, sh);
  } else if (id == "cheese" || id == "swiss" || id == "pepperjack") {
    drawAnimatedTopping(c, id, 6, sw, sh);  // a flat slice reads better than a melted one
  } else if (isAnimated(id)) {
    // Frame 5 is the centred landing, with offset 0.
    drawAnimatedTopping(c, id, 5, sw, sh);
  } else {
    drawPlainTopping(c, id, 92, 51);
  }
  cairo_destroy(c);
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached memory.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  // Starts as an empty box, with the minimum beyond the maximum, so the first painted pixel sets
  // all four sides. If none is found, maxX stays -1 and the copy below is skipped.
  int minX = pw, minY = ph, maxX = -1, maxY = -1;
  // Each pixel is read as a 32-bit value with alpha in its top byte. Only alpha above 16 of 255
  // counts, so faint edge pixels do not widen the bounds.
  for (int yy = 0; yy < ph; ++yy)
    for (int xx = 0; xx < pw; ++xx)
      if (reinterpret_cast<const uint32_t*>(data + yy * stride)[xx] >> 24 > 16) {
        minX = std::min(minX, xx);
        maxX = std::max(maxX, xx);
        minY = std::min(minY, yy);
        maxY = std::max(maxY, yy);
      }
  if (maxX >= minX) {
    // The painted bounds in the surface's own units.
    const double unit = double(pw) / sw;
    const double left = minX / unit, top = minY / unit;
    // The maximum is itself a painted pixel, hence the + 1.
    const double bw = (maxX - minX + 1) / unit, bh = (maxY - minY + 1) / unit;
    // The smaller ratio makes both sides fit; the translation below shares the space left over
    // equally between opposite sides.
    const double scale = std::min(w / bw, h / bh);
    cairo_save(cr);
    cairo_translate(cr, x + (w - bw * scale) / 2, y + (h - bh * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The negative offset puts the corner of the painted bounds at the origin, which is now the
    // corner of the centred picture.
    cairo_set_source_surface(cr, s, -left, -top);
    // The filter belongs to the current source pattern, so it can only be set once the surface has
    // become the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // Outside the condition, so the scratch surface is also released when nothing was painted.
  cairo_surface_destroy(s);
}

}  // namespace artgen
