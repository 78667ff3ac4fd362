// The title screen's panels and promotion row: the settings card with its sound buttons,
// the frame around the more-games page, the promotion cards and the three fallback icons
// shown when the promotion server can't be reached.
#include <cmath>
#include <string>

#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

constexpr Rgb PINK = hex(0xf08cb4);
constexpr Rgb ICE = hex(0xbfe8f2);
constexpr Rgb BARN = hex(0xb83a2a);
constexpr Rgb DOUGH = hex(0xf1c98a);
constexpr Rgb MOUNTAIN = hex(0x7b8fa6);

void card(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double r = 10) {
  roundedRect(cr, x, y + 3, w, h, r);
  setColour(cr, pal::INK, 0.55);
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, r);
  fillOutline(cr, fill, 2.5);
}

void drawSettingsPanel(cairo_t* cr, int width, int height) {
  card(cr, 3, 3, width - 6, height - 9, pal::CREAM, 14);
  roundedRect(cr, 3, 3, width - 6, 38, 14);
  cairo_rectangle(cr, 3, 24, width - 6, 17);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_move_to(cr, 3, 41);
  cairo_line_to(cr, width - 3, 41);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, 3, 3, width - 6, height - 9, 14);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  text(cr, "SETTINGS", width / 2.0, 31, 20, pal::PAPER, Align::Center, 2);
  // Ticket-style dashes under the header and the sound row's caption.
  for (double x = 18; x < width - 18; x += 12) {
    cairo_move_to(cr, x, 52);
    cairo_line_to(cr, x + 6, 52);
  }
  setColour(cr, darker(pal::CREAM, 0.2));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  text(cr, "SOUND", width / 2.0, 78, 15, pal::INK, Align::Center);
  text(cr, "Thanks for eating with us!", width / 2.0, height - 42, 11, pal::WOOD, Align::Center, 0, false);
}

void speaker(cairo_t* cr, double cx, double cy, Rgb fill) {
  cairo_move_to(cr, cx - 12, cy - 6);
  cairo_line_to(cr, cx - 5, cy - 6);
  cairo_line_to(cr, cx + 4, cy - 14);
  cairo_line_to(cr, cx + 4, cy + 14);
  cairo_line_to(cr, cx - 5, cy + 6);
  cairo_line_to(cr, cx - 12, cy + 6);
  cairo_close_path(cr);
  fillOutline(cr, fill, 1.8);
}

void soundButton(cairo_t* cr, int width, bool on) {
  const double c = width / 2.0, r = c - 3;
  ellipse(cr, c, c + 2, r, r);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  ellipse(cr, c, c - 1, r, r);
  fillOutline(cr, on ? pal::DINER_TEAL : pal::CHROME, 2.5);
  highlight(cr, c, c - 1, r, r, 0.5);
  speaker(cr, c - 5, c - 1, pal::PAPER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    for (int i = 0; i < 2; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, c - 1, c - 1, 7 + i * 6, -0.8, 0.8);
    }
    setColour(cr, pal::PAPER);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, c + 4, c - 8);
    cairo_line_to(cr, c + 16, c + 6);
    cairo_move_to(cr, c + 16, c - 8);
    cairo_line_to(cr, c + 4, c + 6);
    setColour(cr, pal::DINER_RED);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void drawMuteButton(cairo_t* cr, int width, int) { soundButton(cr, width, true); }
void drawUnmuteButton(cairo_t* cr, int width, int) { soundButton(cr, width, false); }

void drawCloseButton(cairo_t* cr, int width, int) {
  const double c = width / 2.0, r = c - 2;
  ellipse(cr, c, c + 1.5, r, r);
  setColour(cr, pal::INK);
  cairo_fill(cr);
  ellipse(cr, c, c - 0.5, r, r);
  fillOutline(cr, pal::DINER_RED, 2);
  const double k = r * 0.42;
  cairo_move_to(cr, c - k, c - 0.5 - k);
  cairo_line_to(cr, c + k, c - 0.5 + k);
  cairo_move_to(cr, c + k, c - 0.5 - k);
  cairo_line_to(cr, c - k, c - 0.5 + k);
  setColour(cr, pal::PAPER);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The frame around the more-games page: a header band and thin margins; the page itself
// would show through the middle.
void drawMoreGamesFrame(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_rectangle(cr, 7, 25, 464, 278);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, 7, 25, 464, 278);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  text(cr, "MORE GAMES", width / 2.0, 19, 16, pal::PAPER, Align::Center, 1.8);
}

