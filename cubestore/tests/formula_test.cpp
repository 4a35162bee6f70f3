/*
 * Follows a formula from its text to its instruction tree and on to the cells of its column. The
 * tests work on column "c" of F and its formula, mostly by setting a text and reading the column
 * back. They also cover what a change does to columns that read "c", what survives a reload, and
 * how a formula passes from one column to another.
 */
#include <string>

#include "core_fixture.h"
#include "formulas/expression.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

// The tree as a formula in which every constant shows its type.
std::string Describe(const _TQInstruction& call) {
  std::string text = std::string(call.GetName().View()) + "(";
  for (const TQValue& argument : call.GetArguments()) {
    if (text.back() != '(') text += ' ';
    if (const _TQInstruction* nested = argument.GetInstruction()) {
      text += Describe(*nested);
    } else if (const auto* node = argument.GetObjectAs<TQDependencyNode>()) {
      // Only the node's own name is shown, so a column appears without its frame.
      text += "&" + std::string(node->GetName().View());
    } else if (argument.GetType() == ValueType::Character) {
      text += {'c', ':', argument.AsChar()};
    } else {
      // The value of the type picks the letter: position 5 is l, 6 is u and 7 is d. The string
      // must therefore follow the order of ValueType.
      text += {"--b-slud"[static_cast<size_t>(argument.GetType())], ':'};
      text += static_cast<TQString>(argument).View();
    }
  }
  return text + ")";
}

// Nest(2) gives "ABS(ABS(F/a[]))".
std::string Nest(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "ABS(";
  return text + "F/a[]" + std::string(depth, ')');
}

class Formula : public CoreTest {
 protected:
  // Must stay ahead of formula_, which is initialized from it.
  _TQColumn& column_ = Compute("c", "F/a[]");
  _TQFormula& formula_ = *tq::AsFormula(column_.GetFormula());
};

TEST_F(Formula, CompilesToATreeWithConstantsFolded) {
  // The outermost call is kept even when its arguments are constants: ADD(1,2) alone stays a call,
  // but inside another call it becomes l:3. In the same way F/a[2] inside ADD becomes the cell's
  // value 2. Text after the closing bracket is ignored. A number takes the first type that holds
  // it, so 2147483648 is ULong and 4294967296 is Double; 1e3 is Long, while 1.0 stays Double.
  const std::pair<const char*, const char*> cases[] = {
      {"NOW()", "NOW()"},
      {"ADD(1,2)xyz", "ADD(l:1 l:2)"},
      {"ADD(1,2)\"open,", "ADD(l:1 l:2)"},
      {"IN(2147483648,-2147483648,1.0,1e3,4294967296,-x)",
       "IN(u:2147483648 l:-2147483648 d:1 l:1000 d:4294967296 l:0)"},
      {R"(IN("a,(b]","","q"q",'Az))", R"(IN(s:a,(b] s: s:q"q c:A))"},
      {"ADD(ADD(1,2)junk,ABS(-4))", "ADD(l:3 l:4)"},
      {"ADD(ABS(PUSH_CURRENT_INDEX()),PUSH_EMPTY())", "ADD(ABS(PUSH_CURRENT_INDEX()) PUSH_EMPTY())"},
      {"F/a[2.9]", "LOOKVALUE(&a l:2)"},
      {"ADD(F/a[],F/a[2])", "ADD(LOOKVALUE(&a) l:2)"},
      {"F/s[F/a[]]", "LOOKVALUE(&s LOOKVALUE(&a))"},
      {"GET_LINE_NUMBER(F,/s,\"[\",F/a,1)", "GET_LINE_NUMBER(&F &s s:[ &a l:1)"},
      {"/a[]", "LOOKVALUE(&a)"},  // the frame that an earlier text named
  };
  // One formula object takes all the texts in turn, so the order of the cases matters to the last
  // one.
  for (const auto& [text, tree] : cases) {
    ASSERT_TRUE(formula_.SetText(text)) << text;
    EXPECT_EQ(Describe(*formula_.GetInstruction()), tree);
  }
}

TEST_F(Formula, RejectsWhatIsNoFormulaAndThenGivesErrors) {
  for (const char* text :
       {"",          "ADD",           "ADD(",     "ADD(1,2", "ADD(ADD(1,2)", "ADD(1, 2)", "ADD(1,)", "add(1,2)",
        "ADD(.5,1)", "ADD(\"open,1)", "ADD(G,1)", "F/a",     "F/a[",         "F/a[1",     "F/b[]",   "F/[]",
        "/a[]",      "ADD(/a,1)",     "F/a[F]",   "(1)",     "1(2)",         "IN(1,F)[2]"}) {
    EXPECT_FALSE(formula_.SetText(text)) << text;
    EXPECT_EQ(formula_.GetState(), FormulaState::Failed);
    EXPECT_FALSE(column_.IsValid());
    // The column had a working formula before, so this also shows that no values of it are left to
    // be read.
    EXPECT_THAT(ReadColumn(column_), testing::Each("#INVALID")) << text;
  }
}

TEST_F(Formula, NestsAsDeeplyAsItCanBeSavedAndNoFurther) {
  EXPECT_FALSE(formula_.SetText(Nest(10000).c_str()));
  // F/a[] is itself a call inside the ABS calls, so Nest(n) is n + 1 deep and kMaxNesting - 1 is
  // the largest count that fits.
  EXPECT_FALSE(formula_.SetText(Nest(_TQInstruction::kMaxNesting).c_str()));
  EXPECT_TRUE(formula_.SetText(Nest(_TQInstruction::kMaxNesting - 1).c_str()));
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadColumn(Column("F", "c")), ElementsAre("3", "1", "2"));
}

