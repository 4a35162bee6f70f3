/*
 * Checks the formula functions that look up, translate, aggregate and search rows, and then the
 * Aggregate class by itself. The fixture builds small frames whose results can be worked out by
 * hand, and the formula tests compare what they evaluate with those numbers. Many results depend
 * on the row a formula is evaluated in, which Expect takes after the cases; the Aggregate tests
 * need no store.
 */
#include <algorithm>
#include <array>

#include "cubestore/batch.h"
#include "function_fixture.h"
#include "functions/aggregate.h"

namespace tq::test {
namespace {

using enum ValueError;

const TQValue kEmpty;

// sales    region N S N S N      amount 10 20 30 40 50
// sorted   region N N N S S      amount 10 30 50 20 40
// totals   region N S            amount 90 60
class RowFunctions : public FunctionFixture {
 protected:
  // The order matters: sorted reads sales, and totals reads sorted. V has type Any so that one
  // column can hold numbers, an empty cell and an error.
  RowFunctions() {
    store_.AddFrame("sales", {{"region", ColumnType::String}, {"amount"}},
                    {{"N", 10}, {"S", 20}, {"N", 30}, {"S", 40}, {"N", 50}});
    store_.Derive("sorted", "SORT(sales,'A',sales/region,'A',sales/amount)");
    store_.Derive("totals", R"(PROJECTION(sorted,sorted/region,sorted/amount,"SUM"))");
    store_.AddFrame("V", {{"v", ColumnType::Any}}, {{7}, {kEmpty}, {3}, {50000}, {Overflow}});
  }
};

TEST_F(RowFunctions, LookUpCells) {
  // Evaluated in row 2 of another frame, sales/amount[] takes the cell with the same row number,
  // 30. The index 1.9 is cut to 1 and gives 20, not rounded to 2. An empty index gives an empty
  // cell and an error passes through, while text is refused even if it reads as a number.
  Expect({{"sales/amount[]", 30},
          {"LOOKVALUE(sales/amount,1.9)", 20},
          {"sales/amount[PUSH_EMPTY()]", kEmpty},
          {"sales/amount[DIVIDE(1,0)]", DivideByZero},
          {"sales/amount[-1]", Invalid},
          {"sales/amount[5]", Invalid},
          {"LOOKVALUE(sales/amount,\"1\")", Invalid},
          {"LOOKVALUE(sales)", Invalid},
          {"LOOKVALUE(5)", Invalid}},
         "scratch", 2);
}

TEST_F(RowFunctions, TranslateRowsBetweenLevels) {
  // Rows 0 to 2 of sorted form group 0 of totals, and rows 3 and 4 form group 1. Row 3 therefore
  // gives 1, and row 5, past the end, gives 2, the number of groups. The least and greatest index
  // of a group are rows of sorted, not of sales: group 1 starts at 3, although its first row comes
  // from row 1 of sales.
  Expect({{"PROJECTOR(totals/Index)", 1},
          {"PROJECTOR(2,totals/Index)", 0},
          {"PROJECTOR(5,totals/Index)", 2},
          {"PROJECTORS(totals/Index)", 1U},
          {"PROJECTORS(2,totals/Index)", 0U},
          {"PROJECTORS(sorted/Index,sorted/Index)", 3U},
          {"PROJECTORS(sales/amount)", Invalid},
          {"GET_MIN_INDEX(0,totals/Index,sorted/Index)", 0U},
          {"GET_MIN_INDEX(1,totals/Index,sorted/Index)", 3U},
          {"GET_MAX_INDEX(0,totals/Index,sorted/Index)", 2U},
          {"GET_MAX_INDEX(2,totals/Index,sorted/Index)", Invalid},
          {"GET_MAX_INDEX(sales/amount,sorted/Index)", 4U}},
         "sorted", 3);
}

TEST_F(RowFunctions, AggregateTheGroupOfEachRow) {
  const auto each_row = [&](const char* frame, const char* formula) {
    return ReadColumn(store_.Compute(frame, "result", ColumnType::Any, formula));
  };
  // Each row gets the total of its whole group, not a sum up to that row: 10 + 30 + 50 is 90 and
  // 20 + 40 is 60.
  EXPECT_EQ(each_row("sorted", R"(RUNNING(totals,sorted/amount,"SUM"))"), Lines({"90", "90", "90", "60", "60"}));
  // The explicit row 4 lies in the second group, so every row gets that group's count.
  EXPECT_EQ(each_row("sorted", R"(RUNNING(totals,4,sorted/amount,"COUNT"))"), Lines(5, "2"));
  EXPECT_EQ(each_row("totals", R"(RUNNING(totals,MULTIPLY(sorted/amount[],2),"MAX"))"), Lines({"100", "80"}));
  // sales is not a projection and has no groups to aggregate.
  EXPECT_EQ(each_row("sales", R"(RUNNING(sales,sales/amount,"SUM"))"), Lines(5, "#INVALID"));
}

TEST_F(RowFunctions, AggregateARange) {
  // Rows 0 to 2 hold 7, an empty cell and 3. COUNT includes the empty cell, but AVERAGE is 10 / 2,
  // and VAR is (4 + 4) / 2. An error in the range is the result of VARP, while FIRST, whose name
  // may be in lower case, stops at the 3 before it. A range that ends before it starts counts 0,
  // and one that runs past the last row is invalid. In the last case the cell outside RUNNING is
  // read in row 0 and the one inside in rows 2 and 3: 10 + 30 + 40.
  Expect({{R"(RUNNING(0,2,V/v,"SUM"))", 10},
          {R"(RUNNING(0,2,V/v,"PRODUCT"))", 21},
          {R"(RUNNING(0,2,V/v,"MIN"))", 3},
          {R"(RUNNING(0,2,V/v,"MAX"))", 7},
          {R"(RUNNING(0,2,V/v,"COUNT"))", 3U},
          {R"(RUNNING(0,2,V/v,"AVERAGE"))", 5.0},
          {R"(RUNNING(0,2,V/v,"VAR"))", 4.0},
          {R"(RUNNING(0,2,V/v,"STDEVP"))", 2.0},
          {R"(RUNNING(3,3,V/v,"STDEV"))", 0.0},
          {R"(RUNNING(1,1,V/v,"AVERAGE"))", kEmpty},
          {R"(RUNNING(2,4,V/v,"VARP"))", Overflow},
          {R"(RUNNING(2,4,V/v,"first"))", 3},
          {R"(RUNNING(2,1,V/v,"COUNT"))", 0U},
          {R"(RUNNING(0,1,totals/amount,"COUNT"))", 2U},
          {R"(RUNNING(0,5,V/v,"MIN"))", Invalid},
          {R"(RUNNING(0,2000000000,PUSH_CURRENT_INDEX(),"MIN"))", Invalid},
          {R"(ADD(sales/amount[],RUNNING(2,3,sales/amount[],"SUM")))", 80}});
}

TEST_F(RowFunctions, Search) {
  // __AlphaOrder lists row numbers in the order of the names: 2 for Fri, 0 for Mon, 1 for Tue. It
  // does not hold each row's rank, which would be 1, 2, 0.
  store_.AddFrame("names", {{"name", ColumnType::String}, {"__AlphaOrder", ColumnType::ULong}},
                  {{"Mon", 2U}, {"Tue", 0U}, {"Fri", 1U}});
  // A miss differs by function: GROUPING and GET_ROW_NUMBER give an empty cell, GET_LINE_NUMBER
  // gives Unspecified. Among ties the first row is found, so "S" gives 3 although row 4 of sorted
  // has it too. A search in names gives the row in the frame, 2 for "Fri", not its place in the
  // order.
  Expect({{R"(GROUPING("S",totals))", 60},
          {R"(GROUPING("E",totals))", kEmpty},
          {R"(GROUPING(1,2,sales))", Invalid},
          {R"(GET_LINE_NUMBER(sales,sales/region,"S",sales/amount,40))", 3U},
          {R"(GET_LINE_NUMBER(sales,sales/region,"E"))", Unspecified},
          {R"(GET_ROW_NUMBER(sorted))", 0U},
          {R"(GET_ROW_NUMBER(sorted,'A',sorted/region,"S"))", 3U},
          {R"(GET_ROW_NUMBER(sorted,'A',sorted/region,"N",'A',sorted/amount,20))", kEmpty},
          {R"(GET_ROW_NUMBER(totals,'D',totals/amount,60))", 1U},
          {R"(GET_ROW_NUMBER(names,'A',names/name,names/name,"Fri"))", 2U},
          {R"(GET_ROW_NUMBER(sorted,'A',sorted/region,sales/region,"S"))", Invalid},
          {R"(GET_ROW_NUMBER(SORT(sales,'D',sales/amount),'D',sales/amount,20))", 3U},
          {R"(GET_ROW_NUMBER(SORT(sales,'D',sales/amount),'D',V/v,20))", WrongArgument}});
}

TEST_F(RowFunctions, ACellThatSearchesItselfIsAnError) {
  store_.AddFrame("F", {{"a"}}, {{1}, {2}});
  // The column's own formula selects rows by the column itself. The error must come out directly
  // and also through a hundred nested sorts.
  for (const int nesting : {0, 100}) {
    std::string frame = "SELECTION(F,F/own[])";
    for (int level = 0; level < nesting; ++level) frame = "SORT(" + frame + ")";
    const TQColumn& own = store_.Compute("F", "own", ColumnType::Any, ("GET_ROW_NUMBER(" + frame + ")").c_str());
    EXPECT_EQ(ReadColumn(own), Lines(2, "#INVALID")) << nesting;
  }
}

TEST(Aggregate, SumsUpGroups) {
  // The average of 2, 4 and two kinds of empty cell is 6 / 3, so just one of the two adds to the
  // divisor. Var here divides by one less than the count: 50000, 50002 and 50004 give 8 / 2, and a
  // single value is invalid. The square of 50000 no longer fits in 32 signed bits.
  const struct {
    Aggregation aggregation;
    std::vector<TQValue> values;
    TQValue result;
  } cases[] = {{Aggregation::Count, {1, kEmpty, CodedEmpty(0), Invalid}, 3U},
               {Aggregation::Average, {2, 4, kEmpty, CodedEmpty(0)}, 2.0},
               {Aggregation::Average, {}, 0.0},
               {Aggregation::Average, {1, "x"}, Invalid},
               {Aggregation::Var, {50000, 50002, 50004}, 4.0},
               {Aggregation::Var, {1}, Invalid},
               {Aggregation::StDev, {0.1, 0.1, 0.1}, 0.0},
               {Aggregation::Max, {7, kEmpty, 3}, 7},
               {Aggregation::Product, {kEmpty, 2, kEmpty, 3}, 6}};
  for (const auto& [aggregation, values, result] : cases) {
    Aggregate aggregate(aggregation);
    // The second round uses the same object, so Finish must also clear it for the next group.
    for (int group = 0; group < 2; ++group) {
      for (const TQValue& value : values) aggregate.Add(value);
      EXPECT_THAT(aggregate.Finish(), IsValue(result)) << testing::PrintToString(values);
    }
  }
}

TEST(Aggregate, TakesABatchLikeItsValues) {
  const auto compare = [](auto... numbers) {
    TQBatch batch;
    std::ranges::copy(std::array{numbers...}, batch.Reset<std::common_type_t<decltype(numbers)...>>(4).begin());
    // Relies on StDevP having the highest code and on the codes having no holes.
    for (int32_t code = 0; code <= static_cast<int32_t>(Aggregation::StDevP); ++code) {
      Aggregate one_by_one{Aggregation{code}};
      // Position 0 is left out on both sides, to show that a batch can be taken from the middle.
      for (size_t i = 1; i < batch.GetSize(); ++i) one_by_one.Add(batch.GetValue(i));
      Aggregate at_once{Aggregation{code}};
      at_once.Add(batch, 1, 3);
      EXPECT_THAT(at_once.Finish(), IsValue(one_by_one.Finish())) << code;
    }
  };
  // The three values added come to 2147483652, just beyond the range of int32_t; the unsigned ones
  // below pass the end of uint32_t in the same way.
  compare(9, INT32_MAX, -3, 8);
  compare(9U, 2U, UINT32_MAX, 1U);
  compare(9.0, 0.1, -2.5, 1e9);
}

}  // namespace
}  // namespace tq::test
