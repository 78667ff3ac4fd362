// The food: every topping, bun, sauce and the patty, in the pictures that the kitchen, the
// tickets, the order bubble, the badges and the unlock screen share.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "Paint.h"

namespace artgen {

// The twenty topping identifiers, in topping-index order.
const std::vector<std::string>& toppingIds();
bool isSauce(const std::string& id);
bool isAnimated(const std::string& id);  // melts or sizzles: a 13-frame landing sheet

// The colour that names an item at a glance ("rare", "medium" and "welldone" for patties).
Rgb foodColour(const std::string& id);

// Patty faces by cook stage: 0 untouched, 1 raw, ..., 8 burnt.
Rgb pattyColour(int stage);
void drawPattyTop(cairo_t* cr, int stage, int w, int h);     // the upper face, 88 x 48
void drawPattyBottom(cairo_t* cr, int stage, int w, int h);  // the rim against the grill, 88 x 24

// A plain topping or bun in its stack picture (the sizes of its build_ sheet).
void drawPlainTopping(cairo_t* cr, const std::string& id, int w, int h);
// One frame of a melting or sizzling topping's 101 x 99 sheet: 6 falling, 0-5 and 7-11
// landed from far left to far right (5 centred), 12 the picture in the bin.
void drawAnimatedTopping(cairo_t* cr, const std::string& id, int frame, int w, int h);
// A sauce's squeeze bottle (47 x 70), as it stands in its bin.
void drawSauceBottle(cairo_t* cr, const std::string& id, int w, int h);
// One frame of a sauce's 101 x 99 squirt sheet: 0-1 stream, 2-4 splat, 5-15 landed from
// far left to far right (10 centred).
void drawSauceSquirt(cairo_t* cr, const std::string& id, int frame, int w, int h);

// The item's usual picture, fitted (aspect kept, centred) into a box: the stack picture for
// toppings, the landed squirt for sauces, a cooked patty for "rare", "medium", "welldone"
// and "patty".
void drawFoodIcon(cairo_t* cr, const std::string& id, double x, double y, double w, double h);

}  // namespace artgen
