/*
 * Breaks saves off with size limits, failing or stopped file calls and killed processes, then
 * checks which version a new reader finds. SetUp saves version 1, and SaveVersion writes a number
 * and the data made from it in one transaction. GetVersion rebuilds the expected data from the
 * number it reads, so a mixture of two versions counts as 0. Saves under a size limit run in child
 * processes, and the parent then looks at the file. FirstSave covers a path that has no file yet.
 */
#include <chrono>

#include "document_fixture.h"
#include "support/child_process.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

class Saving : public DocumentFixture {
 protected:
  static constexpr size_t kDataSize = 200'000;

  void SetUp() override {
    const auto top = Create();
    // SaveVersion does not touch this stream, so finding it whole shows that unchanged streams are
    // carried into each new version.
    WriteStream(*top, "constant", Noise(kDataSize));
    ASSERT_TRUE(SaveVersion(*top, 1));
  }

  static bool SaveVersion(TQContainerNode& top, int version) {
    // If a write fails, the && chain ends before Commit, and the transaction's destructor puts the
    // old streams back.
    TQContainerTransaction transaction(top);
    return WriteStream(top, "version", std::to_string(version)) &&
           WriteStream(top, "data", Noise(kDataSize, version)) && transaction.Commit().IsSuccess();
  }

  // 0 unless the node holds one version, whole.
  static int GetVersion(const TQContainerNodePtr& top) {
    const int version = top ? std::stoi(ReadStream(*top, "version").value_or("0")) : 0;
    const bool whole = top && ReadStream(*top, "data") == Noise(kDataSize, version) &&
                       ReadStream(*top, "constant") == Noise(kDataSize);
    return whole ? version : 0;
  }
};

TEST_F(Saving, AWriterThatDiesAtAnyPageLeavesTheOldVersion) {
  const uint64_t full_size = fs::file_size(Path());
  // The two noise streams alone come to 400,000 bytes, so the limits run through 0, 30,000, 60,000
  // and on to at least 390,000, and the writer dies at a different point each time.
  for (uint64_t limit = 0; limit < full_size; limit += 30'000) {
    ChildProcess writer([&](auto) {
      const FileSizeLimit fatal(limit, FileSizeLimit::Excess::Kills);
      SaveVersion(*OpenToWrite(), 2);
      // A writer that survives its limit reports success, which fails the check below; only one
      // that was killed passes.
      return true;
    });
    EXPECT_FALSE(writer.Succeeds()) << limit;
    EXPECT_EQ(GetVersion(OpenToRead()), 1) << limit;
  }
  EXPECT_TRUE(SaveVersion(*OpenToWrite(), 2));
  ExpectNoOtherFiles();
}

TEST_F(Saving, ReadersBesideAWriterAndAfterItsKillingFindWholeVersions) {
  for (int round = 0; round < 10; ++round) {
    // The temporary writer is closed at the end of this line, before the child needs to open the
    // file for writing.
    const int first = GetVersion(OpenToWrite());
    ASSERT_NE(first, 0);
    ChildProcess writer([&](auto ready) {
      const auto top = OpenToWrite();
      for (int version = first + 1; SaveVersion(*top, version); ++version) {
        // The parent goes on only after one new version is committed, so its reads must find more
        // than first. The child then saves without end until it is killed at the end of the round.
        if (version == first + 1) ready();
      }
      return false;
    });
    // One, two or three reads come before the kill, which moves it to different moments of the
    // child's saving.
    for (int read = 0; read <= round % 3; ++read) ASSERT_GT(GetVersion(OpenToRead()), first);
  }
  EXPECT_NE(GetVersion(OpenToWrite()), 0);
  ExpectNoOtherFiles();
}

