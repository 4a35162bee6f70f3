#include "os/environment.h"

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
  const ScopedVariable data("XDG_DATA_HOME", "relative");
  EXPECT_EQ(GetUserFolder(UserFolder::Config), SandboxPath("settings/tqkernel"));
  EXPECT_EQ(GetUserFolder(UserFolder::Data), SandboxPath("me/.local/share/tqkernel"));
}

TEST(Environment, FindsTheLibraries) { EXPECT_TRUE(fs::exists(GetLibraryFolder() + "/libos.so")); }

}  // namespace
}  // namespace tq::os
