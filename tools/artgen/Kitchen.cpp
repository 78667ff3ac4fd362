// The kitchen's sheets: patties and their cook dial, grease, the topping bins, toppings and
// sauces, the grill's bins, the finished tray and the alarm timers.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

// The cook dial. Every piece is drawn around one centre, so the patty's dial stacks them
// all on the same point: the face (centre 14.5, 14.5), the band window and the hand (both
// turning about the middle of their bottom edge), the flip meter's circle (its centre) and
// its two halves (the middle of their flat edge). The ring shows the band's colour (the
// same colours as the tickets' doneness rows and the alarm timers); the window marks the
// band's quarter of the turn; the flip meter in the middle shows the two sides' meat.

// The dial's bands: raw, rare, medium, well done, past well done.
Rgb bandColour(int band) {
  static const Rgb bands[] = {hex(0xd3dbdf), hex(0xf6d23a), hex(0xf39a2b), hex(0xd9412e),
                              hex(0x2f2624)};
  return bands[std::clamp(band, 0, 4)];
}

void pattyTop(cairo_t* cr, int frame, int w, int h) { drawPattyTop(cr, frame, w, h); }
void pattyBottom(cairo_t* cr, int frame, int w, int h) { drawPattyBottom(cr, frame, w, h); }

void grease(cairo_t* cr, int frame, int w, int) {
  if (frame == 0) return;
  const double cx = w / 2.0, cy = 31;
  const double k = frame / 6.0;
  const Rgb amber = hex(0xc98a2a);
  // A dark, wet film first, then the spatters on it.
  ellipse(cr, cx, cy, 14 + 30 * k, 6 + 13 * k);
  setColour(cr, hex(0x3a2410), 0.16 + 0.05 * frame);
  cairo_fill(cr);
  ellipse(cr, cx, cy, 12 + 28 * k, 5 + 12 * k);
  setColour(cr, amber, 0.22 + 0.06 * frame);
  cairo_fill(cr);
  Rng rng(40 + frame);
  for (int i = 0; i < 2 + frame; ++i) {
    const double a = rng.range(0, 2 * M_PI), r = rng.range(0.2, 0.9);
    const double x = cx + std::cos(a) * 38 * r * (0.5 + k * 0.5);
    const double y = cy + std::sin(a) * 16 * r * (0.5 + k * 0.5);
    const double s = 3 + 5 * k * rng.range(0.6, 1.2);
    ellipse(cr, x, y, s * 1.6, s * 0.8);
    setColour(cr, amber, 0.45 + 0.05 * frame);
    cairo_fill_preserve(cr);
    setColour(cr, darker(amber, 0.4), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipse(cr, x - s * 0.5, y - s * 0.25, s * 0.45, s * 0.2);
    setColour(cr, hex(0xfff1c0), 0.6);
    cairo_fill(cr);
  }
  // A glint on the wet grease.
  ellipse(cr, cx - 8 * k, cy - 4 * k, 2 + 4 * k, 1 + 1.5 * k);
  setColour(cr, WHITE, 0.5);
  cairo_fill(cr);
}

void timerBg(cairo_t* cr, int band, int w, int) {
  const double cx = w / 2.0, cy = 14.5, r = 13.8;
  const Rgb c = bandColour(band);
  ellipse(cr, cx, cy + 2, r, r);
  setColour(cr, BLACK, 0.3);
  cairo_fill(cr);
  ellipse(cr, cx, cy, r, r);
  const Rgb hi = lighter(c, band == 4 ? 0.12 : 0.3);
  fillOutline(cr, radialGradient(cx - 4, cy - 5, 1, cx, cy, r, hi, c), 1.5);
  // The band boundaries, an eighth of the turn either side of each band's middle, and a
  // notch at the top where the hand starts.
  const Rgb tick = band == 4 ? hex(0xd8cfc8) : INK;
  setColour(cr, tick, 0.85);
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    const double a = -M_PI / 2 + M_PI / 4 + i * M_PI / 2;
    cairo_move_to(cr, cx + std::cos(a) * 8.6, cy + std::sin(a) * 8.6);
    cairo_line_to(cr, cx + std::cos(a) * 12.9, cy + std::sin(a) * 12.9);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 1.8, cy - r + 0.2);
  cairo_line_to(cr, cx + 1.8, cy - r + 0.2);
  cairo_line_to(cr, cx, cy - r + 3.2);
  cairo_close_path(cr);
  setColour(cr, tick);
  cairo_fill(cr);
  highlight(cr, cx, cy, r, r, band == 4 ? 0.35 : 0.6);
}

