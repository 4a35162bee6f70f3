#pragma once

#include <cstdint>
#include <ctime>

#include "corekit/string.h"
#include "utilkit/daylight_rule.h"
#include "utilkit/time_zone.h"

namespace tq {

// A zone made of two biases, two names and a chain of rules.
class TQ_EXPORT RuleBasedZone : public TQTimeZone {
 public:
  int32_t GetStandardBias() const override { return standard_.bias; }
  int32_t GetDaylightBias() const override { return daylight_.bias; }
  bool HasDaylightTime() const override { return has_daylight_time_; }
  TQString& GetStandardName(TQString& out) const override { return out = standard_.name; }
  TQString& GetDaylightName(TQString& out) const override { return out = daylight_.name; }
  bool IsDaylightTime(const tm& local) const override;
  void GetDaylightStart(tm& local) const override;
  void GetDaylightEnd(tm& local) const override;

 protected:
  struct Season {
    int32_t bias = 0;
    TQString name;
  };

  void SetSeasons(const Season& standard, const Season& daylight, bool has_daylight_time);

 private:
  virtual const TQDaylightRule* GetRules() const = 0;
  const TQDaylightRule* FindActiveRule(const tm& local) const;

  Season standard_;
  Season daylight_;
  bool has_daylight_time_ = false;
};

}  // namespace tq

// A zone that is described by its maker. The rules are not owned, and must outlive it.
class TQ_EXPORT TQTimeZoneFixed : public tq::RuleBasedZone {
 public:
  // GMT, without names.
  TQTimeZoneFixed() = default;
  TQTimeZoneFixed(int32_t bias, const TQString& name) : TQTimeZoneFixed(nullptr, bias, name, bias, name) {}
  TQTimeZoneFixed(const TQDaylightRule* rules, int32_t standard_bias, const TQString& standard_name,
                  int32_t daylight_bias, const TQString& daylight_name);
  // A zone of whole hours, kept within -12 to 11, with built-in names. Daylight time is one hour ahead.
  TQTimeZoneFixed(int32_t hours_west, const TQDaylightRule* rules);
  // Every index but kNoRule makes HasDaylightTime true, even one for which there is no rule.
  TQTimeZoneFixed(int32_t hours_west, int32_t rule_index);

 private:
  const TQDaylightRule* GetRules() const override { return rules_; }
  void SetWholeHours(int32_t hours_west, bool has_daylight_time);

  const TQDaylightRule* rules_ = nullptr;
};

// The user's zone, with one rule for all years. A load that fails leaves the zone as it was, but not loaded.
class TQ_EXPORT TQTimeZoneSystem : public tq::RuleBasedZone {
 public:
  // With the rule of the present year.
  virtual bool LoadFromSystem();
  // From the section [CurrentTimeZone] of tqtz.ini, in the user's folder for settings.
  virtual bool LoadFromFile();
  virtual bool IsLoaded() const { return loaded_; }

 private:
  const TQDaylightRule* GetRules() const override { return &rule_; }

  TQDaylightRule rule_;
  bool loaded_ = false;
};
