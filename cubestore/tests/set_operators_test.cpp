/*
 * Tests the operators that derive a frame from other frames: sorting, selection, set operations,
 * projection, product, division and joins. A formula defines the frame, usually named O, from
 * small frames that the fixture class sets up, and the result is compared as lines of cells joined
 * by '|'. Besides the rows, the tests look at column names, recorded sort keys, the formulas
 * written for derived columns, and the validity of frames after changes and failures. Large or
 * random inputs check that different ways of computing the same result agree.
 */
#include <cmath>
#include <random>

#include "columns/stored_column.h"
#include "function_fixture.h"

namespace tq::test {
namespace {

using enum ColumnType;
const TQValue kEmpty;

// Holds the source frames and the helpers that define, run and read derived frames. L and R share
// the column id; each repeats one key, and only key 2 occurs in both, so duplicates and missing
// partners turn up in most set operations and joins.
class SetOperators : public FunctionFixture {
 protected:
  struct Derivation {
    const char* formula;
    Lines rows;
  };

  SetOperators() {
    store_.AddFrame("sales", {{"region", String}, {"amount"}}, {{"S", 20}, {"N", 50}, {"S", 40}, {"N", 10}, {"N", 30}});
    store_.AddFrame("L", {{"id"}, {"l", String}}, {{2, "b"}, {1, "a"}, {2, "c"}});
    store_.AddFrame("R", {{"id"}, {"r", String}}, {{3, "y"}, {2, "x"}, {3, "z"}});
  }

  // Each gives its rows at once, after saving and loading, and when it is run again.
  void ExpectRows(std::initializer_list<Derivation> derivations) {
    for (const auto& [formula, rows] : derivations) {
      SCOPED_TRACE(formula);
      // Each formula starts without a frame O, so nothing from the previous derivation can help or
      // disturb it.
      store_->DeleteFrame("O");
      // A failed ASSERT leaves only this helper; the calling test goes on.
      ASSERT_TRUE(DefineFrame(*store_, "O", formula).IsSuccess());
      EXPECT_EQ(ReadRows(store_.Frame("O")), rows);
      // From here on the rows have to come from what was saved, not from what the first run left
      // in memory.
      ASSERT_TRUE(store_.Reload());
      EXPECT_EQ(ReadRows(store_.Frame("O")), rows);
      EXPECT_EQ(ReadRows(store_.Derive("O", formula)), rows);
    }
  }

  Lines NamesOf(const char* formula) {
    store_->DeleteFrame("O");
    return ReadColumnNames(store_.Derive("O", formula));
  }

  // Writes each key as its direction letter followed by the column name, so descending id and then
  // ascending l read "DidAl". The loop ends at the first position without a key, which makes a
  // frame without keys give an empty text.
  std::string SortKeysOf(const char* formula) {
    const TQFrame& frame = store_.Derive("O", formula);
    std::string keys;
    const TQSortKey* key = nullptr;
    for (int32_t i = 0; frame.GetSortKey(i, key).IsSuccess(); ++i)
      keys += key->direction + std::string(key->column_name);
    return keys;
  }

  // Gives an empty text for a column that has no formula.
  std::string FormulaOf(const char* column) {
    TQFormula* formula = nullptr;
    TQString text;
    if (store_.Column("O", column).GetFormula(formula).IsSuccess()) formula->GetText(text);
    return std::string(text.View());
  }

  // Without invalidating the frame first, as a change of its defining formula would.
  TQSuccess RunOn(const char* frame, const char* text) {
    TQFormula* formula = nullptr;
    store_.Frame(frame).AddFormula("second", formula);
    EXPECT_TRUE(formula->SetText(text).IsSuccess()) << text;
    // Starting from a valid frame makes the operator's own effect visible: a refused formula must
    // leave the frame valid, and one that fails midway must leave it invalid.
    store_.Frame(frame).SetValid(true);
    return store_.Frame(frame).ExecuteFormula(formula);
  }