void timerRange(cairo_t* cr, int band, int w, int h) {
  // The band's quarter of the ring, from straight up 45 degrees to either side; the dial
  // turns it to the band, so the hand sweeps through it while the patty is in that band.
  const double cx = w / 2.0, cy = h, r0 = 8, r1 = 13.1;
  const Rgb c = bandColour(band);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r1, -3 * M_PI / 4, -M_PI / 4);
  cairo_arc_negative(cr, cx, cy, r0, -M_PI / 4, -3 * M_PI / 4);
  cairo_close_path(cr);
  const Rgb window = band == 0 ? WHITE : band == 4 ? hex(0x8a7a70) : lighter(c, 0.78);
  fillOutline(cr, window, 1.0);
}

void timerDial(cairo_t* cr, int, int w, int h) {
  // The hand: a dark needle with a pale edge, pivoting about the middle of its bottom edge.
  // It always sweeps through the band window, which is the light part of the ring; the
  // flip meter hides its inner part.
  const double c = w / 2.0;
  cairo_move_to(cr, c - 1.5, h);
  cairo_line_to(cr, c - 1.1, 1.2);
  cairo_line_to(cr, c, 0.3);
  cairo_line_to(cr, c + 1.1, 1.2);
  cairo_line_to(cr, c + 1.5, h);
  cairo_close_path(cr);
  fillOutline(cr, INK, 0.7, WHITE);
  cairo_move_to(cr, c, 1.6);
  cairo_line_to(cr, c, 5);
  setColour(cr, DINER_RED);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

void flipCircle(cairo_t* cr, int, int w, int) {
  // Kept small, so the ring around it keeps room for the band's colour and the hand.
  const double c = w / 2.0;
  ellipse(cr, c, c, 8.2, 8.2);
  fillOutline(cr, WHITE, 1.3);
}

void flipMeter(cairo_t* cr, int frame, int w, int h) {
  // Half of the middle disc in the colour of the side's stage; the dial shows two, facing
  // each other across their flat edges (upper side above, lower side below). Only the arc
  // is outlined, so two halves of one colour make a single disc.
  const double c = w / 2.0, r = 6.6;
  const Rgb meat = pattyColour(frame + 1);
  cairo_new_path(cr);
  cairo_arc(cr, c, h, r, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  setColour(cr, meat);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, h, r, M_PI, 2 * M_PI);
  setColour(cr, INK);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (frame >= 2) {
    // The grate's mark shows from rare on.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, h, r - 0.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, c - 3.5, h - 7);
    cairo_line_to(cr, c - 1, h);
    cairo_move_to(cr, c + 1.5, h - 7);
    cairo_line_to(cr, c + 4, h);
    setColour(cr, darker(meat, 0.55), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------------------------------
// Topping bins.

void binBody(cairo_t* cr, int, int w, int h) {
  // A steel cubby: a label panel on top, an open window below it, a lip at the bottom.
  const double winX = 7, winY = 52, winW = w - 14, winH = h - 60;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 1, 1, w - 2, h - 2, 6);
  roundedRect(cr, winX, winY, winW, winH, 4);
  fillOutline(cr, CHROME);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Panel with a diner stripe and rivets.
  roundedRect(cr, 6, 6, w - 12, 40, 4);
  fillOutline(cr, lighter(CHROME, 0.35), 1.2);
  cairo_rectangle(cr, 6.8, 30, w - 13.6, 7);
  setColour(cr, DINER_RED);
  cairo_fill(cr);
  for (double x : {12.0, w - 12.0}) {
    ellipse(cr, x, 14, 2, 2);
    fillOutline(cr, darker(CHROME, 0.15), 0.9);
  }
  highlight(cr, 30, 26, 24, 16, 0.6);
  // The window's rim.
  roundedRect(cr, winX - 1.5, winY - 1.5, winW + 3, winH + 3, 5);
  setColour(cr, darker(CHROME, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void binDoor(cairo_t* cr, int, int w, int h) {
  // The inside of the cubby, seen through its window.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.22, 0.25, 0.27);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.46, 0.48);
  roundedRect(cr, 1, 1, w - 2, h - 2, 4);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, INK);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  cairo_rectangle(cr, 3, h - 14, w - 6, 10);
  setColour(cr, hex(0x7e888d));
  cairo_fill(cr);
}

void binGlass(cairo_t* cr, int, int w, int h) {
  roundedRect(cr, 1, 1, w - 2, h - 2, 4);
  setColour(cr, hex(0xcfe9f4), 0.42);
  cairo_fill_preserve(cr);
  setColour(cr, hex(0x7a8d96));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColour(cr, WHITE, 0.65);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 14, h - 6);
  cairo_line_to(cr, 34, 6);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 26, h - 6);
  cairo_line_to(cr, 46, 6);
  cairo_stroke(cr);
  roundedRect(cr, w / 2.0 - 12, h - 8, 24, 5, 2.5);
  fillOutline(cr, CHROME, 1.1);
}

// The grill's two bins. Frames: 0 resting, 1-3 swallowing a patty, 4 lit up.
void grillBin(cairo_t* cr, int frame, int w, int h, bool trash) {
  const Rgb body = trash ? hex(0x6f7a80) : CHROME;
  const Rgb accent = trash ? DINER_RED : hex(0x3fa34d);
  const bool lit = frame == 4;
  const double squash[] = {0, 3, 5, 2, 0};
  const double s = squash[frame];
  roundedRect(cr, 4, 12 + s, w - 8, h - 14 - s, 8);
  fillOutline(cr, lit ? lighter(body, 0.3) : body, lit ? 2.5 : OUTLINE,
              lit ? lighter(accent, 0.1) : INK);
  // The opening.
  ellipse(cr, w / 2.0, 16 + s, w / 2.0 - 10, 7 - s * 0.4);
  fillOutline(cr, hex(0x2a2522), 1.4);
  if (frame >= 1 && frame <= 3) {
    // The patty sinking out of sight.
    cairo_save(cr);
    ellipse(cr, w / 2.0, 16 + s, w / 2.0 - 10, 7 - s * 0.4);
    cairo_clip(cr);
    ellipse(cr, w / 2.0, 12 + frame * 3, 22, 6);
    fillOutline(cr, pattyColour(trash ? 8 : 5), 1.2);
    cairo_restore(cr);
  }
  roundedRect(cr, 16, 28 + s * 0.5, w - 32, 15, 4);
  fillOutline(cr, lit ? lighter(accent, 0.35) : accent, 1.3);
  text(cr, trash ? "TRASH" : "DONE", w / 2.0, 40 + s * 0.5, 11, WHITE, Align::Center, 1.2);
  if (trash) {
    for (double x : {12.0, w - 12.0}) {
      roundedRect(cr, x - 2, 22 + s, 4, 22 - s, 2);
      setColour(cr, darker(body, 0.2));
      cairo_fill(cr);
    }
  }
}

void finishedBin(cairo_t* cr, int frame, int w, int h) { grillBin(cr, frame, w, h, false); }
void trashBin(cairo_t* cr, int frame, int w, int h) { grillBin(cr, frame, w, h, true); }

// ---------------------------------------------------------------------------------------
// The finished burger's tray and its ticket stand.

void foodTray(cairo_t* cr, int, int w, int) {
  const Rgb tray = hex(0xc8372a);
  // Front lip first, then the top surface.
  cairo_move_to(cr, 4, 70);
  cairo_line_to(cr, w - 4, 70);
  cairo_line_to(cr, w - 8, 84);
  cairo_line_to(cr, 8, 84);
  cairo_close_path(cr);
  fillOutline(cr, darker(tray, 0.25));
  cairo_move_to(cr, 26, 20);
  cairo_line_to(cr, w - 26, 20);
  cairo_line_to(cr, w - 4, 70);
  cairo_line_to(cr, 4, 70);
  cairo_close_path(cr);
  fillOutline(cr, tray);
  // Paper liner with a check print.
  cairo_move_to(cr, 46, 26);
  cairo_line_to(cr, w - 46, 26);
  cairo_line_to(cr, w - 30, 64);
  cairo_line_to(cr, 30, 64);
  cairo_close_path(cr);
  cairo_save(cr);
  fillKeep(cr, PAPER);
  cairo_clip(cr);
  setColour(cr, DINER_RED, 0.25);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 12; ++i) {
    const double x = 30 + i * 15;
    cairo_move_to(cr, x + 8, 26);
    cairo_line_to(cr, x - 8, 64);
  }
  for (double y = 32; y < 64; y += 10) {
    cairo_move_to(cr, 20, y);
    cairo_line_to(cr, w - 20, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  setColour(cr, INK);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 30, 24);
  cairo_line_to(cr, 80, 24);
  setColour(cr, WHITE, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void foodTicketStand(cairo_t* cr, int, int w, int h) {
  // A spike stand: a weighted base, a wire, and a clip on top that holds the ticket.
  const double x = 28;
  ellipse(cr, x, h - 8, 22, 6);
  fillOutline(cr, darker(CHROME, 0.2));
  ellipse(cr, x, h - 11, 22, 6);
  fillOutline(cr, CHROME);
  highlight(cr, x, h - 11, 22, 6, 0.6);
  cairo_move_to(cr, x, h - 12);
  cairo_line_to(cr, x, 12);
  setColour(cr, INK);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, h - 12);
  cairo_line_to(cr, x, 12);
  setColour(cr, CHROME);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  roundedRect(cr, x - 12, 3, 24, 10, 3);
  fillOutline(cr, hex(0x4a5358));
  roundedRect(cr, x + 14, 4, w - x - 18, 8, 3);
  fillOutline(cr, MUSTARD, 1.2);
}

// ---------------------------------------------------------------------------------------
// Alarm timers (59 x 59): 0 on the stand, 1 quiet on a patty, 2-9 ringing. On a patty the
// picture lies centred on the cook dial, like the dial's own pieces, so frames 1-9 draw a
// smaller clock clipped onto the dial's upper right shoulder and leave the dial in view.

void alarmClock(cairo_t* cr, int frame, Rgb colour, const char* letter) {
  // Drawn about its own centre, 21 in radius.
  cairo_save(cr);
  if (frame >= 2) {
    const double tilt[] = {-0.2, 0.2, -0.14, 0.14, -0.2, 0.2, -0.1, 0.1};
    cairo_rotate(cr, tilt[frame - 2]);
  }
  roundedRect(cr, -5, -27, 10, 7, 3);
  fillOutline(cr, CHROME, 1.3);
  for (double s : {-1.0, 1.0}) {
    roundedRect(cr, s * 14 - 3, 17, 6, 6, 2);
    fillOutline(cr, darker(colour, 0.25), 1.2);
  }
  ellipse(cr, 0, 0, 21, 21);
  fillOutline(cr, colour, 2);
  ellipse(cr, 0, 0, 14.5, 14.5);
  fillOutline(cr, CREAM, 1.4);
  setColour(cr, INK, 0.7);
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, std::cos(a) * 14, std::sin(a) * 14);
    cairo_line_to(cr, std::cos(a) * (i % 3 ? 12 : 10.5), std::sin(a) * (i % 3 ? 12 : 10.5));
  }
  cairo_stroke(cr);
  text(cr, letter, 0, 5, 12, darker(colour, 0.3), Align::Center);
  const double hand = frame == 0 ? -M_PI / 2 : -M_PI / 2 + 1.1;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, std::cos(hand) * 10, std::sin(hand) * 10);
  setColour(cr, DINER_RED);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  highlight(cr, 0, 0, 21, 21, 0.7);
  cairo_restore(cr);
  if (frame >= 2) {
    // Ringing marks, alternating sides.
    setColour(cr, INK);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double side = frame % 2 ? 1 : -1;
    for (int k = 0; k < 2; ++k) {
      const double r = 25 + k * 6;
      cairo_new_sub_path(cr);
      if (side > 0) cairo_arc(cr, 0, -6, r, -0.95, -0.25);
      else cairo_arc(cr, 0, -6, r, M_PI + 0.25, M_PI + 0.95);
      cairo_stroke(cr);
    }
  }
}

void alarmTimer(cairo_t* cr, int frame, int w, int h, Rgb colour, const char* letter) {
  if (frame == 0) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0 + 3);
    alarmClock(cr, frame, colour, letter);
    cairo_restore(cr);
    return;
  }
  const double dialX = w / 2.0, dialY = h / 2.0;  // where the cook dial's centre falls
  const double cx = dialX + 14, cy = dialY - 15, k = 0.46;
  // The clip that holds it on the dial's rim.
  cairo_move_to(cr, cx - 6, cy + 6);
  cairo_line_to(cr, dialX + 8.5, dialY - 8.5);
  setColour(cr, INK);
  cairo_set_line_width(cr, 3.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 6, cy + 6);
  cairo_line_to(cr, dialX + 8.5, dialY - 8.5);
  setColour(cr, CHROME);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  alarmClock(cr, frame, colour, letter);
  cairo_restore(cr);
}

