/*
 * Holds the current, local and GMT zones of the process, each made when first asked for, and the
 * built-in daylight rules. The current zone comes from the system, else from the file, else from a
 * guess; the local zone is derived from the current one. Callers may put in zones of their own,
 * and ReleaseAll deletes whatever the slots hold.
 */
#include "utilkit/time_zone.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <set>

#include "corekit/process_slot.h"
#include "os/clock.h"
#include "os/zone.h"
#include "utilkit/time_zones.h"

namespace {

// Months count from 0, as in tm.
enum Month : int16_t { January = 0, February = 1, March = 2, April = 3, September = 8, October = 9 };
constexpr int16_t kSunday = 0;
// In minutes after midnight, local time.
constexpr int16_t kTwoOClock = 120;

constexpr TQDaylightDate FirstSundayOf(Month month) { return {month, TQDaylightDate::kFirstWeek, kSunday, kTwoOClock}; }
constexpr TQDaylightDate LastSundayOf(Month month) { return {month, TQDaylightDate::kLastWeek, kSunday, kTwoOClock}; }

// The rules form a chain from the latest to the earliest, and a search takes the first one that
// does not start after the year. For 1980 it passes over 1987 and stops at 1976. First year 0 ends
// the chain and takes in whatever is left.
constexpr TQDaylightRule kUnitedStatesEarlier(nullptr, 0, true, LastSundayOf(April), LastSundayOf(October));
constexpr TQDaylightRule kUnitedStates1967(&kUnitedStatesEarlier, 1967, true, FirstSundayOf(April),
                                           LastSundayOf(October));
constexpr TQDaylightRule kUnitedStates1974(&kUnitedStates1967, 1974, true, FirstSundayOf(January),
                                           LastSundayOf(October));
constexpr TQDaylightRule kUnitedStates1975(&kUnitedStates1974, 1975, true, LastSundayOf(February),
                                           LastSundayOf(October));
// Repeats the dates of the earliest rule, because without it the dates of 1975 would go on until
// 1986.
constexpr TQDaylightRule kUnitedStates1976(&kUnitedStates1975, 1976, true, LastSundayOf(April), LastSundayOf(October));
constexpr TQDaylightRule kUnitedStates1987(&kUnitedStates1976, 1987, true, FirstSundayOf(April), LastSundayOf(October));
constexpr TQDaylightRule kEurope(nullptr, 0, true, LastSundayOf(March), LastSundayOf(September));

using ZoneSlot = TQProcessSlot<TQTimeZone>;

ZoneSlot current_zone;
ZoneSlot local_zone;
ZoneSlot gmt_zone;
// Guards changes to the slots. The first look in GetOrMake does without it.
std::mutex slot_change_mutex;

// For a year that fits no rule. Whether there is daylight saving shows half a year on, and the rule is a guess.
std::unique_ptr<TQTimeZone> GuessZone() {
  using namespace std::chrono;
  const auto now = floor<seconds>(tq::os::GetCurrentTime());
  tq::os::ZoneState winter = tq::os::GetZone().GetState(now);
  // Here months(6) is a fixed span of about 182.6 days, not a step in the calendar.
  tq::os::ZoneState summer = tq::os::GetZone().GetState(now + months(6));
  // South of the equator, or when called in summer, the two readings come in the other order. The
  // smaller offset is standard time.
  if (summer.offset < winter.offset) std::swap(winter, summer);
  return std::make_unique<TQTimeZoneFixed>(summer.offset != winter.offset ? &kUnitedStates1987 : nullptr,
                                           -winter.offset.count(), winter.abbreviation.c_str(),
                                           -(winter.offset + 1h).count(), summer.abbreviation.c_str());
}

std::unique_ptr<TQTimeZone> MakeCurrentZone() {
  auto zone = std::make_unique<TQTimeZoneSystem>();
  // The file is read only if the system gives no rules.
  if (zone->LoadFromSystem() || zone->LoadFromFile()) return zone;
  return GuessZone();
}

// Takes over just the standard bias and name, so this zone has no daylight time. It is a snapshot:
// a later SetCurrent does not change it.
std::unique_ptr<TQTimeZone> MakeLocalZone() {
  const TQTimeZone* current = TQTimeZone::GetCurrent();
  TQString name;
  return std::make_unique<TQTimeZoneFixed>(current->GetStandardBias(), current->GetStandardName(name));
}

std::unique_ptr<TQTimeZone> MakeGmtZone() { return std::make_unique<TQTimeZoneFixed>(0, TQTimeZone::kNoRule); }

TQTimeZone* GetOrMake(ZoneSlot& slot, std::unique_ptr<TQTimeZone> (*make)()) {
  if (TQTimeZone* zone = slot.Get()) return zone;
  // Outside the lock, because one zone is made from another.
  std::unique_ptr<TQTimeZone> zone = make();
  const std::lock_guard lock(slot_change_mutex);
  // Two threads may each have made a zone. The first to get here stores its own, the other drops
  // its copy, and both return the stored one.
  if (!slot.Get()) slot.Reset(std::move(zone));
  return slot.Get();
}

// The previous zone is handed back undeleted, so the caller must see to it. Null empties the slot.
TQTimeZone* Exchange(ZoneSlot& slot, TQTimeZone* zone) {
  const std::lock_guard lock(slot_change_mutex);
  TQTimeZone* previous = slot.Get();
  slot.Set(zone);
  return previous;
}

}  // namespace

TQTimeZone* TQTimeZone::GetCurrent() { return GetOrMake(current_zone, MakeCurrentZone); }

TQTimeZone* TQTimeZone::GetLocal() { return GetOrMake(local_zone, MakeLocalZone); }

TQTimeZone* TQTimeZone::GetGMT() { return GetOrMake(gmt_zone, MakeGmtZone); }

TQTimeZone* TQTimeZone::SetCurrent(TQTimeZone* zone) { return Exchange(current_zone, zone); }

TQTimeZone* TQTimeZone::SetLocal(TQTimeZone* zone) { return Exchange(local_zone, zone); }

void TQTimeZone::ReleaseAll() {
  // A host may have set one zone in two places.
  const std::set<TQTimeZone*> zones{SetCurrent(nullptr), SetLocal(nullptr), Exchange(gmt_zone, nullptr)};
  // The set holds each pointer once, so a shared zone is not deleted twice. Deleting null does
  // nothing.
  for (const TQTimeZone* zone : zones) delete zone;
}

// An index that names no rule gives null.
const TQDaylightRule* TQTimeZone::GetDaylightRule(int32_t index) {
  if (index == kUnitedStatesRule) return &kUnitedStates1987;
  return index == kEuropeanRule ? &kEurope : nullptr;
}
