#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "corekit/allocation.h"
#include "utilkit/basic_date_time.h"
#include "utilkit/vorn_date.h"

class TQDate;
class TQLocale;
class TQTimeZone;

// A point in time, kept in GMT. A zone, which is never null, says how local time is to be read or shown. Hours, minutes
// and seconds are not checked: they carry into the next unit.
class TQ_EXPORT TQVornTime : public TQBasicVornTime {
 public:
  TQVornTime() = default;
  TQVornTime(const TQVornTime&) = default;
  explicit TQVornTime(const TQBasicVornTime& time) : TQBasicVornTime(time) {}
  explicit TQVornTime(uint32_t seconds) : TQBasicVornTime(seconds) {}
  // Today: by the date in GMT for the GMT zone, by the local clock for any other.
  TQVornTime(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone);
  // A year outside 1901-2037 is replaced by the nearer of the two, so a date that is not set is 1 January 1901.
  TQVornTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone);
  // Here the year is taken as it is.
  TQVornTime(const tm& local, const TQTimeZone* zone);
  // Reads the time of day with the locale's input format; a text that cannot be read counts as time point 0.
  // The result is 0 for a date that is not set.
  TQVornTime(const TQVornDate& date, const char* text, const TQTimeZone* zone, TQLocale* locale);

  // 0 for a date that is not set.
  static uint32_t ComputeSeconds(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second,
                                 const TQTimeZone* zone);
  static uint32_t ComputeSeconds(const TQDate& date, uint16_t hour, uint16_t minute, uint16_t second,
                                 const TQTimeZone* zone);
  // Through the current zone this is the true time point; otherwise it is the local clock, read as if it showed GMT.
  static uint32_t CurrentTime(bool through_current_zone);
  static TQVornTime Now() { return TQVornTime(CurrentTime(true)); }
  // The first second of daylight time, and the first one after it. 0 when the zone has none in that year.
  static TQVornTime GetDaylightStart(uint16_t year, const TQTimeZone* zone);
  static TQVornTime GetDaylightEnd(uint16_t year, const TQTimeZone* zone);

  virtual TQVornTime& operator=(const TQVornTime&) = default;
  virtual ~TQVornTime() = default;

  // Today, as in the constructor.
  virtual void Set(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone);
  void Set(const TQBasicVornTime& time) { SetSeconds(time.GetSeconds()); }

  // What takes no zone answers in GMT.
  virtual void GetDate(TQVornDate& out) const { out.SetDayNumber(kFirstDayNumber + GetSeconds() / kSecondsPerDay); }
  virtual void FillTm(tm& out, const TQTimeZone* zone) const;
  // Both ends count.
  virtual bool IsBetween(const TQVornTime& low, const TQVornTime& high) const;
  // The kind under which a locale keeps its formats for times.
  virtual int16_t GetKind() const;
  // 1 when this time is the later one, -1 when it is the earlier one, else 0.
  virtual int16_t Compare(const TQVornTime& other) const;
  virtual uint16_t Hash() const { return static_cast<uint16_t>(GetSeconds()); }
  virtual uint16_t GetHour(const TQTimeZone* zone) const;
  virtual uint16_t GetHour() const { return GetSeconds() % kSecondsPerDay / kSecondsPerHour; }
  virtual bool IsDaylightTime(const TQTimeZone* zone) const;
  virtual bool IsValid() const { return true; }
  virtual TQVornTime Max(const TQVornTime& other) const { return *this > other ? *this : other; }
  virtual TQVornTime Min(const TQVornTime& other) const { return *this < other ? *this : other; }
  virtual uint16_t GetMinute(const TQTimeZone* zone) const;
  virtual uint16_t GetMinute() const { return GetSeconds() % kSecondsPerHour / kSecondsPerMinute; }
  virtual uint16_t GetSecond() const { return GetSeconds() % kSecondsPerMinute; }

  virtual TQVornTime& operator+=(int32_t seconds);
  virtual TQVornTime& operator-=(int32_t seconds);
  virtual TQVornTime& operator++() { return *this += 1; }
  virtual TQVornTime& operator--() { return *this -= 1; }

  friend TQVornTime operator+(TQVornTime time, int32_t seconds) { return time += seconds; }
  friend TQVornTime operator+(int32_t seconds, TQVornTime time) { return time += seconds; }
  friend TQVornTime operator-(TQVornTime time, int32_t seconds) { return time -= seconds; }

  static void* operator new(size_t size) noexcept { return TQAlloc(size); }
  static void operator delete(void* block) { TQFree(block); }
};
