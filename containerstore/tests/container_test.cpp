/*
 * Drives containers through their public calls and compares what a newly opened reader finds with
 * a short text dump. Many tests write through a handle, let it go, which commits, and then open
 * the same path again. Failures show as a null pointer or a failed result, and the reason is then
 * read from the last error. Child processes supply the second writer or the user without root's
 * rights that some tests need.
 */
#include <unistd.h>

#include <chrono>
#include <thread>

#include "corekit/file_descriptor.h"
#include "document_fixture.h"
#include "support/child_process.h"
#include "support/failing_file_calls.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using enum ContainerErrorCode;
using Container = DocumentFixture;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Root may write where it likes, so a guest checks what the permissions allow.
bool SucceedsAsAGuest(const std::function<bool()>& check) {
  // The user id is changed in a child process, because root cannot take setuid back and later
  // tests would run as the guest too. If the change fails, the answer is false, so a check never
  // passes with root's rights. A process that is not root runs the check as it is.
  ChildProcess guest([&](auto) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    return check();
  });
  return guest.Succeeds();
}

TEST_F(Container, KeepsAnyNamesInTheOrderOfTheirCreation) {
  {
    const auto top = Create();
    // The names differ only in case, are empty, or hold separators, quotes, a NUL and a byte that
    // is not UTF-8. The s suffix counts the NUL, so the last name has five bytes; a plain literal
    // would be cut to three.
    for (const std::string& name : {"z"s, "Z"s, ""s, "a/b\\'\""s, "nul\0\xFF"s}) WriteStream(*top, TQString(name), "1");
    WriteStream(*top->NodeCreateChild("z")->NodeCreateChild("inner"), "deep", "2");
    top->NodeCreateChild("empty")->NodeCreateStream("nothing");
  }
  // A dump lists a node's streams before its children. The name z therefore appears twice, once
  // for the stream and once for the child, since the two kinds do not share one set of names.
  EXPECT_EQ(Committed(), "z=1 Z=1 =1 a/b\\'\"=1 nul\0\xFF=1 z{inner{deep=2 } } empty{nothing= } "s);
  ExpectNoOtherFiles();
  EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Container, OpensOnlyWhatExistsAndCreatesOnlyWhatDoesNot) {
  const auto top = Create();
  // The right side of || runs only when the left is null, so a passing check has made both calls.
  // The code read afterwards is that of the second.
  EXPECT_FALSE(top->NodeOpenChild("a") || top->NodeOpenStream("a"));
  EXPECT_EQ(LastCode(), NotFound);
  // The child and the stream may both be called "a"; creating either again is what fails below.
  EXPECT_TRUE(top->NodeOpenOrCreateChild("a") && WriteStream(*top, "a", "kept"));
  EXPECT_FALSE(top->NodeCreateChild("a") || top->NodeCreateStream("a"));
  EXPECT_EQ(LastCode(), AlreadyExists);
  EXPECT_EQ(DumpNode(*top), "a=kept a{} ");
}

TEST_F(Container, NodesKnowWhereTheyAre) {
  const auto top = Create();
  const auto child = top->NodeCreateChild("child");
  EXPECT_EQ(child->NodeGetName().View(), "child");
  EXPECT_EQ(ContainerParent(*child), top);
  EXPECT_EQ(ContainerParent(*top), nullptr);
  EXPECT_EQ(ContainerGetFile(*child)->FullPath().View(), Path());

  const auto in_memory = ContainerOpenInMemory();
  EXPECT_EQ(ContainerGetFile(*in_memory), nullptr);
  EXPECT_NE(in_memory->NodeGetNumber(), top->NodeGetNumber());
  // This is 1,048,577 bytes, one more than kMaxChunkSize, so the stream cannot fit in a single
  // chunk.
  const std::string bytes = Noise(kMegabyte + 1);
  EXPECT_TRUE(WriteStream(*in_memory, "data", bytes) && in_memory->NodeCommit().IsSuccess());
  EXPECT_TRUE(ReadStream(*in_memory, "data") == bytes);
}

