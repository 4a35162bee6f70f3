/*
 * Checks what sections return for given TOML files: how values convert, how the shipped files,
 * plug-in drop-ins and the user's file are merged, and how broken files are reported. A test
 * writes its files first and then reads through a root section, or calls
 * ConfigurationInitialisations again to load files it has changed. The last test is about files
 * with a language suffix and needs no configuration.
 */
#include <filesystem>

#include "cfgregistry/language_file.h"
#include "configuration_fixture.h"
#include "corekit/directory.h"
#include "corekit/language.h"
#include "os/environment.h"
#include "support/started_base.h"

namespace tq::test {
namespace {

using std::nullopt;
using testing::HasSubstr;
using testing::StartsWith;
using Reading = ConfigurationFixture;

TEST_F(Reading, ValuesHaveTypesAndNamesIgnoreCase) {
  // Quotes the text and ends the line, so the two long values lie just at the limit and one
  // character over it.
  const auto text_of_length = [](size_t length) { return '"' + std::string(length, 'x') + "\"\n"; };
  WriteUserSettings(R"([configuration."Été"]
number = 4294967295
minus = -1
flag = true
text = "Müller €"
huge = 4294967296
foreign = "Ω"
mixed = ["a", 1]
lone = "a"
)" + ("longest = " + text_of_length(TQString::kMaxLength)) +
                    ("longer = " + text_of_length(TQString::kMaxLength + 1)));
  // In code page 1252 this is "éTÉ", which matches the file's "Été" only if case is ignored beyond
  // ASCII too.
  const TQRegisterySection section = TQCfg_GetRootSection().GetSubSection("\xE9T\xC9");
  EXPECT_EQ(Number(section, "NUMBER"), UINT32_MAX);
  // -1 wraps to 4294967295, the largest number that fits. The value "huge" is one more than that
  // and reads as nothing.
  EXPECT_EQ(Number(section, "minus"), UINT32_MAX);
  EXPECT_EQ(Number(section, "flag"), 1u);
  // The UTF-8 of the file comes back as single bytes: FC for ü and 80 for €.
  EXPECT_EQ(Text(section, "text"), "M\xFCller \x80");
  EXPECT_EQ(Text(section, "longest").value_or("").size(), TQString::kMaxLength);
  for (const char* name : {"text", "huge", "absent"}) EXPECT_EQ(Number(section, name), nullopt) << name;
  // One item that is not a string spoils the whole list, and a single string does not count as a
  // list of one.
  for (const char* name : {"mixed", "lone"}) {
    EXPECT_EQ(Listed(section, &TQRegisterySection::GetListStringValue, name), "") << name;
  }
  // "foreign" must come last, because the next check expects the error it leaves: Ω has no place
  // in code page 1252, and the value is on the seventh line, counting the header as the first.
  for (const char* name : {"number", "absent", "longer", "foreign"}) EXPECT_EQ(Text(section, name), nullopt) << name;
  EXPECT_THAT(ConfigurationLastError(), StartsWith(UserSettingsPath() + ":7: "));
}

TEST_F(Reading, ANullSectionHasNothingAndTakesNothing) {
  TQRegisterySection section = TQCfg_GetRootSection().GetSubSection("absent");
  // A null section can be asked for further sections without a check at each step; the answers are
  // null again.
  EXPECT_TRUE(section.IsNull() && section.GetSubSection("a").IsNull() && section.CreateSubSection("a").IsNull());
  EXPECT_FALSE(section.SetLongValue("a", 1));
  EXPECT_EQ(Number(section, "a"), nullopt);
  EXPECT_EQ(Listed(section, &TQRegisterySection::GetFieldList), "");
}

TEST_F(Reading, ShippedFilesAreMergedInTheirOrderUnderTheUsers) {
  const ScopedDefaults defaults("[Configuration]\nz = 1\ny = 1\nlines = ['b']\nown = ['x']\n[Configuration.Zeta]");
  defaults.AddFile("10.toml", "[CONFIGURATION]\nY = 2\nx = 2\nlines = ['a', 'c']\n[CONFIGURATION.Alpha]");
  // This text is not TOML, so the start would fail if a name that merely contains ".toml" were
  // read.
  defaults.AddFile("20.toml~", "an editor's copy");
  WriteUserSettings("[Configuration]\nw = 3\nX = 3\nown = ['mine']\n[Configuration.Mine]\n[Configuration.ZETA]");

  const TQRegisterySection root = TQCfg_GetRootSection();
  // z is only in the first file, y is 1 there and then 2 in "10.toml", and x goes from 2 to the
  // user's 3, although written as X.
  EXPECT_THAT((std::vector{Number(root, "z"), Number(root, "y"), Number(root, "x")}), testing::ElementsAre(1u, 2u, 3u));
  // Lists of the shipped files are joined, 'b' and then 'a', 'c'. The user's list replaces what
  // was shipped, so 'x' is gone from "own".
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetListStringValue, "lines"), "b,a,c,");
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetListStringValue, "own"), "mine,");
  // Names stand where they first appeared and keep that first spelling: the user's ZETA adds no
  // second section, and only w is new.
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetFieldList), "z,y,lines,own,x,w,");
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetSubSectionList), "Zeta,Alpha,Mine,");
}

