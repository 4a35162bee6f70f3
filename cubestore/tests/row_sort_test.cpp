#include "cubestore/row_sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "columns/column_base.h"
#include "columns/slices.h"
#include "function_fixture.h"
#include "operators/comparison_sort.h"
#include "operators/digit_sort.h"
#include "operators/key_codes.h"
#include "operators/row_groups.h"
#include "random_frames.h"

namespace tq::test {
namespace {

using Rows = std::vector<uint32_t>;
using Keys = std::vector<TQRowSortKey>;
using enum ColumnType;

const std::vector<TestColumn> kEveryKind = {
    {"long", Long}, {"ulong", ULong},       {"double", Double}, {"time", Time},
    {"date", Date}, {"datetime", DateTime}, {"text", String},   {"indexed", String, StorageKind::Indexed},
    {"blob", Blob}, {"any", Any},
};

Rows RowsUpTo(size_t count) {
  Rows rows(count);
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

int32_t CountRows(const TQFrame& frame) {
  int32_t count = 0;
  frame.GetRowCount(count);
  return count;
}

int32_t Signed(uint32_t row) { return static_cast<int32_t>(row); }

// One of two texts for each number: "k" or "K" and the half of it.
TQValue TextOf(uint32_t number) {
  return TQValue(((number % 2 == 0 ? "k" : "K") + std::to_string(number / 2)).c_str());
}

bool Tie(const Keys& keys, uint32_t a, uint32_t b) {
  return std::ranges::all_of(keys,
                             [&](TQRowSortKey key) { return key.column->CompareRows(Signed(a), Signed(b)) == 0; });
}

class RowSort : public FunctionFixture {
 protected:
  void AddRandomFrame(const char* name, size_t rows) {
    store_.AddFrame(name, kEveryKind, cells_.NextRows(kEveryKind, rows));
  }

  Keys PickKeys(const TQFrame& frame) {
    int32_t column_count = 0;
    frame.GetColumnCount(column_count);
    Keys keys(1 + cells_.Below(3));
    for (TQRowSortKey& key : keys) {
      TQColumn* column = nullptr;
      frame.GetColumn(Signed(cells_.Below(static_cast<uint32_t>(column_count))), column);
      key = {cells_.Below(2) == 0 ? 'A' : 'D', column};
    }
    return keys;
  }

  // The sort by all keys of rows that are already sorted by the first ones ties with the general sort at every place.
  void ExpectGeneralOrder(const TQFrame& frame, const Keys& keys, size_t presorted, int round) {
    Rows fast = RowsUpTo(static_cast<size_t>(CountRows(frame)));
    std::ranges::reverse(fast);
    Rows general = fast;
    TQSortRowsByComparison(general, keys);
    TQSortRowsByComparison(fast, std::span(keys).first(presorted));
    ASSERT_TRUE(TQSortRows(fast, keys, presorted).IsSuccess());

    ASSERT_TRUE(std::ranges::equal(fast, general, [&](uint32_t a, uint32_t b) { return Tie(keys, a, b); })) << round;
    std::ranges::sort(fast);
    ASSERT_EQ(fast, RowsUpTo(fast.size())) << round;
  }

  Rows ReadIndex(const TQFrame& frame, const char* name) {
    Rows rows(static_cast<size_t>(CountRows(frame)));
    for (uint32_t& row : rows) ColumnOf(frame, name).GetULong(Signed(static_cast<uint32_t>(&row - rows.data())), row);
    return rows;
  }

  RandomCells cells_{1, RandomCells::Gaps::EveryKind};
};

TEST_F(RowSort, GivesTheOrderOfTheGeneralSortOnEveryKindOfColumn) {
  AddRandomFrame("stored", 700);
  store_.Compute("stored", "computed", String, "CONCAT(stored/text[],stored/indexed[])");
  store_.AddFrame("keys", {{"long"}}, cells_.NextRows({{"long"}}, 400));
  // Views, with rows that lead to no source row or to another row's.
  store_.Derive("joined", "JOIN(keys,stored,'+','+')");
  store_.Column("joined", "double").SetType(Long);

  for (int round = 0; round < 200; ++round) {
    const TQFrame& frame = store_.Frame(round % 2 == 0 ? "stored" : "joined");
    const Keys keys = PickKeys(frame);
    ExpectGeneralOrder(frame, keys, cells_.Below(static_cast<uint32_t>(keys.size() + 1)), round);
  }
}

// Ties that run to hundreds of thousands of rows, on any level of a key, take the ways of large groups.
TEST_F(RowSort, GivesTheOrderOfTheGeneralSortWhenManyThousandRowsTie) {
  const std::vector<TestColumn> columns = {{"long", Long}, {"double", Double}, {"datetime", DateTime}};
  const TQFrame& frame = store_.AddFrame("F", columns, cells_.NextRows(columns, 5 << 16));
  for (int round = 0; round < 4; ++round) {
    const Keys keys = PickKeys(frame);
    ExpectGeneralOrder(frame, keys, round % 2 == 0 ? 0 : cells_.Below(static_cast<uint32_t>(keys.size() + 1)), round);
  }
}

// Most rows have the same value of the first key, and are a large group or run that does not start at the first row.
// It leaves groups of a few rows that tie on the first word of a double, and have the second one at hand. Their order
// may still rest on the second word, and on a key that has empty cells and errors.
TEST_F(RowSort, GivesTheOrderOfTheGeneralSortWhenALargeGroupLeavesSmallTies) {
  const std::vector<TQValue> gaps = {TQValue(), CodedEmpty(1), ValueError::Invalid};
  TestRows rows(5 << 16);
  for (std::vector<TQValue>& row : rows) {
    row = {static_cast<int32_t>(cells_.Below(8) != 0), cells_.Below(1 << 16) / 8.0 + cells_.Below(2) * 1e-9,
           cells_.Below(8) == 0 ? gaps[cells_.Below(3)] : TQValue(static_cast<int32_t>(cells_.Below(2)))};
  }
  const TQFrame& frame = store_.AddFrame("F", {{"few"}, {"many", Double}, {"last"}}, rows);
  const Keys keys = {{'A', &ColumnOf(frame, "few")}, {'D', &ColumnOf(frame, "many")}, {'A', &ColumnOf(frame, "last")}};
  for (const size_t presorted : {0, 1}) ExpectGeneralOrder(frame, keys, presorted, static_cast<int>(presorted));
}

TEST_F(RowSort, SortsByLaterKeysWithinTiesAtEverySize) {
  for (const int32_t count : {0, 1, 129, 130, 100000}) {
    TestRows cells;
    for (int32_t row = 0; row < count; ++row) cells.push_back({row % 3, count - row});
    const TQFrame& frame = store_.AddFrame(std::to_string(count).c_str(), {{"a"}, {"b"}}, cells);
    const Keys keys = {{'D', &ColumnOf(frame, "a")}, {'A', &ColumnOf(frame, "b")}};
    Rows expected = RowsUpTo(cells.size());
    std::ranges::sort(expected, std::greater(), [](uint32_t row) { return std::pair(row % 3, row); });

    for (const size_t presorted : {0, 1}) {
      Rows rows = RowsUpTo(cells.size());
      TQSortRows(rows, std::span(keys).first(presorted));
      TQSortRows(rows, keys, presorted);
      EXPECT_EQ(rows, expected) << count;
    }
  }
}

// A key of two levels that every row has, as a double's, is sorted by its digits from some number of rows on, and
// split into groups below it. Both give the stable order of the rows as they are listed: ties as they come, the zeros
// tied, and what is no number last; and so do keys that are all the same, and whole numbers of one sign, whose codes
// share their last digits, so that the sort by digits moves its entries in single words from its first pass on.
TEST_F(RowSort, SortsDoublesInTheStableOrderBelowAndAboveTheSortByDigits) {
  enum class Kind { kMixed, kEqual, kWhole };
  const std::vector<double> values = {-HUGE_VAL, -1e300, -2.5, -0.0, 0.0, 1e-300, 2.5, 1e300, HUGE_VAL, NAN};
  const size_t many = kFewestRowsForDigits + 5000;
  for (const auto& [count, kind] : {std::pair(size_t{5000}, Kind::kMixed), std::pair(many, Kind::kMixed),
                                    std::pair(many, Kind::kEqual), std::pair(many, Kind::kWhole)}) {
    TestRows cells(count);
    for (size_t row = 0; row < count; ++row) {
      // Some random values, then a rising run, then a falling one.
      const double value = row < count / 2       ? values[cells_.Below(static_cast<uint32_t>(values.size()))]
                           : row < 3 * count / 4 ? static_cast<double>(row / 3)
                                                 : -static_cast<double>(row / 3);
      cells[row] = {kind == Kind::kEqual   ? 2.5
                    : kind == Kind::kWhole ? static_cast<double>(cells_.Below(static_cast<uint32_t>(count)))
                                           : value + cells_.Below(2) * (row < count / 2 ? 0 : 0.5)};
    }
    const std::string name = "d" + std::to_string(count) +
                             (kind == Kind::kEqual   ? "equal"
                              : kind == Kind::kWhole ? "whole"
                                                     : "");
    const TQFrame& frame = store_.AddFrame(name.c_str(), {{"d", Double}}, cells);
    const TQColumn& column = ColumnOf(frame, "d");
    for (const char direction : {'A', 'D'}) {
      Rows sorted = RowsUpTo(count);
      std::ranges::reverse(sorted);
      Rows expected = sorted;
      ASSERT_TRUE(TQSortRows(sorted, std::vector<TQRowSortKey>{{direction, &column}}).IsSuccess());
      std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
        return direction == 'A' ? column.CompareRows(Signed(a), Signed(b)) < 0
                                : column.CompareRows(Signed(b), Signed(a)) < 0;
      });
      EXPECT_EQ(sorted, expected) << name << direction;
      // The frame's own rows, as its sort reads them straight from the cells.
      std::ranges::stable_sort(expected);
      std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
        return direction == 'A' ? column.CompareRows(Signed(a), Signed(b)) < 0
                                : column.CompareRows(Signed(b), Signed(a)) < 0;
      });
      const std::string formula = "SORT(" + name + ",'" + direction + "'," + name + "/d)";
      EXPECT_EQ(ReadIndex(store_.Derive("S", formula.c_str()), kTQIndexName), expected) << formula;
    }
  }
}

