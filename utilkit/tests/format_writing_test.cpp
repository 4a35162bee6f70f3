/*
 * Checks the text the number formatter writes for dates, numbers and raw buffers. The two Write
 * helpers compile a pattern and hand it with a value to the global formatter, which StartedFormats
 * sets up, so tests that use it create one first. The last test uses a formatter of its own with
 * no settings behind it.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "support/started_formats.h"
#include "utilkit/date.h"
#include "utilkit/date_time.h"
#include "utilkit/format.h"
#include "utilkit/locale.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time.h"
#include "utilkit/time_zone.h"

namespace {

using tq::test::CompileFormat;
using tq::test::StartedFormats;

const TQNumberFormatter& Formatter() { return *TQGetNumberFormatter(); }

std::string Write(const TQVornDateTime& value, const char* pattern) {
  // The preset text shows whether the call really writes: an unset date must leave "", not
  // "untouched".
  TQString text = "untouched";
  EXPECT_TRUE(Formatter().DateTimeToString(value, text, CompileFormat(pattern), TQTimeZone::GetGMT()).IsSuccess());
  return std::string(text);
}

std::string Write(double value, const char* pattern) {
  TQString text;
  return Formatter().NumberToString(value, text, CompileFormat(pattern)).IsSuccess() ? std::string(text) : "failed";
}

TQVornDateTime At(uint16_t hour) { return {5, 3, 2007, hour, 4, 9, TQTimeZone::GetGMT()}; }

TEST(DateWriting, RendersEveryItem) {
  const StartedFormats formats;
  // With h, or with AM/PM after the hour, hours run from 12 through 1 to 11, so 0 and 12 both
  // print 12 and 23 prints 11. Number codes such as . and 0 come out as plain text in a date.
  const std::tuple<uint16_t, const char*, const char*> cases[] = {
      {8, "d dd m mm yy yyyy", "5 05 3 03 07 2007"},
      {8, "Dddd DDD ddd Mmmm MMM mmm", "Monday MON mon March MAR mar"},
      {8, "H:m:s HH:mm:ss", "8:4:9 08:04:09"},
      {0, "hh:mm AM/PM", "12:04 AM"},
      {12, "h am/pm", "12 pm"},
      {13, "h", "1"},
      {23, "HH AM/PM", "11 PM"},
      {8, "<yyyy-mm-ddT\tHH.0>", "<2007-03-05T\t08.0>"},
  };
  for (const auto& [hour, pattern, text] : cases) EXPECT_EQ(Write(At(hour), pattern), text);
  EXPECT_EQ(Write(TQVornDateTime(), "dd/mm/yyyy"), "");
}

TEST(DateWriting, CutsTheTextAt255Characters) {
  const StartedFormats formats;
  // 252 stars and "March**" make 259 characters; the cut at 255 keeps three letters of the month.
  EXPECT_EQ(Write(At(8), (std::string(252, '*') + "Mmmm**").c_str()), std::string(252, '*') + "Mar");
}

TEST(DateWriting, RendersNothingForFieldsOutOfRange) {
  const StartedFormats formats;
  std::tm moment;
  const TQFormat format = CompileFormat("<dddd|mmm|dd|h|yyyy>");
  TQString text;
  // ClearTm sets the fields so that no item has anything to show, which leaves the six literal
  // characters.
  EXPECT_EQ(
      Formatter().RenderItems(text, format.GetLiteralText(), format.GetItems(), TQVornDate::ClearTm(moment), nullptr),
      6);
  EXPECT_STREQ(text, "<||||>");

  const TQTimeFmt month(FormatCode::LongMonthName, 0, LetterCase::Upper);
  // tm_mon counts from 0, so 11 is December, while 12 is out of range and adds no characters.
  moment.tm_mon = 11;
  EXPECT_EQ(Formatter().RenderItem(text, month, moment, nullptr), 8);
  EXPECT_STREQ(text, "DECEMBER");
  moment.tm_mon = 12;
  EXPECT_EQ(Formatter().RenderItem(text, month, moment, nullptr), 0);
}

TEST(FormatWriting, UsesTheDefaultFormatsAndTheGivenZone) {
  // The zone is two hours ahead, so 8:04:09 GMT prints as 10:04:09. An exact text for Now() needs
  // a clock that stands still.
  const StartedFormats formats(tq::test::GermanLocale(), std::chrono::hours(2));
  TQString text;
  Formatter().DateToString(TQDate(5, 3, 2007), text);
  EXPECT_STREQ(text, "5.3.2007");
  Formatter().TimeToString(TQTime::Now(), text, TQTimeZone::GetCurrent());
  EXPECT_STREQ(text, "16:30:15");
  Formatter().DateTimeToString(TQDateTime(At(8)), text, TQTimeZone::GetCurrent());
  EXPECT_STREQ(text, "5.3.2007 10:04:09");
  Formatter().NumberToString(UINT32_MAX, text);
  EXPECT_STREQ(text, "4.294.967.295,00");
  Formatter().MoneyToString(5, text);
  EXPECT_STREQ(text,
               "\x80"
               "5");

  EXPECT_EQ(Write(At(8), "dd.mm. MMMM"), "05.03. M\xC4RZ");
  EXPECT_EQ(Write(1234.5, "#.##0,00"), "1.234,50");  // this "." compiles to the date separator
}

TEST(NumberWriting, FollowsThePattern) {
  const StartedFormats formats;
  // Halves round away from zero on the decimal digits: 1.005 gives 1.01 although its binary value
  // lies just below. A # among the decimals keeps all digits of 1.23456. Parentheses show only for
  // negative values, while a - in the pattern marks where either sign goes. -1e16 is written
  // without the pattern.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1234.567, "#,##0.00", "1,234.57"},
      {999999.995, "#,##0.00", "1,000,000.00"},
      {1.005, "0.00", "1.01"},
      {-0.5, "0", "-1"},
      {0.3, "#", "0"},
      {12, "0,000,000", "0,000,012"},
      {-7, "<000>", "<-007>"},
      {1.23456, "0.0#0", "1.23456"},
      {5, "0.##", "5."},
      {0.5, ".00", ".50"},
      {12.5, ".00", "12.50"},
      {-3, "(0)", "(3)"},
      {3, "(0)", "3"},
      {-3, "0-", "3-"},
      {3, "-0", "+3"},
      {3, "0 yy", "3 yy"},
      {0, "0.0000", "0.0000"},
      {0.00002, "0.00000", "0.00002"},
      {1.5e-7, "0.#", "0.00000015"},
      {1000000000000001, "0", "1000000000000001"},
      {12345678901234.56, "0.00", "12345678901234.56"},
      {-1e16, "(0)", "-1e+16"},
      {std::numeric_limits<double>::infinity(), "0", "failed"},
      {std::numeric_limits<double>::quiet_NaN(), "0", "failed"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Write(value, pattern), text) << pattern;
}

TEST(NumberWriting, WritesOneExponentAtMost) {
  const StartedFormats formats;
  // The exponent is left out when it is 0 and isn't padded to two digits. Rounding comes first:
  // 9.999 becomes 10.0, hence 1.00E+1, and 0.99999 becomes 1.00 with no exponent.
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},        {5, "5.00"},       {12345, "1.23E+4"}, {-0.00123, "-1.23E-3"}, {99.999, "1.00E+2"},
      {9.999, "1.00E+1"}, {0.99999, "1.00"}, {1000, "1.00E+3"},  {5e-324, "4.94E-324"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Write(value, "0.00E+00"), text);
  EXPECT_EQ(Write(12345, "0.#E-0"), "1.2345E4");
  EXPECT_EQ(Write(0.05, "0e-0"), "5E-2");
}

TEST(BufferWriting, WritesBackwardsWithTheSettingsGrouping) {
  const StartedFormats formats;
  const auto written = [](const auto& write) {
    std::array<char, 40> buffer{};
    // Writing starts at the last element and moves position down to the first character. That
    // element stays 0 and ends the string.
    char* position = &buffer.back();
    const uint16_t length = write(position);
    EXPECT_EQ(position + length, &buffer.back());
    return std::string(position);
  };
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteLong(at, INT32_MIN); }), "-2,147,483,648");
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteLong(at, -123); }), "-123");
  // Three digits from the right, then twos: 12,34,56,789. WriteFixed takes its own grouping, where
  // "0" means none.
  Get_pLocaleSettings()->SetGrouping("32");
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteULong(at, 123456789); }), "12,34,56,789");
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteFixed(at, -123456.789, 2, false, ",", "'", "3"); }),
            "-123'456,79");
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteFixed(at, 1234, 0, true, ",", "'", "0"); }), "1234,");
  // The layout puts the amount at m and the currency at $; 123456 with scale 100 is 1,234.56. The
  // layout's space is kept here and dropped in the next call, where the flag is false.
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteMoney(at, 123456, "$", "($ m", "-", true, 2, 100); }),
            "($ 1,234.56)");
  EXPECT_EQ(written([](char*& at) { return Formatter().WriteMoney(at, 5, "kr", "m $-", "-", false, 0, 1); }), "5kr-");
}

TEST(FormatWriting, DoesNothingWithoutSettings) {
  const TQNumberFormatter formatter;
  TQFormat format;
  TQString text = "d";
  // A null position is enough, as WriteLong returns 0 without writing through it.
  char* position = nullptr;
  formatter.CompilePattern(text, format);
  EXPECT_EQ(format.GetItems(), nullptr);
  EXPECT_EQ(formatter.FormatToPattern(format, text), 0);
  EXPECT_TRUE(!formatter.DateToString(TQVornDate(1, 1, 1997), text, format));
  EXPECT_TRUE(!formatter.DateToString(TQVornDate(1, 1, 1997), text));
  EXPECT_TRUE(!formatter.NumberToString(1, text, format));
  EXPECT_EQ(formatter.WriteLong(position, 1), 0);
  EXPECT_STREQ(text, "d");
}

}  // namespace
