// The save-slot screen's pictures: the diner wall behind it, the slot cards as order tickets,
// their buttons and erase confirm, the character cards and the cheat panel's buttons. The
// clips that place them are art/symbols/slots.json.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

constexpr Rgb WALL_TOP = hex(0xf7e3bd);
constexpr Rgb WALL_LOW = hex(0xefcf98);
constexpr Rgb TILE_DARK = hex(0x2b2b33);
constexpr Rgb TILE_LIGHT = hex(0xf5f0e6);
constexpr Rgb GO_GREEN = hex(0x4ea446);

// A rounded pill button with a label and a shine on its upper half.
void pill(cairo_t* cr, int w, int h, Rgb fill, const std::string& label, double size) {
  roundedRect(cr, 2, 4, w - 4, h - 6, (h - 6) / 2.0);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 6, (h - 6) / 2.0);
  fillOutline(cr, fill, 2);
  roundedRect(cr, 8, 5, w - 16, (h - 6) / 2.0 - 2, (h - 6) / 4.0);
  setColour(cr, pal::WHITE, 0.25);
  cairo_fill(cr);
  text(cr, label, w / 2.0, h / 2.0 + 0.5 + size * 0.33, size, pal::WHITE, Align::Center, 2);
}

// ---- The room ---------------------------------------------------------------------------

// 24 x 34: a small framed burger portrait.
void framedBurger(cairo_t* cr, double x, double y) {
  roundedRect(cr, x + 1.5, y + 2.5, 24, 34, 3);
  setColour(cr, pal::INK, 0.25);
  cairo_fill(cr);
  roundedRect(cr, x, y, 24, 34, 3);
  fillOutline(cr, pal::WOOD, 1.6);
  cairo_rectangle(cr, x + 4, y + 4, 16, 26);
  fillOutline(cr, pal::CREAM, 1);
  drawFoodIcon(cr, "bun_top", x + 5, y + 9, 14, 7);
  drawFoodIcon(cr, "medium", x + 5, y + 16, 14, 5);
  drawFoodIcon(cr, "bun_heel", x + 5, y + 21, 14, 4);
}

// A round diner clock, 26 across, centred on (cx, cy).
void wallClock(cairo_t* cr, double cx, double cy) {
  ellipse(cr, cx + 1.5, cy + 2, 13, 13);
  setColour(cr, pal::INK, 0.25);
  cairo_fill(cr);
  ellipse(cr, cx, cy, 13, 13);
  fillOutline(cr, pal::DINER_RED, 1.6);
  ellipse(cr, cx, cy, 9.5, 9.5);
  fillOutline(cr, pal::PAPER, 1.2);
  for (int i = 0; i < 12; i += 3) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, cx + std::cos(a) * 7, cy + std::sin(a) * 7);
    cairo_line_to(cr, cx + std::cos(a) * 8.5, cy + std::sin(a) * 8.5);
  }
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - 6.5);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 4.5, cy + 1.5);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  highlight(cr, cx, cy, 11.5, 11.5, 0.6);
}

// A felt pennant `w` wide and `h` long, hanging from a pin at (x + w / 2, y).
void pennant(cairo_t* cr, double x, double y, double w, double h, Rgb felt) {
  cairo_move_to(cr, x, y + 4);
  cairo_line_to(cr, x + w, y + 4);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_close_path(cr);
  fillOutline(cr, felt, 1.6);
  cairo_rectangle(cr, x, y + 4, w, 4);
  fillOutline(cr, pal::CREAM, 1.2);
  ellipse(cr, x + w / 2, y + 4 + h * 0.34, w * 0.2, w * 0.2);
  fillOutline(cr, pal::MUSTARD, 1.1);
  ellipse(cr, x + w / 2, y + 2, 2.2, 2.2);
  fillOutline(cr, pal::DINER_RED, 1);
}

