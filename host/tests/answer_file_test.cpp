/*
 * Checks that a failing read of an answer file is reported with the file's path and the system's
 * reason.
 */
#include "answer_file.h"

#include <gmock/gmock.h>

#include "command_error.h"
#include "support/failing_file_calls.h"
#include "support/sandbox.h"

namespace tq::test {
namespace {

TEST(AnswerFile, ThatCannotBeReadIsNamed) {
  const std::string path = SandboxPath("answers.txt");
  WriteFile(path, "How many? = 7\n");
  // Passes first, so that the refusal below comes from the failing read and not from what the file
  // says.
  host::CheckAnswerFile(path);
  const FailingFileCalls failing_read(os::FileCall::Read, 1);
  EXPECT_THAT([&] { host::CheckAnswerFile(path); },
              testing::ThrowsMessage<host::CommandError>("cannot read the answers in " + path + ": " +
                                                         make_error_code(std::errc::io_error).message()));
}

}  // namespace
}  // namespace tq::test
