#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQListLPTQFirst;

// Any other code adds nothing to a time.
enum class TimeUnit : uint16_t { None = 0, Minute = 1, Hour = 10, Day = 20, Week = 30, Month = 40, Year = 50 };

// A window of time that opens again and again, such as "every day from 8 o'clock, for 2 hours", within a range.
//
// Times are the external values of TQSmartTime, and the calendar is that of GMT. Both ends of the range and of each
// window count.
struct TQ_EXPORT TQTimeWindow : TQFirst {
  // What IsInWindow gives as the end of a window that does not repeat.
  static constexpr uint32_t kWholeRange = 1;

  // Also gives the time at which that window closes, or else 0.
  bool IsInWindow(uint32_t moment, int32_t /*reserved*/, uint32_t& window_end) const;

  uint32_t start = 0;
  uint32_t end = 0;
  // With a count of 0 the whole range is one window.
  int16_t period_count = 0;
  TimeUnit period_unit = TimeUnit::None;
  int16_t duration_count = 0;
  TimeUnit duration_unit = TimeUnit::None;
  // The first window opens this long after the beginning of the period's unit that holds the start. Weeks begin on
  // Monday.
  int16_t offset_count = 0;
  TimeUnit offset_unit = TimeUnit::None;
};

// The lists hold TQTimeWindow objects, and do not own them.

// The first window that holds the moment decides. An empty list restricts nothing: it answers true, and leaves
// window_end alone.
TQ_EXPORT bool IsInAnyWindow(const TQListLPTQFirst& windows, uint32_t moment, int32_t reserved, uint32_t& window_end);

// Appends the source's windows to the destination, and empties the source.
TQ_EXPORT void MoveWindows(TQListLPTQFirst& destination, TQListLPTQFirst& source);
