/*
 * Builds one tall picture out of a folder of images, in passes over a shared list of items: load
 * each file and pick its scale, measure the captions, pack the boxes into rows, then paint them.
 * The order matters, because packing needs the caption widths and the sheet can't be created until
 * packing has given its height. An item holds its loaded surface from the first pass until it has
 * been painted.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ImageFiles.h"
#include "Registry.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr int SHEET_WIDTH = 4800;
constexpr int MARGIN = 12;
constexpr int LABEL_HEIGHT = 16;
constexpr int MAX_ITEM_WIDTH = SHEET_WIDTH - 2 * MARGIN;

struct Item {
  std::string label;
  cairo_surface_t* image = nullptr;
  double scale = 1;
  int x = 0, y = 0, w = 0, h = 0;  // placed box of the scaled picture
  int labelWidth = 0;
  std::string text;  // the label with the size
};

void checkerboard(cairo_t* cr, int x, int y, int w, int h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.82, 0.82, 0.84);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.70, 0.70, 0.73);
  // Odd rows start 8 units further in, which makes the squares alternate. Squares that overhang
  // the box are cut off by the clip.
  for (int yy = y; yy < y + h; yy += 8)
    for (int xx = x + (((yy - y) / 8) % 2) * 8; xx < x + w; xx += 16)
      cairo_rectangle(cr, xx, yy, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const fs::path& out, const fs::path& assetsDir, std::string& error) {
  std::vector<fs::path> files;
  if (!fs::is_directory(assetsDir)) {
    error = "no assets folder " + assetsDir.string();
    return false;
  }
  for (const auto& e : fs::recursive_directory_iterator(assetsDir)) {
    const auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".png" || ext == ".jpg")) files.push_back(e.path());
  }
  // Directory iteration has no specified order, so sorting keeps the layout repeatable.
  std::sort(files.begin(), files.end());

  std::vector<Item> items;
  for (const auto& f : files) {
    std::string err;
    cairo_surface_t* s = readImageFile(f, err);
    // An unreadable picture is left out and its message dropped; the sheet is still written.
    if (!s) continue;
    Item it;
    it.label = fs::relative(f, assetsDir).generic_string();
    it.image = s;
    // Shown at the game's own size: the pictures are written denser than that.
    cairo_surface_set_device_scale(s, ART_DENSITY, ART_DENSITY);
    const int iw = cairo_image_surface_get_width(s) / ART_DENSITY, ih = cairo_image_surface_get_height(s) / ART_DENSITY;
    // A 60x82 picture falls in the "<= 120" step and gets scale 2, so its box becomes 120x164.
    it.scale = ih <= 40 ? 3 : ih <= 120 ? 2 : ih <= 200 ? 1 : ih <= 330 ? 0.75 : 0.35;
    if (iw * it.scale > MAX_ITEM_WIDTH) it.scale = double(MAX_ITEM_WIDTH) / iw;
    it.text = it.label + "  " + std::to_string(iw) + "x" + std::to_string(ih);
    it.w = int(std::ceil(iw * it.scale));
    it.h = int(std::ceil(ih * it.scale));
    items.push_back(it);
  }

  {
    // Measuring text needs a context, and the real sheet doesn't exist yet. Font and size must
    // match those used for drawing below.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* m = cairo_create(scratch);
    cairo_select_font_face(m, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m, 11);
    for (auto& it : items) {
      cairo_text_extents_t ext;
      cairo_text_extents(m, it.text.c_str(), &ext);
      it.labelWidth = int(std::ceil(ext.x_advance));
    }
    cairo_destroy(m);
    cairo_surface_destroy(scratch);
  }

  // Shelf packing, row by row.
  int x = MARGIN, y = MARGIN, rowHeight = 0;
  for (auto& it : items) {
    const int boxW = std::max(it.w, it.labelWidth);
    // A box too wide even for an empty row stays at the margin, since wrapping there would gain no
    // room.
    if (x + boxW > SHEET_WIDTH - MARGIN && x > MARGIN) {
      x = MARGIN;
      y += rowHeight + MARGIN;
      rowHeight = 0;
    }
    it.x = x;
    it.y = y + LABEL_HEIGHT;
    x += boxW + MARGIN;
    rowHeight = std::max(rowHeight, it.h + LABEL_HEIGHT);
  }
  // Adds the row still open when the loop ends. With no items the sheet is 24 high and blank.
  const int height = y + rowHeight + MARGIN;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.25, 0.22, 0.22);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (const auto& it : items) {
    checkerboard(cr, it.x, it.y, it.w, it.h);
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    cairo_scale(cr, it.scale, it.scale);
    cairo_set_source_surface(cr, it.image, 0, 0);
    // The filter belongs to the source pattern, so it is set after the source. Nearest keeps
    // enlarged pixels sharp.
    cairo_pattern_set_filter(cairo_get_source(cr), it.scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 0.85);
    cairo_move_to(cr, it.x, it.y - 4);
    cairo_show_text(cr, it.text.c_str());
    cairo_surface_destroy(it.image);
  }
  cairo_destroy(cr);
  const bool ok = writeImageFile(sheet, out, error);
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace artgen
