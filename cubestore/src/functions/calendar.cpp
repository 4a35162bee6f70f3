/*
 * Implements the calendar functions as plain operations on values, which the table at the end
 * turns into Builtin entries through Scalar. Most of them take the day of an operand with DayOf,
 * test it with IsValid and leave what they cannot use to PassOn, so that an empty value or an
 * error comes through and anything else gives Invalid. No entry names a kernel, so a batch runs
 * the same operation row by row. Where the current time zone must not shift a value, GMT is passed
 * explicitly.
 */
#include <array>
#include <cstdio>
#include <optional>

#include "functions/builtin.h"
#include "functions/formats.h"
#include "utilkit/locale.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace tq {
namespace {

constexpr uint32_t kMonthsPerQuarter = 3;
// Nine bytes: eight characters and the closing null, which sizeof counts too.
constexpr size_t kTimeOfDaySize = sizeof("23:59:59");

bool IsDateTime(const TQValue& a) { return a.GetType() == ValueType::DateTime; }
bool IsTime(const TQValue& a) { return a.GetType() == ValueType::Time; }

// The day of a date or a date-time. Any other value gives one that is not valid.
TQVornDate DayOf(const TQValue& a) { return TQVornDate(static_cast<TQBasicVornDate>(a)); }

// Parts of a date.

template <uint16_t (TQVornDate::*part)() const>
TQValue DatePart(const TQValue& a) {
  const TQVornDate day = DayOf(a);
  // The member's 16-bit result is widened so that it becomes an unsigned long value.
  return day.IsValid() ? uint32_t{(day.*part)()} : PassOn(a);
}

// The only one that makes an error of an empty value.
TQValue Quarter(const TQValue& a) {
  const TQVornDate day = DayOf(a);
  if (!day.IsValid()) return a.IsError() ? a : ValueError::Invalid;
  // Rounds up in whole numbers: March gives (3 + 2) / 3 = 1, April (4 + 2) / 3 = 2 and December
  // (12 + 2) / 3 = 4.
  return (day.GetMonth() + kMonthsPerQuarter - 1) / kMonthsPerQuarter;
}

template <void (TQVornDate::*get_name)(TQString&, const TQLocale*) const>
TQValue DateName(const TQValue& a) {
  const TQVornDate day = DayOf(a);
  if (!day.IsValid()) return PassOn(a);
  TQString name;
  (day.*get_name)(name, Get_pLocaleSettings());
  return name;
}

// Parts of a time.

TQValue Hour(const TQValue& a) {
  // Read in the current time zone, unlike the functions below that pass GMT. Only a time is taken:
  // a date-time has another type and gives Invalid.
  return IsTime(a) ? int32_t{TQVornTime(a.AsTime()).GetHour(TQTimeZone::GetCurrent())} : PassOn(a);
}

TQValue Minute(const TQValue& a) {
  return IsTime(a) ? uint32_t{TQVornTime(a.AsTime()).GetMinute(TQTimeZone::GetCurrent())} : PassOn(a);
}

// All the seconds since 1901, not those of the minute. Formulas use it to get at a time's number.
TQValue Second(const TQValue& a) { return IsTime(a) ? a.AsTime().GetSeconds() : PassOn(a); }

// Other days.

template <void (TQVornDate::*of_date)(TQVornDate&) const,
          void (TQVornDateTime::*of_date_time)(TQVornDateTime&, const TQTimeZone*) const>
TQValue LastDay(const TQValue& a) {
  const TQVornDate day = DayOf(a);
  if (!day.IsValid()) return PassOn(a);
  // Serves both branches: of_date fills in only its date part, so for a plain date the time part
  // stays as constructed.
  TQVornDateTime last;
  if (IsDateTime(a)) {
    (TQVornDateTime(a.AsDateTime()).*of_date_time)(last, TQTimeZone::GetGMT());
  } else {
    (day.*of_date)(last);
  }
  // The result is a date-time even when the operand was a plain date. The one object is passed
  // twice, for its date and for its time.
  return TQBasicVornDateTime(last, last);
}

TQValue RelativeDate(const TQValue& a, const TQValue& days) {
  // The day count is looked at first, so its error or empty value wins over one in the date.
  if (!days.IsNumber()) return PassOn(days, a);
  // PassOn is not asked here, so an empty first operand gives Invalid, and an error loses its own
  // code.
  if (!IsDateTime(a) && !DayOf(a).IsValid()) return ValueError::Invalid;
  // Only the day moves, while the time of day is kept: 30 January 14:30 and 3 days give 2 February
  // 14:30.
  return TQBasicVornDateTime(DayOf(a) + static_cast<int32_t>(days), static_cast<TQBasicVornDateTime>(a));
}

// Distances.

TQValue DaysBetween(const TQValue& a, const TQValue& b) {
  // Counts from a to b, so 1 March and 5 March give 4, and swapped they give -4. The time of day
  // has no part in it, and a date may be paired with a date-time. PassOn gets b first, so b
  // decides when both are unusable.
  return DayOf(a).IsValid() && DayOf(b).IsValid() ? DayOf(b) - DayOf(a) : PassOn(b, a);
}

TQValue MonthsBetween(const TQValue& a, const TQValue& b) {
  // Both must have the same type: a date with a date-time gives Invalid, although each has a valid
  // day.
  if (a.GetType() != b.GetType() || !DayOf(a).IsValid() || !DayOf(b).IsValid()) return PassOn(b, a);
  return int32_t{DayOf(a).GetMonthsBetween(DayOf(b))};
}

TQValue SecondsAfter(const TQValue& a, const TQValue& b) {
  if (a.GetType() != b.GetType() || (!IsTime(a) && !IsDateTime(a))) return PassOn(b, a);
  // Here b is taken from a, the other way round than in DaysBetween. The cast makes the result
  // signed: 100 and 160 seconds give -60.
  return static_cast<int32_t>(a.AsTime().GetSeconds() - b.AsTime().GetSeconds());
}

// The clock.

TQVornTime LocalClock() { return TQVornTime(TQVornTime::CurrentTime(false)); }

TQValue Now() {
  // The clock is read once for both parts. Two readings around midnight could pair the old date
  // with the new time.
  const TQVornDateTime now(LocalClock());
  return TQBasicVornDateTime(now, now);
}

// In the locale's format for times; without one, as "14:30:15".
TQValue CurrentTime() {
  const TQVornTime now = LocalClock();
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  TQString text;
  // The clock is already local, so it is formatted as GMT. The current time zone would shift it a
  // second time.
  if (formatter && formatter->TimeToString(now, text, TQTimeZone::GetGMT()).IsSuccess()) return text;
  std::array<char, kTimeOfDaySize> fixed{};
  std::snprintf(fixed.data(), fixed.size(), "%02u:%02u:%02u", unsigned{now.GetHour()}, unsigned{now.GetMinute()},
                unsigned{now.GetSecond()});
  return TQString(fixed.data());
}

// Texts.

TQFormat Normalized(const TQNumberFormatter& formatter, TQFormat format) {
  // NormalizeFormat changes its argument in place. The format is a copy, so the locale's own stays
  // as it was.
  formatter.NormalizeFormat(format);
  return format;
}

// Used by FormatDate for a pattern without letters. Without a locale, or a date format in it, a
// default-constructed TQFormat stands in.
TQFormat DefaultDateFormat() {
  const TQLocale* locale = Get_pLocaleSettings();
  const TQFormat* format = locale ? locale->GetOutputFormat(FormatKind::Date) : nullptr;
  return format ? *format : TQFormat();
}

TQValue FormatDate(const TQValue& a, const TQValue& pattern) {
  // An unusable pattern is reported before an unusable date.
  if (!pattern.IsString() || !DayOf(a).IsValid()) return PassOn(pattern, a);
  return Formatted([&](const TQNumberFormatter& formatter, TQString& text) {
    const TQString& letters = pattern.AsText();
    const TQFormat format =
        Normalized(formatter, letters.IsEmpty() ? DefaultDateFormat() : CompilePattern(formatter, letters));
    // A plain date has no time of day to write, so it goes through DateToString; a date-time keeps
    // its own, unshifted.
    if (!IsDateTime(a)) return formatter.DateToString(DayOf(a), text, format);
    return formatter.DateTimeToString(TQVornDateTime(a.AsDateTime()), text, format, TQTimeZone::GetGMT());
  });
}

TQValue ToDate(const TQValue& text, const TQValue& pattern) {
  if (!pattern.IsString()) return PassOn(pattern);
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  // Without a formatter even a good text ends here, and PassOn makes it Invalid.
  if (!text.IsString() || !formatter) return PassOn(text);
  const TQFormat format = Normalized(*formatter, CompilePattern(*formatter, pattern.AsText()));
  TQVornDateTime read;
  if (!formatter->StringToDateTime(text.AsText(), read, format, /*strict=*/true)) return ValueError::Invalid;
  return TQBasicVornDateTime(read, read);
}

// Leniently, in the locale's format.
TQValue ToDateTime(const TQValue& text) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  TQVornDateTime read;
  // The order matters: the formatter is tested for null before it is used, and IsValid looks at
  // what the reading has filled in.
  if (!text.IsString() || !formatter || !formatter->StringToDateTime(text.AsText(), read) || !read.IsValid()) {
    return PassOn(text);
  }
  return TQBasicVornDateTime(read, read);
}

