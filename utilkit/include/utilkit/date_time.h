#pragma once

#include <cstdint>
#include <ctime>

#include "utilkit/date.h"
#include "utilkit/time.h"
#include "utilkit/value_object.h"
#include "utilkit/vorn_date_time.h"

// A TQVornDateTime as an object, for containers and archives.
class TQ_EXPORT TQDateTime : public tq::WithDateOperations<tq::WithTimeOperations<tq::ValueObject<TQVornDateTime>>> {
  TQ_DECLARE_CLASS();

 public:
  TQDateTime() = default;
  explicit TQDateTime(const TQVornDateTime& value) : WithDateOperations(value) {}
  TQDateTime(uint32_t day_number, uint32_t seconds) : TQDateTime(TQVornDateTime(day_number, seconds)) {}

  // With the time point's date in GMT.
  explicit TQDateTime(const TQVornTime& time) : TQDateTime(TQVornDateTime(time)) {}
  explicit TQDateTime(const TQTime& time) : TQDateTime(time.GetValue()) {}

  // At midnight GMT.
  explicit TQDateTime(const TQVornDate& date);
  explicit TQDateTime(const TQDate& date) : TQDateTime(date.GetValue()) {}
  explicit TQDateTime(uint32_t day_number) : TQDateTime(TQVornDate(day_number)) {}
  explicit TQDateTime(const char* text) : TQDateTime(TQVornDate(text)) {}
  // Only the types tell this from the day number and the seconds.
  TQDateTime(uint16_t day_of_year, uint16_t year) : TQDateTime(TQVornDate(day_of_year, year)) {}

  // At a time of day in the zone.
  TQDateTime(uint16_t day, uint16_t month, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
             const TQTimeZone* zone)
      : TQDateTime(TQVornDateTime(day, month, year, hour, minute, second, zone)) {}
  TQDateTime(const tm& local, const TQTimeZone* zone) : TQDateTime(TQVornDateTime(local, zone)) {}
  TQDateTime(const TQDateTime& other, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQDateTime(TQVornDateTime(other.value_, hour, minute, second, zone)) {}
  TQDateTime(const TQDateTime& other, const char* text, const TQTimeZone* zone, TQLocale* locale)
      : TQDateTime(TQVornDateTime(other.value_, text, zone, locale)) {}

  static uint32_t CurrentTime(bool through_current_zone) { return TQVornTime::CurrentTime(through_current_zone); }
  static TQDateTime CurrentDateTime(bool through_current_zone) {
    return TQDateTime(TQVornDateTime::CurrentDateTime(through_current_zone));
  }
  // The local clock, read as if it showed GMT. TQTime::Now, in contrast, is the true time point.
  static TQDateTime Now() { return TQDateTime(TQVornTime(CurrentTime(false))); }
  static TQDateTime GetDaylightStart(uint16_t year, const TQTimeZone* zone) {
    return TQDateTime(TQVornTime::GetDaylightStart(year, zone));
  }
  static TQDateTime GetDaylightEnd(uint16_t year, const TQTimeZone* zone) {
    return TQDateTime(TQVornTime::GetDaylightEnd(year, zone));
  }

  // A marker, the day number and the seconds. The older form, which has no marker, is read too.
  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

  void Set(uint16_t day, uint16_t month, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
           const TQTimeZone* zone) {
    value_.Set(day, month, year, hour, minute, second, zone);
  }

  using WithDateOperations::GetDay;
  using WithDateOperations::GetDayOfWeek;
  using WithDateOperations::GetDayOfYear;
  using WithDateOperations::GetFirstMondayOfYear;
  using WithDateOperations::GetMonth;
  using WithDateOperations::GetMonthStartDayOfYear;
  using WithDateOperations::GetWeekOfYear;
  using WithDateOperations::GetYear;
  using WithDateOperations::IsLeapYear;

  bool IsLeapYear(const TQTimeZone* zone) const { return value_.IsLeapYear(zone); }
  uint16_t GetDayOfYear(const TQTimeZone* zone) const { return value_.GetDayOfYear(zone); }
  uint16_t GetDay(const TQTimeZone* zone) const { return value_.GetDay(zone); }
  uint16_t GetMonth(const TQTimeZone* zone) const { return value_.GetMonth(zone); }
  uint16_t GetYear(const TQTimeZone* zone) const { return value_.GetYear(zone); }
  uint16_t GetMonthStartDayOfYear(const TQTimeZone* zone) const { return value_.GetMonthStartDayOfYear(zone); }
  uint16_t GetMonthStartDayOfYear(uint16_t month, const TQTimeZone* zone) const {
    return value_.GetMonthStartDayOfYear(month, zone);
  }
  uint16_t GetDayOfWeek(const TQTimeZone* zone) const { return value_.GetDayOfWeek(zone); }
  uint16_t GetWeekOfYear(const TQTimeZone* zone) const { return value_.GetWeekOfYear(zone); }
  uint16_t GetFirstMondayOfYear(const TQTimeZone* zone) const { return value_.GetFirstMondayOfYear(zone); }
  TQDate GetPreviousWeekDay(uint16_t weekday, const TQTimeZone* = nullptr) const {
    return TQDate(value_).GetPreviousWeekDay(weekday);
  }

  void GetEndOfMonth(TQDateTime& out, const TQTimeZone* zone) const { value_.GetEndOfMonth(out.value_, zone); }
  void GetEndOfMonth(const TQDateTime& of, TQDateTime& out, const TQTimeZone* zone) const {
    of.GetEndOfMonth(out, zone);
  }
  void GetEndOfWeek(TQDateTime& out, const TQTimeZone* zone) const { value_.GetEndOfWeek(out.value_, zone); }
  void GetEndOfWeek(const TQDateTime& of, TQDateTime& out, const TQTimeZone* zone) const { of.GetEndOfWeek(out, zone); }

  // Of the time points.
  TQTime Max(const TQTime& other) const { return TQTime(value_.Max(other.GetValue())); }
  TQTime Min(const TQTime& other) const { return TQTime(value_.Min(other.GetValue())); }

  TQDateTime& AddDays(int32_t days);
  TQDateTime& SubtractDays(int32_t days);
  TQDateTime& AddHours(int32_t hours);
  TQDateTime& SubtractHours(int32_t hours);
  TQDateTime& AddSeconds(uint32_t seconds);
  TQDateTime& SubtractSeconds(uint32_t seconds);
};
