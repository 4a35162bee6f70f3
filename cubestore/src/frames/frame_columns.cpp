// A frame's life, its columns and its rows.

#include <algorithm>
#include <utility>

#include "columns/on_the_fly_column.h"
#include "columns/typed_columns.h"
#include "formulas/formula_object.h"
#include "frames/frame_object.h"
#include "frames/frame_view_object.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"

// Columns and rows of a frame rest on a few shared members. TakeIn and RemoveColumnsIf keep
// columns_, hidden_columns_ and columns_by_name_ in step, and row_count_ is what new columns are
// grown to.
TQ_DEFINE_CREATABLE_CLASS(_TQFrame, TQFirst);

namespace {

// Accepts the types from Text to Blob in the order of the enumeration, so a type added between
// them is let in as well. Null data is accepted only when there are no rows to read.
bool IsUsable(const TQRowBuffer& buffer, uint32_t row_count) {
  return buffer.type >= BufferType::Text && buffer.type <= BufferType::Blob && (buffer.data || row_count == 0);
}

// T is deduced from the getter, and the untyped target is cast to it unchecked. The caller must
// therefore have set entry.type to match what the target really points to.
template <class T>
TQSuccess FetchWith(TQSuccess (TQColumn::*get)(int32_t, T&) const, int32_t row, const TQRowTarget& entry) {
  return (entry.column->*get)(row, *static_cast<T*>(entry.target));
}

TQSuccess Fetch(int32_t row, const TQRowTarget& entry) {
  // The row is not checked here but left to the column's getter.
  if (!entry.column || !entry.target) return TQFailure(ValueError::Invalid);
  switch (entry.type) {
    case ColumnType::Long:
      return FetchWith(&TQColumn::GetLong, row, entry);
    case ColumnType::ULong:
      return FetchWith(&TQColumn::GetULong, row, entry);
    case ColumnType::Double:
      return FetchWith(&TQColumn::GetDouble, row, entry);
    case ColumnType::Time:
      return FetchWith(&TQColumn::GetTime, row, entry);
    case ColumnType::Date:
      return FetchWith(&TQColumn::GetDate, row, entry);
    case ColumnType::DateTime:
      return FetchWith(&TQColumn::GetDateTime, row, entry);
    case ColumnType::String:
      return FetchWith(&TQColumn::GetText, row, entry);
    default:
      return TQFailure(ValueError::Invalid);
  }
}

}  // namespace

_TQFrame::_TQFrame() : ColumnFrame(NodeKind::Frame) {}

_TQFrame::_TQFrame(tq::NodeDocument& document, const TQFrameKey& key, _TQFrameView* view)
    : ColumnFrame(NodeKind::Frame, &document.GetNodes(), key.name, key.persistent) {
  // Without a view the optional stays empty, which FindFrameInScope takes as leave to search the
  // document. An optional that holds a null pointer means something else: a view that is gone.
  if (view) view_ = view;
  // A spec that gives no column is passed over, and of two specs with the same name the later one
  // replaces the earlier.
  for (const TQColumnSpec& spec : key.columns) CreateColumn(spec);
}

_TQFrame::~_TQFrame() {
  Withdraw();
  // Each column goes through Retire here, and is not simply deleted along with the members that
  // own it.
  RemoveColumns(ColumnChoice::All);
}

// Its own columns do not count, or a frame that one of them names could never go.
bool _TQFrame::IsNeeded() const {
  // A dependant that is no column counts at once; a column counts only when it belongs to another
  // frame.
  return std::ranges::any_of(GetDependants(), [this](const TQDependencyNode* dependant) {
    const auto* column = dynamic_cast<const _TQColumn*>(dependant);
    return !column || column->GetFrame() != this;
  });
}

TQSuccess _TQFrame::GetDocument(TQLDB*& document) const { return tq::Give(document, GetStore()); }

TQValue _TQFrame::GetReference() const { return TQValue(const_cast<_TQFrame*>(this)); }

std::vector<_TQColumn*> _TQFrame::GetColumns() const {
  std::vector<_TQColumn*> columns;
  for (const auto& column : columns_) columns.push_back(column.get());
  return columns;
}

// The visible columns come first, then the hidden ones that exist. The pointers are not owned, and
// last only until a column is removed or replaced.
std::vector<_TQColumn*> _TQFrame::GetAllColumns() const {
  std::vector<_TQColumn*> columns = GetColumns();
  for (const auto& column : hidden_columns_) {
    if (column) columns.push_back(column.get());
  }
  return columns;
}

