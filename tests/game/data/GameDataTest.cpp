/*
 * Checks the shop item lookups, the number images cut from glyph strips, and the sorting of food
 * identifiers into sauces and animated toppings. The strips are replaced by generated ones in
 * which each column's colour is its own position, so a copied glyph can be traced to its source.
 * They are registered while the fixture builds the world, before a test asks for a number image.
 */
#include "game/data/DataFixture.h"
#include "data/FoodData.h"

namespace ph::datatest {
namespace {

// Strips whose every column is coloured by its own x, so a copied column can be traced back.
px::BitmapDataPtr tracedStrip(int width, int height) {
  // The low bits hold x and the top byte makes the pixel opaque, so column 0 still differs from a
  // blank pixel.
  auto strip = px::BitmapData::create(width, height, true, 0);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) strip->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(x));
  return strip;
}

class GameDataTest : public DataFixture {
 protected:
  // The fixture calls this while it creates the world and sets runtime just before. The widths
  // must cover the last glyph of each strip.
  void registerArt() override {
    runtime->library().addImage("ranktext_small", tracedStrip(390, 12));
    runtime->library().addImage("qualitytext", tracedStrip(335, 20));
  }
  GameData& data() { return *gm->gameData; }
};

TEST_F(GameDataTest, ShopLookups) {
  ASSERT_EQ(data().shopItems.size(), 17u);
  // Bonus indexes start at 1, so 17 is the last item. 0 and 18 are the nearest invalid ones and
  // give a null pointer.
  EXPECT_EQ(data().getUpgradeFromBonusIndex(1)->tag, "doorbell");
  EXPECT_EQ(data().getUpgradeFromBonusIndex(17)->tag, "furni_bust");
  for (int bad : {0, 18, -1, 1000}) { EXPECT_EQ(data().getUpgradeFromBonusIndex(bad), nullptr) << bad; }
  EXPECT_EQ(data().getUpgradeIndexFromTag("furni_window"), 16);
  EXPECT_EQ(data().getUpgradeIndexFromTag("doorbell"), 1);
  // Tags must match in full and in case: "timer" is only the end of "mediumtimer".
  EXPECT_EQ(data().getUpgradeIndexFromTag("timer"), -1);
  EXPECT_EQ(data().getUpgradeIndexFromTag("Doorbell"), -1);
  long long prices = 0;
  double waiting = 0;
  int inLobby = 0;
  for (const Upgrade& u : data().shopItems) {
    prices += u.price;
    waiting += u.waitingOffset;
    inLobby += u.inLobby;
    // rfind with position 0 tests for the prefix alone. The tag prefix and the lobby flag must
    // agree in both directions.
    EXPECT_EQ(u.inLobby, u.tag.rfind("furni_", 0) == 0) << u.tag;
    if (u.inLobby) { EXPECT_EQ("furni_" + u.lobbyClipName, u.tag); }
  }
  // Totals over the whole table, so a change to a single price or waiting offset shows up here.
  EXPECT_EQ(prices, 204000);
  EXPECT_DOUBLE_EQ(waiting, 39);
  EXPECT_EQ(inLobby, 12);
  EXPECT_EQ(data().getUpgradeFromBonusIndex(2)->tag, "mediumtimer");
  EXPECT_EQ(data().getUpgradeFromBonusIndex(3)->tag, "raretimer");
}

TEST_F(GameDataTest, TextSheetSizes) {
  // Widths add up glyph by glyph: in the small strip 1 is 23 wide and 12 is 63, so the 2 takes 40.
  // The suffix adds nothing to small numbers, but 35 columns to quality ones.
  const struct {
    const char* kind;
    double number;
    bool suffix;
    int width, height;
  } cases[] = {
      {"small", 1, false, 23, 12},   {"small", 12, false, 63, 12},  {"small", 55, true, 84, 12},
      {"small", 55, false, 84, 12},  {"quality", 95, true, 99, 20}, {"quality", 100, true, 119, 20},
      {"quality", 0, true, 68, 20},  {"quality", 7, false, 30, 20}, {"big", 7, false, 30, 20},
      {"small", -5, false, 43, 12},  {"small", 3.9, false, 38, 12},
  };
  for (const auto& c : cases) {
    auto bmp = data().getTextSheet(c.kind, c.number, c.suffix);
    ASSERT_TRUE(bmp && bmp->bitmapData) << c.kind << c.number;
    EXPECT_EQ(bmp->bitmapData->width(), c.width) << c.kind << " " << c.number;
    EXPECT_EQ(bmp->bitmapData->height(), c.height) << c.kind << " " << c.number;
    EXPECT_TRUE(bmp->smoothing);
  }
  // A huge number is capped rather than drawn metres wide.
  auto huge = data().getTextSheet("small", 1e300);
  // The limit is nine digits at 43 pixels, the width of the 9, which makes 387.
  EXPECT_LE(huge->bitmapData->width(), 43 * 9);
}

TEST_F(GameDataTest, TextSheetCopiesTheRightGlyphs) {
  // Row 1 is read and the alpha byte masked off, which leaves the source x.
  auto sourceColumn = [](const px::BitmapData& d, int x) { return int(d.getPixel32(x, 1) & 0xFFFFFF); };
  auto seven = data().getTextSheet("quality", 7, true);
  const px::BitmapData& d = *seven->bitmapData;
  EXPECT_EQ(sourceColumn(d, 0), 205);    // left edge of the 7
  EXPECT_EQ(sourceColumn(d, 29), 234);
  EXPECT_EQ(sourceColumn(d, 30), 300);   // the percent sign right after the 30-wide seven
  // 30 columns of the seven and 35 of the percent sign make 65, so column 64 is the last and comes
  // from the strip's last column.
  EXPECT_EQ(sourceColumn(d, 64), 334);
  auto rank = data().getTextSheet("small", 90);
  EXPECT_EQ(sourceColumn(*rank->bitmapData, 0), 347);  // the 9
  EXPECT_EQ(sourceColumn(*rank->bitmapData, 43), 0);   // then the 0
  // The zero begins at source column 0, whose colour bits equal those of an empty pixel. Only the
  // opaque alpha shows that the glyph was copied.
  EXPECT_EQ(rank->bitmapData->getPixel32(43, 0) >> 24, 0xFFu);
}

// Needs no game world, since both checks are static. Sauces and animated toppings do not overlap,
// and patties, buns, tomato and onion rings are neither.
TEST(FoodData, Kinds) {
  const struct {
    const char* id;
    bool sauce, animated;
  } cases[] = {{"ketchup", true, false}, {"mustard", true, false}, {"mayo", true, false},
               {"bbq", true, false},     {"awesome", true, false}, {"cheese", false, true},
               {"swiss", false, true},   {"pepperjack", false, true}, {"bacon", false, true},
               {"mushrooms", false, true}, {"jalapenos", false, true}, {"egg", false, true},
               {"tomato", false, false}, {"onionring", false, false}, {"patty", false, false},
               {"bun_heel", false, false}, {"bun_top", false, false}, {"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(FoodData::isSauce(c.id), c.sauce) << c.id;
    EXPECT_EQ(FoodData::isAnimatedTopping(c.id), c.animated) << c.id;
  }
}

}  // namespace
}  // namespace ph::datatest
