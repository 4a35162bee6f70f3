/*
 * Gives each test a running configuration whose layers and directories point into the sandbox. The
 * members are built first, in the order of their declaration, so the settings are in place when
 * the constructor's body starts the configuration. The destructor's body releases it before those
 * members go.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "cfgregistry/configuration.h"
#include "corekit/file_manager.h"
#include "support/settings.h"
#include "support/started_base.h"

namespace tq::test {

// The layers "Net*8.0 One", "Two" and "Broken". Their files, the language's and the program's all lie in the sandbox.
class ProfileTest : public testing::Test {
 protected:
  ProfileTest() {
    EXPECT_TRUE(ConfigurationInitialisations(StartedBase::kApplication).IsSuccess()) << ConfigurationLastError();
    TQSetDirectory(*sandbox_, DirectoryId::Language);
    TQSetDirectory(*sandbox_, DirectoryId::Program);
  }
  ~ProfileTest() override { ConfigurationRelease(); }

  static void Write(const char* name, std::string_view text) { WriteFile(SandboxPath(name), text); }

  // Copies each text, so the result outlives the list that it came from.
  static std::vector<std::string> Texts(const auto& strings) {
    std::vector<std::string> texts;
    for (const TQString& text : strings) texts.emplace_back(text.View());
    return texts;
  }

  static std::string Layer(const std::string& name, const std::string& data_file) {
    return "[Configuration.SQLHUB.'Access Drivers'.'" + name + "']\n'Data File Name' = '" + data_file +
           "'\nDirectory = '" + SandboxPath() + "'\n";
  }

  StartedBase base_;
  // The fixture writes no data file for Broken, so lookups through that layer fail unless a test
  // adds one.
  ScopedDefaults defaults_{"[Configuration.SQLHUB]\nConv31FileName = 'conv31'\nConv40FileName = 'conv40'\n" +
                           Layer("Net*8.0 One", "one") + Layer("Two", "two") + Layer("Broken", "missing")};
  std::unique_ptr<TQDirectory> sandbox_{TQFileManager().CreateDirectoryFromPath(TQString(SandboxPath()), false)};
};

}  // namespace tq::test
