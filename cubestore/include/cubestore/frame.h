#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "cubestore/column.h"
#include "cubestore/row_block.h"

class TQFormula;
class TQLDB;
class TQNode;

// The hidden columns in which a derived frame keeps the rows of its sources. They are found by name only.
inline constexpr char kTQIndexName[] = "Index";
inline constexpr char kTQIndex1Name[] = "Index1";
inline constexpr char kTQIndex2Name[] = "Index2";

struct TQSortKey {
  // Any other direction is descending.
  static constexpr char kAscending = 'A';

  friend bool operator==(const TQSortKey&, const TQSortKey&) = default;

  char direction = kAscending;
  TQString column_name;
};

// Describes a frame for a document or a frame view to create.
struct TQ_EXPORT TQFrameKey : TQFirst {
  TQString name;
  bool persistent = true;
  std::span<const TQColumnSpec> columns;
};

// Which columns RemoveColumns removes.
enum class ColumnChoice : int32_t { Generated = 0, All = 1 };

// What the ForEach operations call for each object. The first answer that is not a success ends the walk, which then
// fails. It may delete objects: those are skipped.
template <class T>
using TQVisitor = std::function<TQSuccess(T&)>;

// A named table: typed columns with one row count, named formulas, and the keys by which its rows are known to be
// sorted. A frame whose first formula calls a set operator is derived: Refresh rebuilds it from its sources.
//
// It belongs to its document, and owns its columns and formulas. Operations that find nothing fail, and give null.
class TQ_EXPORT TQFrame {
 public:
  virtual ~TQFrame() = default;

  // A column that has the name already is removed, and the new one takes its position. One that stores cells starts as
  // long as the frame.
  virtual TQSuccess CreateColumn(const TQColumnSpec& spec, TQColumn*& column) = 0;
  // A column that a formula still reads leaves the frame at once, and lives on, invalid, as long as it is read.
  virtual TQSuccess RemoveColumn(const TQString& name) = 0;
  virtual TQSuccess RemoveColumnAt(int32_t index) = 0;
  virtual TQSuccess RemoveColumnObject(TQColumn* column) = 0;
  virtual TQSuccess GetColumn(int32_t index, TQColumn*& column) const = 0;
  virtual TQSuccess FindColumn(const TQString& name, TQColumn*& column) const = 0;
  // The hidden columns too, in no useful order.
  virtual TQSuccess ForEachColumn(const TQVisitor<TQColumn>& visit) = 0;

  // A new formula without a text. When the name is taken it fails, and gives the formula that has it.
  virtual TQSuccess AddFormula(const TQString& name, TQFormula*& formula) = 0;
  virtual TQSuccess Reserved1(intptr_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved2(intptr_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved3(intptr_t) { return TQSuccess::Failure(); }
  virtual TQSuccess GetFormula(uint32_t index, TQFormula*& formula) const = 0;
  virtual TQSuccess FindFormula(const TQString& name, TQFormula*& formula) const = 0;
  // A set operator rebuilds the frame. Any other formula leaves its value on the document's stack, for the caller to
  // pop.
  virtual TQSuccess ExecuteFormula(TQFormula* formula) = 0;
  virtual TQSuccess EvaluateFormula(const TQString& name) = 0;
  virtual TQSuccess Reserved4(intptr_t, intptr_t) { return TQSuccess::Failure(); }

  virtual TQSuccess GetColumnCount(int32_t& count) const = 0;
  virtual TQSuccess GetRowCount(int32_t& count) const = 0;
  virtual TQSuccess GetName(TQString& name) const = 0;
  // Resizes the columns that store cells too.
  virtual TQSuccess SetRowCount(int32_t count) = 0;
  // Changes only what GetColumnCount answers, until a column comes or goes.
  virtual TQSuccess SetColumnCount(int32_t count) = 0;
  virtual TQSuccess Reserved5(intptr_t, intptr_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved6(intptr_t, intptr_t) { return TQSuccess::Failure(); }

  // A cell that cannot be stored becomes an error, and a column without a buffer gets 0 or empty texts. Fails, with the
  // row count as it was, at a buffer that lacks its column or its data or is of no known type, or whose column is not
  // one of this frame's.
  virtual TQSuccess AppendRows(const TQRowBlock& block) = 0;
  // Fills every target that it can, in order, and answers for the last entry alone: an earlier entry that failed does
  // not change the answer. Fails, with no error code, when there is nothing to fetch.
  virtual TQSuccess GetRowValues(int32_t row, const TQRowFetch& fetch) const = 0;

  // Of an invalid frame: refreshes its sources, then compiles and runs its formulas. It stays invalid when that fails.
  virtual TQSuccess Refresh() = 0;
  virtual bool IsValid() const = 0;
  virtual TQSuccess SetValid(bool valid) = 0;
  // Spreads to whatever depends on the frame. Writing cells does not do this by itself.
  virtual TQSuccess Invalidate() = 0;

  virtual TQSuccess CompactColumns() = 0;
  virtual TQSuccess SetStoredRowCount(int32_t count) = 0;
  virtual TQSuccess AddSortKey(const TQSortKey& key) = 0;
  virtual TQSuccess ClearSortKeys() = 0;
  virtual TQSuccess RemoveColumns(ColumnChoice choice) = 0;
  virtual TQSuccess GetDocument(TQLDB*& document) const = 0;
  // The key is good until the keys change.
  virtual TQSuccess GetSortKey(int32_t index, const TQSortKey*& key) const = 0;

  // Compiles and runs the formulas, valid or not, and then refreshes the Kept columns. Their failures are ignored.
  virtual TQSuccess Recompute() = 0;
  // The argument that stands for this frame in an instruction. It stands for nothing once the frame is gone.
  virtual TQValue GetReference() const = 0;
  virtual TQNode& AsNode() = 0;
};
