// Pieces the kitchen stations' pictures share: ink strokes, tiled walls and soft light.
#pragma once
#include <cairo.h>

#include "Paint.h"

namespace artgen::scenery {

// Strokes the current path with the outline colour and clears it.
void strokeInk(cairo_t* cr, double lineWidth = OUTLINE);
// Cream subway tiles filling a rectangle, each row offset by half a tile.
void wallTiles(cairo_t* cr, double x0, double y0, double x1, double y1, double tileHeight);
// Paints a rectangle with light or shade: `shape` is a cairo linear or radial pattern
// without colour stops, which fades `colour` from alpha0 at its start to alpha1 at its
// end; the pattern is released.
void softLight(cairo_t* cr, cairo_pattern_t* shape, Rgb colour, double alpha0, double alpha1,
               double x, double y, double w, double h);

}  // namespace artgen::scenery
