/*
 * Checks what a SQL parameter file yields: settings, functions, operators and single values. Load
 * writes the data file that names sql.prm, then sql.prm itself, and has file_ parse it; most
 * getters answer from that parsed state. The single-value getters go back to the file, so the two
 * can differ until the next load. Lists come back as pointers that the caller must delete, which
 * Take does.
 */
#include "sqlprofile/parameter_file.h"

#include "corekit/array.h"
#include "profile_fixture.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Key = TQSqlParameterFile::FunctionKey;
using Filter = TQSqlParameterFile::GroupFilter;

class ParameterFile : public ProfileTest {
 protected:
  // A failed assertion leaves this helper but not the test that called it.
  void Load(std::string_view text) {
    Write("two.stq", "[DEFAULTS]\nSQL Parameter File=sql\n");
    Write("sql.prm", text);
    ASSERT_TRUE(file_.Load());
  }

  // Texts copies the strings before the temporary pointer deletes the list.
  static std::vector<std::string> Take(TQArrayTQString* list) { return Texts(*std::unique_ptr<TQArrayTQString>(list)); }

  TQSqlParameterFile file_{"Any", "Two"};
};

TEST_F(ParameterFile, ReadsSettingsAndForgetsThemAtTheNextLoad) {
  using File = TQSqlParameterFile;
  EXPECT_FALSE(file_.Load());
  Load(
      "[RDBMS]\n(OTHER)\nEXT_JOIN=Y\n(GENERAL)\nSORT_BY_NO=yes\nNO_DISTINCT=no\nCASE_SENSITIVE=0\nOWNER=y\nQUALIFIER=\n"
      "REFRESH_COLUMNS_TYPE=q\nOUTERJOINS_GENERATION=ODBC\nSTG= plan \nMINUS=EXCEPT\n[DATE]\n(SQL)\nYEAR=year($D)\n");
  EXPECT_TRUE(file_.GetSortByNumber() && file_.GetCaseSensitive());
  // EXT_JOIN=Y stands in the block (OTHER), where it does not count.
  EXPECT_FALSE(file_.GetExtJoin() || file_.GetNoDistinct());
  EXPECT_EQ(file_.GetOwnerMode(), File::PrefixMode::Yes);
  // An empty value gives Other, whereas a missing key gives No, as OWNER shows after the second
  // load.
  EXPECT_EQ(file_.GetQualifierMode(), File::PrefixMode::Other);
  EXPECT_EQ(file_.GetRefreshColumnsType(), File::RefreshColumnsType::Qualifier);
  EXPECT_EQ(file_.GetOuterJoinsGeneration(), File::OuterJoins::Odbc);
  EXPECT_STREQ(file_.GetMinus() + file_.GetYear(), "EXCEPTyear($D)");
  EXPECT_EQ(std::unique_ptr<TQFileDescriptor>(file_.GetStgFile())->FullPath().View(), SandboxPath("plan.txt"));

  Load("[RDBMS]\n(GENERAL)\nOUTERJOINS_GENERATION=odbc\n");
  // These are the values for absent keys, so nothing is left of the first load.
  EXPECT_TRUE(file_.GetNoDistinct() && file_.GetMinus().IsEmpty());
  EXPECT_EQ(file_.GetOwnerMode(), File::PrefixMode::No);
  // Case matters: ODBC was recognised above, odbc is not.
  EXPECT_EQ(file_.GetOuterJoinsGeneration(), File::OuterJoins::Default);
}