// 640 x 320, shown from x -80: a diner wall with a menu board rail, a checker floor strip.
void backdrop(cairo_t* cr, int w, int h) {
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(wall, 0, WALL_TOP.r, WALL_TOP.g, WALL_TOP.b);
  cairo_pattern_add_color_stop_rgb(wall, 1, WALL_LOW.r, WALL_LOW.g, WALL_LOW.b);
  cairo_set_source(cr, wall);
  cairo_paint(cr);
  cairo_pattern_destroy(wall);
  // Pin-stripes of the wallpaper.
  for (int x = 0; x < w; x += 24) {
    cairo_rectangle(cr, x, 0, 8, 250);
    setColour(cr, pal::WHITE, 0.18);
    cairo_fill(cr);
  }
  // Chair rail and wainscot.
  cairo_rectangle(cr, 0, 250, w, 12);
  fillOutline(cr, pal::DINER_RED, 1.5);
  cairo_rectangle(cr, 0, 262, w, 30);
  setColour(cr, pal::DINER_TEAL);
  cairo_fill(cr);
  for (int x = 6; x < w; x += 28) {
    roundedRect(cr, x, 266, 20, 22, 3);
    setColour(cr, darker(pal::DINER_TEAL, 0.18));
    cairo_fill(cr);
  }
  for (int row = 0; 292 + row * 14 < h; ++row)
    for (int col = 0; col * 14 < w; ++col) {
      cairo_rectangle(cr, col * 14, 292 + row * 14, 14, 14);
      setColour(cr, (row + col) % 2 ? TILE_DARK : TILE_LIGHT);
      cairo_fill(cr);
    }
  // Wall pieces at the sides the cards leave free on wide screens. Shown from x -80, the
  // backdrop's edges fall at x 80 (3:2), 64 (16:10), 53.3 (5:3), 35.6 (16:9) and 0 (2:1
  // and wider), and the same from the right: each piece lies between two of those edges,
  // so a screen shows it whole or not at all, never a sliver of it.
  pennant(cr, 39, 80, 12, 44, pal::DINER_TEAL);
  pennant(cr, 589, 80, 12, 44, pal::DINER_RED);
  wallClock(cr, 18, 104);
  framedBurger(cr, 608, 86);
}

// A title banner: white letters on a red ribbon.
void banner(cairo_t* cr, int w, int h, const std::string& words) {
  cairo_move_to(cr, 2.5, 8);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 16, h - 4);
  cairo_line_to(cr, 2.5, h - 4);
  cairo_line_to(cr, 9, (h + 4) / 2.0);
  cairo_close_path(cr);
  fillOutline(cr, darker(pal::DINER_RED, 0.2), 1.6);
  cairo_move_to(cr, w - 2.5, 8);
  cairo_line_to(cr, w - 16, 8);
  cairo_line_to(cr, w - 16, h - 4);
  cairo_line_to(cr, w - 2.5, h - 4);
  cairo_line_to(cr, w - 9, (h + 4) / 2.0);
  cairo_close_path(cr);
  fillOutline(cr, darker(pal::DINER_RED, 0.2), 1.6);
  roundedRect(cr, 10, 2, w - 20, h - 10, 6);
  fillOutline(cr, pal::DINER_RED, 2);
  text(cr, words, w / 2.0, h / 2.0 + 3, 20, pal::WHITE, Align::Center, 2.2);
}
void slotsBanner(cairo_t* cr, int w, int h) { banner(cr, w, h, "Pick a Save Slot"); }
void characterBanner(cairo_t* cr, int w, int h) { banner(cr, w, h, "Who's Cooking Today?"); }

// ---- Slot cards -------------------------------------------------------------------------