// Hidden columns have no index, so they can be reached by name but not from here.
_TQColumn* _TQFrame::ColumnAt(int32_t index) const {
  return index >= 0 && index < std::ssize(columns_) ? columns_[index].get() : nullptr;
}

TQSuccess _TQFrame::GetColumn(int32_t index, TQColumn*& column) const { return tq::GiveIfAny(column, ColumnAt(index)); }

TQSuccess _TQFrame::FindColumn(const TQString& name, TQColumn*& column) const {
  return tq::GiveIfAny(column, FindColumn(name));
}

TQSuccess _TQFrame::GetColumnCount(int32_t& count) const {
  // A stated count wins over the real one until a visible column is added or removed. With 3
  // columns and a stated count of 5 the answer is 5, and after one more column it is 4.
  return tq::Give(count, stated_column_count_.value_or(static_cast<int32_t>(columns_.size())));
}

_TQColumn* _TQFrame::CreateColumn(const TQColumnSpec& spec) {
  std::unique_ptr<_TQColumn> column = _TQColumn::Create(spec, *this);
  // Growing comes before TakeIn, so a column that cannot reach the frame's row count is dropped
  // without having replaced its namesake.
  return column && column->GrowTo(row_count_).IsSuccess() ? &TakeIn(std::move(column)) : nullptr;
}

TQSuccess _TQFrame::CreateColumn(const TQColumnSpec& spec, TQColumn*& column) {
  return tq::GiveIfAny(column, CreateColumn(spec));
}

// The cast holds only while this spec, with its default storage, makes a stored column of ULong.
// Unlike CreateColumn, this does not grow the column to the frame's row count.
TQStoredULongColumn& _TQFrame::CreateIndexColumn(const char* name) {
  TQColumnSpec spec;
  spec.name = name;
  spec.type = ColumnType::ULong;
  return static_cast<TQStoredULongColumn&>(TakeIn(_TQColumn::Create(spec, *this)));
}

TQOnTheFlyColumn& _TQFrame::CreateOnTheFlyColumn(TQColumnSpec spec) {
  // The spec is a copy, so the caller's own keeps its storage kind.
  spec.storage = StorageKind::OnTheFly;
  return static_cast<TQOnTheFlyColumn&>(TakeIn(_TQColumn::Create(spec, *this)));
}

// The place of the column that has the name, or else a new one.
std::unique_ptr<_TQColumn>& _TQFrame::MakeRoomFor(const TQString& name) {
  // Hidden names are tried first, so a column with one of them never lands among the visible ones.
  for (size_t i = 0; i < kHiddenNames.size(); ++i) {
    if (name.View() == kHiddenNames[i]) return hidden_columns_[i];
  }
  if (const _TQColumn* namesake = FindColumn(name)) {
    return *std::ranges::find(columns_, namesake, &std::unique_ptr<_TQColumn>::get);
  }
  // Reached only when the number of visible columns grows. Replacing a namesake keeps its place
  // and the stated count.
  stated_column_count_.reset();
  return columns_.emplace_back();
}

_TQColumn& _TQFrame::TakeIn(std::unique_ptr<_TQColumn> column) {
  _TQColumn& added = *column;
  // After the swap the frame owns the new column, and the local pointer holds the one it replaced,
  // or null.
  MakeRoomFor(added.GetName()).swap(column);
  columns_by_name_.Enter(added.GetName(), added);
  // By now the name leads to the new column. Ownership is given up before Retire, or the pointer
  // would delete the old column at the end of the scope too.
  if (column) column.release()->Retire();
  return added;
}

// False when it chose none.
template <class Choose>
bool _TQFrame::RemoveColumnsIf(Choose choose) {
  std::vector<_TQColumn*> removed;
  const auto remove = [&](std::unique_ptr<_TQColumn>& column) {
    // Releasing leaves a null in the slot, so the containers keep their shape while they are being
    // walked.
    if (column && choose(*column)) removed.push_back(column.release());
  };
  std::ranges::for_each(columns_, remove);
  std::ranges::for_each(hidden_columns_, remove);
  // The directory is cleared while the chosen columns still exist, because choose reads them once
  // more. Retiring them any earlier could leave it with dead objects.
  columns_by_name_.RemoveIf(choose);
  // Only visible columns are closed up; a hidden slot stays where it is, empty. Removing hidden
  // columns alone therefore keeps the stated count.
  if (std::erase(columns_, nullptr) > 0) stated_column_count_.reset();
  for (_TQColumn* column : removed) column->Retire();
  return !removed.empty();
}

