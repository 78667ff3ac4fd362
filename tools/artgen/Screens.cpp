// Pictures for the shell's clips: the border's rounded corners, the two loading screens, the
// badge drop-down's panel, the promotion fallbacks and the new-topping pictures.
#include <cmath>
#include <string>

#include "Food.h"
#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

// Side of the square corner pictures and also the radius of their arc, so the curve runs exactly
// from one edge of the tile to the next.
constexpr int CORNER = 24;

// Black outside a quarter circle; `cx`, `cy` name the corner (0 or 1 each).
void corner(cairo_t* cr, int cx, int cy) {
  // The square and the full circle go into one path, and the even-odd rule leaves their overlap
  // unpainted. For the top left corner the circle's centre is (24, 24), so the quarter inside the
  // tile stays clear and black remains around (0, 0). The other three quarters fall outside the
  // picture.
  cairo_rectangle(cr, 0, 0, CORNER, CORNER);
  // Starts the circle as a path of its own; without it cairo would draw a line from the
  // rectangle's corner to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx ? 0 : CORNER, cy ? 0 : CORNER, CORNER, 0, 2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, BLACK);
  cairo_fill(cr);
}
void cornerTopLeft(cairo_t* cr, int, int) { corner(cr, 0, 0); }
void cornerTopRight(cairo_t* cr, int, int) { corner(cr, 1, 0); }
void cornerBottomLeft(cairo_t* cr, int, int) { corner(cr, 0, 1); }
void cornerBottomRight(cairo_t* cr, int, int) { corner(cr, 1, 1); }

