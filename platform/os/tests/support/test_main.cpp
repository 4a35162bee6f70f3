/*
 * Runs all tests, with the sandbox installed before the first starts.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tq::test::InstallSandbox();
  return RUN_ALL_TESTS();
}
