#pragma once

#include <cstdint>

#include "utilkit/time.h"
#include "utilkit/value_object.h"
#include "utilkit/vorn_time.h"

// A time stamp whose calendar fields, all in GMT, can be read and changed one by one. It is stored as a TQTime is.
class TQ_EXPORT TQSmartTime : public tq::ValueObject<TQVornTime> {
  TQ_DECLARE_CLASS();

 public:
  TQSmartTime() = default;
  explicit TQSmartTime(uint32_t external_value);
  explicit TQSmartTime(const TQTime& time) : ValueObject(time.GetValue()) {}

  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

  // The seconds since 15 December 1970 00:00:00 GMT.
  uint32_t GetExternalValue() const;
  void GetTime(TQTime& out) const { out.GetValue() = value_; }

  void GetComponents(uint16_t& month, uint16_t& day, uint16_t& year, uint16_t& hour, uint16_t& minute,
                     uint16_t& second) const;
  uint16_t GetYear() const { return GetDate().GetYear(); }
  uint16_t GetMonth() const { return GetDate().GetMonth(); }
  uint16_t GetDay() const { return GetDate().GetDay(); }
  uint16_t GetDayOfWeek() const { return GetDate().GetDayOfWeek(); }
  uint16_t GetHour() const { return value_.GetHour(); }
  uint16_t GetMinute() const { return value_.GetMinute(); }
  uint16_t GetSecond() const { return value_.GetSecond(); }

  // Years are kept within 1901-2037, and a date that does not exist becomes 1 January 1901.
  void SetComponents(uint16_t month, uint16_t day, uint16_t year, uint16_t hour, uint16_t minute, uint16_t second);
  void SetYear(uint16_t year) { SetDate({GetDay(), GetMonth(), year}); }
  void SetMonth(uint16_t month) { SetDate({GetDay(), month, GetYear()}); }
  void SetDay(uint16_t day) { SetDate({day, GetMonth(), GetYear()}); }
  void SetHour(uint16_t hour) { SetDateAndTime(GetDate(), hour, GetMinute(), GetSecond()); }
  void SetMinute(uint16_t minute) { SetDateAndTime(GetDate(), GetHour(), minute, GetSecond()); }
  void SetSecond(uint16_t second) { SetDateAndTime(GetDate(), GetHour(), GetMinute(), second); }

  // A month that is too short for the day gives its last day.
  void AddYears(int16_t years);
  void AddMonths(int16_t months);
  void AddDays(int16_t days) { SetDate(GetDate() + days); }
  void AddHours(int16_t hours) { value_ += hours * TQVornTime::kSecondsPerHour; }
  void AddMinutes(int16_t minutes) { value_ += minutes * TQVornTime::kSecondsPerMinute; }
  void AddSeconds(int16_t seconds) { value_ += seconds; }

 private:
  TQVornDate GetDate() const;
  void SetDate(const TQVornDate& date) { SetDateAndTime(date, GetHour(), GetMinute(), GetSecond()); }
  void SetDateAndTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second);
  void MoveByMonths(int32_t months);
};
