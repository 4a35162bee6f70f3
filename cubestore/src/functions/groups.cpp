#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "columns/on_the_fly_column.h"
#include "frames/frame_object.h"
#include "functions/aggregate.h"
#include "functions/builtin.h"
#include "functions/rows.h"
#include "graph/node_document.h"

// A derived frame reaches its base frame through a chain of index columns, one for each level of derivation. A cell of
// one holds a row of the level below; after a PROJECTION, the last row of a group. So reading a cell takes a row one
// level down, and searching for it takes it one level up.
namespace tq {
namespace {

// A longer range has to fit one of the document's frames, so that no formula runs for ever.
constexpr int64_t kLongestFreeRange = 1 << 16;

using Chain = std::vector<_TQColumn*>;
using Levels = std::span<_TQColumn* const>;
// Nothing once an index column on the way is gone, or has no row there.
using Row = std::optional<int32_t>;

struct RowRange {
  int32_t first;
  int32_t last;
};

_TQColumn* IndexOf(const ColumnFrame* frame) { return frame ? frame->FindColumn(kTQIndexName) : nullptr; }

_TQFrame* FrameOf(const _TQColumn* column) { return column ? AsFrame(column->GetFrame()) : nullptr; }

// That of the frame's first on-the-fly column that qualifies.
Chain FindChain(const _TQFrame& frame, auto qualifies) {
  for (const _TQColumn* column : frame.GetColumns()) {
    const TQOnTheFlyColumn* view = column->AsOnTheFly();
    if (view && qualifies(*view)) return view->GetIndexChain();
  }
  return {};
}

// All of them when the column is not among them.
Levels LevelsAbove(Levels levels, const _TQColumn* column) {
  const auto found = std::ranges::find(levels, column);
  return found == levels.end() ? levels : Levels(found + 1, levels.end());
}

Levels LevelsUpTo(Levels levels, const _TQColumn* column) {
  const auto found = std::ranges::find(levels, column);
  return found == levels.end() ? levels : Levels(levels.begin(), found + 1);
}

Row GroupOf(Row row, const _TQColumn* index) {
  const _TQFrame* frame = FrameOf(index);
  if (!row || !frame) return std::nullopt;
  return Bisect(frame->GetRowCount(),
                [&](int32_t group) { return static_cast<int32_t>(index->GetCell(group)) < *row; });
}

Row Ascend(Row row, Levels levels) {
  for (const _TQColumn* index : levels) row = GroupOf(row, index);
  return row;
}

Row LastRowOf(Row group, Levels levels) {
  for (auto index = levels.rbegin(); group && index != levels.rend(); ++index) {
    group = *index ? ToRow((*index)->GetCell(*group)) : std::nullopt;
  }
  return group;
}

Row FirstRowOf(int32_t group, Levels levels) {
  if (group <= 0) return group == 0 ? Row(0) : std::nullopt;
  const Row previous = LastRowOf(group - 1, levels);
  return previous && *previous < INT32_MAX ? Row(*previous + 1) : std::nullopt;
}

TQValue RowValue(Row row) { return row ? TQValue(static_cast<uint32_t>(*row)) : ValueError::Invalid; }

// PROJECTOR([row,] index column)
TQSuccess Projector(const Call& call, TQValue& result) {
  const bool has_row = call.GetCount() > 1;
  const TQValue row = has_row ? call.Evaluate(0) : call.GetContext().row;
  const Row group = GroupOf(ToRow(row), call.GetNode<_TQColumn>(has_row ? 1 : 0));
  return Conclude(result, group ? *group : PassOn(row));
}

// The arguments ([row,] [from column,] to column).
struct Translation {
  int32_t row;
  const _TQColumn* from;  // null in a frame that has no index
  const _TQFrame& from_frame;
  const _TQColumn* to;
  const _TQFrame& to_frame;
};

template <Row (*translate)(const Translation&)>
TQSuccess Translate(const Call& call, TQValue& result) {
  const TQEvaluationContext& context = call.GetContext();
  constexpr size_t kAllArguments = 3;
  const size_t count = std::clamp<size_t>(call.GetCount(), 1, kAllArguments);
  const bool has_row = count == kAllArguments || (count > 1 && call.GetArgument(0).GetType() != ValueType::Reference);
  const bool has_from = count > (has_row ? 2 : 1);

  const TQValue argument = has_row ? call.Evaluate(0) : context.row;
  const Row row = ToRow(argument);
  const _TQColumn* from = has_from ? call.GetNode<_TQColumn>(count - 2) : IndexOf(context.frame);
  const _TQFrame* from_frame = has_from ? FrameOf(from) : AsFrame(context.frame);
  const _TQColumn* to = call.GetNode<_TQColumn>(count - 1);
  if (!row || !from_frame || !FrameOf(to)) return Conclude(result, PassOn(argument));
  return Conclude(result, RowValue(translate({*row, from, *from_frame, to, *FrameOf(to)})));
}

Row TranslateUp(const Translation& translation) {
  if (translation.to == translation.from) return translation.row;
  if (translation.to_frame.GetRowCount() < 2) return 0;
  const Chain chain =
      FindChain(translation.to_frame, [](const TQOnTheFlyColumn& view) { return !view.GetIndexChain().empty(); });
  if (chain.empty()) return std::nullopt;
  return Ascend(translation.row, LevelsUpTo(LevelsAbove(chain, translation.from), translation.to));
}

Chain GeneratedChain(const _TQFrame& frame) {
  return FindChain(frame,
                   [](const TQOnTheFlyColumn& view) { return view.GetAttribute() == ColumnAttribute::Generated; });
}

// A frame without a chain is one group of all rows.

Row TranslateToFirst(const Translation& translation) {
  const Chain chain = GeneratedChain(translation.from_frame);
  return chain.empty() ? 0 : FirstRowOf(translation.row, LevelsAbove(chain, translation.to));
}

Row TranslateToLast(const Translation& translation) {
  const Chain chain = GeneratedChain(translation.from_frame);
  if (chain.empty()) return translation.to_frame.GetRowCount() - 1;
  return LastRowOf(translation.row, LevelsAbove(chain, translation.to));
}

// RUNNING(frame, [row,] value, aggregation) or RUNNING(first row, last row, [row,] value, aggregation).
class Running {
 public:
  explicit Running(const Call& call)
      : call_(call),
        context_(call.GetContext()),
        by_group_(call.GetArgument(0).GetType() == ValueType::Reference),
        row_position_(by_group_ ? 1 : 2),
        value_position_(call.GetArgument(row_position_ + 1).IsString() ? row_position_ : row_position_ + 1),
        column_(call.GetNode<_TQColumn>(value_position_)) {}