// A key of stored dates and times without empty cells or errors is sorted by its digits straight from the cells as
// well: by the day and then the seconds, ties as they come, in both directions, for the rows as a list gives them and
// for the frame's own.
TEST_F(RowSort, SortsDatesAndTimesByTheirDigitsStraightFromTheCells) {
  constexpr uint32_t kFirstDay = 2450000;  // well inside the range of dates
  constexpr uint32_t kDays = 400;
  constexpr uint32_t kTimesOfDay = 100;
  constexpr uint32_t kSecondsApart = 24 * 60 * 60 / kTimesOfDay;
  const size_t count = kFewestRowsForDigits + 5000;
  RandomCells extremes(2, RandomCells::Gaps::None);
  TestRows cells(count);
  for (std::vector<TQValue>& row : cells) {
    // Mostly days and times of day, with many ties; now and then the extremes that random frames take.
    row = {cells_.Below(8) == 0
               ? extremes.Next(DateTime)
               : TQValue(TQBasicVornDateTime(TQBasicVornDate(kFirstDay + cells_.Below(kDays)),
                                             TQBasicVornTime(cells_.Below(kTimesOfDay) * kSecondsApart)))};
  }
  const TQFrame& frame = store_.AddFrame("moments", {{"m", DateTime}}, cells);
  const TQColumn& column = ColumnOf(frame, "m");
  for (const char direction : {'A', 'D'}) {
    const auto before = [&](uint32_t a, uint32_t b) {
      return direction == 'A' ? column.CompareRows(Signed(a), Signed(b)) < 0
                              : column.CompareRows(Signed(b), Signed(a)) < 0;
    };
    Rows sorted = RowsUpTo(count);
    std::ranges::reverse(sorted);
    Rows expected = sorted;
    ASSERT_TRUE(TQSortRows(sorted, std::vector<TQRowSortKey>{{direction, &column}}).IsSuccess());
    std::ranges::stable_sort(expected, before);
    EXPECT_EQ(sorted, expected) << direction;

    expected = RowsUpTo(count);
    std::ranges::stable_sort(expected, before);
    const std::string formula = std::string("SORT(moments,'") + direction + "',moments/m)";
    EXPECT_EQ(ReadIndex(store_.Derive("S", formula.c_str()), kTQIndexName), expected) << formula;
  }
}

