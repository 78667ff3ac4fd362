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

constexpr double PI = 3.14159265358979323846;
// The walking figure's head, against the bust's.
constexpr double FIGURE_HEAD_SCALE = 0.6;

const Rgb INK = palette::INK;
const Rgb WHITE = palette::WHITE;
const Rgb EYE_WHITE = hex(0xfdfbf7);
const Rgb MOUTH_DARK = hex(0x5e1a1e);
const Rgb TONGUE = hex(0xe3667a);
const Rgb ANGRY_RED = hex(0xe8392e);
const Rgb GOLD = hex(0xf0c03a);

void setRgb(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Fills the current path with the colour and strokes it with the outline.
void fillInk(cairo_t* cr, const Rgb& fill, double lw) {
  setRgb(cr, fill);
  cairo_fill_preserve(cr);
  setRgb(cr, INK);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void strokeInk(cairo_t* cr, double lw) {
  setRgb(cr, INK);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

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

void polyline(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

// A limb: an outlined thick line along the points.
void limb(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& colour, double lw) {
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

Pt along(const Pt& a, const Pt& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A small four-pointed twinkle.
void twinkle(cairo_t* cr, double x, double y, double r, double lw) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  fillInk(cr, GOLD, lw);
}

struct FaceGeometry {
  double rx, ry, squareness, pear;
};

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

bool longSleeves(Clothes c) {
  return c == Clothes::Suit || c == Clothes::Hoodie || c == Clothes::Collared ||
         c == Clothes::Striped;
}

}  // namespace

// ---------------------------------------------------------------- head

double CustomerPainter::headRx() const {
  return faceGeometry(look.face).rx;
}
double CustomerPainter::headRy() const {
  return faceGeometry(look.face).ry;
}

// A superellipse, widened towards the chin for pear-shaped faces. t runs clockwise from the
// right; y grows downwards, so t in (pi, 2pi) is the top of the head.
void CustomerPainter::headPoint(double t, double grow, double& x, double& y) const {
  FaceGeometry g = faceGeometry(look.face);
  double c = std::cos(t), s = std::sin(t);
  double p = 2.0 / g.squareness;
  double ax = std::pow(std::fabs(c), p), ay = std::pow(std::fabs(s), p);
  x = g.rx * grow * (c < 0 ? -ax : ax) * (1 + g.pear * s);
  y = g.ry * grow * (s < 0 ? -ay : ay);
}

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

Rgb CustomerPainter::skinFor(const FacePose& face) const {
  return mix(look.skin, ANGRY_RED, face.redness * 0.75);
}

namespace {

// The top of a (grown) head outline, from its left edge at height cutY over the crown to
// its right edge at cutY. Leaves the path open at the right end.
template <typename HeadPointFn>
void crownPath(cairo_t* cr, HeadPointFn point, double grow, double cutY) {
  constexpr int STEPS = 120;
  std::vector<Pt> pts;
  double px = 0, py = 0;
  bool havePrev = false;
  for (int i = 0; i <= STEPS; ++i) {
    double t = PI * 0.5 + PI * i / STEPS * 2;  // from the chin, up the left side, over, down
    double x, y;
    point(t, grow, x, y);
    bool inside = y <= cutY;
    if (havePrev) {
      bool prevInside = py <= cutY;
      if (inside != prevInside) {
        double f = (cutY - py) / (y - py);
        pts.push_back({px + (x - px) * f, cutY});
      }
    }
    if (inside) pts.push_back({x, y});
    px = x;
    py = y;
    havePrev = true;
  }
  if (pts.empty()) return;
  polyline(cr, pts);
}

}  // namespace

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
      cairo_move_to(cr, rx * 0.55, -ry * 0.75);
      cairo_curve_to(cr, rx * 1.45, -ry * 0.9, rx * 1.6, ry * 0.2, rx * 1.25, ry * 0.95);
      cairo_curve_to(cr, rx * 1.15, ry * 0.4, rx * 1.0, -ry * 0.1, rx * 0.7, -ry * 0.35);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      oval(cr, rx * 0.88, -ry * 0.62, rx * 0.14, ry * 0.12);
      fillInk(cr, look.accent, lw);
      break;
    case HairStyle::Pigtails:
      for (int s : {-1, 1}) {
        oval(cr, s * rx * 1.22, ry * 0.35, rx * 0.28, ry * 0.45);
        fillInk(cr, hc, lw);
        oval(cr, s * rx * 1.1, -ry * 0.1, rx * 0.13, ry * 0.1);
        fillInk(cr, look.accent, lw);
      }
      break;
    case HairStyle::Curly: {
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
    default:
      break;
  }
}

void CustomerPainter::drawHair(cairo_t* cr, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const Rgb& hc = look.hairColour;
  auto point = [this](double t, double g, double& x, double& y) { headPoint(t, g, x, y); };
  const double tx = turn * rx * 0.15;
  bool highlight = look.hat == HatKind::None;

  switch (look.hair) {
    case HairStyle::Bald:
      break;
    case HairStyle::Receding:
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
      crownPath(cr, point, 1.07, ry * 0.15);
      cairo_curve_to(cr, rx * 0.85, -ry * 0.1, rx * 0.55, -ry * 0.5, tx, -ry * 0.74);
      cairo_curve_to(cr, -rx * 0.55, -ry * 0.5, -rx * 0.85, -ry * 0.1, -rx * 1.02, ry * 0.15);
      cairo_close_path(cr);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Bob:
      crownPath(cr, point, 1.08, ry * 0.2);
      cairo_line_to(cr, rx * 0.9, -ry * 0.35);
      cairo_line_to(cr, -rx * 0.9, -ry * 0.35);
      cairo_line_to(cr, -rx * 1.02, ry * 0.2);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      fillInk(cr, hc, lw);
      break;
    case HairStyle::Curly: {
      std::vector<Pt> pts;
      constexpr int BUMPS = 9;
      for (int i = 0; i <= BUMPS * 6; ++i) {
        double t = PI * 1.05 + PI * 0.9 * i / (BUMPS * 6);
        double x, y;
        headPoint(t, 1.1 + 0.06 * std::cos(i * 2 * PI / 6), x, y);
        pts.push_back({x, y});
      }
      for (int i = BUMPS * 4; i >= 0; --i) {
        double x = -rx * 0.95 + rx * 1.9 * i / (BUMPS * 4) + tx * (1 - std::fabs(i / 18.0 - 1));
        double y = -ry * 0.48 + ry * 0.06 * std::cos(i * 2 * PI / 4);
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
  Rgb shine = scalp ? lighter(look.skin, 0.5) : lighter(hc, 0.45);
  std::vector<Pt> pts;
  for (int i = 0; i <= 8; ++i) {
    double x, y;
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
  auto shine = [&](double x0, double y0, double x1, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setRgb(cr, lighter(c, 0.45));
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
  };
  switch (look.hat) {
    case HatKind::None:
      break;
    case HatKind::Cap:
    case HatKind::WorkCap: {
      crownPath(cr, point, 1.1, -ry * 0.42);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      oval(cr, 0, -ry * 1.1, rx * 0.09, ry * 0.06);
      fillInk(cr, c, lw);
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
      if (look.hat == HatKind::WorkCap) {
        // The restaurant's badge: a little burger on a cream disc.
        double bx = turn * rx * 0.3, by = -ry * 0.74, r = rx * 0.2;
        oval(cr, bx, by, r, r);
        fillInk(cr, palette::CREAM, lw * 0.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by - r * 0.05, r * 0.62, PI, 2 * PI);
        cairo_close_path(cr);
        fillInk(cr, hex(0xe0a24a), lw * 0.6);
        roundRect(cr, bx - r * 0.66, by + r * 0.08, r * 1.32, r * 0.28, r * 0.12);
        fillInk(cr, hex(0x7a3f22), lw * 0.6);
        roundRect(cr, bx - r * 0.6, by + r * 0.4, r * 1.2, r * 0.22, r * 0.1);
        fillInk(cr, hex(0xe0a24a), lw * 0.6);
      }
      shine(-rx * 0.55, -ry * 0.85, -rx * 0.3, -ry * 0.98);
      break;
    }
    case HatKind::Beanie: {
      oval(cr, 0, -ry * 1.22, rx * 0.2, rx * 0.2);
      fillInk(cr, look.accent, lw);
      crownPath(cr, point, 1.13, -ry * 0.32);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_save(cr);
      crownPath(cr, point, 1.13, -ry * 0.32);
      cairo_close_path(cr);
      cairo_clip(cr);
      cairo_rectangle(cr, -rx * 2, -ry * 0.56, rx * 4, ry * 0.3);
      fillInk(cr, darker(c, 0.18), lw);
      cairo_restore(cr);
      shine(-rx * 0.6, -ry * 0.8, -rx * 0.35, -ry * 0.98);
      break;
    }
    case HatKind::TopHat: {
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
      headPath(cr, 1.09);
      cairo_clip(cr);
      cairo_rectangle(cr, -rx * 2, -ry * 0.66, rx * 4, ry * 0.2);
      fillInk(cr, c, lw);
      cairo_restore(cr);
      shine(-rx * 0.6, -ry * 0.6, -rx * 0.3, -ry * 0.6);
      break;
    }
    case HatKind::Sailor: {
      crownPath(cr, point, 1.09, -ry * 0.5);
      cairo_close_path(cr);
      fillInk(cr, c, lw);
      cairo_save(cr);
      crownPath(cr, point, 1.09, -ry * 0.5);
      cairo_close_path(cr);
      cairo_clip(cr);
      cairo_rectangle(cr, -rx * 2, -ry * 0.7, rx * 4, ry * 0.2);
      fillInk(cr, look.accent, lw);
      cairo_restore(cr);
      shine(-rx * 0.55, -ry * 0.88, -rx * 0.3, -ry * 1.0);
      break;
    }
  }
}

void CustomerPainter::drawEyes(cairo_t* cr, const FacePose& face, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const double spread = rx * 0.4 * (1 - 0.22 * std::fabs(turn));
  const double ey = -ry * 0.06;
  const double erx = rx * 0.18, ery = ry * 0.21;
  Rgb brow = look.hair == HairStyle::Bald ? darker(look.skin, 0.55) : darker(look.hairColour, 0.3);
  if (look.old && look.hairColour.r > 0.7) brow = hex(0x9a948c);
  const Rgb skin = skinFor(face);

  for (int s : {-1, 1}) {
    const double x = s * spread + turn * rx * 0.28;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (face.eyes) {
      case EyePose::Happy:
        cairo_new_sub_path(cr);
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
        double pr = erx * (face.eyes == EyePose::Wide ? 0.42 : 0.58);
        double py = ey + (face.eyes == EyePose::LookDown ? ery * 0.42 : ery * 0.1);
        oval(cr, x + turn * erx * 0.35, py, pr, pr * 1.1);
        setRgb(cr, INK);
        cairo_fill(cr);
        oval(cr, x + turn * erx * 0.35 - pr * 0.35, py - pr * 0.4, pr * 0.3, pr * 0.3);
        setRgb(cr, WHITE);
        cairo_fill(cr);
        if (face.eyes == EyePose::LookDown || face.eyes == EyePose::Angry) {
          // The upper lid comes down: flat for a downward look, slanted in anger.
          double inner = face.eyes == EyePose::Angry ? -ery * 0.05 : -ery * 0.25;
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
    cairo_set_line_width(cr, look.browWeight * lw / 3.0);
    cairo_stroke(cr);
  }
}

void CustomerPainter::drawMouth(cairo_t* cr, const FacePose& face, double turn, double lw) const {
  const double rx = headRx(), ry = headRy();
  const double mx = turn * rx * 0.3, my = ry * 0.5, w = rx * 0.36;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto openMouth = [&](bool teeth) {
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
  const Rgb hc = look.hair == HairStyle::Bald ? hex(0x3a2a22) : look.hairColour;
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
  const double spread = rx * 0.4 * (1 - 0.22 * std::fabs(turn));
  const double ey = -ry * 0.06, r = rx * 0.26;
  const double shift = turn * rx * 0.28;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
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
      setRgb(cr, mix(skin, hex(0xff6f7f), 0.45));
      cairo_fill(cr);
    }
  }
  if (look.freckles) {
    setRgb(cr, darker(skin, 0.3));
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        oval(cr, s * (cheekX - 4 + i * 4) + turn * rx * 0.25, cheekY - 3 + (i % 2) * 4, 1.3, 1.3);
        cairo_fill(cr);
      }
  }

  bool beardFirst = look.facialHair == FacialHair::Beard;
  if (beardFirst) drawFacialHair(cr, turn, lw);
  drawMouth(cr, face, turn, lw);
  if (!beardFirst) drawFacialHair(cr, turn, lw);

  // The nose sits over the moustache.
  const double nx = turn * rx * 0.36, ny = ry * 0.17;
  const Rgb noseFill = darker(skin, 0.1);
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

void CustomerPainter::drawTorso(cairo_t* cr, double lw) const {
  const double cx = 115;
  const double nw = headRx() * 0.32 + (look.build == Build::Stout ? 3 : 0);
  const double sw = look.build == Build::Slim ? 56 : look.build == Build::Medium ? 64 : 76;

  auto torsoPath = [&]() {
    cairo_move_to(cr, cx - nw - 6, 146);
    cairo_curve_to(cr, cx - sw + 18, 146, cx - sw, 152, cx - sw, 174);
    cairo_line_to(cr, cx - sw - 6, 222);
    cairo_line_to(cr, cx + sw + 6, 222);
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

  if (look.clothes == Clothes::Hoodie) {
    oval(cr, cx, 150, nw + 24, 15);
    fillInk(cr, darker(look.shirt, 0.15), lw);
  }

  // Neck.
  cairo_rectangle(cr, cx - nw, 112, nw * 2, 50);
  fillInk(cr, look.skin, lw);

  Rgb body = look.clothes == Clothes::Tank ? look.skin : look.shirt;
  torsoPath();
  setRgb(cr, body);
  cairo_fill(cr);

  cairo_save(cr);
  torsoPath();
  cairo_clip(cr);
  switch (look.clothes) {
    case Clothes::TShirt:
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
      cairo_line_to(cr, cx, 222);
      strokeInk(cr, lw * 0.7);
      for (double y : {180.0, 196.0, 212.0}) {
        oval(cr, cx + 5, y, 2.2, 2.2);
        setRgb(cr, INK);
        cairo_fill(cr);
      }
      if (look.bowTie) bowTie();
      break;
    case Clothes::Suit: {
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
      for (double y : {180.0, 202.0}) {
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
      cairo_move_to(cr, cx - nw - 16, 140);
      cairo_line_to(cr, cx - nw - 5, 140);
      cairo_curve_to(cr, cx - nw, 168, cx + nw, 168, cx + nw + 5, 140);
      cairo_line_to(cr, cx + nw + 16, 140);
      cairo_curve_to(cr, cx + sw - 20, 170, cx + sw - 14, 186, cx + sw + 2, 200);
      cairo_line_to(cr, cx + sw + 2, 224);
      cairo_line_to(cr, cx - sw - 2, 224);
      cairo_line_to(cr, cx - sw - 2, 200);
      cairo_curve_to(cr, cx - sw + 14, 186, cx - sw + 20, 170, cx - nw - 16, 140);
      cairo_close_path(cr);
      fillInk(cr, look.shirt, lw);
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

  torsoPath();
  strokeInk(cr, lw);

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

void CustomerPainter::drawBustArm(cairo_t* cr, ArmPose arms, int s, const Rgb& skin,
                                  double lw) const {
  const double cx = 115;
  const double sw = look.build == Build::Slim ? 56 : look.build == Build::Medium ? 64 : 76;
  const double width = look.build == Build::Stout ? 24 : 20;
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
      hand = {cx - s * (sw - 26), 180.0 + s * 4};
      fist = true;
      break;
    case ArmPose::Fists:
      elbow = {cx + s * (sw + 26), 192};
      hand = {cx + s * (sw + 8), 132};
      fist = true;
      break;
  }
  const Rgb sleeve = look.clothes == Clothes::Tank ? skin : look.shirt;
  limb(cr, {shoulder, elbow, hand}, width, skin, lw);
  double hr = width * 0.55;
  oval(cr, hand.x, hand.y, hr, hr);
  fillInk(cr, skin, lw);
  if (!fist && (arms == ArmPose::Up || arms == ArmPose::HalfUp || arms == ArmPose::Wave)) {
    // Spread fingers on the open hand, pointing away from the arm.
    double dx = hand.x - elbow.x, dy = hand.y - elbow.y, d = std::hypot(dx, dy);
    dx /= d;
    dy /= d;
    for (int f = -1; f <= 1; ++f) {
      double a = std::atan2(dy, dx) + f * 0.45;
      oval(cr, hand.x + std::cos(a) * hr * 1.05, hand.y + std::sin(a) * hr * 1.05, hr * 0.32,
           hr * 0.32);
      fillInk(cr, skin, lw * 0.8);
    }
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
    if (longSleeves(look.clothes))
      limb(cr, {shoulder, elbow, along(elbow, hand, 0.72)}, width + 3, sleeve, lw);
    else
      limb(cr, {shoulder, along(shoulder, elbow, 0.6)}, width + 4, sleeve, lw);
  }
}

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
  if (face.steam) {
    for (int s : {-1, 1}) {
      double x = s * (rx + 16), y = -ry * 0.85;
      const double puffs[3][3] = {{0, 0, 11}, {s * 10.0, -12, 9}, {s * 2.0, -22, 7}};
      for (const auto& p : puffs) {
        oval(cr, x + p[0], y + p[1], p[2], p[2] * 0.9);
        fillInk(cr, hex(0xf4f4f4), lw);
      }
    }
  }
}

void CustomerPainter::drawBust(cairo_t* cr, const BustPose& pose, double lw) const {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (look.height < 0.85) {
    // Children stand lower behind the counter.
    cairo_translate(cr, 115, BUST_H);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -115, -BUST_H);
  }
  const Rgb skin = skinFor(pose.face);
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
    twinkle(cr, 22, 40, 10, lw * 0.8);
    twinkle(cr, 208, 28, 8, lw * 0.8);
    twinkle(cr, 196, 120, 6, lw * 0.8);
    twinkle(cr, 30, 128, 7, lw * 0.8);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- figure

void CustomerPainter::drawFigure(cairo_t* cr, double stride, double lift) const {
  const double lw = 2.0;
  const double cx = 57, ground = 194;
  const double hw = look.build == Build::Slim ? 14 : look.build == Build::Medium ? 16 : 19;
  const double shoulderY = 86 - lift, hipY = 140 - lift;
  const bool dress = look.clothes == Clothes::Dress;
  const Rgb legColour = dress ? look.skin : look.pants;
  const Rgb sleeve = look.clothes == Clothes::Tank ? look.skin : look.shirt;
  const double legW = look.build == Build::Stout ? 13 : 11;
  const double armW = look.build == Build::Stout ? 10 : 8.5;

  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_translate(cr, cx, FIGURE_H);
  cairo_scale(cr, look.height, look.height);
  cairo_translate(cr, -cx, -FIGURE_H);

  auto leg = [&](double dir, double shade) {
    // dir > 0 puts the foot forward, to the left.
    double footX = cx - dir * 17;
    double footY = ground - std::max(0.0, -dir) * 4;
    Pt hip{cx + (dir > 0 ? -2 : 3), hipY};
    Pt knee{(hip.x + footX) / 2 - 3, (hipY + footY) / 2};
    limb(cr, {hip, knee, {footX, footY}}, legW, darker(legColour, shade), lw);
    oval(cr, footX - 4, footY + 1, 9, 5);
    fillInk(cr, darker(look.shoes, shade), lw);
  };
  auto arm = [&](double swing, double shade) {
    // swing > 0 carries the hand forward, to the left.
    Pt shoulder{cx + 3, shoulderY + 7};
    double a = swing * 0.55;
    Pt elbow{shoulder.x - std::sin(a) * 22, shoulder.y + std::cos(a) * 22};
    Pt hand{elbow.x - std::sin(a * 1.3) * 20, elbow.y + std::cos(a * 1.3) * 20};
    Rgb skin = darker(look.skin, shade);
    limb(cr, {shoulder, elbow, hand}, armW, skin, lw);
    oval(cr, hand.x, hand.y, 5, 5);
    fillInk(cr, skin, lw);
    if (look.clothes != Clothes::Tank) {
      Pt cuff = longSleeves(look.clothes) ? along(elbow, hand, 0.7) : along(shoulder, elbow, 0.7);
      if (longSleeves(look.clothes))
        limb(cr, {shoulder, elbow, cuff}, armW + 2, darker(sleeve, shade), lw);
      else
        limb(cr, {shoulder, cuff}, armW + 2, darker(sleeve, shade), lw);
    }
  };

  // Far side first, then the body, then the near side.
  arm(stride, 0.18);
  leg(-stride, 0.18);
  leg(stride, 0);

  auto bodyPath = [&]() {
    double belly = look.build == Build::Stout ? 12 : look.build == Build::Medium ? 4 : 0;
    cairo_move_to(cr, cx - hw + 4, shoulderY);
    cairo_line_to(cr, cx + hw - 4, shoulderY);
    cairo_curve_to(cr, cx + hw + 1, shoulderY, cx + hw + 1, shoulderY + 4, cx + hw + 1,
                   shoulderY + 12);
    cairo_line_to(cr, cx + hw, hipY + 6);
    cairo_line_to(cr, cx - hw, hipY + 6);
    cairo_curve_to(cr, cx - hw - belly, hipY - 10, cx - hw - belly, shoulderY + 20, cx - hw - 1,
                   shoulderY + 12);
    cairo_curve_to(cr, cx - hw - 1, shoulderY + 4, cx - hw - 1, shoulderY, cx - hw + 4, shoulderY);
    cairo_close_path(cr);
  };

  // Neck, body and clothes.
  cairo_rectangle(cr, cx - 6, 70 - lift, 12, 22);
  fillInk(cr, look.skin, lw);
  if (look.clothes == Clothes::Hoodie) {
    oval(cr, cx + 8, shoulderY + 2, 12, 7);
    fillInk(cr, darker(look.shirt, 0.15), lw);
  }
  bodyPath();
  setRgb(cr, look.clothes == Clothes::Tank ? look.skin : look.shirt);
  cairo_fill(cr);
  cairo_save(cr);
  bodyPath();
  cairo_clip(cr);
  switch (look.clothes) {
    case Clothes::Suit:
      cairo_move_to(cr, cx - 9, shoulderY - 1);
      cairo_line_to(cr, cx - 3, shoulderY + 26);
      cairo_line_to(cr, cx + 3, shoulderY - 1);
      cairo_close_path(cr);
      fillInk(cr, hex(0xf6f4ef), lw * 0.8);
      cairo_move_to(cr, cx - 4, shoulderY + 3);
      cairo_line_to(cr, cx - 1, shoulderY + 3);
      cairo_line_to(cr, cx - 1, shoulderY + 20);
      cairo_line_to(cr, cx - 4, shoulderY + 20);
      cairo_close_path(cr);
      fillInk(cr, look.accent, lw * 0.6);
      break;
    case Clothes::Collared:
      cairo_move_to(cr, cx - 9, shoulderY - 1);
      cairo_line_to(cr, cx - 2, shoulderY + 9);
      cairo_line_to(cr, cx + 5, shoulderY - 1);
      cairo_close_path(cr);
      fillInk(cr, lighter(look.shirt, 0.75), lw * 0.8);
      break;
    case Clothes::Striped:
      for (double y : {shoulderY + 16, shoulderY + 32}) {
        cairo_rectangle(cr, cx - 40, y, 80, 6);
        fillInk(cr, look.accent, lw * 0.6);
      }
      break;
    case Clothes::Jersey:
      cairo_rectangle(cr, cx - 40, shoulderY + 20, 80, 7);
      fillInk(cr, look.accent, lw * 0.6);
      break;
    case Clothes::Tank:
      cairo_move_to(cr, cx - hw + 4, shoulderY - 2);
      cairo_line_to(cr, cx + hw - 4, shoulderY - 2);
      cairo_line_to(cr, cx + hw + 2, shoulderY + 18);
      cairo_line_to(cr, cx + hw + 2, hipY + 8);
      cairo_line_to(cr, cx - hw - 8, hipY + 8);
      cairo_line_to(cr, cx - hw - 8, shoulderY + 18);
      cairo_close_path(cr);
      fillInk(cr, look.shirt, lw);
      break;
    default:
      break;
  }
  cairo_restore(cr);
  bodyPath();
  strokeInk(cr, lw);

  if (dress) {
    cairo_move_to(cr, cx - hw, hipY - 14);
    cairo_line_to(cr, cx + hw, hipY - 14);
    cairo_line_to(cr, cx + hw + 9 - stride * 3, hipY + 26);
    cairo_line_to(cr, cx - hw - 9 - stride * 3, hipY + 26);
    cairo_close_path(cr);
    fillInk(cr, look.shirt, lw);
  } else if (look.clothes == Clothes::Apron) {
    // Bib and skirt in one piece on the front half, tied behind at the waist.
    cairo_move_to(cr, cx - hw + 2, shoulderY + 14);
    cairo_line_to(cr, cx + 4, shoulderY + 14);
    cairo_line_to(cr, cx + 5, hipY - 16);
    cairo_line_to(cr, cx + 6 - stride * 4, hipY + 24);
    cairo_line_to(cr, cx - hw - 6 - stride * 4, hipY + 24);
    cairo_line_to(cr, cx - hw - 2, hipY - 16);
    cairo_close_path(cr);
    fillInk(cr, palette::CREAM, lw);
    cairo_rectangle(cr, cx - hw + 2, shoulderY + 14, hw + 2, 5);
    fillInk(cr, look.accent, lw * 0.6);
    cairo_move_to(cr, cx + 5, hipY - 16);
    cairo_line_to(cr, cx + hw, hipY - 16);
    setRgb(cr, INK);
    cairo_set_line_width(cr, lw * 1.5);
    cairo_stroke(cr);
  }
  if (look.scarf) {
    roundRect(cr, cx - 10, shoulderY - 4, 22, 9, 4);
    fillInk(cr, look.accent, lw);
    roundRect(cr, cx + 4, shoulderY + 2, 7, 24, 3);
    fillInk(cr, look.accent, lw);
  }

  cairo_save(cr);
  cairo_translate(cr, cx - 1, 55 - lift);
  cairo_scale(cr, FIGURE_HEAD_SCALE, FIGURE_HEAD_SCALE);
  FacePose face;
  face.mouth = MouthPose::Smile;
  drawHead(cr, face, -1, lw / FIGURE_HEAD_SCALE);
  cairo_restore(cr);

  arm(-stride, 0);
  cairo_restore(cr);
}

}  // namespace artgen
