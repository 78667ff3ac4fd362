// Every shared sprite sheet the game loads at start-up, as the game's own table lists it: its
// file, its size (one row of equal frames) and its entry in the library's image table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "AssetFiles.h"
#include "managers/BitmapManager.h"
#include "models/CachedBitmapSheet.h"

namespace ph {
// Found by gtest through the row's namespace.
void PrintTo(const BitmapManager::SheetRow& row, std::ostream* os) { *os << row.name; }
}  // namespace ph

namespace {

using SheetRow = ph::BitmapManager::SheetRow;

// The game cuts a one-row sheet into as many frames as its file holds; where it reads more
// than its table declares, this is how many it reads.
const std::map<std::string, int> FRAMES_READ_BEYOND_DECLARED = {
    {"build_finished_bin_sheet", 5},
    {"build_trash_bin_sheet", 5},
    {"fireworks_sheet", 14},
};

int framesInFile(const SheetRow& row) {
  auto more = FRAMES_READ_BEYOND_DECLARED.find(row.name);
  return more == FRAMES_READ_BEYOND_DECLARED.end() ? row.declared : more->second;
}

// Frames that show nothing on purpose.
bool meantEmpty(const std::string& sheet, int frame) {
  return sheet == "burger_grease_sheet" && frame == 0;  // a slot without grease
}

// The file the game reads, below the assets folder.
std::string fileOf(const SheetRow& row) {
  const std::string url = ph::CachedBitmapSheet(row.name).fileUrl();
  return url.substr(url.find('/') + 1);
}

class SharedSheet : public ::testing::TestWithParam<SheetRow> {};

TEST_P(SharedSheet, FileHoldsItsFramesInOneRow) {
  const SheetRow& row = GetParam();
  const auto image = arttest::loadImage(fileOf(row));
  ASSERT_TRUE(image) << fileOf(row) << " is missing or unreadable";
  EXPECT_EQ(image->w, row.width * framesInFile(row));
  EXPECT_EQ(image->h, row.height);
}

TEST_P(SharedSheet, EveryFrameHasPaint) {
  const SheetRow& row = GetParam();
  const auto image = arttest::loadImage(fileOf(row));
  ASSERT_TRUE(image);
  for (int f = 0; f < framesInFile(row) && (f + 1) * row.width <= image->w; ++f) {
    if (meantEmpty(row.name, f)) continue;
    EXPECT_GT(arttest::paintedPixels(image.get(), f * row.width, 0, row.width, row.height), 0)
        << row.name << " frame " << f << " is empty";
  }
}

TEST_P(SharedSheet, LibraryListsItByName) {
  const SheetRow& row = GetParam();
  const auto& images = arttest::library().value("images", nlohmann::json::object());
  ASSERT_TRUE(images.contains(row.name)) << row.name;
  EXPECT_EQ(images[row.name], fileOf(row));
}

INSTANTIATE_TEST_SUITE_P(Table, SharedSheet,
                         ::testing::ValuesIn(ph::BitmapManager::sharedSheets().begin(),
                                             ph::BitmapManager::sharedSheets().end()),
                         [](const ::testing::TestParamInfo<SheetRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(SharedSheetTable, HoldsAllSheets) { EXPECT_EQ(ph::BitmapManager::sharedSheets().size(), 117u); }

TEST(SharedSheetTable, FramesReadBeyondTheDeclaredCountAreOfSheetsInIt) {
  const auto table = ph::BitmapManager::sharedSheets();
  for (const auto& [name, frames] : FRAMES_READ_BEYOND_DECLARED) {
    auto row = std::find_if(table.begin(), table.end(), [&](const SheetRow& r) { return name == r.name; });
    ASSERT_NE(row, table.end()) << name;
    EXPECT_GT(frames, row->declared) << name;
  }
}

}  // namespace