TEST_F(Container, ADeletedStreamLeavesNoTraceInTheFile) {
  auto top = Create();
  WriteStream(*top, "secret", "hunter2");
  WriteStream(*top, "other", "1");
  // The secret has to reach the file first, or its absence at the end would prove nothing.
  top->NodeCommit();
  // The stream exists, but in the parent: a node deletes only streams of its own.
  EXPECT_FALSE(top->NodeCreateChild("child")->NodeDeleteStream(top->NodeOpenStream("other")));
  EXPECT_FALSE(top->NodeDeleteStream(nullptr));
  EXPECT_TRUE(top->NodeDeleteStream(top->NodeOpenStream("secret")).IsSuccess());
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  EXPECT_EQ(Committed(), "other=1 child{} ");
  // The raw bytes are searched, because a dump would look the same if the deleted bytes were still
  // lying in an unused part of the file.
  EXPECT_THAT(ReadFile(Path()), testing::Not(testing::HasSubstr("hunter2")));
}

TEST_F(Container, SaysWhyAFileCannotBeOpened) {
  using enum ContainerMode;
  // The call is qualified because the enum's Create is in scope here and hides the fixture's. The
  // document has to exist for the last case, in which creating it again is refused.
  WriteStream(*DocumentFixture::Create(), "data", "1");
  WriteFile(SandboxPath("text"), std::string(5000, 'x'));
  WriteFile(SandboxPath("byte"), "x");
  const struct {
    const char* name;
    ContainerMode mode;
    ContainerErrorCode code;
  } cases[] = {
      {"missing", ReadWrite, NotFound},   {"missing", ReadOnly, NotFound},   {"no/folder", Create, NotFound},
      {"text", ReadWrite, NotAContainer}, {"byte", ReadOnly, NotAContainer}, {".", ReadWrite, NotAContainer},
      {".", ReadOnly, NotAContainer},     {kName, Create, AlreadyExists},
  };
  for (const auto& [name, mode, code] : cases) {
    EXPECT_EQ(OpenContainer(SandboxPath(name), mode), nullptr) << name;
    EXPECT_EQ(LastCode(), code) << name;
    EXPECT_THAT(ContainerLastError().GetText(), testing::StartsWith(SandboxPath(name) + ": "));
  }
  // The refused attempts, among them a Create on this very file, have left the document as it was.
  EXPECT_EQ(Committed(), "data=1 ");
}

TEST_F(Container, AnEmptyFileIsAnEmptyContainer) {
  WriteFile(Path(), "");
  EXPECT_EQ(Committed(), "");
  // Create accepts an existing file if it is empty, where one with a container in it gives
  // AlreadyExists.
  EXPECT_NE(Create(), nullptr);
  WriteStream(*OpenToWrite(), "data", "1");
  EXPECT_EQ(Committed(), "data=1 ");
}

// Or it would be taken for a document whose maker was killed.
TEST_F(Container, ANewFileIsGoneAgainWhenNothingCouldBeCommittedToIt) {
  const auto close_on_a_full_disk = [] {
    auto top = Create();
    if (!top || !WriteStream(*top, "data", "1")) return false;
    // The limit starts after the stream has been written, so it is the commit that fails, and then
    // the close, which would otherwise have committed the same changes.
    const FileSizeLimit full(0);
    return !top->NodeCommit() && !ContainerCloseTop(top);
  };
  EXPECT_TRUE(close_on_a_full_disk());
  EXPECT_FALSE(fs::exists(Path()));

  // An empty file that was there before is not the container's to remove.
  WriteFile(Path(), "");
  EXPECT_TRUE(close_on_a_full_disk());
  EXPECT_TRUE(fs::exists(Path()));
  WriteStream(*Create(), "data", "2");
  EXPECT_EQ(Committed(), "data=2 ");
}

TEST_F(Container, AReplacementStartsEmptyAndTakesTheFilesPlaceAtItsFirstCommit) {
  WriteStream(*Create(), "old", "1");
  auto top = OpenContainer(Path(), ContainerMode::Replace);
  EXPECT_EQ(DumpNode(*top), "");
  // The replacement counts as the file's writer from the moment it is opened, although nothing at
  // the path has changed yet.
  EXPECT_EQ(OpenToWrite(), nullptr);
  EXPECT_EQ(LastCode(), CannotWrite);
  const std::string large = Noise(kMegabyte);
  WriteStream(*top, "new", large);
  // The megabyte is already written to the stream, but a new reader finds the old document until
  // the close commits.
  EXPECT_EQ(Committed(), "old=1 ");
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  EXPECT_TRUE(ReadStream(*OpenToRead(), "new") == large);
  ExpectNoOtherFiles();

  // One that commits nothing leaves the file as it was, and takes away a file that it has made.
  top = OpenContainer(Path(), ContainerMode::Replace);
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  EXPECT_TRUE(ReadStream(*OpenToRead(), "new") == large);
  fs::remove(Path());
  top = OpenContainer(Path(), ContainerMode::Replace);
  // While nothing is committed, the path stays empty. The listing after the close shows that no
  // file under another name is left either.
  EXPECT_FALSE(fs::exists(Path()));
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  EXPECT_THAT(ListFiles(SandboxPath()), testing::IsEmpty());
}

