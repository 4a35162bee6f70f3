/*
 * Checks how numbered texts are loaded from UTF-8 files into the code page, how problems are
 * reported and how the tables that are held are searched together. LoadText writes a file into the
 * sandbox and loads it from there.
 */
#include "os/string_table.h"

#include <gmock/gmock.h>

#include "support/failing_file_calls.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

using test::SandboxPath;

std::shared_ptr<const StringTable> LoadText(const char* name, std::string_view text, std::string* problem = nullptr) {
  test::WriteFile(SandboxPath(name), text);
  return StringTable::Load(SandboxPath(name), problem);
}

TEST(StringTable, ReadsTextsIntoTheCodePage) {
  // The file has a byte order mark, both kinds of line end and no newline at its end. Only the
  // first equals sign divides a line, and outer blanks survive only inside quotes.
  const auto table =
      LoadText("a", "\xEF\xBB\xBF# Comment\r\n\r\n1 = caf\u00e9 = \u20ac \r\n2=\" a\\tb\\n\\\\\\\" \"\n65535 =");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Find(1), "caf\xE9 = \x80");
  EXPECT_EQ(table->Find(2), " a\tb\n\\\" ");
  EXPECT_EQ(table->Find(65535), "");
  EXPECT_EQ(table->Find(3), std::nullopt);
}

TEST(StringTable, NamesTheLineThatIsWrong) {
  // In turn: no number, no equals sign, a number above 65535, a negative one, a repeated one, an
  // unknown escape, an unfinished escape and a letter that the code page lacks.
  for (const std::string line : {"= x", "2 x", "65536 = x", "-2 = x", "1 = again", "2 = \\q", "2 = \\", "2 = \u03a9"}) {
    std::string problem;
    EXPECT_FALSE(LoadText("a", "1 = one\n" + line, &problem)) << line;
    EXPECT_THAT(problem, testing::StartsWith(SandboxPath("a:2: ")));
  }
  EXPECT_FALSE(StringTable::Load(SandboxPath("missing")));
  EXPECT_FALSE(StringTable::Load(SandboxPath()));
}

TEST(StringTable, SaysWhenTheFileCannotBeRead) {
  test::WriteFile(SandboxPath("a"), "1 = one\n");
  std::string problem;
  {
    const test::FailingFileCalls failing_read(FileCall::Read, 1);
    EXPECT_FALSE(StringTable::Load(SandboxPath("a"), &problem));
  }
  EXPECT_EQ(problem, SandboxPath("a: cannot be read: ") + make_error_code(std::errc::io_error).message());
  EXPECT_EQ(StringTable::Load(SandboxPath("a"))->Find(1), "one");
}

TEST(StringTable, SearchesTheTablesThatAreHeldLatestFirst) {
  const auto older = LoadText("older", "1 = old\n2 = only");
  auto newer = LoadText("newer", "1 = new");
  // Loading a table that is still held gives the same object, and does not make it the latest: 1
  // is still found in `newer`.
  EXPECT_EQ(StringTable::Load(SandboxPath("older")), older);
  EXPECT_EQ(StringTable::FindInAny(1), "new");
  EXPECT_EQ(StringTable::FindInAny(2), "only");
  newer.reset();
  EXPECT_EQ(StringTable::FindInAny(1), "old");
}

}  // namespace
}  // namespace tq::os
