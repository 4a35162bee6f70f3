#include "time/clock_reading.h"

#include "time/calendar.h"

namespace tq {

tm ClockReading::ToTm(bool daylight) const {
  tm fields;
  TQVornDate(GetDayNumber()).FillTm(fields);
  const int32_t minutes = GetTimeOfDay() / TQVornTime::kSecondsPerMinute;
  fields.tm_hour = minutes / kMinutesPerHour;
  fields.tm_min = minutes % kMinutesPerHour;
  fields.tm_sec = GetTimeOfDay() % TQVornTime::kSecondsPerMinute;
  fields.tm_isdst = daylight;
  return fields;
}

bool IsDaylightReading(const ClockReading& reading, const TQTimeZone& zone) {
  // Rules give the end in daylight time but the start in standard time, so both readings have to lie between them.
  const ClockReading standard = reading + (int64_t{zone.GetDaylightBias()} - zone.GetStandardBias());
  return zone.IsDaylightTime(reading.ToTm()) && zone.IsDaylightTime(standard.ToTm());
}

}  // namespace tq
