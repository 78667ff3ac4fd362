/*
 * Renders one customer's pictures and saves them as four PNGs: a sheet of large busts, a strip of
 * small walking figures, and a thumbnail for each of the met and unmet states. writeAll runs the
 * job: each draw function builds its own painter from the art name, draws on a new cairo surface
 * and hands that surface over, and writeAll then saves and destroys it. largeFrame supplies the
 * poses for both the large sheet and the thumbnails, so changing one of its frames can change a
 * thumbnail too.
 */
#include "CustomerSheets.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "CustomerLook.h"
#include "CustomerPainter.h"
#include "Registry.h"

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;

// Large-sheet frames in the order the game plays them: 0 arrival at the serving counter,
// 1 looking down at the burger, 2 at rest (the first picture while ordering), 3-4 overjoyed,
// 5-6 happy, 7-8 worried, 9-10 upset, 11-12 pissed, 13 and 15 talking, 14 done talking.
BustPose largeFrame(int frame) {
  // Starts from the resting face with the arms down; each case sets only what differs, so frame 2
  // and any number outside the list give the plain resting pose.
  BustPose p;
  FacePose& f = p.face;
  switch (frame) {
    case 0:
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::Smile;
      break;
    case 1:
      f.eyes = EyePose::LookDown;
      break;
    case 2:
      break;
    case 3:
      f.eyes = EyePose::Happy;
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::Grin;
      f.blush = true;
      p.arms = ArmPose::HalfUp;
      break;
    case 4:
      f.eyes = EyePose::Happy;
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::Grin;
      f.blush = true;
      f.sparkles = true;
      p.arms = ArmPose::Up;
      break;
    case 5:
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::Smile;
      f.blush = true;
      break;
    case 6:
      f.eyes = EyePose::Happy;
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::Smile;
      f.blush = true;
      p.arms = ArmPose::Wave;
      break;
    case 7:
      f.eyes = EyePose::Wide;
      f.brows = BrowPose::Worried;
      f.mouth = MouthPose::Closed;
      break;
    case 8:
      f.eyes = EyePose::Wide;
      f.brows = BrowPose::Worried;
      f.mouth = MouthPose::Wavy;
      f.sweat = true;
      p.arms = ArmPose::Clasped;
      break;
    case 9:
      f.brows = BrowPose::Angry;
      f.mouth = MouthPose::Frown;
      break;
    case 10:
      f.eyes = EyePose::Angry;
      f.brows = BrowPose::Angry;
      f.mouth = MouthPose::DeepFrown;
      p.arms = ArmPose::Crossed;
      break;
    case 11:
      f.eyes = EyePose::Angry;
      f.brows = BrowPose::Angry;
      f.mouth = MouthPose::Gritted;
      // Partly red here and fully red with steam in frame 12, so the anger grows while eyes,
      // brows, mouth and fists stay the same.
      f.redness = 0.55;
      p.arms = ArmPose::Fists;
      break;
    case 12:
      f.eyes = EyePose::Angry;
      f.brows = BrowPose::Angry;
      f.mouth = MouthPose::Gritted;
      f.redness = 1.0;
      f.steam = true;
      p.arms = ArmPose::Fists;
      break;
    case 13:
      f.mouth = MouthPose::TalkWide;
      break;
    case 14:
      f.mouth = MouthPose::Smile;
      break;
    case 15:
      f.brows = BrowPose::Raised;
      f.mouth = MouthPose::TalkMid;
      break;
    default:
      break;
  }
  return p;
}

// Reports a failure on stderr and returns false instead of stopping. The surface stays the
// caller's to destroy, and the target folder must already exist because cairo does not create it.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  cairo_status_t status = cairo_surface_write_to_png(surface, file.string().c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: could not write %s: %s\n", file.string().c_str(),
                 cairo_status_to_string(status));
    return false;
  }
  return true;
}

