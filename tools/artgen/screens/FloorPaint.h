// Pictures that more than one of the floor's screens draw: the food critic's blue ribbon
// (on the lobby's counter and on the hints about it) and the star of the closers' bubbles.
#pragma once
#include <cairo.h>

#include "Paint.h"

namespace artgen::floorpaint {

constexpr Rgb RIBBON_BLUE = hex(0x2f6fd0);

// The blue ribbon: a rosette of outer radius r centred on (cx, cy), its two tails hanging
// below to about cy + 2.3 r; `first` writes "1st" on the middle.
void blueRibbon(cairo_t* cr, double cx, double cy, double r, bool first);

// A five-pointed star, point up, filled and outlined.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb fill, double outline);

}  // namespace artgen::floorpaint
