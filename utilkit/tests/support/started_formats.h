#pragma once

#include <chrono>

#include "support/fake_clock.h"
#include "support/fake_locale.h"
#include "support/fake_zone.h"
#include "support/started_base.h"

class TQFormat;

namespace tq::test {

// Runs the base library and the formats while it lives, the same on every machine: unless told otherwise in American
// English and in GMT, with a clock that stands at Wednesday, 11 June 1997, 14:30:15 GMT. As a fixture's first member it
// outlives the others.
class StartedFormats {
 public:
  static constexpr std::chrono::sys_days kToday = std::chrono::year(1997) / 6 / 11;
  static constexpr std::chrono::seconds kTimeInGmt =
      std::chrono::hours(14) + std::chrono::minutes(30) + std::chrono::seconds(15);

  explicit StartedFormats(os::Locale locale = {}, std::chrono::seconds zone_offset = {});
  StartedFormats(const StartedFormats&) = delete;
  StartedFormats& operator=(const StartedFormats&) = delete;
  ~StartedFormats();

 private:
  FakeLocale locale_;
  FakeZone zone_;
  FakeClock clock_{kToday, kTimeInGmt};
  StartedBase base_;
};

// The pattern compiled by the process's formatter, and normalized.
TQFormat CompileFormat(const char* pattern);

}  // namespace tq::test
