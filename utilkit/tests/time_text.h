/*
 * Writes broken-down times as text, so that one comparison covers weekday and daylight flag too
 * and a mismatch is readable.
 */
#pragma once

#include <ctime>
#include <string>

#include "utilkit/vorn_time.h"

namespace tq::test {

// As in "Sun 1997-04-06 03:00:00 daylight".
inline std::string ToText(const tm& fields) {
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
  // A fixed table keeps the names the same under any locale; tm_wday must be 0 to 6.
  const char* weekdays[] = {"Sun ", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat "};
  return std::string(weekdays[fields.tm_wday]) + text + (fields.tm_isdst > 0 ? " daylight" : "");
}

inline std::string ToText(const TQVornTime& time, const TQTimeZone* zone) {
  tm fields;
  time.FillTm(fields, zone);
  return ToText(fields);
}

}  // namespace tq::test
