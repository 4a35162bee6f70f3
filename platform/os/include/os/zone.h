#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "os/export.h"

// The user's time zone: the one that $TZ names, else the machine's. An offset is what local time is ahead of GMT.
namespace tq::os {

// What holds in a zone at one moment.
struct ZoneState {
  std::chrono::seconds offset{};
  std::string abbreviation;
};

// A yearly change of the clocks, such as "on the last Sunday of March, when they show 02:00".
struct ClockChange {
  static constexpr unsigned kLastWeek = 5;

  std::chrono::month month;
  unsigned week;  // 1 for the month's first such weekday
  std::chrono::weekday weekday;
  std::chrono::minutes time_of_day;

  friend bool operator==(const ClockChange&, const ClockChange&) = default;
};

struct DaylightSaving {
  std::chrono::seconds offset;
  std::u16string name;
  ClockChange start;
  ClockChange end;
};

// One year of a zone, in a form that can stand for other years too.
struct ZoneRules {
  std::chrono::seconds standard_offset;
  std::u16string standard_name;
  std::optional<DaylightSaving> daylight;
};

class TQ_EXPORT Zone {
 public:
  virtual ~Zone() = default;

  virtual ZoneState GetState(std::chrono::sys_seconds moment) const = 0;
  // Clocks that are moved once, for good, count as moved back when the year ends. Nothing for a year that still does
  // not fit this form, with its two changes in different months.
  virtual std::optional<ZoneRules> GetRules(std::chrono::year year) const = 0;

  std::chrono::local_seconds ToLocalTime(std::chrono::sys_seconds moment) const {
    return std::chrono::local_seconds(moment.time_since_epoch() + GetState(moment).offset);
  }
};

TQ_EXPORT const Zone& GetZone();

// Puts another zone in the place of the user's, which null brings back, and returns the one set before. The caller
// keeps ownership.
TQ_EXPORT const Zone* SetZone(const Zone* zone);

}  // namespace tq::os
