#pragma once

#include <compare>
#include <cstdint>

#include "os/export.h"

class TQInArchive;
class TQOutArchive;

// Dates and times as bare words, for arrays and unions: trivially copyable, and in memory exactly as they are stored.

// A Julian day number of the Gregorian calendar, which also holds before 1582. 0 is "not set".
class TQ_EXPORT TQBasicVornDate {
 public:
  constexpr TQBasicVornDate() = default;
  constexpr explicit TQBasicVornDate(uint32_t day_number) : day_number_(day_number) {}

  constexpr uint32_t GetDayNumber() const { return day_number_; }
  constexpr void SetDayNumber(uint32_t day_number) { day_number_ = day_number; }

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated comparison for a pointer
  friend constexpr auto operator<=>(const TQBasicVornDate&, const TQBasicVornDate&) = default;

 private:
  uint32_t day_number_ = 0;
};

// Seconds since 1 January 1901 00:00:00 GMT. They wrap after 6 February 2037 06:28:15.
class TQ_EXPORT TQBasicVornTime {
 public:
  static constexpr uint32_t kFirstDayNumber = 2415386;
  static constexpr int32_t kSecondsPerMinute = 60;
  static constexpr int32_t kSecondsPerHour = 60 * kSecondsPerMinute;
  static constexpr int32_t kSecondsPerDay = 24 * kSecondsPerHour;

  constexpr TQBasicVornTime() = default;
  constexpr explicit TQBasicVornTime(uint32_t seconds) : seconds_(seconds) {}

  constexpr uint32_t GetSeconds() const { return seconds_; }
  constexpr void SetSeconds(uint32_t seconds) { seconds_ = seconds; }

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated comparison for a pointer
  friend constexpr auto operator<=>(const TQBasicVornTime&, const TQBasicVornTime&) = default;

 private:
  uint32_t seconds_ = 0;
};

// A day number, then a time point; ordered by the first and then by the second.
class TQ_EXPORT TQBasicVornDateTime : public TQBasicVornDate, public TQBasicVornTime {
 public:
  constexpr TQBasicVornDateTime() = default;
  constexpr TQBasicVornDateTime(TQBasicVornDate date, TQBasicVornTime time)
      : TQBasicVornDate(date), TQBasicVornTime(time) {}

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated comparison for a pointer
  friend constexpr auto operator<=>(const TQBasicVornDateTime&, const TQBasicVornDateTime&) = default;
};

// The words and nothing else. The first two pairs serve TQVornDate and TQVornTime too.
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornDate& date);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQBasicVornDate& date);
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornTime& time);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQBasicVornTime& time);
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornDateTime& value);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQBasicVornDateTime& value);