// A whole burger, stacked by the build station's own rule (each part's picture top rests
// its padding above the stack's top line, and the part raises the line by its spacing),
// then fitted into a box.
void burger(cairo_t* cr, double x, double y, double w, double h) {
  // Size of the scratch picture and the y of the first stack line. The parts fit it closely: the
  // cheese spans y 10 to 109 and the top bun starts at y 4, so a taller stack needs a larger
  // height or base.
  const double width = 104, height = 110, base = 86;
  cairo_surface_t* s = createSurface(int(width), int(height));
  cairo_t* b = cairo_create(s);
  double line = base;
  // Centres one part, draws it with its own top left at the origin, then raises the line for the
  // next. The heel's top is 86 - 30 = 56 and the line moves to 73, so the patty's top is 73 - 28 =
  // 45. Calls must run from the bottom of the burger upwards, since each part paints over those
  // before it.
  auto place = [&](double pictureWidth, double padding, double spacing, auto draw) {
    cairo_save(b);
    cairo_translate(b, (width - pictureWidth) / 2, line - padding);
    draw();
    cairo_restore(b);
    line -= spacing;
  };
  place(92, 30, 13, [&] { drawPlainTopping(b, "bun_heel", 92, 48); });
  // A patty comes in two pictures: the lower one starts 24 below the upper one's top. The extra
  // translate is undone by the restore in place().
  place(88, 28, 12, [&] {
    drawPattyTop(b, 5, 88, 48);
    cairo_translate(b, 0, 24);
    drawPattyBottom(b, 5, 88, 24);
  });
  place(101, 51, 5, [&] { drawAnimatedTopping(b, "cheese", 5, 101, 99); });
  place(87, 20, 10, [&] { drawPlainTopping(b, "lettuce", 87, 42); });
  place(81, 25, 10, [&] { drawPlainTopping(b, "tomato", 81, 40); });
  place(91, 32, 23, [&] { drawPlainTopping(b, "bun_top", 91, 51); });
  // Ends the drawing context only; the surface keeps its pixels and is released after it has been
  // painted.
  cairo_destroy(b);
  // The smaller ratio keeps the burger's proportions, and the translate below centres it in the
  // spare room. In the 120 x 100 box from loadingBurger the ratios are 1.15 and 0.91, so the
  // height decides and about 13 units stay free on either side.
  const double scale = std::min(w / width, h / height);
  cairo_save(cr);
  cairo_translate(cr, x + (w - width * scale) / 2, y + (h - height * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// `a` floods everything the current clip lets through, so a caller that wants a limited burst has
// to clip first. `b` colours the wedges. Each wedge takes half of its step: 24 rays give a step of
// 15 degrees and a wedge of 7.5, with `a` showing in the gaps.
void sunburst(cairo_t* cr, double cx, double cy, double r, Rgb a, Rgb b, int rays) {
  setColour(cr, a);
  cairo_paint(cr);
  for (int i = 0; i < rays; ++i) {
    const double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_line_to(cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r);
    cairo_close_path(cr);
  }
  // The wedges were gathered in one path and are filled together here; they touch at the centre
  // but do not overlap.
  setColour(cr, b);
  cairo_fill(cr);
}

// `h` is the height of the whole picture, not of the floor. Squares are 16 wide, and the last row
// may run past the bottom edge: from y 250 in a height of 320 there are five rows, the fifth
// covering 314 to 330.
void checkerFloor(cairo_t* cr, double y, double w, double h) {
  for (int row = 0; row * 16 < h - y; ++row)
    for (int col = 0; col * 16 < w; ++col) {
      cairo_rectangle(cr, col * 16, y + row * 16, 16, 16);
      // Neighbours differ by one in row + col, so the parity alternates both ways. The colour
      // changes from square to square, which is why each is filled on its own.
      setColour(cr, (row + col) % 2 ? hex(0x2b2b33) : hex(0xf5f0e6));
      cairo_fill(cr);
    }
}

// The start-up loading screen (640 x 320, shown from x -80): the restaurant's sign.
void startupBackdrop(cairo_t* cr, int w, int h) {
  // Goes first because it paints over the whole picture. The radius of 500 reaches past the
  // farthest corner, about 377 away from (320, 120).
  sunburst(cr, w / 2.0, 120, 500, DINER_RED, lighter(DINER_RED, 0.12), 24);
  checkerFloor(cr, 250, w, h);
  // Drawn after the floor so that the band, y 244 to 252, covers the seam at y 250.
  cairo_rectangle(cr, 0, 244, w, 8);
  setColour(cr, DINER_TEAL);
  cairo_fill(cr);
  // The sign.
  roundedRect(cr, 170, 28, 300, 70, 24);
  fillOutline(cr, CREAM, 4);
  roundedRect(cr, 178, 36, 284, 54, 18);
  setColour(cr, DINER_TEAL);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  text(cr, "PATTYHAUS", w / 2.0, 80, 40, DINER_RED, Align::Center, 2.5);
  text(cr, "BURGERS \u2022 SHAKES \u2022 FRIES", w / 2.0, 118, 13, CREAM, Align::Center, 1.5);
  // Place for the bouncing burger (its own clip) and the message bar below it.
  ellipse(cr, w / 2.0, 236, 62, 9);
  setColour(cr, BLACK, 0.25);
  cairo_fill(cr);
  // The same rectangle is drawn at the end of dayBackdrop, so keep both in step if the message
  // moves. At 420 wide it is centred in 640.
  roundedRect(cr, 110, 262, 420, 40, 14);
  setColour(cr, BLACK, 0.45);
  cairo_fill(cr);
}

// The loading screen before a day (640 x 320): the kitchen getting ready.
void dayBackdrop(cairo_t* cr, int w, int h) {
  // Tiled wall.
  setColour(cr, hex(0xe8f4f2));
  cairo_paint(cr);
  setColour(cr, hex(0xc4e0dc));
  cairo_set_line_width(cr, 1.5);
  // Grid lines are collected in one path and stroked once. The verticals run down to y 190, and
  // the red band from 180 to 190 then covers their ends.
  for (int x = 0; x <= w; x += 24) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 190);
  }
  for (int y = 0; y <= 190; y += 24) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 180, w, 10);
  setColour(cr, DINER_RED);
  cairo_fill(cr);
  // Order rail with tickets.
  cairo_rectangle(cr, 120, 20, 400, 6);
  fillOutline(cr, CHROME, 1.5);
  // Five tickets, 78 apart, span x 140 to 492 and so stay under the rail, which ends at 520. Their
  // tops at y 24 overlap the rail's lower edge at 26, which makes them look clipped to it.
  for (int i = 0; i < 5; ++i) {
    roundedRect(cr, 140 + i * 78, 24, 40, 60, 2);
    fillOutline(cr, PAPER, 1.4);
    for (int k = 0; k < 4; ++k) {
      roundedRect(cr, 146 + i * 78, 36 + k * 11, 28, 5, 2);
      setColour(cr, foodColour(k % 2 ? "lettuce" : "medium"), 0.8);
      cairo_fill(cr);
    }
  }
  // The grill, with patties sizzling.
  roundedRect(cr, 150, 120, 340, 110, 10);
  fillOutline(cr, hex(0x3a3f44), 3);
  roundedRect(cr, 162, 130, 316, 80, 6);
  setColour(cr, hex(0x25292c));
  cairo_fill(cr);
  setColour(cr, hex(0x4a5056));
  cairo_set_line_width(cr, 2);
  // The strict comparison matters: 170 plus 22 steps of 14 is exactly 478, the right edge of the
  // cooking surface, and a bar there would lie on the rim. The last one is at 464.
  for (int x = 170; x < 478; x += 14) {
    cairo_move_to(cr, x, 132);
    cairo_line_to(cr, x, 208);
  }
  cairo_stroke(cr);
  // Two patties cooking; the third slot is where the loading clip's spatula flips one.
  const int stages[] = {1, 4};
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    // Slots are 100 apart, so these two start at x 186 and 286 and the free one would start at
    // 386, ending at 474 just inside the surface.
    cairo_translate(cr, 186 + i * 100, 142);
    drawPattyTop(cr, stages[i], 88, 48);
    cairo_translate(cr, 0, 24);
    drawPattyBottom(cr, stages[i], 88, 24);
    cairo_restore(cr);
    setColour(cr, WHITE, 0.7);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 2; ++k) {
      // The restore above has dropped the slot's translation, so the offset i * 100 is added again
      // here. Each patty gets two wisps of steam, 28 apart.
      const double x = 214 + i * 100 + k * 28;
      cairo_move_to(cr, x, 136);
      // The control points lie 6 to the left and then 6 to the right, which bends the wisp into an
      // S.
      cairo_curve_to(cr, x - 6, 126, x + 6, 118, x, 106);
    }
    cairo_stroke(cr);
  }
  // Counter front and floor.
  cairo_rectangle(cr, 0, 230, w, 30);
  setColour(cr, CHROME);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 230);
  cairo_line_to(cr, w, 230);
  setColour(cr, INK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  checkerFloor(cr, 260, w, h);
  roundedRect(cr, 110, 262, 420, 40, 14);
  setColour(cr, BLACK, 0.45);
  cairo_fill(cr);
}

