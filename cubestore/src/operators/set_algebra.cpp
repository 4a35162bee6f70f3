// UNION, INTERSECTION and MINUS: (frame 1, frame 2 [, column, column, ...])

#include <optional>

#include "operators/result_builder.h"
#include "operators/set_call.h"
#include "operators/set_operators.h"

namespace tq {
namespace {

// One row for each value of one side of the pairs, in ascending order. This is asked of each side on its own, because
// two of its values may differ and yet both equal one of the other side, as two times of one day equal that date.
RowList FindDistinctRows(const ColumnPairs& pairs, _TQColumn* ColumnPair::*side, TQRows rows) {
  ColumnPairs one_side;
  for (const ColumnPair& pair : pairs) one_side.push_back({pair.*side, pair.*side});
  RowList distinct;
  RowMatches(one_side, rows, TQRows::Range(0, 0)).ForEach([&](RowSpan equal, RowSpan) {
    distinct.push_back(equal.front());
  });
  return distinct;
}

void Append(RowList& list, RowSpan rows) { list.insert(list.end(), rows.begin(), rows.end()); }

// The index leads to rows of the first frame at first, and then to rows of the second.
Expression ReadEitherSide(ColumnPair pair, const _TQColumn& index, int32_t first_count) {
  return Expression::Call("IF_THEN_ELSE", {Expression::Call("LESS", {CurrentRow(), Expression::Number(first_count)}),
                                           Expression::Cell(*pair.first, Expression::Cell(index)),
                                           Expression::Cell(*pair.second, Expression::Cell(index))});
}

}  // namespace

TQSuccess Union(const SetCall& call) {
  const std::optional<ColumnPairs> pairs = call.ReadPairs(SetCall::PairOrder::Either);
  if (!pairs) return kWrongArgument;
  const RowList first_rows = FindDistinctRows(*pairs, &ColumnPair::first, call.first.GetRows());
  const RowList second_rows = FindDistinctRows(*pairs, &ColumnPair::second, call.second.GetRows());
  RowList rows = first_rows;
  RowMatches(*pairs, TQRows::List(first_rows), TQRows::List(second_rows)).ForEach([&](RowSpan first, RowSpan second) {
    if (first.empty()) Append(rows, second);
  });

  ResultBuilder result(call.owner, rows.size());
  const _TQColumn& index = result.AddIndex(kTQIndexName, rows);
  for (const ColumnPair& pair : *pairs) {
    result.AddFormula(DescribeAlike(*pair.first), ReadEitherSide(pair, index, static_cast<int32_t>(first_rows.size())),
                      {AsFrame(pair.first->GetFrame()), AsFrame(pair.second->GetFrame()), &call.owner});
  }
  return result.GetStatus();
}

TQSuccess Intersection(const SetCall& call) {
  const std::optional<ColumnPairs> pairs = call.ReadPairs(SetCall::PairOrder::Either);
  if (!pairs) return kWrongArgument;
  const RowList distinct = FindDistinctRows(*pairs, &ColumnPair::first, call.first.GetRows());
  RowList rows;
  RowMatches(*pairs, TQRows::List(distinct), call.second.GetRows()).ForEach([&](RowSpan first, RowSpan second) {
    if (!second.empty()) Append(rows, first);
  });

  ResultBuilder result(call.owner, rows.size());
  _TQColumn& index = result.AddIndex(kTQIndexName, rows);
  for (const ColumnPair& pair : *pairs) result.AddView(DescribeAlike(*pair.first), *pair.first, index);
  return result.GetStatus();
}

TQSuccess Minus(const SetCall& call) {
  const std::optional<ColumnPairs> pairs = call.ReadPairs(SetCall::PairOrder::Either);
  if (!pairs) return kWrongArgument;
  RowList rows;
  RowMatches(*pairs, call.first.GetRows(), call.second.GetRows()).ForEach([&](RowSpan first, RowSpan second) {
    if (second.empty()) Append(rows, first);
  });

  ResultBuilder result(call.owner, rows.size());
  result.ShowRows(*call.first, rows, DescribeAlike);
  return result.GetStatus();
}

}  // namespace tq
