#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "os/environment.h"
#include "support/sandbox.h"

namespace tq::test {

using Words = std::vector<std::string>;

struct HostRun {
  bool succeeded;
  std::string output;
  std::string errors;
  int exit_code;
};

inline std::string QuoteForShell(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

inline std::string GetHostCommand(const Words& arguments) {
  std::string command = QuoteForShell(os::GetLibraryFolder() + "/../bin/tqhost");
  for (const std::string& argument : arguments) command += ' ' + QuoteForShell(argument);
  return command;
}

// In the test's sandbox, and without a display.
inline HostRun RunInShell(const std::string& command) {
  const std::string script = "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; cd " + QuoteForShell(SandboxPath()) +
                             " && (" + command + ") </dev/null >stdout 2>stderr";
  const int status = std::system(script.c_str());
  const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return {exit_code == 0, ReadFile(SandboxPath("stdout")), ReadFile(SandboxPath("stderr")), exit_code};
}

inline HostRun RunHost(const Words& arguments) { return RunInShell(GetHostCommand(arguments)); }

// Root writes whatever it likes, unless it gives up the right to for the command.
inline std::string BoundByPermissions(const std::string& command) {
  return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " + command : command;
}

inline bool CanBeBoundByPermissions() { return RunInShell(BoundByPermissions("true")).succeeded; }

// Of a command that must succeed without a complaint.
inline std::string OutputOf(const Words& arguments) {
  const HostRun run = RunHost(arguments);
  EXPECT_TRUE(run.succeeded && run.errors.empty()) << GetHostCommand(arguments) << ": " << run.errors;
  return run.output;
}

// A failure: exit code 1, and one line.
inline void ExpectRefusal(const HostRun& run, const std::string& reason) {
  EXPECT_EQ(run.exit_code, 1) << reason;
  EXPECT_THAT(run.errors, testing::AllOf(testing::MatchesRegex("tqhost: [^\n]+\n"), testing::HasSubstr(reason)));
}

// A command line that is wrong: exit code 2, the reason, and the usage line.
inline void ExpectMisuse(const HostRun& run, const std::string& reason, const std::string& usage) {
  EXPECT_EQ(run.exit_code, 2) << reason;
  EXPECT_THAT(run.errors, testing::AllOf(testing::MatchesRegex("tqhost: [^\n]+\nusage: [^\n]+\n"),
                                         testing::HasSubstr(reason), testing::HasSubstr("usage: " + usage)));
}

}  // namespace tq::test
