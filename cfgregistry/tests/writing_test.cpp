/*
 * Checks that writing a setting keeps the rest of the user's file, and that no failure on the way
 * loses what was there. Tests write a starting text, change one value through the preferences
 * root, and compare the file byte for byte or list its folder. Full disks, failing calls, killed
 * writers and competing processes are brought about by the support helpers.
 */
#include <filesystem>
#include <list>

#include "configuration_fixture.h"
#include "support/child_process.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;
using Writing = ConfigurationFixture;

TEST_F(Writing, AnyNameAndTextSurviveARestart) {
  std::string every_byte;
  // All 256 bytes, so the name and the text hold a zero byte, quotes, backslashes and line breaks,
  // which must be escaped in the file.
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  const TQString odd(every_byte);
  TQRegisterySection section = TQPrf_GetRootSection().CreateSubSection(odd);
  EXPECT_TRUE(section.SetStringValue(odd, odd).IsSuccess());
  // An empty name is valid too, and "a.b" below is one name and not a path of two.
  EXPECT_TRUE(section.SetLongValue("", UINT32_MAX).IsSuccess());
  EXPECT_FALSE(section.CreateSubSection("a.b").IsNull());

  // Starts again, so that what follows is read from the file and not from memory.
  ASSERT_TRUE(ConfigurationInitialisations(1).IsSuccess()) << ConfigurationLastError();
  section = TQPrf_GetRootSection().GetSubSection(odd);
  EXPECT_EQ(Text(section, odd), every_byte);
  EXPECT_EQ(Number(section, ""), UINT32_MAX);
  EXPECT_EQ(Listed(section, &TQRegisterySection::GetSubSectionList), "a.b,");
  // Only the owner may read or write the file.
  EXPECT_EQ(fs::status(UserSettingsPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The name keeps the person's spelling, and a byte order mark, comments and line ends survive. A
// new value goes after the last one of its section, before the blank line. A value that is already
// equal, such as 0x5 for 5, leaves the file untouched. A dotted "Preferences.a" offers no simple
// place, so that text is written anew, sorted by name.
TEST_F(Writing, KeepsWhatAPersonHasWritten) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "[Preferences]\nSize = 5\n"},
      {"# mine\n[preferences]\nSIZE = 'é'  # why\n", "# mine\n[preferences]\nSIZE = 5  # why\n"},
      {"\xEF\xBB\xBFPreferences = {'é' = 1, size = 1}\r\n", "\xEF\xBB\xBFPreferences = {'é' = 1, size = 5}\r\n"},
      {"[Preferences]\nz = [\n 1.5,\n]\n\n# next\n[A]", "[Preferences]\nz = [\n 1.5,\n]\nSize = 5\n\n# next\n[A]\n"},
      {"[Preferences] # none\n[A]\n", "[Preferences] # none\nSize = 5\n[A]\n"},
      {"[Preferences.Sub]\na = 1\n", "[Preferences.Sub]\na = 1\n\n[Preferences]\nSize = 5\n"},
      {"[Preferences]\nsize = 0x5", "[Preferences]\nsize = 0x5"},
      {"Preferences.a = 1\n", "[Preferences]\nSize = 5\na = 1\n"},
  };
  // There is no restart between the cases, so each write has to start from the text now in the
  // file.
  for (const auto& [before, after] : cases) {
    WriteUserSettings(before);
    EXPECT_TRUE(TQPrf_GetRootSection().SetLongValue("Size", 5).IsSuccess()) << before;
    EXPECT_EQ(ReadFile(UserSettingsPath()), after);
  }
}

TEST_F(Writing, NeverTradesASectionForAValue) {
  // The names differ in case from those used below, so the clash must be found without regard to
  // case.
  const std::string text = "[Preferences]\nvalue = 1\n[Preferences.section]\n";
  WriteUserSettings(text);
  EXPECT_FALSE(TQPrf_GetRootSection().SetLongValue("Section", 1));
  EXPECT_TRUE(TQPrf_GetRootSection().CreateSubSection("Value").IsNull());
  EXPECT_EQ(ReadFile(UserSettingsPath()), text);
}

TEST_F(Writing, AFileThatBreaksMeanwhileIsNotOverwritten) {
  TQPrf_GetRootSection().SetLongValue("a", 1);
  WriteUserSettings("[Preferences]\na = ");
  EXPECT_FALSE(TQPrf_GetRootSection().SetLongValue("a", 2));
  EXPECT_THAT(ConfigurationLastError(), testing::StartsWith(UserSettingsPath() + ":2: "));
  EXPECT_EQ(ReadFile(UserSettingsPath()), "[Preferences]\na = ");
  // The last value that was read well stays in use while the file is broken.
  EXPECT_EQ(Number(TQPrf_GetRootSection(), "a"), 1u);
}

