/*
 * Loads the zone of the machine, from the operating system or from an .ini file in the user's
 * configuration folder. Both ways check their source first, then store the two seasons and a
 * single rule, and record the outcome in loaded_. A failed load leaves the seasons and the rule as
 * they were.
 */
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "os/clock.h"
#include "os/environment.h"
#include "os/zone.h"
#include "time/calendar.h"
#include "time/profile_section.h"
#include "utilkit/basic_date_time.h"
#include "utilkit/time_zones.h"

namespace {

constexpr size_t kMaxSystemNameLength = 32;
constexpr size_t kMaxNameLengthInFile = 99;

// What "StandardMonth" may hold in place of a month.
constexpr const char* kSectionNotInUse = "-1";
constexpr int32_t kNoDaylightTime = 0;

// Offsets are positive east of Greenwich and biases positive west of it, so one hour east becomes
// -3600.
int32_t ToBias(std::chrono::seconds offset) { return static_cast<int32_t>(-offset.count()); }

// The names are English, so their low bytes are their characters.
TQString ToName(std::u16string_view name) {
  name = name.substr(0, kMaxSystemNameLength);
  return std::string(name.begin(), name.end()).c_str();
}

// The system counts months and weeks from 1, while the date counts them from 0. Weekdays start
// with Sunday as 0 on both sides.
TQDaylightDate ToDaylightDate(const tq::os::ClockChange& change) {
  return TQDaylightDate(static_cast<unsigned>(change.month) - 1, change.week - 1, change.weekday.c_encoding(),
                        change.time_of_day.count());
}

// The keys of the file come in pairs, which begin with the name of a season: "Standard" or "Daylight".
int32_t ReadBias(const tq::ProfileSection& section, const TQString& season) {
  // A "Bias" of 300 and a "DaylightBias" of -60 give 240 minutes, or 14400 seconds. The sum is
  // taken in 64 bits, since two 32-bit numbers from the file could overflow it.
  const int64_t minutes = int64_t{section.GetNumber("Bias")} + section.GetNumber(season + "Bias");
  return static_cast<int32_t>(minutes * TQBasicVornTime::kSecondsPerMinute);
}

TQString ReadName(const tq::ProfileSection& section, const TQString& season) {
  return section.GetText(season + "Name").Left(kMaxNameLengthInFile);
}

std::optional<TQDaylightDate> ReadBeginning(const tq::ProfileSection& section, const TQString& season) {
  const int32_t month = section.GetNumber(season + "Month");
  const int32_t week = section.GetNumber(season + "Day");
  const int32_t weekday = section.GetNumber(season + "DayOfWeek");
  // Missing keys read as 0, so a missing month or week is caught here. The weekday has no such
  // check, as 0 is Sunday.
  if (month < 1 || month > tq::kMonthsPerYear || week < 1 || week > TQDaylightDate::kLastWeek + 1 || weekday < 0 ||
      weekday >= tq::kDaysPerWeek) {
    return std::nullopt;
  }
  const int64_t hour = section.GetNumber(season + "Hour");
  return TQDaylightDate(month - 1, week - 1, weekday,
                        hour * tq::kMinutesPerHour + section.GetNumber(season + "Minute"));
}

}  // namespace

bool TQTimeZoneSystem::LoadFromSystem() {
  const std::chrono::year_month_day today = std::chrono::floor<std::chrono::days>(tq::os::GetCurrentTime());
  // The rules are asked for the current year alone, but the rule stored below has first year 0 and
  // so serves other years too.
  const std::optional<tq::os::ZoneRules> rules = tq::os::GetZone().GetRules(today.year());
  loaded_ = rules.has_value();
  if (!loaded_) return false;

  const Season standard{ToBias(rules->standard_offset), ToName(rules->standard_name)};
  if (const auto& saving = rules->daylight) {
    SetSeasons(standard, {ToBias(saving->offset), ToName(saving->name)}, true);
    rule_ = {nullptr, 0, true, ToDaylightDate(saving->start), ToDaylightDate(saving->end)};
  } else {
    // The rule keeps its old content, which does no harm as the flag prevents its lookup.
    SetSeasons(standard, standard, false);
  }
  return true;
}

bool TQTimeZoneSystem::LoadFromFile() {
  const tq::ProfileSection section(tq::os::GetUserFolder(tq::os::UserFolder::Config) + "/tqtz.ini", "CurrentTimeZone");
  // A file that exists but cannot be read must not pass for an empty one.
  if (section.HasFailed()) return loaded_ = false;
  // A missing key reads as -1, which counts as having daylight time. A missing file or section
  // therefore fails below for want of dates, and is not taken for a zone without daylight time.
  const bool has_daylight_time = section.GetNumber("StandardMonth", kSectionNotInUse) != kNoDaylightTime;
  const std::optional<TQDaylightDate> start = ReadBeginning(section, "Daylight");
  // Daylight time ends where standard time begins, so the end comes from the "Standard" keys.
  const std::optional<TQDaylightDate> end = ReadBeginning(section, "Standard");
  loaded_ = !has_daylight_time || (start && end);
  if (!loaded_) return false;

  SetSeasons({ReadBias(section, "Standard"), ReadName(section, "Standard")},
             {ReadBias(section, "Daylight"), ReadName(section, "Daylight")}, has_daylight_time);
  // Both dates hold a value here, because loaded_ would otherwise be false.
  if (has_daylight_time) rule_ = {nullptr, 0, true, *start, *end};
  return true;
}
