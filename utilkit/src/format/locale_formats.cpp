// The settings' lists of formats, and the defaults with which they start.

#include <algorithm>
#include <utility>

#include "format/codes.h"
#include "format/format_tables.h"
#include "format/item_cursor.h"
#include "os/locale.h"
#include "utilkit/locale_settings.h"
#include "utilkit/number_formatter.h"

using tq::os::Locale;

namespace {

// The default formats of dates and times are compiled from how the locale writes one moment, whose fields all differ.
// That is also the pattern text by which hosts find them.
constexpr const char* kSampleYear = "1990";
constexpr const char* kSampleMonth = "11";
constexpr const char* kSampleDay = "30";
constexpr const char* kSampleHour = "22";
constexpr const char* kSampleMinute = "54";
constexpr const char* kSampleSecond = "56";

TQString Join(const char* first, const char* second, const char* third, const TQString& separator) {
  return first + separator + second + separator + third;
}

TQString SampleDate(Locale::DateOrder order, const TQString& separator) {
  if (order == Locale::DateOrder::YearMonthDay) return Join(kSampleYear, kSampleMonth, kSampleDay, separator);
  if (order == Locale::DateOrder::MonthDayYear) return Join(kSampleMonth, kSampleDay, kSampleYear, separator);
  return Join(kSampleDay, kSampleMonth, kSampleYear, separator);
}

// The sample hour 22 is after noon, so it is the PM text that follows, as in 22:54:56 PM. Where
// both texts are empty nothing is added.
TQString SampleTime(const Locale& locale, const TQString& separator) {
  const TQString time = Join(kSampleHour, kSampleMinute, kSampleSecond, separator);
  return locale.am_text.empty() && locale.pm_text.empty() ? time : time + ' ' + locale.pm_text.c_str();
}

}  // namespace

// Each code is first spelled as its piece of the sample, so that the sample can serve as a
// pattern: 22 stands for the padded hour, 54 for the minute. Patterns must be set before the
// AddDefaultFormat call that needs them, and the combined formats come last because they need both
// sets.
void TQLocaleSettings::AddCalendarFormats(const Locale& locale) {
  SetPattern(FormatCode::AmPm, locale.pm_text.c_str());
  SetPattern(FormatCode::PaddedHour24, kSampleHour);
  SetPattern(FormatCode::PaddedMinute, kSampleMinute);
  SetPattern(FormatCode::PaddedSecond, kSampleSecond);
  SetPattern(FormatCode::TimeSeparator, time_separator_);
  const TQString time = SampleTime(locale, time_separator_);
  AddDefaultFormat(FormatKind::Time, FormatKind::Time4, time);

  SetPattern(FormatCode::LongYear, kSampleYear);
  SetPattern(FormatCode::Month, kSampleMonth);
  SetPattern(FormatCode::Day, kSampleDay);
  SetPattern(FormatCode::DateSeparator, date_separator_);
  const TQString date = SampleDate(locale.date_order, date_separator_);
  AddDefaultFormat(FormatKind::Date, FormatKind::Date4, date);
  AddDefaultFormat(FormatKind::DateTime, FormatKind::DateTime3, date + ' ' + time);
  AddDefaultFormat(FormatKind::DateTime4, FormatKind::DateTime4, date + ' ' + time);
}

// These are spelled the same in every locale; the items that they compile to are written in its own way.
void TQLocaleSettings::AddNumberFormats() {
  // Spellings of dates and times go too; formats compiled before hold codes and are not affected.
  std::ranges::fill(code_patterns_, TQString());
  SetNumberPatterns("-", ".", ",", "$");
  // With 2 fraction digits this is .00 and the number format becomes #,##0.00; with 0 the point is
  // left out as well.
  const TQString decimals = int_frac_digits_ > 0 ? '.' + TQString('0', int_frac_digits_) : TQString();
  const std::pair<FormatKind, TQString> formats[] = {
      {FormatKind::Number, "#,##0" + decimals}, {FormatKind::Integer, "0"},
      {FormatKind::BracketedInteger, "(0)"},    {FormatKind::Currency, "$#,##0"},
      {FormatKind::Currency2, "$#,##0"},        {FormatKind::NegativeCurrency, "($#,##0)"},
  };
  for (const auto& [kind, pattern] : formats) AddDefaultFormat(kind, kind, pattern);
}

// The one format is listed under the first kind only, but becomes the input and output default of
// every kind up to the last. FormatTables allows this sharing, and deleting the format clears all
// those defaults.
void TQLocaleSettings::AddDefaultFormat(FormatKind first, FormatKind last, const TQString& pattern) {
  TQFormat* format = GetFormat(first, static_cast<uint16_t>(AddFormat(first, pattern)));
  for (auto kind = static_cast<int32_t>(first); kind <= static_cast<int32_t>(last); ++kind) {
    SetInputFormat(static_cast<FormatKind>(kind), format);
    SetOutputFormat(static_cast<FormatKind>(kind), format);
  }
}

