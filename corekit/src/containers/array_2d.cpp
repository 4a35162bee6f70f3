/*
 * Keeps a table of pointers as an array of rows, with the column count stored apart so that it
 * holds even when there are no rows. Changes to the shape have to keep the length of the rows
 * equal to that count. The inserts that take values first make room filled with one value, then
 * copy the given cells over it.
 */
#include "corekit/array_2d.h"

#include "os/check.h"

TQ_DEFINE_CLASS(TQArray2DLPVoid, TQFirst);

void TQArray2DLPVoid::SetRowCount(int32_t count, int32_t) {
  rows_.SetSize(count);
  // Rows just added have no cells yet, and this brings them to the common width.
  SetColumnCount(column_count_);
}

void TQArray2DLPVoid::SetColumnCount(int32_t count, int32_t) {
  if (count < 0) return;
  for (TQArrayLPVoid& cells : rows_) {
    if (!cells.SetSize(count)) TQOutOfMemory();
  }
  column_count_ = count;
}

void TQArray2DLPVoid::InsertRows(int32_t row, void* fill, int32_t count) {
  if (row > GetRowCount()) SetRowCount(row);
  TQArrayLPVoid cells;
  cells.InsertAt(0, fill, column_count_);
  rows_.InsertAt(row, cells, count);
}

void TQArray2DLPVoid::InsertColumns(int32_t column, void* fill, int32_t count) {
  if (column < 0 || count < 0) return;
  for (TQArrayLPVoid& cells : rows_) cells.InsertAt(column, fill, count);
  // Also covers a column past the end and a table without rows: inserting 2 columns at 5 into a
  // table of 3 gives max(5, 3) + 2 = 7.
  SetColumnCount(std::max(column, column_count_) + count);
}

void TQArray2DLPVoid::InsertRows(int32_t row, const TQArray2DLPVoid& other) {
  const TQArray2DLPVoid source = other;  // NOLINT(performance-unnecessary-copy-initialization): it may be this table
  InsertRows(row, source.GetFirstCell(), source.GetRowCount());
  // Where `source` is narrower than this table, the new cells to its right keep the fill.
  Paste(row, 0, source);
}

void TQArray2DLPVoid::InsertColumns(int32_t column, const TQArray2DLPVoid& other) {
  const TQArray2DLPVoid source = other;  // NOLINT(performance-unnecessary-copy-initialization): it may be this table
  InsertColumns(column, source.GetFirstCell(), source.GetColumnCount());
  Paste(0, column, source);
}

void TQArray2DLPVoid::InsertRow(int32_t row, const TQArrayLPVoid& values) {
  InsertRows(row, values.GetAtOrNull(0), 1);
  // Values beyond the table's width are dropped; a short array leaves the fill in the rest of the
  // row.
  std::copy_n(values.begin(), std::min(column_count_, values.GetSize()), rows_[row].begin());
}

void TQArray2DLPVoid::InsertColumn(int32_t column, const TQArrayLPVoid& values) {
  InsertColumns(column, values.GetAtOrNull(0), 1);
  for (int32_t row = 0; row < std::min(GetRowCount(), values.GetSize()); ++row) SetAt(row, column, values[row]);
}

void TQArray2DLPVoid::RemoveColumns(int32_t column, int32_t count) {
  for (TQArrayLPVoid& cells : rows_) cells.RemoveAt(column, count);
  column_count_ -= count;
}

void TQArray2DLPVoid::RemoveAll() {
  rows_.RemoveAll();
  column_count_ = 0;
}

void TQArray2DLPVoid::Paste(int32_t top, int32_t left, const TQArray2DLPVoid& source) {
  TQ_CHECK(top >= 0 && left >= 0, "pastes before the first row or column");
  const int32_t height = std::min(source.GetRowCount(), GetRowCount() - top);
  // Clips to this table, which does not grow: 4 columns pasted at 3 into a table of 5 copy 2. A
  // count below zero copies nothing.
  const int32_t width = std::min(source.column_count_, column_count_ - left);
  for (int32_t row = 0; row < height; ++row) {
    std::copy_n(source.rows_[row].begin(), width, rows_[top + row].begin() + left);
  }
}