// A question mark for the customers not yet met.
void questionMark(cairo_t* cr, double cx, double cy, double size) {
  // The hook runs from the left over the top to the lower right, then straight down to the stem's
  // foot. It is built twice because cairo_stroke clears the path.
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - size * 0.3, size * 0.32, PI * 1.05, PI * 2.25);
    cairo_line_to(cr, cx, cy + size * 0.22);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  cairo_set_source_rgb(cr, 0.17, 0.11, 0.1);
  // The wide dark stroke goes first and the narrow light one on top. Widths of 0.3 and 0.16 leave
  // a rim of 0.07 of the size on each side, the same as the dot's radii of 0.15 and 0.08.
  cairo_set_line_width(cr, size * 0.3);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + size * 0.55, size * 0.15, 0, 2 * PI);
  cairo_fill(cr);
  path();
  cairo_set_source_rgb(cr, 0.99, 0.93, 0.7);
  cairo_set_line_width(cr, size * 0.16);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + size * 0.55, size * 0.08, 0, 2 * PI);
  cairo_fill(cr);
}

constexpr int LARGE_FRAMES = CustomerSheets::LARGE_FRAMES;
constexpr int LARGE_PER_ROW = CustomerSheets::LARGE_PER_ROW;
constexpr int SMALL_FRAMES = CustomerSheets::SMALL_FRAMES;
constexpr int THUMB_SIZE = CustomerSheets::THUMB_SIZE;