// Texts are told apart first by where their characters lie. Equal ones that share no characters, and those that share
// them with more strings than one block takes, must tie all the same: with empty cells and errors and without, in a
// frame and in a view that reads it through a list of rows.
TEST_F(RowSort, TiesEqualTextsWhetherOrNotTheyShareTheirCharacters) {
  const TQString pool[] = {"", "b", "a", "A", "a long common start a", "a long common start b"};
  constexpr int32_t kRows = 3000;
  TestRows rows(kRows);
  for (std::vector<TQValue>& row : rows) {
    const TQString& text = pool[cells_.Below(std::size(pool))];
    const TQValue shared_or_not = cells_.Below(2) == 0 ? TQValue(text) : TQValue(TQString(text.View()));
    const uint32_t gap = cells_.Below(8);
    row = {shared_or_not,
           gap == 0   ? TQValue()
           : gap == 1 ? TQValue(ValueError::Invalid)
                      : shared_or_not,
           static_cast<int32_t>(cells_.Below(kRows))};
  }
  store_.AddFrame("F", {{"text", String}, {"gaps", String}, {"n"}}, rows);
  store_.Derive("V", "SORT(F,'A',F/n)");
  for (const char* frame : {"F", "V"}) {
    for (const char* name : {"text", "gaps"}) {
      const TQColumn& column = store_.Column(frame, name);
      for (const char direction : {'A', 'D'}) {
        Rows sorted = RowsUpTo(kRows);
        ASSERT_TRUE(TQSortRows(sorted, std::vector<TQRowSortKey>{{direction, &column}}).IsSuccess());
        Rows expected = RowsUpTo(kRows);
        std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
          const int order = column.CompareRows(Signed(a), Signed(b));
          return direction == 'A' ? order < 0 : order > 0;
        });
        EXPECT_EQ(sorted, expected) << frame << name << direction;
      }
    }
  }
}

