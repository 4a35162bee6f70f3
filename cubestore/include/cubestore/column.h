#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cubestore/column_spec.h"
#include "cubestore/rows.h"
#include "utilkit/basic_date_time.h"

class TQBatch;
class TQDomain;
class TQFormula;
class TQFrame;
class TQNode;

// A column of a frame, whatever it stores and however it computes its cells. It belongs to its frame.
//
// A cell holds an ordinary value, an empty value or an error. GetValue gives any of them. A typed getter converts an
// ordinary one, and fails for the others and for a conversion that the column does not offer.
//
// Rows count from 0. Reading a row that is not there fails with the code Invalid, which GetValue also gives as an error
// value. Writing one makes the column grow, but not the frame.
class TQ_EXPORT TQColumn {
 public:
  virtual ~TQColumn() = default;

  virtual TQSuccess GetLong(int32_t row, int32_t& value) const = 0;
  virtual TQSuccess GetULong(int32_t row, uint32_t& value) const = 0;
  virtual TQSuccess GetDouble(int32_t row, double& value) const = 0;
  virtual TQSuccess GetText(int32_t row, TQString& value) const = 0;
  // An on-the-fly column also answers failure, with the value filled in, when its formula gives an empty value or an
  // error, and for a row that stands for no source row.
  virtual TQSuccess GetValue(int32_t row, TQValue& value) const = 0;
  virtual TQSuccess GetDate(int32_t row, TQBasicVornDate& value) const = 0;
  virtual TQSuccess GetTime(int32_t row, TQBasicVornTime& value) const = 0;
  virtual TQSuccess GetDateTime(int32_t row, TQBasicVornDateTime& value) const = 0;
  // Of a blob column: its name, "#", and the row counted from 1.
  virtual TQSuccess GetCellKey(int32_t row, TQString& key) const = 0;
  // Tries a bisection, then a scan. After a failure the row is the frame's row count.
  virtual TQSuccess FindRow(const TQValue& key, int32_t& row) const = 0;

  virtual TQSuccess SetLong(int32_t row, int32_t value) = 0;
  virtual TQSuccess SetULong(int32_t row, uint32_t value) = 0;
  virtual TQSuccess SetDouble(int32_t row, double value) = 0;
  virtual TQSuccess SetText(int32_t row, const TQString& value) = 0;
  // A value that the column cannot hold leaves an error in the cell, and fails.
  virtual TQSuccess SetValue(int32_t row, const TQValue& value) = 0;
  virtual TQSuccess SetDate(int32_t row, TQBasicVornDate value) = 0;
  virtual TQSuccess SetTime(int32_t row, TQBasicVornTime value) = 0;
  virtual TQSuccess SetDateTime(int32_t row, TQBasicVornDateTime value) = 0;
  virtual TQSuccess Reserved1(intptr_t) { return TQSuccess::Failure(); }

  // Of an on-the-fly column: deletes its formula, and gives it a new one without a text.
  virtual TQSuccess NewFormula(TQFormula*& formula) = 0;

  virtual TQSuccess GetName(TQString& name) const = 0;
  // Null for a column that has outlived its frame.
  virtual TQSuccess GetFrame(TQFrame*& frame) const = 0;
  virtual TQSuccess GetType(ColumnType& type) const = 0;
  virtual TQSuccess GetDomainName(TQString& name) const = 0;
  virtual TQSuccess GetAggregation(Aggregation& aggregation) const = 0;
  virtual TQSuccess GetStorageKind(StorageKind& storage) const = 0;
  // Fails, with null, when there is none.
  virtual TQSuccess GetFormula(TQFormula*& formula) const = 0;

  // These four change the description, never the cells. An indexed column cannot be saved while it names another domain
  // than the one that it uses.
  virtual TQSuccess SetType(ColumnType type) = 0;
  virtual TQSuccess SetDomainName(const TQString& name) = 0;
  virtual TQSuccess SetAggregation(Aggregation aggregation) = 0;
  virtual TQSuccess SetStorageKind(StorageKind storage) = 0;
  // Takes over a formula of the same document that has no other owner, or null. The former one is not deleted: it is
  // left without an owner.
  virtual TQSuccess SetFormula(TQFormula* formula) = 0;
  // Of an indexed column: makes its indexes refer to another of the document's domains. A row whose index has no string
  // there reads as an error, and the column cannot be saved while it has one.
  virtual TQSuccess SetDomain(TQDomain* domain) = 0;
  virtual ColumnAttribute GetAttribute() const = 0;

  // A column becomes invalid with whatever it depends on. Refresh compiles its formula anew.
  virtual TQSuccess Invalidate() = 0;
  virtual bool IsValid() const = 0;
  virtual TQSuccess Refresh() = 0;
  virtual TQSuccess Reserved2(intptr_t, intptr_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved3(intptr_t, intptr_t) { return TQSuccess::Failure(); }

  // -1, 0 or 1. Ordinary values come first, then empty ones, then errors, then rows that stand for no source row.
  virtual int CompareRows(int32_t a, int32_t b) const = 0;
  // Changes which frame the column answers to, not which one holds it.
  virtual TQSuccess SetFrame(TQFrame* frame) = 0;
  // These two are for columns that store cells. New rows hold 0 or an empty text.
  virtual TQSuccess Compact() = 0;
  virtual TQSuccess SetRowCount(int32_t count) = 0;

  // These four are for an on-the-fly column. Without a formula it is a view: it passes the row through its chain of
  // index columns, from the last to the first, and reads its base column there. At first it is its own base, and has no
  // cells. The columns are borrowed and must be of the same document; null stands for one that is gone.
  virtual TQSuccess GetIndexChain(std::vector<TQColumn*>& chain) const = 0;
  virtual TQSuccess SetIndexChain(std::span<TQColumn* const> chain) = 0;
  virtual TQSuccess GetBaseColumn(TQColumn*& base) const = 0;
  virtual TQSuccess SetBaseColumn(TQColumn* base) = 0;
  // Handed to GetValue as the value to fill, it asks a view not to follow a coded empty but to give it, and to give the
  // unset marker for a plainly empty index cell. So a row without a source row of its own reads as a coded empty.
  static TQValue RawProbe() { return TQValue::EmptyWithWord(1); }

  // Replaces the batch's contents by what GetValue gives for each of the rows. This is the fast way to read many.
  virtual void ReadCells(TQRows rows, TQBatch& batch) const = 0;
  // The argument that stands for this column in an instruction. It stands for nothing once the column is gone.
  virtual TQValue GetReference() const = 0;
  virtual TQNode& AsNode() = 0;
};
