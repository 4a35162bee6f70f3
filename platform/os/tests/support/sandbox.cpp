/*
 * Gives each test a new folder and points TQ_HOME at it, through a listener that gtest calls
 * before and after the test. The folder's path is kept in one global string, from which
 * SandboxPath builds its answers, so a path should be asked for while the test runs.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "os/environment.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

std::string sandbox;

void SetVariable(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

class SandboxListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    sandbox = fs::temp_directory_path() / "tq-XXXXXX";
    // Replaces the six X's in place, so from here on the string holds the real folder name.
    if (!mkdtemp(sandbox.data())) std::abort();
    SetVariable("TQ_HOME", sandbox.c_str());
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::error_code ignored;
    // With an error code this does not throw, so a folder that cannot be removed does not fail the
    // test.
    fs::remove_all(sandbox, ignored);
  }
};

}  // namespace

std::string SandboxPath(std::string_view name) { return name.empty() ? sandbox : sandbox + '/' + std::string(name); }

void WriteFile(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

ScopedVariable::ScopedVariable(const char* name, const char* value)
    : name_(name), previous_(os::GetEnvironmentVariable(name)) {
  SetVariable(name, value);
}

ScopedVariable::~ScopedVariable() { SetVariable(name_.c_str(), previous_ ? previous_->c_str() : nullptr); }

void InstallSandbox() { testing::UnitTest::GetInstance()->listeners().Append(new SandboxListener); }

}  // namespace tq::test
