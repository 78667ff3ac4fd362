// The HUD's pictures and the soft edges of the station slides: the station buttons at the
// bottom corners with the station they lead to, the station markers and their highlight, the
// ticket arrows at the top corners, the pause button, the ticket rail with its open-and-close
// tab, the highlight arrow under the hanging ticket, and the hanger in the side tray. The
// clips that place them are art/symbols/hud.json.
//
// The HUD lays out by the visible edges: the station buttons stay within 108 units of their
// edge and the ticket arrows within 83, so the markers and the pause and mute buttons, which
// the game places between those and the rail, never meet them.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

constexpr Rgb GRILL_RED = hex(0xe0563a);
constexpr Rgb BUILD_GOLD = hex(0xf0a928);
constexpr Rgb RAIL = hex(0x4a3426);
constexpr Rgb GOLD = hex(0xf4c430);

// The three stations by frame: 0 the lobby ("order"), 1 the grill, 2 the build station.
Rgb stationColour(int station) {
  return station == 0 ? pal::DINER_TEAL : station == 1 ? GRILL_RED : BUILD_GOLD;
}
const char* stationWord(int station) { return station == 0 ? "ORDER" : station == 1 ? "GRILL" : "BUILD"; }

// The station's emblem centred on (cx, cy), about 2 r across: a service bell, a flame over a
// patty, a burger.
void stationIcon(cairo_t* cr, int station, double cx, double cy, double r) {
  if (station == 0) {
    ellipse(cr, cx, cy + r * 0.55, r * 0.95, r * 0.22);
    fillOutline(cr, pal::CHROME, 1.1);
    cairo_move_to(cr, cx - r * 0.75, cy + r * 0.5);
    cairo_curve_to(cr, cx - r * 0.75, cy - r * 0.55, cx + r * 0.75, cy - r * 0.55, cx + r * 0.75, cy + r * 0.5);
    cairo_close_path(cr);
    fillOutline(cr, GOLD, 1.2);
    ellipse(cr, cx, cy - r * 0.45, r * 0.17, r * 0.17);
    fillOutline(cr, GOLD, 1);
    highlight(cr, cx - r * 0.1, cy + r * 0.05, r * 0.55, r * 0.45, 0.7);
  } else if (station == 1) {
    ellipse(cr, cx, cy + r * 0.5, r * 0.9, r * 0.38);
    fillOutline(cr, pattyColour(5), 1.1);
    cairo_move_to(cr, cx, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.75, cy - r * 0.3, cx + r * 0.6, cy + r * 0.35, cx, cy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.35, cx - r * 0.75, cy - r * 0.3, cx, cy - r * 0.95);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffc93a), 1.1);
    cairo_move_to(cr, cx, cy - r * 0.35);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.05, cx + r * 0.25, cy + r * 0.2, cx, cy + r * 0.2);
    cairo_curve_to(cr, cx - r * 0.25, cy + r * 0.2, cx - r * 0.3, cy - r * 0.05, cx, cy - r * 0.35);
    cairo_close_path(cr);
    setColour(cr, hex(0xfff3b0));
    cairo_fill(cr);
  } else {
    drawFoodIcon(cr, "bun_heel", cx - r * 0.85, cy + r * 0.25, r * 1.7, r * 0.45);
    drawFoodIcon(cr, "medium", cx - r * 0.9, cy - r * 0.02, r * 1.8, r * 0.34);
    drawFoodIcon(cr, "lettuce", cx - r * 0.95, cy - r * 0.2, r * 1.9, r * 0.3);
    drawFoodIcon(cr, "bun_top", cx - r * 0.85, cy - r * 0.95, r * 1.7, r * 0.8);
  }
}

// A filled triangle pointing left (dir -1) or right (dir 1), its tip at (tipX, cy).
void arrowHead(cairo_t* cr, double tipX, double cy, double len, double half, int dir, Rgb fill) {
  cairo_move_to(cr, tipX, cy);
  cairo_line_to(cr, tipX - dir * len, cy - half);
  cairo_line_to(cr, tipX - dir * len, cy + half);
  cairo_close_path(cr);
  fillOutline(cr, fill, 1.6);
}