TEST_F(Saving, AFullDiskIsReportedAndLosesNothing) {
  const uint64_t full_size = fs::file_size(Path());
  for (const uint64_t limit : {uint64_t{0}, full_size / 4, full_size * 3 / 4, full_size - 1}) {
    ChildProcess writer([&](auto) {
      auto top = OpenToWrite();
      // This change is made before the transaction and is not committed. The failed save must not
      // take it away with its own changes.
      top->NodeCreateChild("earlier work");
      // The limit lasts only as long as this if statement, so the checks that follow can use files
      // freely.
      if (const FileSizeLimit full(limit); SaveVersion(*top, 2)) return false;
      // In the system's own words.
      if (!ContainerLastError().GetText().ends_with(": cannot save: File too large")) return false;
      if (LastCode() != ContainerErrorCode::WriteFailed) return false;
      // The file still holds version 1, the open node has gone back to it, and the earlier change
      // is still in memory.
      return GetVersion(OpenToRead()) == 1 && GetVersion(top) == 1 && top->NodeOpenChild("earlier work");
    });
    EXPECT_TRUE(writer.Succeeds()) << limit;
    EXPECT_EQ(GetVersion(OpenToRead()), 1);
    ExpectNoOtherFiles();
    // SetUp creates the document, and Create refuses a file that already holds one.
    fs::remove(Path());
    SetUp();
  }
}

TEST_F(Saving, AFailedCommitCanBeRepeated) {
  ChildProcess writer([&](auto) {
    const auto top = OpenToWrite();
    WriteStream(*top, "version", "2");
    WriteStream(*top, "data", Noise(kDataSize, 2));
    // The limit is 300,000 bytes, less than the 400,000 of noise that the new version holds, so
    // this commit fails. The next one runs without the limit and without any stream being written
    // again.
    if (const FileSizeLimit full(kDataSize * 3 / 2); top->NodeCommit().IsSuccess()) return false;
    return top->NodeCommit().IsSuccess();
  });
  EXPECT_TRUE(writer.Succeeds());
  EXPECT_EQ(GetVersion(OpenToRead()), 2);
}

TEST_F(Saving, AFailedWriteCostsNoStreamThatWasWrittenBeforeIt) {
  ChildProcess writer([&](auto) {
    const auto top = OpenToWrite();
    WriteStream(*top, "version", "2");
    WriteStream(*top, "data", Noise(kDataSize, 2));
    // With room for 100,000 bytes, the 200,000 of this stream fail while they are being written,
    // before any commit.
    if (const FileSizeLimit full(kDataSize / 2); WriteStream(*top, "more", Noise(kDataSize))) return false;
    // The same name can be written again, and the failed attempt does not block the commit.
    return WriteStream(*top, "more", Noise(kDataSize)) && top->NodeCommit().IsSuccess();
  });
  EXPECT_TRUE(writer.Succeeds());
  EXPECT_EQ(GetVersion(OpenToRead()), 2);
  ExpectNoOtherFiles();
}

TEST_F(Saving, AnUnfinishedOrFailedStreamIsNeverCommitted) {
  auto top = OpenToWrite();
  const auto stream = top->NodeOpenStream("data");
  auto writer = stream->StreamGetWriter();
  *writer << "half";
  // While the writer is at work the content is not complete, and listing the chunks for a commit
  // refuses such a stream.
  EXPECT_FALSE(top->NodeCommit());
  writer->Fail();
  EXPECT_FALSE(stream->StreamReleaseWriter(std::move(writer)));
  EXPECT_EQ(stream->StreamGetReader(), nullptr);
  EXPECT_FALSE(ContainerCloseTop(top));
  // The close failed but still let go of the file: it opens for writing again and holds version 1.
  EXPECT_EQ(GetVersion(OpenToWrite()), 1);
}

TEST_F(Saving, EveryFailingFileCallIsReportedAndLosesNothing) {
  const auto top = OpenToWrite();
  // Saving version 1 again comes first, because a failure in syncing the folder leaves version 2
  // in the file.
  ExpectEachFailingCallReported(
      [&] { ASSERT_TRUE(SaveVersion(*top, 1)); }, [&] { return SaveVersion(*top, 2); },
      [&](os::FileCall failed) {
        if (failed == os::FileCall::SyncFolder) {
          EXPECT_EQ(LastCode(), ContainerErrorCode::NotDurable);
        } else {
          // A save also reads, since the unchanged stream has to come from the old file, so a
          // failing read is possible here too.
          EXPECT_THAT(LastCode(), testing::AnyOf(ContainerErrorCode::WriteFailed, ContainerErrorCode::CannotRead));
        }
        EXPECT_THAT(ContainerLastError().GetText(), testing::EndsWith(": Input/output error"));
        // By then the new file has taken the old one's name.
        EXPECT_EQ(GetVersion(OpenToRead()), failed == os::FileCall::SyncFolder ? 2 : 1);
        // The open node returns to version 1 even where the file already holds 2, because the
        // transaction rolls back after any failed commit.
        EXPECT_EQ(GetVersion(top), 1);
        ExpectNoOtherFiles();
      });
}

