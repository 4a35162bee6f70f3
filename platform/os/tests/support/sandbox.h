#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tq::test {

// A path in the running test's own folder, which is also its TQ_HOME. The folder starts empty and is removed
// afterwards.
std::string SandboxPath(std::string_view name = {});

// Whole files, as bytes. WriteFile creates the folders on the way; ReadFile gives "" for a missing file.
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

// Sets an environment variable, or removes it when the value is null, until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// For the test program's main: gives every test its sandbox.
void InstallSandbox();

}  // namespace tq::test
