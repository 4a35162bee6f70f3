#pragma once

#include <cstdint>
#include <ctime>

#include "utilkit/time_zone.h"
#include "utilkit/vorn_time.h"

namespace tq {

// What a calendar and a clock show together, in no particular zone.
class ClockReading {
 public:
  // The seconds may be negative, or more than a day.
  ClockReading(uint32_t day_number, int64_t seconds) : seconds_(day_number * kSecondsPerDay + seconds) {}
  // What the clocks with that bias show at a time point.
  ClockReading(const TQBasicVornTime& time, int32_t bias)
      : ClockReading(TQVornTime::kFirstDayNumber, time.GetSeconds() - static_cast<uint32_t>(bias)) {}

  uint32_t GetDayNumber() const { return static_cast<uint32_t>(seconds_ / kSecondsPerDay); }
  int32_t GetTimeOfDay() const { return static_cast<int32_t>(seconds_ % kSecondsPerDay); }

  ClockReading OnDay(uint32_t day_number) const { return {day_number, GetTimeOfDay()}; }
  ClockReading operator+(int64_t seconds) const { return {0, seconds_ + seconds}; }

  tm ToTm(bool daylight = false) const;

 private:
  static constexpr int64_t kSecondsPerDay = TQVornTime::kSecondsPerDay;

  int64_t seconds_;
};

// Whether a zone that has daylight time is in it, at the moment for which its daylight clocks would show the reading.
bool IsDaylightReading(const ClockReading& reading, const TQTimeZone& zone);

}  // namespace tq
