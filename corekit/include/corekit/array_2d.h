#pragma once

#include "corekit/array.h"

// A table of pointers, which it does not own. New cells are null unless a fill is given, and indexes are not checked.
class TQ_EXPORT TQArray2DLPVoid : public TQFirst {
  TQ_DECLARE_CLASS();

  // As in TQArray, the growth steps have no effect.
  void SetRowCount(int32_t count, int32_t grow_by = -1);
  void SetColumnCount(int32_t count, int32_t grow_by = -1);

  int32_t GetRowCount() const { return rows_.GetSize(); }
  int32_t GetColumnCount() const { return column_count_; }
  int32_t GetRowUpperBound() const { return GetRowCount() - 1; }
  int32_t GetColumnUpperBound() const { return GetColumnCount() - 1; }

  void* GetAt(int32_t row, int32_t column) const { return rows_[row][column]; }
  void*& ElementAt(int32_t row, int32_t column) { return rows_[row][column]; }
  void SetAt(int32_t row, int32_t column, void* value) { ElementAt(row, column) = value; }

  void InsertRows(int32_t row, void* fill, int32_t count);
  void InsertColumns(int32_t column, void* fill, int32_t count);
  void AddRows(void* fill, int32_t count) { InsertRows(GetRowCount(), fill, count); }
  void AddColumns(void* fill, int32_t count) { InsertColumns(GetColumnCount(), fill, count); }

  // The table keeps its other dimension: cells beyond it are left out, and missing ones repeat the source's first.
  void InsertRows(int32_t row, const TQArray2DLPVoid& other);
  void InsertColumns(int32_t column, const TQArray2DLPVoid& other);
  void InsertRow(int32_t row, const TQArrayLPVoid& values);
  void InsertColumn(int32_t column, const TQArrayLPVoid& values);

  void RemoveRows(int32_t row, int32_t count) { rows_.RemoveAt(row, count); }
  void RemoveColumns(int32_t column, int32_t count);
  void RemoveAll();
  void FreeExtra() { rows_.FreeExtra(); }

 private:
  void* GetFirstCell() const { return rows_.IsEmpty() ? nullptr : rows_[0].GetAtOrNull(0); }
  // Copies as much of the source as fits, with its first cell at (top, left), neither of them negative.
  void Paste(int32_t top, int32_t left, const TQArray2DLPVoid& source);

  TQArray<TQArrayLPVoid> rows_;
  int32_t column_count_ = 0;
};
