// The serving station's own pictures (its backdrop, the customer, the worker, the jar, the
// stars and the coins come from the shared sheets): the customer's name card, the three
// grade bubbles and the points bubble, the "perfect" ribbon, and the tip's starburst.
#include <cmath>
#include <string>
#include <tuple>

#include "Paint.h"
#include "Registry.h"
#include "Scenery.h"

namespace {

using namespace artgen;
using namespace artgen::scenery;
namespace pal = artgen::palette;

constexpr Rgb GOLD = hex(0xf4c430);
constexpr Rgb WAIT = hex(0x2f9d96);
constexpr Rgb GRILL = hex(0xe8772a);
constexpr Rgb BUILD = hex(0x4fa547);

// The name card standing on the counter in front of the customer.
void drawNameCard(cairo_t* cr, int w, int h) {
  // The shadow goes first, offset 2.5 right and down, so the wooden card painted over it leaves
  // only its lower right edge showing.
  roundedRect(cr, 4, 4, w - 6, h - 5, 5);
  setColour(cr, pal::BLACK, 0.25);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 5, h - 6, 5);
  fillOutline(cr, pal::WOOD, 1.6);
  roundedRect(cr, 5, 4.5, w - 12, h - 12, 3);
  fillOutline(cr, pal::PAPER, 1.1);
  for (double x : {9.0, w - 12.0}) {
    ellipse(cr, x, h / 2.0 - 2, 1.5, 1.5);
    setColour(cr, darker(pal::WOOD, 0.2));
    cairo_fill(cr);
  }
}

// Icons for the bubbles' headers, about a 12-unit box around (cx, cy).
void clockIcon(cairo_t* cr, double cx, double cy) {
  ellipse(cr, cx, cy, 5.6, 5.6);
  fillOutline(cr, pal::WHITE, 1.2);
  // Both hands are one path, from the long hand's tip through the centre to the short hand's tip,
  // so a single stroke joins them at the middle.
  cairo_move_to(cr, cx, cy - 3.6);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + 2.8, cy + 1.2);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void flameIcon(cairo_t* cr, double cx, double cy) {
  // The path runs from the tip down the right side to the base, up the left side to a lower
  // shoulder, then through a dip back to the tip, which gives the flame its second tongue.
  cairo_move_to(cr, cx, cy - 7);
  cairo_curve_to(cr, cx + 5.5, cy - 2, cx + 5.5, cy + 5.5, cx, cy + 5.5);
  cairo_curve_to(cr, cx - 5.5, cy + 5.5, cx - 5.5, cy - 0.5, cx - 1.5, cy - 3);
  cairo_curve_to(cr, cx - 1, cy - 0.5, cx, cy - 2.5, cx, cy - 7);
  cairo_close_path(cr);
  fillOutline(cr, pal::MUSTARD, 1.1);
  ellipse(cr, cx, cy + 2.5, 2, 2.6);
  setColour(cr, pal::WHITE);
  cairo_fill(cr);
}

void burgerIcon(cairo_t* cr, double cx, double cy) {
  // The layers are painted from the top bun down, and the lower three overlap slightly: the green
  // one ends at cy + 2.5 and the patty starts at cy + 2.2, so no gap shows between them.
  cairo_move_to(cr, cx - 6, cy - 1);
  cairo_curve_to(cr, cx - 6, cy - 7, cx + 6, cy - 7, cx + 6, cy - 1);
  cairo_close_path(cr);
  fillOutline(cr, pal::BUN, 1);
  roundedRect(cr, cx - 6.5, cy - 0.5, 13, 3, 1.5);
  fillOutline(cr, hex(0x6cc24a), 0.9);
  roundedRect(cr, cx - 6, cy + 2.2, 12, 2.8, 1.4);
  fillOutline(cr, hex(0x8c512c), 0.9);
  roundedRect(cr, cx - 6, cy + 4.8, 12, 2.4, 1.2);
  fillOutline(cr, pal::BUN, 0.9);
}

