/*
 * Looks up rows in frames by key values. The arguments of a call become Keys, each a column and
 * the value wanted there, and CompareWithRow tells on which side of a row they fall. GROUPING and
 * GET_ROW_NUMBER halve the range of rows, so they need a frame sorted by those keys, while
 * GET_LINE_NUMBER walks the rows and needs no order. GET_ROW_NUMBER can also run a set expression
 * into a temporary frame and search that.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "frames/frame_object.h"
#include "functions/builtin.h"
#include "functions/rows.h"

namespace tq {
namespace {

constexpr char kAlphaOrderName[] = "__AlphaOrder";
constexpr char kTemporaryName[] = "__frame";

// Turns a text into its place in a list of texts, whose frame says in what order they follow the alphabet.
class AlphabeticalList {
 public:
  static std::optional<AlphabeticalList> Of(const _TQColumn* texts) {
    const ColumnFrame* frame = texts ? texts->GetFrame() : nullptr;
    const _TQColumn* order = frame ? frame->FindColumn(kAlphaOrderName) : nullptr;
    // PlaceOf reads a cell whatever it is asked for, so a list without rows is refused here.
    if (!order || frame->GetRowCount() == 0) return std::nullopt;
    return AlphabeticalList(texts, order, frame->GetRowCount());
  }

  // A text beyond the last takes the last one's place.
  TQValue PlaceOf(const TQValue& text) const {
    // The answer is a row of the list, not the alphabetical position. With the texts pear, apple,
    // fig and the order 1, 2, 0, fig is found at position 1, which gives 2. A text that is not
    // listed gets the place of the next one in the alphabet.
    return order_->GetCell(Bisect(count_ - 1, [&](int32_t position) {
      return texts_->GetCell(static_cast<int32_t>(order_->GetCell(position))) < text;
    }));
  }

 private:
  AlphabeticalList(const _TQColumn* texts, const _TQColumn* order, int32_t count)
      : texts_(texts), order_(order), count_(count) {}

  const _TQColumn* texts_;
  const _TQColumn* order_;
  int32_t count_;
};

struct Key {
  const _TQColumn* column;
  TQValue value;
  bool ascending = true;
  std::optional<AlphabeticalList> list{};  // with one, the value is a place in it
};

using Keys = std::vector<Key>;

// -1 when the keys come before the row, 1 when they come after it, and 0 when it has them.
int CompareWithRow(const Keys& keys, int32_t row) {
  for (const Key& key : keys) {
    TQValue cell = key.column->GetCell(row);
    if (key.list) cell = key.list->PlaceOf(cell);
    // The first key that differs decides. For a descending key of 5 and a cell of 3, "5 < 3" is
    // false and so is ascending, which gives -1: the key comes before the row.
    if (key.value != cell) return (key.value < cell) == key.ascending ? -1 : 1;
  }
  return 0;
}

// GROUPING(key, ..., frame)
TQSuccess Grouping(const Call& call, TQValue& result) {
  // The frame is the last argument. Without the maximum, a call with no arguments would wrap the
  // unsigned count.
  const size_t key_count = std::max<size_t>(call.GetCount(), 1) - 1;
  const auto* frame = call.GetNode<_TQFrame>(key_count);
  const std::vector<_TQColumn*> columns = frame ? frame->GetColumns() : std::vector<_TQColumn*>();
  // The keys go with the leading columns and the result comes from the next one, so two keys need
  // at least three columns.
  if (columns.size() <= key_count) return Conclude(result, ValueError::Invalid);
  Keys keys;
  for (size_t i = 0; i < key_count; ++i) keys.push_back({columns[i], call.Evaluate(i)});

  for (int32_t low = 0, high = frame->GetRowCount() - 1; low <= high;) {
    const int32_t middle = low + (high - low) / 2;
    const int order = CompareWithRow(keys, middle);
    // Among rows with equal keys this takes the one that the halving meets first. When none fits,
    // the result stays as it was passed in and the call still succeeds.
    if (order == 0) {
      result = columns[key_count]->GetCell(middle);
      break;
    }
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return TQSuccess::Ok();
}

// GET_LINE_NUMBER(frame, column, value, ...)
TQSuccess GetLineNumber(const Call& call, TQValue& result) {
  const auto* frame = call.GetNode<_TQFrame>(0);
  // A frame followed by pairs of column and value makes an odd count.
  if (!frame || call.GetCount() % 2 == 0) return Conclude(result, ValueError::Invalid);
  Keys keys;
  for (size_t position = 1; position < call.GetCount(); position += 2) {
    keys.push_back({call.GetNode<_TQColumn>(position), call.Evaluate(position + 1)});
    if (!keys.back().column) return Conclude(result, ValueError::Invalid);
  }
  for (int32_t row = 0; row < frame->GetRowCount(); ++row) {
    if (CompareWithRow(keys, row) == 0) return Conclude(result, static_cast<uint32_t>(row));
  }
  return Conclude(result, ValueError::Unspecified);
}

// After the frame: (direction, column, [list column,] value), and so on.
std::optional<Keys> ReadSortKeys(const Call& call) {
  Keys keys;
  for (size_t position = 1; position < call.GetCount(); ++position) {
    const TQValue& direction = call.GetArgument(position++);
    Key key{call.GetNode<_TQColumn>(position++), {}};
    if (direction.GetType() != ValueType::Character || !key.column) return std::nullopt;
    key.ascending = direction.AsChar() == TQSortKey::kAscending;
    // The type alone tells a list column from the value. With a list, the value becomes a place
    // once, here, and CompareWithRow converts the cells.
    if (call.GetArgument(position).GetType() == ValueType::Reference) {
      key.list = AlphabeticalList::Of(call.GetNode<_TQColumn>(position++));
      if (!key.list) return std::nullopt;
    }
    if (position == call.GetCount()) return std::nullopt;
    key.value = key.list ? key.list->PlaceOf(call.Evaluate(position)) : call.Evaluate(position);
    keys.push_back(std::move(key));
  }
  return keys;
}

TQValue FindSortedRow(const _TQFrame& frame, const Keys& keys) {
  if (frame.GetRowCount() == 0) return {};
  // Bisect never compares the last row, yet can answer it, so the row found has to be checked
  // again. Of equal rows, the first is found.
  const int32_t found = Bisect(frame.GetRowCount() - 1, [&](int32_t row) { return CompareWithRow(keys, row) > 0; });
  return CompareWithRow(keys, found) == 0 ? static_cast<uint32_t>(found) : TQValue();
}

// The keys were named through other frames, and stand for this one's namesakes.
TQValue FindSortedRowByNames(const _TQFrame& frame, Keys keys) {
  for (Key& key : keys) {
    key.column = frame.FindColumn(key.column->GetName());
    if (!key.column) return ValueError::WrongArgument;
  }
  return FindSortedRow(frame, keys);
}

TQValue FindRowOfExpression(_TQInstruction& expression, const _TQFrame& owner, const Keys& keys) {
  _TQFrame& temporary = owner.CreateTemporary(kTemporaryName);
  TQValue row = temporary.Run(expression).IsSuccess() ? FindSortedRowByNames(temporary, keys) : ValueError::Invalid;
  // The search has to be over by now, since its keys point at columns of the temporary frame.
  temporary.Retire();
  return row;
}

// GET_ROW_NUMBER(frame or set expression, key, ...)
TQSuccess GetRowNumber(const Call& call, TQValue& result) {
  const std::optional<Keys> keys = ReadSortKeys(call);
  const auto* frame = call.GetNode<_TQFrame>(0);
  _TQInstruction* expression = call.GetArgument(0).GetInstruction();
  const TQFunctionDescriptor* function = expression ? expression->GetDescriptor() : nullptr;
  const _TQFrame* owner = AsFrame(call.GetContext().frame);
  if (keys && frame) {
    result = FindSortedRow(*frame, *keys);
  } else if (keys && owner && function && function->is_set_operator) {
    result = FindRowOfExpression(*expression, *owner, *keys);
  } else {
    result = ValueError::Invalid;
  }
  return StatusOf(result, FailsOn::Error);
}

constexpr Builtin kFunctions[] = {
    Impure(Lazy<Grouping>("GROUPING")),
    Impure(Lazy<GetLineNumber>("GET_LINE_NUMBER")),
    Impure(Lazy<GetRowNumber>("GET_ROW_NUMBER")),
};

}  // namespace

std::span<const Builtin> SearchFunctions() { return kFunctions; }

}  // namespace tq
