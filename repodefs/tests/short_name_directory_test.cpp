/*
 * Checks how a directory is found, or made, by a short name below a parent. The tests go through
 * Get, which turns the result into a path relative to that parent, so a directory outside it would
 * show at once.
 */
#include "repodefs/short_name_directory.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "corekit/file_manager.h"
#include "support/sandbox.h"
#include "support/started_base.h"

namespace tq::test {
namespace {

class ShortNameDirectory : public testing::Test {
 protected:
  // The directory's path from the parent, or "none".
  std::string Get(decltype(TQ_GetShortDirDesc) get, const std::string& name) {
    const std::unique_ptr<TQDirectory> directory(get(parent_.get(), TQString(name), case_sensitive_));
    return directory ? std::filesystem::relative(GetDirectoryPath(directory.get()).View(), path_).string() : "none";
  }

  // Members are built in this order and destroyed in reverse: the base must be up before the file
  // manager is used, and parent_ needs path_.
  StartedBase base_;
  std::string path_ = SandboxPath("parent");
  std::unique_ptr<TQDirectory> parent_{TQGetFileManager()->CreateDirectoryFromPath(TQString(path_), true)};
  bool case_sensitive_ = false;
};

TEST_F(ShortNameDirectory, IsFoundOnceItIsMade) {
  EXPECT_EQ(Get(TQ_GetShortFileDesc, "Sales"), "none");
  EXPECT_EQ(Get(TQ_GetShortDirDesc, "Sales"), "Sales");
  EXPECT_EQ(Get(TQ_GetShortFileDesc, "Sales"), "Sales");
  EXPECT_EQ(Get(TQ_GetShortFileDesc, "."), ".");
  EXPECT_TRUE(case_sensitive_);
}

TEST_F(ShortNameDirectory, IsCutWhenTheVolumeHasNoRoomForAnExtension) {
  // With names of up to 255 characters, 251 leaves just enough for a dot and three letters. One
  // more, and the name is cut to eight.
  EXPECT_EQ(Get(TQ_GetShortDirDesc, std::string(251, 'a')), std::string(251, 'a'));
  EXPECT_EQ(Get(TQ_GetShortDirDesc, std::string(252, 'b')), "bbbbbbbb");
}

TEST_F(ShortNameDirectory, NeverLeavesItsParent) {
  for (const char* name : {"", "..", "a/../../b", "..\\b", "/tmp", "\\tmp"}) {
    EXPECT_EQ(Get(TQ_GetShortDirDesc, name), "none") << name;
  }
  // The first eight characters are "./././..", which leads out of the parent although the whole
  // name does not. So the check has to hold for the cut name too.
  EXPECT_EQ(Get(TQ_GetShortDirDesc, "./././.." + std::string(250, 'a')), "none") << "once it is cut";
  EXPECT_TRUE(std::filesystem::is_empty(path_));
  EXPECT_EQ(TQ_GetShortDirDesc(nullptr, "a", case_sensitive_), nullptr);
}

}  // namespace
}  // namespace tq::test
