/*
 * Checks copying, moving, renaming, listing and removing on real files, through the manager and
 * through the free functions beneath it. Destinations come before sources in the calls. Many tests
 * provoke a failure and then read the files back, because what counts is that a refused operation
 * leaves the contents alone. Results that depend on the machine are pinned down first: file times
 * are set by hand, the time zone is faked, and the test that needs a second volume is skipped
 * where there is none.
 */
#include "corekit/file_operations.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <array>
#include <filesystem>

#include "files/file_fixture.h"
#include "os/environment.h"
#include "support/fake_zone.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* kTemporaryFolders[] = {"/dev/shm", "/tmp", "/var/tmp"};

class FileOperations : public FileFixture {
 protected:
  TQFileDescriptor WriteAt(std::string_view name, time_t accessed, time_t modified) const {
    const TQFileDescriptor file = Write(name, "contents");
    const utimbuf times{accessed, modified};
    // Set after the contents, since writing would change the modification time again.
    utime(file.FullPath(), &times);
    return file;
  }

  static std::vector<std::string> List(const std::string& path, const char* pattern, bool cut_at_dot = false) {
    TQListTQString names;
    // Shows whether the call empties the list: a missing directory leaves it empty, while an empty
    // path leaves this entry in place.
    names.AddTail("stale");
    TQListDirectory(path.c_str(), pattern, cut_at_dot, names);
    return Texts(names);
  }
};

TEST_F(FileOperations, CopyReplacesAndKeepsTheTime) {
  const TQFileDescriptor source = WriteAt("source", 1000, 1000);
  // Longer than the source, so a copy that did not cut the file off would leave a tail.
  const TQFileDescriptor destination = Write("destination", "something much longer");
  EXPECT_TRUE(manager_.IsNewer(destination, source));
  ASSERT_TRUE(manager_.Copy(destination, source).IsSuccess());
  EXPECT_EQ(Read("destination"), "contents");
  // Neither file is newer than the other, so the copy took over the source's time, 1000.
  EXPECT_FALSE(manager_.IsNewer(destination, source));
  EXPECT_FALSE(manager_.IsNewer(source, destination));
  EXPECT_TRUE(manager_.IsNewer(Describe("missing"), source));
}

TEST_F(FileOperations, AFailedCopyOrMoveLosesNothing) {
  const TQFileDescriptor file = Write("file", "kept");
  // Both links lead to the destination itself. Emptying the destination before noticing that would
  // destroy the only contents.
  fs::create_hard_link(PathOf("file"), PathOf("hard"));
  fs::create_symlink("file", PathOf("soft"));
  // The last of these opens, and then cannot be read.
  for (const TQFileDescriptor& source :
       {file, Describe("hard"), Describe("soft"), Describe("missing"), DescriptorOf("/proc/self/mem")}) {
    EXPECT_FALSE(TQFileCopy(file, source).IsSuccess()) << source.FullPath().View();
    EXPECT_FALSE(TQFileMove(file, source).IsSuccess()) << source.FullPath().View();
  }
  // An open writer on the destination is enough for the copy to be refused.
  TQFile writer(file);
  writer.OpenAppend();
  EXPECT_FALSE(TQFileCopy(file, Write("other", "x")).IsSuccess());

  EXPECT_EQ(Read("file"), "kept");
  // The listing also shows that no half-written or temporary file stayed behind.
  EXPECT_THAT(List(work_path_, nullptr), ElementsAre(".", "..", "file", "hard", "other", "soft"));
}

TEST_F(FileOperations, MoveAndRenameNeverOverwriteWithinAVolume) {
  const TQFileDescriptor a = Write("a.txt", "a");
  const TQFileDescriptor b = Write("b.txt", "b");
  EXPECT_FALSE(manager_.Move(b, a).IsSuccess());
  // Rename takes a base name and keeps the extension, so "b" means b.txt, which is taken.
  EXPECT_FALSE(manager_.Rename(a, "b").IsSuccess());
  EXPECT_FALSE(manager_.Rename(a, "../b").IsSuccess());

  EXPECT_TRUE(manager_.Rename(a, "c").IsSuccess());
  EXPECT_TRUE(manager_.Move(a, b).IsSuccess());
  // The first file went to c.txt and the second to a.txt. Nothing is left at b.txt, which reads as
  // empty, hence "b", "" and "a".
  EXPECT_EQ(Read("a.txt") + Read("b.txt") + Read("c.txt"), "ba");
  EXPECT_TRUE(manager_.DeleteDiskFile(a).IsSuccess());
  EXPECT_FALSE(manager_.DeleteDiskFile(a).IsSuccess());
}