TEST_F(Writing, AKilledWriterLeavesTheOldSettingsOrTheNewAndNoLitter) {
  // The long comment makes each version take a while to write, and "Last" at the very end would be
  // missing from a text cut short.
  const std::string comment = "# " + std::string(20'000, '-') + '\n';
  const auto text_of = [&](uint32_t version) {
    return comment + "[Preferences]\nVersion = " + std::to_string(version) + "\nLast = true\n";
  };
  const auto save = [](uint32_t version) {
    return TQPrf_GetRootSection().SetLongValue("Version", version).IsSuccess();
  };
  WriteUserSettings(text_of(1));
  ExpectKillsLeaveWholeVersions(save, [&] {
    const uint32_t version = Number(TQPrf_GetRootSection(), "Version").value_or(0);
    // 0 stands for a text that is no whole version, so a mixture of two versions does not pass as
    // either.
    return ReadFile(UserSettingsPath()) == text_of(version) ? version : 0;
  });
  // One more save after the kills clears away what they left. The lock file is meant to stay.
  EXPECT_TRUE(save(0));
  EXPECT_THAT(ListFiles(fs::path(UserSettingsPath()).parent_path()),
              testing::ElementsAre("settings.toml", "settings.toml.lock"));
}

TEST_F(Writing, AFullDiskIsReportedAndLosesNothing) {
  const std::string text = "[Preferences]\na = 1\n";
  WriteUserSettings(text);
  TQRegisterySection section = TQPrf_GetRootSection();
  bool reported = false;
  {
    // The limit is the size of the present text, and "a = 22" needs one byte more, so no new
    // version fits.
    const FileSizeLimit full(text.size());
    // The outcome is kept in a variable and checked once the limit is lifted.
    reported = !section.SetLongValue("a", 22) && section.CreateSubSection("b").IsNull();
  }
  EXPECT_TRUE(reported);
  EXPECT_THAT(ConfigurationLastError(), testing::StartsWith(UserSettingsPath() + ": "));
  EXPECT_EQ(ReadFile(UserSettingsPath()), text);
  EXPECT_EQ(Number(section, "a"), 1u);
  // The same section can write again as soon as there is room.
  EXPECT_TRUE(section.SetLongValue("a", 22).IsSuccess());
}

TEST_F(Writing, EveryFailingFileCallIsReportedAndLosesNothing) {
  const std::string text = "[Preferences]\na = 1\n";
  TQRegisterySection section = TQPrf_GetRootSection();
  ExpectEachFailingCallReported(
      [&] { WriteUserSettings(text); }, [&] { return section.SetLongValue("a", 22).IsSuccess(); },
      [&](os::FileCall failed) {
        EXPECT_THAT(ConfigurationLastError(), testing::StartsWith(UserSettingsPath()));
        // By then the new file has taken the old one's name.
        EXPECT_EQ(Number(TQPrf_GetRootSection(), "a"), failed == os::FileCall::SyncFolder ? 22u : 1u);
        EXPECT_THAT(ListFiles(fs::path(UserSettingsPath()).parent_path()),
                    testing::ElementsAre("settings.toml", "settings.toml.lock"));
      });
}

TEST_F(Writing, TheNextReadRemovesTheCopyOfAKilledWriterButNotThatOfALiveOne) {
  const std::string text = "[Preferences]\na = 1\n";
  WriteUserSettings(text);
  const std::string folder = fs::path(UserSettingsPath()).parent_path();
  {
    const ChildProcess writer([&](const auto& ready) {
      // Halts the writer at its sync, when its copy is written but has not yet taken the name of
      // the real file.
      const StoppingFileCalls stopping(os::FileCall::Sync, ready);
      return TQPrf_GetRootSection().SetLongValue("a", 2).IsSuccess();
    });
    EXPECT_EQ(Number(TQPrf_GetRootSection(), "a"), 1u);
    // The settings, the lock and the copy of the live writer, which the read just before must
    // leave alone.
    EXPECT_EQ(ListFiles(folder).size(), 3U);
  }
  // This read comes before the listing because it is what removes the copy.
  EXPECT_EQ(Number(TQPrf_GetRootSection(), "a"), 1u);
  EXPECT_THAT(ListFiles(folder), testing::ElementsAre("settings.toml", "settings.toml.lock"));
  EXPECT_EQ(ReadFile(UserSettingsPath()), text);
}

TEST_F(Writing, ProcessesDoNotLoseEachOthersValues) {
  constexpr uint32_t kValues = 10;
  const auto name_of = [](char writer, uint32_t value) { return TQString(writer + std::to_string(value)); };
  TQRegisterySection section = TQPrf_GetRootSection();
  // A list builds each process in place and never moves it when more are added.
  std::list<ChildProcess> writers;
  for (const char writer : {'a', 'b', 'c'}) {
    writers.emplace_back([&](auto ready) {
      ready();
      // The three writers run side by side on one file, each with names of its own, a0 to a9 and
      // so on. A writer that saved only what it had read at the start would wipe out the others'
      // values, and some of the 30 would be missing below.
      for (uint32_t value = 0; value < kValues; ++value) section.SetLongValue(name_of(writer, value), value);
      return true;
    });
  }
  for (ChildProcess& writer : writers) EXPECT_TRUE(writer.Succeeds());
  for (const char writer : {'a', 'b', 'c'}) {
    for (uint32_t value = 0; value < kValues; ++value)
      EXPECT_EQ(Number(TQPrf_GetRootSection(), name_of(writer, value)), value);
  }
}

}  // namespace
}  // namespace tq::test