TEST_F(Container, HasOneWriterThroughAllItsCommits) {
  auto writer = Create();
  // The link gives the same file a second name, so a writer lock that went by the path as given
  // would let a second writer in.
  fs::create_symlink(Path(), SandboxPath("link"));
  // The second round comes after a commit, when a new file has taken the old one's name. The
  // writer has to hold that one as well.
  for (const char* version : {"1", "2"}) {
    EXPECT_EQ(OpenContainer(SandboxPath("link"), ContainerMode::ReadWrite), nullptr);
    EXPECT_EQ(LastCode(), CannotWrite);
    EXPECT_TRUE(ChildProcess([](auto) { return !OpenToWrite() && LastCode() == CannotWrite; }).Succeeds());
    WriteStream(*writer, "data", version);
    writer->NodeCommit();
  }
  // The descriptor is copied because it is used again after the writer that owns it has gone.
  const TQFileDescriptor file = *ContainerGetFile(*writer);
  // A client is not refused while there is a writer: it gets read-only access, and read-write
  // access once the writer has closed.
  EXPECT_EQ(ContainerGetAccess(*ContainerOpenFileForClient(nullptr, file)), ContainerAccess::ReadOnly);
  writer.reset();
  EXPECT_EQ(ContainerGetAccess(*ContainerOpenFileForClient(nullptr, file)), ContainerAccess::ReadWrite);
}

TEST_F(Container, AReaderKeepsTheVersionThatItOpenedAndChangesNothing) {
  const auto writer = Create();
  WriteStream(*writer, "data", "old");
  writer->NodeCommit();
  // These two megabytes are not yet committed when the reader opens, and are committed while it is
  // open. Neither may show in the reader's dump.
  WriteStream(*writer, "data", Noise(2 * kMegabyte));
  const auto reader = OpenToRead();
  EXPECT_TRUE(writer->NodeCommit().IsSuccess());

  EXPECT_FALSE(WriteStream(*reader, "data", "mine") || reader->NodeCreateChild("child"));
  EXPECT_FALSE(reader->NodeDeleteStream(reader->NodeOpenStream("data")));
  EXPECT_EQ(LastCode(), CannotWrite);
  EXPECT_EQ(DumpNode(*reader), "data=old ");
}

TEST_F(Container, CanBeReadInAReadOnlyFolder) {
  WriteStream(*Create(), "data", "1");
  // The file itself may be written by anyone, so only the folder's permissions stand in the
  // writer's way.
  fs::permissions(Path(), fs::perms(0666));
  fs::permissions(SandboxPath(), fs::perms(0555));
  EXPECT_TRUE(SucceedsAsAGuest([] { return !OpenToWrite() && LastCode() == CannotWrite && Committed() == "data=1 "; }));
  // Without write permission on the folder, nothing in it could be removed or created afterwards.
  fs::permissions(SandboxPath(), fs::perms::owner_all);
}

TEST_F(Container, SaysWhetherTheFileOrItsFolderCannotBeWritten) {
  WriteStream(*Create(), "data", "1");
  // The message gives the folder in its canonical form, while the file's path is repeated as the
  // caller gave it.
  const std::string folder = fs::canonical(SandboxPath()).string();
  const struct {
    fs::perms file;
    fs::perms folder;
    ContainerMode mode;
    std::string reason;
  } cases[] = {
      {fs::perms(0444), fs::perms(0777), ContainerMode::ReadWrite, "the file cannot be written: Permission denied"},
      {fs::perms(0666), fs::perms(0555), ContainerMode::ReadWrite,
       "the folder " + folder + " cannot be written: Permission denied"},
      {fs::perms(0666), fs::perms(0555), ContainerMode::Replace,
       "the folder " + folder + " cannot be written: Permission denied"},
  };
  // Each row takes away one permission only, so the reason has to name the file or the folder
  // correctly. Replace needs just the folder, since it puts a new file there.
  for (const auto& [file_permissions, folder_permissions, mode, reason] : cases) {
    fs::permissions(Path(), file_permissions);
    fs::permissions(SandboxPath(), folder_permissions);
    EXPECT_TRUE(SucceedsAsAGuest([&, mode = mode, &reason = reason] {
      return !OpenContainer(Path(), mode) && LastCode() == CannotWrite &&
             ContainerLastError().GetText() == Path() + ": " + reason;
    })) << reason;
    fs::permissions(SandboxPath(), fs::perms::owner_all);
  }
  // With no file left, creating one depends on the folder alone, and the message has to say so.
  fs::remove(Path());
  fs::permissions(SandboxPath(), fs::perms(0555));
  EXPECT_TRUE(SucceedsAsAGuest([&] {
    return !Create() && ContainerLastError().GetText() ==
                            Path() + ": the folder " + folder + " cannot be written: Permission denied";
  }));
  fs::permissions(SandboxPath(), fs::perms::owner_all);
}

