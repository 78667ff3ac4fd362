// The notice that progress can't be saved: a small cream ticket with a red warning badge,
// laid over the top of whatever screen is up. The clip that places it and its two texts is
// art/symbols/notices.json.
#include <cmath>

#include "Paint.h"
#include "Registry.h"

namespace {

using namespace artgen;
namespace pal = artgen::palette;

void saveFailedPanel(cairo_t* cr, int w, int h) {
  // A soft shadow, then the ticket with a red band down its left edge.
  roundedRect(cr, 3, 4, w - 5, h - 5, 8);
  setColour(cr, pal::INK, 0.3);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 5, h - 5, 8);
  fillOutline(cr, pal::PAPER, 2);
  cairo_save(cr);
  roundedRect(cr, 1.5, 1.5, w - 5, h - 5, 8);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 46, h);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 46, 3);
  cairo_line_to(cr, 46, h - 5);
  setColour(cr, pal::INK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The badge: a white disc with a bold red "!" and a highlight.
  const double cx = 24, cy = (h - 3) / 2.0, r = 14;
  ellipse(cr, cx, cy, r, r);
  fillOutline(cr, pal::WHITE, 1.8);
  highlight(cr, cx, cy, r - 2, r - 2, 0.5);
  roundedRect(cr, cx - 2.4, cy - 9, 4.8, 11.5, 2.4);
  setColour(cr, pal::DINER_RED);
  cairo_fill(cr);
  ellipse(cr, cx, cy + 6.5, 2.6, 2.6);
  cairo_fill(cr);
}

}  // namespace

ARTGEN_IMAGE("save_failed_panel", 300, 58, saveFailedPanel);