TEST_F(Saving, SaysSoWhenTheNewVersionIsInPlaceButItsFolderCouldNotBeSynced) {
  const auto top = OpenToWrite();
  {
    const FailingFileCalls failing(os::FileCall::SyncFolder, 1);
    EXPECT_FALSE(SaveVersion(*top, 2));
  }
  EXPECT_EQ(LastCode(), ContainerErrorCode::NotDurable);
  EXPECT_EQ(ContainerLastError().GetText(),
            Path() +
                ": saved, but a power cut may still undo it, since its folder could not be synced: "
                "Input/output error");
  // A failed result does not mean here that nothing was saved: readers already find the new
  // version.
  EXPECT_EQ(GetVersion(OpenToRead()), 2);
}

TEST_F(Saving, WritesPagesThatFollowOneAnotherTogether) {
  constexpr size_t kSize = 10 * kMegabyte;
  constexpr size_t kPageSize = 16 * 1024;
  const auto top = OpenToWrite();
  {
    const FailingFileCalls counter;
    ASSERT_TRUE(WriteStream(*top, "data", Noise(kSize, 2)) && top->NodeCommit().IsSuccess());
    // Ten megabytes are 640 pages of 16 KB, so the bound is 160 calls, which means more than four
    // pages to a call on average.
    EXPECT_LT(counter.GetCount(os::FileCall::Write), kSize / kPageSize / 4);
  }
  EXPECT_EQ(ReadStream(*OpenToRead(), "data"), Noise(kSize, 2));
}

TEST_F(Saving, EveryFailingFileCallOfAReaderIsReported) {
  // Reading changes nothing, so there is nothing to prepare or to look at afterwards. A failed
  // open or read makes GetVersion return 0.
  ExpectEachFailingCallReported([] {}, [&] { return GetVersion(OpenToRead()) == 1; }, [](os::FileCall) {});
  EXPECT_EQ(GetVersion(OpenToRead()), 1);
}

TEST_F(Saving, TheNextOpenRemovesTheDraftOfAKilledWriterButNotThatOfALiveOne) {
  for (const ContainerMode mode : {ContainerMode::ReadOnly, ContainerMode::ReadWrite}) {
    {
      const ChildProcess writer([&](const auto& ready) {
        // The child stops when it is about to sync and signals from there, so its draft exists but
        // has not taken the document's name.
        const StoppingFileCalls stopping(os::FileCall::Sync, ready);
        return SaveVersion(*OpenToWrite(), 2);
      });
      EXPECT_EQ(GetVersion(OpenToRead()), 1);
      // The two files are the document and the draft. The reader opened just before has left the
      // draft alone, since its writer is still alive.
      EXPECT_EQ(ListFiles(SandboxPath()).size(), 2U);
    }
    // The writer was ended with the block, and opening in either mode now clears its draft away.
    EXPECT_TRUE(OpenContainer(Path(), mode));
    ExpectNoOtherFiles();
  }
  EXPECT_EQ(GetVersion(OpenToRead()), 1);
}

TEST_F(Saving, LeavesAnUnchangedFileAloneAndKeepsLinksAndPermissions) {
  fs::permissions(Path(), fs::perms(0664));
  // The hard link keeps hold of the original file, so it shows later whether the path still leads
  // to that file or to a new one.
  fs::create_hard_link(Path(), SandboxPath("before"));
  fs::create_symlink(Path(), SandboxPath("link"));
  const auto top = OpenContainer(SandboxPath("link"), ContainerMode::ReadWrite);
  {
    const TQContainerTransaction abandoned(*top);
    WriteStream(*top, "version", "7");
  }
  // The abandoned transaction has put the old stream back, so the tree equals what was saved and
  // the commit has nothing to write.
  EXPECT_TRUE(top->NodeCommit().IsSuccess());
  EXPECT_TRUE(fs::equivalent(Path(), SandboxPath("before")));

  EXPECT_TRUE(SaveVersion(*top, 2));
  // The save went through the symbolic link. Had it replaced the link instead of its target, this
  // path would still hold version 1.
  EXPECT_EQ(GetVersion(OpenToRead()), 2);
  EXPECT_EQ(fs::status(Path()).permissions(), fs::perms(0664));
}

