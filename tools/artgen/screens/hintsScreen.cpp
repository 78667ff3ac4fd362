// The one-time hints' pictures: a card for each of the ten hints (an emblem of what it is
// about and a short friendly text; the three that a tap dismisses say so), the bouncing
// pointer and the pointing hand. The hint clip that shows them is art/symbols/hints.json.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FloorPaint.h"
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;


enum class Emblem { Ticket, Trash, Star, Ribbon, Flame, Timer, Rail };

struct Hint {
  Emblem emblem;
  std::vector<std::string> lines;
  bool tapToClose;
};

// In the order of the saved hint flags.
const Hint HINTS[] = {
    {Emblem::Ticket, {"Tap the ticket arrows to", "choose which order hangs", "on your hanger."}, false},
    {Emblem::Rail, {"Tap the ticket rail to", "spread out all of your", "orders at once."}, false},
    {Emblem::Rail, {"Tap a ticket to hang it up,", "or tap CLOSE to put", "them all away."}, false},
    {Emblem::Trash, {"Burned a patty? Drag it", "into the trash to get", "it off the grill."}, true},
    {Emblem::Trash, {"Made a mistake? Tap the", "trash button to start", "this burger over."}, true},
    {Emblem::Star, {"A Closer! Closers are", "picky eaters: make their", "burger just right."}, false},
    {Emblem::Ribbon, {"Pimlo the Food Critic!", "Earn a star to win his", "Blue Ribbon for tips."}, false},
    {Emblem::Flame, {"Hold down the Booster", "to cook every patty on", "the grill faster!"}, false},
    {Emblem::Timer, {"Drag an alarm timer onto", "a patty: it rings when", "it's time to flip it!"}, true},
    {Emblem::Ribbon, {"Pimlo's Blue Ribbon! For", "a few days every order", "brings in extra tips."}, false},
};

// The emblem on the card's badge, centred on (cx, cy).
void emblem(cairo_t* cr, Emblem e, double cx, double cy) {
  switch (e) {
    case Emblem::Ticket:
    case Emblem::Rail: {
      const double tilt = e == Emblem::Ticket ? -0.15 : 0.12;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, tilt);
      roundedRect(cr, -7, -10, 14, 20, 1.5);
      fillOutline(cr, pal::PAPER, 1.3);
      cairo_rectangle(cr, -6.3, -9.3, 12.6, 4);
      setColour(cr, pal::DINER_RED);
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -4, -1 + i * 4);
        cairo_line_to(cr, 4 - (i % 2) * 3, -1 + i * 4);
      }
      setColour(cr, pal::DINER_TEAL);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      cairo_restore(cr);
      if (e == Emblem::Ticket) {
        for (int side : {-1, 1}) {
          const double tip = cx + side * 16;
          cairo_move_to(cr, tip, cy);
          cairo_line_to(cr, tip - side * 5, cy - 4.5);
          cairo_line_to(cr, tip - side * 5, cy + 4.5);
          cairo_close_path(cr);
          fillOutline(cr, pal::WHITE, 1.1);
        }
      }
      break;
    }
    case Emblem::Trash:
      roundedRect(cr, cx - 7, cy - 5, 14, 15, 2);
      fillOutline(cr, pal::CHROME, 1.3);
      roundedRect(cr, cx - 9, cy - 9, 18, 4, 1.5);
      fillOutline(cr, pal::CHROME, 1.2);
      roundedRect(cr, cx - 3, cy - 12, 6, 3, 1);
      fillOutline(cr, pal::CHROME, 1);
      for (double lx : {-3.0, 0.0, 3.0}) {
        cairo_move_to(cr, cx + lx, cy - 2);
        cairo_line_to(cr, cx + lx, cy + 7);
      }
      setColour(cr, hex(0x7a8a92));
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      break;
    case Emblem::Star:
      floorpaint::star(cr, cx, cy, 12, 5.4, pal::DINER_RED, 1.3);
      text(cr, "!", cx, cy + 4, 10, pal::WHITE, Align::Center);
      break;
    case Emblem::Ribbon:
      floorpaint::blueRibbon(cr, cx, cy - 5, 9, false);
      break;
    case Emblem::Flame:
      cairo_move_to(cr, cx, cy - 13);
      cairo_curve_to(cr, cx + 11, cy - 4, cx + 9, cy + 9, cx, cy + 9);
      cairo_curve_to(cr, cx - 9, cy + 9, cx - 11, cy - 4, cx, cy - 13);
      cairo_close_path(cr);
      fillOutline(cr, hex(0xff9a3c), 1.4);
      cairo_move_to(cr, cx, cy - 4);
      cairo_curve_to(cr, cx + 5, cy + 1, cx + 4, cy + 7, cx, cy + 7);
      cairo_curve_to(cr, cx - 4, cy + 7, cx - 5, cy + 1, cx, cy - 4);
      cairo_close_path(cr);
      setColour(cr, hex(0xfff3b0));
      cairo_fill(cr);
      break;
    case Emblem::Timer:
      for (int side : {-1, 1}) {
        ellipse(cr, cx + side * 7, cy - 9, 3.5, 3);
        fillOutline(cr, pal::DINER_RED, 1.1);
      }
      ellipse(cr, cx, cy + 1, 10, 10);
      fillOutline(cr, pal::DINER_RED, 1.4);
      ellipse(cr, cx, cy + 1, 7, 7);
      fillOutline(cr, pal::PAPER, 1);
      cairo_move_to(cr, cx, cy + 1);
      cairo_line_to(cr, cx, cy - 4);
      cairo_move_to(cr, cx, cy + 1);
      cairo_line_to(cr, cx + 4, cy + 3);
      setColour(cr, pal::INK);
      cairo_set_line_width(cr, 1.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      break;
  }
}