// A grade bubble: a coloured header with its icon and word, a white field for the
// percentage, a tail pointing down at the HUD's marker of that station.
void gradeBubble(cairo_t* cr, int w, int h, Rgb colour, const char* word, int icon) {
  // The last 9 units of height belong to the tail. At h = 60 the body ends at 51 and the tail's
  // tip is at 58.5.
  const double bodyH = h - 9;
  const double cx = w / 2.0;
  // Rebuilds body and tail as two subpaths of one path. Filling or stroking consumes the path, so
  // this is called again before each use. The tail's base lies half a unit inside the body, which
  // keeps the filled shapes joined.
  auto outline = [&]() {
    cairo_new_path(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, bodyH - 1.5, 9);
    cairo_move_to(cr, cx - 7, bodyH - 0.5);
    cairo_line_to(cr, cx, h - 1.5);
    cairo_line_to(cr, cx + 7, bodyH - 0.5);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 0, 2.5);
  outline();
  setColour(cr, pal::INK);
  cairo_fill(cr);
  cairo_restore(cr);
  outline();
  setColour(cr, pal::WHITE);
  cairo_fill(cr);
  // The header band.
  cairo_save(cr);
  // The clip trims the square-cornered band to the body's rounded top corners. It has to end with
  // the restore, or the tail would be cut out of the final stroke.
  roundedRect(cr, 1.5, 1.5, w - 3, bodyH - 1.5, 9);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, 17);
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 17, w, 1.4);
  setColour(cr, darker(colour, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  // The ink line comes after the band so that the colour does not cover its inner half.
  outline();
  strokeInk(cr, 1.8);
  const double iconX = 11;
  // Any icon number other than 0 or 1 draws the burger.
  if (icon == 0) clockIcon(cr, iconX, 9.5);
  else if (icon == 1) flameIcon(cr, iconX, 9.5);
  else burgerIcon(cr, iconX, 10);
  // The word is centred 6 right of the middle to make room for the icon: at w = 64 it centres on
  // 38, while the icon sits around 11.
  text(cr, word, cx + 6, 13.5, 9.5, pal::WHITE, Align::Center, 1.3);
  highlight(cr, cx, bodyH / 2.0, cx - 6, bodyH / 2.0 - 4, 0.35);
}

void drawWaitBubble(cairo_t* cr, int w, int h) { gradeBubble(cr, w, h, WAIT, "WAIT", 0); }
void drawGrillBubble(cairo_t* cr, int w, int h) { gradeBubble(cr, w, h, GRILL, "GRILL", 1); }
void drawBuildBubble(cairo_t* cr, int w, int h) { gradeBubble(cr, w, h, BUILD, "BUILD", 2); }

// The order's points: a gold badge.
void drawPointsBubble(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 4.5, w - 4, h - 6, 12);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 6, 12);
  fillOutline(cr, linearGradient(0, 2, 0, h - 4, hex(0xffe673), GOLD), 2);
  // The paper field starts at 19, below the heading's baseline at 15, and is left empty here.
  roundedRect(cr, 7, 19, w - 14, h - 28, 7);
  fillOutline(cr, pal::PAPER, 1.3);
  text(cr, "POINTS", w / 2.0, 15, 9.5, pal::DINER_RED, Align::Center);
  for (double x : {11.0, w - 11.0}) {
    starPath(cr, x, 10.5, 4.2);
    fillOutline(cr, pal::WHITE, 0.9);
  }
  highlight(cr, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, 0.45);
}

// "PERFECT!": a ribbon whose left end runs in from the screen's edge.
void drawPerfect(cairo_t* cr, int w, int h) {
  // The body stops short of the picture's top and bottom, leaving room for the sparkles above and
  // the shadow, shifted 3 down, below. At h = 56 it runs from 6 to 48.
  const double top = 6, bottom = h - 8, tail = 20;
  auto shape = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, w - 2, top);
    // This point cuts the swallowtail notch: at w = 184 the ribbon's corners are at 182 and the
    // notch reaches in to 164, halfway down.
    cairo_line_to(cr, w - tail, (top + bottom) / 2);
    cairo_line_to(cr, w - 2, bottom);
    cairo_line_to(cr, 0, bottom);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 0, 3);
  shape();
  setColour(cr, pal::INK);
  cairo_fill(cr);
  cairo_restore(cr);
  shape();
  fillOutline(cr, linearGradient(0, top, 0, bottom, hex(0xed543d), hex(0xb82e21)), 2);
  cairo_move_to(cr, 0, top + 5);
  // The stitching must stop before the slanting notch edge. At w = 184 it ends at 176, while the
  // edge at that height is near 177.7.
  cairo_line_to(cr, w - 8, top + 5);
  cairo_move_to(cr, 0, bottom - 5);
  cairo_line_to(cr, w - 8, bottom - 5);
  setColour(cr, pal::MUSTARD);
  cairo_set_line_width(cr, 1.6);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Dashing is context state, so it is switched off before anything else is stroked; otherwise
  // later lines could come out broken.
  cairo_set_dash(cr, nullptr, 0, 0);
  const double mid = (top + bottom) / 2;
  for (double x : {18.0, w - tail - 22.0}) {
    starPath(cr, x, mid, 9);
    fillOutline(cr, GOLD, 1.3);
    highlight(cr, x, mid, 6, 6, 0.7);
  }
  text(cr, "PERFECT!", (w - tail) / 2.0 + 2, mid + 7, 19, pal::MUSTARD, Align::Center, 2.4);
  // Sparkles off its top edge.
  for (auto [x, y, r] : {std::tuple{40.0, 4.0, 3.5}, std::tuple{124.0, 3.0, 2.5}}) {
    // Each sparkle is a plus sign with arms r long, stroked with round ends.
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x, y + r);
    setColour(cr, pal::WHITE);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// The starburst behind the tip: alternating gold and cream rays, drawn about the middle.
