/*
 * Checks that a message box is printed to stderr as UTF-8, with a colon after its title if it has
 * one, and that a yes-no question gets No.
 */
#include "os/message_box.h"

#include <gtest/gtest.h>

namespace tq::os {
namespace {

TEST(MessageBox, GoesToStderrAndDeclinesByDefault) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ShowMessageBox({"Note", "caf\xE9"}));
  EXPECT_FALSE(ShowMessageBox({"", "Continue?", MessageBox::Buttons::YesNo}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Note: caf\u00e9\nContinue? [No]\n");
}

}  // namespace
}  // namespace tq::os
