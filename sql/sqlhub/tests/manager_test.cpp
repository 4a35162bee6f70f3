/*
 * Tests how managers hand out, share and give up layers, connections, cursors and parameter files,
 * and how they answer questions about the installed drivers. Most tests compare the exact text of
 * driver calls, so both the calls and their order are part of what is fixed here. Handles are
 * counted or looked up in a pool common to all managers, and several tests go on using a pointer
 * after its release to see it refused.
 */
#include "corekit/directory.h"
#include "corekit/list.h"
#include "hub_fixture.h"
#include "os/environment.h"
#include "sqlprofile/drivers.h"
#include "sqlprofile/parameter_file.h"
#include "sqlprofile/sections.h"
#include "support/settings.h"

namespace tq::test {
namespace {

using SqlManager = HubFixture;

TEST_F(SqlManager, SharesALayerBetweenManagersUntilItsLastRelease) {
  TQSqlNetworkLayer* first = nullptr;
  EXPECT_EQ(Calls(manager_->GetNetworkLayer(first, "Recording")), "CreateNetworkLayer(Recording) InitNetworkLayer");
  TQSqlManager other;
  TQSqlNetworkLayer* second = nullptr;
  // The second manager finds the layer that the first one loaded, so the layer now has two uses,
  // one from each.
  EXPECT_EQ(Calls(other.GetNetworkLayer(second, "Recording")), "");
  EXPECT_EQ(first, second);

  EXPECT_EQ(Calls(manager_->ReleaseNetworkLayer(first)), "");
  // This is the last of the two uses, so the driver is freed and then deleted. One release more
  // finds nothing to give up and fails.
  EXPECT_EQ(Calls(other.ReleaseNetworkLayer(second)), "FreeNetworkLayer DeleteNetworkLayer");
  EXPECT_EQ(Calls(other.ReleaseNetworkLayer(second)), " -> failed");
}

TEST_F(SqlManager, SharesALayerUnderItsRealName) {
  // The alias has two candidates. Absent is not installed, so the search goes on to Recording.
  WriteFile(SandboxPath("driver.stq"), "[alias]\nTape = Absent,Recording\n");
  TQDirectory sandbox;
  ASSERT_TRUE(TQSqlProfile_GetDriverDirectory("Recording", sandbox).IsSuccess());
  // The file with the alias is looked for in the language directory, which therefore has to be the
  // sandbox.
  ASSERT_TRUE(TQSetDirectory(sandbox, DirectoryId::Language).IsSuccess());
  TQSqlNetworkLayer* layer = GetLayer("Tape");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetName().View(), "Recording");
  // The pool files the layer under its resolved name, so asking for the alias and for the real
  // name gives one object.
  EXPECT_EQ(GetLayer(), layer);
}

TEST_F(SqlManager, KeepsALayerThatHasConnectionsOrIsToStay) {
  TQSqlNetworkLayer* layer = GetLayer();
  TQSqlConnection* connection = GetConnection();
  // The layer has two uses, one from GetLayer and one taken inside GetConnection. Three releases
  // are more than enough to use them up, yet the connection still holds the layer.
  for (int release = 0; release < 3; ++release) EXPECT_EQ(Calls(manager_->ReleaseNetworkLayer(layer)), "");
  EXPECT_EQ(Calls(manager_->ReleaseConnection(connection)), "DeleteConnection");
  // GetLayer adds a use to the layer that stayed, and with no connection left its release unloads
  // it.
  EXPECT_EQ(Calls(manager_->ReleaseNetworkLayer(GetLayer())), "FreeNetworkLayer DeleteNetworkLayer");

  layer = GetLayer();
  layer->KeepLoaded();
  EXPECT_EQ(Calls(manager_->ReleaseNetworkLayer(layer)), "");
}

TEST_F(SqlManager, SaysOnceWhyALayerCannotBeLoaded) {
  const struct {
    const char* layer;
    const char* failing_entry_point;
    const char* calls;
    std::string message;
  } cases[] = {
      {"Missing", "", "", "The database driver could not be loaded: Missing,nowhere.dll: libnowhere.so is not in "},
      {"Incomplete", "", "",
       "The library is not a complete database driver: Incomplete,utilkit: " + os::GetLibraryFolder() +
           "/libutilkit.so: no entry point SQLHUBWrapper_CreateNetworkLayer"},
      {"Nameless", "", "", ""},
      {"Recording", "CreateNetworkLayer", "CreateNetworkLayer(Recording)", ""},
      {"Recording", "InitNetworkLayer", "CreateNetworkLayer(Recording) InitNetworkLayer DeleteNetworkLayer", ""},
  };
  // A valid pointer to start each case with, so that finding null afterwards proves that the
  // failed load cleared it.
  TQSqlNetworkLayer* const other = GetLayer("Minimal");
  for (const auto& test : cases) {
    // Replaces the whole map, so a failure scripted for one case does not reach the next.
    driver_.results = {{test.failing_entry_point, TQSuccess::Failure()}};
    TQSqlNetworkLayer* layer = other;
    // When InitNetworkLayer fails, the handle it was given is deleted but not freed first, since
    // it was never initialised.
    EXPECT_EQ(Calls(manager_->GetNetworkLayer(layer, test.layer)), std::string(test.calls) + " -> failed");
    EXPECT_EQ(layer, nullptr);

    TQString state;
    TQString text;
    int32_t number = 0;
    EXPECT_EQ(manager_->GetLastMessage(state, text, number).IsSuccess(), !test.message.empty());
    EXPECT_THAT(std::string(text.View()), testing::StartsWith(test.message));
    // Reading a message uses it up, so a second read fails even where the first one succeeded.
    EXPECT_FALSE(manager_->GetLastMessage(state, text, number).IsSuccess());
  }

  // A name that is not known at all leaves the caller's pointer as it was, whereas a known layer
  // that fails to load sets it to null.
  TQSqlNetworkLayer* untouched = other;
  EXPECT_FALSE(manager_->GetNetworkLayer(untouched, "Unknown").IsSuccess());
  EXPECT_EQ(untouched, other);
}

TEST_F(SqlManager, RefusesWhatThePoolDoesNotHold) {
  TQSqlConnection* gone = Connect();
  TQSqlCursor* cursor = GetCursor(gone);
  // Takes the cursor down too, so both pointers now dangle. They may be passed to the pool to be
  // looked up, but not followed.
  Prepare(manager_->ReleaseConnection(gone));

  EXPECT_FALSE(manager_->ReleaseCursor(cursor).IsSuccess());
  EXPECT_FALSE(manager_->ReleaseConnection(gone).IsSuccess());
  // A refused request also sets the result to null, here for a cursor and below for a connection
  // without a layer.
  EXPECT_FALSE(manager_->GetCursor(cursor, gone).IsSuccess());
  EXPECT_EQ(cursor, nullptr);
  EXPECT_FALSE(manager_->GetConnection(gone, "ann", nullptr).IsSuccess());
  EXPECT_EQ(gone, nullptr);
}

TEST_F(SqlManager, TheLastOneTakesEverythingDownFromTheInside) {
  OpenCursor(Connect());
  manager_.reset();
  // Cursors go before their connection, and connections before their layer. Unlike a release of
  // the last use, this way does not call FreeNetworkLayer.
  EXPECT_EQ(driver_.TakeCalls(), "DeleteCursor Disconnect DeleteConnection DeleteNetworkLayer");
}

TEST_F(SqlManager, KeepsAParameterFileForAllWhoHoldIt) {
  const auto get = [&](const char* layer, const char* rdbms = "Sample") {
    TQSqlParameterFile* file = nullptr;
    const bool found = manager_->GetParameterFile(file, rdbms, layer).IsSuccess();
    // Success and a pointer have to go together, for every call made through this helper.
    EXPECT_EQ(found, file != nullptr);
    return file;
  };
  TQSqlParameterFile* first = get("Recording");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(get("Recording", "Unknown"), nullptr);
  EXPECT_EQ(get("Recording"), first);
  // Another layer gives another object even for the same RDBMS, and the first one lives on while
  // it is held.
  TQSqlParameterFile* replacement = get("Minimal");
  EXPECT_NE(replacement, first);

  // The first file was handed out twice, so one release leaves it readable although the call
  // answers with a failure. The second release ends it.
  EXPECT_FALSE(manager_->ReleaseParameterFile(first).IsSuccess());
  EXPECT_EQ(first->GetConcat().View(), "||");
  manager_->ReleaseParameterFile(first);
  manager_->ReleaseParameterFile(nullptr);

  WriteFile(SandboxPath("sample.prm"), "[RDBMS]\n(GENERAL)\nCONCAT = +\n");
  // The file on disk has changed, but the object is still held and is handed out again with the
  // old value. That makes two uses, and only after both are released is the file read anew, giving
  // "+".
  EXPECT_EQ(get("Minimal")->GetConcat().View(), "||");
  manager_->ReleaseParameterFile(replacement);
  manager_->ReleaseParameterFile(replacement);
  EXPECT_EQ(get("Minimal")->GetConcat().View(), "+");
}

TEST_F(SqlManager, AnswersWhatIsInstalled) {
  TQListTQString names;
  // Both calls append to one list, so the loop can look for layers and RDBMS together. The test
  // layers set no level and so have the lowest five bits, which include the 1 asked for.
  EXPECT_TRUE(manager_->GetNetworkLayers(names, 1).IsSuccess());
  EXPECT_TRUE(manager_->GetRdbmsNames("Recording", names, 1).IsSuccess());
  for (const char* name : {"Recording", "Minimal", "Sample"}) EXPECT_TRUE(names.Find(name)) << name;

  TQString text;
  TQDirectory directory;
  // The answer is a base name without an extension, taken from the layer's data file.
  EXPECT_TRUE(manager_->GetSqlExternalFile("Recording", "Sample", directory, text).IsSuccess());
  EXPECT_EQ(text.View(), "extern");
  EXPECT_TRUE(manager_->GetSqlSyntaxValue("Recording", "Sample", text).IsSuccess());
  EXPECT_EQ(text.View(), "A sample");
  EXPECT_TRUE(manager_->GetDriverDescription("Recording", text).IsSuccess());
  EXPECT_EQ(text.View(), "For tests");
}

TEST_F(SqlManager, WritesTheDefaultDrivers) {
  ASSERT_TRUE(manager_->WriteDefaultDrivers().IsSuccess()) << ConfigurationLastError();
  const TQRegisterySection drivers = TQSqlProfile_GetDriversSection();
  const TQRegisterySection syntax = TQSqlProfile_GetSyntaxSection();
  const auto read = [](const TQRegisterySection& parent, const char* section, const char* name) {
    TQString value;
    parent.GetSubSection(section).GetStringValue(name, value);
    return std::string(value.View());
  };
  EXPECT_EQ(read(drivers, "Oracle OCI V7", "Dll Name"), "OCI.DLL");
  EXPECT_EQ(read(drivers, "Sybase DBLIB", "Description"), "Open Client DBLIB");
  EXPECT_EQ(read(syntax, "Oracle 7", "SQL External File"), "oracle7");
  EXPECT_EQ(read(syntax, "SQL Server", "Description"), "SQL System 10");
  // The syntaxes of a driver are nested below its own section, apart from the common syntax
  // section read above.
  EXPECT_FALSE(drivers.GetSubSection("Oracle OCI V7").GetSubSection("SQL Syntax").GetSubSection("Oracle 6").IsNull());
  EXPECT_FALSE(syntax.GetSubSection("System 10").IsNull());

  // With a settings file that cannot be parsed, the defaults are not written and the caller is
  // told.
  WriteFile(UserSettingsPath(), "broken [");
  EXPECT_FALSE(manager_->WriteDefaultDrivers().IsSuccess());
}

}  // namespace
}  // namespace tq::test
