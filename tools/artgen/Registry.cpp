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

ImageDef singleImage(std::string name, std::string file, int width, int height,
                     void (*draw)(cairo_t*, int, int)) {
  return ImageDef{std::move(name), std::move(file), width, height, 1,
                  [draw](cairo_t* cr, int, int w, int h) { draw(cr, w, h); }};
}

ImageDef sheetImage(std::string name, std::string file, int frameWidth, int frameHeight,
                    int frames, void (*draw)(cairo_t*, int, int, int)) {
  return ImageDef{std::move(name), std::move(file), frameWidth, frameHeight, frames, draw};
}

}  // namespace artgen
