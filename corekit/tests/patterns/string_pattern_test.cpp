#include "corekit/string_pattern.h"

#include <gtest/gtest.h>

#include "corekit/c_string.h"
#include "corekit/charset_table.h"

namespace {

using State = TQStringPattern::State;

class StringPattern : public testing::Test {
 protected:
  StringPattern() {
    for (char c = 'a'; c <= 'z'; ++c) upper_case_.SetAt(c, MakeCharUpper(c));
  }

  static int Find(const TQStringPattern& searcher, const TQString& text, const TQString& needle) {
    const TQSubString found = text.FindMatch(needle, searcher);
    return found.IsNull() ? -1 : found.GetStartOffset();
  }

  TQCharsetTable upper_case_;
};

TEST_F(StringPattern, ComparesThroughTheTable) {
  TQStringPattern searcher(&upper_case_);
  EXPECT_EQ(Find(searcher, "xABab", "ab"), 1);
  EXPECT_EQ(Find(searcher, "xAB", ""), -1);
  const TQString long_tail('a', 255);
  EXPECT_EQ(Find(searcher, "c" + long_tail + "B" + long_tail, "b" + long_tail), 256);
  searcher.DropTable();
  EXPECT_EQ(Find(searcher, "xABab", "ab"), 3);
}

TEST_F(StringPattern, SearchesFields) {
  TQStringPattern searcher(TQString(", *"));
  EXPECT_EQ(Find(searcher, "ab,Bc, b", "b"), 7);
  EXPECT_EQ(Find(searcher, "b", "b"), -1);
  searcher.UseTable(&upper_case_);
  EXPECT_EQ(Find(searcher, "ab,Bc, b", "b"), 3);
}

TEST_F(StringPattern, FindsNothingWhileASideIsUnusable) {
  TQStringPattern searcher(nullptr, "[");
  EXPECT_EQ(searcher.GetState(), State::BothUnusable);
  searcher.DropSeparatorOnly();
  EXPECT_EQ(searcher.GetState(), State::TableUnusable);
  searcher.DropTableOnly();
  EXPECT_EQ(Find(searcher, "a", "a"), -1);
  searcher.UseTable(&upper_case_);
  EXPECT_EQ(Find(searcher, "a", "a"), 0);
  searcher.UseSeparator("*");
  EXPECT_EQ(searcher.GetState(), State::SeparatorUnusable);
}

TEST_F(StringPattern, CapitalizesTheWordsBetweenSeparators) {
  const char* const cases[][3] = {
      {"[_-]+", "net__sales-total", "Net Sales Total"}, {"_*", "net_sales", "Net Sales"}, {"_", "net", "net"}};
  for (const auto& [separator, before, after] : cases) {
    TQString text(before);
    TQCapitalizeWords(separator, text);
    EXPECT_EQ(text, after);
  }
}

}  // namespace
