/*
 * Tests the conversions, the case tables and the collation. Bytes that are not ASCII are either
 * written as escapes or converted from UTF-8 literals, so that the expected values stay legible.
 */
#include "os/code_page.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tq::os {
namespace {

std::string AllBytes() {
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  return bytes;
}

std::string Text(std::string_view utf8) { return FromUtf8(utf8).text; }

TEST(CodePage, EveryByteSurvivesUtf8) {
  EXPECT_EQ(ToUtf8("a\x80\x8A\x99\x9F\xE9"), "a€Š™Ÿé");
  const CodePageText back = FromUtf8(ToUtf8(AllBytes()));
  EXPECT_TRUE(back.IsComplete());
  EXPECT_EQ(back.text, AllBytes());
}

TEST(CodePage, ReportsWhatDoesNotFit) {
  const struct {
    const char* utf8;
    const char* text;
    // An offset into the UTF-8 input, not into the result: é takes two bytes, so the Ω after it is
    // lost at 2. The character is -1 where the input is malformed, while the well-formed U+0080 is
    // reported by its number.
    size_t first_loss;
    int32_t character;
  } cases[] = {{"éΩx😀", "\xE9?x?", 2, 0x3A9}, {"x😀", "x?", 1, 0x1F600},  {"a\xE9z", "a?z", 1, -1},
               {"ab\xE2\x82", "ab?", 2, -1},  {"\xC0\xAF", "??", 0, -1}, {"\xED\xA0\x80", "???", 0, -1},
               {"\xC2\x80", "?", 0, 0x80}};
  for (const auto& [utf8, text, first_loss, character] : cases) {
    const CodePageText converted = FromUtf8(utf8);
    EXPECT_EQ(converted.text, text);
    EXPECT_EQ(converted.first_loss, first_loss) << text;
    EXPECT_EQ(converted.first_lost_character, character) << text;
  }
}

TEST(CodePage, PutsTheNearestCharacterInThePlaceOfOneThatItLacks) {
  const struct {
    const char* utf8;
    const char* nearest;
  } cases[] = {
      {"Łódź", "Lódz"},      // only the characters that it lacks change
      {"Kraków", "Kraków"},  // nothing to change
      {"Москва", "Moskva"},  // another script
      {"北京", "bei jing"},  // a character may become several
      {"e\u0301té", "été"},  // a letter and its mark
      {"a☃b", "a?b"},        // no Latin form
      {"😀 𝐀", "? ?"},        // beyond the first plane
      {"€ Œ ł", "€ Œ l"},    // in the block that differs from Unicode
      {"ł\xE2\x82", "l?"},   // no UTF-8
  };
  // The result goes back to UTF-8 to be compared with a legible literal.
  for (const auto& [utf8, nearest] : cases) EXPECT_EQ(ToUtf8(FromUtf8Nearest(utf8)), nearest) << utf8;
}

TEST(CodePage, ChangesCaseAndKeepsAccents) {
  // The last three characters have no other case and must come through both ways unchanged.
  const std::string small = Text("azéþÿœšžß÷1");
  const std::string capital = Text("AZÉÞŸŒŠŽß÷1");
  for (size_t i = 0; i < small.size(); ++i) {
    EXPECT_EQ(ToUpper(small[i]), capital[i]) << i;
    EXPECT_EQ(ToLower(capital[i]), small[i]) << i;
  }
}

TEST(CodePage, CollatesByTheAlphabetAndThenByCase) {
  // Each text is compared with its neighbour, in both directions. "a", "A", "Aa" shows that length
  // counts before case, and "aB", "Ab" that the first difference in case decides.
  const std::vector<const char*> ascending{"",   " ", "_", "€", "1", "9", "a", "A", "Aa", "ab", "aB",
                                           "Ab", "b", "e", "é", "É", "f", "s", "ß", "t",  "Z",  "ž"};
  for (size_t i = 1; i < ascending.size(); ++i) {
    EXPECT_EQ(Collate(Text(ascending[i - 1]), Text(ascending[i])), -1) << ascending[i];
    EXPECT_EQ(Collate(Text(ascending[i]), Text(ascending[i - 1])), 1) << ascending[i];
  }
  EXPECT_EQ(CollateNoCase(Text("Été"), Text("éTÉ")), 0);
}

TEST(CodePage, OnlyTheCasesOfALetterWeighTheSame) {
  EXPECT_EQ(CollationWeight('\0'), 0);
  for (const char a : AllBytes()) {
    // Collate relies on this: after a tie in weight, a difference can be one of case alone.
    for (const char b : AllBytes()) ASSERT_EQ(CollationWeight(a) == CollationWeight(b), ToUpper(a) == ToUpper(b));
  }
}

}  // namespace
}  // namespace tq::os
