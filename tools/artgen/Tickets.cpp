// The order tickets: the blank large and small tickets, a row picture and a small mark per
// order item, the row covers and the number strip.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Rgb RULE = hex(0x9cc3de);
constexpr Rgb TICKET_RED = hex(0xd63a2a);

// Leaves a closed path for the caller to fill. The tear runs from right to left, odd points at h -
// 0.5 and even ones at h - 3. A width of 89 gives int(14.8) = 14 steps. Below a width of 6 there
// are no steps, so the loop, and its division by `teeth`, is skipped.
void paper(cairo_t* cr, double w, double h) {
  // A ticket torn off a pad: a straight top, a zigzag tear at the bottom.
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, w - 1, 1);
  cairo_line_to(cr, w - 1, h - 3);
  const int teeth = int(w / 6);
  for (int i = 1; i <= teeth; ++i)
    cairo_line_to(cr, w - 1 - (w - 2) * i / teeth, h - (i % 2 ? 0.5 : 3));
  cairo_close_path(cr);
}

void bigTicket(cairo_t* cr, int, int w, int h) {
  paper(cr, w, h);
  fillOutline(cr, PAPER, 1.4);
  // Ruled lines between the rows (rows start at y 2, 24 apart).
  setColour(cr, RULE);
  cairo_set_line_width(cr, 1);
  for (int i = 1; i <= 8; ++i) {
    // The half unit puts a line of width 1 in the middle of a pixel row, so it comes out sharp:
    // the first is at 25.5 and covers y 25 to 26.
    const double y = 2 + 24 * i - 0.5;
    cairo_move_to(cr, 3, y);
    cairo_line_to(cr, w - 3, y);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 2.5, 2);
  cairo_line_to(cr, 2.5, h - 4);
  setColour(cr, TICKET_RED, 0.5);
  cairo_stroke(cr);
}

void smallTicket(cairo_t* cr, int number, int w, int h) {
  paper(cr, w, h);
  fillOutline(cr, PAPER, 1.2);
  text(cr, std::to_string(number), w / 2.0, h / 2.0 + 8, 22, hex(0xe9dfcf), Align::Center);
}

void numberStrip(cairo_t* cr, int, int, int h) {
  for (int n = 1; n <= 8; ++n) {
    // Cells are 24 wide, so the centres run from 12 to 180 and fill the 192 registered for this
    // sheet. The width argument is ignored; changing the count or the cell size means changing
    // that number too.
    const double cx = (n - 1) * 24 + 12;
    ellipse(cr, cx, h / 2.0, 10.5, 10.5);
    fillOutline(cr, WHITE, 1.4, TICKET_RED);
    text(cr, std::to_string(n), cx, h / 2.0 + 5.5, 15, TICKET_RED, Align::Center);
  }
}

