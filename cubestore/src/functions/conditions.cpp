/*
 * Answers tests on values and chooses between branches, either for a single row or for a batch of
 * rows. kFunctions ties each name to the function that computes one row. The lazy entries receive
 * the call itself, so they decide which arguments run and when, and they bring a second form that
 * works on whole batches. A change to the meaning of either form has to be made in the other as
 * well.
 */
#include <algorithm>
#include <bit>
#include <functional>
#include <optional>
#include <vector>

#include "functions/builtin.h"
#include "functions/comparison.h"

namespace tq {
namespace {

template <ValueType type>
TQValue IsOfType(const TQValue& a) {
  return a.GetType() == type;
}

// The first 32 bits of a payload that has them.
std::optional<int32_t> RawWord(const TQValue& a) {
  // Relies on the order of ValueType: every type after Double is turned away here, and strings are
  // turned away by their own test.
  if (a.GetType() > ValueType::Double || a.IsString()) return std::nullopt;
  // The cast keeps the low half of a double's bits, so 1.0, which is 0x3FF0000000000000, gives 0.
  return a.GetType() == ValueType::Double ? static_cast<int32_t>(std::bit_cast<uint64_t>(a.AsDouble())) : a.GetWord();
}

// An object in a is compared by identity alone. Otherwise both sides need a word: without the
// first RawWord(a), two values that have none would compare as equal.
TQValue HaveSameWord(const TQValue& a, const TQValue& b) {
  if (a.GetObject()) return int32_t{a.GetObject() == b.GetObject()};
  return int32_t{RawWord(a) && RawWord(a) == RawWord(b)};
}

TQSuccess IfThenElse(const Call& call, TQValue& result) {
  result = call.Evaluate(call.Evaluate(0).IsTrue() ? 1 : 2);
  return TQSuccess::Ok();
}

// Each branch runs for its own rows only.
void IfThenElseForBatch(const BatchCall& call, TQBatch& result) {
  const TQBatch conditions = call.Evaluate(0);
  const TQRows rows = call.GetRows();
  // The rows of "then" fill this from the front, and those of "else" from the back.
  std::vector<uint32_t> parted(rows.GetSize());
  std::vector<uint32_t> positions(rows.GetSize());
  uint32_t then_end = 0;
  auto else_first = static_cast<uint32_t>(rows.GetSize());
  // For rows {5, 6, 7, 8} with truths yes, no, yes, no, parted becomes {5, 7, 8, 6} and positions
  // {0, 3, 1, 2}. The "else" rows end up in reverse order, which is harmless because positions
  // records where each one went.
  WithTruths(conditions, [&](auto is_true) {
    rows.ForEach([&](size_t i, uint32_t row) {
      const bool holds = is_true(i);
      // Moves down before its use, whereas then_end moves up after its use, so the two ends meet
      // without overlapping.
      else_first -= !holds;
      positions[i] = holds ? then_end : else_first;
      then_end += holds;
      parted[positions[i]] = row;
    });
  });
  result = call.Evaluate(1, TQRows::List(std::span(parted).first(then_end)));
  result.Append(call.Evaluate(2, TQRows::List(std::span(parted).subspan(then_end))));
  // The joined batch is in the order of parted; positions[i] says where the value for the i-th row
  // of the call lies in it.
  result.Rearrange(positions);
  result.Narrow();
}

TQSuccess IsAmong(const Call& call, TQValue& result) {
  if (call.GetCount() == 0) return Conclude(result, ValueError::Invalid);
  // The last argument is the value sought and the others are the candidates. With one argument
  // there are no candidates, and the answer is false.
  size_t position = call.GetCount() - 1;
  const TQValue wanted = call.Evaluate(position);
  bool found = false;
  while (position-- > 0) found |= call.Evaluate(position) == wanted;
  return Conclude(result, found);
}

void IsAmongForBatch(const BatchCall& call, TQBatch& result) {
  const size_t size = call.GetRows().GetSize();
  if (call.GetCount() == 0) return result.ResetToErrors(size);
  const TQBatch wanted = call.Evaluate(call.GetCount() - 1);
  const std::span<TQBool> found = result.Reset<TQBool>(size);
  // Each candidate is or-ed into these cells, so they have to start as false.
  std::ranges::fill(found, TQFalse);
  TQBatch equal;
  for (size_t position = 0; position + 1 < call.GetCount(); ++position) {
    ApplyToBatches<Compare<std::equal_to<>>, CellComparison<std::equal_to<>>>(size, equal, call.Evaluate(position),
                                                                              wanted);
    std::ranges::transform(found, equal.GetCells<TQBool>(), found.begin(),
                           [](TQBool a, TQBool b) { return static_cast<TQBool>(a | b); });
  }
}

constexpr Builtin kFunctions[] = {
    Scalar<HaveSameWord>("TEST"),
    Lazy<IfThenElse>("IF_THEN_ELSE", IfThenElseForBatch),
    Lazy<IsAmong>("IN", IsAmongForBatch),
    Scalar<IsOfType<ValueType::Error>>("IS_ERROR", FalseUnlessMarked()),
    Scalar<IsOfType<ValueType::Empty>>("IS_EMPTY", FalseUnlessMarked()),
    Scalar<IsOfType<ValueType::Boolean>>("IS_BOOLEAN"),
    Scalar<IsOfType<ValueType::String>>("IS_STRING"),
};

}  // namespace

std::span<const Builtin> ConditionFunctions() { return kFunctions; }

}  // namespace tq
