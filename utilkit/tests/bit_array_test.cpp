/*
 * Checks the packed bit array against strings of the digits 0 and 1, which are easy to edit and to
 * read. BitsOf and DigitsOf convert between the two, and DigitsOf also fails the test if stray
 * bits are left behind the last one. The long random test makes the same edit on both sides and
 * compares after each round. The remaining tests fix the stored form, the way capacity grows, and
 * how damaged streams are refused.
 */
#include "utilkit/bit_array.h"

#include <gmock/gmock.h>

#include <bitset>
#include <random>
#include <string>

#include "support/streams.h"

namespace {

using tq::test::Bytes;
using tq::test::RestoreFrom;
using tq::test::SavedBytes;

TQArrayBit BitsOf(std::string_view digits) {
  TQArrayBit bits;
  for (const char digit : digits) bits.Add(digit == '1');
  return bits;
}

// Also checks that the rest of the last word is clear.
std::string DigitsOf(const TQArrayBit& bits) {
  std::string digits;
  // A bitset writes its highest bit first, which is the order in which the array numbers the bits
  // of a word.
  for (const uint32_t word : bits.Span()) digits += std::bitset<32>(word).to_string();
  EXPECT_EQ(digits.find('1', bits.GetSize()), digits.npos);
  return digits.substr(0, bits.GetSize());
}

// The last repetition is cut to fit, so "110" at length 4 gives "1101". The pattern must not be
// empty, or the loop would not end for a positive length.
std::string Repeat(const std::string& pattern, size_t length) {
  std::string text;
  while (text.size() < length) text += pattern;
  return text.substr(0, length);
}

// The capacity and the step, which show only in the stored form.
std::pair<int32_t, int32_t> GrowthOf(const TQArrayBit& bits) {
  tq::test::MemoryReader in(SavedBytes(bits).substr(sizeof(int32_t)));
  // The braces guarantee that the reads run from left to right, so the capacity comes before the
  // step. Ordinary function arguments would not promise that.
  return {in.archive.ReadValue<int32_t>(), in.archive.ReadValue<int32_t>()};
}

TEST(BitArray, NumbersBitsFromTheTopOfEachWord) {
  TQArrayBit bits;
  ASSERT_TRUE(bits.SetAtGrow(40, 1).IsSuccess());
  // Bit 40 is bit 8 of the second word, counted from the top, and 31 - 8 is 23.
  EXPECT_EQ(bits.GetWord(40), 1u << 23);
  bits[0] = bits[40];
  // Just the lowest bit of an assigned number counts, so 2 stores a 0, as the digits below show.
  bits[1] = 2;
  EXPECT_EQ(DigitsOf(bits), "1" + Repeat("0", 39) + "1");
  EXPECT_TRUE(bits.GetBit(40));
  EXPECT_FALSE(bits.GetBit(-1));
  EXPECT_FALSE(bits.GetBit(1000));
}

TEST(BitArray, EditsAgreeWithTheSameEditsOnAText) {
  // The generator has its default seed, so a failing round comes back with the same edits on the
  // next run.
  std::mt19937 random;
  const auto below = [&](size_t limit) { return static_cast<int32_t>(random() % limit); };
  TQArrayBit bits;
  std::string digits;
  const auto insert = [&](size_t index, const std::string& run) {
    // Inserting beyond the end fills the gap with zeros, and the text has to do the same.
    digits.resize(std::max(digits.size(), index), '0');
    digits.insert(index, run);
  };

  for (int round = 0; round < 3000; ++round) {
    std::string pattern(1 + below(70), '0');
    for (char& digit : pattern) digit += below(2);
    const TQArrayBit source = BitsOf(pattern);
    // At most 32 digits are kept, so that the value fits into one word.
    const std::string narrow = pattern.substr(0, 32);
    const auto value = static_cast<uint32_t>(std::stoul(narrow, nullptr, 2));
    const int32_t anywhere = below(digits.size() + 40);
    const int32_t inside = below(digits.size() + 1);
    const int32_t length = below(digits.size() - inside + 1);
    const int32_t count = 1 + below(3);

    switch (below(7)) {
      case 0:
        bits.InsertBits(anywhere, source.Span().data(), source.GetSize(), count);
        insert(anywhere, Repeat(pattern, pattern.size() * count));
        break;
      case 1:
        bits.InsertValue(anywhere, value, narrow.size(), count);
        insert(anywhere, Repeat(narrow, narrow.size() * count));
        break;
      case 2:
        // The range gives the number of bits to insert, and the pattern is repeated or cut to fill
        // it.
        bits.InsertRange(inside, inside + length, source.Span().data(), source.GetSize());
        insert(inside, Repeat(pattern, length));
        break;
      case 3:
        // The end index is inclusive, so a length of 0 puts it before the start and nothing may
        // change.
        bits.SetBits(inside, inside + length - 1, value, narrow.size());
        // A single bit takes the last digit of the pattern, not the first.
        digits.replace(inside, length, length == 1 ? narrow.substr(narrow.size() - 1) : Repeat(narrow, length));
        break;
      case 4:
        bits.SetSize(anywhere);
        digits.resize(anywhere, '0');
        break;
      default:
        // Two of the seven draws come here, which slows the growth of the array.
        bits.RemoveAt(inside, length);
        digits.erase(inside, length);
    }
    ASSERT_EQ(DigitsOf(bits), digits) << round;
  }
}

TEST(BitArray, CanBeInsertedIntoItself) {
  TQArrayBit bits = BitsOf("1101");
  // Putting 1101 behind its own first bit gives 1, 1101, 101. The source must be read as it was
  // before the insertion moved it.
  bits.InsertBits(1, &bits);
  EXPECT_EQ(DigitsOf(bits), "11101101");
}

TEST(BitArray, RefusesImpossibleGrowth) {
  TQArrayBit bits = BitsOf("10");
  EXPECT_FALSE(bits.SetSize(-1).IsSuccess());
  // Setting this index would need a size of 2^31, one more than an int32_t can hold.
  EXPECT_FALSE(bits.SetAtGrow(INT32_MAX, 1).IsSuccess());
  EXPECT_FALSE(bits.InsertValue(0, 1, 32, INT32_MAX).IsSuccess());
  EXPECT_FALSE(bits.InsertValue(0, 1, 33, 1).IsSuccess());
  EXPECT_EQ(DigitsOf(bits), "10");
}

TEST(BitArray, TestsRunsAcrossWordsAndUpToTheLastBit) {
  const std::string tail = Repeat("110", 40);
  const TQArrayBit bits = BitsOf(Repeat("0", 30) + tail);
  // Bits 29 to 33 are 0, 1, 1, 0, 1, and the word boundary lies between 31 and 32.
  EXPECT_TRUE(bits.TestBits(29, 0b01101, 5));
  EXPECT_FALSE(bits.TestBits(29, 0b01100, 5));

  TQArrayBit run = BitsOf(tail);
  EXPECT_TRUE(bits.TestBits(30, &run));
  run[39] = 0;
  EXPECT_FALSE(bits.TestBits(30, &run));
  // This run is one bit longer than what is left. It has to fail even though the extra bit is 0,
  // like the clear bits behind the end.
  run = BitsOf(tail + "0");
  EXPECT_FALSE(bits.TestBits(30, &run));
}

TEST(BitArray, IsStoredCompactlyWhenAllBitsAreAlike) {
  // Size, capacity and step come first. A flag of 1 is followed by the shared bit value alone, and
  // a flag of 0 by a byte count and the words. The single word of "111" is written out, while 33
  // ones take the short form.
  const std::pair<std::string, const char*> cases[] = {
      {"", "00000000 00000000 20000000"},
      {"000", "03000000 20000000 20000000 0100 0000"},
      {"111", "03000000 20000000 20000000 0000 04000000 000000E0"},
      {Repeat("0", 64), "40000000 40000000 20000000 0100 0000"},
      {Repeat("1", 33), "21000000 40000000 20000000 0100 0100"},
      {Repeat("1", 32) + "0", "21000000 40000000 20000000 0000 08000000 FFFFFFFF 00000000"},
      {Repeat("0", 63) + "1", "40000000 40000000 20000000 0000 08000000 00000000 01000000"},
  };
  for (const auto& [digits, notation] : cases) {
    EXPECT_EQ(SavedBytes(BitsOf(digits)), Bytes(notation)) << digits;
    // Starts with 200 mixed bits, so that anything surviving the restore would show in the bytes
    // saved next.
    TQArrayBit restored = BitsOf(Repeat("10", 100));
    EXPECT_TRUE(RestoreFrom(Bytes(notation), restored));
    EXPECT_EQ(SavedBytes(restored), Bytes(notation)) << digits;
  }
}

// A step of 100 is rounded up to 128. Size 33 no longer fits into 32, so one step is added and
// gives 160. Add brings the step back to 32, and 300 bits then need 320. Removing bits keeps the
// capacity until FreeExtra or RemoveAll gives it up.
TEST(BitArray, StoresTheCapacityThatItsStepsLeadTo) {
  TQArrayBit bits;
  bits.SetSize(10, 100);
  EXPECT_EQ(GrowthOf(bits), std::pair(32, 128));
  bits.SetSize(33, -2);
  EXPECT_EQ(GrowthOf(bits), std::pair(160, 128));
  bits.Add(1);
  EXPECT_EQ(GrowthOf(bits), std::pair(160, 32));
  bits.SetSize(300);
  bits.RemoveAt(0, 290);
  EXPECT_EQ(GrowthOf(bits), std::pair(320, 32));
  bits.FreeExtra();
  EXPECT_EQ(GrowthOf(bits), std::pair(32, 32));
  bits.RemoveAll();
  EXPECT_EQ(GrowthOf(bits), std::pair(0, 32));
}

TEST(BitArray, RestoreIgnoresTheCapacityAndBitsBeyondTheSize) {
  TQArrayBit bits;
  // The first word is BFFFFFFF, whose top two bits are 1 and 0. The stored step of 64 is dropped
  // as well, since 32 comes back.
  EXPECT_TRUE(RestoreFrom(Bytes("02000000 E0FFFF7F 40000000 0000 08000000 FFFFFFBF FFFFFFFF"), bits));
  EXPECT_EQ(DigitsOf(bits), "10");
  EXPECT_EQ(GrowthOf(bits), std::pair(32, 32));
}

TEST(BitArray, DamagedStreamsFailTheArchiveAndLeaveItEmpty) {
  // In order: a negative size, a negative capacity, a flag of 2, a bit value of 2, no bit value,
  // four bytes where 33 bits need eight, and a huge size with a single word behind it.
  for (const char* notation : {
           "FFFFFFFF 20000000 20000000",
           "01000000 FFFFFFFF 20000000 0100 0100",
           "01000000 20000000 20000000 0200 0100",
           "01000000 20000000 20000000 0100 0200",
           "01000000 20000000 20000000 0100",
           "21000000 40000000 20000000 0000 04000000 FFFFFFFF",
           "E0FFFF7F E0FFFF7F 20000000 0000 FCFFFF0F FFFFFFFF",
       }) {
    TQArrayBit bits = BitsOf("1");
    EXPECT_FALSE(RestoreFrom(Bytes(notation), bits)) << notation;
    EXPECT_EQ(bits.GetSize(), 0) << notation;
  }
}

}  // namespace
