/*
 * Checks how TQString owns its characters: when strings share a block, when a change makes them
 * part, and when a block is reused, freed or wiped. Most of this shows only in addresses, so the
 * tests compare where the characters lie before and after an operation. Others check that secret
 * blocks stay out of core dumps, that arguments may lie in the string being changed, and that
 * lengths end at kMax. The last ones fix the order of strings, which depends on whether the other
 * side is a TQString or a C text.
 */
#include "corekit/string.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "corekit/allocation.h"
#include "support/memory_mappings.h"

namespace {

using namespace std::string_view_literals;

constexpr size_t kMax = TQString::kMaxLength;

// Two strings with the same address share one block, and a string whose address has changed has
// moved to another.
const void* Address(const TQString& string) { return string.View().data(); }

TEST(String, EmptyStringsShareOneText) {
  const char* null = nullptr;
  for (const TQString& empty : {TQString(null), TQString(""), TQString("x", 0), TQString('x', 0), TQString('\0', 5),
                                TQString(TQSubString()), TQString() + ""}) {
    EXPECT_EQ(Address(empty), Address(TQString()));
    EXPECT_STREQ(empty, "");
  }
}

TEST(String, CopiesShareUpToALimitAndFreeEveryBlockOnce) {
  // Taken before the strings exist, because blocks of other code may be alive as well. Only the
  // difference has to come back to this value.
  const int32_t live_blocks = TQGetAllocCount() - TQGetFreeCount();
  {
    const TQString original("text");
    const std::vector<TQString> copies(300, original);
    // The original and copies 0 to 252 make 254 strings on one block. The next copy gets a block
    // of its own.
    EXPECT_EQ(Address(copies[252]), Address(original));
    EXPECT_NE(Address(copies[253]), Address(original));
    EXPECT_EQ(copies.back(), "text");
  }
  EXPECT_EQ(TQGetAllocCount() - TQGetFreeCount(), live_blocks);
}

// What a block's characters hold after the allocator has it back. The allocator's own pointers take the first few, so
// only the later ones tell. The system reads them for the test, where the program itself may not.
std::string ReadFreedCharacters(const void* text, size_t size) {
  // The size must be greater than this, or the subtraction below wraps round. The 64 characters of
  // the test leave 48 to look at.
  constexpr size_t kAllocatorsOwn = 16;
  std::string bytes(size - kAllocatorsOwn, '?');
  const int memory = open("/proc/self/mem", O_RDONLY);
  const ssize_t count =
      pread(memory, bytes.data(), bytes.size(), static_cast<off_t>(reinterpret_cast<uintptr_t>(text) + kAllocatorsOwn));
  close(memory);
  // Without this check a failed read would leave only question marks, which look the same as a
  // wiped block.
  EXPECT_EQ(count, static_cast<ssize_t>(bytes.size()));
  return bytes;
}

// A secret lies in pages that core dumps leave out, and they go with its last copy. What it leaves in the allocator's
// hands is wiped first.
TEST(String, KeepsASecretOutOfCoreDumpsAndWipesWhatItLeaves) {
  const std::string password(64, 'p');
  const auto is_wiped = [&password](const void* text) {
    return ReadFreedCharacters(text, password.size()).find('p') == std::string::npos;
  };

  // The text moves; a block that another string shares is wiped once that one lets it go too.
  auto plain = std::make_unique<TQString>(password);
  TQString secret(*plain);
  const void* shared = Address(secret);
  secret.MarkSecret();
  EXPECT_NE(Address(secret), shared);
  EXPECT_TRUE(tq::test::IsLeftOutOfCoreDumps(Address(secret)));
  // The mark belongs to the shared block, so the string that stayed behind is secret too, and its
  // release wipes the characters.
  EXPECT_TRUE(plain->IsSecret());
  plain.reset();
  EXPECT_TRUE(is_wiped(shared));
  TQString alone(password);
  const void* left = Address(alone);
  alone.MarkSecret();
  // Nobody shares this block, so MarkSecret itself lets it go, and it must be wiped by the time
  // the call returns.
  EXPECT_TRUE(is_wiped(left));

  auto copy = std::make_unique<TQString>(secret);
  const void* text = Address(*copy);
  EXPECT_EQ(text, Address(secret));
  secret.Empty();
  EXPECT_EQ(copy->View(), password) << "a copy still has it";
  copy.reset();
  // With the last copy the pages are unmapped, so the address leads to no mapping at all.
  EXPECT_FALSE(tq::test::FindMappingFlags(text));

  // A string that outgrows its block, and one that is joined from it, stay out of core dumps too.
  TQString growing(password);
  growing.MarkSecret();
  growing += std::string(100, 'x');
  EXPECT_TRUE(tq::test::IsLeftOutOfCoreDumps(Address(growing)));
  EXPECT_TRUE(tq::test::IsLeftOutOfCoreDumps(Address("PWD=" + growing)));
}

TEST(String, WhatIsJoinedFromASecretIsSecretAndAPartIsNot) {
  TQString secret("hunter2");
  secret.MarkSecret();
  TQString appended("PWD=");
  appended += secret;
  for (const TQString& joined : {"PWD=" + secret, secret + ';', appended, TQString(secret)}) {
    EXPECT_TRUE(joined.IsSecret()) << joined.View();
  }
  EXPECT_FALSE(TQString("PWD=" + TQString("hunter2")).IsSecret());
  EXPECT_FALSE(secret.Left(3).IsSecret());
  TQString empty;
  empty.MarkSecret();
  // Empty strings share one text, so a mark on it would make every other empty string secret as
  // well.
  EXPECT_FALSE(empty.IsSecret());
}

TEST(String, CopiesMayLiveOnOtherThreads) {
  TQString original("text");
  const auto copy_often = [&original] {
    // Three threads with up to 100 copies each can pass the limit of sharers together, so counting
    // up, counting down and falling back to a new block all happen at the same time.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(std::vector<TQString>(100, original).back(), "text");
  };
  { const std::jthread threads[]{std::jthread(copy_often), std::jthread(copy_often), std::jthread(copy_often)}; }
  const void* block = Address(original);
  // The threads have been joined at the brace above, so the count must be back to one. A lost
  // decrement would make GetBuffer move the text to a new block.
  EXPECT_EQ(original.GetBuffer(0), block) << "still counted as shared";
}

TEST(String, NoChangeReachesACopy) {
  void (*const changes[])(TQString&) = {[](TQString& s) { s.SetAt(1, 'x'); },
                                        [](TQString& s) { s = "x"; },
                                        [](TQString& s) { s += 'x'; },
                                        [](TQString& s) { s.GetBuffer(0)[0] = 'x'; },
                                        [](TQString& s) { s.GetEmptyBuffer(2); },
                                        [](TQString& s) { s.GetBufferSetLength(1); },
                                        [](TQString& s) { s.ReleaseBuffer(1); },
                                        [](TQString& s) { s.ReduceLength(1); },
                                        [](TQString& s) { s.MakeUpper(); },
                                        [](TQString& s) { s.Trim(); },
                                        [](TQString& s) { s.ReplaceChar('a', 'x'); }};
  // The spare capacity lets each change fit into the shared block, where a missing separation
  // would show in the original. The leading space gives Trim something to remove.
  const TQString original(10, " ab");
  for (const auto& change : changes) {
    TQString copy = original;
    change(copy);
    EXPECT_NE(copy, original) << &change - changes;
    // Stops at the first damage, because the later changes start from the same original.
    ASSERT_EQ(original.View(), " ab") << &change - changes;
  }
}

TEST(String, AssignmentReusesABlockThatIsLargeEnough) {
  TQString string(10);
  const void* block = Address(string);
  string = "abc";
  EXPECT_EQ(Address(string), block);
  // These are exactly 20 characters, and the new block gets just that capacity.
  string = "twenty characters...";
  EXPECT_EQ(string.GetCapacity(), 20);
}

TEST(String, ConcatKeepsItsBlockOnlyWithRoomToSpare) {
  struct Case {
    size_t joined;
    bool shared;
    bool same_block;
    // With capacity 10, a result of 9 stays in place, but one of 10 moves although it would fit. A
    // new block has the larger of the old capacity and the joined length, and an empty result goes
    // back to the shared empty text with capacity 0.
    size_t capacity;
  } const cases[] = {{9, false, true, 10}, {10, false, false, 10}, {12, false, false, 12},
                     {9, true, false, 10}, {10, true, false, 10},  {0, false, false, 0}};
  for (const Case& c : cases) {
    TQString string(10, "abc");
    const TQString copy = c.shared ? string : TQString();
    const void* block = Address(string);
    string.Concat(TQString('x', c.joined / 2), TQString('y', c.joined - c.joined / 2));
    EXPECT_EQ(Address(string) == block, c.same_block) << c.joined << c.shared;
    EXPECT_EQ(string.GetCapacity(), c.capacity) << c.joined << c.shared;
    EXPECT_EQ(string.View(), std::string(c.joined / 2, 'x') + std::string(c.joined - c.joined / 2, 'y'));
    EXPECT_EQ(copy.View(), c.shared ? "abc" : "");
  }
}

TEST(String, TakesItsOwnTextAsAnArgument) {
  TQString string("ab");
  string += string;
  EXPECT_EQ(string, "abab");
  string.Concat("<", string);
  // Puts the first two characters of "<abab", which are "<a", at index 1: "<" + "<a" + "abab".
  string.Insert(string, 1, 2);
  EXPECT_EQ(string, "<<aabab");
  // The source lies inside the block that is being assigned to, so it has to be read before it is
  // overwritten or freed.
  string = string.View().data() + 2;
  string.Mid(string, 1);
  EXPECT_EQ(string, "abab");
  string = string.GetLeft(1);
  EXPECT_EQ(string, "abab") << "a substring of itself changes nothing";

  TQString roomy(10, "abcdef");
  // The result fits into the block, so "ef" is moved from index 4 to the front of the same memory.
  roomy.Concat(roomy.GetMid(4), "XYZ");
  EXPECT_EQ(roomy, "efXYZ");
  // Here the right part is the string itself: writing "<" first would destroy the "e" that has yet
  // to move to index 1.
  roomy.Concat("<", roomy);
  roomy.Concat(roomy, roomy.GetLeft(2));
  EXPECT_EQ(roomy, "<efXYZ<e");
}

TEST(String, NeverWritesOverItsEnd) {
  TQString empty;
  // A write here would land in the text that all empty strings share, which is why a fresh string
  // is examined afterwards.
  empty.SetAt(0, 'x');
  empty.ReleaseBuffer(5);
  EXPECT_STREQ(TQString(), "");

  TQString string("ab");
  // Index 2 is the place of the closing NUL. Writing there, or writing a NUL inside the text, is
  // ignored, and so is a release with a length beyond the buffer.
  string.SetAt(2, 'x');
  string.SetAt(0, '\0');
  string.SetAt(kMax + 1, 'x');
  string.ReleaseBuffer(100);
  EXPECT_EQ(string.View(), "ab");
  EXPECT_EQ(string[2], '\0');
  EXPECT_EQ(string[kMax + 1], '\0');
}

TEST(String, LendsItsBuffer) {
  TQString string("ab");
  std::strcat(string.GetBuffer(5), "cde");
  // Without a length, the release measures up to the first NUL, which strcat has written.
  string.ReleaseBuffer();
  EXPECT_EQ(string.View(), "abcde");
  // Only three bytes are copied, without a NUL, so the lent buffer must already have one behind
  // its third character.
  std::memcpy(string.GetEmptyBuffer(3), "xyz", 3);
  string.ReleaseBuffer();
  EXPECT_EQ(string.View(), "xyz");
  string.GetBufferSetLength(5);
  // The added length is filled with NULs, which count as characters of the string.
  EXPECT_EQ(string.View(), "xyz\0\0"sv);
}

TEST(String, WhateverGrowsIsCutAtTheLimit) {
  void (*const growths[])(TQString&) = {[](TQString& s) { s += s; },
                                        [](TQString& s) { s = s + s; },
                                        [](TQString& s) { s = std::string(kMax + 10, 'a').c_str(); },
                                        [](TQString& s) { s = TQString('a', kMax + 10); },
                                        [](TQString& s) { s.Insert(s, 1); },
                                        [](TQString& s) { s.Replace("a", TQString(s)); },
                                        [](TQString& s) { s.GetLeft(1) = s; },
                                        [](TQString& s) { s.LeftPad(kMax + 10, "a"); },
                                        [](TQString& s) { s.Sprintf("%x%b", &s); }};
  for (const auto& grow : growths) {
    // Five characters below the limit, so each growth passes it. As the text is all the same
    // letter, a cut result must equal kMax letters, however it was put together.
    TQString string('a', kMax - 5);
    grow(string);
    EXPECT_TRUE(string == TQString('a', kMax)) << &grow - growths;
    // Also shows that the NUL stands directly behind the last character that is allowed.
    EXPECT_EQ(std::strlen(string), kMax);
  }
}

TEST(String, PartsAreClipped) {
  const TQString string("abcde");
  EXPECT_EQ(string.Left(2), "ab");
  EXPECT_EQ(string.Right(2), "de");
  EXPECT_EQ(string.Mid(1, 3), "bcd");
  // A count above the limit means the whole string and must not be reduced to some smaller number.
  EXPECT_EQ(string.Left(kMax + 2), string);
  EXPECT_EQ(string.Right(9), string);
  EXPECT_EQ(string.Mid(kMax + 2), "");
}

TEST(String, StandardAlgorithmsOrderTextsAndNotTheirAddresses) {
  std::vector<TQString> texts{"c", "a", "d", "b"};
  // A TQString converts to const char*, so a comparison that fell back on this conversion would
  // sort by address. std::greater below is checked for the same reason.
  std::ranges::sort(texts);
  EXPECT_EQ(texts, (std::vector<TQString>{"a", "b", "c", "d"}));
  std::ranges::sort(texts, std::greater());
  EXPECT_EQ(texts, (std::vector<TQString>{"d", "c", "b", "a"}));
}

TEST(String, ComparesBytesWithStringsButTheAlphabetWithCTexts) {
  const TQString small("a");
  // As bytes, 'a' is 97 and comes after 'B' with 66. Against a C text the alphabet decides, and
  // there 'a' comes before 'B' and also before 'A'.
  EXPECT_GT(small, TQString("B"));
  EXPECT_LT(small, "B");
  EXPECT_GT("A", small);
  EXPECT_EQ(TQString("\xE9").Compare(small), 1);
  EXPECT_EQ(small.CompareNoCase("A"), 0);

  const TQString with_nul("a\0b", 3);
  // Against another string all three characters count. A C text ends at its NUL, so there only the
  // "a" is compared, and CompareNoCase stops at the NUL too, unlike CompareCollateNoCase.
  EXPECT_NE(with_nul, small);
  EXPECT_EQ(with_nul, "a");
  EXPECT_EQ(with_nul.CompareNoCase(small), 0);
  EXPECT_EQ(with_nul.CompareCollateNoCase(small), 1);

  EXPECT_TRUE(TQString("abc").NEqual("abd", 2));
  // Three characters are asked for and the texts have two, so the C text does not match. The copy
  // below does, although it is shorter than the count as well.
  EXPECT_FALSE(TQString("ab").NEqual("ab", 3));
  EXPECT_TRUE(small.NEqual(TQString(small), 3));
}

}  // namespace
