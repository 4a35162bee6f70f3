/*
 * Holds the part shared by columns that store their cells: flags_ with one bit for each row, whose
 * size is the row count, and an optional list of other columns. Bulk writes go through the virtual
 * SetValue, so a derived class can use them as they are. Save and Restore handle the base, the
 * length, the flags and then the list, in the same order.
 */
#include "columns/stored_column.h"

#include "columns/cell_types.h"
#include "columns/row_buffer.h"
#include "graph/loading.h"
#include "utilkit/object_array.h"

TQ_DEFINE_CREATABLE_CLASS(TQStoredColumn, _TQColumn);

TQStoredColumn::TQStoredColumn(ColumnType type, StorageKind storage) : _TQColumn(type, storage) {}

TQStoredColumn::~TQStoredColumn() = default;

void TQStoredColumn::SetObjectList(std::span<_TQColumn* const> columns) {
  object_list_.emplace(columns.begin(), columns.end());
}

std::vector<_TQColumn*> TQStoredColumn::GetObjectList() const {
  return object_list_ ? tq::GetPointers(*object_list_) : std::vector<_TQColumn*>();
}

void TQStoredColumn::WriteBuffer(int32_t first_row, int32_t count, const TQRowBuffer& buffer) {
  tq::WithCellType(tq::ColumnTypeOf(buffer.type), [&]<class Cell>(std::type_identity<Cell>) {
    for (int32_t i = 0; i < count; ++i) {
      TQValue value;
      if constexpr (std::is_same_v<Cell, TQString>) {
        value = TQString(tq::ReadText(buffer, i));
      } else {
        value = tq::ReadCell<Cell>(buffer, i);
      }
      // Some setters fail without leaving an error of their own.
      const int32_t row = first_row + i;
      // A failed row that already reads as an error keeps that one; otherwise Invalid is written.
      // HasRow comes first because a failed set may not have grown the column.
      if (!SetValue(row, value) && !(HasRow(row) && GetCell(row).IsError())) SetValue(row, ValueError::Invalid);
    }
  });
}

void TQStoredColumn::Restore(TQArchiveReader& archive) {
  _TQColumn::Restore(archive);
  const int32_t length = archive.ReadCount();
  if (length > 0) flags_.Restore(archive);
  if (length != GetLength()) archive.Fail();

  if (auto* list = tq::Loading::Read<TQArrayLPTQFirst>(archive, tq::Presence::Optional)) {
    object_list_.emplace();
    for (TQFirst* object : *list) {
      object_list_->emplace_back(tq::Loading::Expect<_TQColumn>(archive, object, tq::Presence::Optional));
    }
    // Or a stream could have one long list copied into every column.
    list->RemoveAll();
  }
}

void TQStoredColumn::Save(TQArchiveWriter& archive) const {
  _TQColumn::Save(archive);
  archive << GetLength();
  if (GetLength() > 0) flags_.Save(archive);

  saved_list_ = object_list_ ? std::make_unique<TQArrayLPTQFirst>() : nullptr;
  // Without a list there is nothing to go over, so the null saved_list_ is not touched. An empty
  // list is saved as a list, a missing one as null.
  for (_TQColumn* column : GetObjectList()) saved_list_->Add(column);
  archive << saved_list_.get();
}
