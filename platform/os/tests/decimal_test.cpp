/*
 * Tests the formatting against what printf would give, and the reading for its value and the
 * length it consumed. A length of 0 means that no number was found.
 */
#include "os/decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace tq::os {
namespace {

TEST(Decimal, FormatsLikePrintf) {
  EXPECT_EQ(FormatGeneral(0.1, 15), "0.1");
  EXPECT_EQ(FormatGeneral(-1.5e-7, 15), "-1.5e-07");
  EXPECT_EQ(FormatFixed(2.675, 2), "2.67");
  // A sign, 309 integer digits, a point and 1000 decimals make 1311 characters.
  EXPECT_EQ(FormatFixed(-DBL_MAX, 1000).size(), 1311u);
}

TEST(Decimal, ReadsLeadingDecimalNumbersOnly) {
  const struct {
    const char* text;
    double value;
    size_t length;
  } cases[] = {{" \t+1.5e2x", 150, 8}, {"-.5", -0.5, 3}, {"7.e", 7, 2}, {"0x10", 0, 1}, {"1,5", 1, 1},
               {"inf", 0, 0},          {"-nan", 0, 0},   {"+-1", 0, 0}, {".", 0, 0},    {"-1e999", -HUGE_VAL, 6},
               {"100e-999", 0, 8},     {"", 0, 0}};
  for (const auto& [text, value, length] : cases) {
    EXPECT_EQ(ParseDecimal(text).value, value) << text;
    EXPECT_EQ(ParseDecimal(text).length, length) << text;
  }
  // Overflow without an exponent, told from the place of the point alone.
  EXPECT_EQ(ParseDecimal(std::string(400, '9')).value, HUGE_VAL);
}

}  // namespace
}  // namespace tq::os
