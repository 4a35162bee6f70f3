/*
 * Checks the way from text to number and back. Read covers the first direction and turns a refused
 * text into nullopt, so that one line can state either outcome. The rest covers the written
 * digits, the room they need and numbers stored as raw bytes.
 */
#include "corekit/number_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "corekit/string.h"

namespace {

template <class Number>
std::optional<Number> Read(const char* text) {
  // Starts at 1 so that a failure which still writes to its target shows up below.
  Number number = 1;
  if (TQTextToNumber(number, text).IsSuccess()) return number;
  EXPECT_EQ(number, 1) << "changed by a failure";
  return std::nullopt;
}

TEST(NumberText, ReadsWithinTheTargetsRange) {
  EXPECT_EQ(Read<int16_t>("-32768"), -32768);
  EXPECT_EQ(Read<int16_t>("-32769"), std::nullopt);
  EXPECT_EQ(Read<int8_t>("-12.9"), -12);
  // The range is checked before the fraction is dropped: this fails although 2147483647 itself
  // would fit.
  EXPECT_EQ(Read<int32_t>("2147483647.5"), std::nullopt);
  EXPECT_EQ(Read<int32_t>("abc"), 0);
  EXPECT_EQ(Read<uint16_t>("65536"), std::nullopt);
  EXPECT_EQ(Read<uint16_t>("-1"), 65535);
  EXPECT_EQ(Read<uint32_t>("-1e300"), 0u);
  EXPECT_EQ(Read<float>(" 1.5x"), 1.5F);
  EXPECT_EQ(Read<double>(nullptr), std::nullopt);
}

TEST(NumberText, WritesFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"}, {1.0 / 3, "0.333333333333333"}, {1e19, "1e+19"}, {-1e20, "-1E+20"}};
  TQString string;
  for (const auto& [value, text] : cases) {
    string.SetNumber(value);
    EXPECT_EQ(string, text);
  }
  string.SetNumber(UINT32_MAX);
  string.AppendNumber(int16_t{-7});
  EXPECT_EQ(string, "4294967295-7");
}

TEST(NumberText, LeavesABufferThatIsTooSmallAlone) {
  char buffer[kTQShortNumberSize] = "old";
  // "-2147483648" has 11 characters and needs a twelfth byte for its NUL.
  EXPECT_FALSE(TQNumberToText(buffer, INT32_MIN, 11).IsSuccess());
  EXPECT_STREQ(buffer, "old");
  EXPECT_TRUE(TQNumberToText(buffer, INT32_MIN, 12).IsSuccess());
  EXPECT_EQ(TQAtol(buffer), INT32_MIN);
  EXPECT_STREQ(TQFloatToText(-1.2345678e-30F, buffer), "-1.23457e-30");
}

TEST(NumberText, ReadsMostSignificantByteFirst) {
  // 1 * 256 + 0x82 gives 0x182 only if the second byte is read as unsigned.
  EXPECT_EQ(TQReadShortBigEndian("\x01\x82"), 0x182);
  EXPECT_EQ(TQReadLongReversed("\xFF\xFF\xFF\xFE"), -2);
  EXPECT_EQ(TQReadDoubleReversed("\x3F\xF8\0\0\0\0\0\0"), 1.5);
}

}  // namespace
