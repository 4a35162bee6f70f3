/*
 * Checks how the number formatter reads dates, times and numbers from text by a pattern. Most
 * tests run a table of cases: the text is read into a target, and Outcome writes the target back
 * as text with "!" in front if the reading failed. Comparing that one string covers both the
 * result and what happened to the target. The tests start the formats first, because the formatter
 * and the locale settings are taken from the process, and the last test writes and rereads values
 * in several locales.
 */
#include <gtest/gtest.h>

#include "support/sandbox.h"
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

struct Case {
  // May be null, which the readers have to take as a text that holds nothing.
  const char* text;
  const char* pattern;
  const char* expected;
};

const TQNumberFormatter& Formatter() { return *TQGetNumberFormatter(); }

// A target starts out not set, which is written as nothing: "!" is a failure that left it alone.
std::string Outcome(TQSuccess result, const TQVornDateTime& value, const char* pattern) {
  TQString text;
  Formatter().DateTimeToString(value, text, CompileFormat(pattern), TQTimeZone::GetGMT());
  return (result.IsSuccess() ? "" : "!") + std::string(text);
}

std::string ReadDateTime(const Case& test, bool strict) {
  // Begins unset, so a plain "!" means that nothing was stored before the failure, while "!" with
  // digits means that something was.
  TQVornDateTime value;
  const TQSuccess result = Formatter().StringToDateTime(test.text, value, CompileFormat(test.pattern), strict);
  return Outcome(result, value, "yyyymmdd HHmmss");
}

// Parts missing from the pattern or the text are filled in: the day with 1, the year with 1997. A
// two-digit 96 means 1996 and a lone 5 means 2005. A day such as 31 February is refused, not
// rolled over into March.
TEST(DateReading, ReadsDatesLeniently) {
  const StartedFormats formats;
  const Case cases[] = {
      {"31/12/96", "d/m/yy", "19961231"},
      {" 1/ 2/5", "d/m/yy", "20050201"},
      {"31/12", "dd/mm/yyyy", "19971231"},
      {"2001x02x03 and more", "yyyy-mm-dd", "20010203"},
      {"tue 3 JUN 1980", "ddd d mmm yyyy", "19800603"},
      {"March or May", "mmmm", "19970501"},
      {"3", "m\\ \\o\\f\\ yyyy", "19970301"},
      {"3E", "mE+yyyy", "19970301"},
      {"31/02/97", "dd/mm/yy", "!20000101"},
      {"0/1/97", "d/m/yy", "!20000101"},
      {"31-12-96", "d/m/yy", "!20000101"},
      {"1/x/96", "d/m/yy", "!20000101"},
      {"1_2", "d m", "!20000101"},
      {"1 Nothing", "d mmmm", "!20000101"},
      {"", "d/m/yy", "!20000101"},
      {nullptr, "d/m/yy", "!20000101"},
  };
  for (const Case& test : cases) {
    // A date that no case expects as its result, so "!20000101" proves that a failure left the
    // target alone.
    TQVornDate date(1, 1, 2000);
    const TQSuccess result = Formatter().StringToDate(test.text, date, CompileFormat(test.pattern));
    EXPECT_EQ(Outcome(result, {date, 0, 0, 0, TQTimeZone::GetGMT()}, "yyyymmdd"), test.expected) << test.text;
  }
}

TEST(DateReading, ReadsTimesAsTodaysInTheCurrentZone) {
  // The zone is one hour behind GMT and the outcome is written in GMT, so 12:30 pm is expected as
  // 13:30. For the same reason 24:00, the end of today, appears as 01:00 tomorrow.
  const StartedFormats formats({}, std::chrono::hours(-1));
  const Case cases[] = {
      {"12:30 pm", "h:mm am/pm", "970611 133000"},
      {"12:30 AM", "h:mm am/pm", "970611 013000"},
      {"1:02:03 PM", "h:mm:ss am/pm", "970611 140203"},
      {"24:00", "HH:mm", "970612 010000"},
      {"7", "HH:mm:ss", "970611 080000"},
      {"13:00 pm", "h:mm am/pm", "!010101 000000"},
      {"1:00 xm", "h:mm am/pm", "!010101 000000"},
      {"25:00", "HH:mm", "!010101 000000"},
      {"1:60", "HH:mm", "!010101 000000"},
      {"1:00:60", "HH:mm:ss", "!010101 000000"},
      {"1 00", "HH:mm", "!010101 000000"},
      {":30", "HH:mm", "!010101 000000"},
  };
  for (const Case& test : cases) {
    TQVornTime time;
    const TQSuccess result = Formatter().StringToTime(test.text, time, CompileFormat(test.pattern));
    EXPECT_EQ(Outcome(result, TQVornDateTime(time), "yymmdd HHmmss"), test.expected) << test.text;
  }
}

