#pragma once

#include <optional>
#include <string>

#include "settings_file.h"

namespace tq::config {

struct Assignment {
  std::string name;
  const toml::node& value;
};

// The text of the file once it has the section and, if one is given, the value in it. Nothing when a value stands where
// a section is needed, or the other way round.
//
// The file is a person's, so its comments and layout are kept. Only where there is no simple place for the change, as
// in an inline table, is the whole text written anew.
std::optional<std::string> EditText(const SettingsFile& file, PathView section,
                                    const std::optional<Assignment>& assignment);

}  // namespace tq::config
