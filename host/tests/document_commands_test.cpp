/*
 * Runs the host's document commands on one small document and checks both what they print and what
 * they leave on disk. The fixture makes a database, a frame "sales" queried from it, a computed
 * column, and a frame "sorted" derived from both, so a change to the first can be followed through
 * the rest. Tests of refusals compare the file's bytes before and after, since a failed command
 * must change nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "run_host.h"
#include "sales_database.h"
#include "support/virtual_desktop.h"

namespace tq::test {
namespace {

using testing::HasSubstr;

constexpr char kDocument[] = "Ωmega.tq";  // a path need not fit the code page
constexpr char kAllSales[] = "SELECT * FROM sales";

// The database is a member with an initializer, so it exists when the constructor's body queries
// it. The commands there depend on each other: "sorted" sorts by "twice", which in turn is
// computed from the quantities of "sales". The city of Lyon has no quantity, which gives the tests
// a null to work with.
class HostDocument : public testing::Test {
 protected:
  HostDocument() {
    OutputOf({"query", kDocument, "sales", database_, kAllSales});
    OutputOf({"column", kDocument, "sales", "twice", "long", "MULTIPLY(sales/quantity[],2)"});
    OutputOf({"frame", kDocument, "sorted", "SORT(sales,'D',sales/twice)"});
  }

  static std::string Show(const char* frame) { return OutputOf({"show", kDocument, frame}); }

  const std::string database_ = MakeSalesDatabase();
};

TEST_F(HostDocument, ListsAndPrintsItsFrames) {
  // Away from a terminal, cells are separated by tabs. A frame that holds data has an empty
  // formula, and the computed column counts among its three.
  EXPECT_EQ(OutputOf({"show", kDocument}),
            "frame\trows\tcolumns\tformula\nsales\t4\t3\t\nsorted\t4\t3\tSORT(sales,'D',sales/twice)\n");
  EXPECT_EQ(Show("sorted"), "city\tquantity\ttwice\nLyon\t\t\nZürich\t9\t18\nZürich\t6\t12\nBern\t4\t8\n");

  // The text holds a tab, a line break, an escape character and a backslash. They must be printed
  // as escapes, with the backslash doubled, or one cell could pass for several cells or rows.
  OutputOf({"query", kDocument, "odd", database_, "SELECT 'a' || char(9, 10, 27) || '\\' AS text"});
  EXPECT_EQ(Show("odd"), "text\na\\t\\n\\x1b\\\\\n");
}

TEST_F(HostDocument, CountsAndAveragesPassOverTheNullsOfAQuery) {
  // Without Zürich, a quantity of 4 and a null remain. The count is therefore 1, and the average
  // is 4 rather than 2.
  OutputOf({"query", kDocument, "few", database_, "SELECT quantity FROM sales WHERE city <> 'Zürich'"});
  for (const auto& [aggregation, shown] : {std::pair{"COUNT", "quantity\n1\n"}, {"AVERAGE", "quantity\n4\n"}}) {
    // A column without a frame in front, as in "/quantity", belongs to the frame that the operator
    // works on.
    OutputOf({"frame", kDocument, aggregation, "PROJECTION(few,/quantity,\"" + std::string(aggregation) + "\")"});
    EXPECT_EQ(Show(aggregation), shown);
  }
}

TEST_F(HostDocument, CountsRowsAndAlignsThemOnATerminal) {
  const auto on_terminal = [](const Words& arguments) {
    // The script command gives the host a terminal of its own, so that it counts and aligns as it
    // would for a user. That terminal turns each line end into "\r\n", which is why the expected
    // texts have an "\r".
    return RunInShell("script -qec " + QuoteForShell(GetHostCommand(arguments)) + " /dev/null").output;
  };
  const char* const count = "WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) SELECT i FROM n";
  EXPECT_THAT(on_terminal({"query", kDocument, "numbers", database_, count}), HasSubstr("2500 rows\r"));
  // The rows on both sides of 1024 follow each other, and the last one is there, so none is lost
  // on the way.
  EXPECT_THAT(Show("numbers"), testing::AllOf(HasSubstr("\n1024\n1025\n"), testing::EndsWith("\n2500\n")));
  EXPECT_THAT(on_terminal({"show", kDocument, "sales"}), HasSubstr("Bern           4      8\r\n"));
}

TEST_F(HostDocument, IsBrowsedInAWindowThatDoesNotHoldTheFile) {
  const VirtualDesktop desktop;
  ASSERT_TRUE(desktop.IsRunning());
  // The window is searched for by its title, and a plain name needs no care with character sets.
  std::filesystem::rename(SandboxPath(kDocument), SandboxPath("browsed.tq"));
  // The browser runs in the background, and the trap stops it however the script ends. Once its
  // window shows, or fails to within 100 seconds, the script goes on or gives up. Then a second
  // host changes the same file, and kill -0, which sends no signal, checks that the browser is
  // still running.
  const HostRun run = RunInShell("export DISPLAY=" + *os::GetEnvironmentVariable("DISPLAY") + "; " +
                                 GetHostCommand({"browse", "browsed.tq"}) + " & trap 'kill $!' EXIT; " +
                                 "timeout 100 xdotool search --sync --onlyvisible --name browsed.tq && " +
                                 GetHostCommand({"frame", "browsed.tq", "new", "SORT(sales)"}) + " && kill -0 $!");
  EXPECT_TRUE(run.succeeded) << run.errors;
}

// Each step changes one frame and looks at another that depends on it. The rank is the row's index
// plus 1, so it has to be computed anew whenever the order changes.
TEST_F(HostDocument, FormulasFollowEveryChange) {
  OutputOf({"column", kDocument, "sorted", "rank", "long", "ADD(PUSH_CURRENT_INDEX(),1)"});
  // The condition drops the 9 and also the null, so quantities 6 and 4 remain. The new "sales"
  // keeps its computed column "twice", without which "sorted" could not be computed.
  OutputOf({"query", kDocument, "sales", database_, "SELECT * FROM sales WHERE quantity < 9"});
  EXPECT_EQ(Show("sorted"), "city\tquantity\ttwice\trank\nZürich\t6\t12\t1\nBern\t4\t8\t2\n");

  // With the factor -2 the values become -8 and -12. Falling order now puts Bern first, and the
  // ranks move with it.
  OutputOf({"column", kDocument, "sales", "twice", "long", "MULTIPLY(sales/quantity[],-2)"});
  EXPECT_EQ(Show("sorted"), "city\tquantity\ttwice\trank\nBern\t4\t-8\t1\nZürich\t6\t-12\t2\n");

  // A derived frame that is given a new formula keeps its own computed column too. One Zürich is
  // left, so its rank is 1.
  OutputOf({"frame", kDocument, "sorted", "SELECTION_EQUALS(sales,sales/city,\"Zürich\")"});
  EXPECT_EQ(Show("sorted"), "city\tquantity\ttwice\trank\nZürich\t6\t-12\t1\n");
}

TEST_F(HostDocument, AMistakeIsNamedAndLeavesTheFileAsItWas) {
  // "cities" is computed from "sorted", which makes two kinds of mistake possible below: a formula
  // for "sorted" that uses "cities" would go in a circle, even through UNION, and one that gives
  // "sorted" no city would break "cities".
  OutputOf({"frame", kDocument, "cities", "PROJECTION(sorted,sorted/city)"});
  const std::string before = ReadFile(SandboxPath(kDocument));
  WriteFile(SandboxPath("bad.txt"), "N, At least? = 7\nWhich cities?\n");
  const std::pair<Words, const char*> mistakes[] = {
      {{"show", kDocument, "none"}, "no frame \"none\""},
      {{"frame", kDocument, "new", "SORT(none)"}, "SORT(none)"},
      {{"frame", kDocument, "new", "ADD(1,2)"}, "no set operator"},
      {{"frame", kDocument, "new", "SORT(sales),sorted"}, "\",sorted\" at character 12 comes after the end"},
      {{"frame", kDocument, "sales", "SORT(sorted)"}, "holds data"},
      {{"frame", kDocument, "sorted", "SORT(cities)"}, "from itself"},
      {{"frame", kDocument, "sorted", "SORT(UNION(cities,sales))"}, "from itself"},
      {{"frame", kDocument, "sorted", "PROJECTION(sales,sales/quantity)"}, "cannot compute the frame \"cities\""},
      {{"column", kDocument, "sales", "city", "long", "ADD(1,2)"}, "holds data"},
      {{"column", kDocument, "sales", "twice", "long", "ADD(1, 2)"}, "ADD(1, 2) does not compile"},
      {{"column", kDocument, "sales", "Index", "long", "ADD(1,2)"}, "the set operators keep"},
      {{"column", kDocument, "sales", "new", "huge", "ADD(1,2)"}, "no type \"huge\""},
      {{"column", kDocument, "sales", "Ω", "long", "ADD(1,2)"}, "the column's name has the character \"Ω\""},
      {{"column", kDocument, "sales", "2x", "long", "ADD(1,2)"}, "\"2\" begins a number or a text"},
      {{"frame", kDocument, "a/b", "SORT(sales)"}, "\"a/b\" cannot be a frame's name: formulas use \"/\""},
      {{"query", kDocument, "a,b", database_, kAllSales}, "\"a,b\" cannot be a frame's name"},
      {{"column", kDocument, "sales", "new", "long", ""}, "the formula is empty"},
      {{"column", kDocument, "sales", "new", "long", "7"}, "a formula is one call"},
      {{"browse", kDocument},
       "no display, as neither DISPLAY nor WAYLAND_DISPLAY is set; xvfb-run gives a program one of its own; without "
       "one, tqhost frame computes what it arranges, with PROJECTION, and tqhost show prints it"},
      {{"query", kDocument, "sales", database_, " \n"}, "the query is empty"},
      {{"query", kDocument, "sales", database_, "SELECT * FROM nowhere"}, "no such table"},
      {{"query", kDocument, "sales", database_, "SELECT city FROM sales"}, "does not suit the computed columns"},
      {{"query", kDocument, "sales", database_, "SELECT @prompt('How many?','N',,mono,free)"},
       "answer it with -vars FILE, and in the file a line \"How many? = ANSWER\""},
      {{"query", kDocument, "sales", database_, "SELECT 1 WHERE @prompt('Which?','A',,mono"},
       "malformed prompt \"@prompt('Which?','A',,mono\""},
      {{"query", kDocument, "sales", database_, kAllSales, "-vars", "bad.txt"},
       "bad.txt, line 2: \"Which cities?\" is not of the form \"question = answer\""},
      {{"query", kDocument, "sales", database_, kAllSales, "-vars", "lost.txt"}, "lost.txt"},
      {{"query", kDocument, "sales", "unknown", kAllSales}, "no connection \"unknown\""},
      {{"query", kDocument, "sales", "DSN=unknown", kAllSales}, "cannot connect"},
      {{"query", kDocument, "sales", database_, "SELECT quantity, city || char(321) AS place FROM sales"},
       "Row 1, column 2 (\"place\"): The text \"Zürich?\""},
  };
  for (const auto& [arguments, reason] : mistakes) {
    ExpectRefusal(RunHost(arguments), reason);
    // The first change to the file ends the test, since every later comparison would be against a
    // spoiled document. Comparing with == keeps the file's bytes out of the failure message.
    ASSERT_TRUE(ReadFile(SandboxPath(kDocument)) == before) << reason;
  }
}

TEST_F(HostDocument, StoresTheNearestCharactersOnlyWithReplaceAndSaysWhichColumnsChanged) {
  // The new rows are the fifth to seventh. Code page 1252 has "ó" but not "Ł", "ź" or "ń", so
  // Kraków can be stored as it is and the other two cannot.
  ChangeSalesDatabase("INSERT INTO sales VALUES ('Łódź', 1), ('Kraków', 2), ('Gdańsk', 3)");
  // The mark is set for the quantity 3 alone, which is the row of Gdańsk. Its character has no
  // near relative in the code page.
  const std::string query = "SELECT city, CASE WHEN quantity = 3 THEN char(9731) END AS mark FROM sales";
  // Without the option the query fails at the first such text, in row 5, with each lacking
  // character shown as "?".
  ExpectRefusal(RunHost({"query", kDocument, "cities", database_, "SELECT city FROM sales"}),
                "Row 5, column 1 (\"city\"): The text \"?ód?\" has a character that code page 1252 lacks, shown here "
                "as \"?\". It is U+0141, which the query can replace by the nearest character that the code page "
                "has, as REPLACE(city, CHAR(321), 'L') does. Or give tqhost -replace");

  // Two cities changed, the first in row 5, and one mark, in row 7. The counts go to the errors,
  // apart from the regular output. The option also works between the arguments of the command.
  const HostRun run = RunHost({"query", kDocument, "cities", "-replace", database_, query});
  EXPECT_TRUE(run.succeeded) << run.errors;
  EXPECT_EQ(run.errors,
            "tqhost: -replace changed 2 texts of column \"city\", the first in row 5\n"
            "tqhost: -replace changed 1 text of column \"mark\", in row 7\n");
  // The nearest characters are stored where there are some. The mark has none and becomes "?", and
  // the other rows have no mark at all.
  EXPECT_THAT(Show("cities"), testing::EndsWith("\nLódz\t\nKraków\t\nGdansk\t?\n"));

  // What the query means would change.
  ExpectRefusal(RunHost({"-replace", "query", kDocument, "cities", database_, "SELECT 'Łódź'"}),
                "the query has the character \"Ł\"");
}

TEST_F(HostDocument, NamesAFileThatIsNoDocumentAndCreatesNoneByMistake) {
  const std::string whole = ReadFile(SandboxPath(kDocument));
  // Half of a real document begins as one should, so it must be reported as damaged, while the
  // other two files are refused as no documents.
  WriteFile(SandboxPath("cut.tq"), whole.substr(0, whole.size() / 2));
  WriteFile(SandboxPath("empty.tq"), "");
  const std::pair<const char*, const char*> refusals[] = {
      {"sales.db", "sales.db is not a document: a document is the file in which"},
      {"empty.tq", "empty.tq is not a document: a document is the file in which"},
      {"cut.tq", "cut.tq: the file is damaged: its pages are not as they were written"},
  };
  // Reading and changing are both tried on each file, and neither may touch its bytes.
  for (const auto& [file, reason] : refusals) {
    const std::string before = ReadFile(SandboxPath(file));
    ExpectRefusal(RunHost({"show", file}), reason);
    ExpectRefusal(RunHost({"frame", file, "sorted", "SORT(sales)"}), reason);
    EXPECT_TRUE(ReadFile(SandboxPath(file)) == before) << file;
  }
  // A query takes an empty file for a new document.
  for (const char* file : {"sales.db", "cut.tq"}) {
    const std::string before = ReadFile(SandboxPath(file));
    ExpectRefusal(RunHost({"query", file, "sales", database_, kAllSales}), file);
    EXPECT_TRUE(ReadFile(SandboxPath(file)) == before) << file;
  }

  // Deriving a frame needs a document that exists, so it must not make one. A query may make one,
  // but this query fails, and no file may stay behind from it either.
  ExpectRefusal(RunHost({"frame", "new.tq", "sorted", "SORT(sales)"}), "new.tq");
  ExpectRefusal(RunHost({"query", "new.tq", "sales", database_, "nonsense"}), "syntax error");
  EXPECT_FALSE(std::filesystem::exists(SandboxPath("new.tq")));
}

// Characters are counted from 1 in the formula as it was typed. In "sales/quantity[]+1" the cell
// takes up the first 16, so the rest begins at 17. The blank in the second argument of MULTIPLY is
// an error because blanks belong to names here, and "unit price" is read as one name for the same
// reason.
TEST_F(HostDocument, SaysWhereAFormulaStopsCompiling) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"MULTIPLYY(sales/quantity[],2)", "there is no function \"MULTIPLYY\", at character 1"},
      {"MULTIPLY(sales/quantity[],sale/quantity[])", "there is no frame \"sale\", at character 27"},
      {"MULTIPLY(ADD(sales/quantity[],1),sales/quantiy[])", "the frame \"sales\" has no column \"quantiy\""},
      {"SORT(sorted,'A',/quantiy)", "the frame \"sorted\" has no column \"quantiy\", at character 18"},
      {"MULTIPLY(sales/quantity[],2", "a \")\" is missing at the end"},
      {"MULTIPLY(sales/quantity[,2)", "a \"]\" is missing at character 25"},
      {"CONCAT(\"a,b,sales/city[])", "the text that begins at character 8 has no end"},
      {"MULTIPLY(sales/quantity[], 2)", "the blank at character 27 makes \" 2\" one name"},
      {"MULTIPLY(sales/unit price[],2)", "the frame \"sales\" has no column \"unit price\", at character 16"},
      {"ADD(1,)", "an argument is missing at character 7"},
      {"sales/quantity[]+1", "\"+1\" at character 17 comes after the end of the formula"},
      {"MULTIPLY(sales/quantity[],2))", "\")\" at character 29 comes after the end of the formula"},
      {"ADD(MULTIPLY(sales/quantity[],2)x,1)", "\"x\" at character 33 comes after the \")\" that ends a call"},
      {"ADD(sales/quantity[]x,1)", "\"x\" at character 21 comes after the \"]\" that ends a cell"},
  };
  for (const auto& [formula, mistake] : mistakes) {
    // The message repeats the formula in front of the reason, so a position can be looked up in
    // it.
    ExpectRefusal(RunHost({"column", kDocument, "sales", "new", "long", formula}),
                  std::string(formula) + " does not compile: " + mistake);
  }
  // Formulas of frames get the same explanation as those of columns.
  ExpectRefusal(RunHost({"frame", kDocument, "new", "SORT(sorted,'A',sorted/quantiy)"}), "has no column \"quantiy\"");
}

TEST_F(HostDocument, NamesADatabaseFileThatIsMissingAndCreatesNone) {
  const std::string mistyped = SandboxPath("salse.db");
  ExpectRefusal(RunHost({"query", kDocument, "sales", "DATABASE=" + mistyped, kAllSales}),
                "there is no database file " + mistyped);
  // SQLite creates a missing file when it opens a database by default, so a mistyped name would
  // otherwise leave an empty one behind.
  EXPECT_FALSE(std::filesystem::exists(mistyped));
  // When the folder is missing too, that is what must be named, as it is the first thing to put
  // right.
  ExpectRefusal(RunHost({"query", kDocument, "sales", "DATABASE=" + SandboxPath("lost/sales.db"), kAllSales}),
                "there is no folder " + SandboxPath("lost"));
}

TEST_F(HostDocument, ReportsASaveThatFailsAndLeavesNoNewDocumentBehind) {
  // Limits files to one block and ignores the signal that would kill the host, so that its writes
  // fail as they would for lack of room.
  const std::string lacking_room = "trap '' XFSZ; ulimit -f 1; ";
  const std::string before = ReadFile(SandboxPath(kDocument));
  ExpectRefusal(RunInShell(lacking_room + GetHostCommand({"frame", kDocument, "new", "SORT(sales)"})), kDocument);
  // The old document must survive a save that fails halfway.
  EXPECT_TRUE(ReadFile(SandboxPath(kDocument)) == before);

  ExpectRefusal(RunInShell(lacking_room + GetHostCommand({"query", "new.tq", "sales", database_, kAllSales})),
                "cannot save");
  // A new document has no earlier state to return to, so the file itself must be gone. The same
  // query then succeeds without the limit, which shows that no remains are in its way.
  EXPECT_FALSE(std::filesystem::exists(SandboxPath("new.tq")));
  OutputOf({"query", "new.tq", "sales", database_, kAllSales});
  EXPECT_EQ(OutputOf({"show", "new.tq"}), "frame\trows\tcolumns\tformula\nsales\t4\t2\t\n");
}

TEST_F(HostDocument, SaysWhetherTheDocumentOrItsFolderCannotBeWritten) {
  if (!CanBeBoundByPermissions()) GTEST_SKIP() << "root cannot give up its right to write anything here";
  const std::string folder = SandboxPath("locked");
  std::filesystem::create_directory(folder);
  // A copy in a folder of its own lets the folder be closed without affecting the sandbox.
  std::filesystem::copy_file(SandboxPath(kDocument), folder + "/sales.tq");
  const struct {
    std::string document;
    std::filesystem::perms permissions;
    std::string reason;
  } cases[] = {
      {kDocument, std::filesystem::perms(0444),
       std::string(kDocument) + ": the file cannot be written: Permission denied"},
      {"locked/sales.tq", std::filesystem::perms(0555),
       "the folder " + std::filesystem::canonical(folder).string() + " cannot be written: Permission denied"},
  };
  for (const auto& [document, permissions, reason] : cases) {
    const std::string path = SandboxPath(document);
    const auto before = std::filesystem::status(path).permissions();
    // The first case closes the file and the second just its folder, while the file in it stays
    // writable. A save needs both, and the refusal must name the one that stopped it.
    std::filesystem::permissions(document == kDocument ? path : folder, permissions);
    ExpectRefusal(RunInShell(BoundByPermissions(GetHostCommand({"frame", document, "new", "SORT(sales)"}))), reason);
    // The permissions noted above are the file's, in both cases. Adding all the owner's rights
    // makes them fit for a folder as well, which cannot be entered without the right to execute.
    std::filesystem::permissions(document == kDocument ? path : folder, before | std::filesystem::perms::owner_all);
  }
}

TEST_F(HostDocument, QueriesAStoredConnectionWithAnswersFromAFile) {
  OutputOf({"connect", "Büro", "DATABASE=elsewhere.db"});
  // Storing under a name that is taken replaces the connection. If the first were still used, the
  // query would go to the wrong database.
  OutputOf({"connect", "Büro", database_});
  // A question may be written alone or with the type of its prompt in front, and both forms must
  // find their prompt.
  WriteFile(SandboxPath("answers.txt"), "Which cities? = Zürich\nN, At least? = 7\n");
  // Two rows are of Zürich, with 9 and 6, and the second answer leaves the 9. The last condition
  // lets rows through only if the variable TQUSER has been given a value that is not empty.
  OutputOf({"-vars", "answers.txt", "query", kDocument, "large", "Büro",
            "SELECT * FROM sales WHERE city IN @prompt('Which cities?','A',,multi,free)"
            " AND quantity >= @prompt('At least?','N',,mono,free) AND @variable('TQUSER') <> ''"});
  EXPECT_EQ(Show("large"), "city\tquantity\nZürich\t9\n");
}

}  // namespace
}  // namespace tq::test
