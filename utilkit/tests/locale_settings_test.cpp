/*
 * Checks how locale settings turn a locale into default formats and code patterns, and how later
 * changes to letters, separators and formats show up. Tests start from a StartedFormats object,
 * reach the global settings through Settings() and compare joined patterns or written texts. The
 * formatter works from the current settings, so the last test watches which object that is.
 */
#include "utilkit/locale_settings.h"

#include <gtest/gtest.h>

#include "os/string_table.h"
#include "support/sandbox.h"
#include "support/started_formats.h"
#include "utilkit/number_formatter.h"
#include "utilkit/object_array.h"
#include "utilkit/resource_string.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace {

using tq::os::Locale;
using tq::test::StartedFormats;

TQLocale& Settings() { return *Get_pLocaleSettings(); }

TQLocale* CurrentSettings() {
  TQLocale* settings = nullptr;
  TQGetNumberFormatter()->GetCurrentLocale(settings);
  return settings;
}

// Each pattern is followed by |, so the empty last one shows as the doubled | at the end.
std::string JoinPatterns() {
  std::string text;
  for (const TQString& pattern : *Settings().GetCodePatterns()) text.append(pattern.View()) += '|';
  return text;
}

// One value through the output format of every kind.
std::string WriteEveryKind() {
  const TQVornDateTime moment(5, 3, 1997, 15, 4, 9, TQTimeZone::GetGMT());
  std::string all;
  TQString previous;
  for (int32_t i = 0; i < kFormatKindCount; ++i) {
    const auto kind = static_cast<FormatKind>(i);
    const TQFormat& format = *Settings().GetOutputFormat(kind);
    EXPECT_EQ(Settings().GetInputFormat(kind), &format);
    TQString text;
    // Kinds below Number hold dates and times, so the order of FormatKind matters here.
    if (kind < FormatKind::Number) {
      TQGetNumberFormatter()->DateTimeToString(moment, text, format, TQTimeZone::GetGMT());
    } else {
      TQGetNumberFormatter()->NumberToString(-1234.5, text, format);
    }
    // Neighbouring kinds with the same text are recorded once, which leaves eight texts per
    // locale.
    if (text != previous) all.append(text.View()) += '|';
    previous = text;
  }
  return all;
}

TQSuccess LoadLetters() {
  return Settings().LoadCodeLetters(kAmPmLettersId, kDayLetterId, kMonthLetterId, kYearLetterId, kHourLetterId,
                                    kMinuteLetterId, kSecondLetterId);
}

// The position in this list, from 0, is the item code. mm|m stands twice, first for the month and
// then for the minute.
constexpr const char* kEnglishPatterns =
    "am/pm|mmmm|mmm|HH|H|hh|h|mm|m|mm|m|ss|s|yyyy|yy|dddd|ddd|dd|d|/|:|-|#|0|.|,|(|)|$|E+|E-|e+|e-| |\t||";

TEST(LocaleSettings, MakesTheDefaultFormatsFromTheLocale) {
  // An empty thousands separator makes the groups stand apart by a space, and with no fraction
  // digits -1234.5 becomes -1 235. The dot serves both dates and times.
  Locale dotted = tq::test::GermanLocale();
  dotted.date_order = Locale::DateOrder::YearMonthDay;
  dotted.time_separator = ".";
  dotted.number.thousands = "";
  dotted.fraction_digits = 0;
  const std::tuple<Locale, DateOrder, const char*> cases[] = {
      {Locale(), DateOrder::MonthDayYear,
       "3/5/1997|03:04:09 PM|3/5/1997 03:04:09 PM|-1,234.50|-1235|(1235)|$-1,235|($1,235)|"},
      {tq::test::GermanLocale(), DateOrder::DayMonthYear,
       "5.3.1997|15:04:09|5.3.1997 15:04:09|-1.234,50|-1235|(1235)|\x80-1.235|(\x80"
       "1.235)|"},
      {dotted, DateOrder::YearMonthDay,
       "1997.3.5|15.04.09|1997.3.5 15.04.09|-1 235|-1235|(1235)|\x80-1 235|(\x80"
       "1 235)|"},
  };
  for (const auto& [locale, order, texts] : cases) {
    const StartedFormats formats(locale);
    EXPECT_EQ(WriteEveryKind(), texts);
    EXPECT_EQ(Settings().GetDateOrder(), order) << texts;
    EXPECT_NE(Settings().GetFormat(FormatKind::DateTime4, 0), Settings().GetFormat(FormatKind::DateTime, 0));
  }
}

