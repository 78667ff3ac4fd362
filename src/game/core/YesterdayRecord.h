// The results of the day just banked, made by the end-of-day screen and handed through
// setupGame to the between-days panel; the root object only passes it on.
#pragma once
#include <string>

namespace ph {

struct YesterdayRecord {
  std::string tips;    // the day's tips as dollar text
  std::string points;  // the day's points with thousands commas
  double lastxp = 0;   // the rank bar's fill (0 to 1) before the day was banked
  int rank = 0;        // the rank before the day was banked
};

}  // namespace ph