void rareTimer(cairo_t* cr, int f, int w, int h) { alarmTimer(cr, f, w, h, hex(0xf6d23a), "R"); }
void mediumTimer(cairo_t* cr, int f, int w, int h) { alarmTimer(cr, f, w, h, hex(0xf39a2b), "M"); }
void wellTimer(cairo_t* cr, int f, int w, int h) { alarmTimer(cr, f, w, h, hex(0xd9412e), "W"); }

void timerShadow(cairo_t* cr, int, int w, int h) {
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
  setColour(cr, BLACK, 0.32);
  cairo_fill(cr);
}

void timerBubble(cairo_t* cr, int frame, int w, int h) {
  // A speech bubble whose tail points right, to the dial it hangs beside.
  roundedRect(cr, 1.5, 1.5, w - 9, h - 9, 8);
  cairo_move_to(cr, w - 14, h - 13);
  cairo_line_to(cr, w - 1.5, h - 2);
  cairo_line_to(cr, w - 22, h - 8);
  fillOutline(cr, WHITE, 1.6);
  roundedRect(cr, 1.5, 1.5, w - 9, h - 9, 8);
  setColour(cr, WHITE);
  cairo_fill(cr);
  text(cr, frame == 0 ? "FLIP!" : "DONE!", (w - 7) / 2.0, h / 2.0 + 1,
       11, frame == 0 ? hex(0xf08a1c) : hex(0x2f9a3a), Align::Center, 1.1);
}

