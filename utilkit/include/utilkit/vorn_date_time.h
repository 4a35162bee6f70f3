#pragma once

#include <cstdint>
#include <ctime>

#include "utilkit/basic_date_time.h"
#include "utilkit/vorn_date.h"
#include "utilkit/vorn_time.h"

// The local date that a value was made for, with the time point of its time of day. Questions about the calendar are
// answered from the date alone, so they stay right outside the years that a time point can hold. What is inherited from
// one base concerns that part only.
class TQ_EXPORT TQVornDateTime : public TQVornDate, public TQVornTime {
 public:
  TQVornDateTime() = default;
  TQVornDateTime(const TQVornDateTime&) = default;
  TQVornDateTime& operator=(const TQVornDateTime&) = default;
  explicit TQVornDateTime(const TQBasicVornDateTime& value) : TQVornDate(value), TQVornTime(value) {}
  // With its date in GMT.
  explicit TQVornDateTime(const TQVornTime& time) : TQVornTime(time) { GetDate(*this); }
  // Both as they are, except that exactly 86400 seconds, "24:00", also move the date to the next day.
  TQVornDateTime(uint32_t day_number, uint32_t seconds)
      : TQVornDate(seconds == kSecondsPerDay ? day_number + 1 : day_number), TQVornTime(seconds) {}

  // A date, in any form that TQVornDate takes, and a time of day in the zone.
  TQVornDateTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQVornDate(date), TQVornTime(date, hour, minute, second, zone) {}
  TQVornDateTime(uint32_t day_number, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQVornDateTime(TQVornDate(day_number), hour, minute, second, zone) {}
  TQVornDateTime(uint16_t day_of_year, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
                 const TQTimeZone* zone)
      : TQVornDateTime(TQVornDate(day_of_year, year), hour, minute, second, zone) {}
  TQVornDateTime(uint16_t day, uint16_t month, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
                 const TQTimeZone* zone)
      : TQVornDateTime(TQVornDate(day, month, year), hour, minute, second, zone) {}
  TQVornDateTime(const char* text, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQVornDateTime(TQVornDate(text), hour, minute, second, zone) {}
  TQVornDateTime(const tm& local, const TQTimeZone* zone)
      : TQVornDateTime(TQVornDate(local), local.tm_hour, local.tm_min, local.tm_sec, zone) {}
  // The other's date, at the time of day in the text.
  TQVornDateTime(const TQVornDateTime& other, const char* text, const TQTimeZone* zone, TQLocale* locale)
      : TQVornDate(other), TQVornTime(other, text, zone, locale) {}

  // CurrentDate and CurrentTime, from one reading of the clock.
  static TQVornDateTime CurrentDateTime(bool through_current_zone);

  operator TQBasicVornDateTime() const { return {*this, *this}; }

  using TQVornDate::Compare;
  using TQVornDate::FillTm;
  using TQVornDate::GetDay;
  using TQVornDate::GetDayOfWeek;
  using TQVornDate::GetDayOfYear;
  using TQVornDate::GetEndOfMonth;
  using TQVornDate::GetEndOfWeek;
  using TQVornDate::GetFirstMondayOfYear;
  using TQVornDate::GetMonth;
  using TQVornDate::GetMonthStartDayOfYear;
  using TQVornDate::GetPreviousWeekDay;
  using TQVornDate::GetWeekOfYear;
  using TQVornDate::GetYear;
  using TQVornDate::IsBetween;
  using TQVornDate::IsLeapYear;
  using TQVornDate::Set;
  using TQVornDate::operator=;
  using TQVornDate::operator+=;
  using TQVornDate::operator-=;
  using TQVornDate::operator++;
  using TQVornDate::operator--;
  using TQVornDate::operator new;
  using TQVornDate::operator delete;
  using TQVornTime::Compare;
  using TQVornTime::IsBetween;
  using TQVornTime::Set;
  using TQVornTime::operator=;

  virtual void Set(uint16_t day, uint16_t month, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second,
                   const TQTimeZone* zone);
  void Set(const TQBasicVornDateTime& value) { *this = TQVornDateTime(value); }

  bool IsValid() const override { return TQVornDate::IsValid(); }
  // The date as it is, with the time of day that the zone shows. A date that is not set clears the fields.
  void FillTm(tm& out, const TQTimeZone* zone) const override;

  // The date is local already, so the zone changes none of these answers.
  bool IsLeapYear(const TQTimeZone*) const { return IsLeapYear(); }
  uint16_t GetDayOfYear(const TQTimeZone*) const { return GetDayOfYear(); }
  uint16_t GetDay(const TQTimeZone*) const { return GetDay(); }
  uint16_t GetMonth(const TQTimeZone*) const { return GetMonth(); }
  uint16_t GetYear(const TQTimeZone*) const { return GetYear(); }
  uint16_t GetMonthStartDayOfYear(const TQTimeZone*) const { return GetMonthStartDayOfYear(); }
  uint16_t GetMonthStartDayOfYear(uint16_t month, const TQTimeZone*) const { return GetMonthStartDayOfYear(month); }
  uint16_t GetDayOfWeek(const TQTimeZone*) const { return GetDayOfWeek(); }
  uint16_t GetWeekOfYear(const TQTimeZone*) const { return GetWeekOfYear(); }
  uint16_t GetFirstMondayOfYear(const TQTimeZone*) const { return GetFirstMondayOfYear(); }
  TQVornDate& GetPreviousWeekDay(TQVornDate& out, uint16_t weekday, const TQTimeZone*) const {
    return GetPreviousWeekDay(out, weekday);
  }

  // The midnight that begins the last day. It is reckoned with the zone's daylight bias in every season.
  void GetEndOfMonth(TQVornDateTime& out, const TQTimeZone* zone) const;
  void GetEndOfWeek(TQVornDateTime& out, const TQTimeZone* zone) const;
  void GetEndOfMonth(const TQVornDateTime& of, TQVornDateTime& out, const TQTimeZone* zone) const {
    of.GetEndOfMonth(out, zone);
  }
  void GetEndOfWeek(const TQVornDateTime& of, TQVornDateTime& out, const TQTimeZone* zone) const {
    of.GetEndOfWeek(out, zone);
  }

  // By the dates, and by the time points where those are equal.
  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated comparison for a pointer
  friend auto operator<=>(const TQVornDateTime&, const TQVornDateTime&) = default;
  int16_t Compare(const TQVornDateTime& other) const;
  bool IsBetween(const TQVornDateTime& low, const TQVornDateTime& high) const { return low <= *this && *this <= high; }
  int16_t CompareDate(const TQVornDate& date) const { return Compare(date); }
  int16_t CompareTime(const TQVornTime& time) const { return Compare(time); }

  // These leave the time point where it is.
  TQVornDateTime& AddDays(int32_t days);
  TQVornDateTime& SubtractDays(int32_t days);
  // These move the time point, and the date by each midnight in GMT that it passes.
  TQVornDateTime& AddHours(int32_t hours) { return MoveBy(int64_t{hours} * kSecondsPerHour); }
  TQVornDateTime& SubtractHours(int32_t hours) { return MoveBy(-int64_t{hours} * kSecondsPerHour); }
  TQVornDateTime& AddSeconds(uint32_t seconds) { return MoveBy(seconds); }
  TQVornDateTime& SubtractSeconds(uint32_t seconds) { return MoveBy(-int64_t{seconds}); }

 private:
  TQVornDateTime& MoveBy(int64_t seconds);
};

// The day number and the seconds, with no marker.
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQVornDateTime& value);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQVornDateTime& value);
