/*
 * Runs the C text functions on small writable arrays and compares what they leave there with
 * literals. One table pairs each text with the function that shapes it, since these functions work
 * in place. The other tests cover splitting, cutting into tokens and comparing.
 */
#include "corekit/c_string.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, ShapesTextsInPlace) {
  const struct {
    const char* before;
    void (*shape)(char*);
    const char* after;
  } cases[] = {
      {"\t a \n", TQStrTrimLeft, "a \n"},
      {"\t a \n", TQStrTrimRight, "\t a"},
      {"   ", TQStrTrimRightSpaces, " "},
      {" \ta b ", TQStrTrimSpaces, "\ta b"},
      {"a\xE9z", TQStrUpperAscii, "A\xE9Z"},
      {"a \tb\r\n", [](char* text) { EXPECT_EQ(TQStrRemoveBlanks(text), text + 6); }, "ab"},
      {" ab", [](char* text) { TQStrAlignLeft(text, 4); }, "ab  "},
      {"ab ", [](char* text) { TQStrAlignRight(text, 4); }, "  ab"},
      {"abcde", [](char* text) { TQStrAlignRight(text, 4); }, "abcde"},
      {" ab", [](char* text) { TQStrCenter(text, 7); }, "  ab   "},
      {"abcde", [](char* text) { TQStrCenter(text, 4); }, "abcd"},
      {"ab", [](char* text) { TQStrSetWidth(text, -1); }, ""},
      {"abc", [](char* text) { TQStrFill(text, '-', 2); }, "--"},
      {"b", [](char* text) { TQStrJoin(text, "a", text, "c", nullptr, "d"); }, "abc"},
      {"a\xE9", [](char* text) { TQStrRev(TQStrUpr(TQStrCat(text, "c"))); }, "C\xC9\x41"},
  };
  for (const auto& [before, shape, after] : cases) {
    char text[16];
    shape(TQStrCpy(text, before));
    EXPECT_STREQ(text, after);
  }
}

TEST(CString, SplitsAtTheFirstSeparator) {
  char head[4];
  // The room of 3 counts the closing NUL, so only "ke" of "key" fits, while the answer still
  // starts right after the first separator.
  EXPECT_STREQ(TQStrSplitAt("key=a=b", '=', head, 3), "a=b");
  EXPECT_STREQ(head, "ke");
  EXPECT_STREQ(TQStrSplitAt("key=", '=', nullptr, 9), "");
  EXPECT_EQ(TQStrSplitAt(nullptr, '=', head, sizeof head), nullptr);
  EXPECT_STREQ(head, "");
}

TEST(CString, CutsTokens) {
  char text[] = ",a,;b,";
  EXPECT_STREQ(TQStrTok(text, ",;"), "a");
  // Null continues where the last call stopped. The run ",;" counts as one separator, so no empty
  // token comes between "a" and "b".
  EXPECT_STREQ(TQStrTok(nullptr, ",;"), "b");
  EXPECT_EQ(TQStrTok(nullptr, ",;"), nullptr);
  EXPECT_EQ(TQStrTok(nullptr, ",;"), nullptr);
}

TEST(CString, ComparesMemoryByBytesAndTextsByTheAlphabet) {
  // Bytes compare as unsigned: 0x80 is 128 here and comes after 1, where a signed char would be
  // -128.
  EXPECT_EQ(TQMemCompare("\x80", "\x01", 1), 1);
  EXPECT_EQ(TQMemCompare(nullptr, nullptr, 0), 0);
  EXPECT_EQ(TQStrCmp("a", "B"), -1);
  EXPECT_EQ(TQStrICmp(nullptr, ""), 0);
}

}  // namespace