TEST(DateReading, ReadsDateTimesInGmtWithAnyPartOfTheTimeBlank) {
  // The five hours would show in the results if date-times were read in the current zone, as times
  // of day are.
  const StartedFormats formats({}, std::chrono::hours(5));
  constexpr const char* kPattern = "d/m/yy hh:mm am/pm";
  // A blank may stand for the colon, but another sign may not. Without am or pm, 12:20 is taken as
  // twenty past midnight, since the pattern has a twelve-hour clock.
  const Case cases[] = {
      {"5/3/97 11:20 pm", kPattern, "19970305 232000"},
      {"5/3/97", kPattern, "19970305 000000"},
      {"5/3/97 :20", kPattern, "19970305 002000"},
      {"5/3/97 11 20", kPattern, "19970305 112000"},
      {"5/3/97 12:20  ", kPattern, "19970305 002000"},
      {"5/3/97 11:20 xx", kPattern, "!"},
      {"5/3/97 11;20", kPattern, "!"},
      {"5/3/97 13:20 pm", kPattern, "!"},
      {"31/2/97 11:20", kPattern, "!"},
      {"May 5  1997", "mmm d, yyyy", "19970505 000000"},
      {"May 5; 1997", "mmm d, yyyy", "!"},
  };
  for (const Case& test : cases) EXPECT_EQ(ReadDateTime(test, false), test.expected) << test.text;
}

// A text may stop before the time even when read strictly. A wrong sign in the middle fails before
// anything is stored, but a wrong sign at the end fails after the target has been set.
TEST(DateReading, StrictlyWantsTheLiteralTextAndNothingMore) {
  const StartedFormats formats;
  const Case cases[] = {
      {"1997-03-05T10Z", "yyyy-mm-ddTHHZ", "19970305 100000"},
      {"1997-03-05", "yyyy-mm-ddTHHZ", "19970305 000000"},
      {"1997-03-05x10", "yyyy-mm-ddTHHZ", "!"},
      {"1997-03-05T10x", "yyyy-mm-ddTHHZ", "!19970305 100000"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ReadDateTime(test, true), test.expected) << test.text;
    // The same four texts pass when the reading is lenient, so the failures above come from
    // strictness alone.
    EXPECT_FALSE(ReadDateTime(test, false).starts_with('!')) << test.text;
  }
}

TEST(DateReading, FindsNamesTypedWithoutTheirAccents) {
  const StartedFormats formats;
  // The byte E9 is an e with an acute accent in Latin-1. The text has a plain capital E there, and
  // the name is found even in a strict reading.
  Get_pLocaleSettings()->SetLongMonthName(2, "f\xE9vrier");
  EXPECT_EQ(ReadDateTime({"3 FEVRIER 1980", "d mmmm yyyy", ""}, true), "19800203 000000");
}