TQValue ReadsAsDate(const TQValue& a) {
  // A text counts when ToDateTime can read it. Empty values and errors are answered with false,
  // not passed on.
  return a.GetType() == ValueType::Date || IsDateTime(a) || IsDateTime(ToDateTime(a));
}

// True of texts only, and so not of a time.
TQValue ReadsAsTime(const TQValue& a) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  TQVornTime time;
  return a.IsString() && formatter && formatter->StringToTime(a.AsText(), time).IsSuccess();
}

// With Scalar's defaults the last operand is evaluated first, and an empty or error result makes
// the call fail. The two clock functions are Impure, since folding would fix their answer once and
// for all.
constexpr Builtin kFunctions[] = {
    Scalar<DatePart<&TQVornDate::GetMonth>>("YEAR_MONTH"),
    Scalar<DatePart<&TQVornDate::GetYear>>("YEAR"),
    Scalar<LastDay<&TQVornDate::GetEndOfMonth, &TQVornDateTime::GetEndOfMonth>>("LAST_DAY_MONTH"),
    Scalar<DaysBetween>("DAYS_BETWEEN"),
    Scalar<FormatDate>("FORMAT_DATE"),
    Scalar<LastDay<&TQVornDate::GetEndOfWeek, &TQVornDateTime::GetEndOfWeek>>("LAST_DAY_WEEK"),
    Scalar<DatePart<&TQVornDate::GetDay>>("MONTH_DAY"),
    Scalar<MonthsBetween>("MONTH_BETWEEN"),
    Scalar<DateName<&TQVornDate::GetMonthName>>("MONTH_NAME"),
    Scalar<RelativeDate>("RELATIVE_DATE"),
    Scalar<DatePart<&TQVornDate::GetDayOfWeek>>("WEEK_DAY"),
    Scalar<DateName<&TQVornDate::GetDayName>>("WEEK_DAY_NAME"),
    Scalar<DatePart<&TQVornDate::GetDayOfYear>>("YEAR_DAY"),
    Scalar<DatePart<&TQVornDate::GetWeekOfYear>>("YEAR_WEEK"),
    Impure(Scalar<Now>("NOW")),
    Impure(Scalar<CurrentTime>("CURRENTTIME")),
    Scalar<Quarter>("QUARTER"),
    Scalar<SecondsAfter>("SECONDS_AFTER"),
    Scalar<ToDate>("TO_DATE"),
    Scalar<ToDateTime>("TO_DATE_TIME"),
    Scalar<Hour>("HOUR"),
    Scalar<Minute>("MINUTE"),
    Scalar<Second>("SECOND"),
    Scalar<ReadsAsDate>("IS_DATE"),
    Scalar<ReadsAsTime>("IS_TIME"),
};

}  // namespace

std::span<const Builtin> CalendarFunctions() { return kFunctions; }

}  // namespace tq
