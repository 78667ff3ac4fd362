// Fixed tables: the shop's 17 upgrades (bonus index = row + 1) and the two digit fonts that
// draw a number as one picture.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/Upgrade.h"
#include "platform/BitmapData.h"

namespace ph {

class GameModule;

class GameData {
 public:
  explicit GameData(GameModule& gameObj);

  // Widths of the glyphs 0 to 9, then of the suffix glyph at the right end of the strip.
  static constexpr std::array<int, 11> rankSmallWidths = {43, 23, 40, 38, 42, 42, 40, 38, 41, 43, 0};
  static constexpr std::array<int, 11> qualityWidths = {33, 18, 30, 29, 32, 30, 33, 30, 31, 34, 35};

  static constexpr double MAX_TEXT_SHEET_NUMBER = 999999999;

  // nullptr for an index outside 1 to 17.
  const Upgrade* getUpgradeFromBonusIndex(int bonusIndex) const;
  // The bonus index of the first row with this tag, or -1.
  int getUpgradeIndexFromTag(const std::string& tag) const;
  // A new bitmap of the number in the rank font (kind "small") or the quality font (any
  // other kind), with the suffix glyph after it when asked. The caller owns it.
  px::BitmapPtr getTextSheet(const std::string& kind, double number, bool withSuffix = false) const;

  GameModule& gameObj;
  std::vector<Upgrade> shopItems;
  px::BitmapDataPtr rankSmallSheet;
  px::BitmapDataPtr qualitySheet;
};

}  // namespace ph
