/*
 * Checks number formatting against tables of inputs and exact texts: comma grouping, cents written
 * as dollars, and plain number text. A failed row prints its input and the loop goes on.
 */
#include "api/utils/StringUtility.h"

#include <gtest/gtest.h>

namespace ph {
namespace {

struct CommaCase {
  double value;
  const char* text;
};

TEST(StringUtility, AddCommasGroupsDigitsFromTheRight) {
  // The minus sign must not count as a digit: -100 gets no comma, while -1000 becomes -1,000.
  const CommaCase cases[] = {
      {0, "0"},          {7, "7"},               {999, "999"},
      {1000, "1,000"},   {12345, "12,345"},      {123456, "123,456"},
      {1234567, "1,234,567"}, {1000000000, "1,000,000,000"},
      {-100, "-100"},    {-123, "-123"},         {-1000, "-1,000"},
      {-123456, "-123,456"}, {-1234567, "-1,234,567"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtility::addCommasToNumber(c.value), c.text) << c.value;
}

struct DollarCase {
  double cents;
  bool sign;
  const char* text;
};

TEST(StringUtility, ConvertCentsToDollarsPadsTheCents) {
  // Dollars are not grouped, so 100000 cents give $1000.00; 1009 cents leave 9, padded to 09.
  const DollarCase cases[] = {
      {0, true, "$0.00"},       {5, true, "$0.05"},     {10, true, "$0.10"},
      {99, true, "$0.99"},      {1000, true, "$10.00"}, {1009, true, "$10.09"},
      {1234, true, "$12.34"},   {100000, true, "$1000.00"}, {1234, false, "12.34"},
      {7, false, "0.07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringUtility::convertCentsToDollars(c.cents, c.sign), c.text) << c.cents;
  // Without the second argument the dollar sign is written.
  EXPECT_EQ(StringUtility::convertCentsToDollars(250), "$2.50");
}

TEST(StringUtility, NumberTextHasNoPointOrExponentForWholeNumbers) {
  EXPECT_EQ(StringUtility::numberText(1e21), "1000000000000000000000");
  // Negative zero loses its sign.
  EXPECT_EQ(StringUtility::numberText(-0.0), "0");
  EXPECT_EQ(StringUtility::numberText(0.5), "0.5");
  EXPECT_EQ(StringUtility::numberText(-42), "-42");
}

}  // namespace
}  // namespace ph
