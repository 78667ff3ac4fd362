// Sections: colour and path helpers; the head (shape, ears, face, hair, hats, glasses);
// the bust (torso, clothes, arms, effects); the walking figure.
//
// The head is drawn in its own units, origin at its centre, about 90 wide; the bust places
// it at full size and the figure at half size, turned to face left.
#include "CustomerPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

// Cairo takes its angles in radians and, with y growing downwards, they increase clockwise on
// screen: 0 points right, PI / 2 down, PI left and 1.5 * PI up. The arcs and head angles below are
// written in that sense, so an arc from PI to 2 * PI is the upper half of a circle.
constexpr double PI = 3.14159265358979323846;
// The walking figure's head, against the bust's.
constexpr double FIGURE_HEAD_SCALE = 0.58;

const Rgb INK = palette::INK;
const Rgb WHITE = palette::WHITE;
const Rgb EYE_WHITE = hex(0xfdfbf7);
const Rgb MOUTH_DARK = hex(0x5e1a1e);
const Rgb TONGUE = hex(0xe3667a);
const Rgb ANGRY_RED = hex(0xe8392e);
// Shared by the earrings, the monocle, the necklaces, the captain's badge and the twinkles, so a
// change here recolours all of them in the bust and in the figures.
const Rgb GOLD = hex(0xf0c03a);