// ---- Station buttons (96 x 46, six frames) ----------------------------------------------

// Frames 0-2 the left button (lobby, grill, build station), 3-5 the right one. Each is a tab
// growing out of its screen edge: the arrow on the edge's side, the destination's emblem and
// name beside it.
void stationButton(cairo_t* cr, int frame, int w, int h) {
  const int station = frame % 3;
  const int dir = frame < 3 ? -1 : 1;  // where the press leads
  const Rgb c = stationColour(station);
  cairo_save(cr);
  if (dir > 0) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  // In mirrored space the screen edge is at x 0 for both buttons.
  roundedRect(cr, -20, 6, w + 14, h - 8, 14);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, -20, 3, w + 14, h - 8, 14);
  fillOutline(cr, c, 2.2);
  roundedRect(cr, -14, 6, w + 2, (h - 8) / 2.0 - 2, 8);
  setColour(cr, pal::WHITE, 0.22);
  cairo_fill(cr);
  arrowHead(cr, 5, h / 2.0 - 1, 15, 11, -1, pal::WHITE);
  cairo_restore(cr);
  // The emblem and the word are never mirrored.
  const double iconX = dir < 0 ? 37 : w - 37;
  ellipse(cr, iconX, h / 2.0 - 1, 14, 14);
  fillOutline(cr, pal::CREAM, 1.6);
  stationIcon(cr, station, iconX, h / 2.0 - 1, 10);
  const double wordX = dir < 0 ? 72 : w - 72;
  text(cr, stationWord(station), wordX, h / 2.0 + 3, 9.5, pal::WHITE, Align::Center, 1.6);
}

// ---- Station markers (30 x 30, six frames) and their highlight ---------------------------

// Frames 0-2 the current station (lobby, grill, build), 3-5 the same marker otherwise.
void marker(cairo_t* cr, int frame, int w, int h) {
  const int station = frame % 3;
  const bool current = frame < 3;
  const double c = w / 2.0;
  (void)h;
  if (current) {
    ellipse(cr, c, c + 1.5, 13, 13);
    setColour(cr, pal::INK, 0.35);
    cairo_fill(cr);
    ellipse(cr, c, c, 13, 13);
    fillOutline(cr, stationColour(station), 2, pal::INK);
    ellipse(cr, c, c, 10.5, 10.5);
    setColour(cr, pal::WHITE, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    stationIcon(cr, station, c, c, 7);
  } else {
    ellipse(cr, c, c + 1, 10, 10);
    setColour(cr, pal::INK, 0.3);
    cairo_fill(cr);
    ellipse(cr, c, c, 10, 10);
    fillOutline(cr, hex(0xf3e6cc), 1.6, hex(0x6b5a50));
    // The emblem faded, so the current station stands out.
    cairo_push_group(cr);
    stationIcon(cr, station, c, c, 5.8);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.6);
  }
}

// 48 x 48: a warm glow with a ring, behind the current marker.
void markerHilite(cairo_t* cr, int w, int h) {
  const double c = w / 2.0;
  (void)h;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 8, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.55, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.82, 0.3, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.82, 0.3, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_move_to(cr, c + std::cos(a) * 16, c + std::sin(a) * 16);
    cairo_line_to(cr, c + std::cos(a) * 21, c + std::sin(a) * 21);
  }
  setColour(cr, pal::WHITE, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// ---- Ticket arrows, pause -----------------------------------------------------------------

// 54 x 36, two frames: the left arrow (0) and the right one (1), a red tab with a small
// ticket and the arrow pointing the way the choice moves.
void ticketArrow(cairo_t* cr, int frame, int w, int h) {
  const int dir = frame == 0 ? -1 : 1;
  roundedRect(cr, 2, 4, w - 4, h - 5, 10);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, 2, 1, w - 4, h - 5, 10);
  fillOutline(cr, pal::DINER_RED, 2);
  roundedRect(cr, 7, 4, w - 14, (h - 5) / 2.0 - 3, 6);
  setColour(cr, pal::WHITE, 0.22);
  cairo_fill(cr);
  // The little ticket, tilted, with its rows.
  const double tx = dir < 0 ? w - 22 : 22;
  cairo_save(cr);
  cairo_translate(cr, tx, h / 2.0 - 2);
  cairo_rotate(cr, dir * 0.12);
  cairo_move_to(cr, -7, -11);
  cairo_line_to(cr, 7, -11);
  cairo_line_to(cr, 7, 10);
  for (int i = 0; i < 4; ++i) {
    cairo_line_to(cr, 5.25 - i * 3.5, 12);
    cairo_line_to(cr, 3.5 - i * 3.5, 10);
  }
  cairo_close_path(cr);
  fillOutline(cr, pal::PAPER, 1.3);
  cairo_rectangle(cr, -6.3, -10.3, 12.6, 4);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -4, -2 + i * 4);
    cairo_line_to(cr, 4 - (i % 2) * 3, -2 + i * 4);
  }
  setColour(cr, pal::DINER_TEAL);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
  const double tip = dir < 0 ? 7 : w - 7;
  arrowHead(cr, tip, h / 2.0 - 1.5, 13, 9, dir, pal::WHITE);
}