TEST_F(Formula, ConvertsItsResultToTheColumnsType) {
  // For 3, 1 and 2 in "a" these are 7/2 = 3.5, cut to 3 in a Long column, then 7/0 and 7/1.
  EXPECT_THAT(ReadColumn(Compute("long", "DIVIDE(7,SUB(F/a[],1))")), ElementsAre("3", "#DIVIDE BY ZERO", "7"));
  EXPECT_THAT(ReadColumn(Compute("any", "LESS(F/a[],2)", ColumnType::Any)), ElementsAre("False", "True", "False"));
  EXPECT_THAT(Compute("text", "F/a[]", ColumnType::String).GetCell(0), IsValue("3"));

  int32_t number = 0;
  EXPECT_FALSE(Column("F", "long").GetLong(1, number));
  // Row 3 is past the last of the three rows, which fails even though a constant formula needs no
  // row.
  EXPECT_FALSE(Compute("constant", "ADD(1,2)").GetLong(3, number));
  // The reads that failed must not leave anything on the stack, which belongs to the whole store.
  EXPECT_EQ(store_->GetStack().GetCount(), 0);
}

TEST_F(Formula, MayReadItsOwnEarlierRowsButNotItself) {
  // A running sum: row 0 gives 0 + 3, row 1 adds 1 to that 3, and row 2 adds 2 to that 4.
  formula_.SetText("ADD(IF_THEN_ELSE(EQUAL(PUSH_CURRENT_INDEX(),0),0,F/c[SUB(PUSH_CURRENT_INDEX(),1)]),F/a[])");
  EXPECT_THAT(ReadColumn(column_), ElementsAre("3", "4", "6"));
  for (const char* text : {"ADD(F/c[],F/c[])", "ADD(F/c[0],1)"}) {
    // The text compiles even though it refers to its own column. The circle shows only when cells
    // are read, and F/c[0] spoils the other rows along with row 0.
    EXPECT_TRUE(formula_.SetText(text));
    EXPECT_THAT(ReadColumn(column_), testing::Each("#INVALID"));
  }
}

TEST_F(Formula, InvalidatesItsReadersOnlyWhenItChanges) {
  _TQColumn& reader = Compute("reader", "ADD(F/c[],F/c[0])");
  // The same text that "c" was defined with, so nothing changes and the reader stays valid.
  EXPECT_TRUE(formula_.SetText("F/a[]"));
  EXPECT_TRUE(reader.IsValid());

  formula_.ChangeText("ADD(F/a[],10)");
  EXPECT_EQ(formula_.GetState(), FormulaState::NotCompiled);
  EXPECT_FALSE(column_.IsValid() || reader.IsValid());
  // Refreshing the reader has to compile and refresh "c" first, which is why "c" is valid
  // afterwards.
  EXPECT_TRUE(reader.Refresh());
  EXPECT_TRUE(column_.IsValid());
  EXPECT_THAT(ReadColumn(column_), ElementsAre("13", "11", "12"));

  // Unlike setting an equal text, compiling again always counts as a change for the readers.
  EXPECT_TRUE(formula_.Recompile());
  EXPECT_TRUE(column_.IsValid());
  EXPECT_FALSE(reader.IsValid());
}

TEST_F(Formula, BindsNamesThatATextCannotHold) {
  store_.AddFrame("2019", {{"Sum(x)"}}, {{7}, {8}, {9}, {10}});
  EXPECT_TRUE(formula_.Define(Expression::Cell(Column("F", "s"), Expression::Call("ABS", {Expression::Number(-1)}))));
  EXPECT_EQ(formula_.GetText().View(), "F/s[ABS(-1)]");

  // Row a of "Sum(x)" is read: 3, 1 and 2 lead to 10, 8 and 9. After the reload the link must
  // exist as well, so that invalidating the source reaches "c".
  EXPECT_TRUE(formula_.Define(Expression::Cell(Column("2019", "Sum(x)"), Expression::Cell(Column("F", "a")))));
  ASSERT_TRUE(store_.Reload());
  Column("2019", "Sum(x)").Invalidate();
  EXPECT_FALSE(Column("F", "c").IsValid());
  EXPECT_TRUE(Column("F", "c").Refresh());
  EXPECT_THAT(ReadColumn(Column("F", "c")), ElementsAre("10", "8", "9"));
}

TEST_F(Formula, CanBeHandedToAnotherColumnOnlyOnceItIsFree) {
  _TQColumn& other = Compute("other", "ADD(1,2)");
  EXPECT_FALSE(other.SetFormula(&formula_));
  // Detaching does not destroy the formula, which the next line hands on.
  EXPECT_TRUE(column_.SetFormula(nullptr));
  EXPECT_TRUE(other.SetFormula(&formula_));
  EXPECT_THAT(ReadColumn(other), ElementsAre("3", "1", "2"));
}

}  // namespace
}  // namespace tq::test