// One of the usual places for temporary files that the test may write in, on another volume than the folder; empty if
// none is. A chroot or a container may have them all on one volume, or read-only.
std::string FindWritableFolderOnAnotherVolume(const std::string& folder) {
  struct stat here {};
  if (stat(folder.c_str(), &here) != 0) return {};
  // Volumes are told apart by their device numbers. Write access is tested too, as a folder may
  // exist on a read-only volume.
  for (const char* candidate : kTemporaryFolders) {
    struct stat there {};
    if (stat(candidate, &there) == 0 && there.st_dev != here.st_dev && access(candidate, W_OK) == 0) return candidate;
  }
  return {};
}

TEST_F(FileOperations, MoveCopiesBetweenVolumes) {
  const std::string far_folder = FindWritableFolderOnAnotherVolume(work_path_);
  if (far_folder.empty()) {
    std::string tried;
    for (const char* folder : kTemporaryFolders) tried += (tried.empty() ? "" : ", ") + std::string(folder);
    GTEST_SKIP() << "none of " << tried << " is writable and on another volume";
  }
  // The far folder is shared with other programs, so the file borrows the name of the sandbox
  // folder to avoid clashes.
  const std::string far_path = far_folder + "/" + fs::path(SandboxPath()).filename().native();
  WriteFile(far_path, "far");
  const TQFileDescriptor near = Write("near", "near");
  // A rename cannot cross volumes, so the move has to copy and then delete. Unlike a move within
  // one volume, it replaces the existing destination.
  EXPECT_FALSE(TQFileRename(DescriptorOf(far_path), near).IsSuccess());
  EXPECT_TRUE(TQFileMove(near, DescriptorOf(far_path)).IsSuccess());
  EXPECT_EQ(Read("near"), "far");
  // remove returns false when there is nothing to remove, which proves that the move deleted its
  // source. Had it not, this would clean up.
  EXPECT_FALSE(fs::remove(far_path));
}

TEST_F(FileOperations, TimesComeInUtcOrLocalTime) {
  const FakeZone zone(std::chrono::hours(2));
  // The last second of 29 February 2000 in UTC. Two hours ahead it is 01:59:59 on 1 March, so the
  // local result must carry into the hour, the day and the month.
  constexpr time_t kEndOfLeapDay = 951868799;
  const TQFileDescriptor file = WriteAt("file", 0, kEndOfLeapDay);
  TQFileTimeRecord time;
  ASSERT_TRUE(file.GetLastAccessTime(time).IsSuccess());
  EXPECT_EQ(time, (TQFileTimeRecord{0, 0, 2, 1, 1, 1970}));
  // GetFileTime answers in UTC; the access and modification times around it are local.
  ASSERT_TRUE(file.GetFileTime(time).IsSuccess());
  EXPECT_EQ(time, (TQFileTimeRecord{59, 59, 23, 29, 2, 2000}));
  ASSERT_TRUE(file.GetModificationTime(time).IsSuccess());
  EXPECT_EQ(time, (TQFileTimeRecord{59, 59, 1, 1, 3, 2000}));

  EXPECT_FALSE(Describe("missing").GetFileTime(time).IsSuccess());
  EXPECT_FALSE(Describe("missing").GetCreationTime(time).IsSuccess());
}

TEST_F(FileOperations, ListingsAreFilteredAndSorted) {
  // Each part is short enough for a file name, but together they make a path of over 400
  // characters.
  const std::string deep = std::string(200, 'd') + '/' + std::string(200, 'e');
  for (const char* name : {"/b.TXT", "/a.b.c", "/plain", "/a.txt"}) Write(deep + name, "");
  const std::string path = PathOf(deep);

  EXPECT_THAT(List(path, "*.*"), ElementsAre(".", "..", "a.b.c", "a.txt", "b.TXT", "plain"));
  // Names are cut at their first dot and repeats are kept: a.b.c and a.txt both become "a".
  EXPECT_THAT(List(path + '/', "", true), ElementsAre("a", "a", "b", "plain"));
  EXPECT_THAT(List(path, "?.txt"), ElementsAre("a.txt", "b.TXT"));
  EXPECT_THAT(List(path, "*a*n.*"), ElementsAre("plain"));
  EXPECT_THAT(List(PathOf("missing"), nullptr), ElementsAre());
  EXPECT_THAT(List("", nullptr), ElementsAre("stale"));
}