TEST(LocaleSettings, TakesItsFieldsFromTheLocale) {
  Locale locale = tq::test::GermanLocale();
  locale.language = "Spanish";
  // Only the negative layout changes, so the positive one keeps its symbol last with a space. The
  // digits in "10." below make the digit month count 1.
  locale.negative_layout = {.symbol_first = true, .spaced = false};
  locale.negative_amount = Locale::NegativeAmount::SignLast;
  locale.short_month_names[9] = "10.";
  const StartedFormats formats(locale);

  EXPECT_STREQ(Settings().GetLanguageName(), "spanish");
  EXPECT_STREQ(Settings().GetGrouping(), "3");
  EXPECT_STREQ(Settings().GetIntCurrencySymbol(), "EUR");
  EXPECT_TRUE(!Settings().GetPCsPrecedes() && Settings().GetPSepBySpace());
  EXPECT_TRUE(Settings().GetNCsPrecedes() && !Settings().GetNSepBySpace());
  EXPECT_EQ(Settings().GetPSignPosn(), SignPosition::Last);
  EXPECT_STREQ(Settings().GetAmText() + Settings().GetPmText(), "AMPM");
  EXPECT_EQ(Settings().GetDigitMonthCount(), 1);
  // Days and months count from 1; 0 and 13 give an empty text.
  EXPECT_STREQ(Settings().GetLongDayName(1) + Settings().GetShortMonthName(12), "SonntagDez");
  EXPECT_STREQ(Settings().GetLongDayName(0) + Settings().GetShortMonthName(13), "");
}

TEST(LocaleSettings, KeepsTheCodePatternsInStepWithLettersAndSeparators) {
  const StartedFormats formats;
  EXPECT_EQ(JoinPatterns(), kEnglishPatterns);

  // Letters come as day, month, year. Changing the month to k leaves the minute's m alone.
  Settings().SetDateLetters("jka");
  // One letter replaces the hour only; minutes and seconds keep theirs.
  Settings().SetTimeLetters("u");
  Settings().SetAmPmLetters("v/n");
  Settings().SetAmPmLetters("");
  Settings().SetDateSeparator("-");
  Settings().SetTimeSeparator(";");
  Settings().SetDecimalSeparator(",");
  Settings().SetThousandsSeparator("'");
  Settings().SetCurrencySymbol("F");
  // The sign doesn't reach the patterns until they are rebuilt.
  Settings().SetNegativeSign("~");
  EXPECT_EQ(JoinPatterns(),
            "v|kkkk|kkk|UU|U|uu|u|kk|k|mm|m|ss|s|aaaa|aa|jjjj|jjj|jj|j|-|;|-|#|0|,|'|(|)|F|E+|E-|e+|e-| |\t||");
  TQString date;
  TQString time;
  TQString am_pm;
  Settings().GetDateLetters(date);
  Settings().GetTimeLetters(time);
  Settings().GetAmPmLetters(am_pm);
  EXPECT_STREQ(date + time + am_pm, "jkaumsv");

  // Rebuilding brings the library's letters back but keeps the separators and currency symbol set
  // above.
  Settings().RebuildCodePatterns();
  EXPECT_EQ(JoinPatterns(),
            "am/pm|mmmm|mmm|HH|H|hh|h|mm|m|mm|m|ss|s|yyyy|yy|dddd|ddd|dd|d|-|;|~|#|0|,|'|(|)|F|E+|E-|e+|e-| |\t||");
}

TEST(LocaleSettings, LoadsCodeLettersFromAComponentBeforeItsOwn) {
  const StartedFormats formats;
  Settings().SetDateLetters("xxx");
  Settings().SetTimeLetters("xxx");
  Settings().SetAmPmLetters("x");
  EXPECT_TRUE(LoadLetters().IsSuccess());
  EXPECT_EQ(JoinPatterns(), kEnglishPatterns);

  // Id 9 has no text, and an empty text leaves the letters as they are.
  constexpr uint16_t kMissing = 9;
  EXPECT_STREQ(TQLoadResourceString(kMissing), "");
  Settings().LoadCodeLetters(kMissing, kMissing, kMissing, kMissing, kMissing, kMissing, kMissing);
  EXPECT_EQ(JoinPatterns(), kEnglishPatterns);

  const std::string path = tq::test::SandboxPath("french.strings");
  // Only day and year are given, so the month letter m comes from the library's own texts: jma.
  tq::test::WriteFile(path, "1022 = j\n1024 = a\n");
  const auto component = tq::os::StringTable::Load(path);
  LoadLetters();
  TQString letters;
  Settings().GetDateLetters(letters);
  EXPECT_STREQ(letters, "jma");
}

