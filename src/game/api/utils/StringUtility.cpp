/*
 * Builds number texts on one base: numberText gives the plain decimal, and the comma and dollar
 * forms rework or join its output.
 */
#include "api/utils/StringUtility.h"

#include <charconv>
#include <cmath>

namespace ph {

std::string StringUtility::numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  // Fixed notation has no exponent: the largest double needs 309 digits and the tiniest over 320
  // characters, so 400 holds both.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

std::string StringUtility::addCommasToNumber(double value) {
  const std::string text = numberText(value);
  // Group the whole part only, counting digits (not the commas already placed).
  std::string::size_type end = text.find('.');
  if (end == std::string::npos) end = text.size();
  std::string result = text.substr(end);
  int digits = 0;
  for (std::string::size_type i = end; i-- > 0;) {
    const char c = text[i];
    const bool isDigit = c >= '0' && c <= '9';
    // For 1234567, read from the right, commas go in just before 4 and 1 are added; a minus sign
    // is no digit, so -123 gains none.
    if (isDigit && digits > 0 && digits % 3 == 0) result.insert(result.begin(), ',');
    result.insert(result.begin(), c);
    if (isDigit) ++digits;
  }
  return result;
}

std::string StringUtility::convertCentsToDollars(double cents, bool withDollarSign) {
  const double dollars = std::floor(cents / 100);
  const double rest = cents - dollars * 100;
  std::string text = withDollarSign ? "$" : "";
  text += numberText(dollars);
  text += '.';
  // 1205 cents leave a rest of 5, padded to give $12.05.
  if (rest < 10) text += '0';
  text += numberText(rest);
  return text;
}

}  // namespace ph