// 146 x 236: an order ticket with a torn lower edge and a red header band for the name.
void card(cairo_t* cr, int w, int h) {
  auto ticket = [&](double dx, double dy) {
    const double bottom = h - 7 + dy;
    cairo_move_to(cr, 6 + dx, 2 + dy);
    cairo_line_to(cr, w - 6 + dx, 2 + dy);
    cairo_line_to(cr, w - 6 + dx, bottom);
    for (double x = w - 6; x > 6; x -= 10) {
      cairo_line_to(cr, x - 5 + dx, bottom + 4);
      cairo_line_to(cr, std::max(6.0, x - 10) + dx, bottom);
    }
    cairo_close_path(cr);
  };
  ticket(2, 2);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  ticket(0, 0);
  fillOutline(cr, pal::PAPER, 2);
  cairo_rectangle(cr, 7, 3, w - 14, 36);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  // Ruled lines of the ticket under the labels.
  for (double y = 146; y < 186; y += 18) {
    cairo_move_to(cr, 14, y);
    cairo_line_to(cr, w - 14, y);
  }
  setColour(cr, pal::DINER_TEAL, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A pin at the top.
  ellipse(cr, w / 2.0, 7, 5, 5);
  fillOutline(cr, pal::MUSTARD, 1.4);
}

// 108 x 60 behind the rank digits: a gold seal with a scalloped rim. The digits (up to two,
// 86 x 48 at most) stand centred on it, their top 6 below the plate's, so the rim is drawn
// round that box and the whole seal stays inside the canvas with its outline.
void rankPlate(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  // A rounded-square superellipse; with `bump`, its rim pushed out into even scallops.
  auto seal = [&](double rx, double ry, double bump) {
    constexpr int STEPS = 720, SCALLOPS = 26;
    std::vector<double> xs, ys, length;
    for (int i = 0; i <= STEPS; ++i) {
      const double t = 2 * M_PI * i / STEPS;
      const double c = std::cos(t), s = std::sin(t);
      xs.push_back(rx * std::copysign(std::pow(std::fabs(c), 0.4), c));
      ys.push_back(ry * std::copysign(std::pow(std::fabs(s), 0.4), s));
      length.push_back(i == 0 ? 0 : length.back() + std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]));
    }
    for (int i = 0; i < STEPS; ++i) {
      const int j = (i + 1) % STEPS, k = (i + STEPS - 1) % STEPS;
      const double nx = ys[j] - ys[k], ny = xs[k] - xs[j], n = std::hypot(nx, ny);
      const double u = std::fmod(length[i] / length.back() * SCALLOPS, 1.0);
      const double out = bump * std::sqrt(std::sin(M_PI * u));
      const double px = cx + xs[i] + nx / n * out, py = cy + ys[i] + ny / n * out;
      if (i == 0) cairo_move_to(cr, px, py);
      else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
  };
  const Rgb gold = lighter(pal::MUSTARD, 0.45);
  seal(w / 2.0 - 4.2, h / 2.0 - 3.4, 1.6);
  fillOutline(cr, gold, 1.6);
  seal(w / 2.0 - 7.5, h / 2.0 - 6.2, 0);
  setColour(cr, darker(pal::MUSTARD, 0.12), 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The house highlight along the upper left of the rim.
  cairo_move_to(cr, 12, 17);
  cairo_curve_to(cr, 13, 10, 18, 7.5, 26, 7.2);
  setColour(cr, pal::WHITE, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void newButton(cairo_t* cr, int w, int h) { pill(cr, w, h, GO_GREEN, "NEW GAME", 13); }
void continueButton(cairo_t* cr, int w, int h) { pill(cr, w, h, pal::DINER_TEAL, "CONTINUE", 12); }

// 30 x 30: a red round button with a rubbish bin.
void eraseButton(cairo_t* cr, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  fillOutline(cr, pal::DINER_RED, 2);
  cairo_rectangle(cr, 10, 11, 10, 11);
  fillOutline(cr, pal::WHITE, 1.2);
  cairo_rectangle(cr, 8, 8, 14, 3);
  fillOutline(cr, pal::WHITE, 1.2);
  cairo_move_to(cr, 13.5, 13);
  cairo_line_to(cr, 13.5, 20);
  cairo_move_to(cr, 16.5, 13);
  cairo_line_to(cr, 16.5, 20);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// 140 x 100: the erase question on a dark card, with room for the two buttons below it.
void confirmPanel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  fillOutline(cr, hex(0x3b2417), 2, pal::MUSTARD);
  text(cr, "Erase this slot?", w / 2.0, 26, 13, pal::CREAM, Align::Center);
  text(cr, "It can't be undone.", w / 2.0, 44, 10, lighter(pal::MUSTARD, 0.3), Align::Center, 0, false);
}
void yesButton(cairo_t* cr, int w, int h) { pill(cr, w, h, pal::DINER_RED, "YES", 13); }
void noButton(cairo_t* cr, int w, int h) { pill(cr, w, h, GO_GREEN, "NO", 13); }

// ---- Corner buttons ---------------------------------------------------------------------

void backButton(cairo_t* cr, int w, int h) {
  pill(cr, w, h, pal::WOOD, "", 12);
  cairo_move_to(cr, 12, h / 2.0 - 1);
  cairo_line_to(cr, 22, h / 2.0 - 9);
  cairo_line_to(cr, 22, h / 2.0 + 7);
  cairo_close_path(cr);
  fillOutline(cr, pal::WHITE, 1.4);
  text(cr, "BACK", w / 2.0 + 8, h / 2.0 + 4, 12, pal::WHITE, Align::Center, 1.8);
}

void speaker(cairo_t* cr, int w, int h, bool muted) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  fillOutline(cr, muted ? darker(pal::CHROME, 0.25) : pal::DINER_TEAL, 2);
  cairo_move_to(cr, 9, 14);
  cairo_line_to(cr, 13, 14);
  cairo_line_to(cr, 19, 9);
  cairo_line_to(cr, 19, 27);
  cairo_line_to(cr, 13, 22);
  cairo_line_to(cr, 9, 22);
  cairo_close_path(cr);
  fillOutline(cr, pal::WHITE, 1.2);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (muted) {
    cairo_move_to(cr, 22, 14);
    cairo_line_to(cr, 28, 22);
    cairo_move_to(cr, 28, 14);
    cairo_line_to(cr, 22, 22);
    setColour(cr, pal::DINER_RED);
  } else {
    cairo_arc(cr, 19, 18, 6, -0.8, 0.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 19, 18, 10, -0.8, 0.8);
    setColour(cr, pal::WHITE);
  }
  cairo_stroke(cr);
}
void muteButton(cairo_t* cr, int w, int h) { speaker(cr, w, h, false); }
void unmuteButton(cairo_t* cr, int w, int h) { speaker(cr, w, h, true); }

// ---- Character panel --------------------------------------------------------------------

// 170 x 214, two frames: Dovran's card (frame 0) and Selwa's (frame 1); the portrait from
// the character's own customer sheet lies on it in the clip.
void characterCard(cairo_t* cr, int frame, int w, int h) {
  const Rgb back = frame == 0 ? hex(0x7cc7e8) : hex(0xf4a7b9);
  roundedRect(cr, 5, 7, w - 9, h - 11, 14);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, 3, 3, w - 9, h - 11, 14);
  fillOutline(cr, pal::PAPER, 2.4);
  roundedRect(cr, 10, 10, w - 24, 146, 10);
  fillOutline(cr, back, 1.6);
  // Sun rays behind the portrait.
  cairo_save(cr);
  roundedRect(cr, 10, 10, w - 24, 146, 10);
  cairo_clip(cr);
  for (int i = 0; i < 12; ++i) {
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
    cairo_move_to(cr, w / 2.0 - 3, 110);
    cairo_line_to(cr, w / 2.0 - 3 + std::cos(a0) * 200, 110 + std::sin(a0) * 200);
    cairo_line_to(cr, w / 2.0 - 3 + std::cos(a1) * 200, 110 + std::sin(a1) * 200);
    cairo_close_path(cr);
  }
  setColour(cr, pal::WHITE, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 16, 162, w - 36, 36, 8);
  fillOutline(cr, pal::DINER_RED, 2);
  text(cr, frame == 0 ? "DOVRAN" : "SELWA", w / 2.0 - 3, 187, 19, pal::WHITE, Align::Center, 2.2);
}

// 104 x 28, two frames: a code not chosen (0) and chosen (1).
void cheatButton(cairo_t* cr, int frame, int w, int h) {
  roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 6);
  fillOutline(cr, frame == 0 ? hex(0x4a4a58) : pal::DINER_RED, frame == 0 ? 1.8 : 2.6, frame == 0 ? pal::INK : pal::MUSTARD);
}

}  // namespace

