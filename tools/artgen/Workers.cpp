// The two player characters, "dovran" and "selwa", in their diner uniforms: taking orders,
// standing through the day's results, celebrating a rank, and peeking into the lobby. They
// are drawn by the customers' painter from the same looks as their portraits and walking
// figures, so each cook is one person on every screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "Paint.h"
#include "Registry.h"
#include "customers/CustomerLook.h"
#include "customers/CustomerPainter.h"

namespace artgen {
namespace {

using namespace palette;

// The painter works in the portrait's units: head centre (115, 88), feet on STAND_GROUND.
constexpr double BODY_X = 115, HEAD_Y = 88;
constexpr double GROUND = CustomerPainter::STAND_GROUND;

const CustomerPainter& painterOf(int who) {
  static const CustomerPainter dovran(CustomerLook::forArtName("Dovran"));
  static const CustomerPainter selwa(CustomerLook::forArtName("Selwa"));
  return who == 0 ? dovran : selwa;
}

// Puts the painter's units into a frame: `scale` of them to a unit, the body's middle on
// frame x `x` and the head's centre on frame y `headY`.
void place(cairo_t* cr, double x, double headY, double scale) {
  cairo_translate(cr, x, headY);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -BODY_X, -HEAD_Y);
}

// The outline in the painter's units that comes out at the house width in the frame.
double outlineAt(double scale) { return 2.0 / scale; }

// ---------------------------------------------------------------------------------------
// Props, drawn in the painter's units in the hand that holds them.

void notepad(cairo_t* cr, double x, double y, double lw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.12);
  roundedRect(cr, -6, -44, 44, 54, 3);
  fillOutline(cr, PAPER, lw);
  cairo_rectangle(cr, -6, -44, 44, 10);
  setColour(cr, DINER_RED);
  cairo_fill_preserve(cr);
  setColour(cr, INK);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  setColour(cr, hex(0x9cc3de));
  cairo_set_line_width(cr, lw * 0.7);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 1, -24 + i * 9);
    cairo_line_to(cr, 31 - (i % 2) * 8, -24 + i * 9);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pen(cairo_t* cr, double x, double y, double lw) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x + 2, y + 2);
  cairo_line_to(cr, x - 12, y - 24);
  setColour(cr, INK);
  cairo_set_line_width(cr, 6 + lw * 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 2, y + 2);
  cairo_line_to(cr, x - 12, y - 24);
  setColour(cr, hex(0x2f6fd0));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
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

// ---------------------------------------------------------------------------------------
// Sheets.

// 183 x 189, frames 0 to 3: writing the order down on the pad, looking up on the last;
// frame 4: handing the burger over at the serving station.
StandPose takeOrderPose(int frame) {
  StandPose p;
  p.upper[0] = 10;
  p.fore[0] = -78;
  const double upper[] = {24, 21, 26, 16};
  const double writing[] = {-98, -106, -100, -150};
  p.upper[1] = upper[std::min(frame, 3)];
  p.fore[1] = writing[std::min(frame, 3)];
  p.face.eyes = frame == 3 ? EyePose::Open : EyePose::LookDown;
  p.face.mouth = frame == 3 ? MouthPose::TalkMid : MouthPose::Smile;
  p.face.gaze = frame == 3 ? 0.6 : -0.2;
  p.headTilt = frame == 3 ? 4 : -4;
  if (frame == 4) {
    p.upper[0] = 4;
    p.fore[0] = 0;
    p.upper[1] = 52;
    p.fore[1] = 78;
    p.face.mouth = MouthPose::Grin;
    p.face.eyes = EyePose::Happy;
    p.face.brows = BrowPose::Raised;
    p.face.blush = true;
    p.headTilt = 6;
  }
  return p;
}

void takeOrder(cairo_t* cr, int who, int frame, int w, int) {
  constexpr double SCALE = 0.76;
  const double lw = outlineAt(SCALE);
  place(cr, w / 2.0 - (frame == 4 ? 16 : 4), 52, SCALE);
  const bool writing = frame < 4;
  painterOf(who).drawStanding(cr, takeOrderPose(frame), lw,
                              [&](cairo_t* c, int arm, double x, double y) {
                                if (!writing) return;
                                if (arm == 0) notepad(c, x - 6, y, lw);
                                else pen(c, x, y, lw);
                              });
}

