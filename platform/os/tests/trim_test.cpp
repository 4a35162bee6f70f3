/*
 * Checks that trimming takes away just the characters of the given set, and that a set of one
 * character gives the same result as a longer set.
 */
#include "os/trim.h"

#include <gtest/gtest.h>

namespace tq::os {
namespace {

TEST(Trim, TakesOneCharacterAsASetOfOne) {
  const struct {
    std::string_view text;
    std::string_view left;
    std::string_view right;
    std::string_view both;
  } cases[] = {{"", "", "", ""},
               {"   ", "", "", ""},
               {"a", "a", "a", "a"},
               {"  a b ", "a b ", "  a b", "a b"},
               {"\t a \t", "\t a \t", "\t a \t", "\t a \t"}};
  for (const auto& [text, left, right, both] : cases) {
    EXPECT_EQ(TrimLeft(text, " "), left) << '"' << text << '"';
    EXPECT_EQ(TrimRight(text, " "), right) << '"' << text << '"';
    EXPECT_EQ(Trim(text, " "), both) << '"' << text << '"';
    // A set that holds the character twice is searched as a set.
    EXPECT_EQ(Trim(text, "  "), both) << '"' << text << '"';
    // Compares addresses, not texts: even the empty result for a text of three spaces has to point
    // to the same place whichever way it was searched.
    EXPECT_EQ(Trim(text, " ").data(), Trim(text, "  ").data());
  }
  EXPECT_EQ(Trim("\t a \r\n", kWhiteSpace), "a");
}

}  // namespace
}  // namespace tq::os
