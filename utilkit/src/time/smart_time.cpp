/*
 * Wraps a time point as a value that can be read and set by calendar fields, moved by months and
 * archived. Fields are turned into a time point through the GMT zone, so no daylight change shifts
 * them. The external value is the same count of seconds, measured from a later start.
 */
#include "utilkit/smart_time.h"

#include <algorithm>

#include "corekit/object_archive.h"
#include "time/calendar.h"
#include "utilkit/time_zone.h"

TQ_DEFINE_CREATABLE_CLASS(TQSmartTime, TQFirst);

namespace {

// Seventy years without their leap days, which is why it falls short of 1971.
constexpr uint32_t kExternalEpoch = 70U * 365 * TQVornTime::kSecondsPerDay;

}  // namespace

TQSmartTime::TQSmartTime(uint32_t external_value) : ValueObject(TQVornTime(kExternalEpoch + external_value)) {}

void TQSmartTime::Restore(TQArchiveReader& reader) { reader >> value_; }

void TQSmartTime::Save(TQArchiveWriter& writer) const { writer << value_; }

// Undoes the shift of the constructor. The arithmetic is modulo 2^32, so a time before the
// external epoch gives a large number, not a negative one.
uint32_t TQSmartTime::GetExternalValue() const { return value_.GetSeconds() - kExternalEpoch; }

void TQSmartTime::GetComponents(uint16_t& month, uint16_t& day, uint16_t& year, uint16_t& hour, uint16_t& minute,
                                uint16_t& second) const {
  GetDate().SplitDayNumber(month, day, year);
  hour = GetHour();
  minute = GetMinute();
  second = GetSecond();
}

void TQSmartTime::SetComponents(uint16_t month, uint16_t day, uint16_t year, uint16_t hour, uint16_t minute,
                                uint16_t second) {
  SetDateAndTime({day, month, year}, hour, minute, second);
}

// The product is computed as an int, so 3000 years become 36000 months although that exceeds an
// int16_t.
void TQSmartTime::AddYears(int16_t years) { MoveByMonths(years * tq::kMonthsPerYear); }

void TQSmartTime::AddMonths(int16_t months) { MoveByMonths(months); }

TQVornDate TQSmartTime::GetDate() const {
  TQVornDate date;
  value_.GetDate(date);
  return date;
}

void TQSmartTime::SetDateAndTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second) {
  value_ = TQVornTime(date, hour, minute, second, TQTimeZone::GetGMT());
}

void TQSmartTime::MoveByMonths(int32_t months) {
  // Months count from 0 here. One month back from January gives -1, hence month index 11, and (-1
  // - 11) / 12 takes one year off. Adding the divisor before the second remainder is what keeps
  // the index from being negative.
  const int32_t count = GetMonth() - 1 + months;
  const int32_t month_index = (count % tq::kMonthsPerYear + tq::kMonthsPerYear) % tq::kMonthsPerYear;
  const uint16_t month = month_index + 1;
  // In range before the month's length is looked up, since the nearest year in range may have a shorter February.
  const uint16_t year = tq::NearestTimePointYear(GetYear() + (count - month_index) / tq::kMonthsPerYear);
  // The day is cut to the length of the new month: 31 January plus one month is 28 or 29 February.
  SetDate({std::min(GetDay(), TQVornDate(1, month, year).GetDaysInMonth(month)), month, year});
}
