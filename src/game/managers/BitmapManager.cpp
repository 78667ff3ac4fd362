/*
 * Creates the shared sprite sheets from a fixed table, loads them in a chain and finds them by
 * name. The constructor makes one sheet object per row. setupSpriteBitmaps() starts the chain, in
 * which loadNextSheet() passes itself as the callback of each sheet, with sheetsRendered as the
 * cursor, until the table is used up and the game module is told. Lookups search the same list, so
 * they find a sheet as soon as the manager is built, whether or not it has been loaded.
 */
#include "managers/BitmapManager.h"

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"

namespace ph {

namespace {

using SheetRow = BitmapManager::SheetRow;

// Each row gives name, frame width, frame height and number of frames: timer_rare_sheet has ten
// frames of 59 by 59. Names must be unique, because a lookup stops at the first match and a second
// row of the same name would be loaded but never found.
const SheetRow SHARED_SHEETS[] = {
    {"burger_bottom_sheet", 88, 24, 9},
    {"burger_top_sheet", 88, 48, 9},
    {"burger_grease_sheet", 95, 53, 7},
    {"timer_range_sheet", 20, 14, 5},
    {"timer_flipmeter_sheet", 17, 9, 8},
    {"timer_flipcircle_sheet", 19, 19, 1},
    {"timer_dial_sheet", 4, 14, 1},
    {"timer_bg_sheet", 29, 32, 5},
    {"build_bin_glass_sheet", 93, 51, 1},
    {"build_bin_door_sheet", 97, 60, 1},
    {"build_bin_sheet", 103, 107, 1},
    {"build_finished_bin_sheet", 102, 51, 1},
    {"build_trash_bin_sheet", 102, 51, 1},
    {"dovran_takeorder_sheet", 183, 189, 5},
    {"selwa_takeorder_sheet", 183, 189, 5},
    {"workers_peek_sheet", 82, 149, 2},
    {"dovran_stand_sheet", 104, 176, 13},
    {"selwa_stand_sheet", 104, 176, 13},
    {"dovran_levelup_sheet", 170, 178, 1},
    {"selwa_levelup_sheet", 170, 178, 1},
    {"build_bbq", 47, 70, 1},
    {"build_ketchup", 47, 70, 1},
    {"build_mustard", 47, 70, 1},
    {"build_mayo", 47, 70, 1},
    {"build_awesome", 47, 70, 1},
    {"build_onion", 79, 39, 1},
    {"build_tomato", 81, 40, 1},
    {"build_lettuce", 87, 42, 1},
    {"build_pickle", 84, 29, 1},
    {"build_onionring", 79, 39, 1},
    {"build_bun_heel", 92, 48, 1},
    {"build_bun_top", 91, 51, 1},
    {"build_sauce_bbq", 101, 99, 16},
    {"build_sauce_ketchup", 101, 99, 16},
    {"build_sauce_mustard", 101, 99, 16},
    {"build_sauce_mayo", 101, 99, 16},
    {"build_sauce_awesome", 101, 99, 16},
    {"build_cheese", 101, 99, 13},
    {"build_swiss", 101, 99, 13},
    {"build_pepperjack", 101, 99, 13},
    {"build_mushrooms", 101, 99, 13},
    {"build_bacon", 101, 99, 13},
    {"build_jalapenos", 101, 99, 13},
    {"build_egg", 101, 99, 13},
    {"build_foodtray_sheet", 226, 89, 1},
    {"build_foodticket_sheet", 64, 118, 1},
    {"order_backdrop_sheet", 640, 320, 4},
    {"order_tipjar_sheet", 60, 82, 9},
    {"order_star_sheet", 18, 18, 12},
    {"order_seal_sheet", 21, 21, 3},
    {"order_largeseal_sheet", 132, 133, 3},
    {"order_coin_sheet", 17, 21, 2},
    {"timer_rare_sheet", 59, 59, 10},
    {"timer_medium_sheet", 59, 59, 10},
    {"timer_welldone_sheet", 59, 59, 10},
    {"grill_timer_shadow", 34, 13, 1},
    {"timer_bubble_sheet", 52, 33, 2},
    {"hud_grillalert_sheet", 50, 25, 12},
    {"hud_doorbell_sheet", 50, 25, 12},
    {"fireworks_sheet", 76, 84, 1},
    {"ticket_awesome1_sheet", 45, 24, 1},
    {"ticket_awesome2_sheet", 16, 4, 1},
    {"ticket_bacon1_sheet", 45, 24, 1},
    {"ticket_bacon2_sheet", 16, 4, 1},
    {"ticket_bbq1_sheet", 45, 24, 1},
    {"ticket_bbq2_sheet", 16, 4, 1},
    {"ticket_bun_heel1_sheet", 45, 24, 1},
    {"ticket_bun_heel2_sheet", 16, 4, 1},
    {"ticket_bun_top1_sheet", 45, 24, 1},
    {"ticket_bun_top2_sheet", 16, 4, 1},
    {"ticket_cheese1_sheet", 45, 24, 1},
    {"ticket_cheese2_sheet", 16, 4, 1},
    {"ticket_ketchup1_sheet", 45, 24, 1},
    {"ticket_ketchup2_sheet", 16, 4, 1},
    {"ticket_lettuce1_sheet", 45, 24, 1},
    {"ticket_lettuce2_sheet", 16, 4, 1},
    {"ticket_mayo1_sheet", 45, 24, 1},
    {"ticket_mayo2_sheet", 16, 4, 1},
    {"ticket_medium1_sheet", 81, 24, 1},
    {"ticket_medium2_sheet", 16, 4, 1},
    {"ticket_mushrooms1_sheet", 45, 24, 1},
    {"ticket_mushrooms2_sheet", 16, 4, 1},
    {"ticket_mustard1_sheet", 45, 24, 1},
    {"ticket_mustard2_sheet", 16, 4, 1},
    {"ticket_onion1_sheet", 45, 24, 1},
    {"ticket_onion2_sheet", 16, 4, 1},
    {"ticket_onionring1_sheet", 45, 24, 1},
    {"ticket_onionring2_sheet", 16, 4, 1},
    {"ticket_pepperjack1_sheet", 45, 24, 1},
    {"ticket_pepperjack2_sheet", 16, 4, 1},
    {"ticket_pickle1_sheet", 45, 24, 1},
    {"ticket_pickle2_sheet", 16, 4, 1},
    {"ticket_rare1_sheet", 81, 24, 1},
    {"ticket_rare2_sheet", 16, 4, 1},
    {"ticket_swiss1_sheet", 45, 24, 1},
    {"ticket_swiss2_sheet", 16, 4, 1},
    {"ticket_tomato1_sheet", 45, 24, 1},
    {"ticket_tomato2_sheet", 16, 4, 1},
    {"ticket_welldone1_sheet", 81, 24, 1},
    {"ticket_welldone2_sheet", 16, 4, 1},
    {"ticket_jalapenos1_sheet", 45, 24, 1},
    {"ticket_jalapenos2_sheet", 16, 4, 1},
    {"ticket_egg1_sheet", 45, 24, 1},
    {"ticket_egg2_sheet", 16, 4, 1},
    {"ticket_big_sheet", 89, 221, 1},
    {"ticket_small1_sheet", 20, 39, 1},
    {"ticket_small2_sheet", 20, 39, 1},
    {"ticket_small3_sheet", 20, 39, 1},
    {"ticket_small4_sheet", 20, 39, 1},
    {"ticket_small5_sheet", 20, 39, 1},
    {"ticket_small6_sheet", 20, 39, 1},
    {"ticket_small7_sheet", 20, 39, 1},
    {"ticket_small8_sheet", 20, 39, 1},
    {"ticket_redcover_sheet", 83, 24, 1},
    {"ticket_redcovertop_sheet", 59, 24, 1},
    {"ticket_whitecover_sheet", 83, 24, 1},
    {"ticket_number_sheet", 192, 24, 1},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run. Its length comes from
// the array, so a new row needs no count changed here.
std::span<const BitmapManager::SheetRow> BitmapManager::sharedSheets() { return SHARED_SHEETS; }

BitmapManager::BitmapManager(GameModule& game) : gameObj(game) {
  for (const SheetRow& row : sharedSheets()) {
    // Each sheet is allocated on its own, so its address stays the same while the vector grows.
    cachedSheets.push_back(std::make_unique<CachedBitmapSheet>(row.name, row.width, row.height,
                                                               CachedBitmapSheet::ONE_ROW, std::nullopt, row.declared));
  }
}

// The sheets go with the manager, so a pointer from getCachedSheet() must not be used after this.
BitmapManager::~BitmapManager() = default;

// Call this only while no chain is running: two chains would advance the same sheetsRendered.
void BitmapManager::setupSpriteBitmaps() {
  // The clock is read before the prefetch, so the time reported at the end covers that as well.
  startBitmapTime = gameObj.runtime.nowMs();
  sheetsRendered = 0;
  // The files are decoded ahead on worker threads; the chain below still takes them one by
  // one, in table order, each on a later turn of the loop.
  std::vector<std::string> files;
  for (const auto& sheet : cachedSheets) files.push_back(sheet->fileUrl());
  gameObj.runtime.prefetchImages(files);
  loadNextSheet();
}

// One step of the chain. With two sheets it runs three times: the first two calls start sheets 0
// and 1, and the third finds the cursor at 2 and finishes.
void BitmapManager::loadNextSheet() {
  if (sheetsRendered < static_cast<int>(cachedSheets.size())) {
    CachedBitmapSheet& sheet = *cachedSheets[sheetsRendered];
    // The cursor moves on before the sheet is started, because the callback uses it to pick the
    // next one. Even a callback made from inside setupBitmaps() would go on with the right sheet.
    ++sheetsRendered;
    // The callback holds a plain this, so the manager has to stay alive until the chain has ended.
    sheet.setupBitmaps([this] { loadNextSheet(); });
    // The message advances once per sheet, after its loading was started and not when it is done.
    gameObj.cyclePreloadMessage();
    return;
  }
  // Memory is owned explicitly; there is no collector to hint here.
  gameObj.finishedPreloadingImages();
  // This runs after finishedPreloadingImages() has returned, so the time spent in that call is
  // included.
  Tracer::info("Time to create Sprite Bitmaps: " +
               StringUtility::numberText(gameObj.runtime.nowMs() - startBitmapTime) + " ms.");
}

// A linear search for the exact name. The manager keeps ownership of the sheet, so callers must
// not delete it.
CachedBitmapSheet* BitmapManager::getCachedSheet(const std::string& name) const {
  for (const auto& sheet : cachedSheets) {
    if (sheet->sheetName == name) return sheet.get();
  }
  return nullptr;
}

// Each call creates a separate bitmap object. The frame number is handed on to the sheet without a
// check here.
px::BitmapPtr BitmapManager::getNewBitmap(const std::string& name, int frame) const {
  CachedBitmapSheet* sheet = getCachedSheet(name);
  if (!sheet) return nullptr;
  return px::make<px::Bitmap>(sheet->getBitmapData(frame), px::PixelSnapping::Auto, true);
}

}  // namespace ph