// Reading stops where the text leaves the pattern: "1,234" gives 1 for "0", which has no grouping,
// and "1.5E" gives 1.5 because no exponent follows. Brackets or a trailing minus make the number
// negative.
TEST(NumberReading, FollowsThePattern) {
  const StartedFormats formats;
  const std::tuple<const char*, const char*, double> cases[] = {
      {"-1,234.5", "#,##0.00", -1234.5},
      {"1,234,567.5", "#,##0.00", 1234567.5},
      {"1,234", "0", 1},
      {"0.07", "0.0", 0.07},
      {"12.5", "0", 12},
      {"(12)", "(0)", -12},
      {"12-", "0-", -12},
      {"+12", "-0", 12},
      {"$-1,235", "$#,##0", -1235},
      {"($1,235)", "($#,##0)", -1235},
      {"No  7", "No 0", 7},
      {"1.5E+3", "0.0E+0", 1500},
      {"-1.5e-3", "0.0E+0", -0.0015},
      {"1.5E", "0.0E+0", 1.5},
      {"1E-99999999999", "0E+0", 0},
      {"7", "yyyy0", 0},
      {"none", "0.00", 0},
      {nullptr, "0", 0},
  };
  for (const auto& [text, pattern, expected] : cases) {
    // No case expects 99, so the expected zeros prove that the target was written. A text without
    // a number, or none at all, counts as a successful 0.
    double value = 99;
    EXPECT_TRUE(Formatter().StringToNumber(text, value, CompileFormat(pattern)).IsSuccess()) << pattern;
    EXPECT_EQ(value, expected) << pattern;
  }
}

TEST(NumberReading, FailsForWhatTheTargetCannotHold) {
  const StartedFormats formats;
  int32_t integer = 0;
  // The fraction is cut off, which leaves exactly INT32_MIN. The next text is one above INT32_MAX,
  // so it fails and keeps the earlier value.
  EXPECT_TRUE(Formatter().StringToNumber("-2,147,483,648.9", integer).IsSuccess());
  EXPECT_TRUE(!Formatter().StringToNumber("2147483648", integer));
  EXPECT_EQ(integer, INT32_MIN);
  double real = 1;
  // 1E+999 is beyond the range of a double. The line below shows that a formatter made on its own,
  // outside the process's formats, fails even for a plain 2.
  EXPECT_TRUE(!Formatter().StringToNumber("1E+999", real, CompileFormat("0E+0")));
  EXPECT_TRUE(!TQNumberFormatter().StringToNumber("2", real, CompileFormat("0")));
  EXPECT_EQ(real, 1);
}

TEST(FormatReading, ReadsBackWhatTheDefaultFormatsWriteInTheLocalesOfTheWorld) {
  for (const char* name : {"C", "de_DE", "de_CH", "fr_FR", "fi_FI", "nl_NL", "es_CO", "sv_SE", "ko_KR", "hi_IN"}) {
    SCOPED_TRACE(name);
    const tq::test::ScopedVariable all("LC_ALL", name);
    // Reads the locale after LC_ALL has been set, so these two declarations must stay in this
    // order.
    const StartedFormats formats(tq::os::GetLocale());
    TQString text;

    // Day and month are both below 13 and differ, so a locale that mixed them up would yield a
    // valid but different date.
    const TQDateTime moment(5, 3, 2007, 15, 4, 9, TQTimeZone::GetGMT());
    TQDateTime read_moment;
    // Written in GMT because date-times are read back as GMT. The time further down uses the
    // current zone, in which times of day are read.
    Formatter().DateTimeToString(moment, text, TQTimeZone::GetGMT());
    Formatter().StringToDateTime(text, read_moment);
    EXPECT_TRUE(read_moment == moment) << text;

    TQDate date;
    Formatter().DateToString(TQDate(5, 3, 2007), text);
    Formatter().StringToDate(text, date);
    EXPECT_TRUE(date == TQDate(5, 3, 2007)) << text;

    TQTime time;
    Formatter().TimeToString(TQTime::Now(), text, TQTimeZone::GetCurrent());
    Formatter().StringToTime(text, time);
    // Now is asked again here, so the check holds as long as it gives the same time as when the
    // text was written.
    EXPECT_TRUE(time == TQTime::Now()) << text;

    double number = 0;
    // The number needs a sign, grouping and a decimal mark, and its quarter is exact in binary, so
    // it can be compared without a tolerance.
    Formatter().NumberToString(-1234567.25, text);
    Formatter().StringToNumber(text, number);
    EXPECT_EQ(number, -1234567.25) << text;
    // The amount is whole, so a money format without decimals loses nothing.
    Formatter().MoneyToString(-1234567, text);
    Formatter().StringToMoney(text, number);
    EXPECT_EQ(number, -1234567) << text;
  }
}

}  // namespace
