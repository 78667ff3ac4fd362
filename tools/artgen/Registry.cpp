/*
 * Keeps the list of pictures that static initialisers fill before main, and makes the surfaces
 * they are drawn on. The list is created on first use, whichever file registers first.
 */
#include "Registry.h"

namespace artgen {

namespace {
// A function-local list: registrations run from other files' static initialisers, in an
// order the language leaves open.
std::vector<ImageDef>& catalogue() {
  static std::vector<ImageDef> list;
  return list;
}
}  // namespace

bool addImage(ImageDef def) {
  catalogue().push_back(std::move(def));
  return true;
}

const std::vector<ImageDef>& images() { return catalogue(); }

cairo_surface_t* createSurface(int width, int height) {
  // A 300 x 120 picture gets 600 x 240 pixels; the device scale lets drawing code keep using
  // units.
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * ART_DENSITY, height * ART_DENSITY);
  cairo_surface_set_device_scale(s, ART_DENSITY, ART_DENSITY);
  return s;
}

ImageDef singleImage(std::string name, std::string file, int width, int height,
                     void (*draw)(cairo_t*, int, int)) {
  // The wrapper drops the frame index, so single pictures and sheets share one function type.
  return ImageDef{std::move(name), std::move(file), width, height, 1,
                  [draw](cairo_t* cr, int, int w, int h) { draw(cr, w, h); }};
}

ImageDef sheetImage(std::string name, std::string file, int frameWidth, int frameHeight,
                    int frames, void (*draw)(cairo_t*, int, int, int)) {
  return ImageDef{std::move(name), std::move(file), frameWidth, frameHeight, frames, draw};
}

}  // namespace artgen
