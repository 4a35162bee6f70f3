/*
 * Builds date and time objects in layers around one plain value. ValueObject holds the value and
 * compares and streams it; the date and time layers each wrap a base class and forward questions
 * to the same value_, so both can be stacked over a value that has a date and a time. The layers
 * add no state of their own. Month and day names also depend on the process's locale, which is
 * looked up at each call.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "corekit/first.h"
#include "utilkit/vorn_date.h"

class TQInArchive;
class TQOutArchive;
class TQTimeZone;

// What TQDate, TQTime, TQDateTime and TQSmartTime are put together from. Each operation is that of the value held, and
// is described there.
namespace tq {

// The process's international settings, or null.
TQ_EXPORT const TQLocale* GetProcessLocale();

template <class Value>
class TQ_EXPORT ValueObject : public TQFirst {
 public:
  const Value& GetValue() const { return value_; }
  // Writes through this reference change the object itself, and it must not be used after the
  // object is gone.
  Value& GetValue() { return value_; }

  bool IsValid() const { return value_.IsValid(); }
  bool IsBetween(const ValueObject& low, const ValueObject& high) const {
    return value_.IsBetween(low.value_, high.value_);
  }
  int16_t Compare(const ValueObject& other) const { return value_.Compare(other.value_); }

  // Both operators are needed: a <=> that is written out, not defaulted, does not supply ==.
  friend bool operator==(const ValueObject& a, const ValueObject& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const ValueObject& a, const ValueObject& b) { return a.value_ <=> b.value_; }

  // The value's words alone: no class name and no marker.
  friend TQOutArchive& operator<<(TQOutArchive& archive, const ValueObject& object) { return archive << object.value_; }
  // Nothing in the data tells the type, so read with the same Value that was written.
  friend TQInArchive& operator>>(TQInArchive& archive, ValueObject& object) { return archive >> object.value_; }

 protected:
  ValueObject() = default;
  explicit ValueObject(const Value& value) : value_(value) {}

  Value value_;
};

template <class Base>
class TQ_EXPORT WithDateOperations : public Base {
 public:
  // The month comes first, and all three have the same type, so swapped arguments still compile:
  // 11 June 1997 is (6, 11, 1997).
  static uint32_t ComputeDayNumber(uint16_t month, uint16_t day, uint16_t year) {
    return TQVornDate::ComputeDayNumber(month, day, year);
  }
  static bool IsValidDate(uint16_t month, uint16_t day, uint16_t year) {
    return TQVornDate::IsValidDate(month, day, year);
  }
  static bool IsLeapYear(uint16_t year) { return TQVornDate::IsLeapYear(year); }
  static uint16_t GetDaysInYear(uint16_t year) { return TQVornDate::GetDaysInYear(year); }
  static uint16_t GetDaysBeforeMonth(uint16_t month) { return TQVornDate::GetDaysBeforeMonth(month); }
  static tm& ClearTm(tm& out) { return TQVornDate::ClearTm(out); }
  static uint32_t CurrentDate(bool through_current_zone) { return TQVornDate::CurrentDate(through_current_zone); }

  // 0 stands for a date that is not set.
  uint32_t GetDayNumber() const { return value_.GetDayNumber(); }
  bool IsLeapYear() const { return value_.IsLeapYear(); }
  uint16_t GetDayOfYear() const { return value_.GetDayOfYear(); }
  uint16_t GetDay() const { return value_.GetDay(); }
  uint16_t GetMonth() const { return value_.GetMonth(); }
  uint16_t GetYear() const { return value_.GetYear(); }
  uint16_t GetDaysInMonth(uint16_t month) const { return value_.GetDaysInMonth(month); }
  uint16_t GetMonthStartDayOfYear() const { return value_.GetMonthStartDayOfYear(); }
  uint16_t GetMonthStartDayOfYear(uint16_t month) const { return value_.GetMonthStartDayOfYear(month); }
  uint16_t GetDayOfWeek() const { return value_.GetDayOfWeek(); }
  // 5 January 1997 gives 53, because that year's first Monday is the 6th and the week began on 30
  // December 1996.
  uint16_t GetWeekOfYear() const { return value_.GetWeekOfYear(); }
  uint16_t GetFirstMondayOfYear() const { return value_.GetFirstMondayOfYear(); }
  // The parameter has this layer's type because the protected value_ of another object can be
  // reached only through that type or one derived from it.
  int16_t GetMonthsBetween(const WithDateOperations& other) const { return value_.GetMonthsBetween(other.value_); }

  // Empty until the host has initialised the formats.
  void GetMonthName(TQString& name) const { value_.GetMonthName(name, GetProcessLocale()); }
  // Answers for `of`; this object's own date plays no part.
  void GetMonthName(const WithDateOperations& of, TQString& name) const { of.GetMonthName(name); }
  void GetDayName(TQString& name) const { value_.GetDayName(name, GetProcessLocale()); }
  void GetDayName(const WithDateOperations& of, TQString& name) const { of.GetDayName(name); }

 protected:
  using Base::Base;
  using Base::value_;
};

// The inherited constructors keep the protected access they have in ValueObject, so a concrete
// class such as TQTime declares public ones. The base depends on a template parameter, so value_
// is found by its bare name only through the using-declaration below.
template <class Base>
class TQ_EXPORT WithTimeOperations : public Base {
 public:
  uint32_t GetSeconds() const { return value_.GetSeconds(); }
  void FillTm(tm& out, const TQTimeZone* zone) const { value_.FillTm(out, zone); }
  uint16_t GetHour() const { return value_.GetHour(); }
  uint16_t GetHour(const TQTimeZone* zone) const { return value_.GetHour(zone); }
  uint16_t GetMinute() const { return value_.GetMinute(); }
  uint16_t GetMinute(const TQTimeZone* zone) const { return value_.GetMinute(zone); }
  uint16_t GetSecond() const { return value_.GetSecond(); }
  bool IsDaylightTime(const TQTimeZone* zone) const { return value_.IsDaylightTime(zone); }

 protected:
  using Base::Base;
  using Base::value_;
};

}  // namespace tq