TEST_F(ParameterFile, ReadsEachFunctionFromItsOwnBlock) {
  Load(
      "[FUNCTIONS]\n"
      "(1)\nSQL={fn left($A,$N,$D,$C,$)}\nNAME=Left\nTYPE=A\nIN_MACRO=Y\nTRAD=Text$Count\n"
      "(2)\nNAME=Total\nHELP=Adds\nTYPE=N\nIN_MACRO=y\nGROUP=Y\nSQL=sum($N)\n"
      "(2)\nNAME=Twice\nTYPE=N\nIN_MACRO=Y\nSQL=sum($N)*2\n"
      "(4)\nNAME=Left\nTYPE=D\nIN_MACRO=Y\nSQL=($D)\n");
  const TQSqlFunction& left = *file_.GetFunction("left", Key::SqlName);
  EXPECT_STREQ(left.GetHelp() + '|' + left.GetTranslation(1) + '|' + left.GetTranslation(2), "|Count|");
  std::vector<SqlType> types;
  // Each placeholder makes one argument: $A, $N, $D, $C and the bare $ give the five types below,
  // in that order.
  for (uint16_t i = 0; i < left.GetArgumentCount(); ++i) types.push_back(left.GetArgumentType(i));
  EXPECT_THAT(types, ElementsAre(SqlType::Text, SqlType::Number, SqlType::Date, SqlType::Condition, SqlType::Any));

  // By SQL name the first block to use sum wins. That is Total, an aggregate, so the list of
  // scalars below is empty although Twice is one. Block 4 has no name before its parenthesis, and
  // so is not listed by SQL name.
  EXPECT_STREQ(file_.GetFunction("sum", Key::SqlName)->GetName(), "Total");
  EXPECT_THAT(Take(file_.GetFunctions(Key::SqlName)), UnorderedElementsAre("left", "sum"));
  EXPECT_THAT(Take(file_.GetFunctions(Key::Name)), UnorderedElementsAre("Left", "Twice"));
  EXPECT_THAT(Take(file_.GetDateFunctions(Key::Name)), ElementsAre("Left"));
  EXPECT_THAT(Take(file_.GetCharFunctions(Key::SqlName)), ElementsAre("left"));
  EXPECT_THAT(Take(file_.GetNumberFunctions(Filter::Aggregates, Key::SqlName)), ElementsAre("sum"));
  EXPECT_THAT(Take(file_.GetNumberFunctions(Filter::Scalars, Key::SqlName)), ElementsAre());
}

TEST_F(ParameterFile, ListsOperatorsInAFixedOrder) {
  Load(
      "[OPERATORS]\n(NULL)\nSQL=IS "
      "NULL\n(INF)\nSQL=old\nARITY=9\n(INF)\nSQL=<=\nARITY=1\n[RDBMS]\n(GENERAL)\nCONCAT=+\n");
  EXPECT_THAT(Take(file_.GetComparisonOperators()), ElementsAre("<=", "IS NULL"));
  EXPECT_EQ(file_.GetOperator("NULL")->GetArity(), 0);
  // The later of two blocks with the same name wins.
  EXPECT_EQ(file_.GetOperator("INF")->GetArity(), 1);
  EXPECT_THAT(Take(file_.GetArithmeticOperators()), ElementsAre("+", "*", "-", "/"));
  EXPECT_THAT(Take(file_.GetCharOperators()), ElementsAre("+"));
  EXPECT_THAT(Take(file_.GetDateOperators()), ElementsAre());
  // Blanks around a name are accepted; one inside an alias is not.
  EXPECT_TRUE(file_.IsValidName(" a_b.c "));
  EXPECT_FALSE(file_.IsValidAlias("a b"));
}

TEST_F(ParameterFile, ReadsSingleValuesAfreshAndKeepsWhatItParsed) {
  Load("[RDBMS]\n(GENERAL)\nUNION=old\n");
  // Written without Load, so file_ keeps UNION=old in its parsed state.
  Write("sql.prm", "[RDBMS]\n(GENERAL)\nUNION=yes\nLIMIT=-5\n");
  int32_t limit = 0;
  EXPECT_TRUE(file_.GetLongValue("RDBMS", "GENERAL", "LIMIT", limit));
  // A missing key still succeeds and leaves the number as it was.
  EXPECT_TRUE(file_.GetLongValue("RDBMS", "GENERAL", "ABSENT", limit));
  EXPECT_EQ(limit, -5);
  EXPECT_TRUE(file_.GetFlagValue("RDBMS", "GENERAL", "UNION"));
  EXPECT_STREQ(file_.GetUnion(), "old");
}

}  // namespace
}  // namespace tq::test
