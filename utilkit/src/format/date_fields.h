#pragma once

#include <cstdint>

#include "utilkit/format.h"
#include "utilkit/locale.h"

// What the writing and the reading of dates and times have in common.
namespace tq {

inline constexpr int kNoon = 12;
inline constexpr int kPaddedWidth = 2;
inline constexpr int kLongYearWidth = 4;

// The name that one of the four name items gives to a month or a day, counted from 1.
inline const TQString& GetName(const TQLocale& settings, FormatCode code, uint16_t index) {
  switch (code) {
    case FormatCode::LongMonthName:
      return settings.GetLongMonthName(index);
    case FormatCode::ShortMonthName:
      return settings.GetShortMonthName(index);
    case FormatCode::LongDayName:
      return settings.GetLongDayName(index);
    default:
      return settings.GetShortDayName(index);
  }
}

}  // namespace tq
