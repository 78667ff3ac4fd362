// The two player characters, "dovran" and "selwa", in their diner uniforms: taking orders,
// standing through the day's results, celebrating a rank, and peeking into the lobby.
#include <cmath>
#include <string>

#include "Paint.h"
#include "Registry.h"

namespace artgen {
namespace {

using namespace palette;

struct Look {
  Rgb skin, hair;
  bool ponytail;
};
const Look DOVRAN = {hex(0xb8794a), hex(0x2b1d16), false};
const Look SELWA = {hex(0xf0c08e), hex(0x6a3a22), true};

constexpr Rgb SHIRT = hex(0xfdfbf5);
constexpr Rgb APRON = hex(0xd4402c);
constexpr Rgb TROUSERS = hex(0x34425e);
constexpr Rgb SHOES = hex(0x2a2220);

enum class Mouth { Smile, Grin, Flat, Wavy, Frown, Open };
enum class Eyes { Open, Happy, Sad, Side };
enum class Holding { Nothing, Notepad };

struct Pose {
  // Arm directions in degrees: 0 hangs down, 90 points outwards, 180 straight up;
  // negative angles swing across the body. Index 0 is the arm on the picture's left.
  double upper[2] = {8, 8};
  double fore[2] = {4, 4};
  double lift = 0;     // the whole figure up (jumping)
  double headTilt = 0; // degrees
  double headDrop = 0; // the head sinks (sad)
  double lookX = 0;    // eyes and mouth move sideways (looking at someone)
  Mouth mouth = Mouth::Smile;
  Eyes eyes = Eyes::Open;
  bool legs = true;
  bool bentLegs = false;
  Holding holding = Holding::Nothing;
  bool pen = false;     // a pen in the right hand
  bool tear = false;
  bool sweat = false;
};

struct Point {
  double x, y;
};

Point along(Point p, double deg, double len, int side) {
  const double a = deg * M_PI / 180;
  return {p.x + side * std::sin(a) * len, p.y + std::cos(a) * len};
}

void limb(cairo_t* cr, Point a, Point b, double width, Rgb colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  setColour(cr, INK);
  cairo_set_line_width(cr, width + OUTLINE * 2);
  cairo_stroke(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void arm(cairo_t* cr, const Look& look, const Pose& pose, int i, Point* handOut) {
  const int side = i == 0 ? -1 : 1;
  const Point shoulder = {side * 19.0, 8};
  const Point elbow = along(shoulder, pose.upper[i], 25, side);
  const Point hand = along(elbow, pose.fore[i], 23, side);
  limb(cr, shoulder, elbow, 10, look.skin);
  limb(cr, elbow, hand, 9, look.skin);
  // Short sleeve over the upper arm.
  const Point sleeve = along(shoulder, pose.upper[i], 11, side);
  limb(cr, shoulder, sleeve, 13, SHIRT);
  ellipse(cr, hand.x, hand.y, 6, 6);
  fillOutline(cr, look.skin);
  *handOut = hand;
}

void head(cairo_t* cr, const Look& look, const Pose& pose) {
  cairo_save(cr);
  cairo_translate(cr, 0, pose.headDrop);
  cairo_rotate(cr, pose.headTilt * M_PI / 180);
  const double hx = 0, hy = -24;
  if (look.ponytail) {
    // The ponytail swings out behind the head.
    cairo_move_to(cr, -12, hy - 10);
    cairo_curve_to(cr, -34, hy - 12, -36, hy + 14, -26, hy + 26);
    cairo_curve_to(cr, -24, hy + 12, -20, hy + 2, -10, hy - 2);
    cairo_close_path(cr);
    fillOutline(cr, look.hair);
  }
  // Neck, ears, face.
  roundedRect(cr, -6, hy + 14, 12, 14, 4);
  fillOutline(cr, darker(look.skin, 0.08));
  for (double s : {-1.0, 1.0}) {
    ellipse(cr, hx + s * 19, hy + 2, 4, 5);
    fillOutline(cr, look.skin);
  }
  ellipse(cr, hx, hy, 19, 21);
  fillOutline(cr, look.skin);
  // Hair.
  if (look.ponytail) {
    cairo_move_to(cr, -19, hy + 2);
    cairo_curve_to(cr, -22, hy - 26, 22, hy - 26, 19, hy + 2);
    cairo_curve_to(cr, 16, hy - 10, 6, hy - 14, -2, hy - 12);
    cairo_curve_to(cr, -10, hy - 8, -16, hy - 6, -19, hy + 2);
    cairo_close_path(cr);
    fillOutline(cr, look.hair);
    // A red visor band.
    cairo_move_to(cr, -19, hy - 9);
    cairo_curve_to(cr, -10, hy - 17, 10, hy - 17, 19, hy - 9);
    setColour(cr, INK);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -19, hy - 9);
    cairo_curve_to(cr, -10, hy - 17, 10, hy - 17, 19, hy - 9);
    setColour(cr, APRON);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, -19, hy - 2);
    cairo_curve_to(cr, -20, hy - 22, 20, hy - 22, 19, hy - 2);
    cairo_curve_to(cr, 14, hy - 10, -14, hy - 10, -19, hy - 2);
    cairo_close_path(cr);
    fillOutline(cr, look.hair);
    // A white diner cap with a red stripe.
    cairo_move_to(cr, -18, hy - 10);
    cairo_line_to(cr, -14, hy - 26);
    cairo_curve_to(cr, -4, hy - 32, 6, hy - 32, 15, hy - 26);
    cairo_line_to(cr, 18, hy - 10);
    cairo_curve_to(cr, 8, hy - 14, -8, hy - 14, -18, hy - 10);
    cairo_close_path(cr);
    fillOutline(cr, SHIRT);
    cairo_move_to(cr, -17, hy - 13);
    cairo_curve_to(cr, -8, hy - 17, 8, hy - 17, 17.5, hy - 13);
    setColour(cr, APRON);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // Eyes.
  const double ex = pose.lookX, ey = hy + 1;
  for (double s : {-1.0, 1.0}) {
    const double x = ex + s * 7;
    switch (pose.eyes) {
      case Eyes::Open:
      case Eyes::Side:
        ellipse(cr, x, ey, 2.6, 3.4);
        setColour(cr, INK);
        cairo_fill(cr);
        ellipse(cr, x + 0.8, ey - 1.2, 0.9, 0.9);
        setColour(cr, WHITE);
        cairo_fill(cr);
        break;
      case Eyes::Happy:
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, ey + 1.5, 3.2, M_PI * 1.1, M_PI * 1.9);
        setColour(cr, INK);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        break;
      case Eyes::Sad:
        ellipse(cr, x, ey + 1, 2.3, 2.8);
        setColour(cr, INK);
        cairo_fill(cr);
        cairo_move_to(cr, x - s * 4, ey - 4);
        cairo_line_to(cr, x + s * 3, ey - 7);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    }
    if (look.ponytail && pose.eyes != Eyes::Happy) {
      // A lash at the outer corner.
      cairo_move_to(cr, x + s * 2.3, ey - 1.8);
      cairo_line_to(cr, x + s * 4.3, ey - 2.6);
      setColour(cr, INK);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  // Cheeks.
  for (double s : {-1.0, 1.0}) {
    ellipse(cr, ex + s * 12, ey + 7, 3.5, 2.2);
    setColour(cr, hex(0xf07060), 0.35);
    cairo_fill(cr);
  }
  // Mouth.
  const double mx = ex, my = hy + 11;
  setColour(cr, INK);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (pose.mouth) {
    case Mouth::Smile:
      cairo_new_sub_path(cr);
      cairo_arc(cr, mx, my - 3, 6, M_PI * 0.2, M_PI * 0.8);
      cairo_stroke(cr);
      break;
    case Mouth::Grin:
    case Mouth::Open:
      cairo_move_to(cr, mx - 7, my - 1);
      cairo_curve_to(cr, mx - 5, my + 8, mx + 5, my + 8, mx + 7, my - 1);
      cairo_close_path(cr);
      fillOutline(cr, hex(0x8a2a2a), 1.4);
      if (pose.mouth == Mouth::Grin) {
        cairo_rectangle(cr, mx - 5, my - 0.5, 10, 2.2);
        setColour(cr, WHITE);
        cairo_fill(cr);
      }
      break;
    case Mouth::Flat:
      cairo_move_to(cr, mx - 5, my + 1);
      cairo_line_to(cr, mx + 5, my + 1);
      cairo_stroke(cr);
      break;
    case Mouth::Wavy:
      cairo_move_to(cr, mx - 6, my + 1);
      cairo_curve_to(cr, mx - 3, my - 2, mx - 1, my + 4, mx + 2, my + 1);
      cairo_curve_to(cr, mx + 4, my - 1, mx + 5, my + 1, mx + 6, my);
      cairo_stroke(cr);
      break;
    case Mouth::Frown:
      cairo_new_sub_path(cr);
      cairo_arc(cr, mx, my + 6, 6, M_PI * 1.2, M_PI * 1.8);
      cairo_stroke(cr);
      break;
  }
  if (pose.tear) {
    cairo_move_to(cr, ex + 8, ey + 4);
    cairo_curve_to(cr, ex + 5, ey + 9, ex + 11, ey + 9, ex + 8, ey + 4);
    fillOutline(cr, hex(0x7cc8ff), 1);
  }
  if (pose.sweat) {
    cairo_move_to(cr, 16, hy - 14);
    cairo_curve_to(cr, 12, hy - 6, 21, hy - 6, 16, hy - 14);
    fillOutline(cr, hex(0x9ad8ff), 1);
  }
  cairo_restore(cr);
}

void torso(cairo_t* cr) {
  cairo_move_to(cr, -21, 2);
  cairo_line_to(cr, 21, 2);
  cairo_line_to(cr, 19, 64);
  cairo_line_to(cr, -19, 64);
  cairo_close_path(cr);
  fillOutline(cr, SHIRT);
  // Collar and the apron with its bib, pocket and name tag.
  cairo_move_to(cr, -8, 2);
  cairo_line_to(cr, 0, 11);
  cairo_line_to(cr, 8, 2);
  setColour(cr, APRON);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, -13, 20);
  cairo_line_to(cr, 13, 20);
  cairo_line_to(cr, 14, 40);
  cairo_line_to(cr, 22, 42);
  cairo_line_to(cr, 23, 84);
  cairo_line_to(cr, -23, 84);
  cairo_line_to(cr, -22, 42);
  cairo_line_to(cr, -14, 40);
  cairo_close_path(cr);
  fillOutline(cr, APRON);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, s * 12, 20);
    cairo_line_to(cr, s * 17, 3);
  }
  setColour(cr, APRON);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, -10, 52, 20, 12, 2);
  fillOutline(cr, darker(APRON, 0.12), 1.2);
  roundedRect(cr, 3, 24, 9, 5, 1);
  fillOutline(cr, MUSTARD, 1);
}

