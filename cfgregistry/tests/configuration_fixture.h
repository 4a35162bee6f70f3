/*
 * Gives the configuration tests short ways to read a section, turning a failed read into an empty
 * optional so that one comparison checks both success and value.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "cfgregistry/configuration.h"
#include "corekit/list.h"
#include "corekit/string.h"
#include "support/settings.h"

namespace tq::test {

class ConfigurationFixture : public testing::Test {
 protected:
  // Without this, a test would go on with the configuration that the one before it had loaded.
  void TearDown() override { ConfigurationRelease(); }

  static std::optional<uint32_t> Number(const TQRegisterySection& section, const TQString& name) {
    uint32_t value = 0;
    return section.GetLongValue(name, value).IsSuccess() ? std::optional(value) : std::nullopt;
  }

  static std::optional<std::string> Text(const TQRegisterySection& section, const TQString& name) {
    TQString value;
    return section.GetStringValue(name, value).IsSuccess() ? std::optional(std::string(value.View())) : std::nullopt;
  }

  // What an operation appends to a list, with a comma after each.
  template <class Operation, class... Arguments>
  static std::string Listed(const TQRegisterySection& section, Operation operation, Arguments... arguments) {
    // The list is passed last, after any arguments of the operation. Items "a" and "b" give
    // "a,b,", and an empty result means that nothing was appended.
    TQListTQString list;
    (section.*operation)(arguments..., list);
    std::string joined;
    for (const TQString& text : list) joined.append(text.View()) += ',';
    return joined;
  }
};

}  // namespace tq::test
