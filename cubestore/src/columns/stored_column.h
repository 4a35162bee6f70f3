#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "columns/column_list.h"
#include "utilkit/bit_array.h"

class TQArrayLPTQFirst;

// What the columns that keep their cells share: one flag for each row, and so their length.
class TQ_EXPORT TQStoredColumn : public _TQColumn {
  TQ_DECLARE_CLASS();

 public:
  explicit TQStoredColumn(ColumnType type = ColumnType::Long, StorageKind storage = StorageKind::Stored);
  ~TQStoredColumn() override;

  int32_t GetLength() const { return flags_.GetSize(); }

  // The index columns that lead to a projection without columns. It is only kept and saved.
  void SetObjectList(std::span<_TQColumn* const> columns);
  // Null for one that is gone.
  std::vector<_TQColumn*> GetObjectList() const;

  TQSuccess GrowTo(int32_t count) final { return count <= GetLength() ? TQSuccess::Ok() : SetRowCount(count); }
  // Cell by cell, through SetValue.
  void WriteBuffer(int32_t first_row, int32_t count, const TQRowBuffer& buffer) override;

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 protected:
  bool HasRow(int32_t row) const { return static_cast<uint32_t>(row) < static_cast<uint32_t>(GetLength()); }

  TQArrayBit flags_;

 private:
  std::optional<tq::ColumnList> object_list_;
  // A writer knows objects by their addresses, so the list's stored form has to outlast Save.
  mutable std::unique_ptr<TQArrayLPTQFirst> saved_list_;
};
