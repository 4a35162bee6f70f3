// Offsets come from the C library, which reads the machine's zone data and the rules that $TZ may spell out. ICU has
// its own copy of the data, which is often older, so it is asked for nothing but the long names.

#include "os/zone.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace tq::os {
namespace {

using namespace std::chrono;

// A part of the year with one offset.
struct Season {
  seconds offset;
  std::u16string name;
  ClockChange start;
};

ZoneState StateAt(sys_seconds moment) {
  tzset();
  const time_t time = moment.time_since_epoch().count();
  tm local{};
  if (!localtime_r(&time, &local)) return {};
  return {seconds(local.tm_gmtoff), local.tm_zone};
}

seconds OffsetAt(sys_seconds moment) { return StateAt(moment).offset; }

// Where ICU expects another offset its name would mislead, and the abbreviation has to do.
std::u16string NameAt(sys_seconds moment) {
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  int32_t standard = 0;
  int32_t saving = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone->getOffset(duration<UDate, std::milli>(moment.time_since_epoch()).count(), false, standard, saving, status);

  const ZoneState state = StateAt(moment);
  if (milliseconds(standard + saving) != state.offset) return {state.abbreviation.begin(), state.abbreviation.end()};
  icu::UnicodeString name;
  zone->getDisplayName(saving != 0, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
  return {name.getBuffer(), static_cast<size_t>(name.length())};
}

// The first second of the new offset, between two moments whose offsets differ.
sys_seconds FindChange(sys_seconds before, sys_seconds after) {
  while (after - before > 1s) {
    const sys_seconds middle = before + (after - before) / 2;
    (OffsetAt(middle) == OffsetAt(before) ? before : after) = middle;
  }
  return after;
}

std::vector<sys_seconds> FindChanges(year in_year) {
  std::vector<sys_seconds> changes;
  for (sys_days day = in_year / January / 1; day <= sys_days(in_year / December / last); day += days(1)) {
    if (OffsetAt(day) != OffsetAt(day + days(1))) changes.push_back(FindChange(day, day + days(1)));
  }
  return changes;
}

ClockChange ToClockChange(sys_days day, minutes time_of_day) {
  const year_month_weekday date(day);
  const bool is_last = year_month_day(day + weeks(1)).month() != date.month();
  return {date.month(), is_last ? ClockChange::kLastWeek : date.index(), date.weekday(), time_of_day};
}

Season SeasonFrom(sys_seconds change) {
  const sys_seconds shown = change + OffsetAt(change - 1s);
  const sys_days day = floor<days>(shown);
  return {OffsetAt(change), NameAt(change), ToClockChange(day, floor<minutes>(shown - day))};
}

ZoneRules ToRules(Season standard, Season daylight) {
  if (daylight.offset < standard.offset) std::swap(standard, daylight);
  return {standard.offset, standard.name,
          DaylightSaving{daylight.offset, daylight.name, daylight.start, standard.start}};
}

class UserZone final : public Zone {
 public:
  ZoneState GetState(sys_seconds moment) const override { return StateAt(moment); }

  std::optional<ZoneRules> GetRules(year in_year) const override {
    const sys_days new_year = in_year / January / 1;
    const std::vector<sys_seconds> changes = FindChanges(in_year);
    if (changes.empty()) return ZoneRules{OffsetAt(new_year), NameAt(new_year), std::nullopt};

    const Season next = SeasonFrom(changes.front());
    const Season back = changes.size() > 1 ? SeasonFrom(changes[1])
                                           : Season{OffsetAt(new_year), NameAt(new_year),
                                                    ToClockChange(in_year / December / last, days(1))};
    if (changes.size() > 2 || back.offset != OffsetAt(new_year) || back.start.month == next.start.month) {
      return std::nullopt;
    }
    return ToRules(back, next);
  }
};

std::atomic<const Zone*> replacement = nullptr;

}  // namespace

const Zone& GetZone() {
  // Never destroyed, so that the destructors of other static objects can still tell the time.
  static const Zone* const user_zone = new UserZone;
  const Zone* zone = replacement;
  return zone ? *zone : *user_zone;
}

const Zone* SetZone(const Zone* zone) { return replacement.exchange(zone); }

}  // namespace tq::os