void legs(cairo_t* cr, const Pose& pose) {
  for (double s : {-1.0, 1.0}) {
    const Point hip = {s * 10, 80};
    const Point knee = pose.bentLegs ? Point{s * 16, 100} : Point{s * 10, 102};
    const Point foot = pose.bentLegs ? Point{s * 10, 118} : Point{s * 10, 121};
    limb(cr, hip, knee, 14, TROUSERS);
    limb(cr, knee, foot, 13, TROUSERS);
    roundedRect(cr, foot.x - 8 + s * 2, foot.y, 16, 7, 3);
    fillOutline(cr, SHOES);
  }
}

void notepad(cairo_t* cr, Point at) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, -0.15);
  roundedRect(cr, -2, -16, 18, 22, 1.5);
  fillOutline(cr, PAPER, 1.4);
  cairo_rectangle(cr, -2, -16, 18, 4);
  setColour(cr, APRON);
  cairo_fill(cr);
  setColour(cr, hex(0x9cc3de));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 1, -7 + i * 4.5);
    cairo_line_to(cr, 13, -7 + i * 4.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pen(cairo_t* cr, Point hand) {
  limb(cr, {hand.x, hand.y}, {hand.x - 5, hand.y - 11}, 2.5, hex(0x2f6fd0));
}

// The whole figure with its neck base at the origin, about 176 tall (cap to soles).
void figure(cairo_t* cr, const Look& look, const Pose& pose) {
  cairo_save(cr);
  cairo_translate(cr, 0, -pose.lift);
  if (pose.legs) legs(cr, pose);
  Point hands[2];
  // Arms raised high are drawn behind the body; arms in front of it over the torso.
  const bool behind0 = std::fabs(pose.upper[0]) > 100, behind1 = std::fabs(pose.upper[1]) > 100;
  if (behind0) arm(cr, look, pose, 0, &hands[0]);
  if (behind1) arm(cr, look, pose, 1, &hands[1]);
  torso(cr);
  head(cr, look, pose);
  if (!behind0) arm(cr, look, pose, 0, &hands[0]);
  if (pose.holding == Holding::Notepad) notepad(cr, hands[0]);
  if (!behind1) arm(cr, look, pose, 1, &hands[1]);
  if (pose.pen) pen(cr, hands[1]);
  cairo_restore(cr);
}

const Look& lookOf(int who) { return who == 0 ? DOVRAN : SELWA; }

// ---------------------------------------------------------------------------------------
// Sheets.

Pose takeOrderPose(int frame) {
  Pose p;
  p.legs = false;
  p.lookX = 3;
  p.holding = Holding::Notepad;
  p.pen = true;
  p.upper[0] = 14;
  p.fore[0] = -112;
  // The writing hand moves over the pad from below, so the pad stays in sight.
  const double upper[] = {30, 27, 32, 20};
  const double writing[] = {-72, -82, -76, -150};
  p.upper[1] = upper[std::min(frame, 3)];
  p.fore[1] = writing[std::min(frame, 3)];
  p.eyes = frame == 3 ? Eyes::Open : Eyes::Side;
  p.mouth = frame == 3 ? Mouth::Open : Mouth::Smile;
  p.headTilt = frame == 3 ? 4 : -3;
  if (frame == 4) {  // handing the burger over at the serving station
    p.holding = Holding::Nothing;
    p.pen = false;
    p.upper[0] = 10;
    p.fore[0] = 6;
    p.upper[1] = 48;
    p.fore[1] = 72;
    p.mouth = Mouth::Grin;
    p.eyes = Eyes::Happy;
    p.headTilt = 6;
  }
  return p;
}

void takeOrder(cairo_t* cr, int who, int frame, int w, int) {
  cairo_translate(cr, w / 2.0 - (frame == 4 ? 18 : 6), 86);
  cairo_scale(cr, 1.62, 1.62);
  figure(cr, lookOf(who), takeOrderPose(frame));
}

Pose standPose(int frame) {
  Pose p;
  if (frame == 0) return p;
  if (frame <= 3) {  // happy: cheering, with a hop
    const double lift[] = {0, 4, 8, 3};
    p.upper[0] = p.upper[1] = frame == 2 ? 160 : 145;
    p.fore[0] = p.fore[1] = frame == 2 ? 175 : 160;
    p.lift = lift[frame];
    p.mouth = Mouth::Grin;
    p.eyes = Eyes::Happy;
    p.bentLegs = frame == 2;
    return p;
  }
  if (frame <= 8) {  // middling: a shrug that rocks the head
    const double tilt[] = {-6, -3, 0, 3, 6};
    p.upper[0] = p.upper[1] = 28;
    p.fore[0] = p.fore[1] = 105;
    p.headTilt = tilt[frame - 4];
    p.mouth = frame % 2 ? Mouth::Wavy : Mouth::Flat;
    p.sweat = frame >= 7;
    return p;
  }
  // Sad: slumping lower frame by frame.
  p.upper[0] = p.upper[1] = 2;
  p.fore[0] = p.fore[1] = -4;
  p.headDrop = 2 + (frame - 9);
  p.headTilt = -4;
  p.mouth = Mouth::Frown;
  p.eyes = Eyes::Sad;
  p.tear = frame >= 11;
  return p;
}

void stand(cairo_t* cr, int who, int frame, int w, int) {
  cairo_translate(cr, w / 2.0, 50);
  figure(cr, lookOf(who), standPose(frame));
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x + r * 0.25, y - r * 0.25);
  cairo_line_to(cr, x + r, y);
  cairo_line_to(cr, x + r * 0.25, y + r * 0.25);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x - r * 0.25, y + r * 0.25);
  cairo_line_to(cr, x - r, y);
  cairo_line_to(cr, x - r * 0.25, y - r * 0.25);
  cairo_close_path(cr);
  fillOutline(cr, c, 1.1);
}

