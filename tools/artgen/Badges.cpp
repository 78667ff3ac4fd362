// The 52 badge icons (38 x 38), in colour for badges owned and in grey for the others.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

// All coordinates below are in this 38-unit square, whose centre is 19,19.
constexpr int SIZE = 38;
// Must match the cases of drawBadge(): indices 0 to 30 have their own blocks, and the 21 entries
// of its last table serve 31 to 51.
constexpr int BADGE_COUNT = 52;

// The round base shared by most badges; callers draw their picture and label on top of it.
void medal(cairo_t* cr, Rgb colour) {
  const double c = SIZE / 2.0;
  // A scalloped rim around a flat disc.
  const int n = 20;
  cairo_new_path(cr);
  // 40 steps of pi / 20 make one full turn. Even steps lie at 18.2 and odd ones at 16.8, which
  // gives 20 points. The outer radius stays below 19, so the outline has room before the image's
  // edge.
  for (int i = 0; i <= n * 2; ++i) {
    const double a = i * M_PI / n;
    const double r = i % 2 ? 16.8 : 18.2;
    if (i == 0) cairo_move_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
    else cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
  }
  cairo_close_path(cr);
  fillOutline(cr, darker(colour, 0.15), 1.3);
  ellipse(cr, c, c, 14.5, 14.5);
  fillOutline(cr, colour, 1.1);
  highlight(cr, c, c, 14, 14, 0.55);
}

void label(cairo_t* cr, const std::string& s, double y, double size, Rgb colour = WHITE) {
  text(cr, s, SIZE / 2.0, y, size, colour, Align::Center, 1.3);
}

// The shoulders come first so that the face overlaps them. s scales the sizes and the offset
// between the two, but x,y stays the centre of the face.
void head(cairo_t* cr, double x, double y, double s, Rgb shirt) {
  ellipse(cr, x, y + 6 * s, 5 * s, 4 * s);
  fillOutline(cr, shirt, 1);
  ellipse(cr, x, y, 3.4 * s, 3.4 * s);
  fillOutline(cr, hex(0xf1c59a), 1);
}

void rosette(cairo_t* cr, Rgb c) {
  const double cx = SIZE / 2.0, cy = 17;
  // The same tail is drawn twice, mirrored by the sign of side, and before the star, which then
  // hides the upper ends.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 2, cy + 4);
    cairo_line_to(cr, cx + side * 8, cy + 17);
    cairo_line_to(cr, cx + side * 4, cy + 15);
    cairo_line_to(cr, cx + side * 2, cy + 18);
    cairo_close_path(cr);
    fillOutline(cr, DINER_RED, 1);
  }
  starPath(cr, cx, cy, 13);
  fillOutline(cr, c, 1.3);
  ellipse(cr, cx, cy + 0.5, 6, 6);
  fillOutline(cr, lighter(c, 0.35), 1, darker(c, 0.4));
}

void ribbon(cairo_t* cr, const std::string& count) {
  const Rgb blue = hex(0x2f6fd0);
  // The centre sits 4 units above the middle so that the tails, which reach down to 15 + 22 = 37,
  // still fit.
  const double cx = SIZE / 2.0, cy = 15;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 2, cy + 6);
    cairo_line_to(cr, cx + side * 9, cy + 21);
    cairo_line_to(cr, cx + side * 5, cy + 19);
    cairo_line_to(cr, cx + side * 3, cy + 22);
    cairo_close_path(cr);
    fillOutline(cr, blue, 1);
  }
  const int n = 14;
  cairo_new_path(cr);
  // Scalloped like the medal's rim, with 28 steps for 14 points.
  for (int i = 0; i <= n * 2; ++i) {
    const double a = i * M_PI / n, r = i % 2 ? 10.5 : 12.5;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  fillOutline(cr, blue, 1.2);
  ellipse(cr, cx, cy, 7, 7);
  fillOutline(cr, hex(0x8cc0ff), 1);
  text(cr, count, cx, cy + 4, 10, WHITE, Align::Center, 1);
}

