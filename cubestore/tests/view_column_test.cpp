/*
 * Checks columns that hold no cells of their own but show a source column through index columns.
 * Show builds such a view in a new frame, and its index cells name rows of the source. The sources
 * are mostly the fixture's frame F, with 3, 1, 2 in a and x, y, z in s. Views can stand on views,
 * and the tests follow such chains through reloads, lost links and circles.
 */
#include "columns/typed_columns.h"
#include "core_fixture.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

class ViewColumn : public CoreTest {
 protected:
  // A new frame that shows the source through an index with these cells.
  TQOnTheFlyColumn& Show(const char* name, _TQColumn& source, const std::vector<TQValue>& cells) {
    auto& frame = static_cast<_TQFrame&>(store_.AddFrame(name, {}));
    TQStoredULongColumn& index = frame.CreateIndexColumn(kTQIndexName);
    // The length before the write is the next free row, so the cells are appended in order.
    for (const TQValue& cell : cells) index.SetValue(index.GetLength(), cell);
    frame.SetRowCount(index.GetLength());
    TQOnTheFlyColumn& view = frame.CreateOnTheFlyColumn(source.GetSpec());
    view.ShowThrough(source, index);
    return view;
  }

  // The raw value of a view's row that has no source row, as against a plain empty cell.
  const TQValue unset_ = TQValue::EmptyWithWord(TQValue::kUnsetCode);
};

TEST_F(ViewColumn, ReadsThroughEveryIndexOfItsChain) {
  // Index 2 shows z and 0 shows x. An error in the index comes through as itself, and 9 lies
  // beyond the three rows of F, hence #INVALID.
  _TQColumn& inner = Show("V", Column("F", "s"), {2, 0, TQValue(), CodedEmpty(0), ValueError::DivideByZero, 9, unset_});
  EXPECT_THAT(ReadColumn(inner), ElementsAre("z", "x", "#EMPTY", "z", "#DIVIDE BY ZERO", "#INVALID", "#EMPTY"));
  // Counts in rows of V: 3 is its z, 2 its empty row, 1 its x, and 7 is past its last row, 6.
  Show("W", inner, {3, 2, 1, 7});
  // The source is computed as 6, 2, 4, so the indexes 1, empty and 0 give 2, #EMPTY and 6.
  Show("X", Compute("twice", "ADD(F/a[],F/a[])", ColumnType::Double), {1, TQValue(), 0});

  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(Frame("W")), ElementsAre("z", "#EMPTY", "x", "#INVALID"));
  EXPECT_THAT(ReadRows(Frame("X")), ElementsAre("2", "#EMPTY", "6"));
}

TEST_F(ViewColumn, TellsARowWithoutASourceFromAnEmptyCell) {
  Column("F", "a").SetValue(1, TQValue());
  const _TQColumn& view = Show("V", Column("F", "a"), {0, 1, TQValue(), CodedEmpty(0)});
  TQBatch batch;
  view.ReadCells(TQRows::Range(0, 4), batch);
  const TQValue raw_cells[] = {3, TQValue(), unset_, CodedEmpty(0)};
  for (int32_t row = 0; row < 4; ++row) {
    TQValue value;
    // Rows 1 and 2 both read as empty, but just row 2, whose index cell is empty, is reported as a
    // failure.
    EXPECT_EQ(view.GetValue(row, value).IsSuccess(), row != 2);
    EXPECT_EQ(batch.GetMark(row).no_source_row, row == 2);
    value = TQColumn::RawProbe();
    view.GetValue(row, value);
    EXPECT_THAT(value, IsValue(raw_cells[row]));
  }
  // A row without a source sorts last, after the empty cell of row 1 as well as after the 3 of row
  // 0.
  EXPECT_EQ(view.CompareRows(2, 1), 1);
  EXPECT_EQ(view.CompareRows(0, 2), -1);
  EXPECT_EQ(view.CompareRows(0, 3), 0);
}

TEST_F(ViewColumn, KeepsTheCellTypeOfItsBaseInABatch) {
  store_.AddFrame("G", {{"city", ColumnType::String, StorageKind::Indexed}}, {{"Rome"}, {"lyon"}, {"Rome"}});
  const _TQColumn& view = Show("V", Column("G", "city"), {2, 1});
  TQBatch batch;
  view.ReadCells(TQRows::Range(0, 2), batch);
  ASSERT_TRUE(batch.Holds<TQDomainIndex>());
  EXPECT_FALSE(batch.HasMarks());
  EXPECT_EQ(batch.GetDomain()->GetRanks()[static_cast<uint32_t>(batch.GetCells<TQDomainIndex>()[0])], 1);
  EXPECT_EQ(view.GetCellOrder(), CellOrder::ByCell);
}

TEST_F(ViewColumn, GivesErrorsOnceItsBaseOrAnIndexIsGone) {
  _TQColumn& of_a = Show("V", Column("F", "a"), {1, 0});
  _TQColumn& of_view = Show("W", Show("X", Column("F", "s"), {1, 0}), {0, 1});
  Frame("F").RemoveColumn("a");
  // X is the middle link: W loses its base although F still has s.
  store_->DeleteFrame("X");
  for (const _TQColumn* view : {&of_a, &of_view}) {
    EXPECT_THAT(ReadColumn(*view), ElementsAre("#INVALID", "#INVALID"));
    EXPECT_EQ(view->CompareRows(0, 1), 0);
  }
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(Frame("W")), ElementsAre("#INVALID", "#INVALID"));
}

TEST_F(ViewColumn, GivesErrorsWhenItLeadsBackToItself) {
  TQOnTheFlyColumn& first = Show("V", Column("F", "a"), {0});
  TQOnTheFlyColumn& second = Show("W", Column("F", "a"), {0});
  // Each view is now the base of the other, and reading has to end in an error instead of going
  // round.
  first.SetBaseColumn(&second);
  second.SetBaseColumn(&first);
  EXPECT_THAT(ReadColumn(first), ElementsAre("#INVALID"));
  EXPECT_EQ(first.CompareRows(0, 0), 0);

  // Now the indexes lead back as well, not just the bases.
  second.SetIndexChain(std::array<TQColumn*, 2>{&first, &second});
  EXPECT_THAT(ReadColumn(first), ElementsAre("#INVALID"));
}

}  // namespace
}  // namespace tq::test