TEST(LocaleSettings, FindsAndRemovesFormatsByTheirPattern) {
  const StartedFormats formats;
  EXPECT_EQ(Settings().AddFormat(FormatKind::Time2, "hh:mm"), 0);
  EXPECT_EQ(Settings().AddFormat(FormatKind::Time2, "hh"), 1);
  EXPECT_EQ(Settings().AddFormat(FormatKind::Time2, "HH:MM"), 2);
  // The search ignores case and takes the last match, so hh:mm finds HH:MM at index 2, whose hours
  // run to 23.
  const TQFormat* last = Settings().GetFormat(FormatKind::Time2, "hh:mm");
  ASSERT_EQ(last, Settings().GetFormat(FormatKind::Time2, 2));
  TQString text;
  TQGetNumberFormatter()->TimeToString(TQVornTime(15, 4, 0, TQTimeZone::GetGMT()), text, *last, TQTimeZone::GetGMT());
  EXPECT_STREQ(text, "15:04");

  // Removes both hh:mm and HH:MM, leaving hh. The text passed in belongs to one of the formats
  // being removed.
  Settings().RemoveFormat(FormatKind::Time2, last->GetPatternText());
  EXPECT_EQ(Settings().GetFormatList(FormatKind::Time2)->GetSize(), 1);
  EXPECT_EQ(Settings().GetFormat(FormatKind::Time2, "hh:mm"), nullptr);
  EXPECT_EQ(Settings().GetFormat(FormatKind::Time2, 1), nullptr);
}

TEST(LocaleSettings, LeavesNoPointerToARemovedFormat) {
  const StartedFormats formats;
  TQFormat* date = Settings().GetOutputFormat(FormatKind::Date);
  // The same format now stands twice in Date's list and, after the next line, once in Date2's.
  Settings().AddFormat(FormatKind::Date, date);
  Settings().AddFormat(FormatKind::Date2, date);
  Settings().AddFormat(FormatKind::Integer, Settings().GetOutputFormat(FormatKind::Number));  // deleted once at the end
  // Time's list doesn't hold this format, so nothing is removed.
  Settings().RemoveFormat(FormatKind::Time, date);
  EXPECT_EQ(Settings().GetOutputFormat(FormatKind::Date), date);

  // Index 1 is the same object as index 0. Removing it has to clear both lists and the input and
  // output pointers of kinds that used it, such as Date4, so conversion with the default format
  // fails.
  Settings().RemoveFormat(FormatKind::Date, 1);
  EXPECT_EQ(Settings().GetFormatList(FormatKind::Date)->GetSize(), 0);
  EXPECT_EQ(Settings().GetFormatList(FormatKind::Date2)->GetSize(), 0);
  EXPECT_EQ(Settings().GetInputFormat(FormatKind::Date4), nullptr);
  TQString text;
  TQVornDate value(1, 1, 1997);
  EXPECT_TRUE(!TQGetNumberFormatter()->DateToString(value, text));
  EXPECT_TRUE(!TQGetNumberFormatter()->StringToDate("1/1/1997", value));
}

TEST(LocaleSettings, AreCurrentOnlyWhileTheyLive) {
  const StartedFormats formats;
  {
    // The newest settings become current; their end gives the place back to the ones before.
    const TQLocaleSettings temporary;
    EXPECT_EQ(CurrentSettings(), &temporary);
  }
  EXPECT_EQ(CurrentSettings(), &Settings());

  // SetGlobal hands back the old object, which the caller then owns and deletes.
  delete TQLocaleSettings::SetGlobal(nullptr);
  EXPECT_EQ(CurrentSettings(), nullptr);

  TQInitFormats();
  EXPECT_EQ(CurrentSettings(), TQLocaleSettings::GetGlobal());
  TQTermFormats();
  EXPECT_EQ(TQGetNumberFormatter(), nullptr);
  EXPECT_EQ(Get_pLocaleSettings(), nullptr);
  // Settings can be built with their default formats even when no global formatter is left.
  EXPECT_STREQ(TQLocaleSettings().GetOutputFormat(FormatKind::Time)->GetLiteralText(), " ");
}

}  // namespace
