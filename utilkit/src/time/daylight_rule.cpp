/*
 * Works out whether a local time falls in daylight time. A date is either a fixed day of a month
 * or a numbered weekday in it, and becomes an actual day once the year is known. A rule pairs two
 * such dates, and rules linked from the latest year back cover the years.
 */
#include "utilkit/daylight_rule.h"

#include "time/calendar.h"
#include "utilkit/vorn_date.h"

using tq::kDaysPerWeek;
using tq::kMinutesPerHour;

// At the very minute of the change the answer is false, so that minute already belongs to the new
// season.
bool TQDaylightDate::IsAfter(const tm& local) const {
  if (local.tm_mon != month_) return local.tm_mon < month_;
  const int day = GetDayOfMonth(local);
  if (local.tm_mday != day) return local.tm_mday < day;
  return local.tm_hour * kMinutesPerHour + local.tm_min < minutes_;
}

void TQDaylightDate::FillTm(tm& local) const {
  const TQVornDate first_of_month(1, month_ + 1, tq::YearOf(local));
  first_of_month.FillTm(local);
  if (!first_of_month.IsValid()) return;
  (first_of_month + (GetDayOfMonth(local) - 1)).FillTm(local);
  local.tm_hour = minutes_ / kMinutesPerHour;
  local.tm_min = minutes_ % kMinutesPerHour;
}

int TQDaylightDate::GetDayOfMonth(const tm& day_in_month) const {
  if (week_ < kFirstWeek) return weekday_;
  // If the 1st is a Wednesday (3) and Sunday (0) is wanted, (1 - 1 + 0 - 3 + 7) % 7 + 1 gives the
  // 5th.
  const int first = (day_in_month.tm_mday - 1 + weekday_ - day_in_month.tm_wday + kDaysPerWeek) % kDaysPerWeek + 1;
  if (week_ < kLastWeek) return first + week_ * kDaysPerWeek;
  const int fifth = first + kLastWeek * kDaysPerWeek;
  return TQVornDate::IsValidDate(month_ + 1, fifth, tq::YearOf(day_in_month)) ? fifth : fifth - kDaysPerWeek;
}

const TQDaylightRule* TQDaylightRule::FindForYear(const TQDaylightRule* rule, const tm& local) {
  const auto year = static_cast<int16_t>(tq::YearOf(local));
  while (rule && rule->first_year_ > year) rule = rule->next_;
  return rule;
}

bool TQDaylightRule::IsDaylightTime(const tm& local) const {
  // With changes in April and October, July lies between them and is daylight time. With a start
  // in October and an end in March, July lies between them too, but there it is standard time.
  const bool between_the_changes = start_.IsAfter(local) != end_.IsAfter(local);
  const bool northern = start_.GetMonth() < end_.GetMonth();
  return active_ && between_the_changes == northern;
}
