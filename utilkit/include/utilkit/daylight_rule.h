#pragma once

#include <cstdint>
#include <ctime>

#include "os/export.h"

// A yearly change of the clocks, such as "on the last Sunday of October at 02:00". It counts as a tm does: January is
// month 0 and Sunday is weekday 0.
class TQ_EXPORT TQDaylightDate {
 public:
  static constexpr int16_t kFirstWeek = 0;
  static constexpr int16_t kLastWeek = 4;

  constexpr TQDaylightDate() = default;
  // With a negative week, `weekday` is the day of the month. `minutes` count from midnight.
  constexpr TQDaylightDate(int16_t month, int16_t week, int16_t weekday, int16_t minutes)
      : month_(month), week_(week), weekday_(weekday), minutes_(minutes) {}

  void Set(int16_t month, int16_t week, int16_t weekday, int16_t minutes) { *this = {month, week, weekday, minutes}; }
  int16_t GetMonth() const { return month_; }

  // Whether the change of that year is still to come. Needs tm_wday.
  bool IsAfter(const tm& local) const;
  // Fills in the moment of the change in the year local.tm_year, with tm_isdst -1.
  void FillTm(tm& local) const;

 private:
  int GetDayOfMonth(const tm& day_in_month) const;

  int16_t month_ = 0;
  int16_t week_ = 0;
  int16_t weekday_ = 0;
  int16_t minutes_ = 0;
};

// When daylight time begins and ends, from some year on. A history is a chain of rules, the newest first; a rule does
// not own the next one.
class TQ_EXPORT TQDaylightRule {
 public:
  constexpr TQDaylightRule() = default;
  // First year 0 is no lower bound. A rule that is not active stands for years without daylight time.
  constexpr TQDaylightRule(const TQDaylightRule* next, int16_t first_year, bool active, TQDaylightDate start,
                           TQDaylightDate end)
      : next_(next), first_year_(first_year), active_(active), start_(start), end_(end) {}
  constexpr TQDaylightRule(const TQDaylightRule* next, int16_t first_year, bool active, int16_t start_month,
                           int16_t start_week, int16_t start_weekday, int16_t start_minutes, int16_t end_month,
                           int16_t end_week, int16_t end_weekday, int16_t end_minutes)
      : TQDaylightRule(next, first_year, active, {start_month, start_week, start_weekday, start_minutes},
                       {end_month, end_week, end_weekday, end_minutes}) {}

  // The rule of the chain that holds in the year local.tm_year, or null.
  static const TQDaylightRule* FindForYear(const TQDaylightRule* rule, const tm& local);

  void Set(const TQDaylightRule* next, int16_t first_year, bool active, int16_t start_month, int16_t start_week,
           int16_t start_weekday, int16_t start_minutes, int16_t end_month, int16_t end_week, int16_t end_weekday,
           int16_t end_minutes) {
    *this = {next, first_year, active, TQDaylightDate(start_month, start_week, start_weekday, start_minutes),
             TQDaylightDate(end_month, end_week, end_weekday, end_minutes)};
  }

  const TQDaylightRule* GetNext() const { return next_; }
  int16_t GetFirstYear() const { return first_year_; }
  bool IsActive() const { return active_; }
  const TQDaylightDate& GetStart() const { return start_; }
  void GetStart(TQDaylightDate& out) const { out = start_; }
  const TQDaylightDate& GetEnd() const { return end_; }
  void GetEnd(TQDaylightDate& out) const { out = end_; }

  // Unless the start is in an earlier month than the end, daylight time runs over the new year.
  bool IsDaylightTime(const tm& local) const;

 private:
  const TQDaylightRule* next_ = nullptr;
  int16_t first_year_ = 0;
  bool active_ = false;
  TQDaylightDate start_;
  TQDaylightDate end_;
};
