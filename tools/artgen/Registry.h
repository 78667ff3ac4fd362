// The generator's catalogue of pictures: every image and sprite sheet that any artgen source
// file draws registers itself here before main runs, so adding a picture needs no edit of
// the generator's own files.
//
//   ARTGEN_IMAGE("title_logo", 300, 120, drawTitleLogo);
//       void drawTitleLogo(cairo_t* cr, int width, int height);
//       writes assets/images/title_logo.png, library image "title_logo"
//   ARTGEN_SHEET("title_sparkle_sheet", 40, 40, 6, drawSparkle);
//       void drawSparkle(cairo_t* cr, int frame, int frameWidth, int frameHeight);
//       writes assets/title_sparkle_sheet.png (6 frames of 40 x 40 in one row),
//       library image "title_sparkle_sheet"
//   ARTGEN_IMAGE_AT("name", "sub/file.png", w, h, fn)  // the same, at a path of your choice
//
// The names must be string literals. A drawing function gets a context whose origin is the
// picture's (or frame's) top-left corner, clipped to it, on a transparent surface. Names and
// files must be unique across the whole generator: a clash stops the build.
//
// Density: every picture is written with ART_DENSITY pixels per unit, and the library says
// so, so the game places and cuts it in the same units as ever and it stays sharp on a
// window that scales the stage up. Drawing code never sees it: sizes, coordinates and line
// widths are in the picture's own units (the surface's device scale does the rest). Code
// that composes on a surface of its own makes it with createSurface() (same units, same
// density); code that reads a surface's pixels takes their count from cairo.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Pixels per unit of every written picture (the library's "density").
constexpr int ART_DENSITY = 2;

// A transparent ARGB surface of width x height units at ART_DENSITY (its pixels are that
// many times more); draw on it and paint it as on any surface of that size.
cairo_surface_t* createSurface(int width, int height);

using DrawFrameFn = std::function<void(cairo_t* cr, int frame, int width, int height)>;

struct ImageDef {
  std::string name;  // library image name; "" keeps the picture out of the library
  std::string file;  // path below assets/; ".jpg" writes a JPEG, anything else a PNG
  int frameWidth = 0;
  int frameHeight = 0;
  int frames = 1;  // frames side by side in one row, left to right
  DrawFrameFn draw;
};

// Adds a picture to the catalogue. Returns true, so that a static can hold the call.
bool addImage(ImageDef def);
// Every picture registered so far, in registration order.
const std::vector<ImageDef>& images();

// Helpers for the macros.
ImageDef singleImage(std::string name, std::string file, int width, int height,
                     void (*draw)(cairo_t*, int, int));
ImageDef sheetImage(std::string name, std::string file, int frameWidth, int frameHeight,
                    int frames, void (*draw)(cairo_t*, int, int, int));

}  // namespace artgen

#define ARTGEN_CONCAT_INNER(a, b) a##b
#define ARTGEN_CONCAT(a, b) ARTGEN_CONCAT_INNER(a, b)
#define ARTGEN_IMAGE_AT(NAME, FILE, WIDTH, HEIGHT, FN)                                    \
  [[maybe_unused]] static const bool ARTGEN_CONCAT(artgenImage_, __COUNTER__) =          \
      ::artgen::addImage(::artgen::singleImage(NAME, FILE, WIDTH, HEIGHT, FN))
#define ARTGEN_IMAGE(NAME, WIDTH, HEIGHT, FN) \
  ARTGEN_IMAGE_AT(NAME, "images/" NAME ".png", WIDTH, HEIGHT, FN)
#define ARTGEN_SHEET(NAME, FRAME_WIDTH, FRAME_HEIGHT, FRAMES, FN)                          \
  [[maybe_unused]] static const bool ARTGEN_CONCAT(artgenSheet_, __COUNTER__) =          \
      ::artgen::addImage(::artgen::sheetImage(NAME, NAME ".png", FRAME_WIDTH, FRAME_HEIGHT, \
                                              FRAMES, FN))
