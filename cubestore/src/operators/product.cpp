// PRODUCT and DIVISION. Neither removes the columns of an earlier run, and each leaves its owner valid.

#include <algorithm>
#include <optional>

#include "operators/result_builder.h"
#include "operators/set_call.h"
#include "operators/set_operators.h"

namespace tq {
namespace {

// The owner tells this many columns, whatever else it has. Namesakes may have left it with fewer.
TQSuccess Finish(_TQFrame& owner, const ResultBuilder& result, size_t column_count) {
  owner.SetColumnCount(static_cast<int32_t>(std::min(column_count, owner.GetColumns().size())));
  owner.MarkValid();
  return result.GetStatus();
}

void AddFactor(ResultBuilder& result, const _TQFrame& factor, const _TQFrame& other, const Expression& row) {
  for (const _TQColumn* column : factor.GetColumns()) {
    TQColumnSpec spec = DescribeAlike(*column);
    if (other.FindColumn(spec.name)) spec.name = factor.GetName() + '.' + spec.name;
    result.AddFormula(spec, Expression::Cell(*column, row), {&factor});
  }
}

// The values of the paired columns, numbered in ascending order.
struct PairedValues {
  RowList of_dividend_row;
  std::vector<bool> is_in_divisor;
};

PairedValues NumberValues(const SetCall& call, const ColumnPairs& pairs) {
  PairedValues values{RowList(call.first.GetRows().GetSize()), {}};
  RowMatches(pairs, call.first.GetRows(), call.second.GetRows()).ForEach([&](RowSpan dividend, RowSpan divisor) {
    const auto number = static_cast<uint32_t>(values.is_in_divisor.size());
    for (const uint32_t row : dividend) values.of_dividend_row[row] = number;
    values.is_in_divisor.push_back(!divisor.empty());
  });
  return values;
}

// Of each group that has every value of the divisor, the last row in the order of the paired columns.
RowList FindQuotientRows(const SortedItems& groups, const PairedValues& values) {
  const auto needed = std::ranges::count(values.is_in_divisor, true);
  // For each value, the last group that was seen to have it. A group is known by its first row.
  RowList seen_in(values.is_in_divisor.size(), UINT32_MAX);
  RowList rows;
  groups.ForEachGroup([&](RowSpan group) {
    ptrdiff_t found = 0;
    uint32_t last = group.front();
    for (const uint32_t row : group) {
      const uint32_t value = values.of_dividend_row[row];
      if (value >= values.of_dividend_row[last]) last = row;
      if (std::exchange(seen_in[value], group.front()) != group.front() && values.is_in_divisor[value]) ++found;
    }
    if (found == needed) rows.push_back(last);
  });
  return rows;
}

}  // namespace

// PRODUCT(frame 1, frame 2)
TQSuccess Product(const SetCall& call) {
  const _TQFrame& first = *call.first;
  const _TQFrame& second = *call.second;
  const int64_t row_count = int64_t{first.GetRowCount()} * second.GetRowCount();
  if (row_count > INT32_MAX) return kTooManyRows;

  ResultBuilder result(call.owner, static_cast<size_t>(row_count), ResultBuilder::OldColumns::Keep);
  const Expression period = Expression::Number(second.GetRowCount());
  AddFactor(result, first, second, Expression::Call("DIVIDE", {CurrentRow(), period}));
  AddFactor(result, second, first, Expression::Call("MOD", {CurrentRow(), period}));
  return Finish(call.owner, result, first.GetColumns().size() + second.GetColumns().size());
}

// DIVISION(dividend, divisor [, dividend's column, divisor's column, ...])
TQSuccess Division(const SetCall& call) {
  const std::optional<ColumnPairs> pairs = call.ReadPairs(SetCall::PairOrder::AsWritten);
  if (!pairs) return kWrongArgument;
  std::vector<_TQColumn*> quotient;
  if (call.arguments.empty()) quotient = call.first->GetColumns();
  std::erase_if(quotient, [&](const _TQColumn* column) { return call.second->FindColumn(column->GetName()); });
  std::vector<TQRowSortKey> keys;
  keys.reserve(quotient.size());
  for (const _TQColumn* column : quotient) keys.push_back({.column = column});
  const RowList rows = FindQuotientRows(GroupRows(call.first->GetRowCount(), keys), NumberValues(call, *pairs));

  ResultBuilder result(call.owner, rows.size(), ResultBuilder::OldColumns::Keep);
  const _TQColumn& index = result.AddIndex(kTQIndexName, rows);
  for (const _TQColumn* column : quotient) {
    // Saved documents have this bracket too many, which no compiler reads.
    result.AddFormula(DescribeGenerated(*column), Expression::Cell(*column, Expression::Cell(index)).FollowedBy(")"),
                      {&*call.first, &call.owner});
  }
  return Finish(call.owner, result, quotient.size());
}

}  // namespace tq
