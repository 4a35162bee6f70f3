/*
 * Builds zones from fixed figures: either biases and names that the caller gives, or a number of
 * whole hours west of Greenwich, from which both are derived. Each constructor ends in SetSeasons,
 * which stores what the shared daylight logic reads later.
 */
#include <algorithm>
#include <array>

#include "utilkit/basic_date_time.h"
#include "utilkit/time_zones.h"

namespace {

struct ZoneNames {
  const char* standard;
  const char* daylight;
};

// Hours count westward, so east is negative. The range has 24 values and must match the table of
// names, which is indexed from its lower end.
constexpr int32_t kFirstHoursWest = -12;
constexpr int32_t kLastHoursWest = 11;

// The numbered daylight names count the wrong way, but hosts show them and may compare them.
constexpr std::array<ZoneNames, kLastHoursWest - kFirstHoursWest + 1> kZoneNames{{
    {"GMT+12", "GMT+11"}, {"GMT+11", "GMT+10"}, {"GMT+10", "GMT+9"},  {"GMT+9", "GMT+8"},   {"GMT+8", "GMT+7"},
    {"GMT+7", "GMT+6"},   {"GMT+6", "GMT+5"},   {"GMT+5", "GMT+4"},   {"GMT+4", "GMT+3"},   {"GMT+3", "GMT+2"},
    {"EET", "EET DST"},   {"MET", "MET DST"},   {"GMT", "WET DST"},   {"GMT-1", "GMT-2"},   {"GMT-2", "GMT-3"},
    {"GMT-3", "GMT-4"},   {"GMT-4", "GMT-5"},   {"EST", "EDT"},       {"CST", "CDT"},       {"MST", "MDT"},
    {"PST", "PDT"},       {"YST", "YDT"},       {"GMT-10", "GMT-11"}, {"GMT-11", "GMT-12"},
}};

}  // namespace

// Without rules the daylight bias and name are still stored, but the zone counts as having no
// daylight time.
TQTimeZoneFixed::TQTimeZoneFixed(const TQDaylightRule* rules, int32_t standard_bias, const TQString& standard_name,
                                 int32_t daylight_bias, const TQString& daylight_name)
    : rules_(rules) {
  SetSeasons({standard_bias, standard_name}, {daylight_bias, daylight_name}, rules != nullptr);
}

TQTimeZoneFixed::TQTimeZoneFixed(int32_t hours_west, const TQDaylightRule* rules) : rules_(rules) {
  SetWholeHours(hours_west, rules != nullptr);
}

TQTimeZoneFixed::TQTimeZoneFixed(int32_t hours_west, int32_t rule_index) : rules_(GetDaylightRule(rule_index)) {
  SetWholeHours(hours_west, rule_index != kNoRule);
}

void TQTimeZoneFixed::SetWholeHours(int32_t hours_west, bool has_daylight_time) {
  // Values out of range move to the nearest end, so 12 becomes 11 and the index below stays inside
  // the table.
  const int32_t hours = std::clamp(hours_west, kFirstHoursWest, kLastHoursWest);
  const ZoneNames& names = kZoneNames[hours - kFirstHoursWest];
  // For 5 hours west the index is 17, which gives "EST" with a bias of 18000 seconds and "EDT"
  // with 14400.
  const Season standard{hours * TQBasicVornTime::kSecondsPerHour, names.standard};
  const Season summer{standard.bias - TQBasicVornTime::kSecondsPerHour, names.daylight};
  SetSeasons(standard, has_daylight_time ? summer : standard, has_daylight_time);
}
