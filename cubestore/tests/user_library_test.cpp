/*
 * Checks how functions from shared libraries join the built-in ones, be it from the user's
 * functions folder or by names in a configuration drop-in. A test first puts files and settings in
 * place and then calls Build, which reads them; formulas then show which functions answer. The
 * fixture keeps the loaded libraries in libraries_ for as long as the test runs.
 */
#include "cfgregistry/configuration.h"
#include "function_fixture.h"
#include "os/environment.h"
#include "support/sandbox.h"
#include "support/settings.h"
#include "utilkit/dictionary.h"

namespace tq::test {
namespace {

class UserLibraries : public FunctionFixture {
 protected:
  // This body runs before the members of the base fixture are destroyed, so the libraries go
  // first.
  ~UserLibraries() override { libraries_.DeleteAll(); }

  static std::string PathOf(const std::string& file) {
    return os::GetUserFolder(os::UserFolder::Data) + "/functions/" + file;
  }
  // The file gets a name of the test's choosing, because names decide the order of loading.
  static void Install(const std::string& library, const std::string& file) {
    WriteFile(PathOf(file), ReadFile(os::GetLibraryFolder() + "/lib" + library + ".so"));
  }

  // Answers how many functions came on top of the built-in ones.
  int32_t Build() {
    const int32_t before = functions_->GetEntries().GetCount();
    EXPECT_TRUE(BuildFunctionDictionary(*functions_, libraries_).IsSuccess());
    return functions_->GetEntries().GetCount() - before;
  }

  TQDictionaryLPTQFirst libraries_;
};

TEST_F(UserLibraries, AddTheirFunctionsButReplaceNone) {
  // A folder is listed from its last name to its first.
  Install("example_functions", "z.so");
  WriteFile(PathOf("m.so"), "no library");
  Install("clashing_functions", "a.so");
  // GROSS and REVERSE come from z.so and SPACED from a.so, while m.so adds neither a function nor
  // a library. GROSS adds a percentage: GROSS(10,100) is 20, and 200 plus 20 percent is 240.
  EXPECT_EQ(Build(), 3);
  EXPECT_EQ(libraries_.GetCount(), 2);
  Expect({{"GROSS(200,GROSS(10,100))", 240.0},
          {"UPPER(REVERSE(\"abc\"))", "CBA"},
          {"REVERSE(1)", TQValue()},
          {"SPACED()", "clash"}});
}

TEST_F(UserLibraries, ThoseThatADropInNamesAreFoundAsPluginsAndOneThatCannotServeIsSaidSo) {
  const std::string drop_in = SandboxPath("plugins/lib/tqkernel/config/50-functions.toml");
  // The configuration says moved_functions, and the file sought is libmoved_functions.so.
  WriteFile(SandboxPath("plugins/lib/tqkernel/libmoved_functions.so"),
            ReadFile(os::GetLibraryFolder() + "/libexample_functions.so"));
  // The three names are a library beside the drop-in, one that is nowhere, and one that exists but
  // lacks the entry point.
  WriteFile(drop_in, "[Configuration.Formulas]\n'Function Libraries+' = ['moved_functions', 'absent', 'tqldb']");
  const ScopedVariable plugin_path("TQ_PLUGIN_PATH", SandboxPath("plugins").c_str());
  ConfigurationRelease();  // so that the drop-in is read

  testing::internal::CaptureStderr();
  EXPECT_EQ(Build(), 2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said,
              testing::HasSubstr(drop_in + ": the function library \"absent\" is left out: libabsent.so is not in "));
  EXPECT_THAT(said, testing::HasSubstr(drop_in + ": the function library \"tqldb\" is left out: " +
                                       os::GetLibraryFolder() + "/libtqldb.so: no entry point OnInit\n"));
  Expect({{"GROSS(200,10)", 220.0}});
}

TEST_F(UserLibraries, AreNotLoadedWhenTheUserForbidsIt) {
  // Installed all the same, so that the count of 0 is due to the setting.
  Install("example_functions", "example.so");
  WriteUserSettings("[Users.Default.Applications.Default.Options.General]\nLoadUserLibs = false\n");
  EXPECT_EQ(Build(), 0);
}

TEST_F(UserLibraries, ADocumentOutlastsAMissingOne) {
  Install("example_functions", "example.so");
  Build();
  store_.AddFrame("F", {{"net"}}, {{200}});
  store_.Compute("F", "gross", ColumnType::Double, "GROSS(F/net[],10)");

  // This store has just the built-in functions, so GROSS is unknown and its cell an error. Saving
  // from here must still keep the call, since the first store then computes 220 from it.
  TestStore elsewhere;
  ASSERT_TRUE(elsewhere.Load(store_.Save()));
  EXPECT_EQ(ReadRows(elsewhere.Frame("F")), Lines({"200|#INVALID"}));
  ASSERT_TRUE(store_.Load(elsewhere.Save()));
  EXPECT_EQ(ReadRows(store_.Frame("F")), Lines({"200|220"}));
}

}  // namespace
}  // namespace tq::test