cairo_surface_t* drawLarge(const std::string& artName) {
  // Rounds up so that a partly filled last row still gets its space: 16 frames at 5 a row would
  // give (16 + 4) / 5 = 4 rows.
  const int rows = (LARGE_FRAMES + LARGE_PER_ROW - 1) / LARGE_PER_ROW;
  cairo_surface_t* surface = createSurface(CustomerPainter::BUST_W * LARGE_PER_ROW, CustomerPainter::BUST_H * rows);
  cairo_t* cr = cairo_create(surface);
  CustomerPainter painter(CustomerLook::forArtName(artName));
  for (int i = 0; i < LARGE_FRAMES; ++i) {
    // Save and restore undo the shift and the clip for each cell; otherwise the shifts would add
    // up and the clips would shrink to nothing.
    cairo_save(cr);
    cairo_translate(cr, (i % LARGE_PER_ROW) * CustomerPainter::BUST_W,
                    (i / LARGE_PER_ROW) * CustomerPainter::BUST_H);
    // The clip matters because the torso runs down to y 222 while a cell is 215 high, so it would
    // spill into the row below.
    cairo_rectangle(cr, 0, 0, CustomerPainter::BUST_W, CustomerPainter::BUST_H);
    cairo_clip(cr);
    painter.drawBust(cr, largeFrame(i));
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

// One row of walking frames. SMALL_FRAMES here comes from CustomerSheets, yet drawSmallFrame
// accepts only 0 to CustomerPainter::SMALL_FRAMES - 1, so the two constants must agree.
cairo_surface_t* drawSmall(const std::string& artName) {
  cairo_surface_t* surface = createSurface(CustomerPainter::FIGURE_W * SMALL_FRAMES, CustomerPainter::FIGURE_H);
  cairo_t* cr = cairo_create(surface);
  CustomerPainter painter(CustomerLook::forArtName(artName));
  for (int i = 0; i < SMALL_FRAMES; ++i) {
    cairo_save(cr);
    cairo_translate(cr, i * CustomerPainter::FIGURE_W, 0);
    cairo_rectangle(cr, 0, 0, CustomerPainter::FIGURE_W, CustomerPainter::FIGURE_H);
    cairo_clip(cr);
    painter.drawSmallFrame(cr, i);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

cairo_surface_t* drawThumb(const std::string& artName, bool met) {
  // Head and shoulders of the resting bust, drawn with heavier lines so that they survive
  // the shrinking.
  constexpr double CROP_X = 31, CROP_Y = -2, CROP = 168;
  cairo_surface_t* bust = createSurface(THUMB_SIZE, THUMB_SIZE);
  cairo_t* cr = cairo_create(bust);
  // Points are shifted first and scaled second, the reverse of the call order. Bust point (31, -2)
  // lands on the thumbnail's top left corner and (199, 166) on its bottom right; the centre line x
  // 115 becomes 84, half of 168, so the head sits in the middle.
  cairo_scale(cr, THUMB_SIZE / CROP, THUMB_SIZE / CROP);
  cairo_translate(cr, -CROP_X, -CROP_Y);
  CustomerPainter painter(CustomerLook::forArtName(artName));
  // A met customer smiles as in frame 14; the other uses the resting frame 2, with the arms down
  // in both. The outline is twice the default 3.0.
  painter.drawBust(cr, largeFrame(met ? 14 : 2), 6.0);
  cairo_destroy(cr);
  cairo_surface_flush(bust);
  if (met) return bust;

  // Someone not met yet: a dark shape with a question mark.
  cairo_surface_t* surface = createSurface(THUMB_SIZE, THUMB_SIZE);
  cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.24, 0.27, 0.38);
  // Only the bust's alpha counts as the mask, so its colours and face vanish and the flat dark
  // blue fills its outline.
  cairo_mask_surface(cr, bust, 0, 0);
  questionMark(cr, THUMB_SIZE * 0.5, THUMB_SIZE * 0.42, THUMB_SIZE * 0.36);
  cairo_destroy(cr);
  // Only the met branch returns the bust, so here it must be released once the mask has been
  // painted.
  cairo_surface_destroy(bust);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace

const std::vector<std::string>& CustomerSheets::artNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. writeAll puts a name unchanged into its file names, so a new spelling means new files.
  static const std::vector<std::string> names = {
      "Pimlo",         "Tilbo",    "Breem",   "Yelva",         "Pellima",      "Torvin",
      "Rusko",         "Brinn",    "Orvik",   "Triss",         "Barlo",        "Pesha",
      "Dugal",         "Gusmar",   "Haneto",  "Pirro",         "Quilla",       "Brisco",
      "Ewart",         "Minue",    "Ketti",   "Hesper",        "Oskel",        "BigOsmer",
      "Yorla",         "Dalbrook", "Pimsy",   "Orrin",         "Keela",        "Holm",
      "Ebba",          "Bastin",   "Tovah",   "Ulrin",         "Nessa",        "MaffeoVescari",
      "Mabsy",         "Quint",    "Nerys",   "Elvey",         "Quella",       "Bartel",
      "Dorrit",        "Gilm",     "Amsel",   "TavioVescari",  "Ondine",       "Haskel",
      "Snappet",       "Skiff",    "Zapkid",  "Lembo",         "CaptainVelka", "Nilo",
      "Branka",        "Hobb",     "Suvi",    "OrlennVescari", "GruntleFan",   "Gertla",
      "LittleFabrizo", "Odella",   "Zanzibo", "GrumboBelvin",  "Dovran",       "Selwa"};
  return names;
}

// Returns true only if all four files were written; one failure does not keep the others from
// being tried. Pimlo's large sheet, for example, becomes customers/customer_Pimlo_large.png, while
// _t1 is the met thumbnail and _t2 the unmet one.
bool CustomerSheets::writeAll(const std::string& artName, const std::filesystem::path& assetsDir) {
  const std::filesystem::path customers = assetsDir / "customers";
  const std::filesystem::path thumbs = assetsDir / "thumbs";
  const std::string stem = "customer_" + artName;
  bool ok = true;
  struct Output {
    cairo_surface_t* surface;
    std::filesystem::path file;
  };
  // All four pictures are drawn before the first is saved, so their surfaces are in memory
  // together.
  const Output outputs[] = {
      {drawLarge(artName), customers / (stem + "_large.png")},
      {drawSmall(artName), customers / (stem + "_small.png")},
      {drawThumb(artName, true), thumbs / (stem + "_t1.png")},
      {drawThumb(artName, false), thumbs / (stem + "_t2.png")},
  };
  for (const Output& out : outputs) {
    // writePng must stand left of &&: with ok first, one failure would skip writing the remaining
    // files.
    ok = writePng(out.surface, out.file) && ok;
    cairo_surface_destroy(out.surface);
  }
  return ok;
}

}  // namespace artgen