// ---------------------------------------------------------------------------------------
// Registration.

bool registerToppings() {
  for (const auto& id : toppingIds()) {
    if (id == "patty") continue;
    if (isSauce(id)) {
      addImage({"build_" + id, "build_" + id + ".png", 47, 70, 1,
                [id](cairo_t* cr, int, int w, int h) { drawSauceBottle(cr, id, w, h); }});
      addImage({"build_sauce_" + id, "build_sauce_" + id + ".png", 101, 99, 16,
                [id](cairo_t* cr, int f, int w, int h) { drawSauceSquirt(cr, id, f, w, h); }});
    } else if (isAnimated(id)) {
      addImage({"build_" + id, "build_" + id + ".png", 101, 99, 13,
                [id](cairo_t* cr, int f, int w, int h) { drawAnimatedTopping(cr, id, f, w, h); }});
    }
  }
  // The plain toppings' sizes differ one by one.
  const struct {
    const char* id;
    int w, h;
  } plain[] = {{"onion", 79, 39},     {"tomato", 81, 40},   {"lettuce", 87, 42},
               {"pickle", 84, 29},    {"onionring", 79, 39}, {"bun_heel", 92, 48},
               {"bun_top", 91, 51}};
  for (const auto& p : plain) {
    const std::string id = p.id;
    addImage({"build_" + id, "build_" + id + ".png", p.w, p.h, 1,
              [id](cairo_t* cr, int, int w, int h) { drawPlainTopping(cr, id, w, h); }});
  }
  return true;
}
[[maybe_unused]] const bool toppingsRegistered = registerToppings();

}  // namespace

