#pragma once

#include <string>
#include <string_view>

#include "support/sandbox.h"

// Call these before the configuration or the application is started.
namespace tq::test {

// The user's file, which lies in the sandbox.
std::string UserSettingsPath();
void WriteUserSettings(std::string_view toml);

// Puts a test's own defaults in place of all the shipped ones, until the end of the scope.
class ScopedDefaults {
 public:
  explicit ScopedDefaults(std::string_view toml);

  // The constructor's file is "00.toml".
  void AddFile(std::string_view name, std::string_view toml) const;

 private:
  std::string folder_;
  ScopedVariable variable_;
};

}  // namespace tq::test