// Sets an opaque source, which stays in force until the next call that sets one. The floor shadows
// need transparency and therefore call cairo_set_source_rgba themselves.
void setRgb(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Fills the current path with the colour and strokes it with the outline.
void fillInk(cairo_t* cr, const Rgb& fill, double lw) {
  // The fill must keep the path, because cairo_fill would clear it and leave the stroke nothing to
  // draw. The stroke is centred on the path, so half of lw covers the edge of the fill. Afterwards
  // the path is empty, the source is INK and the line width is lw; callers that go on drawing have
  // to set their own colour.
  setRgb(cr, fill);
  cairo_fill_preserve(cr);
  setRgb(cr, INK);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// Uses up the current path, like fillInk, but leaves its inside unpainted. A caller that needs the
// same path again has to copy it first or build it a second time.
void strokeInk(cairo_t* cr, double lw) {
  setRgb(cr, INK);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// Adds an ellipse to the current path without painting it. The new sub-path keeps cairo from
// drawing a line from the last point to the start of the arc. The scale is undone before the
// caller strokes, so the outline has the same thickness all round; the path itself survives the
// restore. Neither radius may be zero, since the matrix could not be inverted and cairo would put
// the context into an error state.
void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Four quarter arcs, clockwise from the top right corner; cairo joins the end of each to the start
// of the next with a straight side. r must not exceed half the shorter side, or the arcs overlap.
// A bun half 5 high with r = 2.5 is right at that limit and gets fully round ends.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
  cairo_close_path(cr);
}

struct Pt {
  double x, y;
};

// Starts a new sub-path at the first point and leaves it open, so that callers can continue with
// curves before closing it. The list must hold at least one point, because pts[0] is read without
// a test.
void polyline(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

// A limb: an outlined thick line along the points.
void limb(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& colour, double lw) {
  // The limb is stroked twice along the same points: first in ink, wider by lw on each side, then
  // in its own colour on top. With width 20 and lw 3 the ink is 26 wide and a rim of 3 shows all
  // round. Stroking clears the path, hence the second polyline. Round caps reach half the width
  // past both end points, and the round cap and join settings stay in force for the caller.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, pts);
  setRgb(cr, INK);
  cairo_set_line_width(cr, width + 2 * lw);
  cairo_stroke(cr);
  polyline(cr, pts);
  setRgb(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Linear interpolation, used to end a sleeve part of the way along an arm: t = 0 gives a, t = 1
// gives b, and 0.72 from elbow to hand stops a cuff 72% of the way down the forearm.
Pt along(const Pt& a, const Pt& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A small four-pointed twinkle.
void twinkle(cairo_t* cr, double x, double y, double r, double lw) {
  // Each curve runs from one tip to the next with both control points at the same spot, 0.15 r
  // from the centre on each axis. That pulls the sides inwards and leaves four sharp points.
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  fillInk(cr, GOLD, lw);
}

// The proportions of one face. rx and ry are the half width and half height in head units;
// squareness is the exponent of the superellipse, where 2 is a plain ellipse and larger values
// push the corners out; pear is the share by which the outline widens at the chin and narrows at
// the crown.
struct FaceGeometry {
  double rx, ry, squareness, pear;
};

// The return after the switch repeats the Round numbers, so a value outside the enumeration still
// yields a usable head. Hair, hats, eyes and the width of the neck are all sized from these
// numbers, so changing one moves everything placed on that face.
FaceGeometry faceGeometry(FaceShape shape) {
  switch (shape) {
    case FaceShape::Round:
      return {44, 47, 2.0, 0};
    case FaceShape::Oval:
      return {40, 50, 2.0, 0};
    case FaceShape::Square:
      return {43, 46, 2.9, 0};
    case FaceShape::Long:
      return {36, 53, 2.3, 0};
    case FaceShape::Pear:
      return {39, 47, 2.2, 0.18};
    case FaceShape::Wide:
      return {49, 44, 2.4, 0};
  }
  return {44, 47, 2.0, 0};
}

// Decides between a sleeve that covers the elbow and one that ends on the upper arm, for the bust
// as well as the walking figure. Both callers deal with Tank beforehand, as it has no sleeve at
// all. A new kind of clothing gets short sleeves unless it is listed here.
bool longSleeves(Clothes c) {
  return c == Clothes::Suit || c == Clothes::Hoodie || c == Clothes::Collared ||
         c == Clothes::Striped || c == Clothes::Jacket;
}

}  // namespace

// ---------------------------------------------------------------- head

double CustomerPainter::headRx() const {
  // The plain half width, without the pear factor or any growth. The drawing methods express their
  // positions as fractions of this and of headRy, which is what lets one set of hair, hat and face
  // shapes fit all the face shapes.
  return faceGeometry(look.face).rx;
}
double CustomerPainter::headRy() const {
  return faceGeometry(look.face).ry;
}

// A superellipse, widened towards the chin for pear-shaped faces. t runs clockwise from the
// right; y grows downwards, so t in (pi, 2pi) is the top of the head.
void CustomerPainter::headPoint(double t, double grow, double& x, double& y) const {
  // For a Round face t = 1.5 * PI gives x = 0 and y = -47 * grow, the crown. grow scales the
  // outline about the head's centre; hair and hats use values above 1 to lie just outside the
  // skin.
  FaceGeometry g = faceGeometry(look.face);
  double c = std::cos(t), s = std::sin(t);
  // The exponent comes out at 1 for a squareness of 2, an ordinary ellipse. For 2.9 it is about
  // 0.69, and at 45 degrees the factor rises from 0.71 to about 0.79, which pushes the corner
  // outwards. The absolute values are needed because pow of a negative base with a fractional
  // exponent is not a number; the signs are put back in the two lines below.
  double p = 2.0 / g.squareness;
  double ax = std::pow(std::fabs(c), p), ay = std::pow(std::fabs(s), p);
  // The sine is 1 at the chin and -1 at the crown, so a pear of 0.18 multiplies the width by up to
  // 1.18 below and by as little as 0.82 above. At ear height the sine is 0 and the width stays as
  // it is.
  x = g.rx * grow * (c < 0 ? -ax : ax) * (1 + g.pear * s);
  y = g.ry * grow * (s < 0 ? -ay : ay);
}

// Adds the closed outline to the current path and leaves the painting to the caller, which fills
// it for the face or clips to it for the headband. The loop stops one step short of the full turn,
// since closing the path draws the last side.
void CustomerPainter::headPath(cairo_t* cr, double grow) const {
  constexpr int STEPS = 96;
  for (int i = 0; i < STEPS; ++i) {
    double x, y;
    headPoint(2 * PI * i / STEPS, grow, x, y);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Redness is scaled by 0.75 before mixing, so full anger passes 0.75 to mix rather than 1. The
// head, the eyelids and the arms of the bust and standing figure take their skin from here; they
// have to agree, or a lid would show as a patch on a flushed face.
Rgb CustomerPainter::skinFor(const FacePose& face) const {
  return mix(look.skin, ANGRY_RED, face.redness * 0.75);
}

namespace {

// The top of a (grown) head outline, from its left edge at height cutY over the crown to
// its right edge at cutY. Leaves the path open at the right end.
template <typename HeadPointFn>
void crownPath(cairo_t* cr, HeadPointFn point, double grow, double cutY) {
  // Starting at the chin keeps the part above the cut in one unbroken run from left to right.
  // Starting at t = 0, the right side, would split that run in two whenever the cut lies below the
  // middle of the head, as it does for long hair and the bob.
  constexpr int STEPS = 120;
  std::vector<Pt> pts;
  double px = 0, py = 0;
  bool havePrev = false;
  for (int i = 0; i <= STEPS; ++i) {
    double t = PI * 0.5 + PI * i / STEPS * 2;  // from the chin, up the left side, over, down
    double x, y;
    point(t, grow, x, y);
    // Smaller y is higher up, so a point counts as inside when it lies on or above the cut.
    bool inside = y <= cutY;
    if (havePrev) {
      bool prevInside = py <= cutY;
      if (inside != prevInside) {
        // Finds where the segment from the previous sample crosses the cut. With py = -5, y = -9
        // and cutY = -7, f is 0.5, and the point halfway along is added. The division cannot be by
        // zero, because this is reached only when the two points lie on different sides of the
        // cut.
        double f = (cutY - py) / (y - py);
        pts.push_back({px + (x - px) * f, cutY});
      }
    }
    // On the way in, the crossing point was added just before this one; on the way out only the
    // crossing point is added. That order makes the list begin and end exactly at cutY.
    if (inside) pts.push_back({x, y});
    px = x;
    py = y;
    havePrev = true;
  }
  // Happens only if the cut lies above the whole outline; then nothing is added to the path. The
  // cuts used by the hair and hats lie between -0.5 and 0.2 of ry, well below a crown that is
  // grown to more than 1, so they yield points.
  if (pts.empty()) return;
  polyline(cr, pts);
}

}  // namespace

// Paints the hair that shows beyond the sides of the head. drawHead calls it first, so that the
// ears and the face cover its middle; the shapes can therefore run straight across behind the
// head. The part over the forehead and crown comes later, from drawHair, and the two must meet for
// styles that have both.
void CustomerPainter::drawBackHair(cairo_t* cr, double lw) const {
  const double rx = headRx(), ry = headRy();
  const Rgb& hc = look.hairColour;
  switch (look.hair) {
    case HairStyle::Long:
      cairo_move_to(cr, -rx * 1.08, -ry * 0.2);
      cairo_curve_to(cr, -rx * 1.25, ry * 0.6, -rx * 1.3, ry * 1.2, -rx * 1.1, ry * 1.55);
      cairo_line_to(cr, rx * 1.1, ry * 1.55);
      cairo_curve_to(cr, rx * 1.3, ry * 1.2, rx * 1.25, ry * 0.6, rx * 1.08, -ry * 0.2);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Bob:
      cairo_move_to(cr, -rx * 1.1, -ry * 0.3);
      cairo_curve_to(cr, -rx * 1.22, ry * 0.3, -rx * 1.2, ry * 0.7, -rx * 1.02, ry * 0.78);
      cairo_line_to(cr, rx * 1.02, ry * 0.78);
      cairo_curve_to(cr, rx * 1.2, ry * 0.7, rx * 1.22, ry * 0.3, rx * 1.1, -ry * 0.3);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Ponytail:
      // The tail hangs on the right of the picture in every view. On the walking figure, whose
      // face is turned to the left, that is the back of the head. The small oval painted after it
      // is the band, in the accent colour.
      cairo_move_to(cr, rx * 0.55, -ry * 0.75);
      cairo_curve_to(cr, rx * 1.45, -ry * 0.9, rx * 1.6, ry * 0.2, rx * 1.25, ry * 0.95);
      cairo_curve_to(cr, rx * 1.15, ry * 0.4, rx * 1.0, -ry * 0.1, rx * 0.7, -ry * 0.35);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      oval(cr, rx * 0.88, -ry * 0.62, rx * 0.14, ry * 0.12);
      fillInk(cr, look.accent, lw);
      break;
    case HairStyle::Pigtails:
      // The tail's upper edge is at 0.35 - 0.45 = -0.1 of ry, which is exactly the height of the
      // tie's centre. The tie is painted second, so it covers the place where the tail begins.
      for (int s : {-1, 1}) {
        oval(cr, s * rx * 1.22, ry * 0.35, rx * 0.28, ry * 0.45);
        fillInk(cr, hc, lw);
        oval(cr, s * rx * 1.1, -ry * 0.1, rx * 0.13, ry * 0.1);
        fillInk(cr, look.accent, lw);
      }
      break;
    case HairStyle::Curly: {
      // Six samples per curl: the cosine goes through one full wave for every six steps, and the
      // outline swings between 1.11 and 1.25 times the head. It runs from the lower left over the
      // crown to the lower right, and the straight closing side is hidden behind the face.
      constexpr int BUMPS = 14;
      std::vector<Pt> pts;
      for (int i = 0; i <= BUMPS * 6; ++i) {
        double t = PI * 0.8 + (PI * 1.4) * i / (BUMPS * 6);
        double bump = 1.18 + 0.07 * std::cos(i * 2 * PI / 6);
        double x, y;
        headPoint(t, bump, x, y);
        pts.push_back({x, y - ry * 0.06});
      }
      polyline(cr, pts);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    }
    // The remaining styles have nothing behind the head and are drawn by drawHair alone.
    default:
      break;
  }
}

// Paints the hair in front of the face. Most of the shapes follow one plan: crownPath goes from
// left to right over the crown, curves then return from right to left as the hairline, and the
// path is closed. The return has to begin where crownPath stopped, so its cut height and the last
// hairline point belong together.
void CustomerPainter::drawHair(cairo_t* cr, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const Rgb& hc = look.hairColour;
  auto point = [this](double t, double g, double& x, double& y) { headPoint(t, g, x, y); };
  // Moves the middle of the hairline with the face. At a turn of -1 and rx = 44 it shifts by 6.6
  // to the left, while the ends at the temples stay put.
  const double tx = turn * rx * 0.15;
  // With anything on the head, the headband included, the hair gets no highlight; drawHat paints
  // one in the hat's colour instead.
  bool highlight = look.hat == HatKind::None;

  switch (look.hair) {
    case HairStyle::Bald:
      break;
    case HairStyle::Receding:
      // One patch above each ear, mirrored by s, leaving the scalp between them bare.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, s * rx * 1.03, ry * 0.02);
        cairo_curve_to(cr, s * rx * 1.08, -ry * 0.3, s * rx * 0.95, -ry * 0.55, s * rx * 0.72,
                       -ry * 0.66);
        cairo_curve_to(cr, s * rx * 0.8, -ry * 0.4, s * rx * 0.86, -ry * 0.2, s * rx * 0.84,
                       ry * 0.02);
        cairo_close_path(cr);
        fillInk(cr, hc, lw);
      }
      break;
    case HairStyle::Crop:
    case HairStyle::Bun:
    case HairStyle::Ponytail:
      // The bun is painted before the cap of hair, so that the cap overlaps its lower part and it
      // seems to sit behind the crown. Apart from this, the three styles share the same cap.
      if (look.hair == HairStyle::Bun) {
        oval(cr, 0, -ry * 1.08, rx * 0.4, ry * 0.3);
        fillInk(cr, hc, lw);
      }
      crownPath(cr, point, 1.07, -ry * 0.15);
      cairo_curve_to(cr, rx * 0.8, -ry * 0.45, rx * 0.45, -ry * 0.62, tx, -ry * 0.6);
      cairo_curve_to(cr, -rx * 0.45, -ry * 0.62, -rx * 0.8, -ry * 0.45, -rx * 0.98, -ry * 0.15);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::SidePart:
      crownPath(cr, point, 1.08, -ry * 0.1);
      // The two curves meet in a point on the left, at 0.72 of ry above the middle, which makes
      // the fringe fall away to both sides. The thin line drawn after the fill starts from that
      // same point and forms the parting; move both together.
      cairo_curve_to(cr, rx * 0.7, -ry * 0.5, rx * 0.1, -ry * 0.35, -rx * 0.3 + tx, -ry * 0.72);
      cairo_curve_to(cr, -rx * 0.55, -ry * 0.5, -rx * 0.9, -ry * 0.35, -rx * 1.0, -ry * 0.1);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      cairo_move_to(cr, -rx * 0.3 + tx, -ry * 0.72);
      cairo_curve_to(cr, -rx * 0.25, -ry * 0.9, -rx * 0.2, -ry * 0.98, -rx * 0.15, -ry * 1.05);
      strokeInk(cr, lw * 0.7);
      break;
    case HairStyle::Spiky: {
      std::vector<Pt> pts;
      constexpr int SPIKES = 9;
      // Nineteen points alternate between 1.04 and 1.34 times the head. Even indexes are valleys
      // and odd ones tips, so there are nine spikes and the row begins and ends in a valley, where
      // the hairline curves join it.
      for (int i = 0; i <= SPIKES * 2; ++i) {
        double t = PI * 1.08 + PI * 0.84 * i / (SPIKES * 2);
        double x, y;
        headPoint(t, (i % 2) ? 1.34 : 1.04, x, y);
        pts.push_back({x, y});
      }
      polyline(cr, pts);
      cairo_curve_to(cr, rx * 0.7, -ry * 0.5, rx * 0.3, -ry * 0.6, tx, -ry * 0.56);
      cairo_curve_to(cr, -rx * 0.3, -ry * 0.6, -rx * 0.7, -ry * 0.5, pts[0].x, pts[0].y);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      fillInk(cr, hc, lw);
      break;
    }
    case HairStyle::Mohawk: {
      std::vector<Pt> pts;
      // The crest goes out along the tips from left to right and comes back below them, inside the
      // head outline, in reverse order; the same order twice would make the polygon cross itself.
      // Multiplying x by 0.55 narrows the strip around the middle of the crown.
      for (int i = 0; i <= 8; ++i) {
        double t = PI * 1.32 + PI * 0.36 * i / 8;
        double x, y;
        headPoint(t, (i % 2) ? 1.5 : 1.38, x, y);
        pts.push_back({x * 0.55, y});
      }
      for (int i = 8; i >= 0; --i) {
        double t = PI * 1.32 + PI * 0.36 * i / 8;
        double x, y;
        headPoint(t, 0.9, x, y);
        pts.push_back({x * 0.55, y});
      }
      polyline(cr, pts);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    }
    case HairStyle::Long:
    case HairStyle::Pigtails:
      // The cut lies below the middle of the head, so the hair runs down past the temples, while
      // the hairline rises to 0.74 of ry and leaves the forehead open. Long hair and pigtails
      // differ only in what drawBackHair puts behind.
      crownPath(cr, point, 1.07, ry * 0.15);
      cairo_curve_to(cr, rx * 0.85, -ry * 0.1, rx * 0.55, -ry * 0.5, tx, -ry * 0.74);
      cairo_curve_to(cr, -rx * 0.55, -ry * 0.5, -rx * 0.85, -ry * 0.1, -rx * 1.02, ry * 0.15);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Bob:
      crownPath(cr, point, 1.08, ry * 0.2);
      // Straight lines instead of curves give the bob its level fringe at 0.35 of ry above the
      // middle.
      cairo_line_to(cr, rx * 0.9, -ry * 0.35);
      cairo_line_to(cr, -rx * 0.9, -ry * 0.35);
      cairo_line_to(cr, -rx * 1.02, ry * 0.2);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Curly: {
      // Under a hat the curls are pushed up off the brows.
      const bool hatted = look.hat != HatKind::None && look.hat != HatKind::Headband;
      // The value is a distance above the middle of the head, so the larger one gives the higher
      // hairline. The headband counts as no hat here, because it leaves the crown open.
      const double fringe = hatted ? 0.6 : 0.48;
      std::vector<Pt> pts;
      constexpr int BUMPS = 9;
      for (int i = 0; i <= BUMPS * 6; ++i) {
        double t = PI * 1.05 + PI * 0.9 * i / (BUMPS * 6);
        double x, y;
        headPoint(t, 1.1 + 0.06 * std::cos(i * 2 * PI / 6), x, y);
        pts.push_back({x, y});
      }
      // Returns along the fringe from right to left, with a small wave every four steps. The last
      // term shifts the fringe with the turn: its weight is 0 at both ends and 1 at i = 18, the
      // middle. That 18 is half of BUMPS * 4 for nine curls, so it has to change along with BUMPS.
      for (int i = BUMPS * 4; i >= 0; --i) {
        double x = -rx * 0.95 + rx * 1.9 * i / (BUMPS * 4) + tx * (1 - std::fabs(i / 18.0 - 1));
        double y = -ry * fringe + ry * 0.06 * std::cos(i * 2 * PI / 4);
        pts.push_back({x, y});
      }
      polyline(cr, pts);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    }
  }

  if (!highlight) return;
  // The one highlight: a light stroke on the crown, upper left, on hair or scalp.
  bool scalp = look.hair == HairStyle::Bald || look.hair == HairStyle::Receding;
  // Bald and receding heads shine on the skin, so the stroke is lightened from the skin colour
  // there and from the hair colour otherwise.
  Rgb shine = scalp ? lighter(look.skin, 0.5) : lighter(hc, 0.45);
  std::vector<Pt> pts;
  for (int i = 0; i <= 8; ++i) {
    double x, y;
    // The stroke follows the head outline a little further in: at 0.86 on bare skin, and at 0.98
    // on hair, whose cap reaches out to about 1.07.
    headPoint(PI * 1.22 + PI * 0.16 * i / 8, scalp ? 0.86 : 0.98, x, y);
    pts.push_back({x, y});
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  polyline(cr, pts);
  setRgb(cr, shine);
  cairo_set_line_width(cr, lw * 1.4);
  cairo_stroke(cr);
}

void CustomerPainter::drawHat(cairo_t* cr, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const Rgb& c = look.hatColour;
  auto point = [this](double t, double g, double& x, double& y) { headPoint(t, g, x, y); };
  // One light stroke in the hat's colour. The cases call it last, after undoing any clip or
  // rotation, so its coordinates are in plain head units.
  auto shine = [&](double x0, double y0, double x1, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setRgb(cr, lighter(c, 0.45));
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
  };
  // A cap over the crown down to cutY, filled; the clip is then left on it for its details
  // until the caller restores.
  auto crownCap = [&](double grow, double cutY, const Rgb& fill) {
    // The path is built twice because fillInk uses it up. This leaves one cairo_save open, so each
    // case that calls it must call cairo_restore exactly once before drawing anything outside the
    // crown; otherwise the clip would cut off all that follows, and the caller's own restore would
    // be matched to the wrong save.
    crownPath(cr, point, grow, cutY);
    cairo_close_path(cr);
    fillInk(cr, fill, lw);
    cairo_save(cr);
    crownPath(cr, point, grow, cutY);
    cairo_close_path(cr);
    cairo_clip(cr);
  };
  switch (look.hat) {
    case HatKind::None:
      break;
    case HatKind::Cap: {
      crownPath(cr, point, 1.1, -ry * 0.42);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      oval(cr, 0, -ry * 1.1, rx * 0.09, ry * 0.06);
      fillInk(cr, c, lw);
      // In the turned view the peak sticks out to the left, in front of the face; from the front
      // it is a crescent across the brow.
      if (turn < 0) {
        cairo_move_to(cr, -rx * 0.5, -ry * 0.44);
        cairo_curve_to(cr, -rx * 1.0, -ry * 0.5, -rx * 1.55, -ry * 0.42, -rx * 1.6, -ry * 0.32);
        cairo_curve_to(cr, -rx * 1.2, -ry * 0.26, -rx * 0.8, -ry * 0.3, -rx * 0.5, -ry * 0.3);
      } else {
        cairo_move_to(cr, -rx * 1.02, -ry * 0.44);
        cairo_curve_to(cr, -rx * 0.6, -ry * 0.16, rx * 0.6, -ry * 0.16, rx * 1.02, -ry * 0.44);
        cairo_curve_to(cr, rx * 0.6, -ry * 0.34, -rx * 0.6, -ry * 0.34, -rx * 1.02, -ry * 0.44);
      }
      cairo_close_path(cr);
      fillInk(cr, darker(c, 0.2), lw);
      shine(-rx * 0.55, -ry * 0.85, -rx * 0.3, -ry * 0.98);
      break;
    }
    case HatKind::PaperCap: {
      // A folded paper cap worn straight on top, with the restaurant's red stripe and badge.
      const double tx = turn * rx * 0.12;
      // Kept as a function because the shape is needed twice, first to be filled and then as the
      // clip for the stripe.
      auto capPath = [&]() {
        cairo_move_to(cr, -rx * 0.97 + tx, -ry * 0.5);
        cairo_line_to(cr, -rx * 0.76 + tx, -ry * 1.22);
        cairo_curve_to(cr, -rx * 0.25 + tx, -ry * 1.5, rx * 0.3 + tx, -ry * 1.5, rx * 0.8 + tx,
                       -ry * 1.22);
        cairo_line_to(cr, rx * 0.97 + tx, -ry * 0.5);
        cairo_curve_to(cr, rx * 0.42 + tx, -ry * 0.68, -rx * 0.42 + tx, -ry * 0.68, -rx * 0.97 + tx,
                       -ry * 0.5);
        cairo_close_path(cr);
      };
      capPath();
      fillInk(cr, c, lw);
      cairo_save(cr);
      capPath();
      cairo_clip(cr);
      // The stripe starts and ends beyond the sides of the cap, at 1.1 of rx, and the clip trims
      // it to the slanting edges.
      cairo_move_to(cr, -rx * 1.1 + tx, -ry * 0.66);
      cairo_curve_to(cr, -rx * 0.45 + tx, -ry * 0.86, rx * 0.45 + tx, -ry * 0.86, rx * 1.1 + tx,
                     -ry * 0.66);
      setRgb(cr, look.accent);
      cairo_set_line_width(cr, ry * 0.13);
      cairo_stroke(cr);
      cairo_restore(cr);
      // The fold along the top.
      cairo_move_to(cr, -rx * 0.6 + tx, -ry * 1.26);
      cairo_curve_to(cr, -rx * 0.2 + tx, -ry * 1.36, rx * 0.25 + tx, -ry * 1.36, rx * 0.62 + tx,
                     -ry * 1.24);
      strokeInk(cr, lw * 0.6);
      // The badge slides by 0.2 of rx for a full turn, more than the 0.12 of the cap itself, so it
      // seems to lie on a rounded front.
      const double bx = -rx * 0.42 + turn * rx * 0.2, by = -ry * 1.02, r = rx * 0.13;
      oval(cr, bx, by, r, r);
      fillInk(cr, look.accent, lw * 0.7);
      oval(cr, bx, by, r * 0.5, r * 0.5);
      setRgb(cr, palette::CREAM);
      cairo_fill(cr);
      shine(rx * 0.15 + tx, -ry * 1.3, rx * 0.45 + tx, -ry * 1.22);
      break;
    }
    case HatKind::Bandana: {
      // A kerchief tied over the crown, knotted at the back with two short tails.
      crownCap(1.09, -ry * 0.5, c);
      setRgb(cr, palette::CREAM);
      // Three rows of seven dots. The middle row is moved by 0.17 of rx, half the spacing of 0.34,
      // to stagger the pattern; dots that fall past the edge are cut by the clip from crownCap.
      for (int row = 0; row < 3; ++row)
        for (int col = -3; col <= 3; ++col) {
          oval(cr, col * rx * 0.34 + (row % 2) * rx * 0.17, -ry * (0.66 + row * 0.22), rx * 0.05,
               rx * 0.05);
          cairo_fill(cr);
        }
      cairo_move_to(cr, -rx * 1.2, -ry * 0.55);
      cairo_curve_to(cr, -rx * 0.5, -ry * 0.62, rx * 0.5, -ry * 0.62, rx * 1.2, -ry * 0.55);
      setRgb(cr, darker(c, 0.2));
      cairo_set_line_width(cr, ry * 0.08);
      cairo_stroke(cr);
      cairo_restore(cr);
      const double kx = rx * 0.98, ky = -ry * 0.52;
      // The two angles are in radians, about 20 and 57 degrees below the horizontal, so both tails
      // hang to the right and down. They start from the knot's centre, and the knot is painted
      // afterwards to hide their tips.
      for (double a : {0.35, 1.0}) {
        cairo_move_to(cr, kx, ky);
        cairo_line_to(cr, kx + std::cos(a) * rx * 0.42 - 4, ky + std::sin(a) * rx * 0.42);
        cairo_line_to(cr, kx + std::cos(a) * rx * 0.42 + 4, ky + std::sin(a) * rx * 0.42 + 3);
        cairo_close_path(cr);
        fillInk(cr, c, lw);
      }
      oval(cr, kx, ky, rx * 0.11, ry * 0.1);
      fillInk(cr, darker(c, 0.1), lw);
      shine(-rx * 0.6, -ry * 0.82, -rx * 0.3, -ry * 0.98);
      break;
    }
    case HatKind::Beanie: {
      // The bobble comes first so that the cap covers its lower edge.
      oval(cr, 0, -ry * 1.22, rx * 0.2, rx * 0.2);
      fillInk(cr, look.accent, lw);
      crownCap(1.13, -ry * 0.32, c);
      // The band is far wider than the head, and its lower edge lies at -0.26 of ry, below the
      // cap's edge at -0.32. The clip trims both, so the band takes the cap's outline instead of
      // showing as a rectangle.
      cairo_rectangle(cr, -rx * 2, -ry * 0.56, rx * 4, ry * 0.3);
      fillInk(cr, darker(c, 0.18), lw);
      cairo_restore(cr);
      shine(-rx * 0.6, -ry * 0.8, -rx * 0.35, -ry * 0.98);
      break;
    }
    case HatKind::TopHat: {
      // Heights are built up from the brim: with ry = 47 the base is at about -36.7 and the top at
      // about -78. The brim is painted last and covers the lower ends of the crown and the ribbon.
      const double base = -ry * 0.78, top = base - ry * 0.88;
      cairo_move_to(cr, -rx * 0.72, base);
      cairo_line_to(cr, -rx * 0.8, top);
      cairo_curve_to(cr, -rx * 0.3, top - 4, rx * 0.3, top - 4, rx * 0.8, top);
      cairo_line_to(cr, rx * 0.72, base);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_move_to(cr, -rx * 0.73, base - ry * 0.05);
      cairo_line_to(cr, -rx * 0.75, base - ry * 0.25);
      cairo_line_to(cr, rx * 0.75, base - ry * 0.25);
      cairo_line_to(cr, rx * 0.73, base - ry * 0.05);
      cairo_close_path(cr);
      fillInk(cr, look.accent, lw);
      oval(cr, 0, base, rx * 1.22, ry * 0.13);
      fillInk(cr, darker(c, 0.15), lw);
      shine(-rx * 0.55, top + ry * 0.2, -rx * 0.55, base - ry * 0.4);
      break;
    }
    case HatKind::Bowler: {
      const double base = -ry * 0.66;
      // Unlike the top hat, the brim is painted first here, so the dome stands in front of its
      // back edge and the ribbon lies on the dome.
      oval(cr, 0, base, rx * 1.15, ry * 0.12);
      fillInk(cr, darker(c, 0.15), lw);
      cairo_move_to(cr, -rx * 0.82, base);
      cairo_curve_to(cr, -rx * 0.86, base - ry * 0.8, rx * 0.86, base - ry * 0.8, rx * 0.82, base);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_move_to(cr, -rx * 0.82, base - ry * 0.02);
      cairo_line_to(cr, -rx * 0.78, base - ry * 0.16);
      cairo_line_to(cr, rx * 0.78, base - ry * 0.16);
      cairo_line_to(cr, rx * 0.82, base - ry * 0.02);
      cairo_close_path(cr);
      fillInk(cr, look.accent, lw * 0.8);
      shine(-rx * 0.5, base - ry * 0.42, -rx * 0.25, base - ry * 0.53);
      break;
    }
    case HatKind::Captain: {
      // The white or coloured top comes first, then the band over its lower edge, then the peak,
      // which curves down below base onto the brow. The badge is the one part that moves with the
      // turn.
      const double base = -ry * 0.55;
      cairo_move_to(cr, -rx * 0.9, base);
      cairo_line_to(cr, -rx * 1.25, base - ry * 0.55);
      cairo_curve_to(cr, -rx * 0.8, base - ry * 0.85, rx * 0.8, base - ry * 0.85, rx * 1.25,
                     base - ry * 0.55);
      cairo_line_to(cr, rx * 0.9, base);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_rectangle(cr, -rx * 0.92, base - ry * 0.2, rx * 1.84, ry * 0.2);
      fillInk(cr, hex(0x1f2a48), lw);
      cairo_move_to(cr, -rx * 0.92, base);
      cairo_curve_to(cr, -rx * 0.5, base + ry * 0.25, rx * 0.5, base + ry * 0.25, rx * 0.92, base);
      cairo_close_path(cr);
      fillInk(cr, hex(0x1a1a22), lw);
      oval(cr, turn * rx * 0.3, base - ry * 0.32, rx * 0.16, rx * 0.16);
      fillInk(cr, GOLD, lw * 0.8);
      shine(-rx * 0.8, base - ry * 0.55, -rx * 0.4, base - ry * 0.66);
      break;
    }
    case HatKind::Beret: {
      cairo_save(cr);
      cairo_translate(cr, -rx * 0.12, -ry * 0.84);
      // A negative angle turns anticlockwise on screen, so the right side rises by about 9 degrees
      // and the left side droops. The highlight is drawn after the restore and is therefore placed
      // in untilted head units.
      cairo_rotate(cr, -0.16);
      oval(cr, 0, 0, rx * 1.12, ry * 0.34);
      fillInk(cr, c, lw);
      cairo_move_to(cr, rx * 0.05, -ry * 0.33);
      cairo_line_to(cr, rx * 0.1, -ry * 0.46);
      strokeInk(cr, lw * 1.2);
      cairo_restore(cr);
      shine(-rx * 0.75, -ry * 0.92, -rx * 0.4, -ry * 1.06);
      break;
    }
    case HatKind::Cowboy: {
      const double base = -ry * 0.62;
      cairo_move_to(cr, -rx * 0.8, base);
      cairo_curve_to(cr, -rx * 0.85, base - ry * 0.4, -rx * 0.8, base - ry * 0.7, -rx * 0.55,
                     base - ry * 0.72);
      // The crown dips in the middle: its centre is 0.55 of ry above the base, and the humps on
      // either side come to rest at 0.72. The brim is painted last to hide the crown's lower edge,
      // and its ends curl up by 0.28 of ry.
      cairo_curve_to(cr, -rx * 0.25, base - ry * 0.74, -rx * 0.1, base - ry * 0.55, 0,
                     base - ry * 0.55);
      cairo_curve_to(cr, rx * 0.1, base - ry * 0.55, rx * 0.25, base - ry * 0.74, rx * 0.55,
                     base - ry * 0.72);
      cairo_curve_to(cr, rx * 0.8, base - ry * 0.7, rx * 0.85, base - ry * 0.4, rx * 0.8, base);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_rectangle(cr, -rx * 0.8, base - ry * 0.2, rx * 1.6, ry * 0.14);
      fillInk(cr, darker(c, 0.4), lw * 0.8);
      cairo_move_to(cr, -rx * 1.7, base - ry * 0.28);
      cairo_curve_to(cr, -rx * 1.3, base + ry * 0.12, rx * 1.3, base + ry * 0.12, rx * 1.7,
                     base - ry * 0.28);
      cairo_curve_to(cr, rx * 1.3, base - ry * 0.05, -rx * 1.3, base - ry * 0.05, -rx * 1.7,
                     base - ry * 0.28);
      cairo_close_path(cr);
      fillInk(cr, darker(c, 0.12), lw);
      shine(-rx * 0.6, base - ry * 0.55, -rx * 0.6, base - ry * 0.3);
      break;
    }
    case HatKind::Headband: {
      cairo_save(cr);
      // Clipping to the head outline grown by 1.09 gives the straight rectangle the curve of the
      // head at both ends.
      headPath(cr, 1.09);
      cairo_clip(cr);
      cairo_rectangle(cr, -rx * 2, -ry * 0.66, rx * 4, ry * 0.2);
      fillInk(cr, c, lw);
      cairo_restore(cr);
      shine(-rx * 0.6, -ry * 0.6, -rx * 0.3, -ry * 0.6);
      break;
    }
    case HatKind::Sailor: {
      crownCap(1.09, -ry * 0.5, c);
      cairo_rectangle(cr, -rx * 2, -ry * 0.7, rx * 4, ry * 0.2);
      fillInk(cr, look.accent, lw);
      cairo_restore(cr);
      shine(-rx * 0.55, -ry * 0.88, -rx * 0.3, -ry * 1.0);
      break;
    }
  }
}

// Paints both eyes with their brows. s is -1 for the eye on the picture's left and 1 for the
// other; multiplying by it mirrors everything that has an inner and an outer end.
void CustomerPainter::drawEyes(cairo_t* cr, const FacePose& face, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  // Turning brings the eyes closer together and shifts both. With rx = 44 they sit at -17.6 and
  // 17.6 from the front, and at about -26 and 1.4 at a turn of -1. drawGlasses repeats this
  // spread, height and shift, so a change here has to be made there too.
  const double spread = rx * 0.4 * (1 - 0.22 * std::fabs(turn));
  const double ey = -ry * 0.06;
  const double erx = rx * 0.18, ery = ry * 0.21;
  // Brows follow the hair, or the skin when there is no hair to follow. Old customers whose hair
  // has a high red value, which includes white and pale grey, get a fixed colour so the brows
  // still stand out.
  Rgb brow = look.hair == HairStyle::Bald ? darker(look.skin, 0.55) : darker(look.hairColour, 0.3);
  if (look.old && look.hairColour.r > 0.7) brow = hex(0x9a948c);
  const Rgb skin = skinFor(face);

  for (int s : {-1, 1}) {
    const double x = s * spread + turn * rx * 0.28;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (face.eyes) {
      case EyePose::Happy:
        cairo_new_sub_path(cr);
        // Only the upper part of a circle is stroked, which makes a closed, smiling eye. The new
        // sub-path prevents a line from a leftover point to the start of the arc.
        cairo_arc(cr, x, ey + ery * 0.45, erx * 1.05, PI * 1.1, PI * 1.9);
        strokeInk(cr, lw * 1.3);
        break;
      case EyePose::Open:
      case EyePose::LookDown:
      case EyePose::Wide:
      case EyePose::Angry: {
        double k = face.eyes == EyePose::Wide ? 1.15 : 1.0;
        oval(cr, x, ey, erx * k, ery * k);
        fillInk(cr, EYE_WHITE, lw * 0.9);
        // Wide eyes have a larger white but a smaller pupil, 0.42 of the eye's half width instead
        // of 0.58, so more white shows around it.
        double pr = erx * (face.eyes == EyePose::Wide ? 0.42 : 0.58);
        double py = ey + (face.eyes == EyePose::LookDown ? ery * 0.42 : ery * 0.1);
        // A turn of -1 moves the pupil left by 0.35 of the eye's half width, and gaze adds 0.4 for
        // each unit, positive to the right in both eyes.
        const double px = x + (turn * 0.35 + face.gaze * 0.4) * erx;
        oval(cr, px, py, pr, pr * 1.1);
        setRgb(cr, INK);
        cairo_fill(cr);
        oval(cr, px - pr * 0.35, py - pr * 0.4, pr * 0.3, pr * 0.3);
        setRgb(cr, WHITE);
        cairo_fill(cr);
        if (face.eyes == EyePose::LookDown || face.eyes == EyePose::Angry) {
          // The upper lid comes down: flat for a downward look, slanted in anger.
          double inner = face.eyes == EyePose::Angry ? -ery * 0.05 : -ery * 0.25;
          // Both heights are measured from the eye's centre, with negative values higher. In anger
          // the lid reaches almost to the middle at the nose and stops at 0.7 of the half height
          // on the outside, which gives the slant. It is painted in the flushed skin colour and
          // clipped to the eye, so it does not spill onto the face.
          double outer = face.eyes == EyePose::Angry ? -ery * 0.7 : -ery * 0.25;
          cairo_save(cr);
          oval(cr, x, ey, erx * k, ery * k);
          cairo_clip(cr);
          cairo_move_to(cr, x - s * erx * 1.2, ey + inner);
          cairo_line_to(cr, x + s * erx * 1.2, ey + outer);
          cairo_line_to(cr, x + s * erx * 1.2, ey - ery * 1.3);
          cairo_line_to(cr, x - s * erx * 1.2, ey - ery * 1.3);
          cairo_close_path(cr);
          setRgb(cr, skin);
          cairo_fill(cr);
          cairo_move_to(cr, x - s * erx * 1.2, ey + inner);
          cairo_line_to(cr, x + s * erx * 1.2, ey + outer);
          strokeInk(cr, lw);
          cairo_restore(cr);
        }
        // The lid has just covered the inner half of the eye's outline, so the outline is drawn
        // once more on top.
        oval(cr, x, ey, erx * k, ery * k);
        strokeInk(cr, lw * 0.9);
        if (look.feminine) {
          cairo_move_to(cr, x + s * erx * 0.75, ey - ery * 0.7);
          cairo_line_to(cr, x + s * erx * 1.3, ey - ery * 1.05);
          strokeInk(cr, lw * 0.8);
        }
        break;
      }
    }
    if (look.old) {
      cairo_move_to(cr, x + s * erx * 1.35, ey + ery * 0.2);
      cairo_line_to(cr, x + s * erx * 1.75, ey + ery * 0.45);
      strokeInk(cr, lw * 0.5);
    }

    // Brows: inner and outer end heights per pose.
    double inner = 0, outer = 0;
    // The offsets are in head units, and negative ones raise that end. Worried lifts the inner
    // ends by 8 and lowers the outer ones by 3; Angry does the opposite with 8 down and 4 up. Flat
    // keeps both at zero.
    switch (face.brows) {
      case BrowPose::Flat:
        break;
      case BrowPose::Raised:
        inner = -5;
        outer = -4;
        break;
      case BrowPose::Worried:
        inner = -8;
        outer = 3;
        break;
      case BrowPose::Angry:
        inner = 8;
        outer = -4;
        break;
    }
    double by = ey - ery - 6;
    double xi = x - s * erx * 0.9, xo = x + s * erx * 1.2;
    cairo_move_to(cr, xi, by + inner);
    cairo_curve_to(cr, xi + s * erx * 0.7, by + inner - 3, xo - s * erx * 0.7, by + outer - 3, xo,
                   by + outer);
    setRgb(cr, brow);
    // browWeight is the thickness at lw = 3 and scales with the outline, so brows keep their
    // weight against the other lines when the head is drawn smaller with a larger lw.
    cairo_set_line_width(cr, look.browWeight * lw / 3.0);
    cairo_stroke(cr);
  }
}

// Draws one mouth shape about a centre that shifts with the turn. Half widths are multiples of w,
// 0.36 of rx, while the small bends of the plain line mouths are fixed numbers of head units.
void CustomerPainter::drawMouth(cairo_t* cr, const FacePose& face, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const double mx = turn * rx * 0.3, my = ry * 0.5, w = rx * 0.36;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto openMouth = [&](bool teeth) {
    // Expects the closed outline of the mouth as the current path and uses it up. The outline
    // becomes the clip, so the tongue and teeth can be simple shapes larger than the opening;
    // without it they would spill over the chin and lip. The restore removes the clip but does not
    // bring the path back.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setRgb(cr, MOUTH_DARK);
    cairo_fill(cr);
    oval(cr, mx, my + ry * 0.26, w * 0.7, ry * 0.14);
    setRgb(cr, TONGUE);
    cairo_fill(cr);
    if (teeth) {
      cairo_rectangle(cr, mx - w * 1.3, my - ry * 0.2, w * 2.6, ry * 0.16);
      setRgb(cr, WHITE);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  };
  switch (face.mouth) {
    case MouthPose::Closed:
      cairo_move_to(cr, mx - w * 0.6, my);
      cairo_curve_to(cr, mx - w * 0.2, my + 3, mx + w * 0.2, my + 3, mx + w * 0.6, my);
      strokeInk(cr, lw);
      break;
    case MouthPose::Smile:
      cairo_move_to(cr, mx - w, my - 3);
      cairo_curve_to(cr, mx - w * 0.4, my + 9, mx + w * 0.4, my + 9, mx + w, my - 3);
      strokeInk(cr, lw * 1.1);
      break;
    case MouthPose::Grin:
      cairo_move_to(cr, mx - w * 1.25, my - ry * 0.06);
      cairo_curve_to(cr, mx - w * 0.4, my - ry * 0.01, mx + w * 0.4, my - ry * 0.01, mx + w * 1.25,
                     my - ry * 0.06);
      cairo_curve_to(cr, mx + w * 1.1, my + ry * 0.42, mx - w * 1.1, my + ry * 0.42, mx - w * 1.25,
                     my - ry * 0.06);
      cairo_close_path(cr);
      {
        // openMouth uses up the path, so a copy is kept and stroked afterwards. Stroking after the
        // clip is gone gives the outline its full width and lays it over the edges of the teeth
        // and tongue. The copy belongs to this code and must be released with cairo_path_destroy.
        cairo_path_t* path = cairo_copy_path(cr);
        openMouth(true);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        strokeInk(cr, lw);
        cairo_path_destroy(path);
      }
      break;
    case MouthPose::TalkWide:
    case MouthPose::TalkMid: {
      // The wide shape is taller and a little narrower than the middle one, as a mouth is when it
      // opens. Only the wide one shows teeth: with its top at 0.115 of ry above the centre line
      // and the teeth ending at 0.04, a thin strip remains.
      double h = face.mouth == MouthPose::TalkWide ? ry * 0.23 : ry * 0.13;
      double ww = face.mouth == MouthPose::TalkWide ? w * 0.75 : w * 0.85;
      oval(cr, mx, my + h * 0.5, ww, h);
      cairo_path_t* path = cairo_copy_path(cr);
      openMouth(face.mouth == MouthPose::TalkWide);
      cairo_new_path(cr);
      cairo_append_path(cr, path);
      strokeInk(cr, lw);
      cairo_path_destroy(path);
      break;
    }
    case MouthPose::Frown:
      cairo_move_to(cr, mx - w * 0.75, my + 6);
      cairo_curve_to(cr, mx - w * 0.3, my - 4, mx + w * 0.3, my - 4, mx + w * 0.75, my + 6);
      strokeInk(cr, lw * 1.1);
      break;
    case MouthPose::DeepFrown: {
      cairo_move_to(cr, mx - w * 0.95, my + 9);
      cairo_curve_to(cr, mx - w * 0.5, my - 8, mx + w * 0.5, my - 8, mx + w * 0.95, my + 9);
      // The second curve returns between the same corners with less of an arch, leaving a dark
      // sliver between the two. The fill clears the path, so the copy is appended again for the
      // outline.
      cairo_curve_to(cr, mx + w * 0.4, my + 3, mx - w * 0.4, my + 3, mx - w * 0.95, my + 9);
      cairo_close_path(cr);
      cairo_path_t* path = cairo_copy_path(cr);
      setRgb(cr, MOUTH_DARK);
      cairo_fill(cr);
      cairo_append_path(cr, path);
      strokeInk(cr, lw);
      cairo_path_destroy(path);
      break;
    }
    case MouthPose::Wavy: {
      std::vector<Pt> pts;
      // Seventeen points across 1.6 w. The sine covers 4 * PI, two full waves, with a height of 3
      // units up and down.
      for (int i = 0; i <= 16; ++i) {
        double f = i / 16.0;
        pts.push_back({mx - w * 0.8 + w * 1.6 * f, my + 2 + 3 * std::sin(f * 4 * PI)});
      }
      polyline(cr, pts);
      strokeInk(cr, lw);
      break;
    }
    case MouthPose::Gritted: {
      double hw = w * 1.05, hh = ry * 0.12;
      roundRect(cr, mx - hw, my - hh, hw * 2, hh * 2, hh * 0.6);
      fillInk(cr, WHITE, lw);
      cairo_move_to(cr, mx - hw, my);
      cairo_line_to(cr, mx + hw, my);
      // Three uprights and the line across the middle divide the box into eight teeth. All go into
      // one path and are stroked together.
      for (int i = 1; i < 4; ++i) {
        double x = mx - hw + hw * 2 * i / 4;
        cairo_move_to(cr, x, my - hh);
        cairo_line_to(cr, x, my + hh);
      }
      strokeInk(cr, lw * 0.6);
      break;
    }
  }
}

void CustomerPainter::drawFacialHair(cairo_t* cr, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const double mx = turn * rx * 0.3, w = rx * 0.36;
  // A bald head has no visible hair to match, so its beard or moustache gets a fixed colour.
  const Rgb hc = look.hair == HairStyle::Bald ? hex(0x3a2a22) : look.hairColour;
  // size stretches the moustache sideways and leaves its height alone. It is shared by three
  // styles: 1.0 on its own, 1.1 above the full beard and 0.85 above the goatee.
  auto moustache = [&](double size) {
    double y = ry * 0.36;
    cairo_move_to(cr, mx, y - ry * 0.05);
    cairo_curve_to(cr, mx + w * 0.6 * size, y - ry * 0.14, mx + w * 1.3 * size, y - ry * 0.04,
                   mx + w * 1.25 * size, y + ry * 0.08);
    cairo_curve_to(cr, mx + w * 0.8 * size, y + ry * 0.02, mx + w * 0.3, y + ry * 0.06, mx,
                   y + ry * 0.02);
    cairo_curve_to(cr, mx - w * 0.3, y + ry * 0.06, mx - w * 0.8 * size, y + ry * 0.02,
                   mx - w * 1.25 * size, y + ry * 0.08);
    cairo_curve_to(cr, mx - w * 1.3 * size, y - ry * 0.04, mx - w * 0.6 * size, y - ry * 0.14, mx,
                   y - ry * 0.05);
    cairo_close_path(cr);
    fillInk(cr, hc, lw);
  };
  switch (look.facialHair) {
    case FacialHair::None:
      break;
    case FacialHair::Moustache:
      moustache(1.0);
      break;
    case FacialHair::Curled: {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int s : {-1, 1}) {
        double y = ry * 0.36;
        cairo_move_to(cr, mx, y);
        cairo_curve_to(cr, mx + s * w * 0.6, y - ry * 0.05, mx + s * w * 1.1, y, mx + s * w * 1.35,
                       y - ry * 0.08);
        cairo_curve_to(cr, mx + s * w * 1.5, y - ry * 0.13, mx + s * w * 1.35, y - ry * 0.19,
                       mx + s * w * 1.22, y - ry * 0.13);
        // The open curve is stroked twice, 2.2 lw wide in ink and 1.0 lw wide in the hair colour,
        // which leaves an ink rim of 0.6 lw on each side. The path has to be copied for the second
        // stroke and released afterwards.
        cairo_path_t* path = cairo_copy_path(cr);
        setRgb(cr, INK);
        cairo_set_line_width(cr, lw * 2.2);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        setRgb(cr, hc);
        cairo_set_line_width(cr, lw * 1.0);
        cairo_stroke(cr);
        cairo_path_destroy(path);
      }
      break;
    }
    case FacialHair::Beard: {
      std::vector<Pt> pts;
      // Follows the jaw from the right ear under the chin to the left ear, 6% outside the skin and
      // slightly lowered, so the face's own outline is hidden beneath. The curves after it return
      // above the chin and below the mouth to the first point.
      for (int i = 0; i <= 40; ++i) {
        double x, y;
        headPoint(PI * 0.02 + PI * 0.96 * i / 40, 1.06, x, y);
        pts.push_back({x, y + ry * 0.04});
      }
      // The beard frames the mouth from below, so the mouth stays on bare skin.
      polyline(cr, pts);
      cairo_curve_to(cr, -rx * 0.85, ry * 0.3, mx - w * 1.5, ry * 0.3, mx - w * 1.3, ry * 0.5);
      cairo_curve_to(cr, mx - w * 1.1, ry * 0.82, mx + w * 1.1, ry * 0.82, mx + w * 1.3, ry * 0.5);
      cairo_curve_to(cr, mx + w * 1.5, ry * 0.3, rx * 0.85, ry * 0.3, pts[0].x, pts[0].y);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      moustache(1.1);
      break;
    }
    case FacialHair::Goatee:
      cairo_move_to(cr, mx - w * 0.55, ry * 0.72);
      cairo_curve_to(cr, mx - w * 0.5, ry * 1.02, mx + w * 0.5, ry * 1.02, mx + w * 0.55,
                     ry * 0.72);
      cairo_curve_to(cr, mx + w * 0.2, ry * 0.78, mx - w * 0.2, ry * 0.78, mx - w * 0.55,
                     ry * 0.72);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      moustache(0.85);
      break;
  }
}

void CustomerPainter::drawGlasses(cairo_t* cr, double turn, double lw) const {
  if (look.glasses == Glasses::None) return;
  const double rx = headRx(), ry = headRy();
  // The same spread, height and shift as in drawEyes, so the lenses stay centred on the eyes at
  // any turn.
  const double spread = rx * 0.4 * (1 - 0.22 * std::fabs(turn));
  const double ey = -ry * 0.06, r = rx * 0.26;
  const double shift = turn * rx * 0.28;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A single lens over the eye on the picture's right, with a cord hanging from it. The gold ring
  // is stroked first and its path kept, so that the thinner ink line runs along its middle. It
  // returns early because the bridge and side arms below belong to pairs.
  if (look.glasses == Glasses::Monocle) {
    double x = spread + shift;
    oval(cr, x, ey, r, r);
    setRgb(cr, GOLD);
    cairo_set_line_width(cr, lw * 1.6);
    cairo_stroke_preserve(cr);
    strokeInk(cr, lw * 0.6);
    cairo_move_to(cr, x + r * 0.7, ey + r * 0.7);
    cairo_curve_to(cr, x + r, ey + ry * 0.7, x + r * 0.2, ey + ry * 0.9, x + r * 0.6,
                   ey + ry * 1.3);
    setRgb(cr, GOLD);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
    return;
  }
  for (int s : {-1, 1}) {
    double x = s * spread + shift;
    switch (look.glasses) {
      case Glasses::Round:
        oval(cr, x, ey, r, r);
        break;
      case Glasses::Square:
        roundRect(cr, x - r * 1.05, ey - r * 0.8, r * 2.1, r * 1.6, r * 0.3);
        break;
      // Only Shades gets here, as None and Monocle have already returned. The lens is filled, so
      // the eye beneath disappears, and continue skips the rim stroke and the side arm. The bridge
      // after the loop is still drawn.
      default: {
        cairo_move_to(cr, x - r * 1.1, ey - r * 0.7);
        cairo_line_to(cr, x + r * 1.1, ey - r * 0.7);
        cairo_curve_to(cr, x + r * 1.1, ey + r * 0.6, x + r * 0.4, ey + r * 0.9, x, ey + r * 0.9);
        cairo_curve_to(cr, x - r * 0.4, ey + r * 0.9, x - r * 1.1, ey + r * 0.6, x - r * 1.1,
                       ey - r * 0.7);
        cairo_close_path(cr);
        fillInk(cr, hex(0x1c1c26), lw);
        cairo_move_to(cr, x - r * 0.6, ey - r * 0.35);
        cairo_line_to(cr, x - r * 0.1, ey - r * 0.35);
        setRgb(cr, hex(0x8a94b0));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        continue;
      }
    }
    strokeInk(cr, lw * 1.1);
    // Once the head is turned by half or more, only the arm on the right is drawn, running towards
    // the one ear that shows. It starts at the rim, which is slightly further out on square
    // lenses.
    if (std::fabs(turn) < 0.5 || s > 0) {
      cairo_move_to(cr, x + s * r * (look.glasses == Glasses::Square ? 1.05 : 1.0), ey - r * 0.2);
      cairo_line_to(cr, s * rx * 0.98, ey - r * 0.35);
      strokeInk(cr, lw * 0.9);
    }
  }
  cairo_move_to(cr, -spread + shift + r * 0.9, ey - r * 0.1);
  cairo_curve_to(cr, -r * 0.3 + shift, ey - r * 0.6, r * 0.3 + shift, ey - r * 0.6,
                 spread + shift - r * 0.9, ey - r * 0.1);
  strokeInk(cr, lw);
}

// Paints the head from back to front about its centre; the caller places and scales it first. turn
// is 0 for a face seen from the front and -1 for one turned to the left. The order matters: the
// face covers the inner part of the ears and back hair, the front hair lies over the forehead and
// brows, the glasses over the hair, and the hat over everything.
void CustomerPainter::drawHead(cairo_t* cr, const FacePose& face, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const Rgb skin = skinFor(face);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  drawBackHair(cr, lw);

  // Ears; turned to the left only the right ear shows, nearer the middle.
  for (int s : {-1, 1}) {
    if (turn < 0 && s < 0) continue;
    double x = s * rx * (turn < 0 ? 0.86 : 0.97);
    oval(cr, x, ry * 0.06, rx * 0.17, ry * 0.21);
    fillInk(cr, skin, lw);
    // The fold inside the ear, open towards the face.
    const double from = s < 0 ? PI * 0.6 : -PI * 0.4;
    // The arc covers 0.8 * PI on the side away from the face: from -0.4 to 0.4 * PI on the right
    // ear and from 0.6 to 1.4 * PI on the left one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * rx * 0.02, ry * 0.06, rx * 0.08, from, from + PI * 0.8);
    strokeInk(cr, lw * 0.6);
    if (look.earrings) {
      oval(cr, x + s * rx * 0.02, ry * 0.32, rx * 0.07, rx * 0.07);
      fillInk(cr, GOLD, lw * 0.7);
    }
  }

  headPath(cr, 1.0);
  fillInk(cr, skin, lw);

  const double cheekX = rx * 0.55, cheekY = ry * 0.28;
  if (face.blush) {
    for (int s : {-1, 1}) {
      oval(cr, s * cheekX + turn * rx * 0.25, cheekY, rx * 0.14, ry * 0.08);
      // Mixed from the flushed skin and painted before the mouth and beard, so a beard can cover
      // the lower part of it.
      setRgb(cr, mix(skin, hex(0xff6f7f), 0.45));
      cairo_fill(cr);
    }
  }
  if (look.freckles) {
    setRgb(cr, darker(skin, 0.3));
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        // Three dots on each cheek, 4 units apart, with the middle one 4 lower than its
        // neighbours. Their size is fixed and does not follow the face shape.
        oval(cr, s * (cheekX - 4 + i * 4) + turn * rx * 0.25, cheekY - 3 + (i % 2) * 4, 1.3, 1.3);
        cairo_fill(cr);
      }
  }

  // A full beard reaches around the mouth and would cover its edge, so it goes beneath. A
  // moustache or goatee is painted afterwards and may overlap the lips.
  bool beardFirst = look.facialHair == FacialHair::Beard;
  if (beardFirst) drawFacialHair(cr, turn, lw);
  drawMouth(cr, face, turn, lw);
  if (!beardFirst) drawFacialHair(cr, turn, lw);

  // The nose sits over the moustache.
  const double nx = turn * rx * 0.36, ny = ry * 0.17;
  const Rgb noseFill = darker(skin, 0.1);
  // The cases only lay down the path, and the one fillInk after the switch paints it. The nose
  // shifts by 0.36 of rx for a full turn, more than the mouth's 0.3 and the eyes' 0.28, as it
  // stands out furthest from the face.
  switch (look.nose) {
    case NoseKind::Button:
      oval(cr, nx, ny, rx * 0.12, ry * 0.09);
      break;
    case NoseKind::Round:
      oval(cr, nx, ny + 1, rx * 0.19, ry * 0.15);
      break;
    case NoseKind::Long:
      oval(cr, nx, ny - ry * 0.03, rx * 0.12, ry * 0.2);
      break;
    case NoseKind::Pointy: {
      double dir = turn < 0 ? -1 : 1;
      cairo_move_to(cr, nx, ny - ry * 0.22);
      cairo_line_to(cr, nx + dir * rx * -0.2, ny + ry * 0.1);
      cairo_line_to(cr, nx + dir * rx * 0.1, ny + ry * 0.1);
      cairo_close_path(cr);
      break;
    }
  }
  fillInk(cr, noseFill, lw * 0.9);

  drawEyes(cr, face, turn, lw);
  drawHair(cr, turn, lw);
  drawGlasses(cr, turn, lw);
  drawHat(cr, turn, lw);
}

// ---------------------------------------------------------------- bust

void CustomerPainter::drawTorso(cairo_t* cr, double lw, double bottom) const {
  // The vertical middle of the bust. The arms, the legs, the standing figure and the placing of
  // the head repeat the same 115, so they must change together.
  const double cx = 115;
  // The neck follows the face: a Round head gives 44 * 0.32, about 14, and a stout build adds 3.
  // Collars, lapels, straps and scarf are placed from nw, so they stay beside the neck.
  const double nw = headRx() * 0.32 + (look.build == Build::Stout ? 3 : 0);
  const double sw = shoulderHalfWidth();
  // Keeps the slope of the sides the same for any length: 6 units outwards for every 48 below the
  // shoulder at 174. The standing figure's bottom of 238 gives 8.
  const double flare = 6 * (bottom - 174) / 48;  // the sides widen a little downwards

  // Used three times, to fill the body, to clip the clothes and to draw the outline at the end.
  // The neckline dips to y = 161, and several collars below trace the same curve, so they must
  // follow any change to it.
  auto torsoPath = [&]() {
    cairo_move_to(cr, cx - nw - 6, 146);
    cairo_curve_to(cr, cx - sw + 18, 146, cx - sw, 152, cx - sw, 174);
    cairo_line_to(cr, cx - sw - flare, bottom);
    cairo_line_to(cr, cx + sw + flare, bottom);
    cairo_line_to(cr, cx + sw, 174);
    cairo_curve_to(cr, cx + sw, 152, cx + sw - 18, 146, cx + nw + 6, 146);
    cairo_curve_to(cr, cx + nw, 166, cx - nw, 166, cx - nw - 6, 146);
    cairo_close_path(cr);
  };

  auto bowTie = [&]() {
    cairo_move_to(cr, cx, 162);
    cairo_line_to(cr, cx - 16, 153);
    cairo_line_to(cr, cx - 16, 171);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, 162);
    cairo_line_to(cr, cx + 16, 153);
    cairo_line_to(cr, cx + 16, 171);
    cairo_close_path(cr);
    fillInk(cr, look.accent, lw);
    oval(cr, cx, 162, 4.5, 4.5);
    fillInk(cr, darker(look.accent, 0.2), lw);
  };

  // The hood goes first, so that the neck and body hide its front and it shows only behind the
  // shoulders.
  if (look.clothes == Clothes::Hoodie) {
    oval(cr, cx, 150, nw + 24, 15);
    fillInk(cr, darker(look.shirt, 0.15), lw);
  }

  // Neck.
  cairo_rectangle(cr, cx - nw, 112, nw * 2, 50);
  // The neck starts at 112, hidden by the head painted later, and ends at 162, just below the
  // lowest point of the neckline, so no gap opens between neck and clothes.
  fillInk(cr, look.skin, lw);

  // A tank top leaves the shoulders bare, so the body is painted as skin and the vest is laid over
  // it in the switch.
  Rgb body = look.clothes == Clothes::Tank ? look.skin : look.shirt;
  torsoPath();
  setRgb(cr, body);
  cairo_fill(cr);

  // Inside this clip the clothes may run past the body and are trimmed to it. The save is undone
  // after the switch, before the outline is drawn.
  cairo_save(cr);
  torsoPath();
  cairo_clip(cr);
  switch (look.clothes) {
    case Clothes::TShirt:
      // Traces the neckline from right to left. Half of the broad stroke falls outside the body
      // and is clipped away, leaving a band 1.2 lw wide along the edge.
      cairo_move_to(cr, cx + nw + 6, 146);
      cairo_curve_to(cr, cx + nw, 166, cx - nw, 166, cx - nw - 6, 146);
      setRgb(cr, darker(look.shirt, 0.18));
      cairo_set_line_width(cr, lw * 2.4);
      cairo_stroke(cr);
      break;
    case Clothes::Collared:
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * (nw + 7), 144);
        cairo_line_to(cr, cx + s * 3, 166);
        cairo_line_to(cr, cx + s * (nw + 16), 170);
        cairo_close_path(cr);
        fillInk(cr, lighter(look.shirt, 0.75), lw);
      }
      cairo_move_to(cr, cx, 166);
      cairo_line_to(cr, cx, bottom);
      strokeInk(cr, lw * 0.7);
      for (double y : {180.0, 196.0, 212.0}) {
        oval(cr, cx + 5, y, 2.2, 2.2);
        setRgb(cr, INK);
        cairo_fill(cr);
      }
      if (look.bowTie) bowTie();
      break;
    case Clothes::Suit: {
      // Shirt front first, then the tie or bow tie on it, then the lapels, whose lines lie over
      // the edges of both.
      cairo_move_to(cr, cx - nw - 4, 146);
      cairo_line_to(cr, cx, 206);
      cairo_line_to(cr, cx + nw + 4, 146);
      cairo_close_path(cr);
      fillInk(cr, hex(0xf6f4ef), lw);
      if (look.bowTie) {
        bowTie();
      } else {
        cairo_move_to(cr, cx - 6, 156);
        cairo_line_to(cr, cx + 6, 156);
        cairo_line_to(cr, cx + 4, 166);
        cairo_line_to(cr, cx + 8, 200);
        cairo_line_to(cr, cx, 210);
        cairo_line_to(cr, cx - 8, 200);
        cairo_line_to(cr, cx - 4, 166);
        cairo_close_path(cr);
        fillInk(cr, look.accent, lw);
      }
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * (nw + 6), 146);
        cairo_line_to(cr, cx + s * (nw + 16), 176);
        cairo_line_to(cr, cx + s * 3, 212);
        strokeInk(cr, lw * 0.9);
      }
      break;
    }
    case Clothes::Hoodie:
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * 9, 160);
        cairo_line_to(cr, cx + s * 11, 192);
        strokeInk(cr, lw * 0.9);
        oval(cr, cx + s * 11, 194, 3, 3);
        fillInk(cr, look.accent, lw * 0.6);
      }
      roundRect(cr, cx - 36, 204, 72, 30, 10);
      fillInk(cr, darker(look.shirt, 0.1), lw);
      break;
    case Clothes::Striped:
      // The count follows the length: with bottom at 238 the stripes start at 180, 202 and 224.
      // They reach 100 to each side, beyond the widest body of 84 at that length, so their upright
      // ends fall outside the clip.
      for (double y = 180; y < bottom - 6; y += 22) {
        cairo_rectangle(cr, cx - 100, y, 200, 10);
        fillInk(cr, look.accent, lw * 0.8);
      }
      cairo_move_to(cr, cx + nw + 6, 146);
      cairo_curve_to(cr, cx + nw, 166, cx - nw, 166, cx - nw - 6, 146);
      setRgb(cr, look.accent);
      cairo_set_line_width(cr, lw * 2.2);
      cairo_stroke(cr);
      break;
    case Clothes::Dress:
      cairo_move_to(cr, cx - nw - 6, 144);
      cairo_line_to(cr, cx, 186);
      cairo_line_to(cr, cx + nw + 6, 144);
      cairo_close_path(cr);
      fillInk(cr, look.skin, lw);
      if (look.necklace) {
        cairo_move_to(cr, cx - nw - 2, 150);
        cairo_curve_to(cr, cx - nw + 4, 168, cx + nw - 4, 168, cx + nw + 2, 150);
        setRgb(cr, GOLD);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        oval(cr, cx, 167, 4.5, 5.5);
        fillInk(cr, hex(0x5fc6e8), lw * 0.7);
      }
      break;
    case Clothes::Tank:
      // The straps start above the shoulders and the sides run beyond the body, so the clip
      // decides where the outer edges fall. What is left between strap and arm shows the skin
      // painted earlier.
      cairo_move_to(cr, cx - nw - 16, 140);
      cairo_line_to(cr, cx - nw - 5, 140);
      cairo_curve_to(cr, cx - nw, 168, cx + nw, 168, cx + nw + 5, 140);
      cairo_line_to(cr, cx + nw + 16, 140);
      cairo_curve_to(cr, cx + sw - 20, 170, cx + sw - 14, 186, cx + sw + 2, 200);
      cairo_line_to(cr, cx + sw + 2, bottom + 2);
      cairo_line_to(cr, cx - sw - 2, bottom + 2);
      cairo_line_to(cr, cx - sw - 2, 200);
      cairo_curve_to(cr, cx - sw + 14, 186, cx - sw + 20, 170, cx - nw - 16, 140);
      cairo_close_path(cr);
      fillInk(cr, look.shirt, lw);
      break;
    case Clothes::Jacket:
      // Zipped up to a stand-up collar, with a band at the hem and two pockets.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * (nw + 8), 140);
        cairo_line_to(cr, cx + s * (nw + 10), 160);
        cairo_line_to(cr, cx + s * 2, 168);
        cairo_line_to(cr, cx + s * 2, 150);
        cairo_close_path(cr);
        fillInk(cr, lighter(look.shirt, 0.2), lw);
        roundRect(cr, cx + s * 34 - 14, 196, 28, 16, 4);
        fillInk(cr, darker(look.shirt, 0.12), lw * 0.8);
      }
      cairo_move_to(cr, cx, 166);
      cairo_line_to(cr, cx, bottom);
      setRgb(cr, darker(look.shirt, 0.35));
      cairo_set_line_width(cr, lw * 1.2);
      cairo_stroke(cr);
      break;
    case Clothes::Jersey: {
      cairo_move_to(cr, cx - nw - 6, 146);
      cairo_line_to(cr, cx, 176);
      cairo_line_to(cr, cx + nw + 6, 146);
      setRgb(cr, look.accent);
      cairo_set_line_width(cr, lw * 2.6);
      cairo_stroke_preserve(cr);
      strokeInk(cr, lw * 0.6);
      // A star crest on the chest.
      double sx = cx + sw * 0.45, sy = 196, r = 12;
      // Ten points, 36 degrees apart, starting straight up at -PI / 2 and alternating between the
      // full radius and 0.45 of it: 12 and 5.4 here. That makes a five-pointed star.
      for (int i = 0; i < 10; ++i) {
        double a = -PI / 2 + i * PI / 5;
        double rr = (i % 2) ? r * 0.45 : r;
        if (i == 0)
          cairo_move_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
        else
          cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
      }
      cairo_close_path(cr);
      fillInk(cr, look.accent, lw * 0.8);
      break;
    }
    case Clothes::Apron: {
      cairo_move_to(cr, cx + nw + 6, 146);
      cairo_curve_to(cr, cx + nw, 166, cx - nw, 166, cx - nw - 6, 146);
      setRgb(cr, darker(look.shirt, 0.18));
      cairo_set_line_width(cr, lw * 2.4);
      cairo_stroke(cr);
      // Each strap is stroked twice, ink first and 2 lw wider, to give an outlined band as limb
      // does. The bib is painted next and covers the lower ends.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * 30, 182);
        cairo_line_to(cr, cx + s * (nw + 10), 146);
        setRgb(cr, INK);
        cairo_set_line_width(cr, 7 + 2 * lw);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + s * 30, 182);
        cairo_line_to(cr, cx + s * (nw + 10), 146);
        setRgb(cr, palette::CREAM);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
      }
      roundRect(cr, cx - 36, 178, 72, 60, 8);
      fillInk(cr, palette::CREAM, lw);
      cairo_rectangle(cr, cx - 36, 178, 72, 8);
      fillInk(cr, look.accent, lw * 0.8);
      // The restaurant's burger on the bib.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, 203, 11, PI, 2 * PI);
      cairo_close_path(cr);
      fillInk(cr, hex(0xe0a24a), lw * 0.8);
      roundRect(cr, cx - 12, 205, 24, 6, 3);
      fillInk(cr, hex(0x7a3f22), lw * 0.8);
      roundRect(cr, cx - 11, 213, 22, 5, 2.5);
      fillInk(cr, hex(0xe0a24a), lw * 0.8);
      break;
    }
  }
  cairo_restore(cr);

  // The outline waits until the clothes are done and the clip is lifted; earlier, the clothes
  // would cover its inner half, and inside the clip its outer half would be lost.
  torsoPath();
  strokeInk(cr, lw);

  // The scarf lies outside the clip and over the outline, as it wraps around the neck and stands
  // out from the body. Its hanging end has two bars in the shirt colour.
  if (look.scarf) {
    cairo_move_to(cr, cx - nw - 10, 146);
    cairo_curve_to(cr, cx - nw, 168, cx + nw, 168, cx + nw + 10, 146);
    setRgb(cr, INK);
    cairo_set_line_width(cr, 14 + 2 * lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - nw - 10, 146);
    cairo_curve_to(cr, cx - nw, 168, cx + nw, 168, cx + nw + 10, 146);
    setRgb(cr, look.accent);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    roundRect(cr, cx - nw - 4, 160, 16, 50, 4);
    fillInk(cr, look.accent, lw);
    for (double y : {172.0, 188.0}) {
      cairo_rectangle(cr, cx - nw - 4, y, 16, 6);
      fillInk(cr, look.shirt, lw * 0.6);
    }
  }
}

