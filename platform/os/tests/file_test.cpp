/*
 * Tests opening, listing, replacing and locking files in a sandbox. The calls return error codes,
 * so a false result means success. Replacement goes through a draft beside the file, and many
 * tests count the files in the folder to see whether a draft was left. Child processes stand in
 * for other writers, since they can be killed or limited without harm to the test itself.
 */
#include "os/file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <list>

#include "os/claimed_file.h"
#include "os/file_lock.h"
#include "os/file_system.h"
#include "support/child_process.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::SandboxPath;
using test::WriteFile;
using testing::ElementsAre;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

fs::perms PermissionsOf(const std::string& path) { return fs::status(path).permissions(); }

TEST(File, HasOneWriterAndAnyReaders) {
  const std::string path = SandboxPath("file");
  File writer;
  ASSERT_FALSE(writer.Open(path, File::Mode::Overwrite));
  writer.Write("kept", 4);

  File other;
  EXPECT_EQ(other.Open(path, File::Mode::Overwrite), std::errc::operation_would_block);
  EXPECT_EQ(other.Open(path, File::Mode::Update), std::errc::operation_would_block);
  // Reading needs no lock, and the refused attempts to overwrite must not have emptied the file.
  EXPECT_EQ(ReadWholeFile(path).value, "kept");

  writer.Close();
  EXPECT_FALSE(other.Open(path, File::Mode::Overwrite));
  EXPECT_EQ(ReadFile(path), "");
}

TEST(File, KeepsAPrivateFileToItsOwner) {
  File file;
  ASSERT_FALSE(file.Open(SandboxPath("secret"), File::Mode::Append, Audience::Owner));
  EXPECT_EQ(PermissionsOf(SandboxPath("secret")), kOwnerOnly);

  WriteFile(SandboxPath("victim"), "kept");
  fs::create_symlink("victim", SandboxPath("link"));
  // A private file is not opened through a link, or the text would end up in a file that others
  // may have access to.
  EXPECT_TRUE(file.Open(SandboxPath("link"), File::Mode::Overwrite, Audience::Owner));
  EXPECT_EQ(ReadFile(SandboxPath("victim")), "kept");
}

TEST(FileSystem, TakesBothSeparatorsButNoNul) {
  WriteFile(SandboxPath("folder/caf\xE9"), "x");
  EXPECT_TRUE(Exists(SandboxPath("folder\\caf\xE9")));
  // The explicit length of 11 keeps the NUL in the name. If the path were cut there, the existing
  // folder would be found.
  EXPECT_FALSE(Exists(SandboxPath(std::string_view("folder\0tail", 11))));
}

TEST(FileSystem, ListsInOrderWhatAPathCanSpell) {
  // One name contains a backslash. As paths take that for a separator, no path could spell this
  // file, and the listing leaves it out. The order is that of the bytes, with "C" ahead of "a".
  for (const char* name : {"b", "a", "..\\outside", "C"}) WriteFile(SandboxPath(name), "");
  EXPECT_THAT(ListFolder(SandboxPath()).value, ElementsAre(".", "..", "C", "a", "b"));
  EXPECT_EQ(ListFolder(SandboxPath("missing")).error, std::errc::no_such_file_or_directory);
}

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
  const std::string path = SandboxPath("file");
  ASSERT_FALSE(ReplaceFile(path, "one", Audience::Owner));
  EXPECT_EQ(PermissionsOf(path), kOwnerOnly);

  fs::permissions(path, kOwnerOnly | fs::perms::group_read);
  fs::create_symlink("file", SandboxPath("link"));
  const std::string large(200'000, 'x');
  // The audience applies to a new file; an existing one keeps its permissions, here with the
  // group's right to read. Writing through the link changes the file it points to.
  ASSERT_FALSE(ReplaceFile(SandboxPath("link"), large, Audience::Owner));
  EXPECT_EQ(ReadWholeFile(path).value, large);
  EXPECT_EQ(PermissionsOf(path), kOwnerOnly | fs::perms::group_read);
  EXPECT_THAT(ListFolder(SandboxPath()).value, ElementsAre(".", "..", "file", "link"));
}

TEST(ReplaceFile, LosesNothingWhenTheDiskIsFull) {
  const std::string large(10'000, 'x');
  WriteFile(SandboxPath("file"), "kept");
  WriteFile(SandboxPath("large"), large);

  test::ChildProcess cramped([&](const auto&) {
    const test::FileSizeLimit limit(100);
    // True when both calls report an error, which is what the child has to show.
    return ReplaceFile(SandboxPath("file"), large) && CopyFile(SandboxPath("large"), SandboxPath("file"));
  });
  EXPECT_TRUE(cramped.Succeeds());
  EXPECT_EQ(ReadFile(SandboxPath("file")), "kept");
  EXPECT_THAT(ListFolder(SandboxPath()).value, ElementsAre(".", "..", "file", "large"));
}

TEST(ReplaceFile, RemovesTheDraftOfAKilledWriterButNotThatOfALiveOne) {
  const std::string path = SandboxPath("file");
  // The child dies as soon as it writes past one byte, so it has no chance to clean up. The two
  // files are then the old one and the draft.
  const auto kill_a_writer = [&] {
    test::ChildProcess killed([&](const auto&) {
      const test::FileSizeLimit limit(1, test::FileSizeLimit::Excess::Kills);
      return !ReplaceFile(path, "lost");
    });
    EXPECT_FALSE(killed.Succeeds());
    EXPECT_EQ(test::ListFiles(SandboxPath()).size(), 2U);
  };
  WriteFile(path, "zero");
  kill_a_writer();
  // A replacement clears away the abandoned draft by itself, without a separate call.
  EXPECT_FALSE(ReplaceFile(path, "one"));
  EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre("file"));
  kill_a_writer();
  // Another spelling of the same path must lead to the same draft.
  RemoveAbandonedDraft(SandboxPath("./file"));
  EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre("file"));
  EXPECT_EQ(ReadFile(path), "one");

  ClaimedFile live;
  ASSERT_FALSE(live.Claim(path, ClaimedFile::IfMissing::Fail));
  // This draft has a living owner, so neither the clean-up nor another replacement may remove it.
  ASSERT_FALSE(live.BeginDraft());
  RemoveAbandonedDraft(path);
  EXPECT_FALSE(ReplaceFile(path, "two"));
  EXPECT_EQ(ReadFile(path), "two");
  EXPECT_TRUE(Exists(live.GetDraftPath()));
}

