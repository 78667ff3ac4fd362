/*
 * Builds still scenes on a headless stage, at two device pixels a logical unit, for tests to
 * measure or save as pictures. The constructor makes a scaled root with a stage layer and an
 * overlay; lobby and takeOrder add clips to the first, hud to the second, and openZoomRow and hint
 * then work on the clip that hud returned. Edge-bound parts take their x from left_ and right_,
 * the logical edges of the view, set once in the constructor. No call clears an earlier scene, so
 * scenes pile up on one object, and preview and closeUp capture whatever has been composed by
 * then.
 */
#include "FloorScenes.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "AssetFiles.h"
#include "platform/BitmapData.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"

namespace arttest {

namespace {

// Gives null for an empty pointer or an object that holds no children. The result owns nothing, so
// it is good only while the display object lives.
px::Container* container(const px::DisplayObjectPtr& o) { return dynamic_cast<px::Container*>(o.get()); }

// Null when the path finds nothing or finds something other than a clip; unlike container, the
// result shares ownership.
px::ClipPtr clipAt(const px::ClipPtr& from, const std::string& path) {
  return std::dynamic_pointer_cast<px::Clip>(from->findByPath(path));
}

}  // namespace

FloorScenes::FloorScenes(int visibleWidth) {
  const int deviceWidth = visibleWidth * 2;
  headless_ = std::make_unique<px::sdl::Headless>(deviceWidth, 640, assetsDir());
  // The 480-unit area stays centred and extra width is split between the sides. For 640 units
  // left_ is -80 and right_ 560; the root then sits at device x 160, so logical -80 lands on 0 and
  // 560 on 1280.
  left_ = -(visibleWidth - 480) / 2.0;
  right_ = 480 - left_;
  root_ = px::make<px::Container>();
  root_->scaleX = root_->scaleY = 2;
  root_->x = (deviceWidth - 960) / 2.0;
  gameStage = px::make<px::Container>();
  gameOverlay = px::make<px::Container>();
  root_->addChild(gameStage);
  root_->addChild(gameOverlay);
  headless_->stage().addChild(root_);
}

// Both strings are pasted into JSON text unescaped, so neither may hold a quote or a backslash.
void FloorScenes::addImage(const std::string& name, const std::string& path) {
  headless_->runtime().library().loadJson("{\"images\": {\"" + name + "\": \"" + path + "\"}}", assetsDir());
}

// One frame of a sheet cut row by row from the top left, as the game's sheets are.
px::DisplayObjectPtr FloorScenes::sheetFrame(const std::string& image, int frame, int w, int h, int perRow) {
  // A missing sheet is not an error here: the caller still gets a blank bitmap of the cell's size,
  // never null.
  auto sheet = headless_->runtime().library().image(image);
  auto data = px::BitmapData::create(w, h, true, 0);
  if (sheet) {
    // The sheet's own width limits the columns, and the floor of 1 avoids dividing by zero when
    // the sheet is narrower than a cell. With 8 columns of 230 by 215 cells, frame 13 is column 5
    // of row 1, read from (1150, 215).
    const int columns = std::max(1, std::min(perRow, sheet->width() / w));
    data->copyPixels(*sheet, {double(frame % columns * w), double(frame / columns * h), double(w), double(h)}, {0, 0});
  }
  auto bitmap = px::make<px::Bitmap>(data);
  bitmap->smoothing = true;
  return bitmap;
}

px::ClipPtr FloorScenes::lobby(const std::set<std::string>& furniture, int customers, bool ribbon) {
  auto& lib = headless_->runtime().library();
  auto clip = lib.create("orderScreenMC");
  clip->x = left_;
  gameStage->addChild(clip);

  // The backdrop, drawn once with the bought furniture, as the lobby does at the day's start
  // (here at the device's two pixels a unit, so the preview shows the art's own detail).
  auto backdrop = lib.create("orderScreenBackdropMC");
  // Visibility has to be settled before the draw below, which flattens the furniture into the
  // picture.
  if (auto furni = std::dynamic_pointer_cast<px::Container>(backdrop->findByPath("furniclip")))
    for (const auto& piece : furni->children()) piece->visible = furniture.count(piece->name) > 0;
  const px::Rect b = backdrop->getBounds(backdrop.get());
  auto data = px::BitmapData::create(int(b.width * 2), int(b.height * 2), false, 0xFFFFFFFF);
  // Drawn at scale 2 with no offset, so the art must start at its own origin. The bitmap's 0.5
  // scale brings it back to logical size: 640 units become 1280 pixels and show as 640 again.
  data->draw(*backdrop, px::Matrix::compose(0, 0, 2, 2, 0), true);
  auto bitmap = px::make<px::Bitmap>(data);
  bitmap->smoothing = true;
  bitmap->scaleX = bitmap->scaleY = 0.5;
  container(clip->findByPath("bgholder"))->addChild(bitmap);
  if (auto r = clip->findByPath("ribbon")) r->visible = ribbon;

  const char* names[] = {"Triss", "Brinn", "Orvik", "Tilbo", "Yelva", "Pellima", "Breem", "Rusko", "Torvin"};
  for (const char* n : names) addImage(std::string("preview_small_") + n, std::string("customers/customer_") + n + "_small.png");
  int next = 0;
  auto figure = [&](int frame) {
    const std::string n = names[next++ % 9];
    return sheetFrame("preview_small_" + n, frame, 115, 200);
  };
  auto orderLine = container(clip->findByPath("orderline_holder"));
  auto waitLine = container(clip->findByPath("waitline_holder"));
  auto leaveLine = container(clip->findByPath("leaveline_holder"));
  for (int i = 0; i < customers; ++i) {
    auto f = figure(i % 3);
    f->x = 105 + 85 * i;
    f->y = 150 + (i % 2) * 2;
    // Inserting at index 0 puts each later customer behind the earlier ones, so the head of the
    // line overlaps those who follow.
    orderLine->addChildAt(f, 0);
  }
  for (int i = 0; i < customers; ++i) {
    auto f = figure((i + 1) % 3);
    f->x = 141 + 85 * i;
    f->y = 65;
    waitLine->addChildAt(f, 0);
  }
  if (customers > 0) {
    auto f = figure(4);
    // Mirroring flips the figure about its own origin, so it extends to the left of x. The added
    // 115, its width, keeps its left edge at 310.
    f->scaleX = -1;
    f->x = 140 + 115 + 170;
    f->y = 180 + 1;
    leaveLine->addChild(f);
  }
  auto worker = sheetFrame("workers_peek_sheet", 0, 82, 149);
  worker->x = -12;
  worker->y = 152;
  orderLine->addChild(worker);

  // The clip itself was moved to left_, so this shift cancels it and the signs stay at logical 0
  // for any view width.
  for (const char* s : {"opensign", "closedsign"})
    if (auto sign = clip->findByPath(s)) sign->x = -left_;
  if (auto bubble = clipAt(clip, "takeorder_btn")) bubble->visible = customers > 0;
  return clip;
}

px::ClipPtr FloorScenes::takeOrder(bool closer) {
  auto& lib = headless_->runtime().library();
  auto clip = lib.create("takeOrderScreenMC");
  gameStage->addChild(clip);
  auto backdrop = sheetFrame("order_backdrop_sheet", 0, 640, 320);
  // 640 units from -80 reach 560, which covers the widest view.
  backdrop->x = -80;
  clip->addChildAt(backdrop, 0);
  const std::string who = closer ? "Tilbo" : "Triss";
  addImage("preview_large", "customers/customer_" + who + "_large.png");
  auto portrait = sheetFrame("preview_large", 13, 230, 215, 8);
  portrait->x = 180;
  portrait->y = 30;
  container(clip->findByPath("customerholder"))->addChild(portrait);
  clip->findByPath("customerholder")->y = 2;
  if (auto name = std::dynamic_pointer_cast<px::TextField>(clip->findByPath("name_txt"))) name->setText(who);
  auto bubble = clipAt(clip, "bubble");
  if (bubble) {
    bubble->gotoAndStop(closer ? 2 : 1);
    auto item = sheetFrame("build_cheese", 12, 101, 99);
    // Centres the 101 by 99 picture on (55, 45) in the bubble.
    item->x = 55 - 101 / 2.0;
    item->y = 45 - 99 / 2.0;
    bubble->addChild(item);
  }
  // All five stars are added, but only the first three show, at x 241, 263 and 285.
  for (int k = 0; k < 5; ++k) {
    auto star = sheetFrame("order_star_sheet", k < 3 ? 2 : 0, 18, 18);
    star->x = 241 + 22 * k;
    star->y = 266;
    star->visible = k < 3;
    clip->addChild(star);
  }
  auto seal = sheetFrame("order_seal_sheet", 1, 21, 21);
  seal->x = 360;
  seal->y = 265;
  clip->addChild(seal);
  auto worker = sheetFrame("dovran_takeorder_sheet", 1, 183, 189);
  worker->x = -4;
  worker->y = 131;
  clip->addChild(worker);
  return clip;
}

// Returns the left edge of a button centred 114 + g/2 left of the middle; muteX mirrors it. In a
// 640 view g is 123, so a 40-wide button gives 44.5, rounded to 45, and muteX gives 395.5, rounded
// to 396.
double FloorScenes::pauseX(double width) const {
  const double w = right_ - left_;
  const int g = int(w / 2 - 197);
  return std::round(240 - 114 - g / 2.0 - width / 2);
}
double FloorScenes::muteX(double width) const {
  const double w = right_ - left_;
  const int g = int(w / 2 - 197);
  return std::round(240 + 114 + g / 2.0 - width / 2);
}
// The distance is cut to a whole number before halving, so the result may end in .5. A 640 view
// gives d = 212, hence 134 here and 346 for markerBuildX.
double FloorScenes::markerOrderX() const {
  const int d = int((right_ - left_) / 2 - 108);
  return 240 - d / 2.0;
}
double FloorScenes::markerBuildX() const {
  const int d = int((right_ - left_) / 2 - 108);
  return 240 + d / 2.0;
}

px::ClipPtr FloorScenes::hud(const std::string& station, int tickets) {
  auto& lib = headless_->runtime().library();
  auto clip = lib.create("hudMC");
  clip->mouseEnabled = false;
  gameOverlay->addChild(clip);
  // Most lookups below are dereferenced unchecked, so the library's clip must hold these names.
  auto part = [&](const std::string& p) { return clip->findByPath(p); };
  part("station_left_btn")->x = left_;
  part("station_right_btn")->x = right_;
  part("ticket_left_btn")->x = left_;
  part("ticket_right_btn")->x = right_;
  part("sidetray")->x = right_;
  part("toppanel/inside/hilitearrow")->visible = false;
  part("zoomholder")->visible = false;
  for (const char* b : {"pause_btn", "mute_btn", "unmute_btn"}) {
    auto o = part(b);
    o->x = std::string(b) == "pause_btn" ? pauseX(o->width()) : muteX(o->width());
  }
  part("unmute_btn")->visible = false;
  part("point_order")->x = markerOrderX();
  part("point_build")->x = markerBuildX();

  // Station buttons, markers and highlight as the HUD sets them for its station.
  auto left = clipAt(clip, "station_left_btn"), rightBtn = clipAt(clip, "station_right_btn");
  // Any other station leaves the marker empty: every marker goes to frame 2, the highlight goes
  // far off the view and both station buttons hide.
  const std::string marker = station == "order" || station == "grill" || station == "build" ? "point_" + station : "";
  for (const char* m : {"point_order", "point_grill", "point_build"}) clipAt(clip, m)->gotoAndStop(marker == m ? 1 : 2);
  // Reads the marker's position, so it must follow the lines that place the outer markers.
  part("hilite")->x = marker.empty() ? -10000 : part(marker)->x;
  left->visible = station == "grill" || station == "build";
  rightBtn->visible = station == "order" || station == "grill";
  // Each button's frame names its neighbouring station: at the grill, left shows order and right
  // shows build.
  left->gotoAndStop(station == "build" ? "grill" : "order");
  rightBtn->gotoAndStop(station == "grill" ? "build" : "grill");

  // Tickets: the rail pictures, and the last ticket on the hanger with its rows drawn.
  auto inside = container(part("toppanel/inside"));
  const char* rows[] = {"bun_heel", "medium", "cheese", "lettuce", "tomato", "bun_top"};
  for (int n = 1; n <= tickets; ++n) {
    auto small = sheetFrame("ticket_small" + std::to_string(n) + "_sheet", 0, 20, 39);
    // sheetFrame made this picture afresh, so painting rows on it leaves the library's sheet
    // alone.
    auto smallData = std::dynamic_pointer_cast<px::Bitmap>(small)->bitmapData;
    for (int i = 0; i < 6; ++i) {
      auto row = lib.image(std::string("ticket_") + rows[i] + "2_sheet");
      // Rows stack upward from the heel at y 33 to the top bun at 13.
      if (row) smallData->copyPixels(*row, {0, 0, 16, 4}, {2, 33.0 - 4 * i}, true);
    }
    small->x = 27 + (n - 1) * 22;
    small->y = n == tickets ? 33 : 30;
    inside->addChild(small);
  }
  if (tickets > 0) {
    auto arrow = part("toppanel/inside/hilitearrow");
    arrow->visible = true;
    arrow->x = 27 + (tickets - 1) * 22;
    // The tickets were added after the arrow, so it is moved to the last index to lie over them.
    inside->setChildIndex(arrow.get(), inside->numChildren() - 1);
    auto ticket = bigTicket(tickets);
    ticket->x = -50;
    ticket->y = 153;
    container(part("sidetray"))->addChild(ticket);
  }
  return clip;
}

// A large ticket as the game draws it (rows, number), its anchor 44 from the left and 110
// from the top.
px::ContainerPtr FloorScenes::bigTicket(int number) {
  auto& lib = headless_->runtime().library();
  const char* rows[] = {"bun_heel", "medium", "cheese", "lettuce", "tomato", "bun_top"};
  auto big = lib.image("ticket_big_sheet");
  // Cloned because the rows and number are painted straight onto it; the library's sheet must stay
  // blank for the next ticket.
  auto data = big ? big->clone() : px::BitmapData::create(89, 221);
  // Gives 3 to 6 layers, never more than the rows table holds. Ticket 1 has 4: heel, medium,
  // cheese and, forced as the last, the top bun, at y 194, 170, 146 and 122.
  const int layers = 3 + number % 4;
  for (int i = 0; i < layers; ++i) {
    auto row = lib.image(std::string("ticket_") + (i == layers - 1 ? "bun_top" : rows[i]) + "1_sheet");
    if (row) data->copyPixels(*row, row->rect(), {4, 194.0 - 24 * i}, true);
  }
  if (auto numbers = lib.image("ticket_number_sheet"))
    data->copyPixels(*numbers, {double(number - 1) * 24, 0, 24, 24}, {61, 2}, true);
  auto ticket = px::make<px::Container>();
  auto bitmap = px::make<px::Bitmap>(data);
  bitmap->smoothing = true;
  bitmap->x = -44;
  bitmap->y = -110;
  ticket->addChild(bitmap);
  return ticket;
}

void FloorScenes::openZoomRow(const px::ClipPtr& hudClip, int tickets) {
  hudClip->findByPath("toppanel")->y = 0;
  hudClip->findByPath("toppanel/inside")->y = -90;
  // Every ticket leaves the hanger for the row.
  auto tray = container(hudClip->findByPath("sidetray"));
  // Runs backwards so that a removal doesn't shift the children still to be checked.
  for (int i = tray->numChildren() - 1; i >= 0; --i)
    if (tray->getChildAt(i)->name != "hanger") tray->removeChildAt(i);
  auto row = container(hudClip->findByPath("zoomholder"));
  row->visible = true;
  const double total = 95.0 * tickets, view = right_ - left_;
  // A row that fits is centred: 3 tickets take 285 of 640 units, leaving 177.5 each side. From 7
  // tickets, 665 units, it starts 6 from the left edge and runs off the right.
  const double margin = total < view ? (view - total) / 2 : 6;
  for (int i = 0; i < tickets; ++i) {
    auto t = bigTicket(i + 1);
    t->x = margin + left_ + 89 / 2.0 + 95 * i;
    t->y = 153;
    row->addChild(t);
  }
}

px::ClipPtr FloorScenes::hint(const px::ClipPtr& hudClip, const std::string& label) {
  auto clip = headless_->runtime().library().create("trainingMC");
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  hudClip->addChild(clip);
  clip->gotoAndStop(label);
  // Looked up after the jump to the label, and a label may lack either finger.
  if (auto f = clip->findByPath("finger_left")) f->x = left_;
  if (auto f = clip->findByPath("finger_right")) f->x = right_;
  return clip;
}

bool FloorScenes::preview(const std::string& name) {
  const char* dir = std::getenv("PATTYHAUS_ART_PREVIEW");
  // An unset or empty variable means no preview, so false is no failure by itself. A folder that
  // can't be created throws instead.
  if (!dir || !*dir) return false;
  std::filesystem::create_directories(dir);
  headless_->stepFrames(1);
  return headless_->screenshot((std::filesystem::path(dir) / (name + ".png")).string());
}

bool FloorScenes::closeUp(const std::string& name, double x, double y, double units) {
  const double sx = root_->scaleX, ox = root_->x, oy = root_->y;
  // On a stage 1280 wide, 160 units give scale 8; x = 100 then puts the root at -800, so units 100
  // to 260 fill the width. The old scale and position are put back afterwards, so later
  // measurements are unaffected.
  const double scale = headless_->stage().stageWidth() / units;
  root_->scaleX = root_->scaleY = scale;
  root_->x = -x * scale;
  root_->y = -y * scale;
  const bool written = preview(name);
  root_->scaleX = root_->scaleY = sx;
  root_->x = ox;
  root_->y = oy;
  return written;
}

}  // namespace arttest