  TQValue Compute() const {
    const TQValue& name = call_.GetArgument(value_position_ + 1);
    const bool has_value = column_ || call_.GetArgument(value_position_).GetType() != ValueType::Reference;
    if (!name.IsString() || !has_value) return ValueError::Invalid;
    const Aggregation aggregation = FindAggregation(name.AsText().View()).value_or(Aggregation::None);

    if (by_group_) {
      const TQValue row = value_position_ == row_position_ ? context_.row : call_.Evaluate(row_position_);
      const std::optional<RowRange> range = FindGroup(ToRow(row));
      return range ? Summarize(*range, aggregation) : PassOn(row);
    }
    const TQValue first = call_.Evaluate(0);
    const TQValue last = call_.Evaluate(1);
    return ToRow(first) && ToRow(last) ? Summarize({*ToRow(first), *ToRow(last)}, aggregation) : PassOn(first, last);
  }

 private:
  // The rows of the frame's group, at the level where the value is read: that of the formula's own frame for a column,
  // and otherwise the lowest.
  std::optional<RowRange> FindGroup(Row group) const {
    const auto* frame = call_.GetNode<_TQFrame>(0);
    const _TQColumn* group_index = IndexOf(frame);
    const Chain chain = frame ? FindChain(*frame, [](const TQOnTheFlyColumn&) { return true; }) : Chain();
    if (!group_index || std::ranges::find(chain, group_index) == chain.end()) return std::nullopt;

    const _TQColumn* own_index = IndexOf(context_.frame);
    Levels levels = LevelsUpTo(chain, group_index);
    const bool reads_own_level = column_ && std::ranges::find(levels, own_index) != levels.end();
    levels = LevelsAbove(levels, reads_own_level ? own_index : levels.front());
    // With an expression, the row is a group already.
    if (column_) group = Ascend(group, levels);

    const Row first = group ? FirstRowOf(*group, levels) : std::nullopt;
    const Row last = LastRowOf(group, levels);
    return first && last ? std::optional(RowRange{*first, *last}) : std::nullopt;
  }