void levelUp(cairo_t* cr, int who, int, int w, int) {
  sparkle(cr, 24, 40, 10, MUSTARD);
  sparkle(cr, w - 26, 56, 8, hex(0x5ad1ff));
  sparkle(cr, 34, 120, 6, hex(0xff6b5a));
  sparkle(cr, w - 30, 130, 9, MUSTARD);
  Pose p;
  p.upper[0] = 150;
  p.fore[0] = 172;
  p.upper[1] = 138;
  p.fore[1] = 160;
  p.mouth = Mouth::Grin;
  p.eyes = Eyes::Happy;
  p.bentLegs = true;
  p.lift = 0;
  cairo_translate(cr, w / 2.0, 50);
  figure(cr, lookOf(who), p);
}

void peek(cairo_t* cr, int who, int w, int) {
  // Leaning in from behind the left edge, waving.
  Pose p;
  p.legs = false;
  p.upper[1] = 140;
  p.fore[1] = 170;
  p.lookX = 4;
  p.mouth = Mouth::Grin;
  p.headTilt = 12;
  cairo_translate(cr, w / 2.0 - 16, 62);
  cairo_rotate(cr, 0.16);
  cairo_scale(cr, 1.05, 1.05);
  figure(cr, lookOf(who), p);
}

void dovranTakeOrder(cairo_t* cr, int f, int w, int h) { takeOrder(cr, 0, f, w, h); }
void selwaTakeOrder(cairo_t* cr, int f, int w, int h) { takeOrder(cr, 1, f, w, h); }
void dovranStand(cairo_t* cr, int f, int w, int h) { stand(cr, 0, f, w, h); }
void selwaStand(cairo_t* cr, int f, int w, int h) { stand(cr, 1, f, w, h); }
void dovranLevelUp(cairo_t* cr, int f, int w, int h) { levelUp(cr, 0, f, w, h); }
void selwaLevelUp(cairo_t* cr, int f, int w, int h) { levelUp(cr, 1, f, w, h); }
void workersPeek(cairo_t* cr, int f, int w, int h) { peek(cr, f, w, h); }

}  // namespace

ARTGEN_SHEET("dovran_takeorder_sheet", 183, 189, 5, dovranTakeOrder);
ARTGEN_SHEET("selwa_takeorder_sheet", 183, 189, 5, selwaTakeOrder);
ARTGEN_SHEET("workers_peek_sheet", 82, 149, 2, workersPeek);
ARTGEN_SHEET("dovran_stand_sheet", 104, 176, 13, dovranStand);
ARTGEN_SHEET("selwa_stand_sheet", 104, 176, 13, selwaStand);
ARTGEN_SHEET("dovran_levelup_sheet", 170, 178, 1, dovranLevelUp);
ARTGEN_SHEET("selwa_levelup_sheet", 170, 178, 1, selwaLevelUp);

}  // namespace artgen
