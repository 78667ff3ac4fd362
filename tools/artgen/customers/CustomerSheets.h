// The sheet layout of the customers' art and the names it is drawn for.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "CustomerPainter.h"

namespace artgen {

struct CustomerSheets {
  static constexpr int LARGE_FRAMES = 16;
  static constexpr int LARGE_PER_ROW = 8;
  static constexpr int SMALL_FRAMES = CustomerPainter::SMALL_FRAMES;
  static constexpr int THUMB_SIZE = 40;

  // Every art name that has sheets: the roster's, with the two workers in place of the
  // stand-in name that the roster uses for whichever of them the player did not choose.
  static const std::vector<std::string>& artNames();

  // Draws and writes the large and small sheets and both thumbnails of one customer;
  // false, with a line on stderr, when a file could not be written.
  static bool writeAll(const std::string& artName, const std::filesystem::path& assetsDir);
};

}  // namespace artgen