// A sort by one indexed text places the rows by their strings' indexes. It gives the stable order, by the strings and
// then as the rows come, for indexes of one byte and of two, in both directions, on input in any order.
TEST_F(RowSort, SortsByAnIndexedTextInTheStableOrder) {
  for (const uint32_t text_count : {40, 400}) {
    const size_t count = text_count < 256 ? 1000 : 70000;
    TestRows cells(count);
    for (std::vector<TQValue>& row : cells) row = {TextOf(cells_.Below(text_count))};
    for (const char* input : {"random", "sorted", "reversed"}) {
      if (input != std::string("random")) {
        std::ranges::sort(cells, [](const auto& a, const auto& b) { return CompareValues(a[0], b[0]) < 0; });
      }
      if (input == std::string("reversed")) std::ranges::reverse(cells);
      const std::string name = input + std::to_string(text_count);
      const TQFrame& frame = store_.AddFrame(name.c_str(), {{"t", String, StorageKind::Indexed}}, cells);
      const TQColumn& column = ColumnOf(frame, "t");
      for (const char direction : {'A', 'D'}) {
        const std::string formula = "SORT(" + name + ",'" + direction + "'," + name + "/t)";
        Rows expected = RowsUpTo(count);
        std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
          return direction == 'A' ? column.CompareRows(Signed(a), Signed(b)) < 0
                                  : column.CompareRows(Signed(b), Signed(a)) < 0;
        });
        EXPECT_EQ(ReadIndex(store_.Derive("S", formula.c_str()), kTQIndexName), expected) << formula;
      }
    }
  }
}

// Those indexes are taken only where every row has a string: an empty cell or an error, written when the rows came or
// later, a row that was never written, and a view of the column must give the stable order of the general way too.
TEST_F(RowSort, SortsByAnIndexedTextWithGapsOrThroughAViewInTheStableOrder) {
  constexpr size_t kRows = 1000;
  const std::vector<TQValue> gaps = {TQValue(), CodedEmpty(1), ValueError::Invalid};
  const auto add = [&](const char* name, bool has_gaps) -> TQFrame& {
    TestRows cells(kRows);
    for (std::vector<TQValue>& row : cells) {
      row = {has_gaps && cells_.Below(8) == 0 ? gaps[cells_.Below(3)] : TextOf(cells_.Below(40))};
    }
    return store_.AddFrame(name, {{"t", String, StorageKind::Indexed}}, cells);
  };
  add("appended", true);
  add("written", false);
  for (const int32_t row : {3, 500, 999}) store_.Column("written", "t").SetValue(row, TQValue());
  store_.Column("written", "t").SetValue(7, ValueError::Invalid);
  add("grown", false).SetRowCount(kRows + 9);
  add("base", false);
  store_.Derive("view", "SELECTION(base,1)");

  for (const char* frame : {"appended", "written", "grown", "view"}) {
    const TQColumn& column = store_.Column(frame, "t");
    for (const char direction : {'A', 'D'}) {
      const std::string formula = std::string("SORT(") + frame + ",'" + direction + "'," + frame + "/t)";
      Rows expected = RowsUpTo(static_cast<size_t>(CountRows(store_.Frame(frame))));
      std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
        return direction == 'A' ? column.CompareRows(Signed(a), Signed(b)) < 0
                                : column.CompareRows(Signed(b), Signed(a)) < 0;
      });
      EXPECT_EQ(ReadIndex(store_.Derive("S", formula.c_str()), kTQIndexName), expected) << formula;
    }
  }
}

