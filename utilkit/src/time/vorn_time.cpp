/*
 * Turns a date, a clock reading and a time zone into one unsigned count of seconds, and turns the
 * count back into a reading. The constructors lead to ComputeSeconds, which picks the standard or
 * the daylight bias and adds it to the local reading, so the same instant read in two zones gives
 * the same count. An invalid date gives the count 0. On the way back, FillTm decides about
 * daylight time from the count itself, and GetHour and GetMinute build on it. Zone pointers are
 * dereferenced here, so they must not be null.
 */
#include "utilkit/vorn_time.h"

#include "time/calendar.h"
#include "time/clock_reading.h"
#include "utilkit/date.h"
#include "utilkit/locale.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace {

// Day and month stay as they are when the year is replaced, and a year that needs no change passes
// the date through untouched.
TQVornDate WithYearInRange(const TQVornDate& date) {
  const uint16_t year = date.GetYear();
  const uint16_t nearest = tq::NearestTimePointYear(year);
  return nearest == year ? date : TQVornDate(date.GetDay(), date.GetMonth(), nearest);
}

// The sum is unsigned and wraps, which is what lets a negative bias work. With a bias of -3600,
// midnight of the day after kFirstDayNumber gives 86400 + 4294963696, which wraps to 82800.
uint32_t ToSeconds(const TQVornDate& date, uint32_t hour, uint32_t minute, uint32_t second, int32_t bias) {
  return (date.GetDayNumber() - TQVornTime::kFirstDayNumber) * TQVornTime::kSecondsPerDay +
         hour * TQVornTime::kSecondsPerHour + minute * TQVornTime::kSecondsPerMinute + second +
         static_cast<uint32_t>(bias);
}

bool IsInDaylightTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone& zone) {
  if (!zone.HasDaylightTime()) return false;
  tm local;
  date.FillTm(local);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  return zone.IsDaylightTime(local);
}

// Clocks are changed when they show the rule's time, so that time is read with the bias that held until then.
TQVornTime FindChange(uint16_t year, const TQTimeZone& zone, void (TQTimeZone::*fill)(tm&) const, int32_t bias_before) {
  if (!zone.HasDaylightTime()) return {};
  tm local{};
  // The rule is worked out for the year that is already in local, so the year has to be set before
  // the call.
  local.tm_year = year - tq::kTmBaseYear;
  (zone.*fill)(local);
  const TQVornDate date(local);
  return TQVornTime(date.IsValid() ? ToSeconds(date, local.tm_hour, local.tm_min, local.tm_sec, bias_before) : 0);
}

}  // namespace

TQVornTime::TQVornTime(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone) {
  // The address is compared, so a zone with the same rules in another object does not count as GMT
  // here.
  const TQVornDate today(TQVornDate::CurrentDate(zone == TQTimeZone::GetGMT()));
  SetSeconds(ComputeSeconds(today, hour, minute, second, zone));
}

TQVornTime::TQVornTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
    : TQVornTime(ComputeSeconds(WithYearInRange(date), hour, minute, second, zone)) {}

TQVornTime::TQVornTime(const tm& local, const TQTimeZone* zone)
    : TQVornTime(ComputeSeconds(TQVornDate(local), local.tm_hour, local.tm_min, local.tm_sec, zone)) {}

uint32_t TQVornTime::ComputeSeconds(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second,
                                    const TQTimeZone* zone) {
  if (!date.IsValid()) return 0;
  // The question is put to the local reading, before a bias is added, because the bias depends on
  // the answer.
  const bool in_daylight = IsInDaylightTime(date, hour, minute, second, *zone);
  return ToSeconds(date, hour, minute, second, in_daylight ? zone->GetDaylightBias() : zone->GetStandardBias());
}

uint32_t TQVornTime::ComputeSeconds(const TQDate& date, uint16_t hour, uint16_t minute, uint16_t second,
                                    const TQTimeZone* zone) {
  return ComputeSeconds(date.GetValue(), hour, minute, second, zone);
}

uint32_t TQVornTime::CurrentTime(bool through_current_zone) {
  return TQVornDateTime::CurrentDateTime(through_current_zone).GetSeconds();
}

// With a standard bias of 18000 and a rule at 02:00, the start is 7200 + 18000 seconds into the
// day, or 07:00 GMT. An end at 02:00 with a daylight bias of 14400 comes at 06:00 GMT.
TQVornTime TQVornTime::GetDaylightStart(uint16_t year, const TQTimeZone* zone) {
  return FindChange(year, *zone, &TQTimeZone::GetDaylightStart, zone->GetStandardBias());
}

TQVornTime TQVornTime::GetDaylightEnd(uint16_t year, const TQTimeZone* zone) {
  return FindChange(year, *zone, &TQTimeZone::GetDaylightEnd, zone->GetDaylightBias());
}

void TQVornTime::Set(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone) {
  Set(TQVornTime(hour, minute, second, zone));
}

void TQVornTime::FillTm(tm& out, const TQTimeZone* zone) const {
  const bool in_daylight = IsDaylightTime(zone);
  out = tq::ClockReading(*this, in_daylight ? zone->GetDaylightBias() : zone->GetStandardBias()).ToTm(in_daylight);
}

// Both ends belong to the range, and a low that lies above high gives false.
bool TQVornTime::IsBetween(const TQVornTime& low, const TQVornTime& high) const {
  return low <= *this && *this <= high;
}

int16_t TQVornTime::GetKind() const { return static_cast<int16_t>(FormatKind::Time); }

int16_t TQVornTime::Compare(const TQVornTime& other) const { return tq::ToSign(*this <=> other); }

uint16_t TQVornTime::GetHour(const TQTimeZone* zone) const {
  tm local;
  FillTm(local, zone);
  return static_cast<uint16_t>(local.tm_hour);
}

uint16_t TQVornTime::GetMinute(const TQTimeZone* zone) const {
  tm local;
  FillTm(local, zone);
  return static_cast<uint16_t>(local.tm_min);
}

bool TQVornTime::IsDaylightTime(const TQTimeZone* zone) const {
  return zone->HasDaylightTime() && tq::IsDaylightReading({*this, zone->GetDaylightBias()}, *zone);
}

TQVornTime& TQVornTime::operator+=(int32_t seconds) {
  // A negative step works by wrapping: 10 += -1 adds 4294967295 and gives 9.
  SetSeconds(GetSeconds() + static_cast<uint32_t>(seconds));
  return *this;
}

TQVornTime& TQVornTime::operator-=(int32_t seconds) {
  // Casting before subtracting avoids negating a signed value, which would overflow for INT32_MIN.
  SetSeconds(GetSeconds() - static_cast<uint32_t>(seconds));
  return *this;
}
