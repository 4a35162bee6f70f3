/*
 * Checks how the names of network layers, databases and drivers lead to data files and their
 * settings. The fixture writes data files for two of its three layers, and driver.stq, which holds
 * display names, databases and aliases. Broken has no data file, so it is absent from the lists
 * and serves the failure cases. Lookups see a rewritten file at once, so a test may change one
 * midway.
 */
#include "sqlprofile/drivers.h"

#include "corekit/array.h"
#include "corekit/list.h"
#include "profile_fixture.h"
#include "sqlprofile/key_file_map.h"
#include "support/recorded_trace.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Drivers : public ProfileTest {
 protected:
  Drivers() {
    Write(
        "one.stq",
        "[DEFAULTS]\r\nDriverLevel=3\r\nSQL Parameter File=plain\r\n[SQL Syntax]\r\nBig 7=seven\r\n;Old=x\r\nSmall=\r\n"
        "[Big 7]\r\nDriverLevel = 9\r\nSQL Parameter File = big\r\nSQL External File=outside\r\n");
    Write("two.stq", "[DEFAULTS]\n");
    // An underscore in a key stands for a space, as in Old_name for "Old name". The alias of Two
    // goes unused, because a layer of that name exists.
    Write("driver.stq",
          "[drivers]\nNet*8.0_One=First,Big 7,8\nTwo=Second\n"
          "[alias]\nTwo=Broken\nOld_name=Gone,Two,Broken\nLost=Gone,Also gone\n");
  }

  static std::vector<std::string> Layers(uint16_t mask) {
    TQListTQString layers;
    EXPECT_TRUE(TQSqlProfile_GetNetworkLayers(layers, mask).IsSuccess());
    return Texts(layers);
  }

  TQString first_, second_;
};

TEST_F(Drivers, ResolveNamesAndAliases) {
  const struct {
    const char* name;
    bool resolves;
    const char* layer;
  } cases[] = {{"Two", true, "Two"}, {"Old name", true, "Two"}, {"Lost", false, "Also gone"}, {"two", false, "before"}};
  // "Old name" passes over Gone and stops at Two, the first that exists. Lost finds none and is
  // left with its last candidate, while two, which has no alias, leaves the output alone.
  for (const auto& [name, resolves, expected] : cases) {
    TQString layer = "before";
    EXPECT_EQ(TQSqlProfile_ResolveLayer(name, layer).IsSuccess(), resolves) << name;
    EXPECT_STREQ(layer, expected);
  }
}

TEST_F(Drivers, AreListedByLevelAndSeeChangesToTheirFiles) {
  EXPECT_THAT(Layers(3), ElementsAre("Net*8.0 One", "Two"));
  // A level must contain the whole mask, and 3 lacks bits of 31. Two sets no level, and its
  // default covers 31 but not 32.
  EXPECT_THAT(Layers(31), ElementsAre("Two"));
  EXPECT_THAT(Layers(32), ElementsAre());
  Write("two.stq", "[DEFAULTS]\nDriverLevel=32\n");
  EXPECT_THAT(Layers(32), ElementsAre("Two"));

  TQListTQString names;
  // Each call appends to the list. Mask 8 adds Big 7, whose own level is 9; mask 2 adds Small,
  // which falls back on the default 3; mask 1 adds both.
  for (const uint16_t mask : {8, 2, 1}) EXPECT_TRUE(TQSqlProfile_GetRdbmsNames("Net*8.0 One", names, mask).IsSuccess());
  EXPECT_THAT(Texts(names), ElementsAre("Big 7", "Small", "Big 7", "Small"));
}

TEST_F(Drivers, HaveTheNamesOfTheLanguage) {
  TQArrayTQString layers, display_names, databases;
  ASSERT_TRUE(TQSqlProfile_ListDrivers(layers, display_names, databases, 1).IsSuccess());
  EXPECT_THAT(Texts(display_names), ElementsAre("First", "Second"));
  EXPECT_THAT(Texts(databases), ElementsAre("Big 7,8", ""));

  EXPECT_TRUE(TQSqlProfile_FindDriver("First", first_, second_).IsSuccess());
  // A failed search leaves the results of the one before.
  EXPECT_FALSE(TQSqlProfile_FindDriver("first", first_, second_).IsSuccess());
  EXPECT_STREQ(first_ + '|' + second_, "Net*8.0 One|Big 7,8");
  TQSqlProfile_SplitDriver("Broken", first_, second_);
  EXPECT_STREQ(first_ + '|' + second_, "Broken|");
}

TEST_F(Drivers, NameTheFilesOfADatabaseAndTraceWhatIsMissing) {
  const RecordedTrace trace(TraceModule::SqlHub);
  TQDirectory directory;
  EXPECT_TRUE(TQSqlProfile_GetSqlParameterFile("Net*8.0 One", "Big 7", directory, first_).IsSuccess());
  EXPECT_TRUE(TQSqlProfile_GetSqlParameterFile("Net*8.0 One", "Small", directory, second_).IsSuccess());
  EXPECT_STREQ(first_ + '|' + second_, "big|plain");
  EXPECT_TRUE(TQSqlProfile_GetSqlExternalFile("Net*8.0 One", "Big 7", directory, first_).IsSuccess());
  // The database name is matched as a pattern here, so B.g [0-9] finds Big 7.
  EXPECT_TRUE(TQSqlProfile_GetSqlSyntaxValue("Net*8.0 One", "B.g [0-9]", second_).IsSuccess());
  EXPECT_STREQ(first_ + '|' + second_, "outside|seven");

  TQListTQString names;
  // "Old name" resolves to Two, whose file names neither. The first trace line keeps the name as
  // given, the second shows the resolved one.
  EXPECT_FALSE(TQSqlProfile_GetSqlParameterFile("Old name", "Big 7", directory, first_).IsSuccess());
  EXPECT_FALSE(TQSqlProfile_GetSqlExternalFile("Old name", "Big 7", directory, first_).IsSuccess());
  EXPECT_FALSE(TQSqlProfile_GetRdbmsNames("Broken", names, 1).IsSuccess());
  for (const char* line : {"parameter file is named for Old name,Big 7", "external file is named for Two,Big 7",
                           "data file of the network layer Broken", "listed for the network layer Broken"}) {
    EXPECT_THAT(trace.Text(), HasSubstr(line));
  }
}

TEST_F(ProfileTest, KeyFileKeepsTheLastValueOfEachKey) {
  // The line without "=" is skipped, the first "=" splits, and blanks around it are kept.
  Write("keys.txt", "a=1\nno key\n b = x=y\na=2\n");
  TQKeyFileMap map;
  EXPECT_TRUE(map.Load(*sandbox_, "keys").IsSuccess());
  ASSERT_EQ(map.GetCount(), 2);
  EXPECT_STREQ(*static_cast<TQString*>(map["a"]), "2");
  EXPECT_STREQ(*static_cast<TQString*>(map[" b "]), " x=y");
  // A missing file counts as success and empties the map.
  EXPECT_TRUE(map.Load(*sandbox_, "missing").IsSuccess());
  EXPECT_TRUE(map.IsEmpty());
}

}  // namespace
}  // namespace tq::test
