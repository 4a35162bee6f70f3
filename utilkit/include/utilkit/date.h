#pragma once

#include <cstdint>
#include <ctime>

#include "utilkit/value_object.h"
#include "utilkit/vorn_date.h"

// A TQVornDate as an object, for containers and archives. It is stored as its day number.
class TQ_EXPORT TQDate : public tq::WithDateOperations<tq::ValueObject<TQVornDate>> {
  TQ_DECLARE_CLASS();

 public:
  TQDate() = default;
  explicit TQDate(const TQVornDate& date) : WithDateOperations(date) {}
  explicit TQDate(uint32_t day_number) : TQDate(TQVornDate(day_number)) {}
  TQDate(uint16_t day_of_year, uint16_t year) : TQDate(TQVornDate(day_of_year, year)) {}
  TQDate(uint16_t day, uint16_t month, uint16_t year) : TQDate(TQVornDate(day, month, year)) {}
  explicit TQDate(const char* text) : TQDate(TQVornDate(text)) {}
  explicit TQDate(const tm& fields) : TQDate(TQVornDate(fields)) {}

  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

  void Set(uint16_t day, uint16_t month, uint16_t year) { value_.Set(day, month, year); }
  void FillTm(tm& out) const { value_.FillTm(out); }
  TQSuccess GetText(char* buffer, uint16_t length) const { return value_.GetText(buffer, length); }

  TQDate GetPreviousWeekDay(uint16_t weekday) const;
  void GetEndOfMonth(TQDate& out) const { value_.GetEndOfMonth(out.value_); }
  void GetEndOfMonth(const TQDate& of, TQDate& out) const { of.GetEndOfMonth(out); }
  void GetEndOfWeek(TQDate& out) const { value_.GetEndOfWeek(out.value_); }
  void GetEndOfWeek(const TQDate& of, TQDate& out) const { of.GetEndOfWeek(out); }

  TQDate& operator+=(int32_t days) { return *this = *this + days; }
  TQDate& operator-=(int32_t days) { return *this = *this - days; }
  TQDate& operator++() { return *this += 1; }
  TQDate& operator--() { return *this -= 1; }

  friend TQDate operator+(const TQDate& date, int32_t days) { return TQDate(date.value_ + days); }
  friend TQDate operator+(int32_t days, const TQDate& date) { return date + days; }
  friend TQDate operator-(const TQDate& date, int32_t days) { return TQDate(date.value_ - days); }
  friend int32_t operator-(const TQDate& a, const TQDate& b) { return a.value_ - b.value_; }
};