// Turns a pose into the three joints and hands them to drawArm. s is -1 for the arm on the
// picture's left and 1 for the right. Joints are set outwards from the shoulder half width, so
// wider builds move the whole arm instead of stretching it.
void CustomerPainter::drawBustArm(cairo_t* cr, ArmPose arms, int s, const Rgb& skin,
                                  double lw) const {
  const double cx = 115;
  const double sw = shoulderHalfWidth();
  Pt shoulder{cx + s * (sw - 12), 172};
  Pt elbow{}, hand{};
  bool fist = false;
  switch (arms) {
    case ArmPose::Down:
      elbow = {cx + s * (sw + 4), 205};
      hand = {cx + s * (sw + 2), 248};
      break;
    case ArmPose::HalfUp:
      elbow = {cx + s * (sw + 22), 182};
      hand = {cx + s * (sw + 32), 130};
      break;
    case ArmPose::Up:
      elbow = {cx + s * (sw + 26), 140};
      hand = {cx + s * (sw + 20), 84};
      break;
    case ArmPose::Wave:
      // Only the arm on the picture's right waves; the other hangs with the same joints as Down.
      if (s > 0) {
        elbow = {cx + s * (sw + 20), 188};
        hand = {cx + s * (sw + 26), 136};
      } else {
        elbow = {cx + s * (sw + 4), 205};
        hand = {cx + s * (sw + 2), 248};
      }
      break;
    case ArmPose::Clasped:
      elbow = {cx + s * (sw + 2), 210};
      hand = {cx + s * 9, 194};
      break;
    case ArmPose::Crossed:
      elbow = {cx + s * (sw - 2), 198};
      // The minus sign takes the hand across to the other side. For a medium build the right arm
      // has its elbow at x = 177 and its hand at 77, while the left arm's hand is at 153. The last
      // term puts one hand at 184 and the other at 176, so the forearms are not on the same line.
      hand = {cx - s * (sw - 26), 180.0 + s * 4};
      fist = true;
      break;
    case ArmPose::Fists:
      elbow = {cx + s * (sw + 26), 192};
      hand = {cx + s * (sw + 8), 132};
      fist = true;
      break;
  }
  const bool open = arms == ArmPose::Up || arms == ArmPose::HalfUp || arms == ArmPose::Wave;
  drawArm(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, hand.x, hand.y, fist, open, skin, lw);
}

