#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "corekit/allocation.h"
#include "corekit/success.h"
#include "utilkit/basic_date_time.h"

class TQLocale;
class TQString;

// Months count from 1. Days of the week run from 1, Monday, to 7, Sunday.
constexpr bool TQIsValidMonth(uint16_t month) { return month >= 1 && month <= 12; }
constexpr bool TQIsValidDayOfWeek(uint16_t day) { return day >= 1 && day <= 7; }

// A calendar date. Nothing here fails: a date that does not exist comes out as "not set". Wherever a year is given,
// 0-9 mean 2000-2009 and 10-99 mean 1910-1999.
class TQ_EXPORT TQVornDate : public TQBasicVornDate {
 public:
  TQVornDate() = default;
  TQVornDate(const TQVornDate&) = default;
  explicit TQVornDate(const TQBasicVornDate& date) : TQBasicVornDate(date) {}
  explicit TQVornDate(uint32_t day_number) : TQBasicVornDate(day_number) {}
  // The day is not checked. With year 0 it counts the days after 1 January 1901.
  TQVornDate(uint16_t day_of_year, uint16_t year);
  TQVornDate(uint16_t day, uint16_t month, uint16_t year) : TQBasicVornDate(ComputeDayNumber(month, day, year)) {}
  // From the first eight characters, as in "19970611".
  explicit TQVornDate(const char* text);
  explicit TQVornDate(const tm& fields);

  // Mind the order: the month comes first in these, and the day in the constructor and in Set.
  static uint32_t ComputeDayNumber(uint16_t month, uint16_t day, uint16_t year);
  static bool IsValidDate(uint16_t month, uint16_t day, uint16_t year);

  static bool IsLeapYear(uint16_t year);
  static uint16_t GetDaysInYear(uint16_t year);
  // In a year that is no leap year; 0 for a month that does not exist.
  static uint16_t GetMonthLength(uint16_t month);
  static uint16_t GetDaysBeforeMonth(uint16_t month);
  // Sets the nine standard fields to INT_MIN.
  static tm& ClearTm(tm& out);
  // Today's day number: in GMT when read through the current zone, else as the local clock shows it.
  static uint32_t CurrentDate(bool through_current_zone);

  // Midnight, with tm_isdst -1. A date that is not set clears the fields.
  virtual void FillTm(tm& out) const;
  virtual TQVornDate& operator=(const TQVornDate&) = default;
  virtual ~TQVornDate() = default;

  virtual void Set(uint16_t day, uint16_t month, uint16_t year);
  void Set(const TQBasicVornDate& date) { SetDayNumber(date.GetDayNumber()); }

  // Both ends count.
  virtual bool IsBetween(const TQVornDate& low, const TQVornDate& high) const;
  // 1 when this date is the later one, -1 when it is the earlier one, else 0.
  virtual int16_t Compare(const TQVornDate& other) const;
  virtual bool IsValid() const { return GetDayNumber() != 0; }

  // A day number from before year 0 is taken as the days after 1 January 1900, which a date that is not set thus shows.
  void SplitDayNumber(uint16_t& month, uint16_t& day, uint16_t& year) const;
  virtual bool IsLeapYear() const;
  virtual uint16_t GetDayOfYear() const;
  virtual uint16_t GetDay() const;
  virtual uint16_t GetMonth() const;
  virtual uint16_t GetYear() const;
  // In this date's year; 0 for a month that does not exist.
  uint16_t GetDaysInMonth(uint16_t month) const;
  virtual uint16_t GetMonthStartDayOfYear() const;
  virtual uint16_t GetMonthStartDayOfYear(uint16_t month) const;
  virtual uint16_t GetDayOfWeek() const;
  // Week 1 begins on the year's first Monday; the days before it are in the last week of the year before.
  virtual uint16_t GetWeekOfYear() const;
  virtual uint16_t GetFirstMondayOfYear() const;

  // Between one and seven days back. Returns `out`.
  virtual TQVornDate& GetPreviousWeekDay(TQVornDate& out, uint16_t weekday) const;
  virtual void GetEndOfMonth(const TQVornDate& of, TQVornDate& out) const;
  virtual void GetEndOfMonth(TQVornDate& out) const;
  // Weeks end on Sunday.
  virtual void GetEndOfWeek(const TQVornDate& of, TQVornDate& out) const;
  virtual void GetEndOfWeek(TQVornDate& out) const;
  // Whole months up to the other date, negative when that is earlier. Each is as long as the month in which it starts:
  // from 31 January, the first one is complete 31 days later.
  int16_t GetMonthsBetween(const TQVornDate& other) const;

  // The long names; empty without a locale.
  virtual void GetMonthName(const TQVornDate& of, TQString& name, const TQLocale* locale) const;
  virtual void GetMonthName(TQString& name, const TQLocale* locale) const;
  virtual void GetDayName(const TQBasicVornDate& of, TQString& name, const TQLocale* locale) const;
  virtual void GetDayName(TQString& name, const TQLocale* locale) const;

  // "19970611" for a length of 8 or more, "19970611000000" from 14 on. The buffer needs one more byte, for the NUL.
  // Fails, and writes nothing, for a smaller length or a year of five digits.
  virtual TQSuccess GetText(char* buffer, uint16_t length) const;

  virtual TQVornDate& operator+=(int32_t days);
  virtual TQVornDate& operator-=(int32_t days);
  virtual TQVornDate& operator++() { return *this += 1; }
  virtual TQVornDate& operator--() { return *this -= 1; }

  friend TQVornDate operator+(TQVornDate date, int32_t days) { return date += days; }
  friend TQVornDate operator+(int32_t days, TQVornDate date) { return date += days; }
  friend TQVornDate operator-(TQVornDate date, int32_t days) { return date -= days; }
  friend int32_t operator-(const TQVornDate& a, const TQVornDate& b) {
    return static_cast<int32_t>(a.GetDayNumber() - b.GetDayNumber());
  }

  static void* operator new(size_t size) noexcept { return TQAlloc(size); }
  static void operator delete(void* block) { TQFree(block); }
};