// Leaves a margin of 2 on every side of the picture.
void loadingBurger(cairo_t* cr, int w, int h) { burger(cr, 2, 2, w - 4, h - 4); }

void loadingSpatula(cairo_t* cr, int w, int h) {
  // A spatula flipping a patty, above the grill.
  cairo_save(cr);
  cairo_translate(cr, w / 2.0 - 44, 4);
  drawPattyTop(cr, 5, 88, 48);
  cairo_translate(cr, 0, 24);
  drawPattyBottom(cr, 5, 88, 24);
  cairo_restore(cr);
  roundedRect(cr, w / 2.0 - 30, h - 26, 60, 10, 3);
  fillOutline(cr, CHROME, 2);
  // The handle is stroked twice along the same line, ink at 8 and wood at 5, leaving a dark rim of
  // 1.5 on each side. The path is built again because cairo_stroke clears it. The end sits 4 in
  // from the corner, just enough for the round cap of the wider stroke.
  cairo_move_to(cr, w / 2.0 + 28, h - 21);
  cairo_line_to(cr, w - 4, h - 4);
  setColour(cr, INK);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2.0 + 28, h - 21);
  cairo_line_to(cr, w - 4, h - 4);
  setColour(cr, WOOD);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// The drop-down panel (300 x 48); the icon goes in the well at (5, 5).