// Half the distance across the shoulders at y = 174. The torso, the arms, the legs, the skirts and
// the floor shadow are measured from it, which keeps them together when a build changes.
double CustomerPainter::shoulderHalfWidth() const {
  return look.build == Build::Slim ? 56 : look.build == Build::Medium ? 64 : 76;
}

double CustomerPainter::armWidth() const {
  return look.build == Build::Stout ? 24 : 20;
}

// One arm from the shoulder through the elbow to the hand, with its sleeve over it.
void CustomerPainter::drawArm(cairo_t* cr, double sx, double sy, double ex, double ey,
                              double hx, double hy, bool fist, bool open, const Rgb& skin,
                              double lw) const {
  // Paints in layers: the whole arm in skin, then the hand, then the sleeve on top, slightly wider
  // so that it hides the skin below it. Both the bust and the standing figure draw their arms with
  // this; the walking figure has its own smaller version.
  const Pt shoulder{sx, sy}, elbow{ex, ey}, hand{hx, hy};
  const double width = armWidth();
  const Rgb sleeve = look.clothes == Clothes::Tank ? skin : look.shirt;
  limb(cr, {shoulder, elbow, hand}, width, skin, lw);
  double hr = width * 0.55;
  oval(cr, hand.x, hand.y, hr, hr);
  fillInk(cr, skin, lw);
  if (!fist && open) {
    // Spread fingers on the open hand, pointing away from the arm.
    double dx = hand.x - elbow.x, dy = hand.y - elbow.y, d = std::hypot(dx, dy);
    // Reduces the forearm to a direction of length 1. The hand must not lie exactly on the elbow,
    // or this divides by zero; the fixed poses and the forearm length of 40 in drawStanding keep
    // them apart.
    dx /= d;
    dy /= d;
    // Three fingertips, in line with the forearm and 0.45 radians, about 26 degrees, to either
    // side of it. Their centres lie just outside the rim of the hand.
    for (int f = -1; f <= 1; ++f) {
      double a = std::atan2(dy, dx) + f * 0.45;
      oval(cr, hand.x + std::cos(a) * hr * 1.05, hand.y + std::sin(a) * hr * 1.05, hr * 0.32,
           hr * 0.32);
      fillInk(cr, skin, lw * 0.8);
    }
    // A patch of skin without an outline, slightly smaller than the hand, wipes away the ink where
    // the fingers meet the palm, so that they join up.
    oval(cr, hand.x, hand.y, hr * 0.95, hr * 0.95);
    setRgb(cr, skin);
    cairo_fill(cr);
  }
  if (fist) {
    cairo_move_to(cr, hand.x - hr * 0.4, hand.y - hr * 0.2);
    cairo_line_to(cr, hand.x + hr * 0.4, hand.y - hr * 0.2);
    strokeInk(cr, lw * 0.6);
  }
  if (look.clothes != Clothes::Tank) {
    // A long sleeve passes the elbow and ends 72% of the way to the hand, leaving the wrist bare;
    // a short one ends 60% of the way to the elbow.
    if (longSleeves(look.clothes))
      limb(cr, {shoulder, elbow, along(elbow, hand, 0.72)}, width + 3, sleeve, lw);
    else
      limb(cr, {shoulder, along(shoulder, elbow, 0.6)}, width + 4, sleeve, lw);
  }
}