ARTGEN_IMAGE("slots_backdrop", 640, 320, backdrop);
ARTGEN_IMAGE("slots_banner", 300, 44, slotsBanner);
ARTGEN_IMAGE("slots_character_banner", 320, 44, characterBanner);
ARTGEN_IMAGE("slots_card", 146, 236, card);
ARTGEN_IMAGE("slots_rank_plate", 108, 60, rankPlate);
ARTGEN_IMAGE("slots_new_btn", 116, 36, newButton);
ARTGEN_IMAGE("slots_continue_btn", 98, 36, continueButton);
ARTGEN_IMAGE("slots_erase_btn", 30, 30, eraseButton);
ARTGEN_IMAGE("slots_confirm_panel", 140, 100, confirmPanel);
ARTGEN_IMAGE("slots_yes_btn", 56, 30, yesButton);
ARTGEN_IMAGE("slots_no_btn", 56, 30, noButton);
ARTGEN_IMAGE("slots_back_btn", 76, 34, backButton);
ARTGEN_IMAGE("slots_mute_btn", 36, 36, muteButton);
ARTGEN_IMAGE("slots_unmute_btn", 36, 36, unmuteButton);
ARTGEN_SHEET("slots_character_card_sheet", 170, 214, 2, characterCard);
ARTGEN_SHEET("slots_cheat_btn_sheet", 104, 28, 2, cheatButton);