// 224 x 66, one frame per hint in flag order: a cream card with the emblem on a badge at the
// left and up to three lines of text; a tappable hint ends with "TAP TO CLOSE".
void hintCard(cairo_t* cr, int frame, int w, int h) {
  const Hint& hint = HINTS[frame];
  roundedRect(cr, 3, 4, w - 5, h - 6, 12);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 5, h - 6, 12);
  fillOutline(cr, pal::PAPER, 2.2);
  roundedRect(cr, 5, 5, 40, h - 13, 9);
  setColour(cr, mix(pal::MUSTARD, pal::PAPER, 0.55));
  cairo_fill(cr);
  const double cx = 25, cy = (h - 6) / 2.0;
  ellipse(cr, cx, cy, 16, 16);
  fillOutline(cr, hint.emblem == Emblem::Ribbon ? pal::CREAM : pal::MUSTARD, 1.8);
  highlight(cr, cx, cy, 15, 15, 0.6);
  emblem(cr, hint.emblem, cx, cy);
  // The text keeps to the card: the longest line sets the size, 10.5 at most.
  double widest = 0;
  for (const std::string& l : hint.lines) widest = std::max(widest, textWidth(cr, l, 10));
  const double room = w - 52 - 12;
  const double size = std::min(10.5, 10 * room / widest), lead = size * 1.3;
  const double rows = hint.lines.size() + (hint.tapToClose ? 0.85 : 0);
  double y = cy - (rows * lead) / 2 + size;
  for (const std::string& l : hint.lines) {
    text(cr, l, 52, y, size, pal::INK, Align::Left);
    y += lead;
  }
  if (hint.tapToClose) text(cr, "TAP TO CLOSE", w - 14, y - 2, 7.4, pal::DINER_TEAL, Align::Right);
}

// 26 x 36: the pointer, an arrow pointing down with its tip at (13, 35).
void pointer(cairo_t* cr, int w, int h) {
  (void)h;
  const double cx = w / 2.0;
  auto shape = [&](double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, 2 + dy);
    cairo_line_to(cr, cx + 6, 2 + dy);
    cairo_line_to(cr, cx + 6, 17 + dy);
    cairo_line_to(cr, cx + 12, 17 + dy);
    cairo_line_to(cr, cx, 33 + dy);
    cairo_line_to(cr, cx - 12, 17 + dy);
    cairo_line_to(cr, cx - 6, 17 + dy);
    cairo_close_path(cr);
  };
  shape(1.5);
  setColour(cr, pal::INK, 0.35);
  cairo_fill(cr);
  shape(0);
  fillOutline(cr, pal::DINER_RED, 2);
  cairo_move_to(cr, cx - 2.5, 5);
  cairo_line_to(cr, cx - 2.5, 15);
  setColour(cr, pal::WHITE, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// 34 x 46: a pointing hand in a white glove, index finger up, its tip at (12, 1).
void finger(cairo_t* cr, int w, int h) {
  (void)w;
  (void)h;
  const Rgb glove = pal::WHITE;
  // Cuff.
  roundedRect(cr, 5, 36, 24, 9, 3);
  fillOutline(cr, pal::DINER_TEAL, 1.6);
  // Fist with three folded fingers and the thumb.
  roundedRect(cr, 4, 18, 26, 20, 7);
  fillOutline(cr, glove, 1.8);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 14 + i * 6, 20);
    cairo_line_to(cr, 14 + i * 6, 27);
  }
  setColour(cr, hex(0xb8b0a4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 5, 24);
  cairo_curve_to(cr, 0, 24, 0, 33, 8, 32);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The index finger.
  roundedRect(cr, 7.5, 1, 9, 24, 4.5);
  fillOutline(cr, glove, 1.8);
  cairo_move_to(cr, 9.5, 16);
  cairo_line_to(cr, 14.5, 16);
  setColour(cr, hex(0xb8b0a4));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

}  // namespace

ARTGEN_SHEET("hints_card_sheet", 224, 66, 10, hintCard);
ARTGEN_IMAGE("hints_pointer", 26, 36, pointer);
ARTGEN_IMAGE("hints_finger", 34, 46, finger);
