/*
 * Keeps a calendar date beside a time point in GMT seconds. Reading the value for a zone applies
 * the standard or daylight bias to the seconds, then puts the resulting time of day on the stored
 * date. Changes must therefore keep the two in step, as MoveBy does by carrying whole days into
 * the date.
 */
#include "utilkit/vorn_date_time.h"

#include <chrono>

#include "corekit/archive.h"
#include "os/clock.h"
#include "os/zone.h"
#include "time/calendar.h"
#include "time/clock_reading.h"
#include "utilkit/time_zone.h"

using tq::ClockReading;

namespace {

// The day number of 1 January 1970, from which the system clock counts.
constexpr uint32_t kFirstDayOf1970 = 2440588;

ClockReading ToReading(std::chrono::seconds since_1970) { return {kFirstDayOf1970, since_1970.count()}; }

TQVornDateTime ToDateTime(const ClockReading& local, const TQTimeZone* zone) { return {local.ToTm(), zone}; }

bool ShowsDaylightTime(const TQVornDateTime& value, const TQTimeZone& zone) {
  if (!zone.HasDaylightTime()) return false;
  // On the day that daylight time ends, its first hour and its last are the same time of day in GMT. Only the day of
  // the time point tells them apart, and that counts only while the date has not been moved away from it.
  if (ClockReading(value, zone.GetStandardBias()).GetDayNumber() == value.GetDayNumber()) {
    return value.IsDaylightTime(&zone);
  }
  // The date differs from that of the time point, so the time of day is judged as a clock reading
  // on the stored date.
  return tq::IsDaylightReading(ClockReading(value, zone.GetDaylightBias()).OnDay(value.GetDayNumber()), zone);
}

// Midnight by the zone's daylight clock, in GMT seconds: a bias of 14400 puts it at 04:00 GMT. A
// negative bias works through unsigned wrapping.
void SetToDaylightMidnight(TQVornDateTime& value, const TQTimeZone& zone) {
  value.SetSeconds((value.GetDayNumber() - TQVornTime::kFirstDayNumber) * TQVornTime::kSecondsPerDay +
                   static_cast<uint32_t>(zone.GetDaylightBias()));
}

}  // namespace

TQVornDateTime TQVornDateTime::CurrentDateTime(bool through_current_zone) {
  const auto now = std::chrono::floor<std::chrono::seconds>(tq::os::GetCurrentTime());
  const ClockReading local = ToReading(tq::os::GetZone().ToLocalTime(now).time_since_epoch());
  // The local clock's reading is stored as if it were GMT, so no bias is applied to it.
  const TQVornDateTime as_gmt = ToDateTime(local, TQTimeZone::GetGMT());
  if (!through_current_zone) return as_gmt;

  // In the hour that is repeated, the local clock alone cannot tell that standard time is back.
  const TQTimeZone* zone = TQTimeZone::GetCurrent();
  const TQVornTime in_gmt = ToDateTime(ToReading(now.time_since_epoch()), TQTimeZone::GetGMT());
  // Standard time holds if the zone denies daylight time for the true time point and the standard
  // bias leads from there to the local clock. The true time point is then used; otherwise the zone
  // interprets the local reading.
  const bool is_standard_time = !in_gmt.IsDaylightTime(zone) && in_gmt - zone->GetStandardBias() == as_gmt;
  return TQVornDateTime(is_standard_time ? in_gmt : TQVornTime(ToDateTime(local, zone)));
}

void TQVornDateTime::Set(uint16_t day, uint16_t month, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
                         const TQTimeZone* zone) {
  *this = TQVornDateTime(day, month, year, hour, minute, second, zone);
}

void TQVornDateTime::FillTm(tm& out, const TQTimeZone* zone) const {
  if (!IsValid()) {
    ClearTm(out);
    return;
  }
  const bool in_daylight = ShowsDaylightTime(*this, *zone);
  const ClockReading local(*this, in_daylight ? zone->GetDaylightBias() : zone->GetStandardBias());
  // Putting the reading on the stored date matters when that date has been moved away from the
  // time point.
  out = local.OnDay(GetDayNumber()).ToTm(in_daylight);
}

void TQVornDateTime::GetEndOfMonth(TQVornDateTime& out, const TQTimeZone* zone) const {
  // The date must be moved first, because the seconds are computed from the new day number.
  GetEndOfMonth(out);
  SetToDaylightMidnight(out, *zone);
}

void TQVornDateTime::GetEndOfWeek(TQVornDateTime& out, const TQTimeZone* zone) const {
  GetEndOfWeek(out);
  SetToDaylightMidnight(out, *zone);
}

int16_t TQVornDateTime::Compare(const TQVornDateTime& other) const { return tq::ToSign(*this <=> other); }

TQVornDateTime& TQVornDateTime::AddDays(int32_t days) {
  *this += days;
  return *this;
}

TQVornDateTime& TQVornDateTime::SubtractDays(int32_t days) {
  *this -= days;
  return *this;
}

TQVornDateTime& TQVornDateTime::MoveBy(int64_t seconds) {
  // Taken before the seconds change. At 01:00 GMT, two hours back gives -3600, which floor turns
  // into -1 day where plain division would give 0. At 23:00, two hours on gives 90000 and so 1
  // day.
  const std::chrono::seconds since_midnight(GetSeconds() % kSecondsPerDay + seconds);
  SetSeconds(GetSeconds() + static_cast<uint32_t>(seconds));
  return AddDays(static_cast<int32_t>(std::chrono::floor<std::chrono::days>(since_midnight).count()));
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQVornDateTime& value) {
  // The value is passed twice, once for its date and once for its time, and the pair is what gets
  // stored. Reading restores both from the same pair.
  return archive << TQBasicVornDateTime(value, value);
}

TQInArchive& operator>>(TQInArchive& archive, TQVornDateTime& value) {
  TQBasicVornDateTime words;
  archive >> words;
  value.Set(words);
  return archive;
}
