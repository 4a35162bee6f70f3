// The checks are held here whatever the build.
#ifndef TQ_CHECKS
#define TQ_CHECKS
#endif

#include <gtest/gtest.h>

#include <string>

#include "os/check.h"

namespace tq::os {
namespace {

class CheckOn : public testing::Test {
 protected:
  // Other tests of the program may have left threads behind.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CheckOn, AbortsWithTheConditionItsPlaceAndTheMessage) {
  const size_t rows = 3;
  const size_t capacity = 2;
  const std::string place = "check_on_test.cpp:" + std::to_string(__LINE__ + 1) + ": ";
  EXPECT_DEATH(TQ_CHECK(rows <= capacity, "more rows than the buffer holds"),
               place + "check failed: rows <= capacity: more rows than the buffer holds\n");
  EXPECT_DEATH(TQ_CHECK(rows <= capacity), "check failed: rows <= capacity\n");
}

TEST_F(CheckOn, EvaluatesAConditionThatHoldsOnce) {
  int evaluations = 0;
  TQ_CHECK(++evaluations == 1, "evaluated once");
  EXPECT_EQ(evaluations, 1);
}

}  // namespace
}  // namespace tq::os
