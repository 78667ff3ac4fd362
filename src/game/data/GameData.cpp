/*
 * Holds the shop's list of upgrades and draws numbers as pictures from digit strips. Upgrades are
 * addressed by a bonus index, which is their position in the list counted from 1, and the two
 * lookups convert between that index, the entry and its tag. The strips are fetched once in the
 * constructor, and getTextSheet copies glyphs out of them into a new bitmap on each call.
 */
#include "data/GameData.h"

#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"

namespace ph {

GameData::GameData(GameModule& gameObj) : gameObj(gameObj) {
  // A missing strip is only logged here; getTextSheet copes with a null sheet.
  rankSmallSheet = gameObj.runtime.library().image("ranktext_small");
  qualitySheet = gameObj.runtime.library().image("qualitytext");
  if (!rankSmallSheet) Tracer::error("Missing digit strip ranktext_small");
  if (!qualitySheet) Tracer::error("Missing digit strip qualitytext");

  const std::string waiting = "Improves Waiting Score";
  const std::string alarm = "Stick on a burger to set alarms for flipping and removing.";
  // The position of an entry is its bonus index, so inserting or reordering entries renumbers
  // those behind them.
  shopItems = {
      {"doorbell", "Doorbell", 1500, "New Customer Alerts",
       "You'll hear when new customers enter, no matter where you are.", 0, false, ""},
      {"mediumtimer", "Medium Alarms", 9000, "Orange Burger Alerts", alarm, 0, false, ""},
      {"raretimer", "Rare Alarms", 9000, "Yellow Burger Alerts", alarm, 0, false, ""},
      {"welltimer", "Well-Done Alarms", 9000, "Red Burger Alerts", alarm, 0, false, ""},
      {"boostbutton", "Grill Booster", 35000, "Cooks Burgers Faster",
       "Hold down the Booster to cook everything faster!", 0, false, ""},
      {"furni_jukebox", "Jukebox", 25000, waiting, "Jazz up the place with some tunes.", 5, true,
       "jukebox"},
      {"furni_newspaper", "Newspaper Stand", 7000, waiting, "Give your customers something to read.",
       3, true, "newspaper"},
      {"furni_table", "Table", 5000, waiting, "A table with napkins and condiments.", 3, true,
       "table"},
      {"furni_gumball", "Gumball Machine", 6500, waiting, "Filled with delicious bubble gum.", 3,
       true, "gumball"},
      {"furni_megapatty", "Megapatty Poster", 3500, waiting, "Advertise the Megapatty Challenge!", 2,
       true, "megapatty"},
      {"furni_bubblo", "Bubblo Poster", 3500, waiting, "A poster for Bubblo soft drinks.", 2, true,
       "bubblo"},
      {"furni_plant", "Hanging Plant", 6500, waiting, "Bring some plants into the restaurant.", 3,
       true, "plant"},
      {"furni_corvane", "Corvane Poster", 2500, waiting, "Thanks for playing our game!", 2, true,
       "corvane"},
      {"furni_pimlo", "Pimlo Poster", 4000, waiting, "Show your love for the Food Critic.", 2, true,
       "pimlo"},
      {"furni_burger", "Large Burger", 10000, waiting, "It looks tasty, but don't eat it!", 4, true,
       "burger"},
      {"furni_window", "Window", 7000, waiting, "Let some light into the Pattyhaus.", 3, true,
       "window"},
      {"furni_bust", "Grumbo Belvin Bust", 60000, waiting, "A golden statue of your boss.", 7, true,
       "bust"},
  };
}

// Returns a pointer into shopItems, or nullptr for an index outside 1 to the list's size. Index 5
// gives the entry at position 4, "boostbutton".
const Upgrade* GameData::getUpgradeFromBonusIndex(int bonusIndex) const {
  if (bonusIndex < 1 || bonusIndex > static_cast<int>(shopItems.size())) return nullptr;
  return &shopItems[static_cast<std::size_t>(bonusIndex - 1)];
}

// The inverse of the lookup above: "boostbutton" gives 5. An unknown tag gives -1, which that
// lookup answers with nullptr.
int GameData::getUpgradeIndexFromTag(const std::string& tag) const {
  for (std::size_t i = 0; i < shopItems.size(); ++i)
    if (shopItems[i].tag == tag) return static_cast<int>(i) + 1;
  return -1;
}

// Any kind other than "small" uses the quality strip. The widths must match the chosen strip, as
// they alone say where each glyph begins.
px::BitmapPtr GameData::getTextSheet(const std::string& kind, double number, bool withSuffix) const {
  const bool small = kind == "small";
  const std::array<int, 11>& widths = small ? rankSmallWidths : qualityWidths;
  const px::BitmapDataPtr& sheet = small ? rankSmallSheet : qualitySheet;
  // Only whole numbers of 0 or more have glyphs; the cap keeps the picture a sane size.
  if (!(number >= 0)) number = 0;
  // The test above also turns NaN into 0. Fractions are cut off next, so 7.9 is drawn as 7.
  if (number > MAX_TEXT_SHEET_NUMBER) number = MAX_TEXT_SHEET_NUMBER;
  const std::string digits = StringUtility::numberText(std::floor(number));

  // Digits sit side by side from 0 to 9, so each starts where the widths before it end: digit 2 at
  // widths[0] + widths[1].
  int lefts[10];
  int left = 0;
  for (int d = 0; d < 10; ++d) {
    lefts[d] = left;
    left += widths[static_cast<std::size_t>(d)];
  }
  int width = 0;
  // Every character is used as an index, so the text must hold nothing but digits. For 12 with
  // suffix the width is widths[1] + widths[2] + widths[10].
  for (char ch : digits) width += widths[static_cast<std::size_t>(ch - '0')];
  const int suffixWidth = withSuffix ? widths[10] : 0;
  width += suffixWidth;
  // Without a strip the picture keeps its width but has height 0, and nothing is copied.
  const int height = sheet ? sheet->height() : 0;

  // At the sheet's density, so the digits stay as sharp as the art they come from.
  auto data = px::BitmapData::create(width, height, true, 0x00FFFFFF, sheet ? sheet->density() : 1);
  if (sheet) {
    double x = 0;
    for (char ch : digits) {
      const int d = ch - '0';
      data->copyPixels(*sheet, {double(lefts[d]), 0, double(widths[static_cast<std::size_t>(d)]), double(height)},
                       {x, 0}, true);
      x += widths[static_cast<std::size_t>(d)];
    }
    // The suffix is taken from the strip's right-hand end, not from the running sum of digit
    // widths.
    if (suffixWidth > 0)
      data->copyPixels(*sheet, {double(sheet->width() - suffixWidth), 0, double(suffixWidth), double(height)},
                       {x, 0}, true);
  }
  return px::make<px::Bitmap>(data, px::PixelSnapping::Auto, true);
}

}  // namespace ph
