/*
 * Checks the text that a variable's values become in a query: characters are quoted, numbers are
 * filtered, dates are read and written again by a pattern. Format builds a variable, writes it
 * against a fresh Database and returns the text, and FormatDate does so for a single date. An
 * empty result means no values or a refusal, and one refused value empties the whole list. Dates
 * are read only while a StartedFormats lives, so a test that expects a date creates one first.
 */
#include "promptvars/formatting_context.h"
#include "support/started_formats.h"
#include "utilkit/locale.h"
#include "utilkit/number_formatter.h"
#include "variables.h"

namespace tq::test {
namespace {

struct Database : TQFormattingContext {
  TQString GetDatePattern() override { return pattern; }

  // The single quotes are part of the pattern, which is how a date ends up as a quoted literal.
  // The mm after yyyy gives the month and the mm after HH the minutes.
  TQString pattern = "'yyyy-mm-dd HH:mm:ss'";
};

std::string Format(const Texts& values, VariableType type, bool no_quotes = false) {
  Database database;
  return std::string(MakeVariable(values, type).FormatValues(&database, no_quotes).View());
}

std::string FormatDate(const char* value) { return Format({value}, VariableType::Date); }

TEST(QueryText, QuotesCharacters) {
  EXPECT_EQ(Format({"O'Hara"}, VariableType::Character), "'O''Hara'");
  EXPECT_EQ(Format({"a", ""}, VariableType::Character), "('a','')");
  // Without quotes only the first value is written, but its inner quote is still doubled.
  EXPECT_EQ(Format({"O'Hara", "b"}, VariableType::Character, true), "O''Hara");
  EXPECT_EQ(Format({}, VariableType::Character), "");
  // Cutting it would lose the closing quote.
  EXPECT_EQ(Format({std::string(40000, '\'')}, VariableType::Character), "");
}

TEST(QueryText, RefusesABackslashWhereItCouldEndTheLiteral) {
  struct EscapingDatabase : Database {
    // False means that a backslash may escape the quote after it, so 'a\' would stay open. The
    // value is then refused together with the good b before it.
    bool HasPlainBackslash() override { return false; }
  } database;
  EXPECT_EQ(Format({"a\\"}, VariableType::Character), "'a\\'");
  EXPECT_EQ(MakeVariable({"b", "a\\"}, VariableType::Character).FormatValues(&database, false).View(), "");
  EXPECT_EQ(MakeVariable({"b", "a"}, VariableType::Character).FormatValues(&database, false).View(), "('b','a')");
}

TEST(QueryText, LetsNothingButANumberThroughAsOne) {
  for (const char* number : {"1", " -1.5 ", "+.5", "2.", "1e-3", "007"}) {
    EXPECT_EQ(Format({number}, VariableType::Number), number);
  }
  // Tried alone and after a good value, since a list must not come out with the bad value merely
  // left out.
  for (const char* other : {"", " ", "1 or 1=1", "1,2", "1-1", "--1", "- 1", "1e", "e1", ".", "0x10", "inf", "\n1"}) {
    EXPECT_EQ(Format({other}, VariableType::Number), "") << other;
    EXPECT_EQ(Format({"1", other}, VariableType::Number), "") << other;
  }
  EXPECT_EQ(Format({"1", "2"}, VariableType::Number), "(1,2)");
}

TEST(QueryText, WritesDatesByTheNearestPattern) {
  const StartedFormats formats;
  Database database;
  TQStdVariable variable = MakeVariable({"1/2/96 15:04"}, VariableType::Date);
  EXPECT_EQ(variable.FormatValues(&database, false).View(), "'1996-01-02 15:04:00'");
  // With no context there is no database pattern, and the date falls back to an unquoted
  // twelve-hour form.
  EXPECT_EQ(variable.FormatValues(nullptr, false).View(), "1/2/1996 03:04:00 PM");
  // The variable's own pattern goes before the context's, and as it holds no quotes, none are
  // written.
  variable.SetDatePattern("d mmm yy");
  EXPECT_EQ(variable.FormatValues(&database, false).View(), "2 jan 96");

  EXPECT_EQ(Format({"1/1/96", "never"}, VariableType::Date), "");
}

TEST(QueryText, ReadsPatternsInEnglishLettersWhateverTheSettingsSay) {
  const StartedFormats formats;
  // These letters lack the y and d of the Database pattern, which must be understood all the same.
  Get_pLocaleSettings()->SetDateLetters("jma");
  EXPECT_EQ(FormatDate("1/2/96"), "'1996-01-02 00:00:00'");
}

TEST(QueryText, HasNoDateWithoutTheFormats) { EXPECT_EQ(FormatDate("1/1/96"), ""); }

TEST(DateReader, TakesTheUsualWaysOfWritingADate) {
  const StartedFormats formats;
  const std::pair<const char*, const char*> cases[] = {
      {"1/2/96", "1996-01-02 00:00:00"},
      {"31/1/49", "2049-01-31 00:00:00"},
      {" 1996-12-31T23:59:58 ", "1996-12-31 23:59:58"},
      {"2/29/2000 12:05 am", "2000-02-29 00:05:00"},
      {"2 PM, Wednesday 31 jan 1996", "1996-01-31 14:00:00"},
      {"12:30pm March 3, 1850", "1850-03-03 12:30:00"},
      {"3-MAR-2100 7:08", "2100-03-03 07:08:00"},
  };
  for (const auto& [text, moment] : cases) EXPECT_EQ(FormatDate(text), "'" + std::string(moment) + "'") << text;

  // 1900 was no leap year, unlike 2000 above, and anything left over after a good date spoils the
  // whole text.
  for (const char* text : {"", "1/2", "10:30", "2/29/1900", "13/13/96", "31/2/01", "1/0/96", "1/1/0096", "1/1/96 24:00",
                           "1/1/96 1:60", "1/1/96 13:00 am", "1/1/96 pm", "1/1/96 1:2:3:4", "Jan Feb 96", "1 Janx 96",
                           "1/1/99999999999", "1/1/96' or '1'='1"}) {
    EXPECT_EQ(FormatDate(text), "") << text;
  }
}

TEST(DateReader, FollowsTheLocale) {
  const StartedFormats formats;
  FakeLocale locale(GermanLocale());
  EXPECT_EQ(FormatDate("1.2.96 13.14.15"), "'1996-02-01 13:14:15'");
  EXPECT_EQ(FormatDate("Fr, 1. M\xC4RZ 1996"), "'1996-03-01 00:00:00'");
  EXPECT_EQ(FormatDate("1/1/96"), "'1996-01-01 00:00:00'");

  // Year first makes 03/02/01 the first of February 2003. Read that way 1/1/96 would have a day
  // 96, so its year is taken from the end.
  locale.date_order = os::Locale::DateOrder::YearMonthDay;
  EXPECT_EQ(FormatDate("03/02/01"), "'2003-02-01 00:00:00'");
  EXPECT_EQ(FormatDate("1/1/96"), "'1996-01-01 00:00:00'");
}

}  // namespace
}  // namespace tq::test