TEST_F(Saving, DoesNotOverwriteAFileThatHasTakenItsPlace) {
  const auto top = OpenToWrite();
  // The writer still has its own file open, but the name now belongs to a different one, which the
  // commit must notice before it takes the name over.
  fs::remove(Path());
  WriteFile(Path(), "somebody else's");
  EXPECT_FALSE(SaveVersion(*top, 2));
  EXPECT_EQ(ReadFile(Path()), "somebody else's");
}

class FirstSave : public DocumentFixture {
 protected:
  static bool SaveFirstVersion() {
    const auto top = Create();
    return top && WriteStream(*top, "data", Noise(200'000)) && top->NodeCommit().IsSuccess();
  }
};

// Or the next open would refuse an empty file for a damaged one.
TEST_F(FirstSave, AWriterKilledBeforeItsEndLeavesNoFile) {
  // All three limits are below the 200,000 bytes of the stream, so none of the writers can finish.
  for (const uint64_t limit : {0, 50'000, 150'000}) {
    ChildProcess writer([&](auto) {
      const FileSizeLimit fatal(limit, FileSizeLimit::Excess::Kills);
      return SaveFirstVersion();
    });
    EXPECT_FALSE(writer.Succeeds()) << limit;
    EXPECT_FALSE(fs::exists(Path())) << limit;
    EXPECT_EQ(OpenToRead(), nullptr);
    EXPECT_EQ(LastCode(), ContainerErrorCode::NotFound);
    EXPECT_THAT(ListFiles(SandboxPath()), testing::IsEmpty()) << limit;
  }
  {
    const ChildProcess writer([&](const auto& ready) {
      const StoppingFileCalls stopping(os::FileCall::Sync, ready);
      return SaveFirstVersion();
    });
    EXPECT_FALSE(fs::exists(Path()));
    // Until it is killed, it is the one writer of the file that it is making.
    const std::chrono::milliseconds usual = ContainerSetWriterPatience({});
    // Patience is zero here, so both refusals come at once and do not wait for the stopped child.
    EXPECT_FALSE(Create() || OpenToWrite());
    EXPECT_EQ(LastCode(), ContainerErrorCode::CannotWrite);
    ContainerSetWriterPatience(usual);
  }
  // The killed writer leaves nothing that hinders a new first save, and its draft is gone
  // afterwards.
  EXPECT_TRUE(SaveFirstVersion());
  EXPECT_EQ(ReadStream(*OpenToRead(), "data"), Noise(200'000));
  ExpectNoOtherFiles();
}

using Transaction = DocumentFixture;

// The transaction is on the node and not on the top, so its savepoint covers only what lies in and
// below that node.
TEST_F(Transaction, RollsBackItsOwnWritesOnly) {
  auto top = Create();
  const auto node = top->NodeCreateChild("node");
  WriteStream(*node, "changed", "1");
  WriteStream(*node, "deleted", "2");
  TQContainerNodePtr added;
  {
    const TQContainerTransaction transaction(*node);
    // Writing gives the stream a new Content, and this one fails for good. The savepoint still
    // shares the old Content, so the rollback brings back "1".
    node->NodeOpenStream("changed")->StreamGetWriter()->Fail();
    node->NodeDeleteStream(node->NodeOpenStream("deleted"));
    added = node->NodeCreateChild("added");
    WriteStream(*added, "large", Noise(kMegabyte));
    WriteStream(*top, "elsewhere", "3");
  }
  // The handle has outlived its node, which the rollback took out of the tree, so creating a
  // stream through it fails.
  EXPECT_EQ(added->NodeCreateStream("late"), nullptr);
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  EXPECT_EQ(Committed(), "elsewhere=3 node{changed=1 deleted=2 } ");
  ExpectNoOtherFiles();
}

}  // namespace
}  // namespace tq::test