// A projection of a sorted view by its indexed text sums each run from the base rows in their own order. It gives what
// the general way gives through a view of that view: the same groups, and the same sums to the bit, with NaN, infinite
// values and zeros of both signs, sums that depend on the order in which they are added, and empty cells and errors.
// So it does for input in any order, in both directions, for a view whose rows of a text are not in the order of the
// base, and after cells of the base have changed under the view.
TEST_F(RowSort, SumsTheRunsOfASortedViewAsTheGeneralWayDoes) {
  const std::vector<TQValue> numbers = {1e16, 1.0, -1e16, 0.1, -0.0, 0.0, NAN, HUGE_VAL, -HUGE_VAL, 2.5};
  const std::vector<TQValue> gaps = {TQValue(), CodedEmpty(1), ValueError::DivideByZero};
  // Each row of the visible columns, with the bits of every double but a NaN's. Which NaN a sum gives, where two meet
  // or infinities of both signs do, depends on the order of the operands in the machine's addition, which the compiler
  // is free to choose; it differs between builds of the same code.
  const auto read_exactly = [](const TQFrame& frame) {
    const auto bits = [](double number) {
      return std::isnan(number) ? std::string("NaN") : std::to_string(std::bit_cast<uint64_t>(number));
    };
    Lines rows(static_cast<size_t>(CountRows(frame)));
    for (const std::string& name : ReadColumnNames(frame)) {
      for (size_t row = 0; row < rows.size(); ++row) {
        TQValue value;
        ColumnOf(frame, name.c_str()).GetValue(Signed(static_cast<uint32_t>(row)), value);
        rows[row] += value.GetType() == ValueType::Double ? bits(value.AsDouble())
                                                          : std::string(static_cast<TQString>(value).View());
        rows[row] += '|';
      }
    }
    return rows;
  };
  const std::string sums = R"(,/t,/d,"SUM",/gaps,"SUM",/n,"SUM",/u,"SUM"))";
  const auto expect_general_sums = [&](const std::string& view, const std::string& trace) {
    EXPECT_EQ(read_exactly(store_.Derive("P", ("PROJECTION(" + view + sums).c_str())),
              read_exactly(store_.Derive("Q", ("PROJECTION(SELECTION(" + view + ",1)" + sums).c_str())))
        << trace;
  };

  TestRows cells(3 * kRowsPerSlice + 7);
  for (std::vector<TQValue>& row : cells) {
    row = {TextOf(cells_.Below(60)), numbers[cells_.Below(10)],
           cells_.Below(8) == 0 ? gaps[cells_.Below(3)] : numbers[cells_.Below(10)],
           static_cast<int32_t>(INT32_MAX - cells_.Below(3)), UINT32_MAX - cells_.Below(3)};
  }
  const std::vector<TestColumn> columns = {
      {"t", String, StorageKind::Indexed}, {"d", Double}, {"gaps", Double}, {"n", Long}, {"u", ULong}};
  for (const char* input : {"random", "sorted", "reversed"}) {
    if (input != std::string("random")) {
      std::ranges::sort(cells, [](const auto& a, const auto& b) { return CompareValues(a[0], b[0]) < 0; });
    }
    if (input == std::string("reversed")) std::ranges::reverse(cells);
    store_.AddFrame(input, columns, cells);
    for (const char direction : {'A', 'D'}) {
      const std::string sort = std::string("SORT(") + input + ",'" + direction + "',/t)";
      store_.Derive("s", sort.c_str());
      expect_general_sums("s", sort);
      expect_general_sums(sort, sort);
    }
  }
  // The rows of each text together, but not in the order of the base.
  expect_general_sums("SORT(random,'A',/t,'D',/d)", "by two keys");
  // The view still lists the rows of each text together, as the texts were when it was made.
  store_.Derive("s", "SORT(random,'A',/t)");
  for (const int32_t row : {5, 700, 9000}) store_.Column("random", "t").SetValue(row, "k0");
  expect_general_sums("s", "changed");
}