void badgePanel(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, 1, 0);
  cairo_line_to(cr, w - 1, 0);
  cairo_line_to(cr, w - 1, h - 12);
  // cairo_arc joins itself to the current point with a straight line, so the right side, the
  // bottom edge and the left side need no calls of their own. The corners have to be visited
  // clockwise for this to work.
  cairo_arc(cr, w - 13, h - 12, 12, 0, M_PI / 2);
  cairo_arc(cr, 13, h - 12, 12, M_PI / 2, M_PI);
  cairo_close_path(cr);
  fillOutline(cr, CREAM, 2);
  cairo_rectangle(cr, 1, 0, w - 2, 3);
  setColour(cr, DINER_RED);
  cairo_fill(cr);
  // The well starts at (4, 4), one unit outside the icon's place, so its rim shows around the
  // icon.
  roundedRect(cr, 4, 4, 40, 40, 6);
  fillOutline(cr, hex(0xf1e2c2), 1.4);
  cairo_move_to(cr, 228, 10);
  cairo_line_to(cr, 228, h - 8);
  setColour(cr, hex(0xd9c7a3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Fallback pictures for the three promotion buttons (64 x 64): app tiles of other games.
void promoTile(cairo_t* cr, int w, int h, Rgb colour, int kind) {
  // Draws the tile, then the food for `kind`, then the label on top. Any kind other than 0 or 1
  // gives the taco.
  roundedRect(cr, 2, 2, w - 4, h - 4, 14);
  fillOutline(cr, colour, 2.4);
  highlight(cr, w / 2.0, h / 2.0, w / 2.0 - 6, h / 2.0 - 6, 0.5);
  // The food's centre is raised by 3 to leave room for the label at the bottom.
  const double cx = w / 2.0, cy = h / 2.0 - 3;
  if (kind == 0) {  // a pizza slice
    cairo_move_to(cr, cx - 16, cy - 12);
    cairo_line_to(cr, cx + 16, cy - 12);
    cairo_line_to(cr, cx, cy + 18);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffcf5a), 2);
    roundedRect(cr, cx - 18, cy - 17, 36, 7, 3.5);
    fillOutline(cr, hex(0xd9953c), 2);
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it rely on that.
    for (const auto& p : {std::pair{-6.0, -4.0}, {5.0, -3.0}, {0.0, 6.0}}) {
      ellipse(cr, cx + p.first, cy + p.second, 3.2, 3.2);
      fillOutline(cr, hex(0xd23a2a), 1.2);
    }
  } else if (kind == 1) {  // a milkshake
    cairo_move_to(cr, cx - 12, cy - 6);
    cairo_line_to(cr, cx + 12, cy - 6);
    cairo_line_to(cr, cx + 8, cy + 20);
    cairo_line_to(cr, cx - 8, cy + 20);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffffff), 2);
    cairo_move_to(cr, cx - 13, cy - 6);
    cairo_curve_to(cr, cx - 14, cy - 20, cx + 14, cy - 20, cx + 13, cy - 6);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xf7a6c8), 2);
    ellipse(cr, cx + 2, cy - 18, 3.5, 3.5);
    fillOutline(cr, DINER_RED, 1.4);
    cairo_move_to(cr, cx + 5, cy - 12);
    cairo_line_to(cr, cx + 12, cy - 26);
    setColour(cr, INK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {  // a taco
    cairo_new_sub_path(cr);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, giving
    // a shell with its flat side at the bottom.
    cairo_arc(cr, cx, cy + 10, 20, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xf2c25c), 2);
    for (int i = 0; i < 4; ++i) {
      ellipse(cr, cx - 12 + i * 8, cy - 8 + (i % 2) * 2, 5, 3.5);
      fillOutline(cr, i % 2 ? hex(0xe5392b) : hex(0x6cc24a), 1.2);
    }
    // The shell's edge is stroked again because the fillings were painted over it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + 10, 20, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  text(cr, "PLAY", cx, h - 7, 10, WHITE, Align::Center, 1.3);
}
// These wrappers fix the colour and kind, since the registration below takes functions with just a
// context and a size.
void promo1(cairo_t* cr, int w, int h) { promoTile(cr, w, h, hex(0x3f7fd6), 0); }
void promo2(cairo_t* cr, int w, int h) { promoTile(cr, w, h, hex(0x8a5ac8), 1); }
void promo3(cairo_t* cr, int w, int h) { promoTile(cr, w, h, hex(0x3fa34d), 2); }

