/*
 * Checks that a text is sought first in loaded string tables, then among the library's own, and
 * that one found nowhere is empty.
 */
#include "utilkit/library_texts.h"

#include <gtest/gtest.h>

#include "os/string_table.h"
#include "support/sandbox.h"

namespace {

// Enumerators count on from 15900, so Missing is 15902, which the sample doesn't define.
enum class Text : uint16_t { Day = 1022, Plain = 15900, CannotOpen, Missing };

TEST(LibraryTexts, FindALoadedComponentsTextsBeforeTheLibrarysOwnAndFillThem) {
  const std::string path = tq::test::SandboxPath("sample.strings");
  tq::test::WriteFile(path, "1022 = day\n15900 = Plain\n15901 = Cannot open %s.\n");
  constexpr TQLibraryTexts<Text> kTexts{"utilkit"};
  EXPECT_EQ(kTexts.Load(Text::Day), "d");
  {
    // The table counts only while this object lives; after the block Plain is gone.
    const auto component = tq::os::StringTable::Load(path);
    EXPECT_EQ(kTexts.Load(Text::Day), "day");
    EXPECT_EQ(kTexts.Load(Text::CannotOpen), "Cannot open %s.");
    EXPECT_EQ(kTexts.Format(Text::CannotOpen, TQString("a.lov")), "Cannot open a.lov.");
    EXPECT_EQ(kTexts.FormatForWindow(Text::CannotOpen, TQString("a.lov")), "Cannot open a.lov.");
    EXPECT_EQ(kTexts.LoadForWindow(Text::Plain), "Plain");
    EXPECT_EQ(kTexts.Format(Text::Missing, TQString("a.lov")), "");
  }
  EXPECT_EQ(kTexts.Load(Text::Plain), "");
}

}  // namespace
