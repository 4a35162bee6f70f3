#include "repodefs/time_window.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "corekit/list.h"

namespace {

namespace chrono = std::chrono;

// The arithmetic is done in 64 bits, since TQSmartTime ends in 2037 and a range may well reach further.
using Time = chrono::sys_seconds;

constexpr Time kEpoch = chrono::sys_days(chrono::December / 15 / 1970);
constexpr int kDaysPerWeek = 7;
// Far beyond every range, and still within the calendar.
constexpr chrono::months kLongestSpan = chrono::years(1000);

Time ToTime(uint32_t external_value) { return kEpoch + chrono::seconds(external_value); }

uint32_t ToExternalValue(Time time) {
  return static_cast<uint32_t>((std::min(time, ToTime(UINT32_MAX)) - kEpoch).count());
}

// A number of months or a number of seconds, never both.
struct Span {
  Span operator-() const { return {-months, -seconds}; }
  bool IsForward() const { return months.count() > 0 || seconds.count() > 0; }

  chrono::months months{};
  chrono::seconds seconds{};
};

Span ToSpan(int16_t count, TimeUnit unit) {
  switch (unit) {
    case TimeUnit::Minute:
      return {.seconds = chrono::minutes(count)};
    case TimeUnit::Hour:
      return {.seconds = chrono::hours(count)};
    case TimeUnit::Day:
      return {.seconds = chrono::days(count)};
    case TimeUnit::Week:
      // Counts have 16 bits, that of the days too.
      return {.seconds = chrono::days(static_cast<int16_t>(count * kDaysPerWeek))};
    case TimeUnit::Month:
      return {.months = chrono::months(count)};
    case TimeUnit::Year:
      return {.months = std::clamp<chrono::months>(chrono::years(count), -kLongestSpan, kLongestSpan)};
    default:
      return {};
  }
}

// A month that is too short for the day gives its last day.
Time operator+(Time time, const Span& span) {
  if (span.months.count() == 0) return time + span.seconds;
  const auto day = chrono::floor<chrono::days>(time);
  chrono::year_month_day date = chrono::year_month_day(day) + span.months;
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return chrono::sys_days(date) + (time - day);
}

std::optional<Time> GetBeginningOf(TimeUnit unit, Time time) {
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  switch (unit) {
    case TimeUnit::Minute:
      return chrono::floor<chrono::minutes>(time);
    case TimeUnit::Hour:
      return chrono::floor<chrono::hours>(time);
    case TimeUnit::Day:
      return day;
    case TimeUnit::Week:
      return day - (chrono::weekday(day) - chrono::Monday);
    case TimeUnit::Month:
      return chrono::sys_days(date.year() / date.month() / 1);
    case TimeUnit::Year:
      return chrono::sys_days(date.year() / chrono::January / 1);
    default:
      return std::nullopt;
  }
}

// Takes at once the whole steps that lie between the two times, where the steps are all of one length.
Time SkipTowards(Time target, Time from, const Span& step) {
  if (step.seconds.count() == 0) return from;
  return from + std::max<int64_t>((target - from) / step.seconds, 0) * step.seconds;
}

// When the first of the windows that hold the moment closes.
std::optional<Time> FindClose(const TQTimeWindow& window, Time moment) {
  const std::optional<Time> beginning = GetBeginningOf(window.period_unit, ToTime(window.start));
  if (!beginning) return std::nullopt;
  const Time first_opening = *beginning + ToSpan(window.offset_count, window.offset_unit);
  const Span period = ToSpan(window.period_count, window.period_unit);
  const Span duration = ToSpan(window.duration_count, window.duration_unit);

  // Only a window that opens between this time and the moment can hold it.
  const Time earliest = moment + -duration;
  const bool forward = period.IsForward();
  const auto is_past = [&](Time opening) {
    return opening >= ToTime(window.end) || (forward ? opening > moment : opening < earliest);
  };

  if (is_past(first_opening)) return std::nullopt;
  for (Time opening = SkipTowards(forward ? earliest : moment, first_opening, period); !is_past(opening);
       opening = opening + period) {
    if (const Time close = opening + duration; opening <= moment && moment <= close) return close;
  }
  return std::nullopt;
}

}  // namespace

bool TQTimeWindow::IsInWindow(uint32_t moment, int32_t, uint32_t& window_end) const {
  window_end = 0;
  if (moment < start || moment > end) return false;
  if (period_count == 0) {
    window_end = kWholeRange;
    return true;
  }
  const std::optional<Time> close = FindClose(*this, ToTime(moment));
  if (close) window_end = ToExternalValue(*close);
  return close.has_value();
}

bool IsInAnyWindow(const TQListLPTQFirst& windows, uint32_t moment, int32_t reserved, uint32_t& window_end) {
  return windows.IsEmpty() || std::ranges::any_of(windows, [&](const TQFirst* window) {
           return static_cast<const TQTimeWindow*>(window)->IsInWindow(moment, reserved, window_end);
         });
}

void MoveWindows(TQListLPTQFirst& destination, TQListLPTQFirst& source) {
  if (&destination == &source) return;
  destination.AddTail(source);
  source.RemoveAll();
}
