// The checks are left out here whatever the build, as in release.
#undef TQ_CHECKS

#include <gtest/gtest.h>

#include "os/check.h"

namespace tq::os {
namespace {

TEST(CheckOff, NeitherEvaluatesNorFails) {
  int evaluations = 0;
  TQ_CHECK(++evaluations < 0, "never true");
  TQ_CHECK(++evaluations < 0);
  EXPECT_EQ(evaluations, 0);
}

}  // namespace
}  // namespace tq::os
