/*
 * Turns text into dates and times by walking the items of a format and taking from the input what
 * each one calls for. The three StringTo methods build a DateReader for their target, call Read
 * once, and only then ask GetDate or GetTime for the collected fields; ranges are judged after the
 * reading, not during it. All steps share one scanner, so each starts where the last one stopped.
 * Input that ends early is accepted, and fields not reached keep their defaults: day 1, the
 * current year, midnight, but month 0, which makes no date.
 */
#include <optional>

#include "format/codes.h"
#include "format/date_fields.h"
#include "format/item_cursor.h"
#include "format/letters.h"
#include "format/scanner.h"
#include "time/calendar.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace tq {
namespace {

constexpr uint16_t kLastHour = 24;  // the midnight that ends a day
constexpr uint16_t kLastMinute = 59;
constexpr uint16_t kLastSecond = 59;

struct TimeOfDay {
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
};

// Collects the fields of a date, a time or both from a text. An item that means nothing to the target is skipped by the
// length of its pattern.
class DateReader {
 public:
  enum class Target { Date, Time, DateTime };

  DateReader(const TQLocale& settings, Target target, const char* text)
      : settings_(settings), target_(target), input_(TQTextView(text)) {}

  // Literal text is passed over by length and compared only when strict. Because the test asks
  // whether the literal starts with what was skipped, a text that ends inside a literal still
  // passes.
  bool Read(const TQFormat& format, bool strict = false) {
    ItemCursor cursor(format);
    while (const TQTimeFmt* item = cursor.Next()) {
      const std::string_view literal = cursor.GetTextBefore();
      const std::string_view skipped = input_.Skip(literal.size());
      if (strict && !literal.starts_with(skipped)) return false;
      if (input_.IsAtEnd()) return true;
      if (!ReadItem(item->GetCode())) return false;
    }
    // The result is ignored, so closing literal text may be missing or different; a strict caller
    // learns of leftovers from HasReadAll.
    input_.Accept(cursor.GetRest());
    return true;
  }

  bool HasReadAll() const { return input_.IsAtEnd(); }

  // Not set when the fields are no date.
  TQVornDate GetDate() const {
    return TQVornDate(day_, month_, year_ ? *year_ : TQVornDate(TQVornDate::CurrentDate(true)).GetYear());
  }

  // With an AM/PM value the hour may be 0 to 12, and 12 counts as 0 before the half day is added:
  // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. Without one the hour is returned as read, up
  // to 24.
  std::optional<TimeOfDay> GetTime() const {
    const uint16_t last_hour = is_pm_.has_value() ? kNoon : kLastHour;
    if (time_.hour > last_hour || time_.minute > kLastMinute || time_.second > kLastSecond) return std::nullopt;
    TimeOfDay time = time_;
    if (is_pm_.has_value()) time.hour = time.hour % kNoon + (*is_pm_ ? kNoon : 0);
    return time;
  }

 private:
  // Nothing when the item is not of that kind; else whether it was read.
  using Outcome = std::optional<bool>;

  // Date items are tried first. An empty outcome hands the item on to the next method, while false
  // ends the read.
  bool ReadItem(FormatCode code) {
    Outcome outcome;
    if (target_ != Target::Time) outcome = ReadDateItem(code);
    if (target_ != Target::Date && !outcome.has_value()) outcome = ReadTimeItem(code);
    return outcome.has_value() ? *outcome : ReadOtherItem(code);
  }

  Outcome ReadDateItem(FormatCode code) {
    switch (code) {
      case FormatCode::LongMonthName:
      case FormatCode::ShortMonthName:
        // A name that is not found leaves the month as it was and does not fail the read.
        if (const uint16_t month = ReadName(code, kMonthsPerYear)) month_ = month;
        return true;
      case FormatCode::LongDayName:
      case FormatCode::ShortDayName:
        ReadName(code, kDaysPerWeek);
        return true;
      case FormatCode::PaddedMonth:
      case FormatCode::Month:
        return ReadNumber(month_, kPaddedWidth);
      case FormatCode::PaddedDay:
      case FormatCode::Day:
        return ReadNumber(day_, kPaddedWidth);
      case FormatCode::LongYear:
        return ReadNumber(year_.emplace(), kLongYearWidth);
      case FormatCode::ShortYear:
        return ReadNumber(year_.emplace(), kPaddedWidth);
      case FormatCode::DateSeparator:
        return input_.Accept(settings_.GetDateSeparator().View());
      default:
        return std::nullopt;
    }
  }

  Outcome ReadTimeItem(FormatCode code) {
    if (IsHour(code)) return ReadTimeField(time_.hour);
    switch (code) {
      case FormatCode::PaddedMinute:
      case FormatCode::Minute:
        return ReadTimeField(time_.minute);
      case FormatCode::PaddedSecond:
      case FormatCode::Second:
        return ReadTimeField(time_.second);
      case FormatCode::AmPm:
        return ReadAmPm();
      case FormatCode::TimeSeparator:
        return AcceptOrBlank(settings_.GetTimeSeparator());
      default:
        return std::nullopt;
    }
  }

