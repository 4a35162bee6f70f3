#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "corekit/string.h"
#include "cubestore/column_spec.h"

// What the user arranges in the browse window: columns of one frame to show, and totals. The store computes the result
// through its set operators, as it does for `tqhost frame`.

namespace tq::host {

enum class TotalKind { Sum, Average, Count, Lowest, Highest };

struct Total {
  TotalKind kind;
  TQString column;

  bool operator==(const Total&) const = default;
};

struct Arrangement {
  TQString frame;
  std::vector<TQString> shown;
  std::vector<Total> totals;

  bool IsEmpty() const { return shown.empty() && totals.empty(); }
};

// Sums and averages need numbers; the others take any column.
std::span<const TotalKind> GetTotalKinds(ColumnType type);

// "Sum of quantity": what the user chooses, and the name of the total's column in the result.
TQString GetTotalName(const Total& total);

// A total is computed from a column of the frame that repeats the column it totals under the total's name, so that a
// column can be shown and totalled, or totalled twice, and the result's heading says what it holds. This is that
// column's formula.
TQString GetTotalSourceFormula(const TQString& frame, const Total& total);

// A row for each distinct combination of the shown columns, in ascending order, with the totals of its rows; without
// shown columns, one row of totals. Empty for an empty arrangement.
//
//   PROJECTION(SORT(sales,'A',sales/city),sales/city,sales/Sum of quantity,"SUM")
TQString MakeFormula(const Arrangement& arrangement);

}  // namespace tq::host
