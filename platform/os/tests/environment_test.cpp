/*
 * Tests where user folders, plugins and libraries are looked for, with environment variables set
 * for the length of a test and folders inside a sandbox.
 */
#include "os/environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sandbox.h"

namespace tq::os {
namespace {

namespace fs = std::filesystem;
using test::SandboxPath;
using test::ScopedVariable;

TEST(Environment, CreatesUserFoldersBelowTqHomeForTheUserAlone) {
  const std::string folder = GetUserFolder(UserFolder::Runtime);
  EXPECT_EQ(folder, SandboxPath("run"));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST(Environment, FollowsXdgWithoutTqHome) {
  const ScopedVariable tq_home("TQ_HOME", nullptr);
  const ScopedVariable home("HOME", SandboxPath("me").c_str());
  const ScopedVariable config("XDG_CONFIG_HOME", SandboxPath("settings").c_str());
  // A relative path is not taken. The data folder falls back to the default below HOME, while the
  // absolute path for the settings is followed.
  const ScopedVariable data("XDG_DATA_HOME", "relative");
  EXPECT_EQ(GetUserFolder(UserFolder::Config), SandboxPath("settings/tqkernel"));
  EXPECT_EQ(GetUserFolder(UserFolder::Data), SandboxPath("me/.local/share/tqkernel"));
}

TEST(Environment, SearchesThePluginPrefixesInTheirOrderAndRefusesTheUnsafeOnes) {
  for (const char* prefix : {"b", "a", "data/plugins"}) fs::create_directories(SandboxPath(prefix));
  // The entries are, in order, a folder, an empty one, a relative one, a missing folder, another
  // folder, and the first one again.
  const std::string path =
      SandboxPath("b") + "::relative:" + SandboxPath("missing") + ':' + SandboxPath("a") + ':' + SandboxPath("b");
  const ScopedVariable plugin_path("TQ_PLUGIN_PATH", path.c_str());

  testing::internal::CaptureStderr();
  const std::vector<std::string> folders = GetPluginFolders();
  // The second call must give the same folders. The expected output below holds each message once,
  // so this call must not repeat them.
  EXPECT_EQ(GetPluginFolders(), folders);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "TQ_PLUGIN_PATH: an empty entry is not searched, as the current folder would be\n"
            "TQ_PLUGIN_PATH: the entry \"relative\" is not searched: only an absolute path is\n"
            "TQ_PLUGIN_PATH: the entry \"" +
                SandboxPath("missing") + "\" is not searched: there is no such folder\n");
  // The repeated entry appears once, at its first place, and the folder that the variable does not
  // name comes last.
  EXPECT_THAT(folders, testing::ElementsAre(SandboxPath("b/lib/tqkernel"), SandboxPath("a/lib/tqkernel"),
                                            SandboxPath("data/plugins/lib/tqkernel")));
}

TEST(Environment, FindsTheLibraries) { EXPECT_TRUE(fs::exists(GetLibraryFolder() + "/libos.so")); }

}  // namespace
}  // namespace tq::os
