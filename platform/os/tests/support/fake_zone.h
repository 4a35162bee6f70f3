#pragma once

#include <chrono>
#include <optional>

#include "os/zone.h"

namespace tq::test {

// The user's zone for as long as it lives: always the same offset from GMT. For daylight saving, set TZ instead.
class FakeZone final : public os::Zone {
 public:
  explicit FakeZone(std::chrono::seconds offset = {}) : offset_(offset) {}
  FakeZone(const FakeZone&) = delete;
  FakeZone& operator=(const FakeZone&) = delete;
  ~FakeZone() override { os::SetZone(previous_); }

  os::ZoneState GetState(std::chrono::sys_seconds) const override { return {offset_, "FAKE"}; }
  std::optional<os::ZoneRules> GetRules(std::chrono::year) const override {
    if (!has_rules_) return std::nullopt;
    return os::ZoneRules{offset_, u"Fake Time", std::nullopt};
  }

  void ForgetRules() { has_rules_ = false; }

 private:
  std::chrono::seconds offset_;
  bool has_rules_ = true;
  const os::Zone* previous_ = os::SetZone(this);
};

}  // namespace tq::test
