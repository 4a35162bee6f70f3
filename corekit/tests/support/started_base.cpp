#include "support/started_base.h"

#include <gtest/gtest.h>

#include "corekit/base.h"
#include "corekit/trace.h"

namespace tq::test {

StartedBase::StartedBase(uint16_t application_id) { EXPECT_TRUE(TQBaseStart(application_id).IsSuccess()); }

StartedBase::~StartedBase() {
  TQBaseStop();
  // The switch outlasts a stop, and would reach the next test.
  TQSetTraceEnabled(false);
}

}  // namespace tq::test
