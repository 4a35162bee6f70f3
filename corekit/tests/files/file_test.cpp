/*
 * Follows a TQFile through its states, then checks reading, writing and seeking, the limits of
 * 32-bit sizes, and the archives that store values in a file. Operations report failure through
 * their results, and misuse can leave the file Failed until it is reset. The archive tests write
 * through one archive, compare the raw bytes and read them back through another, then repeat the
 * reading with data that ends too early.
 */
#include "corekit/file.h"

#include <array>
#include <filesystem>

#include "corekit/file_archive.h"
#include "files/file_fixture.h"
#include "support/recorded_trace.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using Files = FileFixture;
using FileArchives = FileFixture;

TEST_F(Files, StayFailedUntilReset) {
  const auto file = Own(manager_.CreateFile(Write("a", "text")));
  // The file is still closed, and misusing it leaves it Failed. Even a plain Open is then refused
  // until Reset succeeds.
  EXPECT_FALSE(file->Reset().IsSuccess());
  EXPECT_FALSE(file->Close().IsSuccess());
  EXPECT_FALSE(file->Open().IsSuccess());
  EXPECT_EQ(file->GetState(), FileState::Failed);
  EXPECT_EQ(file->GetSize(), TQFile::kFailed);

  EXPECT_TRUE(file->Reset().IsSuccess());
  EXPECT_TRUE(file->Open().IsSuccess());
  // Refusing a second opening must neither empty the file nor disturb the one in force, so the
  // state and the contents are checked next.
  EXPECT_FALSE(file->OpenWrite().IsSuccess());
  EXPECT_EQ(file->GetState(), FileState::ReadingAndWriting);
  EXPECT_EQ(Read("a"), "text");
}

TEST_F(Files, AreCreatedOnDiskByOpenWriteAlone) {
  const RecordedTrace trace;
  EXPECT_FALSE(Own(manager_.CreateReadFile(work_, "new", FileKind::Text)));
  // For a missing file CreateReadFile already returns null, while these two return an object whose
  // Open fails.
  EXPECT_FALSE(Own(manager_.CreateFile(work_, "new", FileKind::Text))->Open().IsSuccess());
  EXPECT_FALSE(Own(manager_.CreateAppendFile(work_, "new", FileKind::Text))->Open().IsSuccess());
  // Error value 2 is the Windows code for a file that is not found.
  EXPECT_THAT(trace.Text(), testing::HasSubstr("File \"wfiles\" at line 445 (Explicit Windows Error Value: 2)"));
  EXPECT_FALSE(manager_.Exists(Describe("new.txt")));

  EXPECT_TRUE(Own(manager_.CreateFile(work_, "new", FileKind::Text))->OpenWrite().IsSuccess());
  EXPECT_TRUE(manager_.Exists(Describe("new.txt")));
}

TEST_F(Files, AreNeverDirectories) {
  const TQFileDescriptor& directory = work_.GetFileDescriptor();
  EXPECT_FALSE(Own(manager_.CreateFile(directory)));
  EXPECT_FALSE(Own(manager_.CreateReadFile(directory)));
  EXPECT_FALSE(Own(manager_.CreateAppendFile(directory)));
  EXPECT_FALSE(manager_.Exists(directory));
  // Goes around the manager, so the file object itself has to refuse the directory.
  EXPECT_FALSE(TQFile(directory).OpenRead().IsSuccess());
}

TEST_F(Files, ReadAppendAndSeek) {
  const auto appender = Own(manager_.CreateAppendFile(Write("a", "0123")));
  ASSERT_TRUE(appender->Open().IsSuccess());
  // The appender stays open while the reader finds all six bytes, so a write must reach the file
  // at once.
  EXPECT_EQ(appender->Write("45", 2), 2u);

  const auto reader = Own(manager_.CreateReadFile(Describe("a")));
  std::array<char, 100> buffer{};
  EXPECT_EQ(reader->ReadAtMost(buffer.data(), 100), -1);
  ASSERT_TRUE(reader->Open().IsSuccess());
  EXPECT_EQ(reader->ReadAtMost(buffer.data(), 100), 6);
  EXPECT_STREQ(buffer.data(), "012345");
  EXPECT_EQ(reader->ReadAtMost(buffer.data(), 100), 0);

  // The file has 6 bytes: two back from the end is 4, and one back is 3. Four back from there
  // would be -1, which is refused without moving the position.
  EXPECT_EQ(reader->SeekFromEnd(-2), 4u);
  EXPECT_EQ(reader->Seek(-1), 3u);
  EXPECT_EQ(reader->Seek(-4), TQFile::kFailed);
  EXPECT_EQ(reader->Tell(), 3u);
}

