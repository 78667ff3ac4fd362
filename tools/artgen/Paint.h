// The house style, shared by every drawing file: a warm diner palette, dark outlines around
// flat fills and a small highlight. Other artgen folders may use it to stay in style.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb darker(Rgb c, double amount = 0.25);
Rgb lighter(Rgb c, double amount = 0.25);
Rgb grey(Rgb c);  // same lightness, no colour

namespace palette {
constexpr Rgb INK = hex(0x3b2417);     // outlines: a warm near-black brown
constexpr Rgb CREAM = hex(0xfff4dc);
constexpr Rgb PAPER = hex(0xfffdf6);
constexpr Rgb DINER_RED = hex(0xd4402c);
constexpr Rgb DINER_TEAL = hex(0x2f9d96);
constexpr Rgb MUSTARD = hex(0xf3b531);
constexpr Rgb CHROME = hex(0xc9d3d8);
constexpr Rgb WOOD = hex(0x9c5b33);
constexpr Rgb BUN = hex(0xe9a24c);
constexpr Rgb BUN_LIGHT = hex(0xf7d08a);
constexpr Rgb SESAME = hex(0xfff1c4);
constexpr Rgb WHITE = hex(0xffffff);
constexpr Rgb BLACK = hex(0x000000);
}  // namespace palette

constexpr double OUTLINE = 1.6;  // outline width in pixels at the game's own size

void setColour(cairo_t* cr, Rgb c, double alpha = 1);
// Fills the current path with `fill` and strokes it with the outline colour; clears it.
void fillOutline(cairo_t* cr, Rgb fill, double lineWidth = OUTLINE, Rgb ink = palette::INK);
// Fills the current path and keeps it.
void fillKeep(cairo_t* cr, Rgb fill, double alpha = 1);
// Two-colour gradients, for the fill below (more stops may be added with cairo).
cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, Rgb from, Rgb to);
cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                Rgb from, Rgb to);
// As fillOutline, with a gradient (or any pattern) for the fill; releases the pattern. A
// line width of 0 fills only.
void fillOutline(cairo_t* cr, cairo_pattern_t* fill, double lineWidth = OUTLINE,
                 Rgb ink = palette::INK);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A five-pointed star, point up, its inner corners at 0.45 of its radius.
void starPath(cairo_t* cr, double cx, double cy, double r);
// The same star with its inner points at `inner` from the centre.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);
// A short white arc near the top left of an ellipse: the house highlight.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);

enum class Align { Left, Center, Right };
// Bold rounded text, baseline at y, optionally with a dark outline.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb colour,
          Align align = Align::Center, double outline = 0, bool bold = true);
double textWidth(cairo_t* cr, const std::string& s, double size, bool bold = true);

// A small deterministic random source (the same numbers on every machine).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  double next();  // 0 <= x < 1
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state;
};

}  // namespace artgen
