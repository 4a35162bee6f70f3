#include "os/zone.h"

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

namespace tq::os {
namespace {

namespace chrono = std::chrono;

struct Transition {
  chrono::sys_seconds moment;
  chrono::seconds offset_before;
  chrono::seconds offset_after;
};

UDate ToIcuDate(chrono::sys_seconds moment) {
  return chrono::duration<UDate, std::milli>(moment.time_since_epoch()).count();
}

chrono::seconds FromMilliseconds(int64_t count) { return chrono::floor<chrono::seconds>(chrono::milliseconds(count)); }

chrono::seconds OffsetOf(const icu::TimeZoneRule& rule) {
  return FromMilliseconds(rule.getRawOffset() + rule.getDSTSavings());
}

chrono::seconds OffsetAt(const icu::TimeZone& zone, chrono::sys_seconds moment) {
  int32_t standard = 0;
  int32_t saving = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone.getOffset(ToIcuDate(moment), false, standard, saving, status);
  return FromMilliseconds(standard + saving);
}

std::u16string NameOf(const icu::TimeZone& zone, bool daylight) {
  icu::UnicodeString name;
  zone.getDisplayName(daylight, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
  return {name.getBuffer(), static_cast<size_t>(name.length())};
}

std::vector<Transition> TransitionsBetween(const icu::BasicTimeZone& zone, chrono::sys_seconds from,
                                           chrono::sys_seconds until) {
  std::vector<Transition> transitions;
  icu::TimeZoneTransition next;
  for (UDate after = ToIcuDate(from); zone.getNextTransition(after, false, next) && next.getTime() < ToIcuDate(until);
       after = next.getTime()) {
    transitions.push_back({chrono::sys_seconds(FromMilliseconds(static_cast<int64_t>(next.getTime()))),
                           OffsetOf(*next.getFrom()), OffsetOf(*next.getTo())});
  }
  return transitions;
}

ClockChange ToClockChange(const Transition& transition) {
  const auto shown = transition.moment + transition.offset_before;
  const auto day = chrono::floor<chrono::days>(shown);
  const chrono::year_month_weekday date(day);
  const bool is_last = chrono::year_month_day(day + chrono::weeks(1)).month() != date.month();
  return {date.month(), is_last ? ClockChange::kLastWeek : date.index(), date.weekday(),
          chrono::floor<chrono::minutes>(shown - day)};
}

std::optional<ZoneRules> RulesBetween(const icu::BasicTimeZone& zone, chrono::sys_seconds from,
                                      chrono::sys_seconds until) {
  std::vector<Transition> transitions = TransitionsBetween(zone, from, until);
  if (transitions.empty()) return ZoneRules{OffsetAt(zone, from), NameOf(zone, false), std::nullopt};
  if (transitions.size() != 2 || transitions[0].offset_before != transitions[1].offset_after) return std::nullopt;

  // South of the equator a year begins in daylight time.
  if (transitions[0].offset_after < transitions[0].offset_before) std::swap(transitions[0], transitions[1]);
  const Transition& start = transitions[0];
  const Transition& end = transitions[1];
  return ZoneRules{start.offset_before, NameOf(zone, false),
                   DaylightSaving{start.offset_after, NameOf(zone, true), ToClockChange(start), ToClockChange(end)}};
}

class UserZone final : public Zone {
 public:
  ZoneState GetState(chrono::sys_seconds moment) const override {
    tzset();
    const time_t time = moment.time_since_epoch().count();
    tm local{};
    if (!localtime_r(&time, &local)) return {};
    return {chrono::seconds(local.tm_gmtoff), local.tm_zone};
  }

  std::optional<ZoneRules> GetRules(chrono::year year) const override {
    const std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    const auto* zone = dynamic_cast<const icu::BasicTimeZone*>(host.get());
    const chrono::sys_days from = year / chrono::January / 1;
    const chrono::sys_days until = ++year / chrono::January / 1;
    if (!zone || !AgreesWith(*zone, from, until)) return std::nullopt;
    return RulesBetween(*zone, from, until);
  }

 private:
  // ICU has its own copy of the zone data, which may be older than the machine's, and cannot read rules that $TZ
  // spells out.
  bool AgreesWith(const icu::TimeZone& zone, chrono::sys_days from, chrono::sys_days until) const {
    for (chrono::sys_days day = from; day < until; day += chrono::weeks(1)) {
      if (OffsetAt(zone, day) != GetState(day).offset) return false;
    }
    return true;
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