void drawPromoCard(cairo_t* cr, int width, int height) { card(cr, 1, 1, width - 2, height - 5, pal::PAPER, 9); }

// The band that covers an icon's coded rows, below its picture.
void drawPromoStrip(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 2.5, 0, width - 5, height - 3);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  cairo_move_to(cr, 8, 3);
  cairo_line_to(cr, width - 8, 3);
  setColour(cr, darker(pal::PAPER, 0.15));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void drawPromoLabel(cairo_t* cr, int width, int height) {
  roundedRect(cr, 2, 2, width - 4, height - 4, (height - 4) / 2.0);
  fillOutline(cr, pal::DINER_TEAL, 2);
  text(cr, "MORE FROM OUR KITCHEN", width / 2.0, height / 2.0 + 4, 10, pal::PAPER, Align::Center);
}

// ---- Fallback promotion icons (144 x 144; the lower quarter ignores presses) ----

void iconBase(cairo_t* cr, int size, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  roundedRect(cr, 3, 3, size - 6, size - 6, 26);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The game's name on a pill near the bottom, drawn over the picture.
void iconName(cairo_t* cr, int size, const std::string& name) {
  roundedRect(cr, 14, size - 40, size - 28, 28, 14);
  fillOutline(cr, pal::PAPER, 3);
  double fontSize = 17;
  while (fontSize > 10 && textWidth(cr, name, fontSize) > size - 44) fontSize -= 0.5;
  text(cr, name, size / 2.0, size - 20, fontSize, pal::INK, Align::Center);
}

void drawSprinkleby(cairo_t* cr, int size, int) {
  iconBase(cr, size, hex(0x7fd3cf), pal::DINER_TEAL);
  const double c = size / 2.0, cy = 56;
  ellipse(cr, c, cy, 44, 38);
  fillOutline(cr, pal::BUN, 3.5);
  cairo_new_path(cr);
  for (int i = 0; i <= 24; ++i) {
    double a = i * 2 * M_PI / 24, r = 36 + (i % 2 ? 3 : 0);
    double x = c + std::cos(a) * r, y = cy + std::sin(a) * r * 0.86 - 3;
    if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillOutline(cr, PINK, 3);
  ellipse(cr, c, cy - 2, 13, 11);
  fillOutline(cr, hex(0x4fb9b3), 3);
  Rng rng(5);
  const Rgb bits[] = {pal::PAPER, pal::MUSTARD, hex(0x6bc4ff), pal::DINER_RED};
  for (int i = 0; i < 26; ++i) {
    double a = rng.range(0, 2 * M_PI), r = rng.range(18, 32);
    double x = c + std::cos(a) * r, y = cy - 3 + std::sin(a) * r * 0.8;
    double t = rng.range(0, M_PI);
    cairo_move_to(cr, x - std::cos(t) * 3, y - std::sin(t) * 3);
    cairo_line_to(cr, x + std::cos(t) * 3, y + std::sin(t) * 3);
    setColour(cr, bits[i % 4]);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  highlight(cr, c, cy, 40, 34, 0.6);
  iconName(cr, size, "Sprinkleby");
}

void drawFrostbarn(cairo_t* cr, int size, int) {
  iconBase(cr, size, ICE, hex(0x7cc3e0));
  const double c = size / 2.0;
  // Snowy hills, the barn, and a frosted roof.
  ellipse(cr, c - 30, 100, 50, 18);
  ellipse(cr, c + 34, 102, 48, 16);
  setColour(cr, pal::PAPER);
  cairo_fill(cr);
  cairo_rectangle(cr, c - 34, 54, 68, 46);
  fillOutline(cr, BARN, 3);
  cairo_move_to(cr, c - 42, 58);
  cairo_line_to(cr, c, 22);
  cairo_line_to(cr, c + 42, 58);
  cairo_close_path(cr);
  fillOutline(cr, darker(BARN, 0.2), 3);
  cairo_move_to(cr, c - 42, 58);
  cairo_line_to(cr, c, 22);
  cairo_line_to(cr, c + 42, 58);
  cairo_line_to(cr, c + 30, 60);
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, c + 22 - i * 10, 56 + (i % 2 ? 6 : 0));
  cairo_close_path(cr);
  fillOutline(cr, pal::PAPER, 2.5);
  cairo_rectangle(cr, c - 14, 72, 28, 28);
  fillOutline(cr, pal::PAPER, 2.5);
  cairo_move_to(cr, c - 14, 72);
  cairo_line_to(cr, c + 14, 100);
  cairo_move_to(cr, c + 14, 72);
  cairo_line_to(cr, c - 14, 100);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // An ice-cream cone on the weather vane.
  cairo_move_to(cr, c - 6, 18);
  cairo_line_to(cr, c + 6, 18);
  cairo_line_to(cr, c, 30);
  cairo_close_path(cr);
  fillOutline(cr, pal::BUN, 2);
  ellipse(cr, c, 14, 7, 6);
  fillOutline(cr, PINK, 2);
  iconName(cr, size, "Frostbarn");
}

void drawDoughmont(cairo_t* cr, int size, int) {
  iconBase(cr, size, hex(0xffd9a8), hex(0xf0a868));
  const double c = size / 2.0;
  cairo_move_to(cr, 10, 100);
  cairo_line_to(cr, 44, 36);
  cairo_line_to(cr, 70, 76);
  cairo_line_to(cr, 96, 30);
  cairo_line_to(cr, 134, 100);
  cairo_close_path(cr);
  fillOutline(cr, MOUNTAIN, 3);
  cairo_move_to(cr, 86, 48);
  cairo_line_to(cr, 96, 30);
  cairo_line_to(cr, 106, 48);
  cairo_line_to(cr, 96, 44);
  cairo_close_path(cr);
  fillOutline(cr, pal::PAPER, 2);
  // A loaf in front, with its scored top.
  cairo_new_path(cr);
  cairo_move_to(cr, c - 46, 100);
  cairo_curve_to(cr, c - 50, 56, c + 50, 56, c + 46, 100);
  cairo_close_path(cr);
  fillOutline(cr, DOUGH, 3.5);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, c - 26 + i * 20, 76);
    cairo_line_to(cr, c - 16 + i * 20, 66);
  }
  setColour(cr, darker(DOUGH, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  highlight(cr, c, 86, 40, 22, 0.6);
  iconName(cr, size, "Doughmont");
}

}  // namespace

ARTGEN_IMAGE("title_settings_panel", 300, 220, drawSettingsPanel);
ARTGEN_IMAGE("title_mute_btn", 48, 50, drawMuteButton);
ARTGEN_IMAGE("title_unmute_btn", 48, 50, drawUnmuteButton);
ARTGEN_IMAGE("title_close_btn", 32, 34, drawCloseButton);
ARTGEN_IMAGE("title_moregames_frame", 480, 320, drawMoreGamesFrame);
ARTGEN_IMAGE("title_promo_card", 72, 90, drawPromoCard);
ARTGEN_IMAGE("title_promo_strip", 72, 22, drawPromoStrip);
ARTGEN_IMAGE("title_promo_label", 176, 22, drawPromoLabel);
ARTGEN_IMAGE("title_failsafe_promo1", 144, 144, drawSprinkleby);
ARTGEN_IMAGE("title_failsafe_promo2", 144, 144, drawFrostbarn);
ARTGEN_IMAGE("title_failsafe_promo3", 144, 144, drawDoughmont);