// Adds the sweat drop, tear and steam around the head. It uses head units, so it must run under
// the same transform as drawHead and after it, which also puts the marks over hair and hats. Each
// flag works on its own, and all three may be set.
void CustomerPainter::drawEffects(cairo_t* cr, const FacePose& face, double lw) const {
  const double rx = headRx(), ry = headRy();
  if (face.sweat) {
    double x = rx * 0.88, y = -ry * 0.45;
    cairo_move_to(cr, x, y - 12);
    cairo_curve_to(cr, x + 3, y - 4, x + 8, y, x + 8, y + 5);
    cairo_curve_to(cr, x + 8, y + 10, x - 8, y + 10, x - 8, y + 5);
    cairo_curve_to(cr, x - 8, y, x - 3, y - 4, x, y - 12);
    cairo_close_path(cr);
    fillInk(cr, hex(0x8fd3ff), lw * 0.9);
  }
  if (face.tear) {
    double x = rx * 0.5, y = ry * 0.46;
    cairo_move_to(cr, x, y - 8);
    cairo_curve_to(cr, x + 2, y - 3, x + 6, y, x + 6, y + 4);
    cairo_curve_to(cr, x + 6, y + 8, x - 6, y + 8, x - 6, y + 4);
    cairo_curve_to(cr, x - 6, y, x - 2, y - 3, x, y - 8);
    cairo_close_path(cr);
    fillInk(cr, hex(0x7cc8ff), lw * 0.8);
  }
  if (face.steam) {
    for (int s : {-1, 1}) {
      double x = s * (rx + 16), y = -ry * 0.85;
      // Each row is an offset to the side, an offset in height and a radius. The puffs rise and
      // shrink from 11 to 7, and s mirrors the sideways drift on the other side of the head.
      const double puffs[3][3] = {{0, 0, 11}, {s * 10.0, -12, 9}, {s * 2.0, -22, 7}};
      for (const auto& p : puffs) {
        oval(cr, x + p[0], y + p[1], p[2], p[2] * 0.9);
        fillInk(cr, hex(0xf4f4f4), lw);
      }
    }
  }
}