// 36 x 36: the pause button, the mute button's twin (teal disc, white bars).
void pauseButton(cairo_t* cr, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  fillOutline(cr, pal::DINER_TEAL, 2);
  roundedRect(cr, 11.5, 10, 5, 16, 1.5);
  fillOutline(cr, pal::WHITE, 1.2);
  roundedRect(cr, 19.5, 10, 5, 16, 1.5);
  fillOutline(cr, pal::WHITE, 1.2);
}

// ---- The ticket rail ----------------------------------------------------------------------

// 228 x 54, inside the top panel: a dark wooden rail with a chrome rod along its top from
// which the small tickets hang (slots from x 27, 22 apart), a magnifier on its left end
// saying that a tap spreads the tickets out.
void rail(cairo_t* cr, int w, int h) {
  // The top 4 units lie above the screen while the rail shows.
  roundedRect(cr, 5, 2 - 8, w - 10, h - 2 + 8, 10);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, 4, -8, w - 8, h - 3 + 8, 10);
  fillOutline(cr, RAIL, 2);
  roundedRect(cr, 8, 6, w - 16, h - 14, 6);
  setColour(cr, darker(RAIL, 0.25));
  cairo_fill(cr);
  // Chrome rod and a peg for each of the eight slots.
  roundedRect(cr, 24, 3, 200, 4, 2);
  fillOutline(cr, pal::CHROME, 1.1);
  for (int n = 0; n < 8; ++n) {
    const double px = 27 + n * 22 + 10;
    roundedRect(cr, px - 3, 2, 6, 6, 1.5);
    fillOutline(cr, pal::MUSTARD, 1);
  }
  // Magnifier.
  const double mx = 15, my = 24;
  ellipse(cr, mx, my - 2, 6.5, 6.5);
  fillOutline(cr, hex(0xbfe6f0), 1.6, pal::CREAM);
  cairo_move_to(cr, mx + 4.5, my + 2.5);
  cairo_line_to(cr, mx + 8.5, my + 7.5);
  setColour(cr, pal::CREAM);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  highlight(cr, mx, my - 2, 6, 6, 0.9);
}

// 228 x 30, the top panel's own picture above the rail: the tab that closes the spread-out
// tickets, seen only while they are open.
void closeTab(cairo_t* cr, int w, int h) {
  roundedRect(cr, 46, -12, w - 92, h + 10, 12);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, 44, -14, w - 88, h + 10, 12);
  fillOutline(cr, RAIL, 2);
  for (double ax : {68.0, w - 68.0}) {
    cairo_move_to(cr, ax - 7, 18);
    cairo_line_to(cr, ax, 9);
    cairo_line_to(cr, ax + 7, 18);
    cairo_close_path(cr);
    fillOutline(cr, pal::MUSTARD, 1.4);
  }
  text(cr, "CLOSE", w / 2.0, 18, 11, pal::CREAM, Align::Center, 1.2);
}