// 104 x 176, 13 frames: 0 at rest, 1 to 3 happy (a cheer with a hop), 4 to 8 middling (a
// shrug that rocks the head), 9 to 12 sad (slumping lower frame by frame).
StandPose standPose(int frame) {
  StandPose p;
  p.face.mouth = MouthPose::Smile;
  if (frame == 0) return p;
  if (frame <= 3) {
    const double lift[] = {0, 7, 14, 5};
    p.upper[0] = p.upper[1] = frame == 2 ? 158 : 146;
    p.fore[0] = p.fore[1] = frame == 2 ? 174 : 172;
    p.lift = lift[frame];
    p.face.mouth = MouthPose::Grin;
    p.face.eyes = EyePose::Happy;
    p.face.brows = BrowPose::Raised;
    p.face.blush = true;
    p.bentLegs = frame == 2;
    return p;
  }
  if (frame <= 8) {
    const double tilt[] = {-7, -3.5, 0, 3.5, 7};
    p.upper[0] = p.upper[1] = -4;
    p.fore[0] = p.fore[1] = 118;
    p.headTilt = tilt[frame - 4];
    p.face.brows = BrowPose::Worried;
    p.face.mouth = frame % 2 ? MouthPose::Wavy : MouthPose::Closed;
    p.face.gaze = tilt[frame - 4] / 7 * 0.6;
    p.face.sweat = frame >= 7;
    return p;
  }
  p.upper[0] = p.upper[1] = 3;
  p.fore[0] = p.fore[1] = -6;
  p.headDrop = 4 + (frame - 9) * 2.5;
  p.headTilt = -4;
  p.face.eyes = EyePose::LookDown;
  p.face.brows = BrowPose::Worried;
  p.face.mouth = MouthPose::Frown;
  p.face.tear = frame >= 11;
  return p;
}

void stand(cairo_t* cr, int who, int frame, int w, int h) {
  constexpr double SCALE = 0.5;
  place(cr, w / 2.0, h - 10 - (GROUND - HEAD_Y) * SCALE, SCALE);
  painterOf(who).drawStanding(cr, standPose(frame), outlineAt(SCALE));
}

// 170 x 178: a jump for joy among sparkles.
void levelUp(cairo_t* cr, int who, int, int w, int h) {
  sparkle(cr, 24, 40, 10, MUSTARD);
  sparkle(cr, w - 26, 56, 8, hex(0x5ad1ff));
  sparkle(cr, 30, 124, 6, hex(0xff6b5a));
  sparkle(cr, w - 30, 132, 9, MUSTARD);
  StandPose p;
  p.upper[0] = 152;
  p.fore[0] = 170;
  p.upper[1] = 138;
  p.fore[1] = 158;
  p.face.mouth = MouthPose::Grin;
  p.face.eyes = EyePose::Happy;
  p.face.brows = BrowPose::Raised;
  p.face.blush = true;
  p.face.sparkles = false;
  p.bentLegs = true;
  p.lift = 10;
  constexpr double SCALE = 0.5;
  cairo_save(cr);
  place(cr, w / 2.0, h - 8 - (GROUND - HEAD_Y) * SCALE, SCALE);
  painterOf(who).drawStanding(cr, p, outlineAt(SCALE));
  cairo_restore(cr);
}

// 82 x 149, frame 0 Dovran, frame 1 Selwa: leaning in from behind the left edge, waving.
void peek(cairo_t* cr, int who, int w, int) {
  StandPose p;
  p.legs = false;
  p.upper[1] = 142;
  p.fore[1] = 172;
  p.face.mouth = MouthPose::Grin;
  p.face.brows = BrowPose::Raised;
  p.face.gaze = 0.7;
  p.headTilt = 8;
  constexpr double SCALE = 0.52;
  cairo_translate(cr, w / 2.0 - 10, 58);
  cairo_rotate(cr, 0.16);
  place(cr, 0, 0, SCALE);
  painterOf(who).drawStanding(cr, p, outlineAt(SCALE));
}

// 115 x 200, the small sheet's six frames: the cook arriving for work in a jacket of their
// own, zipped up over the uniform, for the intro.
CustomerPainter jacketed(const char* artName, Rgb jacket) {
  CustomerLook look = CustomerLook::forArtName(artName);
  look.clothes = Clothes::Jacket;
  look.shirt = jacket;
  return CustomerPainter(look);
}
void dovranJacket(cairo_t* cr, int f, int, int) {
  static const CustomerPainter painter = jacketed("Dovran", hex(0x3f6e8c));
  painter.drawSmallFrame(cr, f);
}
void selwaJacket(cairo_t* cr, int f, int, int) {
  static const CustomerPainter painter = jacketed("Selwa", hex(0x7b5aa6));
  painter.drawSmallFrame(cr, f);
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
ARTGEN_SHEET("intro_dovran_jacket_sheet", CustomerPainter::FIGURE_W, CustomerPainter::FIGURE_H,
             CustomerPainter::SMALL_FRAMES, dovranJacket);
ARTGEN_SHEET("intro_selwa_jacket_sheet", CustomerPainter::FIGURE_W, CustomerPainter::FIGURE_H,
             CustomerPainter::SMALL_FRAMES, selwaJacket);

}  // namespace artgen