// Layers the bust: raised arms, torso, other arms, head, then sparkles. Head and effects share one
// transform with the origin at the head's centre. The outer save also undoes the children's
// scaling, so the caller's context returns as it was.
void CustomerPainter::drawBust(cairo_t* cr, const BustPose& pose, double lw) const {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (look.height < 0.85) {
    // Children stand lower behind the counter.
    cairo_translate(cr, 115, BUST_H);
    // Scaling between the two translations keeps the bottom centre fixed at (115, BUST_H), so the
    // bust shrinks towards the lower edge and no gap opens there. The bust has just these two
    // sizes; the exact height counts only for the full figures.
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -115, -BUST_H);
  }
  const Rgb skin = skinFor(pose.face);
  // Raised arms pass behind the shoulders and head and so come first. The other poses cross or
  // hang in front of the body and are painted after it, but still before the head.
  const bool armsBehind = pose.arms == ArmPose::Up || pose.arms == ArmPose::HalfUp;
  if (armsBehind)
    for (int s : {-1, 1}) drawBustArm(cr, pose.arms, s, skin, lw);

  drawTorso(cr, lw);
  if (!armsBehind) {
    // Crossed arms: the right forearm lies over the left.
    drawBustArm(cr, pose.arms, -1, skin, lw);
    drawBustArm(cr, pose.arms, 1, skin, lw);
  }

  cairo_save(cr);
  cairo_translate(cr, 115, 88);
  drawHead(cr, pose.face, 0, lw);
  drawEffects(cr, pose.face, lw);
  cairo_restore(cr);

  if (pose.face.sparkles) {
    // Placed in bust coordinates, to the left and right of the head, and drawn after its transform
    // is undone, so they do not depend on the face shape.
    twinkle(cr, 22, 40, 10, lw * 0.8);
    twinkle(cr, 208, 28, 8, lw * 0.8);
    twinkle(cr, 196, 120, 6, lw * 0.8);
    twinkle(cr, 30, 128, 7, lw * 0.8);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- standing

void CustomerPainter::drawLegs(cairo_t* cr, const StandPose& pose, double lw) const {
  // Draws in the same coordinates as drawTorso, continuing below it. It runs before the torso,
  // which then covers the tops of the legs.
  const double cx = 115, sw = shoulderHalfWidth();
  const double hipY = 236, ground = STAND_GROUND;
  const bool dress = look.clothes == Clothes::Dress;
  const Rgb legColour = dress ? look.skin : look.pants;
  const double width = look.build == Build::Stout ? 34 : look.build == Build::Medium ? 30 : 27;
  for (int s : {-1, 1}) {
    const Pt hip{cx + s * sw * 0.4, hipY};
    // Bent legs push the knees outwards and a little up while hips and feet stay where they are.
    // For a medium build the knee moves from about 27 to 42 units from the middle, and from y =
    // 284 to 278.
    const Pt knee = pose.bentLegs ? Pt{cx + s * sw * 0.66, 278} : Pt{cx + s * sw * 0.42, 284};
    const Pt foot{cx + s * sw * 0.42, ground - 12};
    limb(cr, {hip, knee, foot}, width, legColour, lw);
    // A rounded shoe turned a little outwards.
    const double fx = foot.x + s * 5;
    cairo_move_to(cr, fx - 19, ground);
    cairo_curve_to(cr, fx - 21, ground - 16, fx + 21, ground - 16, fx + 19, ground);
    cairo_close_path(cr);
    fillInk(cr, look.shoes, lw);
    cairo_move_to(cr, fx - 9, ground - 9);
    cairo_line_to(cr, fx - 2, ground - 11);
    setRgb(cr, lighter(look.shoes, 0.45));
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
  }
  if (!dress) {
    // The seat of the trousers joins both legs; its upper part, from 214 on, is covered by the
    // torso that ends at 238. With a dress it is left out, since the skirt hides the place.
    roundRect(cr, cx - sw + 12, hipY - 22, 2 * sw - 24, 38, 14);
    fillInk(cr, look.pants, lw);
    cairo_move_to(cr, cx, hipY + 2);
    cairo_line_to(cr, cx, hipY + 16);
    strokeInk(cr, lw * 0.7);
  }
}

// Draws the full figure from the bust's own torso and head, with legs added below and arms set by
// angles instead of named poses. Order: shadow, legs, raised arms, torso, skirt or apron, head,
// and last the other arms. inHand, if given, is called once for each arm, straight after that arm
// is drawn.
void CustomerPainter::drawStanding(cairo_t* cr, const StandPose& pose, double lw,
                                   const HandFn& inHand) const {
  const double cx = 115, sw = shoulderHalfWidth();
  const double bottom = 238;
  const Rgb skin = skinFor(pose.face);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (pose.legs) {
    // The shadow stays on the floor when the figure hops.
    oval(cr, cx, STAND_GROUND + 2, sw + 26, 9);
    cairo_set_source_rgba(cr, INK.r, INK.g, INK.b, 0.16);
    cairo_fill(cr);
  }
  // Shorter people stand on the same floor.
  cairo_translate(cr, cx, STAND_GROUND - pose.lift);
  // Scales about the point where the figure stands, so at a height of 0.7 something 100 above the
  // floor ends up 70 above it while the feet stay on it. The lift is applied before the scale, so
  // a hop has the same size for every height.
  cairo_scale(cr, look.height, look.height);
  cairo_translate(cr, -cx, -STAND_GROUND);
  if (pose.legs) drawLegs(cr, pose, lw);

  auto arm = [&](int i) {
    const int s = i == 0 ? -1 : 1;
    const Pt shoulder{cx + s * (sw - 12), 172};
    // Angles are measured from straight down: 0 hangs, 90 points to the side and 180 points up. s
    // mirrors them, so positive angles lead away from the body on both sides. The forearm's angle
    // is counted from the vertical as well and does not add to that of the upper arm.
    auto swing = [s](Pt from, double degrees, double length) {
      const double a = degrees * PI / 180;
      return Pt{from.x + s * std::sin(a) * length, from.y + std::cos(a) * length};
    };
    const Pt elbow = swing(shoulder, pose.upper[i], 42);
    const Pt hand = swing(elbow, pose.fore[i], 40);
    // Fingers are spread only when the forearm points well upwards and the hand is not a fist.
    const bool open = !pose.fist[i] && std::fabs(pose.fore[i]) > 120;
    drawArm(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, hand.x, hand.y, pose.fist[i], open, skin,
            lw);
    // The callback draws under the figure's own transform, so what it draws scales and hops along.
    // On an arm behind the body, the torso and head painted later may cover it.
    if (inHand) inHand(cr, i, hand.x, hand.y);
  };
  // Arms raised high go behind the body; the rest are drawn over it.
  const bool behind[2] = {std::fabs(pose.upper[0]) > 100, std::fabs(pose.upper[1]) > 100};
  for (int i : {0, 1})
    if (behind[i]) arm(i);

  drawTorso(cr, lw, bottom);
  const double waist = bottom - 8;
  if (look.clothes == Clothes::Dress) {
    // The skirt starts 18 above the waist and overlaps the lower end of the torso, hiding its
    // outline there. It widens to the hem and covers the bare upper legs.
    cairo_move_to(cr, cx - sw - 4, waist - 18);
    cairo_line_to(cr, cx + sw + 4, waist - 18);
    cairo_line_to(cr, cx + sw + 22, 286);
    cairo_curve_to(cr, cx + 30, 294, cx - 30, 294, cx - sw - 22, 286);
    cairo_close_path(cr);
    fillInk(cr, look.shirt, lw);
    cairo_move_to(cr, cx - sw - 3, waist - 16);
    cairo_line_to(cr, cx + sw + 3, waist - 16);
    setRgb(cr, darker(look.shirt, 0.2));
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
  } else if (look.clothes == Clothes::Apron) {
    // Below the bib the apron's skirt reaches to the knees.
    cairo_move_to(cr, cx - sw + 4, waist);
    cairo_line_to(cr, cx + sw - 4, waist);
    cairo_line_to(cr, cx + sw + 2, 284);
    cairo_line_to(cr, cx - sw - 2, 284);
    cairo_close_path(cr);
    fillInk(cr, palette::CREAM, lw);
    roundRect(cr, cx - 20, 248, 40, 24, 5);
    fillInk(cr, darker(palette::CREAM, 0.08), lw * 0.8);
    cairo_move_to(cr, cx - sw - 1, waist);
    cairo_line_to(cr, cx + sw + 1, waist);
    setRgb(cr, INK);
    cairo_set_line_width(cr, lw * 1.6);
    cairo_stroke(cr);
  }

  cairo_save(cr);
  cairo_translate(cr, cx, 88 + pose.headDrop);
  // Rotation comes after the translation, so the head tilts about its own centre; positive degrees
  // turn it clockwise on screen. The effects tilt with it.
  cairo_rotate(cr, pose.headTilt * PI / 180);
  drawHead(cr, pose.face, 0, lw);
  drawEffects(cr, pose.face, lw);
  cairo_restore(cr);

  // These arms come after the head, unlike in the bust, so a hand lifted to the face lies in front
  // of it.
  for (int i : {0, 1})
    if (!behind[i]) arm(i);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- figure

// Small-sheet frames: 0 to 2 standing, a breath rising through them; the walk also passes
// through 1 and 2 on its way to 5, the full stride with the near leg forward, so they lean
// a little into that step. 3 and 4 are the half and full stride with the far leg forward.
void CustomerPainter::drawSmallFrame(cairo_t* cr, int frame) const {
  struct Step {
    double stride, lift;
  };
  // The first number is the stride, from -1 with the near leg fully back to 1 with it fully
  // forward; the second is how far the upper body is raised. The entries are indexed by frame, so
  // their order must match the sheet's.
  static constexpr Step STEPS[SMALL_FRAMES] = {{0, 0}, {0.1, 1}, {0.25, 2}, {-0.5, 1}, {-1, 0}, {1, 0}};
  // A frame number outside the sheet is drawn as the nearest valid one: -1 gives the first frame.
  const Step& step = STEPS[std::clamp(frame, 0, SMALL_FRAMES - 1)];
  drawFigure(cr, step.stride, step.lift);
}

// The walking figure keeps the bust's proportions: the same big head over a sturdy body
// about as wide as the head, seen three quarters from the front and turned to the left.
// Its far side (the picture's left) is drawn first and a little darker.
void CustomerPainter::drawFigure(cairo_t* cr, double stride, double lift) const {
  // The figure has its own coordinates and a fixed line width, separate from the bust's.
  const double lw = 2.0;
  const double cx = 58, ground = 191;
  // The shoulders and the head rise by the full lift and the hips by half of it, while the ground
  // stays put, so the body stretches slightly as it breathes. With a lift of 2 the shoulders are
  // at 90 and the hips at 145.
  const double shoulderY = 92 - lift, hipY = 146 - lift * 0.5;
  const double half = look.build == Build::Slim ? 21 : look.build == Build::Medium ? 24 : 29;
  const double left = cx - half, right = cx + half;
  const double chest = cx - half * 0.3;  // the middle of the chest, turned to the left
  // Added only to the left edge of the torso, which is the front in this view.
  const double belly = look.build == Build::Stout ? 7 : look.build == Build::Medium ? 2.5 : 0;
  const bool dress = look.clothes == Clothes::Dress;
  const Rgb legColour = dress ? look.skin : look.pants;
  const Rgb sleeve = look.clothes == Clothes::Tank ? look.skin : look.shirt;
  const double legW = look.build == Build::Stout ? 16 : look.build == Build::Medium ? 14 : 12.5;
  const double armW = look.build == Build::Stout ? 12.5 : look.build == Build::Medium ? 11 : 10;

  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_translate(cr, cx, FIGURE_H);
  // The scale is taken about the bottom of the picture at FIGURE_H, so small figures keep to the
  // same floor line as tall ones.
  cairo_scale(cr, look.height, look.height);
  cairo_translate(cr, -cx, -FIGURE_H);

  // A soft shadow on the floor, wider than the stride.
  oval(cr, cx + 1, ground + 3, half + 12, 3.2);
  cairo_set_source_rgba(cr, INK.r, INK.g, INK.b, 0.16);
  cairo_fill(cr);

  // dir > 0 puts the foot forward, to the left; the back foot rises onto its toes.
  auto leg = [&](double hipX, double dir, double shade) {
    // A full step carries the foot 16 to either side of its hip. A foot that goes back is also
    // raised by up to 4, as the next line shows: dir = -1 puts it at 187 instead of 191.
    const double footX = hipX - dir * 16;
    const double footY = ground - std::max(0.0, -dir) * 4;
    const Pt hip{hipX, hipY};
    // The knee lies halfway between hip and foot, then 2 to 3.5 units further left. As the figure
    // walks to the left, this makes the leg bend forwards.
    const Pt knee{(hipX + footX) / 2 - 2 - std::fabs(dir) * 1.5, (hipY + footY) / 2 + 1};
    limb(cr, {hip, knee, {footX, footY - 3}}, legW, darker(legColour, shade), lw);
    if (!dress && look.clothes != Clothes::Tank) {
      // The trouser hem.
      cairo_move_to(cr, footX - legW * 0.5, footY - 6);
      cairo_line_to(cr, footX + legW * 0.5, footY - 6);
      strokeInk(cr, lw * 0.5);
    }
    cairo_save(cr);
    cairo_translate(cr, footX - 3, footY);
    cairo_rotate(cr, dir < 0 ? 0.25 * -dir : 0);
    cairo_move_to(cr, -11, 1);
    cairo_curve_to(cr, -11, -6, -2, -7, 6, -5);
    cairo_curve_to(cr, 9, -4, 9, 3, 7, 3);
    cairo_line_to(cr, -9, 3);
    cairo_curve_to(cr, -10.5, 3, -11, 2, -11, 1);
    cairo_close_path(cr);
    fillInk(cr, darker(look.shoes, shade), lw);
    cairo_move_to(cr, -8, -3);
    cairo_line_to(cr, -4, -4.5);
    setRgb(cr, lighter(darker(look.shoes, shade), 0.45));
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  // swing > 0 carries the hand forward, to the left.
  auto arm = [&](Pt shoulder, double swing, double shade) {
    // swing is turned into radians from straight down: a full swing of 1 sets the upper arm at
    // 0.5, about 29 degrees, and the forearm at 0.87, about 50. At -1 the forearm reaches only
    // -0.63, so the backward swing is smaller.
    const double a = swing * 0.5;
    const Pt elbow{shoulder.x - std::sin(a) * 21, shoulder.y + std::cos(a) * 21};
    const double b = a * 1.5 + 0.12;  // the elbow bends a little forwards
    const Pt hand{elbow.x - std::sin(b) * 19, elbow.y + std::cos(b) * 19};
    const Rgb skin = darker(look.skin, shade);
    limb(cr, {shoulder, elbow, hand}, armW, skin, lw);
    oval(cr, hand.x, hand.y + 1, armW * 0.52, armW * 0.55);
    fillInk(cr, skin, lw);
    const Rgb cloth = darker(sleeve, shade);
    if (look.clothes == Clothes::Tank) return;
    if (longSleeves(look.clothes)) {
      limb(cr, {shoulder, elbow, along(elbow, hand, 0.7)}, armW + 2.5, cloth, lw);
    } else {
      limb(cr, {shoulder, along(shoulder, elbow, 0.62)}, armW + 4, cloth, lw);
    }
    // A band in the accent colour, between 50% and 56% of the upper arm. It lies on the sleeve,
    // which ends at 62%, and is slightly wider so that it wraps round it.
    if (look.clothes == Clothes::Jersey) {
      Pt cuff = along(shoulder, elbow, 0.5);
      limb(cr, {cuff, along(shoulder, elbow, 0.56)}, armW + 4.5, look.accent, lw * 0.6);
    }
  };

  const Pt nearShoulder{right - 8, shoulderY + 9}, farShoulder{left + 7, shoulderY + 9};
  // Arms swing against the legs on the same side: the far arm and near leg get stride, the far leg
  // and near arm -stride. Both far limbs come first with a shade of 0.2. The near arm waits until
  // the very end of the method, because it passes in front of the body.
  arm(farShoulder, stride, 0.2);
  leg(cx - half * 0.42, -stride, 0.2);
  leg(cx + half * 0.32, stride, 0);
  if (!dress) {
    // The seat of the trousers, joining both legs under the body.
    roundRect(cr, left + 3, hipY - 8, half * 2 - 6, 17, 7);
    fillInk(cr, look.pants, lw);
  }

  // Like the bust's torso, this shape is used for the fill, the clip and the closing outline. The
  // straight bottom lies 4 below the hips, over the seat of the trousers.
  auto torsoPath = [&]() {
    const double top = shoulderY, bottom = hipY + 4;
    cairo_move_to(cr, left + 10, top);
    cairo_line_to(cr, right - 10, top);
    cairo_curve_to(cr, right - 1, top, right + 1, top + 6, right + 1, top + 15);
    cairo_curve_to(cr, right + 1, top + 30, right - 1, bottom - 12, right - 2, bottom);
    cairo_line_to(cr, left + 2, bottom);
    cairo_curve_to(cr, left - belly, bottom - 10, left - 1 - belly, top + 28, left - 1, top + 15);
    cairo_curve_to(cr, left - 1, top + 6, left + 1, top, left + 10, top);
    cairo_close_path(cr);
  };

  // Set to the right of the middle, as the hood hangs at the back of a figure facing left. Neck
  // and torso then cover its front.
  if (look.clothes == Clothes::Hoodie) {
    oval(cr, cx + 7, shoulderY + 1, half * 0.75, 8);
    fillInk(cr, darker(look.shirt, 0.18), lw);
  }
  // Neck.
  cairo_rectangle(cr, chest - 4, 78 - lift, 11, 18);
  fillInk(cr, look.skin, lw);

  torsoPath();
  setRgb(cr, look.clothes == Clothes::Tank ? look.skin : look.shirt);
  cairo_fill(cr);
  cairo_save(cr);
  torsoPath();
  cairo_clip(cr);
  const double top = shoulderY, bottom = hipY + 4;
  // The neckline every top starts from.
  auto neckline = [&](const Rgb& colour, double width) {
    // The collar runs from chest - 8 to chest + 11, so its middle is chest + 1.5. Ties, buttons,
    // zips and straps below are centred on that same offset.
    cairo_move_to(cr, chest - 8, top);
    cairo_curve_to(cr, chest - 5, top + 8, chest + 8, top + 8, chest + 11, top);
    setRgb(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  auto bowTie = [&](double y) {
    const double x = chest + 1.5;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 8, y - 4.5);
    cairo_line_to(cr, x - 8, y + 4.5);
    cairo_close_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 8, y - 4.5);
    cairo_line_to(cr, x + 8, y + 4.5);
    cairo_close_path(cr);
    fillInk(cr, look.accent, lw * 0.7);
    oval(cr, x, y, 2.4, 2.4);
    fillInk(cr, darker(look.accent, 0.2), lw * 0.6);
  };
  // The same clothes as in drawTorso, with fewer details and with numbers of their own. A new kind
  // has to be added to both switches, or it will appear as a plain shirt in one of the views.
  switch (look.clothes) {
    case Clothes::TShirt:
      neckline(darker(look.shirt, 0.2), lw * 1.8);
      break;
    case Clothes::Collared:
      cairo_move_to(cr, chest + 1.5, top + 8);
      cairo_line_to(cr, chest + 1.5, bottom);
      strokeInk(cr, lw * 0.6);
      for (double y : {top + 17, top + 27, top + 37}) {
        oval(cr, chest + 4, y, 1.4, 1.4);
        setRgb(cr, INK);
        cairo_fill(cr);
      }
      for (int s : {-1, 1}) {
        cairo_move_to(cr, chest + 1.5 + s * 10, top - 1);
        cairo_line_to(cr, chest + 1.5 + s * 1, top + 10);
        cairo_line_to(cr, chest + 1.5 + s * 11, top + 7);
        cairo_close_path(cr);
        fillInk(cr, lighter(look.shirt, 0.75), lw * 0.7);
      }
      if (look.bowTie) bowTie(top + 6);
      break;
    case Clothes::Suit:
      cairo_move_to(cr, chest - 8, top - 1);
      cairo_line_to(cr, chest + 1.5, top + 27);
      cairo_line_to(cr, chest + 11, top - 1);
      cairo_close_path(cr);
      fillInk(cr, hex(0xf6f4ef), lw * 0.8);
      if (look.bowTie) {
        bowTie(top + 6);
      } else {
        cairo_move_to(cr, chest - 1.5, top + 3);
        cairo_line_to(cr, chest + 4.5, top + 3);
        cairo_line_to(cr, chest + 3.5, top + 8);
        cairo_line_to(cr, chest + 5, top + 24);
        cairo_line_to(cr, chest + 1.5, top + 29);
        cairo_line_to(cr, chest - 2, top + 24);
        cairo_line_to(cr, chest - 0.5, top + 8);
        cairo_close_path(cr);
        fillInk(cr, look.accent, lw * 0.7);
      }
      for (int s : {-1, 1}) {
        cairo_move_to(cr, chest + 1.5 + s * 11, top);
        cairo_line_to(cr, chest + 1.5 + s * 14, top + 12);
        cairo_line_to(cr, chest + 1.5 + s * 1, top + 30);
        strokeInk(cr, lw * 0.7);
      }
      cairo_move_to(cr, chest + 1.5, top + 30);
      cairo_line_to(cr, chest + 1.5, bottom);
      strokeInk(cr, lw * 0.6);
      oval(cr, chest + 4.5, top + 38, 1.6, 1.6);
      setRgb(cr, INK);
      cairo_fill(cr);
      break;
    case Clothes::Hoodie:
      neckline(darker(look.shirt, 0.2), lw * 1.8);
      for (double x : {chest - 3, chest + 6}) {
        cairo_move_to(cr, x, top + 4);
        cairo_line_to(cr, x + 0.5, top + 19);
        strokeInk(cr, lw * 0.7);
        oval(cr, x + 0.5, top + 20, 1.8, 1.8);
        fillInk(cr, look.accent, lw * 0.4);
      }
      roundRect(cr, chest - 14, bottom - 20, 31, 15, 5);
      fillInk(cr, darker(look.shirt, 0.1), lw * 0.8);
      break;
    case Clothes::Striped:
      for (double y : {top + 15, top + 31}) {
        // Runs 12 past the body on each side, more than the largest belly adds, so the clip trims
        // the ends to the body's curve.
        cairo_rectangle(cr, left - 12, y, half * 2 + 24, 7);
        fillInk(cr, look.accent, lw * 0.6);
      }
      neckline(look.accent, lw * 1.8);
      break;
    case Clothes::Dress:
      cairo_move_to(cr, chest - 9, top - 1);
      cairo_curve_to(cr, chest - 6, top + 14, chest + 9, top + 14, chest + 12, top - 1);
      cairo_close_path(cr);
      fillInk(cr, look.skin, lw * 0.8);
      if (look.necklace) {
        cairo_move_to(cr, chest - 7, top);
        cairo_curve_to(cr, chest - 4, top + 10, chest + 7, top + 10, chest + 10, top);
        setRgb(cr, GOLD);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
        oval(cr, chest + 1.5, top + 8.5, 2.2, 2.6);
        fillInk(cr, hex(0x5fc6e8), lw * 0.4);
      }
      break;
    case Clothes::Tank:
      cairo_move_to(cr, left + 8, top - 2);
      cairo_line_to(cr, left + 13, top - 2);
      cairo_curve_to(cr, chest - 4, top + 14, chest + 7, top + 14, right - 13, top - 2);
      cairo_line_to(cr, right - 8, top - 2);
      cairo_curve_to(cr, right - 8, top + 12, right - 4, top + 18, right + 3, top + 22);
      cairo_line_to(cr, right + 3, bottom + 2);
      cairo_line_to(cr, left - 8, bottom + 2);
      cairo_line_to(cr, left - 8, top + 22);
      cairo_curve_to(cr, left + 4, top + 18, left + 8, top + 12, left + 8, top - 2);
      cairo_close_path(cr);
      fillInk(cr, look.shirt, lw);
      break;
    case Clothes::Jacket:
      cairo_move_to(cr, chest + 1.5, top + 6);
      cairo_line_to(cr, chest + 1.5, bottom);
      setRgb(cr, darker(look.shirt, 0.35));
      cairo_set_line_width(cr, lw * 0.9);
      cairo_stroke(cr);
      for (double x : {chest - 12, chest + 7}) {
        roundRect(cr, x, top + 26, 11, 7, 2);
        fillInk(cr, darker(look.shirt, 0.12), lw * 0.6);
      }
      cairo_rectangle(cr, left - 10, bottom - 6, half * 2 + 20, 8);
      fillInk(cr, darker(look.shirt, 0.15), lw * 0.6);
      roundRect(cr, chest - 8, top - 4, 20, 8, 3);
      fillInk(cr, lighter(look.shirt, 0.2), lw * 0.8);
      break;
    case Clothes::Jersey: {
      cairo_move_to(cr, chest - 8, top);
      cairo_line_to(cr, chest + 1.5, top + 12);
      cairo_line_to(cr, chest + 11, top);
      setRgb(cr, look.accent);
      cairo_set_line_width(cr, lw * 2.2);
      cairo_stroke_preserve(cr);
      strokeInk(cr, lw * 0.5);
      const double sx = chest + half * 0.55, sy = top + 24, r = 6.5;
      for (int i = 0; i < 10; ++i) {
        const double a = -PI / 2 + i * PI / 5, rr = (i % 2) ? r * 0.45 : r;
        if (i == 0)
          cairo_move_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
        else
          cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
      }
      cairo_close_path(cr);
      fillInk(cr, look.accent, lw * 0.6);
      break;
    }
    case Clothes::Apron: {
      // Only the collar and the straps are drawn inside the clip. The bib and the skirt follow
      // after the outline, because the skirt reaches below the torso and would be cut off here.
      neckline(darker(look.shirt, 0.2), lw * 1.8);
      for (int s : {-1, 1}) {
        cairo_move_to(cr, chest + 1.5 + s * 8, top + 14);
        cairo_line_to(cr, chest + 1.5 + s * 11, top - 1);
        setRgb(cr, INK);
        cairo_set_line_width(cr, 4 + 2 * lw * 0.6);
        cairo_stroke(cr);
        cairo_move_to(cr, chest + 1.5 + s * 8, top + 14);
        cairo_line_to(cr, chest + 1.5 + s * 11, top - 1);
        setRgb(cr, palette::CREAM);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }
      break;
    }
  }
  cairo_restore(cr);
  torsoPath();
  strokeInk(cr, lw);

  if (dress) {
    const double waist = hipY - 12, hem = hipY + 27;
    cairo_move_to(cr, left + 1, waist);
    cairo_line_to(cr, right - 1, waist);
    // The hem moves by 3 units against the sign of stride, so it swings to the left when the near
    // leg steps forward and to the right when it goes back.
    cairo_line_to(cr, right + 8 - stride * 3, hem);
    cairo_curve_to(cr, cx + 8, hem + 3, cx - 8, hem + 3, left - 9 - stride * 3, hem);
    cairo_close_path(cr);
    fillInk(cr, look.shirt, lw);
    cairo_move_to(cr, left + 1, waist + 1);
    cairo_line_to(cr, right - 1, waist + 1);
    setRgb(cr, darker(look.shirt, 0.2));
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
  } else if (look.clothes == Clothes::Apron) {
    // The bib and the skirt cover the front; the strings run round to the back.
    const double waist = hipY - 12;
    // The bib ends 2 below the waist: without lift, top is 92 and the waist 134, so it runs from
    // 104 to 136. The skirt painted afterwards starts at the waist and covers that overlap.
    roundRect(cr, chest - 11, top + 12, 25, waist - top - 10, 3);
    fillInk(cr, palette::CREAM, lw);
    cairo_rectangle(cr, chest - 11, top + 12, 25, 4.5);
    fillInk(cr, look.accent, lw * 0.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, chest + 1.5, top + 25, 5.5, PI, 2 * PI);
    cairo_close_path(cr);
    fillInk(cr, hex(0xe0a24a), lw * 0.5);
    roundRect(cr, chest - 4.5, top + 26, 12, 3, 1.5);
    fillInk(cr, hex(0x7a3f22), lw * 0.5);
    roundRect(cr, chest - 4, top + 30, 11, 2.5, 1.2);
    fillInk(cr, hex(0xe0a24a), lw * 0.5);
    cairo_move_to(cr, left - belly * 0.6 - 1, waist);
    // The skirt stops short of the right edge because the figure is turned; the string drawn last
    // continues from that corner to the back. Its hem swings with the stride as the dress does.
    cairo_line_to(cr, cx + half * 0.55, waist);
    cairo_line_to(cr, cx + half * 0.62 - stride * 3, hipY + 24);
    cairo_line_to(cr, left - 6 - stride * 3, hipY + 24);
    cairo_close_path(cr);
    fillInk(cr, palette::CREAM, lw);
    roundRect(cr, chest - 6, hipY + 2, 14, 10, 2);
    fillInk(cr, darker(palette::CREAM, 0.08), lw * 0.6);
    cairo_move_to(cr, cx + half * 0.55, waist + 1);
    cairo_line_to(cr, right - 1, waist + 1);
    setRgb(cr, INK);
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
  }
  if (look.scarf) {
    // Painted after the torso's outline and before the head, so that the chin covers the upper
    // edge.
    roundRect(cr, chest - 10, top - 5, 27, 9, 4);
    fillInk(cr, look.accent, lw);
    roundRect(cr, chest - 3, top + 1, 8, 24, 3);
    fillInk(cr, look.accent, lw);
    for (double y : {top + 10, top + 18}) {
      cairo_rectangle(cr, chest - 3, y, 8, 3);
      fillInk(cr, look.shirt, lw * 0.4);
    }
  }

  cairo_save(cr);
  cairo_translate(cr, cx - 1, 56 - lift);
  // Shrinks the whole head, line widths included. drawHead is therefore given lw /
  // FIGURE_HEAD_SCALE, about 3.45, which comes out as 2.0 on the picture and matches the body's
  // lines.
  cairo_scale(cr, FIGURE_HEAD_SCALE, FIGURE_HEAD_SCALE);
  FacePose face;
  face.mouth = MouthPose::Smile;
  drawHead(cr, face, -1, lw / FIGURE_HEAD_SCALE);
  cairo_restore(cr);

  // The near arm lies over the body, the clothes and the scarf. Its stride is negative, opposite
  // to the near leg.
  arm(nearShoulder, -stride, 0);
  cairo_restore(cr);
}

}  // namespace artgen