void drawRays(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 1;
  const int rays = 16;
  for (int i = 0; i < rays; ++i) {
    // Each ray fills the first half of its step and the second half stays unpainted. With 16 rays
    // a step is 22.5 degrees, so rays and gaps are 11.25 degrees each.
    const double a0 = i * 2 * M_PI / rays, a1 = (i + 0.5) * 2 * M_PI / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_line_to(cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 8, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.55, 0.95);
  // Alpha falls to 0 exactly at the rays' outer radius, so their ends fade out instead of showing
  // a cut edge. The radius comes from the width alone.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.82, 0.25, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  (void)h;
}

// The tip's plate: a spiky gold seal with a green money band across it.
void drawTipPlate(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  cairo_new_path(cr);
  const int n = 20;
  // Even points lie on the full radius and odd ones at 0.86 of it, making 20 spikes. At h = 64
  // those radii are 30 and 25.8, with x stretched by 1.05. The last point repeats the first.
  for (int i = 0; i <= n * 2; ++i) {
    const double a = i * M_PI / n;
    const double rr = (i % 2 ? 0.86 : 1.0) * (h / 2.0 - 2);
    const double x = cx + std::cos(a) * rr * 1.05, y = cy + std::sin(a) * rr;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillOutline(cr, GOLD, 2);
  ellipse(cr, cx, cy, h / 2.0 - 9, h / 2.0 - 9);
  setColour(cr, lighter(GOLD, 0.35));
  cairo_fill(cr);
  // The band is sized from the width and the seal from the height, so the band sticks out on both
  // sides: at 100 by 64 it spans 3 to 97 and the seal about 18.5 to 81.5.
  roundedRect(cr, 3, cy - 10, w - 6, 24, 6);
  fillOutline(cr, hex(0x3e9b49), 1.8);
  roundedRect(cr, 6, cy - 7.5, w - 12, 19, 4);
  setColour(cr, pal::WHITE, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The tag's lower edge meets the band's upper edge at cy - 10, and it is painted later so that
  // its outline stays on top.
  roundedRect(cr, cx - 13, cy - 21, 26, 11, 3);
  fillOutline(cr, pal::DINER_RED, 1.3);
  text(cr, "TIP", cx, cy - 12.6, 8.5, pal::WHITE, Align::Center);
  highlight(cr, cx, cy, w / 2.0 - 6, h / 2.0 - 6, 0.5);
}

}  // namespace

// The drawers mix w and h with fixed numbers, such as the 17-unit header band and the sparkle at x
// 124, so a changed size here does not scale a picture evenly.
ARTGEN_IMAGE("serve_name_card", 170, 30, drawNameCard);
ARTGEN_IMAGE("serve_wait_bubble", 64, 60, drawWaitBubble);
ARTGEN_IMAGE("serve_grill_bubble", 64, 60, drawGrillBubble);
ARTGEN_IMAGE("serve_build_bubble", 64, 60, drawBuildBubble);
ARTGEN_IMAGE("serve_points_bubble", 90, 58, drawPointsBubble);
ARTGEN_IMAGE("serve_perfect", 184, 56, drawPerfect);
ARTGEN_IMAGE("serve_rays", 140, 140, drawRays);
ARTGEN_IMAGE("serve_tip_plate", 100, 64, drawTipPlate);
