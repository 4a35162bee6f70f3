/*
 * Lets a TQVornTime be used as a TQFirst object. The base layers hold the value, compare it and
 * answer questions about it, while this class adds construction, arithmetic and the archive
 * overrides. Changes by a number of seconds run along one path: the increment and decrement
 * operators call the compound ones, which build a new object with + or - and assign it back.
 */
#pragma once

#include <cstdint>
#include <ctime>

#include "utilkit/value_object.h"
#include "utilkit/vorn_time.h"

// A TQVornTime as an object, for containers and archives. It is stored as its seconds.
class TQ_EXPORT TQTime : public tq::WithTimeOperations<tq::ValueObject<TQVornTime>> {
  TQ_DECLARE_CLASS();

 public:
  TQTime() = default;
  explicit TQTime(const TQVornTime& time) : WithTimeOperations(time) {}
  explicit TQTime(uint32_t seconds) : TQTime(TQVornTime(seconds)) {}
  TQTime(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQTime(TQVornTime(hour, minute, second, zone)) {}
  TQTime(const TQVornDate& date, uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone)
      : TQTime(TQVornTime(date, hour, minute, second, zone)) {}
  TQTime(const TQVornDate& date, const char* text, const TQTimeZone* zone, TQLocale* locale)
      : TQTime(TQVornTime(date, text, zone, locale)) {}
  TQTime(const tm& local, const TQTimeZone* zone) : TQTime(TQVornTime(local, zone)) {}

  static TQTime Now() { return TQTime(TQVornTime::Now()); }
  static TQTime GetDaylightStart(uint16_t year, const TQTimeZone* zone) {
    return TQTime(TQVornTime::GetDaylightStart(year, zone));
  }
  static TQTime GetDaylightEnd(uint16_t year, const TQTimeZone* zone) {
    return TQTime(TQVornTime::GetDaylightEnd(year, zone));
  }

  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

  void Set(uint16_t hour, uint16_t minute, uint16_t second, const TQTimeZone* zone) {
    value_.Set(hour, minute, second, zone);
  }
  // No zone is passed, so the date is the one in GMT, which can differ from the local date near
  // midnight.
  void GetDate(TQVornDate& out) const { value_.GetDate(out); }
  int16_t GetKind() const { return value_.GetKind(); }
  uint16_t Hash() const { return value_.Hash(); }
  // The answer is a bare TQVornTime. The constructor that takes one is explicit, so wrap the
  // result to get a TQTime again.
  TQVornTime Max(const TQTime& other) const { return value_.Max(other.value_); }
  TQVornTime Min(const TQTime& other) const { return value_.Min(other.value_); }

  TQTime& operator=(uint32_t seconds) { return *this = TQTime(seconds); }
  TQTime& operator+=(int32_t seconds) { return *this = *this + seconds; }
  TQTime& operator-=(int32_t seconds) { return *this = *this - seconds; }
  TQTime& operator++() { return *this += 1; }
  TQTime& operator--() { return *this -= 1; }

  friend TQTime operator+(const TQTime& time, int32_t seconds) { return TQTime(time.value_ + seconds); }
  friend TQTime operator+(int32_t seconds, const TQTime& time) { return time + seconds; }
  // The constructor from uint32_t is explicit, so an integer on the right picks this overload, not
  // the difference of two times. The count is signed: an unsigned 3000000000 arrives as
  // -1294967296.
  friend TQTime operator-(const TQTime& time, int32_t seconds) { return TQTime(time.value_ - seconds); }
  // The seconds between the two, which wrap when `a` is the earlier one.
  friend TQTime operator-(const TQTime& a, const TQTime& b) { return TQTime(a.GetSeconds() - b.GetSeconds()); }
};