// As on a volume that is mounted read-only, which stops root too.
TEST_F(Container, ReadsAFileThatTheSystemWillNotLetBeWritten) {
  WriteStream(*Create(), "data", "1");
  const FailingFileCalls read_only(os::FileCall::Open, 1, make_error_code(std::errc::read_only_file_system));
  EXPECT_EQ(OpenToWrite(), nullptr);
  EXPECT_EQ(ContainerLastError().GetText(), Path() + ": the file cannot be written: Read-only file system");
  EXPECT_EQ(LastCode(), CannotWrite);
  EXPECT_EQ(Committed(), "data=1 ");
}

TEST_F(Container, AWriterWaitsForAnotherToCloseTheFileButNotForEver) {
  WriteStream(*Create(), "data", "1");
  {
    // The child signals only once it has the file open; otherwise the parent might get there
    // first. It then holds the file for 200 ms, well within the usual patience of five seconds.
    ChildProcess other([](const auto& ready) {
      auto top = OpenToWrite();
      ready();
      std::this_thread::sleep_for(200ms);
      return ContainerCloseTop(top).IsSuccess();
    });
    EXPECT_NE(OpenToWrite(), nullptr) << ContainerLastError().GetText();
    EXPECT_TRUE(other.Succeeds());
  }
  const std::chrono::milliseconds usual = ContainerSetWriterPatience(100ms);
  EXPECT_EQ(usual, 5s);
  {
    const ChildProcess other([](const auto& ready) {
      const auto top = OpenToWrite();
      ready();
      // pause returns only after a signal, so this child keeps the file open until the end of the
      // block.
      return pause() == 0;
    });
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(OpenToWrite(), nullptr);
    // The lower bound shows that the writer waited out its whole patience before it gave up.
    EXPECT_GE(Clock::now() - start, 100ms);
    EXPECT_EQ(ContainerLastError().GetText(), Path() + ": the file is already open for writing");
    // The temporary reader lives until the end of the full expression, which keeps the descriptor
    // it hands out valid for the call.
    EXPECT_EQ(ContainerGetAccess(*ContainerOpenFileForClient(nullptr, *ContainerGetFile(*OpenToRead()))),
              ContainerAccess::ReadOnly);
  }
  // The setting outlives this block, so the usual value has to be put back before the next check
  // and for later tests.
  ContainerSetWriterPatience(usual);

  // A writer on the same thread could not let go while this one waited.
  const auto writer = OpenToWrite();
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(OpenToWrite(), nullptr);
  // Patience is five seconds again, so a refusal in under one second shows that no waiting took
  // place.
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_EQ(LastCode(), CannotWrite);
}

TEST_F(Container, StaysOpenForItsLastHandleUnlessItIsClosed) {
  // The handles of the top and the child are temporaries and are gone after this line. The stream
  // alone keeps the container open, and once it is released, the writer does.
  auto stream = Create()->NodeCreateChild("child")->NodeCreateStream("text");
  auto writer = stream->StreamGetWriter();
  ContainerReleaseStream(stream);
  writer->Write("late", 4);
  // Letting go of the last handle finishes the stream, commits and closes the file.
  writer.reset();
  EXPECT_EQ(Committed(), "child{text=late } ");

  auto top = OpenToWrite();
  auto child = top->NodeOpenChild("child");
  // A copy is passed to the close that fails, so that child itself is still there for the check
  // after the real one.
  auto other_share = child;
  EXPECT_FALSE(ContainerCloseTop(other_share));
  EXPECT_TRUE(ContainerCloseTop(top).IsSuccess());
  // The close took effect although this handle was still held. Using the handle now gives an
  // error, and the file is free for a new writer.
  EXPECT_EQ(child->NodeOpenStream("text"), nullptr);
  EXPECT_EQ(LastCode(), Misuse);
  EXPECT_NE(OpenToWrite(), nullptr);
}

}  // namespace
}  // namespace tq::test
