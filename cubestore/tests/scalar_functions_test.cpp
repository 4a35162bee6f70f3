/*
 * Runs the scalar functions of the formula language and checks the values and statuses they give.
 * Most formulas go in as text through the fixture's Run and Expect, and Run leaves its outcome in
 * status_; one test skips the text and builds call instructions directly. The first test takes its
 * cases from the formula reference, so document and code have to change together. The other tables
 * pair a formula with its expected value or error code and concentrate on edge cases.
 */
#include <regex>
#include <sstream>

#include "function_fixture.h"
#include "support/settings.h"
#include "tqldb/instruction.h"

namespace tq::test {
namespace {

using enum ValueError;
using ScalarFunctions = FunctionFixture;

const TQValue kEmpty;

// LAST_DAY_MONTH and RELATIVE_DATE are expected to give a date-time even for a plain date, so the
// expected value needs a time part too, here a default one.
TQValue Midnight(uint16_t year, uint16_t month, uint16_t day) {
  return TQBasicVornDateTime(DateOf(year, month, day), {});
}

TEST_F(ScalarFunctions, GiveWhatTheReferenceSays) {
  const std::string reference = ReadFile(TQ_SOURCE_DIR "/docs/formulas.md");
  // Matches a table row that ends in a call and its result, both in backquotes. The call must
  // start with a capital letter and end with a parenthesis; other lines are skipped.
  const std::regex example(R"(\| `([A-Z][^`]*\))` \| `([^`]*)` \|$)");
  std::istringstream lines(reference);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch cells;
    if (!std::regex_search(line, cells, example)) continue;
    EXPECT_EQ(static_cast<TQString>(Run(cells.str(1).c_str())).View(), cells.str(2)) << cells.str(1);
    ++count;
  }
  // Without this bound, a change in the table's layout that stops the pattern from matching would
  // let the test pass with nothing checked.
  EXPECT_GT(count, 90);
  // The exact count makes a new or removed function show up here, and the loop below then demands
  // a mention of each name in the reference.
  EXPECT_EQ(functions_->GetEntries().GetCount(), 116);
  for (const auto& [name, function] : functions_->GetEntries()) {
    EXPECT_NE(reference.find("`" + std::string(name.View()) + "("), std::string::npos) << name.View();
  }
}

TEST_F(ScalarFunctions, TakeAnyArguments) {
  store_.AddFrame("F", {{"a"}}, {{1}, {2}});
  const TQValue arguments[] = {kEmpty,
                               -1,
                               UINT32_MAX,
                               -1e300,
                               "x",
                               'A',
                               TQBasicVornDate(UINT32_MAX),
                               store_.Frame("F").GetReference(),
                               store_.Column("F", "a").GetReference(),
                               TQValue(TQObjectRef())};
  TQFormula* formula = nullptr;
  store_.Frame("scratch").AddFormula("any", formula);
  TQEvaluationContext context = formula->GetContext();
  for (const auto& [name, function] : functions_->GetEntries()) {
    if (function->is_set_operator) continue;
    // Every list of up to three of them.
    for (size_t code = 0; code < 1111; ++code) {
      // There are 1 + 10 + 100 + 1000 = 1111 lists of zero to three arguments out of ten, one for
      // each code.
      _TQInstruction call(dynamic_cast<TQDictionaryProvider*>(formula));
      ASSERT_TRUE(call.SetName(name).IsSuccess());
      // Reads the code as digits from 1 to 10 instead of 0 to 9, so lists of different lengths
      // never share a code. Code 0 adds nothing, 10 adds only the last argument, and 11 adds the
      // first one twice.
      for (size_t rest = code; rest > 0; rest = (rest - 1) / 10) call.AddArgument(arguments[(rest - 1) % 10]);
      call.Execute(context);
      ASSERT_EQ(context.stack->GetCount(), 1) << name.View() << code;
      // The count checked above is that of one call only if the stack starts empty each time.
      context.stack->Init();
    }
  }
}

TEST_F(ScalarFunctions, ReportTheirStatus) {
  // Marks success in the table, because 0 is itself an error code here: ABS of an empty value must
  // fail with it.
  constexpr int kSuccess = -1;
  // The status is that of the outermost call. CONCAT succeeds although its operand failed, and
  // IF_THEN_ELSE succeeds although it hands on an error, while LN passes on the code 10 of the
  // division.
  const std::pair<const char*, int> cases[] = {{"ABS(1)", kSuccess},       {"ABS(PUSH_EMPTY())", 0},
                                               {"DIVIDE(1,0)", 10},        {"MULTIPLY(2,PUSH_EMPTY())", kSuccess},
                                               {"PUSH_EMPTY()", kSuccess}, {"CONCAT(DIVIDE(1,0),1)", kSuccess},
                                               {"LENGTH(5)", 1},           {"LN(0.0)", 1},
                                               {"LN(DIVIDE(1,0))", 10},    {"IF_THEN_ELSE(1,DIVIDE(1,0),2)", kSuccess}};
  for (const auto& [formula, code] : cases) {
    Run(formula);
    EXPECT_EQ(status_.IsSuccess() ? kSuccess : status_.GetErrorCode(), code) << formula;
  }
}

TEST_F(ScalarFunctions, PassOnTheOperandThatCounts) {
  // Where several operands are unusable, the function decides which one shows in the result. For
  // AND a text outranks an error and an error outranks an empty value, but MOD lets the empty
  // value win over the error.
  Expect({{"OR(\"yes\",1)", Invalid},
          {"OR(PUSH_EMPTY(),DIVIDE(1,0))", DivideByZero},
          {"AND(DIVIDE(1,0),PUSH_EMPTY())", DivideByZero},
          {"AND(DIVIDE(1,0),\"yes\")", Invalid},
          {"POWER(\"x\",DIVIDE(1,0))", Invalid},
          {"MOD(DIVIDE(1,0),PUSH_EMPTY())", kEmpty},
          {"LEFT(5,DIVIDE(1,0))", WrongArgument},
          {"LEFT(PUSH_EMPTY(),\"x\")", kEmpty},
          {"IS_NUMBER(PUSH_EMPTY())", kEmpty},
          {"YEAR(PUSH_EMPTY())", kEmpty},
          {"QUARTER(PUSH_EMPTY())", Invalid},
          {"RELATIVE_DATE(PUSH_EMPTY(),1)", Invalid},
          {"RELATIVE_DATE(PUSH_EMPTY(),\"x\")", kEmpty},
          {"CAST_DATE(PUSH_EMPTY())", Unspecified},
          {"CAST_DATE_TIME(1,2.0)", Invalid},
          {"ADD(1)", Invalid}});
}

TEST_F(ScalarFunctions, DecideAndTest) {
  // NOT answers in the type of its operand: integer, double or text. As a condition only the
  // integer 1 counts here; both 1.0 and 2 take the else branch.
  Expect({{"NOT(5)", 0},
          {"NOT(0.5)", 1.0},
          {"NOT(\"True\")", "False"},
          {"NOT(\"false\")", Invalid},
          {"IF_THEN_ELSE(1.0,1,2)", 2},
          {"IF_THEN_ELSE(2,1,2)", 2},
          {"IN(1)", false},
          {"IN(1,2,3,4)", false},
          {"TEST(EQUAL(1,1),1)", 1},
          {"TEST(\"a\",\"b\")", 0},
          {"TEST(scratch,scratch)", 1}});
}

TEST_F(ScalarFunctions, Calculate) {
  // The smallest 32-bit integer has no positive counterpart, so ABS returns it unchanged, and its
  // remainder by -1 needs care because the plain C++ expression is undefined. ROUND takes halves
  // upwards (-2.5 to -2, 1234.5 to 1235) and treats negative digits as none, whereas TRUNCATE
  // honours them. In doubles 0.29 * 100 is slightly below 29, so simply cutting the product would
  // give 0.28.
  Expect({{"MOD(-7,2)", -1},
          {"MOD(7.5,2)", 1.5},
          {"MOD(7,0)", Invalid},
          {"MOD(-2147483648,-1)", 0},
          {"MOD(4294967295,10)", 5U},
          {"ABS(-2147483648)", INT32_MIN},
          {"SIGN(0.0)", -1},
          {"SIGN(PUSH_CURRENT_INDEX())", 1},
          {"CEIL(5)", 5},
          {"ROUND(-2.5,0)", -2.0},
          {"ROUND(1234.5,-2)", 1235.0},
          {"ROUND(1.5,400)", 1.5},
          {"TRUNCATE(0.29,2)", 0.29},
          {"TRUNCATE(-3.789,1)", -3.7},
          {"TRUNCATE(12345.0,-2)", 12300.0},
          {"TRUNCATE(0.000015,2)", 0.0},
          {"TRUNCATE(0.000015,5)", 0.00001},
          {"TRUNCATE(1.99e20,-20)", 1e20},
          {"TRUNCATE(5,1)", WrongArgument},
          {"LN(4)", WrongArgument},
          {"LOG10(0.0)", Overflow},
          {"LOG(8.0,1)", Overflow},
          {"LOG(-8.0,2)", OutOfDomain},
          {"SQRT(-1.0)", OutOfDomain},
          {"EXP(1000)", Overflow},
          {"POWER(-8,0.5)", Invalid},
          {"FACT(0)", 1.0},
          {"FACT(2.5)", Invalid},
          {"FACT(171)", Overflow},
          {"FORMAT_NUMBER(CAST_DATE(1),\"\")", Invalid}});
}

TEST_F(ScalarFunctions, WorkOnTexts) {
  // Start 65537 would become 1 if it were cut to 16 bits, and "ab" would come back. TRIM removes
  // spaces but leaves the tab. The last two patterns can never match, since the text has no b; a
  // matcher that tries every way to share out the letters among the stars would practically never
  // finish.
  Expect({{"SUBSTR(\"abcdef\",0,2)", ""},
          {"SUBSTR(\"abcdef\",0.0,2)", "ab"},
          {"SUBSTR(\"abcdef\",65537,2)", ""},
          {"SUBSTR(\"abcdef\",5,4294967295)", "ef"},
          {"RIGHT(\"abc\",-1)", ""},
          {"POS(\"banana\",'n')", 3},
          {"POS(\"banana\",\"x\")", 0},
          {"LEFT_TRIM(\"  \")", ""},
          {"RIGHT_TRIM(\"  \")", ""},
          {"TRIM(\" \ta \")", "\ta"},
          {"LEFT_PAD(\"abcd\",2,\"0\")", "ab"},
          {"LENGTH(FILL(\"ab\",2000000000))", 65535},
          {"CONCAT(1,2)", 3},
          {"ASC(\"\xE9\")", 0xE9},
          {"INIT_CAP(\"\xC9T\xC9 X\")", "\xE9t\xE9 X"},
          {"WORD_CAP(\"\xC9T\xC9 x\")", "\xC9t\xE9 X"},
          {"MATCH(\"ab\",\"a?c\")", false},
          {"MATCH(\"ab\",\"ab?\")", false},
          {"MATCH(\"abc\",\"a*?\")", false},
          {"MATCH(\"abc\",\"a\\*\")", true},
          {"MATCH(\"a*b\",\"a*\")", false},
          {"MATCH(\"abXabc\",\"*ab*cb\")", false},
          {"MATCH(\"abXabc\",\"*b*bc\")", true},
          {"MATCH(\"aba*z\",\"*a*?\")", true},
          {"MATCH(FILL(\"a\",200),CONCAT(FILL(\"*a\",50),\"b\"))", false},
          {"MATCH(FILL(\"a\",65535),CONCAT(FILL(\"*a\",32000),\"b\"))", false}});
}

TEST_F(ScalarFunctions, WorkOnDatesAndTimes) {
  store_.AddFrame("F", {{"day", ColumnType::Date}, {"moment", ColumnType::DateTime}},
                  {{DateOf(1996, 2, 10), TQBasicVornDateTime(DateOf(1996, 3, 10), TQBasicVornTime(65))}});
  // February 1996 has 29 days, which the month end, the step back from March 10 and the distance
  // of 29 days all depend on. Weeks end on Sunday, the day after February 10. RELATIVE_DATE drops
  // the fraction of 1.9 and keeps the time of day.
  Expect({{"YEAR(F/moment[])", 1996U},
          {"YEAR(CAST_DATE(0))", Invalid},
          {"LAST_DAY_MONTH(F/day[])", Midnight(1996, 2, 29)},
          {"LAST_DAY_WEEK(F/day[])", Midnight(1996, 2, 11)},
          {"RELATIVE_DATE(F/day[],1.9)", Midnight(1996, 2, 11)},
          {"RELATIVE_DATE(F/moment[],-10)", TQBasicVornDateTime(DateOf(1996, 2, 29), TQBasicVornTime(65))},
          {"DAYS_BETWEEN(F/moment[],F/day[])", -29},
          {"MONTH_BETWEEN(F/day[],F/moment[])", Invalid},
          {"FORMAT_DATE(F/day[],\"\")", "2/10/1996"},
          {"TO_DATE(\"1996 too\",\"yyyy\")", Invalid},
          {"HOUR(CAST_TIME(3600))", 1},
          {"HOUR(F/moment[])", Invalid},
          {"IS_DATE(\"never\")", false},
          {"IS_TIME(CAST_TIME(1))", false}});
}

TEST_F(ScalarFunctions, NeedFormatsOnlyToFormat) {
  formats_.reset();
  // Both fakes must be named objects that live to the end of the test; as temporaries they would
  // be gone before the formulas run.
  const FakeZone zone(std::chrono::hours(2));
  const FakeClock clock(StartedFormats::kToday, StartedFormats::kTimeInGmt);
  Expect({{"FORMAT_NUMBER(1,\"0\")", Invalid},
          {"FORMAT_DATE(CAST_DATE(2450611),\"\")", Invalid},
          {"TO_DATE(\"1996\",\"yyyy\")", Invalid},
          {"CURRENTTIME()", "16:30:15"},
          {"MONTH_NAME(CAST_DATE(2450611))", ""},
          {"IS_DATE(CAST_DATE(0))", true}});
  Run("CURRENTTIME()");
  EXPECT_TRUE(status_.IsSuccess());
}

TEST_F(ScalarFunctions, ReadSettings) {
  WriteUserSettings(
      "[Preferences.Print]\nTitle = 'Sales'\nCopies = 2\n[Users.ann]\nDesk = 7\n[Applications.9]\nDesk = 8\n");
  // Raw strings hand the backslashes to the formula unchanged. A doubled backslash separates like
  // a single one, and a first part such as ann or 9 is also looked up under Users and
  // Applications. A text read as a number, an empty first part and ".." all give NoSuchSetting.
  Expect({{R"(PROFILE_STRING("Preferences\\Print\Title"))", "Sales"},
          {R"(PROFILE_NUMBER("Preferences\Print\Copies"))", 2U},
          {R"(PROFILE_NUMBER("ann\Desk"))", 7U},
          {R"(PROFILE_NUMBER("9\Desk"))", 8U},
          {R"(PROFILE_STRING("Preferences\Print\"))", ""},
          {R"(PROFILE_NUMBER("Preferences\Print\Title"))", NoSuchSetting},
          {R"(PROFILE_STRING("\Print\Title"))", NoSuchSetting},
          {R"(PROFILE_STRING("..\..\Title"))", NoSuchSetting}});
}

}  // namespace
}  // namespace tq::test
