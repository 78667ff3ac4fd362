// Number texts: thousands commas and cents as dollars.
#pragma once
#include <string>

namespace ph {

class StringUtility {
 public:
  StringUtility() = delete;

  // The number's plain decimal text: whole numbers without a point or exponent.
  static std::string numberText(double value);
  // A comma between each group of three digits counted from the right ("-1,234").
  static std::string addCommasToNumber(double value);
  // "$12.34" (or "12.34" without the sign); no thousands commas.
  static std::string convertCentsToDollars(double cents, bool withDollarSign = true);
};

}  // namespace ph