TEST_F(Files, CannotReachAnotherFileOnceClosed) {
  TQFile closed(Write("closed", "123"));
  closed.Open();
  closed.Close();
  // The system hands out the lowest free descriptor number, so this file probably gets the one
  // just closed. A closed file that still used its old number would write here.
  TQFile successor(Write("successor", "untouched"));
  successor.Open();

  char byte = 0;
  EXPECT_EQ(closed.Write("x", 1), 0u);
  EXPECT_EQ(closed.Read(&byte, 1), 0u);
  EXPECT_EQ(closed.SeekToEnd(), TQFile::kFailed);
  EXPECT_EQ(closed.GetSize(), 3u);
  EXPECT_EQ(successor.Tell(), 0u);
  EXPECT_EQ(Read("successor"), "untouched");
}

TEST_F(Files, RefuseWhatDoesNotFit32Bits) {
  TQFileHandle handle(Write("huge", "head"));
  // Cut to 32 bits this size would be 5, which looks valid, so it has to be refused rather than
  // shortened.
  std::filesystem::resize_file(PathOf("huge"), (uint64_t{1} << 32) + 5);
  EXPECT_EQ(TQFileGetSize(handle), TQFile::kFailed);
  EXPECT_FALSE(TQFileOpenAppend(handle).IsSuccess());

  ASSERT_TRUE(TQFileOpenReadWrite(handle).IsSuccess());
  EXPECT_EQ(TQFileGetSize(handle), TQFile::kFailed);
  EXPECT_EQ(TQFileSeekFromEnd(handle, 0), TQFile::kFailed);
  EXPECT_EQ(TQFileTell(handle), 0u);
  // A file too large to measure can still be cut down, here to its first two bytes.
  ASSERT_TRUE(TQFileSetSize(handle, 2).IsSuccess());
  EXPECT_EQ(Read("huge"), "he");
}

TEST_F(FileArchives, CarryValuesAndCloseTheirFile) {
  TQFile file(Describe("stream"));
  TQMemoryBuffer written;
  written.Write("xyz", 3);
  file.OpenWrite();
  // The archive is a temporary, so it is destroyed at the end of this statement and closes the
  // file. The string is stored after a two-byte length and the buffer after a four-byte one.
  TQFileOutArchive(&file) << int32_t{7} << TQString("ab") << written;
  EXPECT_EQ(file.GetState(), FileState::Closed);
  EXPECT_EQ(Read("stream"), Bytes("07000000 0200 'ab' 03000000 'xyz'"));

  file.OpenRead();
  TQFileInArchive in(&file);
  TQMemoryBuffer buffer;
  EXPECT_EQ(in.ReadValue<int32_t>(), 7);
  EXPECT_STREQ(in.ReadValue<TQString>(), "ab");
  in >> buffer;
  EXPECT_EQ(buffer.View(), "xyz");
  // After loading, the buffer's position is at its end.
  EXPECT_EQ(buffer.GetCurrent(), buffer.GetEnd());
  EXPECT_FALSE(in.HasFailed());
}

TEST_F(FileArchives, FailWhenTheFileDoes) {
  const auto fails_to_read = [&](std::string_view notation, auto value) {
    TQFile file(Write("short", Bytes(notation)));
    file.OpenRead();
    TQFileInArchive in(&file);
    return (in >> value).HasFailed();
  };
  EXPECT_TRUE(fails_to_read("0100", int32_t{}));
  EXPECT_TRUE(fails_to_read("0300 'ab'", TQString()));
  // The length claims 2,147,483,647 bytes, but two follow. Reading must fail on what is there, not
  // trust the number.
  EXPECT_TRUE(fails_to_read("FFFFFF7F 'ab'", TQMemoryBuffer()));

  // This device opens normally, but writing to it fails for lack of space, so the failure has to
  // surface through the archive.
  TQFile full(DescriptorOf("/dev/full"));
  ASSERT_TRUE(full.OpenWrite().IsSuccess());
  TQFileOutArchive out(&full);
  EXPECT_TRUE((out << TQString("ab")).HasFailed());
}

}  // namespace
}  // namespace tq::test
