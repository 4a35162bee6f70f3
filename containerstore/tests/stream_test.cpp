/*
 * Checks that container streams give back what was put into them: typed values, large content
 * moved in unequal pieces, and short texts. The tests write through a stream's writer, let it go,
 * and then compare what a reader delivers, often from a second opening of the file. Two of them
 * also bound the size of the file on disk.
 */
#include "document_fixture.h"

namespace tq::test {
namespace {

using Stream = DocumentFixture;

TEST_F(Stream, HoldsTypedValuesAndFailsPastItsEnd) {
  *Create()->NodeCreateStream("data")->StreamGetWriter() << "V 1.0" << uint16_t{7} << -2.5;
  // The container and writer above were temporaries, gone by the end of that statement, so the
  // file is opened again only after both are released.
  const auto reader = OpenToRead()->NodeOpenStream("data")->StreamGetReader();
  EXPECT_EQ(reader->ReadValue<TQString>().View(), "V 1.0");
  EXPECT_EQ(reader->ReadValue<uint16_t>(), 7);
  EXPECT_EQ(reader->ReadValue<double>(), -2.5);
  EXPECT_FALSE(reader->HasFailed());
  // One byte too many: ReadValue still returns a value, so only the archive's state shows the
  // failure.
  reader->ReadValue<char>();
  EXPECT_TRUE(reader->HasFailed());
}

TEST_F(Stream, GivesBackLongContentHoweverItIsCutUp) {
  const std::string bytes = Noise(5 * kMegabyte);
  // None of the first, second and fourth steps divides the content evenly. The fourth cuts it into
  // two pieces of 2 * kMegabyte + 3 and a last one of kMegabyte - 6.
  const std::vector<size_t> steps{999, kMegabyte - 1, kMegabyte, 2 * kMegabyte + 3, bytes.size()};
  const auto in_steps = [&](size_t step, auto transfer) {
    for (size_t at = 0; at < bytes.size(); at += step)
      transfer(at, static_cast<uint32_t>(std::min(step, bytes.size() - at)));
  };
  const auto top = Create();
  for (const size_t write_step : steps) {
    auto writer = top->NodeOpenOrCreateStream("data")->StreamGetWriter();
    in_steps(write_step, [&](size_t at, uint32_t count) { writer->Write(&bytes[at], count); });
    writer.reset();
    // The readers below open the file afresh while top stays open, so the content has to be
    // committed first.
    ASSERT_TRUE(top->NodeCommit().IsSuccess());
    for (const size_t read_step : steps) {
      const auto reader = OpenToRead()->NodeOpenStream("data")->StreamGetReader();
      std::string read(bytes.size(), '\0');
      in_steps(read_step, [&](size_t at, uint32_t count) { reader->Read(&read[at], count); });
      // A failed read stays in the reader's state, so one check covers all pieces. Comparing
      // inside EXPECT_TRUE keeps megabytes of noise out of the failure message.
      EXPECT_TRUE(read == bytes && !reader->HasFailed()) << write_step << ' ' << read_step;
    }
  }
}

TEST_F(Stream, HoldsAHundredMegabytesInAFileOfAboutThatSize) {
  constexpr uint32_t kBlocks = 100;
  const std::string block = Noise(kMegabyte);
  {
    // The block scope releases the writer before the file is measured.
    const auto writer = Create()->NodeCreateStream("data")->StreamGetWriter();
    for (uint32_t number = 0; number < kBlocks; ++number) (*writer << number).Write(block.data(), kMegabyte);
  }
  // The numbers add only 400 bytes to the hundred blocks, which leaves almost two megabytes for
  // the container's own structures.
  EXPECT_LT(std::filesystem::file_size(Path()), (kBlocks + 2) * kMegabyte);
  const auto reader = OpenToRead()->NodeOpenStream("data")->StreamGetReader();
  std::string read(kMegabyte, '\0');
  for (uint32_t number = 0; number < kBlocks; ++number) {
    // All blocks hold the same bytes, so only the number reveals one that is out of order.
    ASSERT_EQ(reader->ReadValue<uint32_t>(), number);
    ASSERT_TRUE(reader->Read(read.data(), kMegabyte).IsSuccess() && read == block);
  }
}

TEST_F(Stream, AWriterTruncatesAndLeavesEarlierReadersTheirBytes) {
  const std::string old_bytes = Noise(kMegabyte);
  const auto top = Create();
  WriteStream(*top, "data", old_bytes);
  const auto reader = top->NodeOpenStream("data")->StreamGetReader();
  WriteStream(*top, "data", "short");
  top->NodeCommit();

  EXPECT_EQ(Committed(), "data=short ");
  // The earlier reader is still open here, yet its old megabyte must not remain in the file.
  EXPECT_LT(std::filesystem::file_size(Path()), kMegabyte / 10);
  std::string read(kMegabyte, '\0');
  EXPECT_TRUE(reader->Read(read.data(), kMegabyte).IsSuccess() && read == old_bytes);
}

TEST_F(Stream, ServesAsANamedText) {
  const auto item = Create()->NodeCreateStream("Label");
  TQString text = "unchanged";
  EXPECT_FALSE(item->StreamReadText(text));
  EXPECT_EQ(text.View(), "unchanged");
  // The empty text comes second, so reading it must succeed and replace "select 1", unlike the
  // read of the unwritten stream above.
  for (const char* value : {"select 1", ""}) {
    EXPECT_TRUE(item->StreamWriteText(value).IsSuccess());
    EXPECT_TRUE(item->StreamReadText(text).IsSuccess());
    EXPECT_EQ(text.View(), value);
  }
}

}  // namespace
}  // namespace tq::test
