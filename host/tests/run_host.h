#pragma once

#include <gmock/gmock.h>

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
  const bool succeeded = std::system(script.c_str()) == 0;
  return {succeeded, ReadFile(SandboxPath("stdout")), ReadFile(SandboxPath("stderr"))};
}

inline HostRun RunHost(const Words& arguments) { return RunInShell(GetHostCommand(arguments)); }

// Of a command that must succeed without a complaint.
inline std::string OutputOf(const Words& arguments) {
  const HostRun run = RunHost(arguments);
  EXPECT_TRUE(run.succeeded && run.errors.empty()) << GetHostCommand(arguments) << ": " << run.errors;
  return run.output;
}

inline void ExpectRefusal(const HostRun& run, const std::string& reason) {
  EXPECT_FALSE(run.succeeded) << reason;
  EXPECT_THAT(run.errors, testing::AllOf(testing::MatchesRegex("tqhost: [^\n]+\n"), testing::HasSubstr(reason)));
}

}  // namespace tq::test
