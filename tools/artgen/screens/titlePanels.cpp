// The title screen's panels and promotion row: the settings card with its sound buttons,
// the frame around the more-games page and the promotion cards.
#include <cmath>
#include <string>

#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;


// Paints the settings card, its round buttons, the more-games frame and the promotion pieces
// straight onto a cairo context. The macros at the end tie each draw function to a picture name
// and a canvas size. A few helpers carry the shared look: a panel is an ink shape 3 units down
// with the outlined face over it, so a caller must leave room below the face for that shadow.
// Later shapes cover earlier ones, so the order of the calls is part of the picture.
void card(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double r = 10) {
  roundedRect(cr, x, y + 3, w, h, r);
  setColour(cr, pal::INK, 0.55);
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, r);
  fillOutline(cr, fill, 2.5);
}

void drawSettingsPanel(cairo_t* cr, int width, int height) {
  card(cr, 3, 3, width - 6, height - 9, pal::CREAM, 14);
  // The rounded shape gives the header its top corners. The rectangle from y 24 to 41 squares off
  // the lower ones, which begin to curve at 41 - 14 = 27.
  roundedRect(cr, 3, 3, width - 6, 38, 14);
  cairo_rectangle(cr, 3, 24, width - 6, 17);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_move_to(cr, 3, 41);
  cairo_line_to(cr, width - 3, 41);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The red header has covered the inner half of the card's outline, so the same outline is
  // stroked again on top.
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

// The shape runs from cx - 12 to cx + 4, so it sits left of its own origin, and its mouth is the
// edge at cx + 4.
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

// All sizes come from the width: at 48, c is 24 and r is 20.5, the face is centred at y 23 and the
// shadow ends at y 46.5. The canvas must be at least that tall.
void soundButton(cairo_t* cr, int width, bool on) {
  const double c = width / 2.0, r = c - 3.5;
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
      // Without a new sub-path cairo would draw a line from the end of the first wave to the start
      // of the second. Both arcs centre on the speaker's mouth, (c - 5) + 4 = c - 1, with radii 7
      // and 13.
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

// The name tells what a press does, the picture shows the present state: the mute button has the
// waves, the unmute button the cross.
void drawMuteButton(cairo_t* cr, int width, int) { soundButton(cr, width, true); }
void drawUnmuteButton(cairo_t* cr, int width, int) { soundButton(cr, width, false); }

void drawCloseButton(cairo_t* cr, int width, int) {
  const double c = width / 2.0, r = c - 2.5;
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
  // Under the even-odd rule the inner rectangle lies inside two shapes and stays unpainted, which
  // leaves the window transparent. Its fixed numbers belong to a 480 x 320 canvas.
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_rectangle(cr, 7, 25, 464, 278);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  // The fill rule stays set on the context, so it is put back for whatever is filled next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, 7, 25, 464, 278);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  text(cr, "MORE GAMES", width / 2.0, 19, 16, pal::PAPER, Align::Center, 1.8);
}

void drawPromoCard(cairo_t* cr, int width, int height) { card(cr, 2.5, 2.5, width - 5, height - 7, pal::PAPER, 9); }

// The band that covers an icon's coded rows, below its picture.
void drawPromoStrip(cairo_t* cr, int width, int height) {
  // Same left inset and width as the promotion card's face, 2.5 and 67 of 72, so the two line up
  // when placed at the same x.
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

}  // namespace

ARTGEN_IMAGE("title_settings_panel", 300, 220, drawSettingsPanel);
ARTGEN_IMAGE("title_mute_btn", 48, 50, drawMuteButton);
ARTGEN_IMAGE("title_unmute_btn", 48, 50, drawUnmuteButton);
ARTGEN_IMAGE("title_close_btn", 32, 34, drawCloseButton);
ARTGEN_IMAGE("title_moregames_frame", 480, 320, drawMoreGamesFrame);
ARTGEN_IMAGE("title_promo_card", 72, 84, drawPromoCard);
ARTGEN_IMAGE("title_promo_strip", 72, 13, drawPromoStrip);
ARTGEN_IMAGE("title_promo_label", 176, 22, drawPromoLabel);