// 20 x 12: the highlight arrow under the hanging ticket's rail picture (its x is the
// picture's left edge, so the arrow is centred 10 units in).
void hiliteArrow(cairo_t* cr, int w, int h) {
  (void)h;
  cairo_move_to(cr, w / 2.0, 1.5);
  cairo_line_to(cr, w / 2.0 + 7, 10);
  cairo_line_to(cr, w / 2.0 - 7, 10);
  cairo_close_path(cr);
  fillOutline(cr, pal::MUSTARD, 1.5);
}

// 112 x 28, in the side tray: the hanger rod along the top of the hanging ticket (which is
// 89 wide and hangs from tray x -94 to -5, its top at y 43) with a clip in the middle.
void hanger(cairo_t* cr, int w, int h) {
  (void)h;
  // Rod with end caps, mounted on the screen edge.
  roundedRect(cr, 6, 10, w - 8, 5, 2.5);
  fillOutline(cr, pal::CHROME, 1.4);
  ellipse(cr, 7, 12.5, 4, 4);
  fillOutline(cr, pal::CHROME, 1.4);
  // The spring clip that holds the ticket, centred at tray x -50.
  const double cx = 104 - 50;
  roundedRect(cr, cx - 9, 4, 18, 12, 3);
  fillOutline(cr, pal::MUSTARD, 1.6);
  roundedRect(cr, cx - 7, 14, 14, 12, 2);
  fillOutline(cr, darker(pal::MUSTARD, 0.1), 1.4);
  cairo_arc(cr, cx, 9, 2.4, 0, 2 * M_PI);
  fillOutline(cr, pal::CHROME, 1);
  (void)w;
}

// ---- Soft edges of the station slides ------------------------------------------------------

constexpr double BLUR_FADE = 48;    // the soft part, inside the station
constexpr double BLUR_BEYOND = 180; // black beyond the edge, over the stage's own black

// 228 x 320: black beyond the station's edge, then fading into the station, so the edge that
// runs across the view during a slide is a soft shadow instead of a cut. The black part hides
// what a station keeps past its edge: the lobby's peeking worker waits 82 units left of it
// while the lobby slides in, and in the narrowest view the lobby's entrance and its light lie
// up to 160 units right of it (the room is drawn for the widest view). It lies over nothing
// but the stage's black background, since only one station is on the stage at a time.
void blurEdge(cairo_t* cr, int w, int h, bool left) {
  const double edge = left ? BLUR_BEYOND : w - BLUR_BEYOND;
  cairo_rectangle(cr, left ? 0 : edge, 0, BLUR_BEYOND, h);
  setColour(cr, pal::BLACK);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(edge, 0, left ? edge + BLUR_FADE : edge - BLUR_FADE, 0);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    cairo_pattern_add_color_stop_rgba(p, t, 0, 0, 0, std::pow(1 - t, 2.2));
  }
  cairo_rectangle(cr, left ? edge : edge - BLUR_FADE, 0, BLUR_FADE, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
void blurLeft(cairo_t* cr, int w, int h) { blurEdge(cr, w, h, true); }
void blurRight(cairo_t* cr, int w, int h) { blurEdge(cr, w, h, false); }

}  // namespace

ARTGEN_SHEET("hud_station_btn_sheet", 96, 46, 6, stationButton);
ARTGEN_SHEET("hud_marker_sheet", 30, 30, 6, marker);
ARTGEN_IMAGE("hud_marker_hilite", 48, 48, markerHilite);
ARTGEN_SHEET("hud_ticket_arrow_sheet", 54, 36, 2, ticketArrow);
ARTGEN_IMAGE("hud_pause_btn", 36, 36, pauseButton);
ARTGEN_IMAGE("hud_rail", 228, 54, rail);
ARTGEN_IMAGE("hud_rail_close", 228, 30, closeTab);
ARTGEN_IMAGE("hud_rail_arrow", 20, 12, hiliteArrow);
ARTGEN_IMAGE("hud_hanger", 112, 28, hanger);
ARTGEN_IMAGE("station_blur_left", 228, 320, blurLeft);
ARTGEN_IMAGE("station_blur_right", 228, 320, blurRight);
