#include <gtest/gtest.h>

#include "corekit/console.h"
#include "support/streams.h"

namespace {

using tq::test::Bytes;
using tq::test::MemoryReader;
using tq::test::MemoryWriter;

template <class T>
concept Writable = requires(TQOutArchive& archive, T value) {
  archive << value;
};
static_assert(Writable<int32_t> && !Writable<long> && !Writable<size_t> && !Writable<bool> && !Writable<void*>);

TEST(MemoryBuffer, GrowsByItsStepWithZeros) {
  TQMemoryBuffer buffer(0, 16);
  ASSERT_TRUE(buffer.Write("hello", 5));
  EXPECT_EQ(buffer.GetSize(), 5u);
  ASSERT_TRUE(buffer.Fill('!', 3, buffer.GetEnd()));
  EXPECT_EQ(buffer.View(), "hello!!!" + std::string(13, '\0'));
  EXPECT_EQ(buffer.GetCurrent(), buffer.GetData());
}

TEST(MemoryBuffer, CanAppendItsOwnBytes) {
  TQMemoryBuffer buffer;
  buffer.Write("ab", 2);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(buffer.Write(buffer.GetData(), buffer.GetSize(), buffer.GetEnd()));
  EXPECT_EQ(buffer.View().substr(2044), "abab");
}

TEST(MemoryBuffer, StaysInsideItsBlock) {
  TQMemoryBuffer buffer;
  buffer.Write("abcdef", 6);
  buffer.SetCurrent(buffer.GetData() + 4);
  char read[] = "....";
  EXPECT_STREQ(buffer.Read(read, 4), "ef..");
  EXPECT_EQ(buffer.Compare("efgh", 4), 0);
  EXPECT_EQ(buffer.Compare("ez", 2), -1);
  EXPECT_FALSE(buffer.Reserve(UINT32_MAX));

  const TQMemoryBuffer copy = buffer;
  EXPECT_EQ(copy.GetCurrent(), copy.GetData());
  buffer.SetSize(2);
  EXPECT_EQ(buffer.GetCurrent(), buffer.GetData());
  buffer.SetSize(3);
  EXPECT_EQ(buffer.View(), Bytes("'ab' 00"));
  buffer.SetSize(0);
  EXPECT_EQ(buffer.GetCurrent(), nullptr);
}

const std::string kEveryValue =
    Bytes("03000000 'xyz'  0200 'ab'  0000  000000000000F83F  000000C0  FEFFFFFF  01000080  FDFF  0180  'c'");

TEST(Archive, WritesEveryValueInItsByteForm) {
  TQMemoryBuffer block;
  block.Write("xyz", 3);
  block.SetCurrent(block.GetEnd());

  MemoryWriter out;
  out.archive << block << "ab" << TQString() << 1.5 << -2.0f << -2 << 0x80000001u << int16_t{-3} << uint16_t{0x8001}
              << 'c';
  EXPECT_EQ(out.GetBytes(), kEveryValue);
}

TEST(Archive, FailsWhereverTheStreamIsCutShort) {
  for (size_t length = 0; length <= kEveryValue.size(); ++length) {
    MemoryReader in(kEveryValue.substr(0, length));
    TQMemoryBuffer block;
    TQString text, empty = "old";
    double real = 0;
    float single = 0;
    int32_t number = 0;
    uint32_t unsigned_number = 0;
    int16_t small = 0;
    uint16_t unsigned_small = 0;
    char letter = 0;
    in.archive >> block >> text >> empty >> real >> single >> number >> unsigned_number >> small >> unsigned_small >>
        letter;

    ASSERT_EQ(in.archive.HasFailed(), length < kEveryValue.size()) << length;
    EXPECT_EQ(in.buffer.GetCurrent(), in.buffer.GetEnd());
    if (in.archive.HasFailed()) continue;
    EXPECT_EQ(std::tuple(block.View(), text.View(), empty.View(), real, single, number, unsigned_number, small,
                         unsigned_small, letter),
              std::tuple("xyz", "ab", "", 1.5, -2.0f, -2, 0x80000001u, -3, 0x8001, 'c'));
  }
}

TEST(Archive, ReadsTextAfterTextIntoOneStringAndLeavesItsSharersAlone) {
  MemoryReader in(Bytes("0500 'short'  0200 'ab'  0000  0300 'xy'"));
  TQString text = "a longer text than these";
  const TQString sharer = text;
  in.archive >> text;
  EXPECT_EQ(text.View(), "short");
  EXPECT_EQ(sharer.View(), "a longer text than these");
  in.archive >> text;
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(text.GetLength(), 2);
  in.archive >> text;
  EXPECT_EQ(text.View(), "");
  text = "old";
  in.archive >> text;
  EXPECT_TRUE(in.archive.HasFailed());
  EXPECT_EQ(text.View(), "");
}

TEST(Archive, TakesNoMemoryForABufferThatIsNotThere) {
  MemoryReader in(Bytes("F0FFFFFF 'abc'"));
  TQMemoryBuffer block;
  in.archive >> block;
  EXPECT_TRUE(in.archive.HasFailed());
  EXPECT_EQ(block.GetSize(), 0u);
}

// Raw bytes answer for themselves, and the source's state shows with the next value.
TEST(FilterArchive, TakesTheStateWithValuesButNotWithRawBytes) {
  char bytes[4];
  MemoryReader too_short("ab");
  EXPECT_FALSE(too_short.archive.Read(bytes, 4));
  EXPECT_TRUE(too_short.medium.HasFailed());
  EXPECT_TRUE(too_short.archive.Read(bytes, 0));
  EXPECT_FALSE(too_short.archive.HasFailed());
  too_short.archive >> bytes[0];
  EXPECT_TRUE(too_short.archive.HasFailed());

  TQDiscardOutArchive refusing;
  refusing.Fail();
  TQArchiveWriter writer(&refusing, 0);
  EXPECT_FALSE(writer.Write("ab", 2));
  EXPECT_TRUE(writer.Write("ab", 0));
  EXPECT_FALSE(writer.HasFailed());

  MemoryReader sound("abcd");
  sound.archive.Fail();
  EXPECT_TRUE(sound.archive.Read(bytes, 4));
  EXPECT_TRUE(sound.archive.HasFailed());
}

TEST(NullArchive, LeavesValuesAlone) {
  TQNullInArchive in;
  TQString text = "kept";
  int32_t number = 7;
  in >> text >> number;
  EXPECT_EQ(text.View(), "kept");
  EXPECT_EQ(number, 7);
  EXPECT_FALSE(in.HasFailed());
}

TEST(IndentArchive, WritesBlanksForTheIndentCharacter) {
  MemoryWriter out;
  TQIndentOutArchive indented(&out.medium);
  indented.Indent();
  indented.Indent();
  indented << '\t' << 'x';
  EXPECT_EQ(out.GetBytes(), Bytes("0500 '     x'"));
  EXPECT_EQ(indented.Unindent(), 3);
  EXPECT_EQ(indented.Unindent(), 1);
  // Below level 0 the answer says so, and the indentation is kept.
  EXPECT_EQ(indented.Unindent(), -1);
  indented << '\t';
  EXPECT_EQ(out.GetBytes().substr(8), Bytes("0100 ' '"));
}

TEST(Console, ReachesTheOverrideWhileTheChannelIsOn) {
  TQMemoryBuffer seen;
  TQConsole console;
  console << 'a';
  console.DisableChannel3();
  console.SetOverride(new TQMemoryOutArchive(&seen));
  console << 'b';
  console.DisableChannel3();
  console << 'c';
  *console.IndentChannel1() << 'd';
  console.EnableChannel3();
  console << 'e';
  console.SetOverride(nullptr);
  console << 'f';
  EXPECT_EQ(seen.View(), "bde");
}

}  // namespace