TQArrayLPTQFirst* TQLocaleSettings::GetFormatList(FormatKind kind) { return &(*formats_)[kind].known; }

// Case is ignored, null entries are passed over, and among equal patterns the last in the list
// wins.
TQFormat* TQLocaleSettings::GetFormat(FormatKind kind, const TQString& pattern) const {
  TQFormat* last_match = nullptr;
  for (TQFirst* known : (*formats_)[kind].known) {
    auto* format = static_cast<TQFormat*>(known);
    if (format && format->GetPatternText().CompareNoCase(pattern) == 0) last_match = format;
  }
  return last_match;
}

TQFormat* TQLocaleSettings::GetFormat(FormatKind kind, uint16_t index) const {
  return static_cast<TQFormat*>((*formats_)[kind].known.Get(index));
}

int32_t TQLocaleSettings::AddFormat(FormatKind kind, TQFormat* format) { return GetFormatList(kind)->Add(format); }

int32_t TQLocaleSettings::AddFormat(FormatKind kind, const char* pattern) {
  // These settings are the starting choice; an existing number formatter can replace them by its
  // own current ones.
  TQLocale* spelling = this;
  if (const TQNumberFormatter* formatter = TQGetNumberFormatter()) formatter->GetCurrentLocale(spelling);
  TQNumberFormatter compiler;
  compiler.SetCurrentLocale(spelling);

  auto format = std::make_unique<TQFormat>();
  TQString text = pattern;
  compiler.CompilePattern(text, *format);
  // The comparison relies on the order of FormatKind: kinds up to DateTime4 are normalized, later
  // ones stay as compiled.
  if (kind <= FormatKind::DateTime4) compiler.NormalizeFormat(*format);
  return AddFormat(kind, format.release());
}

void TQLocaleSettings::RemoveFormat(FormatKind kind, uint16_t index) { RemoveFormat(kind, GetFormat(kind, index)); }

// The pointer is only compared until it is found in this kind's list, so one that is not listed is
// never followed. Once found, the format goes from all kinds, not just this one.
void TQLocaleSettings::RemoveFormat(FormatKind kind, TQFormat* format) {
  const TQArrayLPTQFirst& known = (*formats_)[kind].known;
  if (std::find(known.begin(), known.end(), format) != known.end()) formats_->Delete(format);
}

// Each pass deletes the last match, and Delete takes it out of this kind's list, so the loop ends
// when none is left.
void TQLocaleSettings::RemoveFormat(FormatKind kind, const TQString& pattern) {
  const TQString kept(pattern.View());  // it may be the text of a format that goes
  while (TQFormat* format = GetFormat(kind, kept)) formats_->Delete(format);
}

TQFormat* TQLocaleSettings::GetInputFormat(FormatKind kind) const { return (*formats_)[kind].input; }
TQFormat* TQLocaleSettings::GetOutputFormat(FormatKind kind) const { return (*formats_)[kind].output; }

// Returns the previous default without deleting it, as it may still be listed or serve another
// kind.
TQFormat* TQLocaleSettings::SetInputFormat(FormatKind kind, TQFormat* format) {
  return std::exchange((*formats_)[kind].input, format);
}

TQFormat* TQLocaleSettings::SetOutputFormat(FormatKind kind, TQFormat* format) {
  return std::exchange((*formats_)[kind].output, format);
}

DateOrder TQLocaleSettings::GetDateOrder() const {
  using enum FormatCode;
  const TQFormat* format = GetInputFormat(FormatKind::Date);
  if (!format) return DateOrder::DayMonthYear;

  // Places count all items from 1, separators included; only their order matters. Day, separator,
  // month, separator, year gives 1, 3 and 5, hence DayMonthYear. A part that the format lacks
  // keeps 0 and so counts as coming first.
  int place = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  for (tq::ItemCursor cursor(*format); const TQTimeFmt* item = cursor.Next();) {
    const FormatCode code = item->GetCode();
    ++place;
    // Day names count as the day, and a later item of the same part overrides an earlier one.
    if (tq::IsBetween(code, LongDayName, Day)) day = place;
    if (tq::IsBetween(code, LongMonthName, ShortMonthName) || tq::IsBetween(code, PaddedMonth, Month)) month = place;
    if (tq::IsBetween(code, LongYear, ShortYear)) year = place;
  }
  if (year < month) return month < day ? DateOrder::YearMonthDay : DateOrder::YearDayMonth;
  return month < day ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}