  bool ReadOtherItem(FormatCode code) {
    if (IsBlank(code)) return !input_.SkipAll(Scanner::kWhiteSpace, 1).empty();
    // Where thousands are divided by a space, that is what a pattern's spaces have compiled to.
    if (code == FormatCode::ThousandsSeparator && target_ == Target::DateTime) {
      return AcceptOrBlank(settings_.GetThousandsSeparator());
    }
    input_.Skip(CodePatterns(settings_)[code].size());
    return true;
  }

  // Next to a date, any part of the time may be left blank.
  bool AllowsBlanks() const { return target_ == Target::DateTime; }

  bool ReadTimeField(uint16_t& field) { return ReadNumber(field, kPaddedWidth) || AllowsBlanks(); }

  bool AcceptOrBlank(const TQString& text) { return input_.Accept(text.View()) || SkipBlank(text.GetLength()); }

  // An empty piece counts as blank too, since the search finds no other character in it.
  bool SkipBlank(size_t length) {
    return AllowsBlanks() && input_.Skip(length).find_first_not_of(' ') == std::string_view::npos;
  }

  // The digit limit separates fields that touch: with two digits each, 2254 gives 22 and then 54.
  // The number is set to 0 even when no digit follows, which is what a blank time field ends up
  // with. Callers ask for at most four digits, so 9999 is the largest value and fits in 16 bits.
  bool ReadNumber(uint16_t& number, size_t max_digits) {
    input_.SkipAll(Scanner::kWhiteSpace);
    const std::string_view digits = input_.SkipAll(Scanner::kDigits, max_digits);
    number = 0;
    for (const char digit : digits) number = static_cast<uint16_t>(number * 10 + (digit - '0'));
    return !digits.empty();
  }

  // Once this has run the AM/PM value is set, even for blanks, which count as AM. A blank field
  // therefore turns hour 12 into 0 and makes GetTime refuse 13.
  bool ReadAmPm() {
    const std::string rest = FoldCase(input_.GetRest());
    const bool is_am = SkipName(rest, settings_.GetAmText());
    is_pm_ = !is_am && SkipName(rest, settings_.GetPmText());
    return is_am || *is_pm_ || SkipBlank(settings_.GetAmText().GetLength());
  }

  // The highest index whose name occurs, or 0.
  uint16_t ReadName(FormatCode code, uint16_t count) {
    const std::string rest = FoldCase(input_.GetRest());
    // Counting down matters when one name contains another: if the names were 1M and 11M, the text
    // 11M would hold both, and the higher index is the right one.
    uint16_t index = count;
    while (index > 0 && !SkipName(rest, GetName(settings_, code, index))) --index;
    return index;
  }

  // Wherever the name stands in the rest of the input, it is the next characters that are passed for it.
  bool SkipName(std::string_view folded_rest, const TQString& name) {
    if (name.IsEmpty() || folded_rest.find(FoldCase(name.View())) == folded_rest.npos) return false;
    input_.Skip(name.GetLength());
    return true;
  }

  const TQLocale& settings_;
  const Target target_;
  Scanner input_;

  uint16_t day_ = 1;
  uint16_t month_ = 0;
  std::optional<uint16_t> year_;
  TimeOfDay time_;
  std::optional<bool> is_pm_;
};

}  // namespace
}  // namespace tq

using tq::DateReader;

TQSuccess TQNumberFormatter::StringToDate(const char* text, TQVornDate& date, const TQFormat& format) const {
  if (!settings_) return TQSuccess::Failure();
  DateReader reader(*settings_, DateReader::Target::Date, text);
  if (!reader.Read(format)) return TQSuccess::Failure();
  const TQVornDate read_date = reader.GetDate();
  if (!read_date.IsValid()) return TQSuccess::Failure();
  date = read_date;
  return TQSuccess::Ok();
}

TQSuccess TQNumberFormatter::StringToTime(const char* text, TQVornTime& time, const TQFormat& format) const {
  if (!settings_) return TQSuccess::Failure();
  DateReader reader(*settings_, DateReader::Target::Time, text);
  if (!reader.Read(format)) return TQSuccess::Failure();
  const auto read_time = reader.GetTime();
  if (!read_time) return TQSuccess::Failure();
  // The fields are taken as a time in the current zone, whereas StringToDateTime takes them as
  // GMT.
  time = TQVornTime(read_time->hour, read_time->minute, read_time->second, TQTimeZone::GetCurrent());
  return TQSuccess::Ok();
}

TQSuccess TQNumberFormatter::StringToDateTime(const char* text, TQVornDateTime& value, const TQFormat& format,
                                              bool strict) const {
  if (!settings_) return TQSuccess::Failure();
  DateReader reader(*settings_, DateReader::Target::DateTime, text);
  if (!reader.Read(format, strict)) return TQSuccess::Failure();
  const TQVornDate date = reader.GetDate();
  const auto time = reader.GetTime();
  if (!date.IsValid() || !time) return TQSuccess::Failure();
  value = TQVornDateTime(date, time->hour, time->minute, time->second, TQTimeZone::GetGMT());
  // The value is already set here, so a strict call that fails over unread text has still changed
  // it.
  return TQSuccess::If(!strict || reader.HasReadAll());
}