TEST_F(RowSort, JoinsExactlyTheRowsWhoseValuesCompareEqual) {
  AddRandomFrame("F", 60);
  AddRandomFrame("G", 90);
  for (const TestColumn& a : kEveryKind) {
    for (const TestColumn& b : kEveryKind) {
      // Mixed with other values, these are equal to several that differ from each other.
      const std::set types = {a.type, b.type};
      if (types == std::set{Any, ULong} || types == std::set{Any, DateTime}) continue;
      const std::string formula = std::string("JOIN_FULL(F,G,F/") + a.name + ",G/" + b.name + ",\"key\")";
      const TQFrame& joined = store_.Derive("J", formula.c_str());
      const TQColumnPair pairs[] = {{&store_.Column("F", a.name), &store_.Column("G", b.name)}};
      const TQColumnPair indexes = {&ColumnOf(joined, kTQIndex1Name), &ColumnOf(joined, kTQIndex2Name)};

      int32_t equal_pairs = 0;
      for (int32_t i = 0; i < 60 * 90; ++i) equal_pairs += TQCompareRowPairs(pairs, i / 90, i % 90) == 0;
      ASSERT_EQ(CountRows(joined), equal_pairs) << formula;
      for (int32_t row = 0; row < equal_pairs; ++row) {
        ASSERT_EQ(TQCompareRowPairsIndexed(pairs, indexes, row, row), 0) << formula;
        ASSERT_LE(TQCompareRowPairsIndexed(pairs, indexes, row / 2, row), 0) << formula;
      }
    }
  }
}

// A join on a wide range of codes splits each side into buckets by the high bits of the codes before it counts them.
// That gives the order of one counting pass and of a plain stable sort by the key: each value's rows of each side as
// they were given, whether the codes spread over every bucket or lie in one, both sides have several rows of a value or
// one has none, and the first side is a view in an order of its own. Empty cells and errors take the general way.
TEST_F(RowSort, MatchesRowsInBucketsInTheOrderOfOneCountingPass) {
  using Match = std::pair<Rows, Rows>;
  using Values = std::vector<int32_t>;
  // Mostly in [from, from + width), and always the two ends of the range.
  const auto draw = [&](size_t count, int32_t least, int32_t from, uint32_t width, int32_t greatest) {
    Values keys(count);
    for (int32_t& key : keys) key = from + static_cast<int32_t>(cells_.Below(width));
    if (count > 1) keys[count / 3] = least, keys[2 * count / 3] = greatest;
    return keys;
  };
  const struct {
    std::string name;
    Values first;
    Values second;
    bool has_gaps = false;  // every seventh of the first frame's keys is empty or an error
  } cases[] = {
      {"spread", draw(6000, 0, 0, 4000, 3999), draw(2000, 0, 0, 4000, 3999)},
      {"from below zero", draw(6000, -2000, -2000, 4000, 1999), draw(3000, -2000, -1000, 2000, 1999)},
      {"in one bucket", draw(6000, 0, 2000, 10, 5000), draw(2000, 0, 2003, 10, 5000)},
      {"one per value", draw(4000, 0, 0, 4000, 3999), draw(4000, 0, 0, 4000, 3999)},
      {"no second rows", draw(6000, 0, 0, 4000, 3999), {}},
      {"empty cells and errors", draw(6000, 0, 0, 4000, 3999), draw(2000, 0, 0, 4000, 3999), true},
  };
  for (const auto& tested : cases) {
    const auto add = [&](const std::string& name, const Values& keys, bool has_gaps) -> _TQColumn& {
      TestRows cells;
      for (const int32_t key : keys) cells.push_back({TQValue(key)});
      for (size_t row = 0; has_gaps && row < cells.size(); row += 7) {
        cells[row] = {row % 2 == 0 ? TQValue() : TQValue(ValueError::Invalid)};
      }
      return static_cast<_TQColumn&>(ColumnOf(store_.AddFrame(name.c_str(), {{"k", Long}}, cells), "k"));
    };
    const ColumnPairs pairs = {
        {&add(tested.name + " F", tested.first, tested.has_gaps), &add(tested.name + " G", tested.second, false)}};
    // Every other row of the first frame, from the last.
    Rows view;
    for (size_t row = tested.first.size(); row >= 2; row -= 2) view.push_back(static_cast<uint32_t>(row - 1));
    for (const TQRows first : {TQRows::Range(0, Signed(tested.first.size())), TQRows::List(view)}) {
      const TQRows second = TQRows::Range(0, Signed(tested.second.size()));
      const auto match = [&](size_t fewest_codes_for_buckets) {
        std::vector<Match> matches;
        RowMatches(pairs, first, second, fewest_codes_for_buckets).ForEach([&](RowSpan of_first, RowSpan of_second) {
          matches.emplace_back(Rows(of_first.begin(), of_first.end()), Rows(of_second.begin(), of_second.end()));
        });
        return matches;
      };
      const std::vector<Match> in_buckets = match(0);
      EXPECT_EQ(in_buckets, match(SIZE_MAX)) << tested.name;
      if (tested.has_gaps) continue;
      std::map<int32_t, Match> by_key;
      first.ForEach([&](size_t, uint32_t row) { by_key[tested.first[row]].first.push_back(row); });
      second.ForEach([&](size_t, uint32_t row) { by_key[tested.second[row]].second.push_back(row); });
      std::vector<Match> sorted;
      for (auto& [key, rows] : by_key) sorted.push_back(std::move(rows));
      EXPECT_EQ(in_buckets, sorted) << tested.name;
    }
  }
}