// Two plug-in prefixes, whose drop-ins lie in lib/tqkernel/config/.
class DropIns : public ConfigurationFixture {
 protected:
  static void AddDropIn(const char* prefix, const std::string& name, std::string_view toml) {
    WriteFile(SandboxPath(prefix) + "/lib/tqkernel/config/" + name, toml);
  }

  const ScopedDefaults defaults_{"[Configuration]\nlines = ['kernel']\nlevel = 1\n"};
  // "one" stands before "two" in the path, yet the tests below show that file names decide the
  // order.
  const ScopedVariable plugin_path_{"TQ_PLUGIN_PATH", (SandboxPath("one") + ':' + SandboxPath("two")).c_str()};
};

// "50.toml" comes before "60.toml" although it lies in the second prefix, and at equal names the
// shipped file goes before the plug-in's. The item from "40.toml" is last all the same, because
// "lines+" is added after the lists given whole.
TEST_F(DropIns, AreJoinedWithTheShippedFilesInTheOrderOfTheirNames) {
  defaults_.AddFile("50.toml", "[Configuration]\nlines = ['shipped 50']");
  AddDropIn("one", "60.toml", "[Configuration]\nlines = ['one 60']\nlevel = 6");
  AddDropIn("two", "50.toml", "[Configuration]\nlines = ['two 50']\nhere = 'data'");
  AddDropIn("two", "40.toml", "[Configuration]\n\"lines+\" = ['two 40, added']");
  // A directory value is only given for a folder that exists, so it is made before the read.
  std::filesystem::create_directories(SandboxPath("two/lib/tqkernel/data"));

  const TQRegisterySection root = TQCfg_GetRootSection();
  TQListTQString lines;
  std::vector<TQSettingSource> sources;
  ASSERT_TRUE(root.GetListStringSources("lines", lines, sources));
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetListStringValue, "lines"),
            "kernel,shipped 50,two 50,one 60,two 40, added,");
  // The sources run parallel to the lines: index 1 belongs to 'shipped 50' and index 2 to 'two
  // 50'. The comma in 'two 40, added' is part of one item, which makes five in all.
  ASSERT_EQ(sources.size(), 5u);
  EXPECT_FALSE(sources[1].is_plugin);
  EXPECT_EQ(sources[1].file, SandboxPath("defaults/50.toml"));
  EXPECT_TRUE(sources[2].is_plugin);
  EXPECT_EQ(sources[2].file, SandboxPath("two/lib/tqkernel/config/50.toml"));
  EXPECT_EQ(Number(root, "level"), 6u);
  EXPECT_EQ(Listed(root, &TQRegisterySection::GetFieldList), "lines,level,here,");

  // A relative directory starts at the plug-in's own folder.
  TQDirectory here;
  ASSERT_TRUE(root.GetTQDirectoryValue("here", here));
  EXPECT_EQ(here.GetFileDescriptor().FullPath().View(), SandboxPath("two/lib/tqkernel/data"));
}

// Application 3 only adds, so its item follows the default list and the default addition.
// Application 4 gives a list of its own, which hides the default section's list together with the
// addition to it.
TEST_F(DropIns, AddToAListThatTheUserOrAnApplicationGivesWhole) {
  AddDropIn("one", "50.toml",
            "[Applications.Default]\n\"lines+\" = ['plug-in']\n[Applications.3]\n\"lines+\" = ['3 only']");
  defaults_.AddFile("10.toml", "[Applications.Default]\nlines = ['kernel']\n[Applications.4]\nlines = ['4 alone']");
  const auto lines_of = [](uint16_t application) {
    // Loads the files again for this application, so the later call also sees the user's file
    // written in between.
    ConfigurationInitialisations(application);
    return Listed(TQCfg_GetApplicationSection(), &TQRegisterySection::GetListStringValue, "lines");
  };
  EXPECT_EQ(lines_of(1), "kernel,plug-in,");
  EXPECT_EQ(lines_of(3), "kernel,plug-in,3 only,");
  EXPECT_EQ(lines_of(4), "4 alone,");

  WriteUserSettings("[Applications.Default]\nlines = ['mine']\n\"LINES+\" = ['mine, added']");
  // The user's list replaces 'kernel' but not the plug-in's addition, and the user's own addition
  // comes after that.
  EXPECT_EQ(lines_of(1), "mine,plug-in,mine, added,");
}