TEST_F(FileOperations, RemovingADirectoryGoesOneLevelDeep) {
  Write("outer/file", "");
  Write("outer/inner/file", "kept");
  TQDirectory* outer = manager_.MakeDirectory(work_, "outer");
  // The files directly inside are deleted before the inner directory stops the removal, so a
  // failed call can still have removed something. The object stays usable and is passed again
  // below.
  EXPECT_FALSE(manager_.RemoveDirectory(outer).IsSuccess());
  EXPECT_THAT(List(PathOf("outer"), nullptr), ElementsAre(".", "..", "inner"));
  EXPECT_EQ(Read("outer/inner/file"), "kept");

  EXPECT_TRUE(manager_.RemoveDirectory(work_, "outer/inner").IsSuccess());
  EXPECT_TRUE(manager_.RemoveDirectory(outer).IsSuccess());
  EXPECT_FALSE(manager_.IsDirectory(work_, "outer"));
}

TEST_F(FileOperations, RemovingASubdirectoryNeverEmptiesItsParent) {
  Write("file", "kept");
  ASSERT_TRUE(manager_.MakeSubdirectory(work_, "sub").IsSuccess());
  // These names all come down to work_ itself, and removing it would delete the file first. Two
  // contain a NUL: read as a C string, ".\0x" is just ".", so the whole length has to be examined.
  for (const TQString& name :
       std::vector<TQString>{"", ".", "./", "\\", "./.", "sub/..", {".\0x", 3}, {"sub/..\0", 7}}) {
    EXPECT_FALSE(manager_.RemoveDirectory(work_, name).IsSuccess()) << name.View();
    EXPECT_EQ(Read("file"), "kept") << name.View();
  }
  EXPECT_FALSE(manager_.RemoveDirectory(TQDirectory(), TQString(work_path_)).IsSuccess());
  EXPECT_EQ(Read("file"), "kept");
}

TEST_F(FileOperations, TemporaryNamesAreFreshAndTheUsersOwn) {
  const auto first = Own(manager_.CreateTemporaryFileDescriptor());
  const auto second = Own(manager_.CreateTemporaryFileDescriptor());
  EXPECT_EQ(first->DirectoryPath().View(), SandboxPath("cache"));
  // The first four characters are the low 16 bits of the process id in hexadecimal: process 70000
  // gives 4464, written 1170.
  EXPECT_EQ(std::stoul(std::string(first->GetName(), 4), nullptr, 16), os::GetProcessId() % 0x10000);
  EXPECT_STRNE(first->GetName(), second->GetName());
  EXPECT_FALSE(manager_.Exists(*first));

  // A device cannot hold folders, so there is nowhere to put a temporary file.
  const ScopedVariable home("TQ_HOME", "/dev/null");
  EXPECT_FALSE(Own(manager_.CreateTemporaryFileDescriptor()));
}

TEST_F(FileOperations, AVolumeIsDescribedForANameThatDoesNotExistYet) {
  for (const char* path : {"", "Sales", "/no/such/place"}) {
    uint16_t max_name_length = 0;
    bool case_sensitive = false;
    EXPECT_TRUE(TQGetVolumeInformation(path, max_name_length, case_sensitive).IsSuccess()) << path;
    EXPECT_GT(max_name_length, 12) << path;
  }
}

TEST(SplitPath, CutsAtTheLastSeparator) {
  const auto split = [](const char* path) {
    // TQSplitPath gets no buffer sizes, so the paths tested must fit into 16 characters with their
    // terminator.
    std::array<char, 16> name{};
    std::array<char, 16> directory{};
    TQSplitPath(path, name.data(), directory.data());
    return std::string(directory.data()) + '|' + name.data();
  };
  EXPECT_EQ(split("/a\\b/c"), "/a/b|c");
  EXPECT_EQ(split("c"), ".|c");
}

}  // namespace
}  // namespace tq::test
