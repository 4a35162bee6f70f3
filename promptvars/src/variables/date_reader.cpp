/*
 * Reads a date and an optional time of day from free text, and gives nothing if any part of the
 * text makes no sense. Fields goes through the text once and sorts its numbers and names, FindDate
 * decides which of the three date fields is the day, the month and the year, and AddTime checks
 * the time and adds it. The role of a number can depend on what was read before it, so the text
 * has to be read from left to right. Fields limits how many digits a number has; whether its value
 * is possible is checked in the later steps.
 */
#include "variables/date_reader.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "os/code_page.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

constexpr std::string_view kSeparators = " \t/-.,:";
constexpr size_t kDateFieldCount = 3;
constexpr size_t kTimeFieldCount = 3;
constexpr size_t kShortDigits = 2;
constexpr size_t kLongDigits = 4;
constexpr unsigned kLastDayOfMonth = 31;
constexpr unsigned kYearsPerCentury = 100;
constexpr unsigned kEarliestShortYear = 1950;
constexpr unsigned kHoursPerHalfDay = 12;
constexpr unsigned kHoursPerDay = 24;
constexpr unsigned kMinutesPerHour = 60;
constexpr unsigned kSecondsPerMinute = 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return os::ToUpper(c) != os::ToLower(c); }

struct Word {
  enum class Kind { Month, HalfDay, Filler };

  std::string_view text;
  Kind kind;
  unsigned number = 0;  // the month; or the hour at which the half of the day starts
};

// The longest word that the text starts with. Among equals the locale's comes before the English one, and a month
// before a day of the week.
Word MatchWord(std::string_view text, const os::Locale& locale) {
  static const os::Locale kEnglish;
  Word best{{}, Word::Kind::Filler};
  const auto consider = [&](std::string_view name, Word::Kind kind, unsigned number = 0) {
    // A short name such as "Jan." is matched without its dot, which the text may then have or not,
    // since a dot is a separator.
    if (name.ends_with('.')) name.remove_suffix(1);
    // A name has to be longer than the best so far, so the first of two equals wins and an empty
    // name never matches.
    if (name.size() <= best.text.size() || os::CollateNoCase(text.substr(0, name.size()), name) != 0) return;
    // Whole words count, not beginnings: "Mar" is not found in "Marble". A digit may follow
    // directly, as in "31Jan96".
    if (name.size() == text.size() || !IsLetter(text[name.size()])) best = {name, kind, number};
  };

  for (const os::Locale* language : {&locale, &kEnglish}) {
    for (const auto* names : {&language->long_month_names, &language->short_month_names}) {
      for (unsigned i = 0; i < names->size(); ++i) consider((*names)[i], Word::Kind::Month, i + 1);
    }
    for (const auto* names : {&language->long_day_names, &language->short_day_names}) {
      for (const std::string& name : *names) consider(name, Word::Kind::Filler);
    }
    consider(language->am_text, Word::Kind::HalfDay);
    consider(language->pm_text, Word::Kind::HalfDay, kHoursPerHalfDay);
  }
  // Lets "1996-01-31T14:30" through: the T is dropped, and 14 is a time because the date is
  // already complete.
  consider("T", Word::Kind::Filler);
  return best;
}

struct Field {
  // "96" is too large for a day and "1996" has too many digits, so either can be nothing but the
  // year.
  bool MustBeYear() const { return digits > kShortDigits || number > kLastDayOfMonth; }
  bool IsMonthName() const { return digits == 0; }

  unsigned number = 0;
  size_t digits = 0;
};

// Sorts a text's numbers and words into those of the date and those of the time.
class Fields {
 public:
  explicit Fields(const os::Locale& locale) : locale_(locale) {}

  bool Read(std::string_view text) {
    for (rest_ = text; !rest_.empty();) {
      const char next = rest_.front();
      if (IsSeparator(next)) {
        // Any other separator clears the flag. In "14:30 31/1/96" the 30 belongs to the time, but
        // the blank after it lets 31 go to the date.
        follows_colon_ = next == ':';
        rest_.remove_prefix(1);
      } else if (!(IsDigit(next) ? ReadNumber() : ReadWord())) {
        return false;
      }
    }
    return date.size() == kDateFieldCount && time.size() <= kTimeFieldCount;
  }

  std::vector<Field> date;
  std::vector<unsigned> time;
  // 0 for the first half and 12 for the second; unset if neither is written.
  std::optional<unsigned> half_day;

 private:
  bool IsSeparator(char c) const {
    // The first character of each of the locale's separators is what counts; an empty separator
    // matches nothing.
    return kSeparators.find(c) != kSeparators.npos || locale_.date_separator.starts_with(c) ||
           locale_.time_separator.starts_with(c);
  }