TEST_F(DropIns, OneThatIsNotTomlIsLeftOutWithALineThatNamesIt) {
  AddDropIn("one", "50.toml", "[Configuration]\nlines = ['one']");
  AddDropIn("two", "50.toml", "[Configuration]\nlines = [");
  // The line is written during the start, so capturing has to begin before it.
  testing::internal::CaptureStderr();
  // A broken drop-in costs only its own settings: the start succeeds and the other plug-in's 'one'
  // is still in the list.
  EXPECT_TRUE(ConfigurationInitialisations(1));
  EXPECT_EQ(Listed(TQCfg_GetRootSection(), &TQRegisterySection::GetListStringValue, "lines"), "kernel,one,");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex(SandboxPath("two/lib/tqkernel/config/50.toml") +
                                    ":2: .* \\(this plug-in's settings are left out\\)\n"));
}

TEST_F(Reading, ABrokenFileStopsTheStartAndIsReportedWithItsLine) {
  // Each of these becomes the third line of the file, which the expected ":3: " relies on. Some
  // are bad TOML, while "A = 2" parses and is refused only because it differs from "a" in nothing
  // but case, and "Ω" because the code page lacks it.
  for (const char* line :
       {"b = ", "[unclosed", "a = 2", "A = 2", "\"Ω\" = 1", "b = \"\xFF\"", "é = 1", "[ = 1", "b = [}"}) {
    WriteUserSettings(std::string("[Configuration]\na = 1\n") + line + "\n");
    EXPECT_FALSE(ConfigurationInitialisations(1)) << line;
    EXPECT_THAT(ConfigurationLastError(), StartsWith(UserSettingsPath() + ":3: ")) << line;
    EXPECT_TRUE(TQCfg_GetRootSection().IsNull());
  }
  // The user's file is emptied so that the only error left is in the defaults, on their second
  // line.
  WriteUserSettings("");
  const ScopedDefaults defaults("\n=");
  EXPECT_FALSE(ConfigurationInitialisations(1));
  EXPECT_THAT(ConfigurationLastError(), HasSubstr("00.toml:2: "));
}

TEST_F(Reading, ADirectoryIsAbsoluteOrBesideTheLibraries) {
  std::filesystem::create_directory(SandboxPath("Ω"));
  // The relative "config" is found in the library folder, and "nowhere" gives an empty path as
  // there is no such folder. Ω is no obstacle here, though a string value with it cannot be read.
  WriteUserSettings("[Configuration]\nshipped = 'config'\nmissing = 'nowhere'\nown = '" + SandboxPath("Ω") + "'");
  const auto path_of = [](const char* name) {
    TQDirectory directory;
    TQCfg_GetRootSection().GetTQDirectoryValue(name, directory);
    return std::string(directory.GetFileDescriptor().FullPath().View());
  };
  EXPECT_EQ(path_of("shipped"), os::GetLibraryFolder() + "/config");
  EXPECT_EQ(path_of("own"), SandboxPath("Ω"));
  EXPECT_EQ(path_of("missing"), "");
}

TEST(LanguageFile, IsTheTranslatedOneOrElseThePlainOne) {
  const StartedBase base;
  TQGetCurrLang()->SetSuffix("fr");
  // "both" has a plain and a French file, "plain" only the plain one, so the three look-ups cover
  // the suffix, the fallback and no file at all.
  for (const char* name : {"both.prm", "bothfr.prm", "plain.prm"}) WriteFile(SandboxPath(name), "");
  const TQString folder(SandboxPath());
  const TQDirectory directory(TQFileDescriptor("", FileKind::None, TQFileLocation(folder, folder)));
  const auto find = [&](const char* name) -> std::string {
    // The caller owns the descriptor that is found, and null stands for none.
    const std::unique_ptr<TQFileDescriptor> file(TQ_GetFileDescFromCurrLang(name, FileKind::SqlParameters, directory));
    return file ? file->GetName() : "none";
  };
  EXPECT_EQ(find("both"), "bothfr");
  EXPECT_EQ(find("plain"), "plain");
  EXPECT_EQ(find("absent"), "none");
}

}  // namespace
}  // namespace tq::test
