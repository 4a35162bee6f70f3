#include <algorithm>
#include <numeric>
#include <optional>

#include "columns/on_the_fly_column.h"
#include "columns/typed_columns.h"
#include "functions/aggregate.h"
#include "operators/result_builder.h"
#include "operators/row_filters.h"
#include "operators/set_call.h"
#include "operators/set_operators.h"
#include "os/check.h"

namespace tq {
namespace {

// PROJECTION(source [, break expression | order mark], column [, aggregation], ...)
struct ProjectionRequest {
  struct Output {
    _TQColumn* source;
    Aggregation aggregation;  // None for a column to group by
  };

  _TQInstruction* ends_group = nullptr;
  bool keeps_order = false;
  bool has_name = false;  // even one that is no aggregation
  std::vector<Output> outputs;
};

std::optional<ProjectionRequest> ReadRequest(const SetCall& call) {
  ProjectionRequest request;
  std::span<const TQValue> rest = call.arguments;
  if (!rest.empty()) {
    request.ends_group = rest.front().GetInstruction();
    request.keeps_order = rest.front().GetType() == ValueType::Character;
    if (request.ends_group || request.keeps_order) rest = rest.subspan(1);
  }
  for (size_t i = 0; i < rest.size(); ++i) {
    const TQValue& column = rest[i];
    const bool is_named = i + 1 < rest.size() && rest[i + 1].IsString() && !column.IsString();
    const TQValue& name = is_named ? rest[++i] : column;
    std::optional<Aggregation> aggregation;
    if (name.IsString()) {
      request.has_name = true;
      aggregation = FindAggregation(name.AsText().View());
      // A text that names no aggregation ends the list, and takes its column with it.
      if (!aggregation) break;
    }
    _TQColumn* source = call.first.FindColumn(column);
    if (!source) return std::nullopt;
    request.outputs.push_back(
        {source, aggregation.value_or(request.ends_group ? source->GetAggregation() : Aggregation::None)});
  }
  return request;
}

RowList FindBreaks(TQRows rows, _TQInstruction& ends_group, const TQEvaluationContext& context) {
  if (rows.GetSize() == 0) return {};
  const size_t last = rows.GetSize() - 1;
  RowList lasts = SelectWhere(rows.Slice(0, last), ends_group, context);
  lasts.push_back(rows[last]);
  return lasts;
}

// The last row of each group. Where anything is aggregated, groups are runs of neighbours.
RowList FindGroups(const SetCall& call, const ProjectionRequest& request) {
  const TQRows rows = call.first.GetRows();
  if (request.ends_group) return FindBreaks(rows, *request.ends_group, call.owner.GetContext());

  std::vector<TQRowSortKey> keys;
  for (const ProjectionRequest::Output& output : request.outputs) {
    if (output.aggregation == Aggregation::None) keys.push_back({.column = output.source});
  }
  if (request.has_name) return keys.size() < request.outputs.size() ? FindRunLasts(rows, keys) : ListRows(rows);
  if (request.keeps_order) return FindRunLasts(rows, keys);

  RowList lasts;
  GroupRows(call.first->GetRowCount(), keys).ForEachGroup([&](RowSpan group) { lasts.push_back(group.back()); });
  return lasts;
}

// The one index through which a view shows its base, where its cells are all plain rows; else null.
const TQStoredULongColumn* FindOnlyIndex(const _TQColumn& column) {
  const TQOnTheFlyColumn* view = column.AsOnTheFly();
  if (!view || view->GetFormula() || view->GetIndexChain().size() != 1) return nullptr;
  return AsPlainStored<TQStoredULongColumn>(view->GetIndexChain().front());
}

// The stored column that a view shows through that index alone, where it reads the same cells as the view; else null.
// A formula could give other cells when its rows come in another order.
const _TQColumn* FindBase(const _TQColumn& column, const TQStoredULongColumn& index) {
  if (FindOnlyIndex(column) != &index) return nullptr;
  const _TQColumn* base = column.AsOnTheFly()->GetBaseColumn();
  return base && !base->AsOnTheFly() && base->GetType() == column.GetType() ? base : nullptr;
}

// What a source has when it shows each row of its base once through one index, with the rows of each text of the
// column to group by together and in the order of the base, as a sort by an indexed text leaves them, and every column
// to aggregate shows the same base: a run for each text. Then the cells are aggregated from the base in its own order,
// and not read from all over it through the view.
struct SortedViewGroups {
  RowList lasts;
  std::vector<std::vector<TQValue>> aggregates;  // for each column to aggregate, of each group
};

std::optional<SortedViewGroups> GroupSortedView(const SetCall& call, const ProjectionRequest& request) {
  const auto is_key = [](const ProjectionRequest::Output& output) { return output.aggregation == Aggregation::None; };
  const auto key = std::ranges::find_if(request.outputs, is_key);
  // With nothing to aggregate, each row is a group of its own.
  if (request.ends_group || key == request.outputs.end() || request.outputs.size() < 2 ||
      std::ranges::count_if(request.outputs, is_key) != 1) {
    return std::nullopt;
  }
  const TQStoredULongColumn* index = FindOnlyIndex(*key->source);
  if (!index || std::ssize(index->GetCells()) != call.first->GetRowCount()) return std::nullopt;
  const size_t row_count = index->GetCells().size();
  const _TQColumn* key_base = FindBase(*key->source, *index);
  // The view's cells must tie as the base's do.
  if (!key_base || key_base->GetCellOrder() != key->source->GetCellOrder()) return std::nullopt;
  std::vector<std::pair<const _TQColumn*, Aggregation>> aggregated;
  for (const ProjectionRequest::Output& output : request.outputs) {
    if (is_key(output)) continue;
    const _TQColumn* base = FindBase(*output.source, *index);
    if (!base || !GroupAggregates::IsFast(output.aggregation)) return std::nullopt;
    aggregated.emplace_back(base, output.aggregation);
  }
  const std::optional<DomainKeys> texts = DomainKeys::Of(*key_base, row_count);
  std::optional<TextRuns> runs = texts ? TextRuns::Find(index->GetCells(), *texts) : std::nullopt;
  if (!runs) return std::nullopt;

  std::vector<GroupAggregates> aggregates;
  for (const auto& [base, aggregation] : aggregated) aggregates.emplace_back(aggregation, runs->lasts.size());
  TQBatch batch;
  texts->VisitIndexes([&](auto indexes) {
    for (size_t first = 0; first < row_count; first += kRowsPerSlice) {
      const size_t count = std::min(kRowsPerSlice, row_count - first);
      for (size_t i = 0; i < aggregated.size(); ++i) {
        aggregated[i].first->ReadCells(TQRows::Range(static_cast<int32_t>(first), static_cast<int32_t>(count)), batch);
        batch.ConvertTo(aggregated[i].first->GetType());
        aggregates[i].Add(batch, indexes.subspan(first, count), runs->runs);
      }
    }
  });

  SortedViewGroups groups{std::move(runs->lasts), {}};
  for (GroupAggregates& of_column : aggregates) groups.aggregates.push_back(of_column.Finish());
  return groups;
}

TQColumnSpec DescribeAggregate(ProjectionRequest::Output output) {
  using enum Aggregation;
  TQColumnSpec spec = DescribeAlike(*output.source);
  if (output.aggregation == Count) spec.type = ColumnType::ULong;
  if (output.aggregation >= Average && output.aggregation <= StDevP) spec.type = ColumnType::Double;
  return spec;
}

// The lasts are positions among the rows, in ascending order, and the last of them ends the rows.
void WriteAggregates(ProjectionRequest::Output output, TQRows rows, RowSpan lasts, _TQColumn& target) {
  TQ_CHECK(std::ranges::adjacent_find(lasts, std::greater_equal()) == lasts.end(), "groups in the order of the rows");
  TQ_CHECK(lasts.empty() ? rows.GetSize() == 0 : lasts.back() + size_t{1} == rows.GetSize(), "groups end the rows");
  Aggregate aggregate(output.aggregation);
  TQBatch batch;
  int32_t group = 0;
  ForEachSlice(rows, [&](size_t first, TQRows slice) {
    output.source->ReadCells(slice, batch);
    for (size_t done = 0; done < slice.GetSize();) {
      const size_t group_end = size_t{lasts[group]} + 1 - first;
      const size_t end = std::min(group_end, slice.GetSize());
      aggregate.Add(batch, done, end - done);
      if (end == group_end) target.SetValue(group++, aggregate.Finish());
      done = end;
    }
  });
}

// For each row of the result, how many rows up to and including it have a cell that is not empty.
RowList CountFilledRows(const _TQFrame& owner, const ProjectionRequest& request) {
  const TQRows rows = TQRows::Range(0, owner.GetRowCount());
  RowList counts(rows.GetSize());
  TQBatch batch;
  for (const ProjectionRequest::Output& output : request.outputs) {
    // By its name, since a later column may have replaced this one.
    const _TQColumn& column = *owner.FindColumn(output.source->GetName());
    ForEachSlice(rows, [&](size_t, TQRows slice) {
      column.ReadCells(slice, batch);
      slice.ForEach([&](size_t i, uint32_t row) { counts[row] |= batch.GetMark(i).kind != TQCellMark::Kind::Empty; });
    });
  }
  std::partial_sum(counts.begin(), counts.end(), counts.begin());
  return counts;
}

TQSuccess AddCounts(ResultBuilder& result, RowSpan counts) {
  TQColumnSpec spec;
  spec.name = kProjectionCountName;
  spec.type = ColumnType::ULong;
  auto* column = static_cast<TQStoredULongColumn*>(result.AddStored(spec));
  return column ? column->Assign(counts) : result.GetStatus();
}

// A result without views has no chain that leads back to the stored rows, so its index keeps one.
void RecordChain(TQStoredColumn& index, const _TQFrame& source) {
  const std::vector<_TQColumn*> columns = source.GetColumns();
  const auto view = std::ranges::find_if(columns, &_TQColumn::AsOnTheFly);
  std::vector<_TQColumn*> chain;
  if (view != columns.end()) chain = (*view)->AsOnTheFly()->GetIndexChain();
  chain.push_back(&index);
  index.SetObjectList(chain);
}

}  // namespace

TQSuccess Projection(const SetCall& call) {
  const std::optional<ProjectionRequest> request = ReadRequest(call);
  if (!request) return kWrongArgument;
  std::optional<SortedViewGroups> sorted_view = GroupSortedView(call, *request);
  const RowList lasts = sorted_view ? std::move(sorted_view->lasts) : FindGroups(call, *request);

  ResultBuilder result(call.owner, lasts.size());
  TQStoredULongColumn& index = result.AddIndex(kTQIndexName, lasts);
  if (request->outputs.empty()) RecordChain(index, *call.first);
  size_t aggregated = 0;
  for (const ProjectionRequest::Output& output : request->outputs) {
    if (output.aggregation == Aggregation::None) {
      result.AddView(DescribeAlike(*output.source), *output.source, index);
      continue;
    }
    _TQColumn* target = result.AddStored(DescribeAggregate(output));
    if (target && sorted_view) {
      const std::vector<TQValue>& values = sorted_view->aggregates[aggregated];
      for (size_t group = 0; group < values.size(); ++group) {
        target->SetValue(static_cast<int32_t>(group), values[group]);
      }
    } else if (target) {
      WriteAggregates(output, call.first.GetRows(), lasts, *target);
    }
    ++aggregated;
  }
  if (!result.GetStatus()) return result.GetStatus();
  return AddCounts(result, CountFilledRows(call.owner, *request));
}

}  // namespace tq