// A join's key of stored integers with no empty cells or errors is coded straight from the cells; a computed copy of
// each column goes through a batch. Both give the same codes at the extremes of each type, for a block of rows that
// starts anywhere, a view in an order of its own, and where the direct way does not hold: rows beyond the cells, empty
// cells and errors, and a pair of two types.
TEST_F(RowSort, CodesAJoinsStoredIntegersAsItsBatchesDo) {
  constexpr int32_t kLeast = INT32_MIN;
  constexpr int32_t kGreatest = INT32_MAX;
  constexpr uint32_t kMost = UINT32_MAX;
  const auto add = [&](const char* name, ColumnType type, TestRows cells) {
    TQFrame& frame = store_.AddFrame(name, {{"k", type}}, cells);
    EXPECT_TRUE(DefineColumn(frame, "copy", type, (std::string(name) + "/k[]").c_str()).IsSuccess()) << name;
  };
  add("long", Long, {{kLeast}, {-1}, {0}, {kGreatest}, {-7}, {1}, {kLeast + 1}, {kGreatest - 1}, {0}, {-1}});
  add("other long", Long, {{kGreatest}, {0}, {kLeast}, {5}, {-1}, {-2147483000}});
  add("ulong", ULong, {{0u}, {kMost}, {1u}, {0x80000000u}, {0x7fffffffu}, {kMost - 1}, {2u}, {0u}, {9u}, {kMost}});
  add("other ulong", ULong, {{kMost}, {3u}, {0u}, {0x80000001u}, {1u}, {2u}});
  add("gaps", Long, {{3}, {TQValue()}, {kLeast}, {TQValue(ValueError::Invalid)}, {kGreatest}, {-1}});

  const Rows view = {9, 0, 4, 4, 7, 2, 1, 8, 3, 5, 6};  // a row twice, and in an order of its own
  const Rows beyond = {0, 3, 10, 2};
  const Rows of_other = {5, 1, 4, 0, 2, 3};
  const struct {
    const char* first;
    const char* second;
    TQRows first_rows;
    TQRows second_rows;
  } cases[] = {
      {"long", "other long", TQRows::Range(0, 10), TQRows::Range(0, 6)},
      {"long", "other long", TQRows::Range(3, 6), TQRows::Range(2, 4)},
      {"long", "other long", TQRows::List(view), TQRows::List(of_other)},
      {"long", "other long", TQRows::Range(0, 0), TQRows::Range(0, 6)},
      {"long", "other long", TQRows::List(beyond), TQRows::Range(0, 6)},
      {"long", "other long", TQRows::Range(5, 6), TQRows::Range(0, 6)},
      {"ulong", "other ulong", TQRows::Range(0, 10), TQRows::List(of_other)},
      {"ulong", "other ulong", TQRows::List(view), TQRows::Range(1, 5)},
      {"long", "gaps", TQRows::Range(0, 10), TQRows::Range(0, 6)},
      {"ulong", "other long", TQRows::List(view), TQRows::Range(0, 6)},
  };
  for (const auto& tested : cases) {
    const auto column = [&](const char* frame, const char* name) {
      return &static_cast<_TQColumn&>(store_.Column(frame, name));
    };
    const KeyCodes direct({{column(tested.first, "k"), column(tested.second, "k")}}, tested.first_rows,
                          tested.second_rows);
    const KeyCodes batched({{column(tested.first, "copy"), column(tested.second, "copy")}}, tested.first_rows,
                           tested.second_rows);
    const auto levels_of = [](const KeyCodes& codes) {
      std::vector<Rows> levels;
      for (const KeyCodes::Level& level : codes.GetLevels()) levels.emplace_back(level.begin(), level.end());
      return levels;
    };
    EXPECT_EQ(levels_of(direct), levels_of(batched))
        << tested.first << " with " << tested.second << ", " << tested.first_rows.GetSize() << " rows";
  }
}

