#include "corekit/regexp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Status = TQRegExp::Status;

// The text with its match in angle brackets, or "" when there is none.
std::string Marked(const char* pattern, std::string_view text) {
  const auto match = TQRegExp(pattern).Match(text);
  if (!match) return "";
  const size_t start = match->data() - text.data();
  return std::string(text).insert(start + match->size(), ">").insert(start, "<");
}

TEST(RegExp, FindsTheLeftmostMatch) {
  const char* const cases[][3] = {
      {"b+", "abbcb", "a<bb>cb"},
      {"a*ab", "caaab", "c<aaab>"},
      {"a*", "bbb", "<>bbb"},
      {"a.*b", "axbyb", "<axb>yb"},
      {"a.+b", "abbb", "<abb>b"},
      {"b.*", "abcd", "a<bcd>"},
      {"ab?c", "ac", "<ac>"},
      {"ab?b", "ab", ""},
      {"^b", "ab", ""},
      {"^a.$", "ab", "<ab>"},
      {"x$y", "x$y", "<x$y>"},
      {"a^", "a^", "<a^>"},
      {"(a|b)", "a(a|b)", "a<(a|b)>"},
      {"[a]*$", "bb", "bb<>"},
      {"a*$", "bb", ""},
      {"a*$", "bba", "bb<a>"},
      {"a.*$", "ab", ""},
      {"^$", "", "<>"},
      {"a*", "", ""},
      {"\\.\\\\\\", ".\\\\", "<.\\\\>"},
      {"\\S\\t\\x411\\1011\\^a", " \tA1A1\x01", "< \tA1A1\x01>"},
  };
  for (const auto& [pattern, text, marked] : cases) EXPECT_EQ(Marked(pattern, text), marked) << pattern;
}

TEST(RegExp, BuildsClasses) {
  const char* const cases[][2] = {
      {"[a-d]", "abcd"}, {"[d-a]", "bcd"},    {"[a-c-e]", "abce"},          {"[-a]", "-a"},
      {"[a-]", "-a"},    {"[\\]\\n]", "\n]"}, {"[^\\1-\\xFD]", "\xFE\xFF"}, {"[\\xFE-\\xFF-\\xFF]", "\xFE\xFF"},
      {"[]", ""}};
  for (const auto& [pattern, expected] : cases) {
    std::string members;
    for (char c = 1; c != 0; ++c) {
      if (TQRegExp(pattern).Match({&c, 1})) members += c;
    }
    EXPECT_EQ(members, expected) << pattern;
  }
}

TEST(RegExp, APatternThatDoesNotCompileMatchesNothing) {
  const std::pair<std::string, Status> cases[] = {{"", Status::NoPattern},
                                                  {"*a", Status::NoPattern},
                                                  {"^*", Status::BadPattern},
                                                  {"a*?", Status::BadPattern},
                                                  {"[a-", Status::BadPattern},
                                                  {"[a\\", Status::BadPattern},
                                                  {std::string(256, 'a'), Status::BadPattern},
                                                  {std::string(239, 'a') + "[a]", Status::BadPattern}};
  for (const auto& [pattern, status] : cases) {
    TQRegExp compiled("a");
    compiled.Compile(pattern.c_str());
    EXPECT_EQ(compiled.GetStatus(), status) << pattern;
    EXPECT_FALSE(compiled.Match(std::string(300, 'a')));
  }
  EXPECT_EQ(TQRegExp(std::string(255, 'a').c_str()).GetStatus(), Status::Compiled);
}

TEST(RegExp, WorksOnACallersTable) {
  uint16_t table[4];
  EXPECT_EQ(TQCompileExpression("b+$", nullptr, 4), TQCompileResult::NoTable);
  EXPECT_EQ(TQCompileExpression("b+$", table, 3), TQCompileResult::BadPattern);
  ASSERT_EQ(TQCompileExpression("b+$", table, 4), TQCompileResult::Compiled);
  const char* start = nullptr;
  EXPECT_STREQ(TQMatchExpression("abbc", 3, table, &start), "c");
  EXPECT_STREQ(start, "bbc");
}

TEST(RegExp, DoesNotBacktrackForEver) {
  const std::string as(65535, 'a');
  std::string repeated_runs;
  std::string runs_apart;
  for (int i = 0; i < 40; ++i) repeated_runs += "=*.*";
  for (int i = 0; i < 200; ++i) runs_apart += "=x";
  const std::pair<std::string, std::string> cases[] = {
      {"a*a*a*a*a*a*a*a*b", as}, {".*a.*a.*a.*a.*b", as}, {"a+.*[ab]*a?a+.+b", as}, {repeated_runs + "%", runs_apart}};
  for (const auto& [pattern, text] : cases) EXPECT_FALSE(TQRegExp(pattern.c_str()).Match(text)) << pattern;
}

}  // namespace