  // Adds the column into which an operator writes, for each row of sales, that row's position in
  // the result.
  TQColumn& AddMarker() {
    TQColumn* marker = nullptr;
    TQColumnSpec spec(ULong, StorageKind::Stored);
    spec.name = "at";
    store_.Frame("sales").CreateColumn(spec, marker);
    return *marker;
  }
};

TEST_F(SetOperators, Sort) {
  // Rows with equal keys keep the order of their source, and a direction without a column, like
  // the last 'A' in the second case, is ignored. The direction 'x' sorts downwards. In the nested
  // cases the source already has an order that fits only in part: sorted by id alone it still has
  // c before b, so the second key has to be applied again.
  ExpectRows({
      {"SORT(L)", {"2|b", "1|a", "2|c"}},
      {"SORT(L,'D',L/l,'A')", {"2|c", "2|b", "1|a"}},
      {"SORT(sales,'A',/region,'x',/amount)", {"N|50", "N|30", "N|10", "S|40", "S|20"}},
      {"SORT(SORT(SORT(L,'D',L/l),'A',L/id),'A',L/id,'A',L/l)", {"1|a", "2|b", "2|c"}},
      {"SORT(SORT(L,'A',L/id,'A',L/l),'D',L/l,'A',L/l)", {"2|c", "2|b", "1|a"}},
      {"SORT(SELECTION(sales,LESS(sales/amount[],35)),'D',sales/amount)", {"N|30", "S|20", "N|10"}},
  });
}

TEST_F(SetOperators, SortOrdersStoredAndComputedTextsByBytesAndIndexedOnesByTheAlphabet) {
  // By bytes B (66) comes before a (97), while the alphabet puts a first, so two rows are enough
  // to tell which order was used.
  store_.AddFrame("T", {{"stored", String}, {"indexed", String, StorageKind::Indexed}}, {{"a", "a"}, {"B", "B"}});
  store_.Compute("T", "text", String, "T/indexed[]");
  // This column holds numbers under the type Any, so the sort has to go by the values, not by the
  // declared type.
  store_.Compute("T", "any", Any, "SUB(0,PUSH_CURRENT_INDEX())");
  EXPECT_EQ(ReadColumn(ColumnOf(store_.Derive("O", "SORT(T,'A',T/stored)"), "stored")), Lines({"B", "a"}));
  EXPECT_EQ(ReadColumn(ColumnOf(store_.Derive("O", "SORT(T,'A',T/indexed)"), "stored")), Lines({"a", "B"}));
  EXPECT_EQ(ReadColumn(ColumnOf(store_.Derive("O", "SORT(T,'A',T/text)"), "stored")), Lines({"B", "a"}));
  EXPECT_EQ(ReadColumn(ColumnOf(store_.Derive("O", "SORT(T,'D',T/any)"), "stored")), Lines({"B", "a"}));
  EXPECT_EQ(ReadColumnNames(store_.Frame("O")), ReadColumnNames(store_.Frame("T")));
}

TEST_F(SetOperators, SortBorrowsAnotherFramesOrderOnlyWhileThatHolds) {
  // Only this frame puts c before b among the rows with id 2. When the next sort, by id alone,
  // shows c first, it has taken its order from here, since L itself has b first.
  store_.Derive("first", "SORT(L,'A',L/id,'D',L/l)");
  EXPECT_EQ(ReadRows(store_.Derive("O", "SORT(L,'A',L/id)")), Lines({"1|a", "2|c", "2|b"}));
  // Turns 1|a into 3|a. The order kept in "first" is now out of date, and the ties return to the
  // order of L.
  store_.Column("L", "id").SetLong(1, 3);
  EXPECT_EQ(ReadRows(store_.Derive("O", "SORT(L,'A',L/id)")), Lines({"2|b", "2|c", "3|a"}));
}

TEST_F(SetOperators, SortTakesItsSourcesOwnOrderOnlyWhileThatHolds) {
  store_.Derive("S", "SORT(L,'A',L/id)");
  // S is not refreshed, so its recorded key says it is sorted by id although the ids it reads no
  // longer are. Trusting the key would leave a at the front.
  store_.Column("L", "id").SetLong(1, 3);
  EXPECT_EQ(ReadRows(store_.Derive("O", "SORT(S,'A',S/id)")), Lines({"2|b", "2|c", "3|a"}));
  EXPECT_EQ(ReadRows(store_.Derive("O", "SORT(S,'A',S/id,'D',S/l)")), Lines({"2|c", "2|b", "3|a"}));
}

TEST_F(SetOperators, KeepTrackOfTheSortKeys) {
  EXPECT_EQ(SortKeysOf("SORT(L,'D',L/id,'A',L/l)"), "DidAl");
  // A selection keeps its source's order and with it the keys; MINUS records none.
  EXPECT_EQ(SortKeysOf("SELECTION(SORT(L,'D',L/id),1)"), "Did");
  EXPECT_EQ(SortKeysOf("MINUS(L,R)"), "");
}

TEST_F(SetOperators, Select) {
  store_.AddFrame("E", {{"a"}, {"b"}}, {{CodedEmpty(1), CodedEmpty(2)}, {CodedEmpty(1), 5}, {kEmpty, CodedEmpty(2)}});
  // A condition passes a row only for true or the integer 1: the double 1.0 selects nothing, and
  // L/id[] selects the row with id 1 but not those with 2. SELECTION_EQUALS finds "N" for "n" and
  // the integer 30 for 30.0, and it ignores a last column without a value.
  ExpectRows({
      {"SELECTION(sales,LESS(sales/amount[],25))", {"S|20", "N|10"}},
      {"SELECTION(L,EQUAL(1,1))", {"2|b", "1|a", "2|c"}},
      {"SELECTION(L,1.0)", {}},
      {"SELECTION(L,L/id[])", {"1|a"}},
      {"SELECTION_EQUALS(sales,/region,\"n\",/amount,30.0,/region)", {"N|30"}},
      {"SELECTION_EQUALS(SORT(L,'D',L/l),L/id,2)", {"2|c", "2|b"}},
      {"SELECTION_EQUALS(L)", {"2|b", "1|a", "2|c"}},
      {"SELECTION_NOT_EMPTY(E)", {}},
      {"SELECTION_NOT_EMPTY(E,E/a,E/b)", {"#EMPTY|5", "#EMPTY|#EMPTY"}},
      {"SELECTION_NOT_EMPTY(JOIN_FULL(L,R,'+','-'),R/r,R/r)", {"2|b|x", "2|c|x"}},
      {"SELECTION_NOT_EMPTY(JOIN(L,R,'+','-'),R/r)", {"2|b|x"}},
  });
}

// A stored column compared with a number is tested on its own cells. Within another call, as in ADD(x,0), the same
// comparison goes through batches. Both select the same rows, whatever the order, the types, or the cells that have no
// order.
TEST_F(SetOperators, SelectByComparingCellsAsByBatches) {
  // NAN has no order, -0.0 must equal 0.0, and the values around 100 separate the strict relations
  // from those that include equality.
  const double doubles[] = {NAN, -0.0, 0.0, 99.0, 100.0, 100.5, -1e300, HUGE_VAL};
  TestRows rows;
  for (int32_t i = 0; i < 40; ++i) rows.push_back({doubles[i % 8], 97 + i % 5, static_cast<uint32_t>(i % 3)});
  store_.AddFrame("N", {{"d", Double}, {"i"}, {"u", ULong}}, rows);
  size_t selected = 0;
  for (const char* relation : {"EQUAL", "NOT_EQUAL", "LESS", "GREATER", "LESS_EQUAL", "GREATER_EQUAL"}) {
    for (const auto& [column, number] : {std::pair{"N/d", "100"}, {"N/d", "0.0"}, {"N/i", "99"}, {"N/u", "1"}}) {
      // With the number first, the relation has to be mirrored: LESS(100,x) selects the rows where
      // x is greater than 100.
      for (const bool column_first : {true, false}) {
        const auto condition = [&](const std::string& cell) {
          const std::string pair = column_first ? cell + "," + number : number + std::string(",") + cell;
          return "SELECTION(N," + std::string(relation) + "(" + pair + "))";
        };
        // Compares the bare column. The second formula wraps the same cell in ADD(...,0), which
        // leaves its value as it is but forces the other way of testing it.
        const std::string direct = condition(std::string(column) + "[]");
        SCOPED_TRACE(direct);
        const Lines rows_selected = ReadRows(store_.Derive("O", direct.c_str()));
        EXPECT_EQ(rows_selected,
                  ReadRows(store_.Derive("O", condition("ADD(" + std::string(column) + "[],0)").c_str())));
        selected += rows_selected.size();
      }
    }
  }
  // Two empty results are equal as well, so the total shows that the comparisons had rows to
  // select.
  EXPECT_GT(selected, 500U);
}

// Rows are taken four at a time: whichever of the four pass, and however many are left at the end of a slice, each row
// that passes is kept once and in order, whether the comparison is made on the cells or on batches.
TEST_F(SetOperators, ASelectionKeepsEachPassingRowOnceAndInOrder) {
  // The last 7 rows make one group of four and three left over.
  constexpr int32_t kRows = 2 * 4096 + 7;
  // The number of the group of four serves as its pattern, with bit row % 4 deciding for each row.
  // Group 5 is 0101 in binary, so of rows 20 to 23 it passes 20 and 22.
  const auto passes = [](int32_t row) { return (row / 4 >> row % 4 & 1) == 1; };  // every pattern of four, in turn
  TestRows rows;
  Lines expected;
  for (int32_t row = 0; row < kRows; ++row) {
    rows.push_back({row, passes(row) ? 1 : 0});
    if (passes(row)) expected.push_back(std::to_string(row) + "|1");
  }
  store_.AddFrame("N", {{"id"}, {"x"}}, rows);
  EXPECT_EQ(ReadRows(store_.Derive("O", "SELECTION(N,EQUAL(N/x[],1))")), expected);
  EXPECT_EQ(ReadRows(store_.Derive("O", "SELECTION(N,EQUAL(ADD(N/x[],0),1))")), expected);
  // Selecting from a sorted frame reaches the cells through that frame's order, not one after the
  // other, and the expected rows are reversed to match.
  store_.Derive("S", "SORT(N,'D',N/id)");
  std::ranges::reverse(expected);
  EXPECT_EQ(ReadRows(store_.Derive("O", "SELECTION(S,EQUAL(S/x[],1))")), expected);
}

TEST_F(SetOperators, WriteWhereEachSourceRowWent) {
  const TQColumn& marker = AddMarker();
  store_.Derive("O", "SORT(sales,sales/at,'D',sales/amount)");
  // Sorted downwards the amounts are 50, 40, 30, 20, 10, so the first source row, with 20, went to
  // position 3.
  EXPECT_EQ(ReadColumn(marker), Lines({"3", "0", "1", "4", "2"}));
  store_.Derive("O", "SELECTION(sales,sales/at,LESS(sales/amount[],25))");
  // Rows left out of the result get an empty marker, which also replaces the positions the sort
  // wrote before.
  EXPECT_EQ(ReadColumn(marker), Lines({"0", "#EMPTY", "#EMPTY", "1", "#EMPTY"}));
  store_.Derive("O", "SELECTION_EQUALS(sales,sales/at,sales/region,\"S\")");
  EXPECT_EQ(ReadColumn(marker), Lines({"0", "#EMPTY", "1", "#EMPTY", "#EMPTY"}));
}

TEST_F(SetOperators, UniteIntersectAndSubtract) {
  store_.AddFrame("X", {{"x", String}}, {{"B"}, {"a"}, {"A"}});
  store_.AddFrame("Y", {{"y", String}, {"id"}}, {{"a", 9}, {"0", 9}});
  // Without named pairs the columns with equal names are compared. UNION keeps one row for each
  // distinct key, first those of the first frame in key order, then the new ones of the second.
  // MINUS keeps duplicates and all columns of its first frame. Texts compare without regard to
  // case, so "a" and "A" are one key. X and L share no column, which makes all their rows equal:
  // the union is one row without cells, the difference is empty.
  ExpectRows({
      {"UNION(R,L)", {"2", "3", "1"}},
      {"INTERSECTION(L,R)", {"2"}},
      {"MINUS(R,L)", {"3|y", "3|z"}},
      {"MINUS(L,SELECTION(R,0))", {"1|a", "2|b", "2|c"}},
      {"UNION(X,Y,X/x,Y/y)", {"a", "B", "0"}},
      {"UNION(X,Y,Y/y,X/x)", {"a", "B", "0"}},
      {"INTERSECTION(X,Y,X/x,Y/y)", {"a"}},
      {"UNION(SORT(L,'D',L/l),SORT(Y),Y/y,L/l,Y/id,L/id)", {"a|1", "b|2", "c|2", "0|9", "a|9"}},
      {"UNION(UNION(SORT(L,'A',L/l),R),Y)", {"1", "2", "3", "9"}},
      {"UNION(X,L)", {""}},
      {"MINUS(X,L)", {}},
  });
}

TEST_F(SetOperators, UnionKeepsTimesThatEqualTheSameDate) {
  const TQBasicVornDate day = DateOf(2001, 2, 3);
  store_.AddFrame("D", {{"d", Date}}, {{day}});
  store_.AddFrame("T", {{"d", DateTime}},
                  {{TQBasicVornDateTime(day, TQBasicVornTime(1))}, {TQBasicVornDateTime(day, TQBasicVornTime(2))}});
  // Both times equal the plain date but not each other. The date adds no row, and it must not
  // merge the two times into one.
  EXPECT_EQ(ReadRows(store_.Derive("O", "UNION(T,D)")).size(), 2U);
}

TEST_F(SetOperators, Project) {
  store_.AddFrame("G", {{"g"}, {"v", Any}},
                  {{1, 7}, {1, kEmpty}, {1, 3}, {1, CodedEmpty(0)}, {kEmpty, kEmpty}, {2, 50000}});
  // Lets the cases that list amount without naming an aggregation add it up.
  store_.Column("sales", "amount").SetAggregation(Aggregation::Sum);
  // With only a column given, rows are grouped by value wherever they stand; with 'x' or a named
  // aggregation, a group is a run of neighbours, so S and N can return. A condition ends a group
  // at each row where it is true: 20 and 50 give 70 with the region of the last row, N. VAR
  // divides by one less than the row count: 50, 10 and 30 give 800 / 2 = 400. STDEV of a single
  // row is therefore invalid.
  ExpectRows({
      {"PROJECTION(sales,/region)", {"N|1", "S|2"}},
      {"PROJECTION(sales,'x',/region)", {"S|1", "N|2", "S|3", "N|4"}},
      {"PROJECTION(sales,/region,/amount,\"SUM\")", {"S|20|1", "N|50|2", "S|40|3", "N|40|4"}},
      {"PROJECTION(SORT(sales,'A',/region),/region,/amount,\"VAR\")", {"N|400|1", "S|200|2"}},
      {"PROJECTION(sales,/amount,\"MIN\",/amount,\"COUNT\")", {"5|1"}},
      {"PROJECTION(sales,GREATER(sales/amount[],35),/region,/amount)", {"N|70|1", "S|40|2", "N|40|3"}},
      {"PROJECTION(L,L/id,\"NO_AGGREGATION\")", {"2|1", "1|2", "2|3"}},
      {"PROJECTION(L,L/id,L/l,\"sum\",L/l)", {"2|1", "1|2", "2|3"}},
      {"PROJECTION(L)", {"0"}},
      {"PROJECTION(SELECTION(L,0),L/id,\"SUM\")", {}},
      {"PROJECTION(G,G/g,G/v,\"MAX\")", {"1|7|1", "#EMPTY|#EMPTY|1", "2|50000|2"}},
      {"PROJECTION(G,G/g,G/v,\"PRODUCT\")", {"1|21|1", "#EMPTY|#EMPTY|1", "2|50000|2"}},
      {"PROJECTION(G,G/g,G/v,\"COUNT\")", {"1|3|1", "#EMPTY|1|2", "2|1|3"}},
      {"PROJECTION(SELECTION_EQUALS(G,G/g,2),G/v,\"STDEV\")", {"#INVALID|1"}},
  });
  EXPECT_EQ(NamesOf("PROJECTION(sales,/amount,\"AVERAGE\",/region)"), Lines({"amount", "region", "__ProjectionCount"}));
}

TEST_F(SetOperators, ProjectionWithoutColumnsRecordsItsChainOfIndexes) {
  const TQFrame& sorted = store_.Derive("S", "SORT(L,'A',L/id)");
  auto& index = dynamic_cast<TQStoredColumn&>(ColumnOf(store_.Derive("O", "PROJECTION(S)"), kTQIndexName));
  // The list must run from the source's index to the projection's own, in this order.
  EXPECT_THAT(index.GetObjectList(), testing::ElementsAre(&ColumnOf(sorted, kTQIndexName), &index));
  // Without columns there is one group, represented by its last row. That row has number 2 both in
  // S and in L.
  EXPECT_EQ(ReadColumn(index), Lines({"2"}));
}

TEST_F(SetOperators, MultiplyAndDivide) {
  // The student c takes course 1 twice and never course 2. Counting rows instead of distinct
  // courses would wrongly let c through, just as the repeated 2 in "needed" must not ask for a
  // third course.
  store_.AddFrame("takes", {{"who", String}, {"course"}}, {{"b", 1}, {"a", 2}, {"c", 1}, {"c", 1}, {"b", 2}, {"a", 1}});
  store_.AddFrame("needed", {{"course"}, {"room"}}, {{2, 0}, {1, 0}, {2, 0}});
  // An empty divisor asks for nothing, so everyone qualifies. With named pairs takes is judged as
  // a whole: it has the 1 and 2 of L and gives one row without cells, but it lacks the 3 of R and
  // gives none.
  ExpectRows({
      {"PRODUCT(SELECTION_EQUALS(L,L/id,2),R)", {"2|b|3|y", "2|b|2|x", "2|b|3|z", "2|c|3|y", "2|c|2|x", "2|c|3|z"}},
      {"PRODUCT(L,SELECTION(R,0))", {}},
      {"DIVISION(takes,needed)", {"a", "b"}},
      {"DIVISION(takes,SELECTION(needed,0))", {"a", "b", "c"}},
      {"DIVISION(takes,L,takes/course,L/id)", {""}},
      {"DIVISION(takes,R,takes/course,R/id)", {}},
  });
  // Only clashing names get a prefix: the frame's name, or its position when the source is a
  // nested formula without a name of its own.
  EXPECT_EQ(NamesOf("PRODUCT(L,SORT(R))"), Lines({"L.id", "l", "frame2.id", "r"}));
  store_.Derive("O", "DIVISION(takes,needed)");
  EXPECT_EQ(FormulaOf("who"), "takes/who[O/Index[]])");
}

TEST_F(SetOperators, Join) {
  // For key 2 JOIN gives one row, while JOIN_FULL pairs x with both b and c. In the last case both
  // columns belong to L and so form no key; the rows are matched by position, and the shared name
  // id shows the ids of R.
  ExpectRows({
      {"JOIN(L,R)", {"2|b|x"}},
      {"JOIN(L,R,'+','+')", {"1|a|#EMPTY", "2|b|x", "2|c|x", "3|#EMPTY|y", "3|#EMPTY|z"}},
      {"JOIN(R,L,'-','+')", {"1|#EMPTY|a", "2|x|b", "2|x|c"}},
      {"JOIN_FULL(L,R)", {"2|b|x", "2|c|x"}},
      {"JOIN_FULL(L,R,'+','+')", {"1|a|#EMPTY", "2|b|x", "2|c|x", "3|#EMPTY|y", "3|#EMPTY|z"}},
      {"JOIN_FULL(SORT(L,'D',L/l),SORT(R),R/id,L/id,0)", {"2|c|x", "2|b|x"}},
      {"JOIN(L,R,L/id,L/l,\"no pair\")", {"3|b|y", "2|a|x", "3|c|z"}},
  });
  // A text after a pair, or after a single column, names the resulting column. JOIN_FULL accepts
  // the text too but keeps the name id, as the last check shows.
  EXPECT_EQ(NamesOf("JOIN(L,R,'+','-',L/id,R/id,\"key\",R/r,\"other\")"), Lines({"key", "l", "other"}));
  EXPECT_EQ(NamesOf("JOIN(SORT(L),SORT(R),R/id,\"right\",L/l,R/r,\"key\")"), Lines({"id", "key", "right"}));
  EXPECT_EQ(NamesOf("JOIN_FULL(L,R,L/id,R/id,\"key\")"), Lines({"id", "l", "r"}));
}

// Keys whose codes lie close together are placed by counting them; the same keys spread wide go through the sort. Both
// ways must give the same rows in the same order, ties and the rows without a partner included.
TEST_F(SetOperators, OrderRowsByNarrowKeysAsByWideOnes) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(7);
  const auto add_frames = [&](const char* narrow, const char* wide, int32_t rows, int32_t keys) {
    TestRows narrow_rows;
    TestRows wide_rows;
    for (int32_t id = 0; id < rows; ++id) {
      // For 40 keys this gives -20 to 19, so negative keys are covered, and 300 rows are bound to
      // repeat some of them.
      const int32_t key = static_cast<int32_t>(random() % keys) - keys / 2;
      narrow_rows.push_back({key, id});
      // The factor keeps order and equality of the keys and only pulls them apart, here to a range
      // from -2,000,000 to 1,900,000.
      wide_rows.push_back({key * 100'000, id});
    }
    // Both variants call their second column by the narrow name, so that only k is shared between
    // the two sides of a join.
    store_.AddFrame(narrow, {{"k"}, {narrow}}, narrow_rows);
    store_.AddFrame(wide, {{"k"}, {narrow}}, wide_rows);
  };
  add_frames("a", "wide_a", 300, 40);
  add_frames("b", "wide_b", 60, 50);
  // The keys differ, so only the other columns are compared.
  const auto read_without_keys = [&](const std::string& formula) {
    Lines rows = ReadRows(store_.Derive("O", formula.c_str()));
    // Cuts off the first cell, the key, and keeps the separator and everything behind it.
    for (std::string& row : rows) row.erase(0, row.find('|'));
    return rows;
  };
  const std::pair<const char*, const char*> formulas[] = {
      {"JOIN_FULL(a,b)", "JOIN_FULL(wide_a,wide_b)"},
      {"JOIN_FULL(a,b,'+','+')", "JOIN_FULL(wide_a,wide_b,'+','+')"},
      {"JOIN_FULL(b,a,'-','+')", "JOIN_FULL(wide_b,wide_a,'-','+')"},
      {"JOIN(a,b,'+','+')", "JOIN(wide_a,wide_b,'+','+')"},
      {"SORT(a,'A',a/k)", "SORT(wide_a,'A',wide_a/k)"},
      {"SORT(a,'D',a/k)", "SORT(wide_a,'D',wide_a/k)"},
  };
  for (const auto& [narrow, wide] : formulas) {
    SCOPED_TRACE(narrow);
    const Lines rows = read_without_keys(narrow);
    EXPECT_EQ(rows, read_without_keys(wide));
    // Guards against two results that agree only because both are nearly empty.
    EXPECT_GE(rows.size(), 60U);
  }
}

// A key with one row on the second side pairs its rows in a run of their own; the others pair each row of the first
// side with every row of the second. Both must keep the order of each side, whatever the outer marks keep.
TEST_F(SetOperators, FullJoinPairsEachRowWithEachPartnerInOrder) {
  // Keys 1 and 2 repeat on this side, 4 has no partner in either frame, and an empty and an
  // invalid key are included because each must pair with its like.
  store_.AddFrame(
      "F", {{"k"}, {"f", String}},
      {{1, "a"}, {2, "b"}, {1, "c"}, {kEmpty, "d"}, {ValueError::Invalid, "e"}, {4, "g"}, {2, "h"}, {3, "i"}});
  store_.AddFrame(
      "G", {{"k"}, {"g", String}},
      {{2, "x"}, {1, "y"}, {3, "z"}, {2, "w"}, {kEmpty, "v"}, {ValueError::Invalid, "u"}, {3, "t"}, {5, "s"}});
  // No key repeats here, so each match has a single partner, unlike in G, where 2 and 3 occur
  // twice.
  store_.AddFrame("H", {{"k"}, {"h", String}},
                  {{5, "s"}, {2, "x"}, {kEmpty, "v"}, {1, "y"}, {ValueError::Invalid, "u"}, {6, "r"}});
  // The result is ordered by key, with the empty and the invalid key after all numbers. Within a
  // key the first frame leads: b is paired with x and w before h is. Rows without a partner stand
  // at the place of their key, not at the end.
  ExpectRows({
      {"JOIN_FULL(F,G)",
       {"1|a|y", "1|c|y", "2|b|x", "2|b|w", "2|h|x", "2|h|w", "3|i|z", "3|i|t", "#EMPTY|d|v", "#INVALID|e|u"}},
      {"JOIN_FULL(F,G,'+','+')",
       {"1|a|y", "1|c|y", "2|b|x", "2|b|w", "2|h|x", "2|h|w", "3|i|z", "3|i|t", "4|g|#EMPTY", "5|#EMPTY|s",
        "#EMPTY|d|v", "#INVALID|e|u"}},
      {"JOIN_FULL(F,G,'+','-')",
       {"1|a|y", "1|c|y", "2|b|x", "2|b|w", "2|h|x", "2|h|w", "3|i|z", "3|i|t", "4|g|#EMPTY", "#EMPTY|d|v",
        "#INVALID|e|u"}},
      {"JOIN_FULL(G,F,'-','+')",
       {"1|y|a", "1|y|c", "2|x|b", "2|x|h", "2|w|b", "2|w|h", "3|z|i", "3|t|i", "4|#EMPTY|g", "#EMPTY|v|d",
        "#INVALID|u|e"}},
      {"JOIN_FULL(F,H)", {"1|a|y", "1|c|y", "2|b|x", "2|h|x", "#EMPTY|d|v", "#INVALID|e|u"}},
      {"JOIN_FULL(F,H,'+','-')",
       {"1|a|y", "1|c|y", "2|b|x", "2|h|x", "3|i|#EMPTY", "4|g|#EMPTY", "#EMPTY|d|v", "#INVALID|e|u"}},
      {"JOIN_FULL(F,H,'+','+')",
       {"1|a|y", "1|c|y", "2|b|x", "2|h|x", "3|i|#EMPTY", "4|g|#EMPTY", "5|#EMPTY|s", "6|#EMPTY|r", "#EMPTY|d|v",
        "#INVALID|e|u"}},
      {"JOIN_FULL(SORT(F,'D',F/f),SORT(H,'A',H/h),'+','-')",
       {"1|c|y", "1|a|y", "2|h|x", "2|b|x", "3|i|#EMPTY", "4|g|#EMPTY", "#EMPTY|d|v", "#INVALID|e|u"}},
  });
}

TEST_F(SetOperators, FullJoinWithoutKeysIsAProductForAsLongAsItHasNone) {
  store_.AddFrame("one", {{"n"}}, {{7}});
  // L and "one" share no column name, so there is no key. The bare JOIN_FULL has to stay last,
  // because the checks below read the frame O it leaves.
  ExpectRows({
      {"SORT(JOIN_FULL(L,one),'A',L/l)", {"1|a|7", "2|b|7", "2|c|7"}},
      {"JOIN_FULL(SORT(L,'A',L/l),one)", {"1|a|7", "2|b|7", "2|c|7"}},
      {"JOIN_FULL(L,one)", {"2|b|7", "1|a|7", "2|c|7"}},
  });
  TQFormula* product = nullptr;
  TQString text;
  // The join has left the product to a formula of its own in the owner, and its text is read here.
  ASSERT_TRUE(store_.Frame("O").FindFormula("__formula1", product).IsSuccess());
  product->GetText(text);
  EXPECT_EQ(text, "PRODUCT(L,one)");
  // O is not deleted first, so the product formula from before is still around when a join with a
  // key takes its place.
  EXPECT_EQ(ReadRows(store_.Derive("O", "JOIN_FULL(L,R)")), Lines({"2|b|x", "2|c|x"}));
}

TEST_F(SetOperators, WriteFormulasThatNoNameCanBreak) {
  store_.Derive("O", "UNION(L,R)");
  // L supplies the two distinct ids 1 and 2, so result rows 0 and 1 read from L and later ones
  // from R.
  EXPECT_EQ(FormulaOf("id"), "IF_THEN_ELSE(LESS(PUSH_CURRENT_INDEX(),2),L/id[O/Index[]],R/id[O/Index[]])");
  store_.Derive("O", "PRODUCT(L,R)");
  // R has 3 rows, so result row 4 reads row 4 / 3 = 1 of L and row 4 % 3 = 1 of R.
  EXPECT_EQ(FormulaOf("l"), "L/l[DIVIDE(PUSH_CURRENT_INDEX(),3)]");
  EXPECT_EQ(FormulaOf("r"), "R/r[MOD(PUSH_CURRENT_INDEX(),3)]");

  // Written plainly in a formula, these column names would read as a call and a number.
  store_.AddFrame("odd", {{"Sum(x)"}, {"2019"}}, {{1, 2}});
  // Looks like a name made up for a nested frame. If the union below used or overwrote it, 99
  // would appear among the ids, or the last check would fail.
  store_.AddFrame("__frame1", {{"id"}}, {{99}});
  ExpectRows({
      {"UNION(odd,odd)", {"1|2"}},
      {"DIVISION(PRODUCT(odd,L),L)", {"1|2"}},
      {"UNION(SORT(L),R)", {"1", "2", "3"}},
  });
  // Makes the column compute itself again from its written formula, which must still find the
  // sorted frame nested in the definition.
  store_.Column("O", "id").Invalidate();
  EXPECT_TRUE(store_.Column("O", "id").Refresh().IsSuccess());
  EXPECT_EQ(ReadRows(store_.Frame("O")), Lines({"1", "2", "3"}));
  EXPECT_EQ(ReadRows(store_.Frame("__frame1")), Lines({"99"}));
}

TEST_F(SetOperators, FollowTheirSources) {
  store_.Derive("sorted", "SORT(UNION(L,R),'D',L/id)");
  TQFrame& top = store_.Derive("top", "SELECTION(sorted,LESS(PUSH_CURRENT_INDEX(),2))");
  // The ids become 2, 8, 2 in L beside 3, 2, 3 in R, so the two highest distinct ones are 8 and 3.
  store_.Column("L", "id").SetLong(1, 8);
  // Refreshing only the top frame has to bring the one between up to date as well.
  store_.Frame("L").Invalidate();
  ASSERT_TRUE(top.Refresh().IsSuccess());
  EXPECT_EQ(ReadRows(top), Lines({"8", "3"}));

  // Running the definition again makes "sorted" valid but has to invalidate what was derived from
  // it, even with no source changed.
  ASSERT_TRUE(store_.Frame("sorted").EvaluateFormula("definition").IsSuccess());
  EXPECT_TRUE(store_.Frame("sorted").IsValid());
  EXPECT_FALSE(top.IsValid());
}

TEST_F(SetOperators, RefuseWrongArgumentsBeforeTouchingTheOwner) {
  const TQFrame& owner = store_.Derive("O", "SORT(L,'A',L/l)");
  // Refused forms include a source or column taken from the owner itself, also inside a nested
  // call, columns of a frame that is no source, and pairs that are incomplete. Each must be found
  // before the first change, since the owner still has to show its old rows afterwards.
  for (const char* formula : {"SORT()",
                              "SORT(123)",
                              "SORT(L/id)",
                              "SORT(NOW())",
                              "SORT(O)",
                              "SORT(SORT(O))",
                              "SORT(L,R)",
                              "SORT(L,1,L/id)",
                              "SORT(L,'A',2)",
                              "SORT(L,'A',O/id)",
                              "SORT(SORT(L),'A',R/r)",
                              "SELECTION(L)",
                              "SELECTION_EQUALS(L,1,2)",
                              "SELECTION_NOT_EMPTY(L,R)",
                              "UNION(L)",
                              "UNION(L,R,1,2)",
                              "MINUS(L,O)",
                              "PROJECTION(L,5)",
                              "PROJECTION(L,\"SUM\")",
                              "PRODUCT(L,\"x\")",
                              "DIVISION(L,R,L/id,1)",
                              "JOIN(L,R,L/id,R/id)",
                              "JOIN(L,R,1,2,3)",
                              "JOIN(SORT(L),R,sales/amount,R/id,0)",
                              "JOIN_FULL(L,R,L/id,\"a\",L/l)"}) {
    EXPECT_EQ(RunOn("O", formula).GetErrorCode(), 9) << formula;
    EXPECT_TRUE(owner.IsValid()) << formula;
    EXPECT_EQ(ReadRows(owner), Lines({"1|a", "2|b", "2|c"})) << formula;
  }
  // With too few sources PRODUCT and DIVISION report 12, where SORT and UNION report 9.
  EXPECT_EQ(RunOn("O", "PRODUCT(L)").GetErrorCode(), 12);
  EXPECT_EQ(RunOn("O", "DIVISION()").GetErrorCode(), 12);
}

TEST_F(SetOperators, LeaveTheOwnerInvalidWhenTheyCannotFinish) {
  // 50,000 rows paired with themselves make 2,500,000,000, more than a signed 32-bit count can
  // hold. The cells are all unset and thus equal keys, so the full join grows just as large.
  store_.AddFrame("big", {{"n"}}).SetRowCount(50000);
  store_.AddFrame("O", {});
  const std::pair<const char*, int> failures[] = {
      {"SORT(SORT(1))", 9},
      {"PRODUCT(big,big)", 13},
      {"JOIN_FULL(big,big)", 13},
      {"JOIN(L,R,L/id,R/id,\"Index1\")", 11},
      {"PROJECTION(SORT(L),scratch/Index,\"SUM\")", 11},
  };
  // Gives scratch the Index column that the last case names; without it that formula would fail
  // for another reason.
  ASSERT_TRUE(RunOn("scratch", "SORT(L)").IsSuccess());
  for (const auto& [formula, code] : failures) {
    EXPECT_EQ(RunOn("O", formula).GetErrorCode(), code) << formula;
    EXPECT_FALSE(store_.Frame("O").IsValid()) << formula;
  }
}

TEST_F(SetOperators, SurviveAnyArguments) {
  store_.Derive("V", "JOIN(L,R,'+','+')");
  const Lines operators = {"JOIN",    "JOIN_FULL", "UNION",     "INTERSECTION",     "PROJECTION",          "SORT",
                           "PRODUCT", "MINUS",     "SELECTION", "SELECTION_EQUALS", "SELECTION_NOT_EMPTY", "DIVISION"};
  const Lines frames = {"L", "V", "O", "SORT(R)", "JOIN_FULL(sales,L)"};
  const Lines others = {"L/l", "R/id", "V/r", "V/Index1", "'A'", "'+'", "\"SUM\"", "\"id\"", "1", "R", "L/id[]"};
  std::mt19937 random(1);
  const auto pick = [&](const Lines& choices) { return choices[random() % choices.size()]; };
  // The outcome of each formula is left open: what counts is that defining the frame and reading
  // its rows come to an end without a crash, whether or not the formula was accepted. O is also
  // among the sources, so a formula can refer to the frame it defines.
  for (int round = 0; round < 3000; ++round) {
    std::string formula = pick(operators) + "(" + pick(frames) + (random() % 2 == 0 ? "," + pick(frames) : "");
    for (auto count = random() % 5; count > 0; --count) formula += "," + pick(others);
    SCOPED_TRACE(formula);
    DefineFrame(*store_, "O", (formula + ")").c_str());
    ReadRows(store_.Frame("O"));
  }
  // After all rounds the store must still be in a state that can be saved and loaded.
  EXPECT_TRUE(store_.Reload());
}

}  // namespace
}  // namespace tq::test