TEST_F(RowSort, FindsTheRunsAndTheEqualCellsThatSingleRowsShow) {
  constexpr int32_t kRows = 4200;
  AddRandomFrame("F", kRows);
  for (const TestColumn& tested : kEveryKind) {
    const TQColumn& column = store_.Column("F", tested.name);
    const TQColumnPair pairs[] = {{nullptr, &column}};
    const std::string name = std::string("F/") + tested.name;
    TQValue wanted;
    column.GetValue(0, wanted);
    Rows lasts;
    Rows equal;
    for (int32_t row = 0; row < kRows; ++row) {
      if (row + 1 == kRows || TQCompareRowsOneSide(pairs, row, row + 1, PairSide::Second) != 0) lasts.push_back(row);
      if (TQValue value; column.GetValue(row, value).IsSuccess() && value == wanted) equal.push_back(row);
    }
    EXPECT_EQ(ReadIndex(store_.Derive("P", ("PROJECTION(F,'x'," + name + ")").c_str()), kTQIndexName), lasts) << name;
    const std::string selection = "SELECTION_EQUALS(F," + name + "," + name + "[0])";
    EXPECT_EQ(ReadIndex(store_.Derive("S", selection.c_str()), kTQIndexName), equal) << name;
  }
}

TEST_F(RowSort, TellsEmptyCellsFromErrors) {
  const TQFrame& frame =
      store_.AddFrame("F", {{"a"}, {"b"}}, {{TQValue(), CodedEmpty(1)}, {TQValue(), ValueError::Invalid}});
  const TQColumn* const columns[] = {&ColumnOf(frame, "a"), &ColumnOf(frame, "b")};
  EXPECT_TRUE(TQAreAllEmptyAt(columns, 0));
  EXPECT_FALSE(TQAreAllEmptyAt(columns, 1));
  EXPECT_TRUE(TQAreAllEmptyAt({}, 1));
}

// It decides on each value only when it is compared, and always so that the pivot is among the smallest.
TEST(ComparisonSort, IsNotQuadraticAgainstAnAdversary) {
  constexpr uint32_t kCount = 10000;
  Rows values(kCount, kCount);
  uint32_t decided = 0;
  uint32_t candidate = 0;
  size_t comparisons = 0;
  Rows rows = RowsUpTo(kCount);
  ComparisonSort([&](uint32_t a, uint32_t b) {
    ++comparisons;
    if (values[a] == kCount && values[b] == kCount) values[a == candidate ? a : b] = decided++;
    if (values[a] == kCount || values[b] == kCount) candidate = values[a] == kCount ? a : b;
    return values[a] < values[b];
  }).Sort(rows);
  EXPECT_TRUE(std::ranges::is_sorted(rows, {}, [&](uint32_t row) { return values[row]; }));
  EXPECT_LT(comparisons, 60 * kCount);
}

TEST(ComparisonSort, StaysWithinItsRowsWhenEachIsBeforeEveryOther) {
  Rows rows = RowsUpTo(1000);
  ComparisonSort([](uint32_t, uint32_t) { return true; }).Sort(rows);
  std::ranges::sort(rows);
  EXPECT_EQ(rows, RowsUpTo(1000));
}

// Over enough cells for two requests and over too few, each row of a list is visited once and in order, across the end
// of each loop, also where some rows lie beyond the cells.
TEST(RowWalk, VisitsEachRowOfAListOnceAndInOrderOverFewCellsAndMany) {
  // A prime step takes the rows all over the cells; every fifth row lies beyond them, as a view's index may name it.
  constexpr size_t kStep = 7919;
  constexpr size_t kEveryBeyond = 5;
  const std::vector<uint32_t> many(kFewestBytesForTwoRequests / sizeof(uint32_t) + 1);
  const std::vector<uint32_t> few(100);
  // Lengths on either side of each distance ahead.
  std::vector<size_t> sizes = {0, 1, 1000};
  for (const size_t ahead : {kRowsAheadIntoFirstCache, kRowsAhead, kRowsAheadIntoSecondCache}) {
    sizes.insert(sizes.end(), {ahead - 1, ahead, ahead + 1});
  }
  for (const std::vector<uint32_t>* cells : {&few, &many}) {
    for (const size_t size : sizes) {
      std::vector<uint32_t> rows(size);
      for (size_t i = 0; i < size; ++i) {
        const bool is_beyond = i % kEveryBeyond == kEveryBeyond - 1;
        rows[i] = static_cast<uint32_t>(is_beyond ? cells->size() + i : i * kStep % cells->size());
      }
      std::vector<std::pair<size_t, uint32_t>> visited;
      ForEachRowFetching(TQRows::List(rows), std::span(*cells),
                         [&](size_t position, uint32_t row) { visited.emplace_back(position, row); });
      ASSERT_EQ(visited.size(), size) << cells->size() << " cells";
      for (size_t i = 0; i < size; ++i) EXPECT_EQ(visited[i], std::pair(i, rows[i])) << size << " rows";
    }
  }
}

}  // namespace
}  // namespace tq::test