// Picks the drawing by index range. The tests run upwards and each block returns, so a block
// relies on the earlier ones having taken all lower indices. Adding a badge in the middle shifts
// the ranges after it and the offsets 9 and 31 used for the tables. The index must be 0 to 51, as
// the table lookups do no check of their own.
void drawBadge(cairo_t* cr, int index) {
  const double c = SIZE / 2.0;
  const Rgb rankBlue = hex(0x3f7fd6), scoreGreen = hex(0x3fa34d), payGreen = hex(0x5aa83a),
            crowdPurple = hex(0x8a5ac8), useOrange = hex(0xf08a2b), unlockTeal = DINER_TEAL;
  if (index <= 8) {  // ranks 5, 10, ... 40 and 55
    // Indexed directly, so badge 3 shows 20. The last entry breaks the steps of five and gets a
    // gold medal instead of a blue one.
    const int ranks[] = {5, 10, 15, 20, 25, 30, 35, 40, 55};
    medal(cr, index == 8 ? hex(0xe0a820) : rankBlue);
    // An open chevron above the number; it is stroked, not filled.
    cairo_move_to(cr, c - 9, 13);
    cairo_line_to(cr, c, 8);
    cairo_line_to(cr, c + 9, 13);
    setColour(cr, MUSTARD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    label(cr, std::to_string(ranks[index]), 28, 13);
    return;
  }
  if (index <= 13) {  // award seals
    const Rgb seals[] = {hex(0xcd7f3a), hex(0xcd7f3a), hex(0xc8d0d8), hex(0xf4c430),
                         hex(0xf4c430)};
    const char* counts[] = {"5", "15", "10", "15", "ALL"};
    // Badges 9 to 13 use entries 0 to 4: badge 11 gets the third seal and the text 10.
    rosette(cr, seals[index - 9]);
    // ALL is wider than two digits and is therefore set smaller.
    text(cr, counts[index - 9], c, 21.5, index == 13 ? 7 : 8.5, INK, Align::Center);
    return;
  }
  if (index <= 17) {  // perfect scores
    medal(cr, scoreGreen);
    if (index == 14) {  // waiting: a stopwatch
      ellipse(cr, c, c + 1, 9, 9);
      fillOutline(cr, WHITE, 1.3);
      cairo_move_to(cr, c, c + 1);
      cairo_line_to(cr, c + 4, c - 4);
      setColour(cr, INK);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      roundedRect(cr, c - 2.5, c - 12, 5, 3.5, 1);
      fillOutline(cr, CHROME, 1);
    } else if (index == 15) {
      drawFoodIcon(cr, "medium", 7, 10, 24, 16);
    } else if (index == 16) {
      // The burger is stacked from the top down, each piece starting slightly above the end of the
      // one before: the bun spans 8 to 17 and the lettuce begins at 16.
      drawFoodIcon(cr, "bun_top", 9, 8, 20, 9);
      drawFoodIcon(cr, "lettuce", 8, 16, 22, 6);
      drawFoodIcon(cr, "medium", 9, 20, 20, 8);
      drawFoodIcon(cr, "bun_heel", 9, 26, 20, 6);
    } else {
      starPath(cr, c, c - 2, 10);
      fillOutline(cr, MUSTARD, 1.2);
    }
    // Shared by the four badges of this block and drawn last, so it lies over the picture.
    label(cr, "100%", 33, 7.5);
    return;
  }
  if (index <= 19) {  // the critic's blue ribbon
    ribbon(cr, index == 18 ? "1" : "5");
    return;
  }
  if (index <= 21) {  // service quality
    medal(cr, unlockTeal);
    label(cr, index == 20 ? "90%" : "95%", 24, 10);
    starPath(cr, c, 9.5, 4);
    fillOutline(cr, MUSTARD, 0.9);
    return;
  }
  if (index <= 23) {  // pay days
    medal(cr, payGreen);
    roundedRect(cr, 7, 12, 24, 14, 2);
    fillOutline(cr, hex(0xbfe8a8), 1.2);
    text(cr, "$", c, 23.5, 11, hex(0x2d6a1e), Align::Center);
    // Both pay badges show the same banknote; only this label tells 23 from 22.
    if (index == 23) label(cr, "x4", 33, 7.5);
    return;
  }
  if (index <= 27) {  // customers served
    medal(cr, crowdPurple);
    if (index == 24) {
      head(cr, 12, 14, 0.9, DINER_RED);
      head(cr, 26, 14, 0.9, DINER_TEAL);
      // The smaller pair stands lower and is drawn later, so it appears in front.
      head(cr, 15, 21, 0.7, MUSTARD);
      head(cr, 23, 21, 0.7, hex(0x66c0ff));
    } else if (index == 25) {
      for (int i = 0; i < 3; ++i) head(cr, 11 + i * 8, 14, 0.75, hex(0x333344));
      label(cr, "7", 33, 8);
    } else if (index == 26) {
      head(cr, 13, 15, 1, hex(0x3366cc));
      head(cr, 25, 15, 1, hex(0xcc6633));
      roundedRect(cr, 10, 25, 18, 5, 1);
      fillOutline(cr, CHROME, 1);
    } else {
      // The back row stands at x 9, 15.5, 22 and 28.5, with y alternating between 12 and 14; the
      // row of three then covers its lower parts.
      for (int i = 0; i < 4; ++i) head(cr, 9 + i * 6.5, 12 + (i % 2) * 2, 0.6, hex(0xd06060));
      for (int i = 0; i < 3; ++i) head(cr, 12 + i * 7, 20, 0.7, hex(0x6090e0));
      label(cr, "ALL", 34, 7);
    }
    return;
  }
  if (index <= 30) {  // topping sets unlocked
    medal(cr, unlockTeal);
    if (index == 28) {
      drawFoodIcon(cr, "cheese", 7, 9, 24, 8);
      drawFoodIcon(cr, "swiss", 7, 16, 24, 8);
      drawFoodIcon(cr, "pepperjack", 7, 23, 24, 8);
    } else if (index == 29) {
      // One scratch surface serves all three bottles in turn, each being painted onto the badge
      // before the next is drawn.
      cairo_surface_t* s = createSurface(47, 70);
      const char* sauces[] = {"ketchup", "mustard", "mayo"};
      for (int k = 0; k < 3; ++k) {
        cairo_t* b = cairo_create(s);
        // Wipes the previous bottle, which would otherwise show through around the next. OVER must
        // be set again afterwards, or the bottle's own strokes would erase instead of paint.
        cairo_set_operator(b, CAIRO_OPERATOR_CLEAR);
        cairo_paint(b);
        cairo_set_operator(b, CAIRO_OPERATOR_OVER);
        drawSauceBottle(b, sauces[k], 47, 70);
        cairo_destroy(b);
        cairo_save(cr);
        // At 0.4 a bottle's surface is 18.8 wide, so steps of 9 make neighbours overlap, later
        // ones in front.
        cairo_translate(cr, 5 + k * 9, 9);
        cairo_scale(cr, 0.4, 0.4);
        // Set after the translate and scale, because cairo fixes a source to the coordinates in
        // force at this call.
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      cairo_surface_destroy(s);
    } else {
      drawFoodIcon(cr, "bun_top", 9, 8, 20, 9);
      drawFoodIcon(cr, "tomato", 9, 16, 20, 6);
      drawFoodIcon(cr, "onionring", 9, 21, 20, 6);
      drawFoodIcon(cr, "bun_heel", 9, 26, 20, 6);
    }
    return;
  }
  // Orders served with one item.
  const char* used[] = {"medium", "medium",  "rare",      "welldone",  "cheese",  "swiss",
                        "pepperjack", "tomato", "lettuce", "pickle",    "onion",   "mushrooms",
                        "bacon",  "onionring", "jalapenos", "egg",      "ketchup", "mustard",
                        "mayo",   "bbq",       "awesome"};
  // Badge 31 takes entry 0 and badge 51 entry 20. The first two entries are both medium: badges 31
  // and 32 show the same item and differ only in the count, 5 or 30.
  const std::string item = used[index - 31];
  medal(cr, useOrange);
  if (isSauce(item)) {
    cairo_surface_t* s = createSurface(47, 70);
    cairo_t* b = cairo_create(s);
    drawSauceBottle(b, item, 47, 70);
    cairo_destroy(b);
    cairo_save(cr);
    // Half of 47 * 0.4 = 18.8 is 9.4, which centres the bottle.
    cairo_translate(cr, c - 9.4, 8);
    cairo_scale(cr, 0.4, 0.4);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  } else {
    drawFoodIcon(cr, item, 7, 10, 24, 15);
  }
  label(cr, index == 31 ? "5" : "30", 33, 8);
}

// Grey: the colour badge, drained of colour and faded.
void drawGreyBadge(cairo_t* cr, int index) {
  // The badge is drawn on a surface of its own, so that rewriting pixels cannot touch anything
  // already on cr.
  cairo_surface_t* s = createSurface(SIZE, SIZE);
  cairo_t* b = cairo_create(s);
  drawBadge(b, index);
  cairo_destroy(b);
  // Cairo must finish its pending drawing before the pixels are changed directly, and be told
  // afterwards with mark_dirty.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  for (int y = 0; y < ph; ++y) {
    // The stride is in bytes and may exceed the width, so it is added before the cast.
    auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < pw; ++x) {
      const uint32_t p = px[x];
      const uint32_t a = p >> 24;
      const double l = 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
      // Premultiplied: lift towards the alpha value, i.e. towards white.
      const uint32_t g = uint32_t(std::min<double>(a, l * 0.55 + a * 0.4));
      // Alpha is kept, so the grey badge has the same outline and soft edges as the coloured one.
      px[x] = (a << 24) | (g << 16) | (g << 8) | g;
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

bool registerBadges() {
  for (int i = 0; i < BADGE_COUNT; ++i) {
    const std::string file = "badge" + std::to_string(i) + ".png";
    // Each badge is registered twice under the same file name, in colour and in grey. The index is
    // captured by value, so the callback does not depend on the loop variable.
    addImage({"", "badges/" + file, SIZE, SIZE, 1,
              [i](cairo_t* cr, int, int, int) { drawBadge(cr, i); }});
    addImage({"", "badgesgray/" + file, SIZE, SIZE, 1,
              [i](cairo_t* cr, int, int, int) { drawGreyBadge(cr, i); }});
  }
  return true;
}
// The initialiser does the registering when the program starts, with no call from elsewhere; the
// value itself is never read.
[[maybe_unused]] const bool badgesRegistered = registerBadges();

}  // namespace
}  // namespace artgen
