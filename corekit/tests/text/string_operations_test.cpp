/*
 * Checks searching, editing, formatting and scanning with TQString and the helpers that point into
 * it. Substrings and positions refer to a place in one particular string, so the tests follow how
 * such a place moves, is clipped or is refused as the string changes. The edit tests run tables of
 * small texts, while the Sprintf tests go through Printed, which formats over an old text.
 * Scanning is the reverse: it fills variables from a text and keeps what it stored before a
 * mismatch.
 */
#include <gtest/gtest.h>

#include "corekit/regexp.h"
#include "corekit/string.h"

namespace {

using namespace std::string_view_literals;

TEST(StringSearch, FindsIndexes) {
  // The NUL at 5 is part of the string. The search for a character and the pattern search go past
  // it to 6, but the search for a text stops there and misses "xy".
  const TQString string("abcab\0xy"sv);
  EXPECT_EQ(string.Find('x'), 6);
  EXPECT_EQ(string.ReverseFind('a'), 3);
  EXPECT_EQ(string.Find("ca"), 2);
  EXPECT_EQ(string.FindOneOf("xcb"), 1);
  EXPECT_EQ(string.Find("xy"), TQString::kNotFound);
  EXPECT_EQ(string.FindMatch("xy").GetStartOffset(), 6);
}

TEST(StringSearch, WalksFromMatchToMatch) {
  const TQString string("a=[1];bb=[22];");
  const TQSubString first = string.FindBetween("[", "]");
  EXPECT_EQ(first.View(), "1");
  // The search resumes behind the earlier match: "=." takes "=[" at 8, "];" is found at 12, and
  // "22" lies between them.
  const TQSubString second = string.FindBetween(first, TQRegExp("=."), TQRegExp("];"));
  EXPECT_EQ(second.View(), "22");
  EXPECT_EQ(string.FindAfter(first, TQRegExp("[a-z]+")).View(), "bb");
  // Nothing stands between "]" and ";", yet the result is an empty substring at a real place, not
  // the null one that means no match.
  EXPECT_FALSE(string.FindBetween("]", ";").IsNull());
  for (const TQSubString& none : {string.FindBetween("[", "}"), string.FindBetween("{", "]"), string.FindMatch(""),
                                  string.FindAfter(second, "["), string.FindAfter(TQSubString(), "a")}) {
    EXPECT_TRUE(none.IsNull()) << none.View();
  }
}

TEST(StringSearch, SeeksWithAPosition) {
  const TQString string("a,b1c");
  TQStringPosition position = string.GetStart();
  // Stepping back from the start stays at the start.
  EXPECT_EQ(*--position, 'a');
  EXPECT_TRUE(string.SeekChar(position, ','));
  EXPECT_EQ(*position++, 'b') << "the postfix form gives the moved position";
  EXPECT_TRUE(string.SeekMatch(position, TQRegExp("[0-9]")));
  EXPECT_TRUE(string.SeekText(position, "c"));
  EXPECT_FALSE(position.SetOffset(6).IsSuccess());
  EXPECT_STREQ(position, "c");
  // Seeking only goes forward: the "a" asked for lies behind the position.
  EXPECT_FALSE(string.SeekText(position, string.GetLeft(1)));
  EXPECT_TRUE(++position == string.GetEnd());
}

TEST(StringSearch, ScansWithAnIndex) {
  const TQString string("a,b,c");
  uint16_t index = 0;
  // The Next form leaves the index behind the match, here at 2, and the plain form below leaves it
  // on the match, at 3. When nothing is found, the Next form moves the index to the end, but the
  // plain form does not touch it.
  EXPECT_EQ(string.FindNextFromIndex(index, ','), 1);
  EXPECT_EQ(string.FindFromIndex(index, "x"), -1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(string.FindFromIndex(index, ",c"), 3);
  EXPECT_EQ(string.AdvanceIndex(index, 1), 4);
  EXPECT_EQ(string.FindNextFromIndex(index, ','), -1);
  EXPECT_EQ(index, 5);
  index = 99;
  // Asking this also pulls an index that is too large back to the length.
  EXPECT_TRUE(string.IsIndexAtEnd(index));
  EXPECT_EQ(index, 5);
}

TEST(SubString, NeedsPositionsOfItsOwnStringInOrder) {
  const TQString string("abx");
  const TQString other("xab");
  TQSubString window;
  EXPECT_TRUE(window.Set(string, string.GetStart(), --string.GetEnd()).IsSuccess());
  // Substrings compare by their characters, even when they belong to different strings.
  EXPECT_TRUE(window == other.GetRight(2));
  EXPECT_FALSE(window == TQSubString(string));
  // A failed Set does not keep the former window; it leaves a null one.
  EXPECT_FALSE(window.Set(string.GetStart(), other.GetEnd()).IsSuccess());
  EXPECT_TRUE(window.IsNull());
  EXPECT_TRUE(TQSubString(string, string.GetEnd(), string.GetStart()).IsNull());
}

TEST(SubString, EditsItsStringAndIsClippedToIt) {
  TQString string("one two three");
  TQSubString window = string.GetMid(4, 3);
  // The window keeps its offset 4 and length 3 while the string shrinks, so afterwards it shows "2
  // t". Once the string is only "on", the window is clipped to the empty place at its end, and
  // Replace appends there.
  window = "2";
  EXPECT_EQ(string, "one 2 three");
  EXPECT_EQ(window.View(), "2 t");
  string.ReduceLength(2);
  EXPECT_EQ(window.View(), "");
  window.Replace("!");
  EXPECT_EQ(string, "on!");
}

struct Replacement {
  TQString text;
  TQString what;
  const char* with;
  const char* result;
};

// The scan goes on behind what was put in, so "ab" to "abab" ends, and the "ab" that forms when
// the middle of "aabb" is removed stays. An empty text to look for changes nothing.
TEST(StringEdit, ReplacesLiterally) {
  const Replacement cases[] = {{"aXbXc", "X", "--", "a--b--c"},
                               {"ab", "ab", "abab", "abab"},
                               {"aabb", "ab", "", "ab"},
                               {"a.b", ".", "!", "a!b"},
                               {"ab", "", "x", "ab"}};
  // Taken by value, because Replace changes the text and the table is const.
  for (auto [text, what, with, result] : cases) {
    text.Replace(what, with);
    EXPECT_EQ(text, result);
  }
}

TEST(StringEdit, ReplacesAPatternWhenGivenASubstring) {
  // "a*" also matches nothing. In "bab" it gives "-" before the first b, "-" for the a and "-"
  // before the last b. A pattern that does not compile leaves the text alone.
  const Replacement cases[] = {{"a1b22", "[0-9]+", "#", "a#b#"},
                               {"bab", "a*", "-", "-b--b"},
                               {"bb", "[a]*$", "!", "bb!"},
                               {"ab", "[", "x", "ab"}};
  for (auto [text, what, with, result] : cases) {
    text.Replace(TQSubString(what), with);
    EXPECT_EQ(text, result);
  }
}

TEST(StringEdit, TellsItselfFromACopy) {
  TQString string("ab");
  const TQString copy = string;
  // The string itself as the text to find changes nothing, but an equal copy is found and
  // replaced, so the test is for the same object and not for equal characters.
  string.Replace(string, "x");
  EXPECT_EQ(string, "ab");
  string.Replace(copy, "x");
  EXPECT_EQ(string, "x");
  EXPECT_EQ(string -= string, "");
}

TEST(StringEdit, RemovesInsertsAndOverwrites) {
  TQString string("abcabcXY");
  EXPECT_EQ(string -= "bc", "aaXY");
  // Overwriting never changes the length: "aaXY" has room for "12" only, and "b" then replaces
  // just the first a. Inserting at 6, past the end of "ba12!", does nothing.
  string.ReplaceInPlace("XY", "123");
  string.ReplaceInPlace("aa", "b");
  string.Insert("!", 4);
  string.Insert("?", 6);
  EXPECT_EQ(string -= 'a', "b12!");
}

TEST(StringEdit, ChangesCaseAndTrims) {
  TQString string("  \xE9t\xE9 d'or b\t ");
  string.Trim();
  // A word starts after a space but not after an apostrophe, and the leading \xE9 stays small
  // here, although MakeUpper does change it.
  string.MakeCapitalized();
  EXPECT_EQ(string, "\xE9t\xE9 D'or B\t");
  string.MakeUpper();
  EXPECT_EQ(string, "\xC9T\xC9 D'OR B\t");
  string.MakeLower();
  EXPECT_EQ(string, "\xE9t\xE9 d'or b\t");
}

TEST(StringEdit, Pads) {
  const struct {
    const char* text;
    size_t width;
    const char *fill, *left, *right;
  } cases[] = {{"ab", 5, "xy", "xyxab", "abxyx"}, {"abcd", 2, "0", "ab", "ab"}, {"7", 3, "", "  7", "7  "}};
  for (const auto& [text, width, fill, left, right] : cases) {
    TQString string;
    // Width 5 leaves three places, which the fill takes by starting over: "xyx". A text that is
    // too long is cut to its first characters on both sides, and an empty fill means spaces.
    string.LeftPad(text, width, fill);
    EXPECT_EQ(string, left);
    string.RightPad(text, width, fill);
    // A null substring leaves the string as it was.
    string.RightPad(TQSubString(), 9, fill);
    EXPECT_EQ(string, right);
  }
}

// A wider integer does not compile as an argument, so the caller has to narrow it knowingly.
static_assert(!std::is_constructible_v<TQPrintArgument, int64_t> && !std::is_constructible_v<TQPrintArgument, size_t>);

TQString Printed(const char* format, const auto&... arguments) {
  TQString string("old");
  string.Sprintf(format, arguments...);
  return string;
}

TEST(Sprintf, WritesEachDirective) {
  const TQString with_nul("a\0b"sv);
  const char letter = 'z';
  const double real = 0.25;
  const float single = 1.5F;
  EXPECT_EQ(Printed("%s=%l, %u%%", "n", -5, -1), "n=-5, 4294967295%");
  // %b writes the whole string with its NUL, and %s stops at the NUL.
  EXPECT_EQ(Printed("%b%s", &with_nul, with_nul), "a\0ba"sv);
  // %x stands for the text that the string held before the call.
  EXPECT_EQ(Printed("%c%3c %d %f %x!", &letter, &letter, &real, &single), "zzzz 0.25 1.500000 old!");
}

TEST(Sprintf, ReshapesNumbersWithoutRounding) {
  const struct {
    const char* format;
    double value;
    const char* text;
  } cases[] = {{"%5.2d", 42, "   42.00"},        {"%2.1d", -123.49, "23.4"}, {"%.0d", 9.9, "9"},
               {"%3d", 1.25, "  1.25"},          {"%0.1d", 12.5, "0.5"},     {"%.2d", 1e-7, "1.00e-07"},
               {"%5.2d", 1.5e20, "    1.50E+20"}};
  for (const auto& [format, value, text] : cases) EXPECT_EQ(Printed(format, &value), text);
}

TEST(Sprintf, CopiesWhatItCannotFormat) {
  for (const char* format : {"%q", "%5s", "%5x", "%s", "%d", "%12345678l", "%", "%1."}) {
    EXPECT_EQ(Printed(format, 7), format);
  }
  // A directive that is copied uses up no argument, so 7 goes to the first %l and the second finds
  // none left.
  EXPECT_EQ(Printed("%5s%l%l", 7), "%5s7%l");
}

TEST(Sscanf, StoresEachField) {
  TQString name;
  char unit[4];
  char sign = 0;
  int32_t width = 0;
  uint32_t height = 0;
  double share = 0;
  EXPECT_TRUE(TQString("window: w=+12;skip;h=7 2.5% pixels")
                  .Sscanf("%3b: w=%c%l;%1l;h=%u %d%% %2s", &name, &sign, &width, &height, &share, unit));
  EXPECT_EQ(Printed("%b %c %l %u %d %s", name, sign, width, height, share, unit), "win + 12 7 2.5 pi");
}

TEST(Sscanf, StopsAtAMismatch) {
  const TQString text("w=12;h=7777777777");
  int32_t first = 0;
  int32_t second = 0;
  // The formats fail in turn on the literal, on a later literal, on a field with nothing left to
  // read, on the type of the argument, and on a number above the int32_t range. Fields stored
  // before the failure keep their values.
  for (const char* format : {"x=%l", "w=%l;x=%l", "w=%l%l", "w=%b", "w=%l;h=%l"}) {
    EXPECT_FALSE(text.Sscanf(format, &first, &second)) << format;
  }
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 0);
  char small[4];
  // "w=12" and its NUL need five bytes, one more than the array has.
  EXPECT_FALSE(text.Sscanf("%s;", small));
  EXPECT_FALSE(text.Sscanf("%s"));
}

}  // namespace