ARTGEN_SHEET("burger_bottom_sheet", 88, 24, 9, pattyBottom);
ARTGEN_SHEET("burger_top_sheet", 88, 48, 9, pattyTop);
ARTGEN_SHEET("burger_grease_sheet", 95, 53, 7, grease);
ARTGEN_SHEET("timer_range_sheet", 20, 14, 5, timerRange);
ARTGEN_SHEET("timer_flipmeter_sheet", 17, 9, 8, flipMeter);
ARTGEN_SHEET("timer_flipcircle_sheet", 19, 19, 1, flipCircle);
ARTGEN_SHEET("timer_dial_sheet", 4, 14, 1, timerDial);
ARTGEN_SHEET("timer_bg_sheet", 29, 32, 5, timerBg);
ARTGEN_SHEET("build_bin_glass_sheet", 93, 51, 1, binGlass);
ARTGEN_SHEET("build_bin_door_sheet", 97, 60, 1, binDoor);
ARTGEN_SHEET("build_bin_sheet", 103, 107, 1, binBody);
ARTGEN_SHEET("build_finished_bin_sheet", 102, 51, 5, finishedBin);
ARTGEN_SHEET("build_trash_bin_sheet", 102, 51, 5, trashBin);
ARTGEN_SHEET("build_foodtray_sheet", 226, 89, 1, foodTray);
ARTGEN_SHEET("build_foodticket_sheet", 64, 118, 1, foodTicketStand);
ARTGEN_SHEET("timer_rare_sheet", 59, 59, 10, rareTimer);
ARTGEN_SHEET("timer_medium_sheet", 59, 59, 10, mediumTimer);
ARTGEN_SHEET("timer_welldone_sheet", 59, 59, 10, wellTimer);
ARTGEN_SHEET("grill_timer_shadow", 34, 13, 1, timerShadow);
ARTGEN_SHEET("timer_bubble_sheet", 52, 33, 2, timerBubble);

}  // namespace artgen
