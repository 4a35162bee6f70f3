/*
 * Checks that reading a column in batches gives the same cells as reading it row by row.
 * RandomFormulas fills a store with random frames, composes formula texts and defines each in turn
 * as the column "result" of F. ReadsAsRowByRow then compares ReadCells with GetValue, once for the
 * whole frame and once for a random list of rows. The last tests pin down single cases: the type
 * of a batch, functions added by a host, and chains of columns that nest too deeply.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "cubestore/batch.h"
#include "random_frames.h"
#include "support/started_formats.h"
#include "tqldb/instruction.h"

namespace tq::test {
namespace {

using enum ColumnType;
using Gaps = RandomCells::Gaps;

const std::vector<TestColumn> kColumns = {
    {"l", Long},   {"m", Long},   {"u", ULong},     {"d", Double}, {"e", Double},
    {"day", Date}, {"t", Time},   {"at", DateTime}, {"s", String}, {"i", String, StorageKind::Indexed},
    {"any", Any},  {"row", Long},
};

// Stricter than numeric equality: the types must match, and 0.0 differs from -0.0 because doubles
// are compared by their bits. Two NaNs count as identical whatever their bits are.
bool AreIdentical(const TQValue& a, const TQValue& b) {
  if (a.GetType() != b.GetType()) return false;
  if (a.IsString()) return a.AsText() == b.AsText();
  if (a.GetType() != ValueType::Double) return a.AsDateTime() == b.AsDateTime();
  return std::bit_cast<uint64_t>(a.AsDouble()) == std::bit_cast<uint64_t>(b.AsDouble()) ||
         (std::isnan(a.AsDouble()) && std::isnan(b.AsDouble()));
}

// Position i of the batch belongs to row rows[i], so the sizes are compared before any cell is.
// Besides the value, the mark must agree with IsEmptyOrError, and no cell may claim to have no
// source row.
testing::AssertionResult ReadsAsRowByRow(const TQColumn& column, TQRows rows) {
  TQBatch batch;
  column.ReadCells(rows, batch);
  if (batch.GetSize() != rows.GetSize()) return testing::AssertionFailure() << batch.GetSize() << " cells";
  for (size_t i = 0; i < rows.GetSize(); ++i) {
    TQValue value;
    column.GetValue(static_cast<int32_t>(rows[i]), value);
    if (!AreIdentical(batch.GetValue(i), value) || batch.IsMarked(i) != value.IsEmptyOrError() ||
        batch.GetMark(i).no_source_row) {
      return testing::AssertionFailure() << "row " << rows[i] << " is " << testing::PrintToString(batch.GetValue(i))
                                         << " and not " << testing::PrintToString(value);
    }
  }
  return testing::AssertionSuccess();
}

// A frame "F" of every type, and formulas over it and over "J", an outer join of it.
class RandomFormulas {
 public:
  enum class Calls { Common, Any };

  // The row count doubles as the seed of random_, so a run repeats exactly for the same arguments.
  RandomFormulas(Gaps gaps, uint32_t row_count, Calls calls = Calls::Common) : random_(row_count, gaps) {
    if (calls == Calls::Any) {
      const std::shared_ptr<TQFunctionDictionary> functions = CreateBuiltinFunctions();
      for (const auto& [name, function] : functions->GetEntries()) {
        // An impure function could give another result at the second reading, which would make the
        // comparison meaningless.
        if (function->pure && !function->is_set_operator) any_calls_.emplace_back(name.View());
      }
    }
    TestRows rows = random_.NextRows(kColumns, row_count);
    for (std::vector<TQValue>& row : rows) {
      // With 60 rows this gives -2 to 61, so an index F/row[] also points before the first row and
      // past the last one. Empties and errors stay as they were drawn.
      if (!row.back().IsEmptyOrError()) row.back() = static_cast<int32_t>(random_.Below(row_count + 4)) - 2;
    }
    TQFrame& frame = store_.AddFrame("F", kColumns, rows);
    // Set by hand so that a NaN and an infinity occur whatever cells were drawn.
    ColumnOf(frame, "d").SetDouble(1, std::numeric_limits<double>::quiet_NaN());
    ColumnOf(frame, "e").SetDouble(2, std::numeric_limits<double>::infinity());
    store_.AddFrame("G", {{"l"}, {"extra", Double}}, {{0, 0.5}, {1000, 1.5}});
    store_.Derive("J", "JOIN_FULL(F,G,'+','-')");
    store_.Compute("F", "sum", Double, "ADD(F/l[],F/u[])");
    store_.Compute("F", "label", String, "IF_THEN_ELSE(LESS(F/l[],5),F/m[],F/i[])");
  }

  // The ASSERT in the other Check leaves only that function, so the loop has to ask for failures
  // itself and stops at the first formula that differs.
  void Check(int count) {
    for (; count > 0 && !testing::Test::HasFailure(); --count) Check(NextCall(random_.Below(4)));
  }

  // Every function that can be folded, with the result of each such function as its first argument.
  void CheckEveryPair() {
    for (const std::string& outer : any_calls_) {
      for (const std::string& inner : any_calls_) {
        // The inner call gets one to three arguments and the outer one to three in all, without
        // regard to how many the functions take.
        std::string formula = outer + '(' + Call(inner, static_cast<int>(random_.Below(3)) + 1, 0);
        for (auto more = random_.Below(3); more > 0; --more) formula += ',' + NextOperand(0);
        Check(formula + ')');
        if (testing::Test::HasFailure()) return;
      }
    }
  }

 private:
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[random_.Below(static_cast<uint32_t>(choices.size()))];
  }

  // The depth bounds the recursion: each nested call gets one less, and at 0 only constants and
  // cells are left to choose from.
  std::string NextOperand(uint32_t depth) {
    if (depth > 0 && random_.Below(3) != 0) return NextCall(depth - 1);
    if (random_.Below(5) == 0) {
      return Pick({"0", "1", "1000", "2.5", "\"a\"", "\"7\"", "'c'", "PUSH_EMPTY()", "PUSH_CURRENT_INDEX()"});
    }
    const std::string column = random_.Below(2) == 0
                                   ? std::string("F/") + kColumns[random_.Below(kColumns.size())].name
                                   : Pick({"F/l", "F/u", "F/d", "F/sum", "F/label", "J/l", "J/extra"});
    // Mostly the current row is read. One time in eight the row comes from "row", which may lie
    // outside the frame, from the Double "d", which has a NaN in row 1, or is fixed.
    return column + (random_.Below(8) != 0 ? "[]" : Pick({"[F/row[]]", "[F/d[]]", "[3]"}));
  }

  void Check(const std::string& formula) {
    // Three times in five the column is Any and keeps the type of the result; Long and Double make
    // the column convert it.
    const TQColumn& column = store_.Compute("F", "result", Pick({Any, Any, Any, Long, Double}), formula.c_str());
    int32_t row_count = 0;
    store_.Frame("F").GetRowCount(row_count);
    // Drawn independently, so the list is unsorted and can name a row twice.
    std::vector<uint32_t> some_rows(20);
    for (uint32_t& row : some_rows) row = random_.Below(row_count);
    ASSERT_TRUE(ReadsAsRowByRow(column, TQRows::Range(0, row_count))) << formula;
    ASSERT_TRUE(ReadsAsRowByRow(column, TQRows::List(some_rows))) << formula;
  }

  // At least one argument.
  std::string Call(std::string text, int count, uint32_t depth) {
    // The opening bracket comes with the first argument, so a count of 0 would give a lone closing
    // one.
    for (int i = 0; i < count; ++i) text += (i == 0 ? "(" : ",") + NextOperand(depth);
    return text + ')';
  }

  std::string NextCall(uint32_t depth) {
    const auto call = [&](std::string text, int count) { return Call(std::move(text), count, depth); };
    switch (random_.Below(8)) {
      case 0:
        return call(Pick({"NOT", "IS_EMPTY", "IS_ERROR", "IS_STRING", "ABS", "SQRT", "UPPER", "YEAR", "ADD"}), 1);
      case 1:
        return call(Pick({"IF_THEN_ELSE", "IN"}), 3);
      case 2:
        // With an empty name the call is "(x,y)". Without its first character it supplies the two
        // branches and the closing bracket: IF_THEN_ELSE(LESS(a,b),x,y).
        return "IF_THEN_ELSE(" + call("LESS", 2) + ',' + call("", 2).substr(1);
      case 3:
        return Pick({"AND(", "OR("}) + call("GREATER", 2) + ',' + NextOperand(depth) + ')';
      case 4:
      case 5:
        return call(Pick({"EQUAL", "NOT_EQUAL", "LESS", "GREATER", "LESS_EQUAL", "GREATER_EQUAL"}), 2);
      default:
        return call(Pick({"ADD", "SUB", "MULTIPLY", "DIVIDE", "MOD", "CONCAT", "LEFT"}), 2);
    }
  }

  RandomCells random_;
  std::vector<std::string> any_calls_;
  TestStore store_;
};

TEST(BatchEvaluation, GivesWhatEachRowGives) {
  for (const Gaps gaps : {Gaps::None, Gaps::PlainEmpties, Gaps::EveryKind}) RandomFormulas(gaps, 60).Check(1500);
}

TEST(BatchEvaluation, GivesWhatEachRowGivesInEveryFunction) {
  const StartedFormats formats;
  for (const Gaps gaps : {Gaps::None, Gaps::EveryKind})
    RandomFormulas(gaps, 60, RandomFormulas::Calls::Any).CheckEveryPair();
}

TEST(BatchEvaluation, JoinsTheSlicesOfALongColumn) { RandomFormulas(Gaps::EveryKind, 4100).Check(40); }

TEST(BatchEvaluation, KeepsTheTypeOfPlainResults) {
  TestStore store;
  store.AddFrame("F", {{"n"}}, TestRows(20, {3}));
  TQBatch batch;
  // LESS(3,5) holds in each row, so SIGN gives every cell. Both branches are Long, and the batch
  // must hold plain int32_t cells although the column is Any.
  store.Compute("F", "c", Any, "IF_THEN_ELSE(LESS(F/n[],5),SIGN(F/n[]),0)").ReadCells(TQRows::Range(0, 20), batch);
  EXPECT_TRUE(batch.Holds<int32_t>());
}

TEST(BatchEvaluation, CallsAHostsFunctionsRowByRow) {
  // Static because a lambda that becomes a function pointer can't capture a local. It is reset
  // since a static keeps its count when the test is repeated in one process.
  static int32_t calls;
  calls = 0;
  const TQFunctionDescriptor counter(
      +[](_TQInstruction&, TQCallContext&, TQValue& result) {
        result = ++calls;
        return TQSuccess::Ok();
      },
      /*is_pure=*/false);
  // Declared after the descriptor, whose address it is given, so that the descriptor outlives the
  // store.
  TestStore store;
  store->AddFunction("NEXT", &counter);
  store.AddFrame("F", {{"n"}}, TestRows(20, {0}));
  store.Compute("F", "next", Long, "NEXT()");
  TQBatch batch;
  store.Compute("F", "step", Long, "SUB(F/next[],F/next[])").ReadCells(TQRows::Range(0, 20), batch);
  // A difference of 1 means that the two calls of a row follow each other directly, as in 2 - 1
  // and then 4 - 3. Reading one argument for all 20 rows before the other would put them 20 apart.
  EXPECT_EQ(std::ranges::count(batch.GetCells<int32_t>(), 1), 20);
}

TEST(BatchEvaluation, FailsWhereTheCallsGoTooDeep) {
  TestStore store;
  store.AddFrame("F", {{"c0"}}, TestRows(10, {0}));
  // Each column adds two nested calls, IS_ERROR and the LOOKVALUE that F/c[] compiles to, so half
  // the limit plus one column goes beyond it.
  for (int i = 1; i <= _TQInstruction::kMaxCallDepth / 2 + 1; ++i) {
    const std::string formula = "IS_ERROR(F/c" + std::to_string(i - 1) + "[])";
    const TQColumn& column = store.Compute("F", ('c' + std::to_string(i)).c_str(), Any, formula.c_str());
    // Reading a column walks the whole chain below it, so only every hundredth is compared.
    if (i % 100 == 1) {
      ASSERT_TRUE(ReadsAsRowByRow(column, TQRows::Range(0, 10))) << i;
    }
  }
}

}  // namespace
}  // namespace tq::test