  bool ReadNumber() {
    Field field;
    // If the number overflows, from_chars leaves it at 0 but still passes all its digits, so the
    // check on their count below refuses it.
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), field.number).ptr;
    field.digits = static_cast<size_t>(end - rest_.data());
    rest_.remove_prefix(field.digits);

    // A number belongs to the time once the date is complete, when it touches a colon, or when it
    // comes before the date with a half of the day after it, like the 2 in "2 pm, 31 Jan 1996".
    const bool is_time = date.size() == kDateFieldCount || follows_colon_ || rest_.starts_with(':') ||
                         (date.empty() && MatchWord(TrimBlanks(rest_), locale_).kind == Word::Kind::HalfDay);
    if (is_time) {
      time.push_back(field.number);
    } else {
      date.push_back(field);
    }
    return field.digits <= (is_time ? kShortDigits : kLongDigits);
  }

  bool ReadWord() {
    const Word word = MatchWord(rest_, locale_);
    // An unknown word has an empty match, which removes nothing. The false returned below then
    // keeps Read from looping forever.
    rest_.remove_prefix(word.text.size());
    if (word.kind == Word::Kind::Month) date.push_back({.number = word.number});
    if (word.kind == Word::Kind::HalfDay) half_day = word.number;
    return !word.text.empty();
  }

  const os::Locale& locale_;
  std::string_view rest_;
  bool follows_colon_ = false;
};

std::optional<TQVornDate> MakeDate(Field day, Field month, Field year) {
  // Giving nothing for roles that the fields cannot have lets FindDate try several orders and see
  // which of them hold.
  if (day.IsMonthName() || year.IsMonthName() || day.MustBeYear() || month.MustBeYear()) return std::nullopt;
  if (year.digits <= kShortDigits) {
    // The century starts as 1900: 96 becomes 1996, while 49 becomes 1949, lies before 1950 and is
    // moved on to 2049.
    year.number += kEarliestShortYear - kEarliestShortYear % kYearsPerCentury;
    if (year.number < kEarliestShortYear) year.number += kYearsPerCentury;
  }
  // ok() is false for days that the month lacks, such as April 31, or February 29 outside a leap
  // year.
  const auto date = std::chrono::year(static_cast<int>(year.number)) / std::chrono::month(month.number) /
                    std::chrono::day(day.number);
  // TQVornDate would take a year of the first century for a short one.
  if (!date.ok() || year.number < kYearsPerCentury) return std::nullopt;
  return TQVornDate(static_cast<uint16_t>(day.number), static_cast<uint16_t>(month.number),
                    static_cast<uint16_t>(year.number));
}

std::optional<TQVornDate> FindDate(const std::vector<Field>& fields, os::Locale::DateOrder order) {
  const Field first = fields[0], second = fields[1], third = fields[2];
  // A month's name in front cannot be the year, so "Jan 31 1996" is still read in a locale that
  // puts the year first. So is "1/31/1996", whose third field must be the year.
  const bool prefers_year_first = order == os::Locale::DateOrder::YearMonthDay && !first.IsMonthName();
  if (first.MustBeYear() || (prefers_year_first && !third.MustBeYear())) return MakeDate(third, second, first);

  const std::optional<TQVornDate> day_first = MakeDate(first, second, third);
  const std::optional<TQVornDate> month_first = MakeDate(second, first, third);
  // "1/31/96" has one reading, as there is no month 31. "1/2/96" has two, and is February 1 where
  // the day comes first and January 2 otherwise.
  if (day_first && month_first) return order == os::Locale::DateOrder::DayMonthYear ? day_first : month_first;
  return day_first ? day_first : month_first;
}

std::optional<TQVornDateTime> AddTime(const TQVornDate& date, std::vector<unsigned> time,
                                      std::optional<unsigned> half_day) {
  // A half of the day means nothing without an hour.
  if (half_day && time.empty()) return std::nullopt;
  // Parts that were left out become 0, so a date alone is at midnight.
  time.resize(kTimeFieldCount);
  unsigned hour = time[0];
  const unsigned minute = time[1], second = time[2];
  // 12 am becomes 0, 12 pm stays 12 and 2 pm becomes 14. Hours above 12 are left alone for the
  // limit below: 14 pm passes as 14, but 14 am is refused.
  if (half_day && hour <= kHoursPerHalfDay) hour = *half_day + hour % kHoursPerHalfDay;

  const unsigned hour_limit = half_day ? *half_day + kHoursPerHalfDay : kHoursPerDay;
  if (hour >= hour_limit || minute >= kMinutesPerHour || second >= kSecondsPerMinute) return std::nullopt;
  // The time point lies on the first day that there is, since one on the date itself would wrap after 2037.
  return TQVornDateTime(date.GetDayNumber(), (hour * kMinutesPerHour + minute) * kSecondsPerMinute + second);
}

}  // namespace

std::optional<TQVornDateTime> ReadDateTime(std::string_view text, const os::Locale& locale) {
  Fields fields(locale);
  // Success means exactly three date fields, which FindDate relies on when it indexes them.
  if (!fields.Read(text)) return std::nullopt;
  const std::optional<TQVornDate> date = FindDate(fields.date, locale.date_order);
  return date ? AddTime(*date, fields.time, fields.half_day) : std::nullopt;
}

}  // namespace tq
