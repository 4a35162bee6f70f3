/*
 * Answers daylight questions for zones that work by rules. Each question looks up the rule for the
 * year of the local time and leaves the rest to it; SetSeasons must have stored the biases and the
 * flag first.
 */
#include "utilkit/time_zones.h"
#include "utilkit/vorn_date.h"

namespace tq {

bool RuleBasedZone::IsDaylightTime(const tm& local) const {
  const TQDaylightRule* rule = FindActiveRule(local);
  return rule && rule->IsDaylightTime(local);
}

// The argument supplies the year and then receives the answer, or INT_MIN in its fields if that
// year has no active rule.
void RuleBasedZone::GetDaylightStart(tm& local) const {
  if (const TQDaylightRule* rule = FindActiveRule(local)) return rule->GetStart().FillTm(local);
  TQVornDate::ClearTm(local);
}

void RuleBasedZone::GetDaylightEnd(tm& local) const {
  if (const TQDaylightRule* rule = FindActiveRule(local)) return rule->GetEnd().FillTm(local);
  TQVornDate::ClearTm(local);
}

void RuleBasedZone::SetSeasons(const Season& standard, const Season& daylight, bool has_daylight_time) {
  standard_ = standard;
  daylight_ = daylight;
  has_daylight_time_ = has_daylight_time;
}

const TQDaylightRule* RuleBasedZone::FindActiveRule(const tm& local) const {
  const TQDaylightRule* rule = has_daylight_time_ ? TQDaylightRule::FindForYear(GetRules(), local) : nullptr;
  // An inactive rule means no daylight time in its years; the search does not go on to an earlier
  // rule.
  return rule && rule->IsActive() ? rule : nullptr;
}

}  // namespace tq
