#pragma once

#include <cstdlib>
#include <string>

#include "os/environment.h"
#include "support/sandbox.h"

namespace tq::test {

struct HostRun {
  bool succeeded;
  std::string output;
  std::string errors;
};

// Runs tqhost in the test's sandbox. The arguments are written as for the shell.
inline HostRun RunHost(const std::string& arguments) {
  const std::string command =
      "cd '" + SandboxPath() + "' && '" + os::GetLibraryFolder() + "/../bin/tqhost' " + arguments + " >stdout 2>stderr";
  const bool succeeded = std::system(command.c_str()) == 0;
  return {succeeded, ReadFile(SandboxPath("stdout")), ReadFile(SandboxPath("stderr"))};
}

}  // namespace tq::test