// The new-topping pictures (200 x 150): the topping large, on a burst.
void unlockPicture(cairo_t* cr, const std::string& id, int w, int h) {
  cairo_save(cr);
  // The burst floods its whole clip, so it is held inside this ellipse. The clip is dropped again
  // before the rim is stroked, otherwise the outer half of the line would be cut off.
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  cairo_clip(cr);
  sunburst(cr, w / 2.0, h / 2.0, w, hex(0xffe9a8), hex(0xffd36a), 18);
  cairo_restore(cr);
  // cairo_clip used up the path, and a restore does not bring a path back, so the ellipse is built
  // a second time.
  ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  setColour(cr, INK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  if (isSauce(id)) {
    // The bottle is drawn at 47 x 70 on a scratch surface and then enlarged by 2.1. The sauce's
    // own icon follows, so it lies in front of the bottle.
    cairo_surface_t* s = createSurface(47, 70);
    cairo_t* b = cairo_create(s);
    drawSauceBottle(b, id, 47, 70);
    cairo_destroy(b);
    cairo_save(cr);
    cairo_translate(cr, 40, 22);
    cairo_scale(cr, 2.1, 2.1);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    drawFoodIcon(cr, id, 104, 74, 80, 44);
  } else {
    // Centred by equal margins: 22 left and right, 28 above and below.
    drawFoodIcon(cr, id, 22, 28, w - 44, h - 56);
  }
  // Four-pointed stars, 9 from centre to tip and 2.5 to the inner corners. Their positions are
  // fixed for a 200 x 150 picture and do not follow `w` and `h`.
  for (const auto& p : {std::pair{24.0, 30.0}, {176.0, 36.0}, {170.0, 118.0}}) {
    cairo_move_to(cr, p.first, p.second - 9);
    cairo_line_to(cr, p.first + 2.5, p.second - 2.5);
    cairo_line_to(cr, p.first + 9, p.second);
    cairo_line_to(cr, p.first + 2.5, p.second + 2.5);
    cairo_line_to(cr, p.first, p.second + 9);
    cairo_line_to(cr, p.first - 2.5, p.second + 2.5);
    cairo_line_to(cr, p.first - 9, p.second);
    cairo_line_to(cr, p.first - 2.5, p.second - 2.5);
    cairo_close_path(cr);
    fillOutline(cr, WHITE, 1.2);
  }
}

// The loop runs to the end of the topping list, so an id appended there gets a picture too, and
// inserting one before index 10 shifts which toppings are covered.
bool registerUnlockPictures() {
  // The ten toppings that a slot unlocks during play (indexes 10 to 19).
  for (size_t i = 10; i < toppingIds().size(); ++i) {
    // The drawing function captures this string by value, so it stays valid however late the
    // picture is drawn.
    const std::string id = toppingIds()[i];
    addImage({"unlock_" + id, "images/unlock_" + id + ".png", 200, 150, 1,
              [id](cairo_t* cr, int, int w, int h) { unlockPicture(cr, id, w, h); }});
  }
  return true;
}
// Setting up this constant is what runs the registration; its value is not read. toppingIds() and
// addImage() must therefore already work while the program's statics are being initialised.
[[maybe_unused]] const bool unlockRegistered = registerUnlockPictures();

}  // namespace

// The corner functions ignore the size they are given and draw from CORNER, so the registered size
// has to be CORNER as well.
ARTGEN_IMAGE("border_corner_topleft", CORNER, CORNER, cornerTopLeft);
ARTGEN_IMAGE("border_corner_topright", CORNER, CORNER, cornerTopRight);
ARTGEN_IMAGE("border_corner_bottomleft", CORNER, CORNER, cornerBottomLeft);
ARTGEN_IMAGE("border_corner_bottomright", CORNER, CORNER, cornerBottomRight);
// Both backdrops place most of their parts at fixed coordinates meant for 640 x 320; another size
// here would not rescale them.
ARTGEN_IMAGE("loading_startup_backdrop", 640, 320, startupBackdrop);
ARTGEN_IMAGE("loading_day_backdrop", 640, 320, dayBackdrop);
ARTGEN_IMAGE("loading_burger", 124, 104, loadingBurger);
ARTGEN_IMAGE("loading_spatula", 130, 96, loadingSpatula);
ARTGEN_IMAGE("badge_dropdown_panel", 300, 48, badgePanel);
ARTGEN_IMAGE("promo_fallback_1", 64, 64, promo1);
ARTGEN_IMAGE("promo_fallback_2", 64, 64, promo2);
ARTGEN_IMAGE("promo_fallback_3", 64, 64, promo3);

}  // namespace artgen