void cover(cairo_t* cr, double w, double h, Rgb base, Rgb stripe, Rgb mark) {
  roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 3);
  cairo_save(cr);
  // The path has to survive this fill, because the clip on the next line uses it to keep the
  // stripes inside the rounded shape.
  fillKeep(cr, base);
  cairo_clip(cr);
  setColour(cr, stripe, 0.5);
  cairo_set_line_width(cr, 4);
  // Each stripe climbs `h` to the right while crossing the height, a slope of 45 degrees. Starting
  // at -h lets the first ones enter from beyond the left edge, so the lower right of the cover and
  // its upper left are both striped.
  for (double x = -h; x < w + h; x += 10) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h, 0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  setColour(cr, darker(base, 0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  text(cr, "?", w / 2.0, h / 2.0 + 5, 14, mark, Align::Center, 0.8);
}

void redCover(cairo_t* cr, int, int w, int h) { cover(cr, w, h, TICKET_RED, WHITE, WHITE); }
// Same drawing as redCover; the two differ in their registered widths, 59 here and 83 there.
void redCoverTop(cairo_t* cr, int, int w, int h) { cover(cr, w, h, TICKET_RED, WHITE, WHITE); }
void whiteCover(cairo_t* cr, int, int w, int h) {
  cover(cr, w, h, CREAM, TICKET_RED, TICKET_RED);
}

// The icon takes x 2 to 38 and the band starts at 40. At the registered width of 81 the band is 39
// wide and the label is centred on 59.5.
void pattyRow(cairo_t* cr, const std::string& doneness, int w, int h) {
  drawFoodIcon(cr, doneness, 2, 2, 36, h - 4);
  // Any id other than "rare" or "medium" falls through to the red band, and the label below does
  // the same with "WELL".
  const Rgb band = doneness == "rare"     ? hex(0xf6d23a)
                   : doneness == "medium" ? hex(0xf39a2b)
                                          : hex(0xd9412e);
  roundedRect(cr, 40, 5, w - 42, h - 10, 6);
  fillOutline(cr, band, 1.1);
  const std::string label = doneness == "rare" ? "RARE" : doneness == "medium" ? "MEDIUM" : "WELL";
  // Words longer than four letters get the smaller type: "MEDIUM" is set at 7.5, "RARE" and "WELL"
  // at 9.
  text(cr, label, 40 + (w - 42) / 2.0, h / 2.0 + 3.2, label.size() > 4 ? 7.5 : 9,
       doneness == "welldone" ? WHITE : INK, Align::Center);
}

void mark(cairo_t* cr, Rgb colour, int w, int h) {
  // The inset of half a unit keeps the 0.8 outline within the picture, from 0.1 to 0.9 along the
  // edge.
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 1.5);
  setColour(cr, colour);
  cairo_fill_preserve(cr);
  setColour(cr, darker(colour, 0.45));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

bool registerTickets() {
  // One picture per order item, in the order of the tickets' table.
  const char* items[] = {"awesome",   "bacon",    "bbq",     "bun_heel", "bun_top",
                         "cheese",    "ketchup",  "lettuce", "mayo",     "medium",
                         "mushrooms", "mustard",  "onion",   "onionring", "pepperjack",
                         "pickle",    "rare",     "swiss",   "tomato",   "welldone",
                         "jalapenos", "egg"};
  for (const char* item : items) {
    const std::string id = item;
    const bool patty = id == "rare" || id == "medium" || id == "welldone";
    // Suffix 1 is the row picture and suffix 2 the small mark, so "egg" gives ticket_egg1_sheet
    // and ticket_egg2_sheet.
    const std::string big = "ticket_" + id + "1_sheet", small = "ticket_" + id + "2_sheet";
    // Patties need the wider picture, 81 instead of 45, for the doneness band beside the icon.
    if (patty) {
      addImage({big, big + ".png", 81, 24, 1,
                [id](cairo_t* cr, int, int w, int h) { pattyRow(cr, id, w, h); }});
    } else {
      addImage({big, big + ".png", 45, 24, 1, [id](cairo_t* cr, int, int w, int h) {
                  drawFoodIcon(cr, id, 2, 1.5, w - 4, h - 3);
                }});
    }
    addImage({small, small + ".png", 16, 4, 1,
              [id](cairo_t* cr, int, int w, int h) { mark(cr, foodColour(id), w, h); }});
  }
  for (int n = 1; n <= 8; ++n) {
    const std::string name = "ticket_small" + std::to_string(n) + "_sheet";
    // The lambda copies `n`, so each ticket keeps its own number after the loop has moved on.
    addImage({name, name + ".png", 20, 39, 1,
              [n](cairo_t* cr, int, int w, int h) { smallTicket(cr, n, w, h); }});
  }
  return true;
}
// Initialising this constant performs the registration at start-up.
[[maybe_unused]] const bool ticketsRegistered = registerTickets();

}  // namespace

ARTGEN_SHEET("ticket_big_sheet", 89, 221, 1, bigTicket);
ARTGEN_SHEET("ticket_redcover_sheet", 83, 24, 1, redCover);
ARTGEN_SHEET("ticket_redcovertop_sheet", 59, 24, 1, redCoverTop);
ARTGEN_SHEET("ticket_whitecover_sheet", 83, 24, 1, whiteCover);
ARTGEN_SHEET("ticket_number_sheet", 192, 24, 1, numberStrip);

}  // namespace artgen
