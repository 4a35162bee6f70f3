#pragma once

#include "support/sandbox.h"
#include "utilkit/time_zone.h"

namespace tq::test {

// Moves the process, and the kernel's zones with it, to a place such as "Europe/Paris" until the end of the scope.
// A place changes its rules over the years: stop the clock in one that is over, or spell the rules out ("EST5").
class ScopedZone {
 public:
  explicit ScopedZone(const char* name) : variable_("TZ", name) { TQTimeZone::ReleaseAll(); }
  ~ScopedZone() { TQTimeZone::ReleaseAll(); }

 private:
  ScopedVariable variable_;
};

}  // namespace tq::test
