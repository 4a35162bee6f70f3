#pragma once

#include <cstdint>

namespace tq::test {

// Runs the base library while it lives. As a fixture's first member it outlives the others.
class StartedBase {
 public:
  static constexpr uint16_t kApplication = 1;

  explicit StartedBase(uint16_t application_id = kApplication);
  StartedBase(const StartedBase&) = delete;
  StartedBase& operator=(const StartedBase&) = delete;
  ~StartedBase();
};

}  // namespace tq::test
