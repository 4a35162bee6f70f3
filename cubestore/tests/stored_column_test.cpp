/*
 * Checks what a stored column gives back after cells are written, converted, compared, searched,
 * grown, or saved and loaded again. The fixture builds a frame "F" with one column for each kind
 * in kEveryKind; tests write through the column's setters and mostly read with CellOf, which shows
 * empties and errors as they are stored. Sparse columns and shared domains are set up inside their
 * own tests. The last two tests use a domain and the recent indexes directly, without a store.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "columns/recent_indexes.h"
#include "columns/typed_columns.h"
#include "store/document.h"
#include "support/started_formats.h"
#include "support/test_store.h"
#include "support/values.h"

namespace tq::test {
namespace {

using enum ColumnType;
using testing::ElementsAre;

// The names double as keys for Column(). "string" and "indexed" share the type String and differ
// in storage alone, so a check on the type covers both.
const TestColumn kEveryKind[] = {{"long", Long},     {"ulong", ULong},
                                 {"double", Double}, {"time", Time},
                                 {"date", Date},     {"datetime", DateTime},
                                 {"string", String}, {"blob", Blob},
                                 {"any", Any},       {"indexed", String, StorageKind::Indexed}};

// Reads the cell itself. GetValue would not do for texts, as it gives "" for an empty cell of a
// String column.
TQValue CellOf(const TQColumn& column, int32_t row) { return static_cast<const _TQColumn&>(column).GetCell(row); }

class StoredColumn : public testing::Test {
 protected:
  // Looks the column up on each call, so it can be used after Reload; the tests do not use frame_
  // or an earlier column reference past that point.
  TQColumn& Column(const char* name) { return store_.Column("F", name); }
  _TQLDB& Document() { return static_cast<_TQLDB&>(*store_); }

  // The order of these members matters: formats_ is built before the store and destroyed after it,
  // and frame_ is initialized from store_.
  StartedFormats formats_;
  TestStore store_;
  TQFrame& frame_ = store_.AddFrame("F", {std::begin(kEveryKind), std::end(kEveryKind)});
  const TQBasicVornDate date_ = DateOf(1997, 6, 11);
  const TQBasicVornTime time_{3600};
};

TEST_F(StoredColumn, KeepsEmptyValuesAndErrorsThroughSavingAndLoading) {
  // Empties carry a code that has to survive as well. 70000 does not fit into 16 bits, so a
  // narrower stored code would come back changed.
  const TQValue values[] = {TQValue(), ValueError::DivideByZero, CodedEmpty(6), CodedEmpty(70000),
                            TQValue::EmptyWithWord(TQValue::kUnsetCode)};
  for (const TestColumn& kind : kEveryKind) {
    for (int32_t row = 0; row < std::ssize(values); ++row) EXPECT_TRUE(Column(kind.name).SetValue(row, values[row]));
  }
  // Makes rows 0 to 4 part of the frame before it is saved.
  frame_.SetRowCount(std::ssize(values));
  ASSERT_TRUE(store_.Reload());

  for (const TestColumn& kind : kEveryKind) {
    SCOPED_TRACE(kind.name);
    for (int32_t row = 0; row < std::ssize(values); ++row) {
      EXPECT_THAT(CellOf(Column(kind.name), row), IsValue(values[row]));
    }
    ReadColumn(Column(kind.name));
    // Row 1 holds the division error. Only the "any" column answers a request for its text with
    // the word 1; the others report failure 10.
    TQString text;
    EXPECT_EQ(Column(kind.name).GetText(1, text).GetWord(), kind.type == Any ? 1 : TQSuccess::Failure(10).GetWord());
  }
}

TEST_F(StoredColumn, ConvertsWhatItIsGivenOrStoresAnError) {
  const TQValue invalid = ValueError::Invalid;
  // Fractions are cut toward zero, so -2.9 gives -2. Between the two 32-bit integer types the bits
  // are kept: UINT32_MAX becomes -1 and back. 1e12 fits neither and is an error. A text without a
  // number is 0 for "long" but an error for "time" and "date".
  const struct {
    const char* column;
    TQValue given, stored;
  } cases[] = {
      {"long", -2.9, -2},
      {"long", "12", 12},
      {"long", "no number", 0},
      {"long", UINT32_MAX, -1},
      {"long", "1e12", invalid},
      {"long", 1e12, invalid},
      {"long", date_, invalid},
      {"long", true, invalid},
      {"ulong", -1, UINT32_MAX},
      {"double", UINT32_MAX, 4294967295.0},
      {"double", "2.5", 2.5},
      {"double", "1e999", invalid},
      {"time", 3600.7, time_},
      {"time", "abc", ValueError::WrongArgument},
      {"time", date_, invalid},
      {"date", date_.GetDayNumber(), date_},
      {"date", "6/11/1997", date_},
      {"date", "abc", invalid},
      {"datetime", date_, TQBasicVornDateTime(date_, {})},
      {"datetime", time_, TQBasicVornDateTime({}, time_)},
      {"datetime", 5, invalid},
      {"string", 2.5, "2.5"},
      {"string", date_, static_cast<TQString>(TQValue(date_))},
      {"indexed", -7, "-7"},
      {"indexed", 'c', invalid},
      {"blob", "bytes", "bytes"},
      {"blob", 1, invalid},
      {"any", true, true},
  };
  for (const auto& [name, given, stored] : cases) {
    SCOPED_TRACE(name + (" " + testing::PrintToString(given)));
    // A refused value still replaces the cell with an error. All cases write row 0, so a cell left
    // alone would show the value of an earlier case.
    EXPECT_EQ(Column(name).SetValue(0, given).IsSuccess(), !stored.IsError());
    EXPECT_THAT(CellOf(Column(name), 0), IsValue(stored));
  }

  // Here the refused number 5 leaves the date in place, unlike the refused values above, which
  // store an error.
  Column("date").SetDate(0, date_);
  EXPECT_FALSE(Column("date").SetValue(0, 5));
  EXPECT_THAT(CellOf(Column("date"), 0), IsValue(date_));
}

TEST_F(StoredColumn, OffersOnlyItsOwnTypedGetters) {
  Column("double").SetDouble(0, -2.9);
  Column("date").SetDate(0, date_);
  Column("datetime").SetDateTime(0, {date_, time_});
  Column("indexed").SetText(0, "6/11/1997");
  // Writing row 1 first leaves row 0 empty for the last check.
  Column("any").SetText(1, "12");
  int32_t number = 0;
  TQBasicVornDate date;
  TQBasicVornTime time;

  EXPECT_TRUE(Column("double").GetLong(0, number).IsSuccess() && number == -2);
  EXPECT_FALSE(Column("double").GetDate(0, date));
  EXPECT_FALSE(Column("date").GetLong(0, number));
  EXPECT_TRUE(Column("datetime").GetTime(0, time).IsSuccess() && time == time_);
  EXPECT_TRUE(Column("indexed").GetDate(0, date).IsSuccess() && date == date_);
  EXPECT_TRUE(Column("any").GetLong(1, number).IsSuccess() && number == 12);
  // An empty cell reads as 0 with success. number still holds 12 from the line above, so the 0
  // must come from this call.
  EXPECT_TRUE(Column("any").GetLong(0, number).IsSuccess() && number == 0);
}

TEST_F(StoredColumn, OffersItsCellsInPlaceOnlyWhileItIsNumbersWithoutEmptiesOrErrors) {
  // Copies the numbers to double, so one comparison serves all three number types. Gives nullopt
  // if the visitor was not run.
  const auto plain_cells = [&](const char* name) {
    std::vector<double> cells;
    const bool visited = VisitPlainNumbers(static_cast<const _TQColumn*>(&Column(name)), [&](auto numbers) {
      cells.assign(numbers.begin(), numbers.end());
      return true;
    });
    return visited ? std::optional(cells) : std::nullopt;
  };
  for (const TestColumn& kind : kEveryKind) {
    SCOPED_TRACE(kind.name);
    for (const int32_t row : {0, 1}) Column(kind.name).SetValue(row, TQValue(row + 2));
    const bool is_number = kind.type == Long || kind.type == ULong || kind.type == Double;
    EXPECT_EQ(plain_cells(kind.name), is_number ? std::optional(std::vector<double>{2, 3}) : std::nullopt);
    // One error in one row is enough to withdraw the whole column, though row 0 still holds a
    // number.
    Column(kind.name).SetValue(1, ValueError::DivideByZero);
    EXPECT_EQ(plain_cells(kind.name), std::nullopt);
  }
}

TEST_F(StoredColumn, GrowsWhenWrittenAndFailsBeyondItsEnd) {
  // Puts a text into the domain, so that a row added by growth would be noticed if it came out as
  // "first" instead of an empty text.
  Column("indexed").SetText(0, "first");
  for (const TestColumn& kind : kEveryKind) {
    SCOPED_TRACE(kind.name);
    TQColumn& column = Column(kind.name);
    // Writing row 4 creates rows 0 to 3 as well, which is why row 3 can be read below.
    EXPECT_TRUE(column.SetValue(4, TQValue()));
    EXPECT_FALSE(column.SetValue(-1, TQValue()));
    TQValue value;
    EXPECT_TRUE(column.GetValue(3, value));
    if (kind.type == String) {
      EXPECT_THAT(value, IsValue(""));
    }

    // One past the end, the last row, and UINT32_MAX, which becomes -1 as int32_t. The batch must
    // keep this order and fail for single positions only.
    const uint32_t rows[] = {5, 4, UINT32_MAX};
    TQBatch batch;
    column.ReadCells(TQRows::List(rows), batch);
    for (const size_t position : {0, 2}) {
      EXPECT_FALSE(column.GetValue(static_cast<int32_t>(rows[position]), value));
      // The output is overwritten on failure too, not left at its former value.
      EXPECT_THAT(value, IsValue(ValueError::Invalid));
      EXPECT_THAT(batch.GetValue(position), IsValue(ValueError::Invalid));
    }
    EXPECT_THAT(batch.GetValue(1), IsValue(TQValue()));
  }
}

TEST_F(StoredColumn, OrdersValuesBeforeEmptiesBeforeErrors) {
  // Each list is in its expected order. "string" goes by character code, so "B" precedes "a";
  // "indexed" goes by the alphabet, so "a" precedes "B". NaN comes after the numbers but before
  // empties, and empties are ordered by their code.
  const std::pair<const char*, std::vector<TQValue>> ascending[] = {
      {"long", {-1, 1, TQValue(), CodedEmpty(1), ValueError::WrongOperand, ValueError::Invalid}},
      {"ulong", {1u, UINT32_MAX, TQValue()}},
      {"double", {-0.5, 2.0, std::nan(""), TQValue()}},
      {"datetime", {TQBasicVornDateTime(date_, time_), DateOf(1997, 6, 12)}},
      {"string", {"B", "a", "ab", TQValue()}},
      {"indexed", {"a", "B", "c", TQValue()}},
      {"any", {false, true, "a", "B", 1, 2.5, date_, time_, TQValue(), CodedEmpty(0)}},
  };
  for (const auto& [name, values] : ascending) {
    const int32_t count = std::ssize(values);
    // Written from the last row up, so that the domain receives "c", "B", "a". Comparing the
    // indexes instead of the ranks would then give the reverse order.
    for (int32_t row = count - 1; row >= 0; --row) Column(name).SetValue(row, values[row]);
    for (int32_t a = 0; a < count; ++a) {
      for (int32_t b = 0; b < count; ++b)
        EXPECT_EQ(Column(name).CompareRows(a, b), (a > b) - (a < b)) << name << a << b;
    }
  }
}

TEST_F(StoredColumn, FindsTheFirstRowSortedOrNot) {
  const TQColumn& column = ColumnOf(store_.AddFrame("G", {{"n"}}, {{7}, {1}, {3}, {3}, {5}, {2}}), "n");
  // Key 3 occurs in rows 2 and 3 and must give 2. Key 4 is missing: the call fails and sets the
  // row to the row count, 6.
  const std::pair<int32_t, int32_t> rows_by_key[] = {{3, 2}, {7, 0}, {2, 5}, {4, 6}};
  int32_t row = -1;
  for (const auto& [key, expected] : rows_by_key) {
    EXPECT_EQ(column.FindRow(key, row).IsSuccess(), expected < 6);
    EXPECT_EQ(row, expected);
  }
  // The same rule for a column without rows: the row goes from 6 to the count, 0.
  EXPECT_FALSE(Column("long").FindRow(0, row));
  EXPECT_EQ(row, 0);
}

TEST_F(StoredColumn, NamesABlobCellAfterItsRow) {
  // Grows the column to five rows, of which row 3 is empty and row 4 an error. The key counts rows
  // from 1, so row 3 gives "blob#4"; the error row has no key.
  Column("blob").SetValue(4, ValueError::Overflow);
  TQString key;
  EXPECT_TRUE(Column("blob").GetCellKey(3, key));
  EXPECT_EQ(key.View(), "blob#4");
  EXPECT_EQ(Column("blob").GetCellKey(4, key).GetErrorCode(), 13);
}

TEST_F(StoredColumn, KeepsOnlyTheSparseCellsThatDifferFromTheDefault) {
  TQFrame& frame = store_.AddFrame("G", {});
  TQColumnSpec spec;
  spec.name = "s";
  spec.storage = StorageKind::Sparse;
  spec.default_value = 9;
  TQColumn* column = nullptr;
  frame.CreateColumn(spec, column);
  frame.SetRowCount(4);
  // The size with no cell that differs from the default, compared again at the end.
  const size_t size_without_exceptions = store_.Save().size();

  column->SetLong(5, 7);
  column->SetValue(2, true);
  column->SetText(1, "x");
  // Setting the default again must remove the exception that "x" made in row 1.
  column->SetLong(1, 9);
  // Cutting to 4 rows must discard the 7 in row 5; otherwise it would reappear when the frame
  // grows to 6.
  frame.SetRowCount(4);
  frame.SetRowCount(6);
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(store_.Frame("G")), ElementsAre("9", "9", "True", "9", "9", "9"));

  // Removes the last exception. The size then equals that of the 4-row frame, so rows holding the
  // default take no space.
  store_.Column("G", "s").SetLong(2, 9);
  EXPECT_EQ(store_.Save().size(), size_without_exceptions);
}

TEST_F(StoredColumn, GivesBackASparseCellAsItWasSetThoughItEqualsTheDefault) {
  TQFrame& frame = store_.AddFrame("G", {});
  // Each cell differs from its default only in case, time of day or number type. Dropping it as
  // equal would give back the default instead.
  const std::pair<TQValue, TQValue> defaults_and_cells[] = {
      {"abc", "ABC"}, {date_, TQBasicVornDateTime(date_, time_)}, {1, 1.0}};
  for (const auto& [default_value, cell] : defaults_and_cells) {
    TQColumnSpec spec;
    spec.name = "s";
    spec.storage = StorageKind::Sparse;
    spec.default_value = default_value;
    TQColumn* column = nullptr;
    ASSERT_TRUE(frame.CreateColumn(spec, column));
    column->SetValue(0, cell);
    EXPECT_THAT(CellOf(*column, 0), IsValue(cell));
  }
}

TEST_F(StoredColumn, WidensItsIndexesAsASharedDomainGrows) {
  TQColumnSpec spec;
  spec.name = "other";
  // Shares the domain of the column "indexed", so texts added through one column enlarge the
  // indexes of both.
  spec.domain_name = "indexed";
  spec.type = String;
  spec.storage = StorageKind::Indexed;
  TQColumn* other = nullptr;
  frame_.CreateColumn(spec, other);
  // More than 65536 texts, so the indexes outgrow first one byte and then two.
  constexpr int32_t kCount = 70000;
  Column("indexed").SetLong(0, 0);
  for (int32_t row = 0; row < kCount; ++row) other->SetLong(row, row);
  Column("indexed").SetLong(1, kCount - 1);
  // The domain is still in use by two columns, so it cannot be deleted.
  EXPECT_FALSE(Document().DeleteDomain("indexed"));
  ASSERT_TRUE(store_.Reload());

  EXPECT_EQ(Document().FindDomain("indexed")->Count(), kCount);
  EXPECT_THAT(CellOf(Column("indexed"), 0), IsValue("0"));
  EXPECT_THAT(CellOf(Column("indexed"), 1), IsValue("69999"));
  // The last and first rows on either side of the one-byte and two-byte limits; row and index are
  // equal here.
  for (const int32_t row : {255, 256, 65535, 65536}) {
    EXPECT_THAT(CellOf(Column("other"), row), IsValue(std::to_string(row).c_str()));
  }
}

TEST(Domain, RanksItsStringsByTheAlphabet) {
  TQDomain domain;
  for (const char* text : {"b", "ABC", "abc", "b"}) domain.FindOrAdd(text);
  // Ranks are listed by index: "b" is 0, "ABC" 1 and "abc" 2, and the second "b" adds nothing. "a"
  // then takes index 3 but rank 0, which moves the other ranks up by one.
  EXPECT_THAT(std::vector(domain.GetRanks().begin(), domain.GetRanks().end()), ElementsAre(2, 0, 1));
  EXPECT_EQ(domain.FindOrAdd("a"), 3);
  EXPECT_THAT(std::vector(domain.GetRanks().begin(), domain.GetRanks().end()), ElementsAre(3, 1, 2, 0));
  TQString text;
  EXPECT_FALSE(domain.GetString(4, text));
}

// Many more texts than it has room for, which differ in one character or in their length alone, so that they meet in
// its slots: it must find each text's own index or nothing.
TEST(RecentIndexes, FindNothingButTheIndexOfTheSameText) {
  std::map<std::string, uint32_t> indexes;
  for (size_t length = 0; length <= 17; ++length) {
    for (char last = 'a'; last <= 'z'; ++last) {
      for (const char first : {'A', 'B', '\0'}) {
        std::string text(length, 'x');
        if (length > 0) text.back() = last;
        if (length > 1) text.front() = first;
        // emplace ignores a text that is already there, as the empty one is after its first time,
        // so the indexes stay consecutive.
        indexes.emplace(text, static_cast<uint32_t>(indexes.size()));
      }
    }
  }
  RecentIndexes recent;
  size_t found = 0;
  for (int round = 0; round < 3; ++round) {
    for (const auto& [text, index] : indexes) {
      const std::optional<uint32_t> remembered = recent.Find(text);
      if (remembered) {
        ASSERT_EQ(*remembered, index) << text;
        ++found;
      } else {
        // Gets the index alone, so it has to follow directly on the Find that missed the same
        // text.
        recent.Remember(index);
      }
      // A text of up to 16 characters is found right after it was remembered; those of 17 are
      // never kept.
      EXPECT_EQ(recent.Find(text), text.size() <= 16 ? std::optional(index) : std::nullopt) << text;
    }
  }
  // Hits can only come from the later rounds, as each text is new in the first. Without this
  // check, forgetting everything between rounds would pass.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace tq::test