TQSuccess _TQFrame::RemoveColumnObject(TQColumn* column) {
  // The column is only compared by address and never read, so null or a column of another frame
  // matches nothing and gives a failure.
  return TQSuccess::If(RemoveColumnsIf([column](const TQColumn& own) { return &own == column; }));
}

TQSuccess _TQFrame::RemoveColumns(ColumnChoice choice) {
  RemoveColumnsIf([choice](const TQColumn& column) {
    return choice == ColumnChoice::All ||
           (choice == ColumnChoice::Generated && column.GetAttribute() == ColumnAttribute::Generated);
  });
  // Succeeds even when no column was chosen.
  return TQSuccess::Ok();
}

TQSuccess _TQFrame::CompactColumns() {
  for (_TQColumn* column : GetAllColumns()) column->Compact();
  return TQSuccess::Ok();
}

TQSuccess _TQFrame::SetStoredRowCount(int32_t count) {
  // Growing is what can fail, so no cell is dropped until that is done.
  const std::vector<_TQColumn*> columns = GetAllColumns();
  if (count < 0 || std::ranges::any_of(columns, [count](_TQColumn* column) { return !column->GrowTo(count); })) {
    return TQSuccess::Failure();
  }
  // row_count_ is left as it was. SetRowCount is the one that changes both.
  for (_TQColumn* column : columns) column->SetRowCount(count);
  return TQSuccess::Ok();
}

TQSuccess _TQFrame::SetRowCount(int32_t count) {
  return SetStoredRowCount(count).IsSuccess() ? tq::Give(row_count_, count) : TQSuccess::Failure();
}

TQSuccess _TQFrame::AppendRows(const TQRowBlock& block) {
  // Written as a subtraction because the sum could overflow. With 2147483640 rows there is room
  // for 7 more, so a block of 8 is refused.
  if (block.row_count > static_cast<uint32_t>(INT32_MAX - row_count_)) return TQSuccess::Failure();
  const auto count = static_cast<int32_t>(block.row_count);
  const std::vector<_TQColumn*> columns = GetAllColumns();
  for (const TQRowBuffer& buffer : block.buffers) {
    // A column of another frame, or one that has left this frame, would take rows that are not its own.
    const auto own = std::ranges::find(columns, buffer.column);
    if (own == columns.end() || !IsUsable(buffer, block.row_count)) return TQSuccess::Failure();
    (*own)->WriteBuffer(row_count_, count, buffer);
  }
  // Columns that had no buffer in the block are grown too, so that all of them reach the new row
  // count.
  for (_TQColumn* column : columns) {
    if (!column->GrowTo(row_count_ + count)) return TQSuccess::Failure();
  }
  // The count moves last. A failure above may leave cells written beyond it, but the frame still
  // reports its old rows.
  row_count_ += count;
  return TQSuccess::Ok();
}

// Answers for the last entry alone: a caller that needs to know that every target was filled puts the entry it cares
// most about last, or fetches the entries one at a time.
TQSuccess _TQFrame::GetRowValues(int32_t row, const TQRowFetch& fetch) const {
  // Stays a failure when there are no entries. An entry that fails does not stop those after it.
  TQSuccess answer = TQSuccess::Failure();
  for (const TQRowTarget& entry : fetch.entries) answer = Fetch(row, entry);
  return answer;
}

TQSuccess _TQFrame::AddSortKey(const TQSortKey& key) {
  sort_keys_.push_back(key);
  return TQSuccess::Ok();
}

TQSuccess _TQFrame::ClearSortKeys() {
  sort_keys_.clear();
  return TQSuccess::Ok();
}

TQSuccess _TQFrame::GetSortKey(int32_t index, const TQSortKey*& key) const {
  // The pointer leads into the vector, so it holds only until a sort key is added or the keys are
  // cleared.
  return tq::GiveIfAny(key, index >= 0 && index < std::ssize(sort_keys_) ? &sort_keys_[index] : nullptr);
}
