#pragma once

#include <span>
#include <vector>

#include "columns/column_base.h"

namespace tq {

// Columns that another one refers to, in their order. Null stands for one that is gone.
using ColumnList = std::vector<TQWeakPtr<_TQColumn>>;

inline std::vector<_TQColumn*> GetPointers(const ColumnList& list) {
  std::vector<_TQColumn*> columns;
  for (const auto& column : list) columns.push_back(column.Get());
  return columns;
}

}  // namespace tq
