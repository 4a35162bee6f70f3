#include <algorithm>
#include <memory>
#include <optional>

#include "columns/on_the_fly_column.h"
#include "formulas/formula_object.h"
#include "frames/frame_object.h"
#include "graph/node_document.h"
#include "operators/result_builder.h"
#include "operators/set_call.h"
#include "operators/set_operators.h"

namespace tq {
namespace {

// SORT(source [, position column], direction, column, ...)
struct SortRequest {
  _TQColumn* positions = nullptr;
  std::vector<TQSortKey> keys;
  std::vector<const _TQColumn*> columns;  // one for each key
};

std::optional<SortRequest> ReadRequest(const SetCall& call) {
  SortRequest request;
  std::span<const TQValue> rest = call.arguments;
  if (!rest.empty()) request.positions = AsColumn(rest.front());
  if (request.positions) rest = rest.subspan(1);
  for (size_t i = 0; i < rest.size(); i += 2) {
    if (rest[i].GetType() != ValueType::Character) return std::nullopt;
    if (i + 1 == rest.size()) break;
    const _TQColumn* column = call.first.FindColumn(rest[i + 1]);
    if (!column) return std::nullopt;
    request.keys.push_back({rest[i].AsChar(), column->GetName()});
    request.columns.push_back(column);
  }
  return request;
}

size_t CountSharedKeys(std::span<const TQSortKey> keys, const _TQFrame& frame) {
  return static_cast<size_t>(std::ranges::mismatch(keys, frame.GetSortKeys()).in1 - keys.begin());
}

// A frame's keys tell nothing about another frame's column of the same name.
size_t CountPresortedKeys(const SortRequest& request, const _TQFrame& source) {
  const auto foreign =
      std::ranges::find_if(request.columns, [&](const auto* key) { return key->GetFrame() != &source; });
  return std::min(CountSharedKeys(request.keys, source), static_cast<size_t>(foreign - request.columns.begin()));
}

bool IsComputed(const _TQColumn& column) {
  const TQOnTheFlyColumn* on_the_fly = column.AsOnTheFly();
  return on_the_fly && on_the_fly->GetBaseColumn() && on_the_fly->GetBaseColumn()->AsOnTheFly();
}

// A computed key is worked out once, and then sorts as a stored column does: its texts byte by byte. The copy is no
// part of the frame. Null when it cannot be made.
std::unique_ptr<_TQColumn> CopyCells(const _TQColumn& computed, TQRows rows, _TQFrame& frame) {
  std::unique_ptr<_TQColumn> copy = _TQColumn::Create(MakeStored(DescribeGenerated(computed)), frame);
  if (!copy || !copy->SetRowCount(static_cast<int32_t>(rows.GetSize()))) return nullptr;
  TQBatch batch;
  ForEachSlice(rows, [&](size_t, TQRows slice) {
    computed.ReadCells(slice, batch);
    slice.ForEach([&](size_t i, uint32_t row) { copy->SetValue(static_cast<int32_t>(row), batch.GetValue(i)); });
  });
  return copy;
}

bool IsSortOf(const _TQFrame& frame, const _TQFrame& source) {
  const _TQFormula* formula = frame.GetDefiningFormula();
  const _TQInstruction* call = formula ? formula->GetInstruction() : nullptr;
  return call && call->GetName() == "SORT" && call->GetArgCount() > 0 &&
         call->GetArguments().front().GetObjectAs<_TQFrame>() == &source;
}

bool ListsEachRowOnce(RowSpan rows, int32_t row_count) {
  if (std::ssize(rows) != row_count) return false;
  std::vector<bool> seen(rows.size());
  for (const uint32_t row : rows) {
    if (row >= seen.size() || seen[row]) return false;
    seen[row] = true;
  }
  return true;
}

// Where a sort starts from: all the rows, in the order of so many keys.
struct Head {
  TQRows rows;
  size_t sorted_keys;
};

// Takes the order of another frame that sorts the same source, when that serves more keys. Writing cells invalidates
// nothing, so that order is checked first.
Head FindBetterHead(Head head, const SetCall& call, const SortRequest& request, std::span<const TQRowSortKey> keys) {
  const _TQFrame& source = *call.first;
  if (!source.IsValid()) return head;
  for (const TQWeakPtr<_TQFrame>& frame : call.owner.GetStore()->GetFrames().List()) {
    if (frame.Get() == &call.owner || !frame->IsValid() || !IsSortOf(*frame.Get(), source)) continue;
    const auto* index = dynamic_cast<const TQStoredULongColumn*>(frame->FindColumn(kTQIndexName));
    const size_t shared = CountSharedKeys(request.keys, *frame.Get());
    if (!index || shared <= head.sorted_keys || !ListsEachRowOnce(index->GetCells(), source.GetRowCount())) continue;
    const TQRows rows = TQRows::List(index->GetCells());
    if (AreRowsSorted(rows, keys.first(shared))) return {rows, shared};
  }
  return head;
}

std::optional<RowList> OrderRows(const SetCall& call, const SortRequest& request) {
  const TQRows rows = call.first.GetRows();
  std::vector<std::unique_ptr<_TQColumn>> copies;
  std::vector<TQRowSortKey> keys;
  for (size_t i = 0; i < request.keys.size(); ++i) {
    const _TQColumn* column = request.columns[i];
    if (IsComputed(*column)) column = copies.emplace_back(CopyCells(*column, rows, call.owner)).get();
    if (!column) return std::nullopt;
    keys.push_back({request.keys[i].direction, column});
  }
  // The source's own order too may no longer hold, since writing cells invalidates nothing.
  Head own{rows, CountPresortedKeys(request, *call.first)};
  if (own.sorted_keys > 0 && !AreRowsSorted(rows, std::span(keys).first(own.sorted_keys))) own.sorted_keys = 0;
  if (own.sorted_keys == request.keys.size()) return ListRows(own.rows);
  const Head head = FindBetterHead(own, call, request, keys);
  return SortRows(head.rows, keys, head.sorted_keys);
}

}  // namespace

TQSuccess Sort(const SetCall& call) {
  const std::optional<SortRequest> request = ReadRequest(call);
  if (!request) return kWrongArgument;
  std::optional<RowList> rows = OrderRows(call, *request);
  if (!rows) return TQSuccess::Failure();
  if (request->positions && !WritePositions(*request->positions, call.first->GetRowCount(), *rows)) {
    return TQSuccess::Failure();
  }

  ResultBuilder result(call.owner, rows->size());
  result.ShowRows(*call.first, std::move(*rows), DescribeGenerated);
  for (const TQSortKey& key : request->keys) call.owner.AddSortKey(key);
  return result.GetStatus();
}

}  // namespace tq
