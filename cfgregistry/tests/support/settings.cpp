/*
 * Writes the settings files that tests run on, the user's and the shipped defaults, all inside the
 * sandbox.
 */
#include "support/settings.h"

namespace tq::test {

std::string UserSettingsPath() { return SandboxPath("config/settings.toml"); }

void WriteUserSettings(std::string_view toml) { WriteFile(UserSettingsPath(), toml); }

// The variable is set from folder_, which therefore has to be declared before it.
ScopedDefaults::ScopedDefaults(std::string_view toml)
    : folder_(SandboxPath("defaults")), variable_("TQ_DEFAULTS", folder_.c_str()) {
  AddFile("00.toml", toml);
}

void ScopedDefaults::AddFile(std::string_view name, std::string_view toml) const {
  WriteFile(folder_ + '/' + std::string(name), toml);
}

}  // namespace tq::test