  TQValue Read(int32_t row) const {
    if (column_) return column_->GetCell(row);
    const uint32_t own_row = std::exchange(context_.row, static_cast<uint32_t>(row));
    TQValue value = call_.Evaluate(value_position_);
    context_.row = own_row;
    return value;
  }

  bool CanWalk(RowRange range) const {
    if (range.first < 0) return false;
    if (const _TQFrame* frame = FrameOf(column_)) return range.last < frame->GetRowCount();
    if (int64_t{range.last} - range.first < kLongestFreeRange) return true;
    const auto is_too_short = [&](TQFrame& frame) {
      return TQSuccess::If(static_cast<_TQFrame&>(frame).GetRowCount() <= range.last);
    };
    return context_.document && !context_.document->ForEachFrame(is_too_short);
  }

  TQValue Summarize(RowRange range, Aggregation aggregation) const {
    if (aggregation == Aggregation::None) return Read(range.first);
    if (!CanWalk(range)) return ValueError::Invalid;
    if (aggregation == Aggregation::Count) return Count(range);

    // The range is the whole population, whatever the name says.
    if (aggregation == Aggregation::Var) aggregation = Aggregation::VarP;
    if (aggregation == Aggregation::StDev) aggregation = Aggregation::StDevP;
    Aggregate aggregate(aggregation);
    for (int64_t row = range.first; row <= range.last; ++row) {
      const TQValue value = Read(static_cast<int32_t>(row));
      if (!value.IsEmpty()) aggregate.Add(value);
    }
    if (aggregate.GetCount() == 0) return {};
    const TQValue result = aggregate.Finish();
    // Only errors have no minimum.
    return result.IsEmpty() && column_ ? Read(range.first) : result;
  }

  TQValue Count(RowRange range) const {
    if (range.first >= range.last) return uint32_t{range.first == range.last && !Read(range.first).IsCodedEmpty()};
    const _TQFrame* frame = FrameOf(column_);
    const _TQColumn* counts = frame ? frame->FindColumn(kProjectionCountName) : nullptr;
    if (!counts) return static_cast<uint32_t>(range.last - range.first) + 1;
    const auto count_up_to = [&](int32_t row) { return row < 0 ? 0 : static_cast<uint32_t>(counts->GetCell(row)); };
    return count_up_to(range.last) - count_up_to(range.first - 1);
  }

  const Call& call_;
  TQEvaluationContext& context_;
  bool by_group_;
  size_t row_position_;
  size_t value_position_;
  const _TQColumn* column_;  // null when the value is an expression
};

TQSuccess RunningAggregate(const Call& call, TQValue& result) {
  result = Running(call).Compute();
  return TQSuccess::Ok();
}

constexpr Builtin kFunctions[] = {
    Impure(Lazy<Projector>("PROJECTOR")),
    Impure(Lazy<Translate<TranslateUp>>("PROJECTORS")),
    Impure(Lazy<RunningAggregate>("RUNNING")),
    Impure(Lazy<Translate<TranslateToFirst>>("GET_MIN_INDEX")),
    Impure(Lazy<Translate<TranslateToLast>>("GET_MAX_INDEX")),
};

}  // namespace

std::span<const Builtin> GroupFunctions() { return kFunctions; }

}  // namespace tq