// A writer who finds the usual name of a draft taken chooses another one.
TEST(ReplaceFile, RemovesADraftUnderAnotherNameOnceItsWriterIsGone) {
  const std::string path = SandboxPath("file");
  WriteFile(path, "old");
  ClaimedFile live;
  ASSERT_FALSE(live.Claim(path, ClaimedFile::IfMissing::Fail));
  ASSERT_FALSE(live.BeginDraft());
  {
    const test::ChildProcess held([&](const auto& ready) {
      // The child reports ready when it reaches the sync and stops there, with its draft written
      // but not yet published.
      const test::StoppingFileCalls stopping(FileCall::Sync, ready);
      return !ReplaceFile(path, "lost");
    });
    RemoveAbandonedDraft(path);
    // The file, the draft claimed above, and the draft of the stopped child, which is still alive.
    EXPECT_EQ(test::ListFiles(SandboxPath()).size(), 3U);
  }
  // The child ended with the block, so its draft is now abandoned and goes, while the claimed one
  // stays.
  RemoveAbandonedDraft(path);
  EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre(fs::path(live.GetDraftPath()).filename(), "file"));
  EXPECT_EQ(ReadFile(path), "old");
}

TEST(ReplaceFile, ReportsEveryFailingCallAndLosesNothing) {
  const std::string path = SandboxPath("file");
  const std::string large(200'000, 'x');
  WriteFile(SandboxPath("large"), large);
  const std::function<std::error_code()> replacements[] = {
      [&] { return ReplaceFile(path, large); },
      [&] { return CopyFile(SandboxPath("large"), path); },
  };
  for (const auto& replace : replacements) {
    // The arguments are the preparation, the action, which is true on success, and the check made
    // after each failure.
    test::ExpectEachFailingCallReported(
        [&] { WriteFile(path, "old"); }, [&] { return !replace(); },
        [&](FileCall failed) {
          // By then the new file has taken the old one's name.
          EXPECT_TRUE(ReadFile(path) == (failed == FileCall::SyncFolder ? large : "old"));
          EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre("file", "large"));
        });
  }
}

TEST(ReplaceFile, TheNextOpenRemovesADraftThatAFailedWriterCouldNotRemove) {
  const std::string path = SandboxPath("file");
  WriteFile(path, "old");
  {
    // Both failures are needed: the failed write ends the replacement, and the failed removal
    // leaves the draft behind. The caller is told of the write.
    const test::FailingFileCalls failing_removal(FileCall::Remove, 1);
    const test::FailingFileCalls failing_write(FileCall::Write, 1);
    EXPECT_EQ(ReplaceFile(path, "new"), std::errc::io_error);
  }
  EXPECT_EQ(test::ListFiles(SandboxPath()).size(), 2U);
  RemoveAbandonedDraft(path);
  EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre("file"));
  EXPECT_EQ(ReadFile(path), "old");
}

TEST(ReplaceFile, WritersAtTheSameTimeEachPublishTheirOwnContents) {
  constexpr size_t kSize = 50'000;
  const std::string path = SandboxPath("file");
  std::list<test::ChildProcess> writers;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    writers.emplace_back([&](const auto& ready) {
      ready();
      for (int round = 0; round < 50; ++round) {
        if (ReplaceFile(path, std::string(kSize, letter))) return false;
        // The first letter found must fill the whole file. A mixture of two writers, a shortened
        // file or an empty one would differ from the expected string.
        if (const std::string found = ReadFile(path); found != std::string(kSize, found[0])) return false;
      }
      return true;
    });
  }
  for (test::ChildProcess& writer : writers) EXPECT_TRUE(writer.Succeeds());
  EXPECT_THAT(test::ListFiles(SandboxPath()), ElementsAre("file"));
}

TEST(FileLock, ExcludesOthersUntilItsHolderLetsGoOrDies) {
  const std::string path = SandboxPath("lock");
  FileLock first;
  FileLock second;
  ASSERT_FALSE(first.Acquire(path));
  EXPECT_EQ(second.Acquire(path), std::errc::operation_would_block);
  EXPECT_FALSE(second.IsHeld());
  first.Release();

  {
    const test::ChildProcess holder([&](const auto& ready) {
      // The lock is taken before the child reports ready, so the parent cannot try it too early.
      first.Acquire(path);
      ready();
      // Returns only after a signal, and then with -1, so the child holds the lock until it is
      // killed.
      return pause() == 0;
    });
    EXPECT_EQ(second.Acquire(path), std::errc::operation_would_block);
  }
  // Nobody released the lock in the child; its death alone must have freed it.
  EXPECT_FALSE(second.Acquire(path));
}

}  // namespace
}  // namespace tq::os
