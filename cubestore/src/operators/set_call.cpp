/*
 * Turns the arguments of a set operator into frames to read and columns to pair. An Operand is
 * evaluated first, since it answers questions about columns from the frame that this gives it.
 * SetCall then asks both operands which column belongs to which, and ReadPairs returns the pairs
 * that the operators work on.
 */
#include "operators/set_call.h"

#include <algorithm>

namespace tq {
namespace {

_TQInstruction* AsSetExpression(const TQValue& argument) {
  _TQInstruction* call = argument.GetInstruction();
  return call && call->GetDescriptor() && call->GetDescriptor()->is_set_operator ? call : nullptr;
}

}  // namespace

_TQColumn* AsColumn(const TQValue& argument) {
  auto* column = argument.GetObjectAs<_TQColumn>();
  return column && column->GetFrame() && !column->IsRetired() ? column : nullptr;
}

bool Operand::IsOne(const TQValue& argument) { return argument.GetObjectAs<_TQFrame>() || AsSetExpression(argument); }

bool Operand::IsDerivedFrom(const TQValue& argument, const _TQFrame* frame) {
  const _TQInstruction* call = AsSetExpression(argument);
  if (!call) return argument.GetObjectAs<_TQFrame>() == frame;
  // Goes down through nested calls, looking at all their arguments; a frame at any depth is
  // enough.
  return std::ranges::any_of(call->GetArguments(), [&](const TQValue& inner) { return IsDerivedFrom(inner, frame); });
}

Operand::~Operand() {
  if (temporary_) frame_->Retire();
}

TQSuccess Operand::Evaluate(const TQValue& argument, const _TQFrame& owner, const char* temporary_name) {
  // Only the address is kept, for GetClaim to use later, so the argument must outlive this object.
  argument_ = &argument;
  owner_ = &owner;
  _TQInstruction* expression = AsSetExpression(argument);
  if (!expression) {
    frame_ = argument.GetObjectAs<_TQFrame>();
    return frame_ ? TQSuccess::Ok() : kWrongArgument;
  }
  frame_ = &owner.CreateTemporary(temporary_name);
  // Set before the frame runs, so that the destructor retires it even when Run fails.
  temporary_ = true;
  return frame_->Run(*expression);
}

void Operand::HandTo(_TQFrame& owner) {
  // Clearing the flag keeps the destructor from retiring a frame that now belongs to the owner.
  // FindColumn also stops looking up by name, so all columns must have been found by then.
  temporary_ = false;
  owner.KeepTemporary(*frame_);
}

_TQColumn* Operand::FindColumn(const TQValue& argument) const {
  _TQColumn* column = AsColumn(argument);
  if (column && temporary_) return frame_->FindColumn(column->GetName());
  // The owner's own columns are about to go.
  return column && column->GetFrame() != owner_ ? column : nullptr;
}

Operand::Claim Operand::GetClaim(const TQValue& argument) const {
  if (!FindColumn(argument)) return Claim::None;
  // Certain when the column's frame is among those that this operand was made from. A column that
  // only shares its name with one of a temporary frame is a weaker claim, and one from an
  // unrelated frame has none, even where FindColumn would return it.
  if (IsDerivedFrom(*argument_, AsFrame(AsColumn(argument)->GetFrame()))) return Claim::Certain;
  return temporary_ ? Claim::Namesake : Claim::None;
}

ColumnPairs SetCall::PairByName() const {
  ColumnPairs pairs;
  for (_TQColumn* column : first->GetColumns()) {
    if (_TQColumn* namesake = second->FindColumn(column->GetName())) pairs.push_back({column, namesake});
  }
  return pairs;
}

std::optional<ColumnPair> SetCall::Pair(const TQValue& of_first, const TQValue& of_second) const {
  const ColumnPair pair{first.FindColumn(of_first), second.FindColumn(of_second)};
  return pair.first && pair.second ? std::optional(pair) : std::nullopt;
}

bool SetCall::AreReversed(const TQValue& a, const TQValue& b) const {
  const auto fit = [this](const TQValue& of_first, const TQValue& of_second) {
    const Operand::Claim one = first.GetClaim(of_first);
    const Operand::Claim other = second.GetClaim(of_second);
    // The weaker claim comes first in the comparison, so two namesakes beat one certain column
    // beside one with no claim.
    return std::pair(std::min(one, other), std::max(one, other));
  };
  // On a tie the written order stays.
  return fit(b, a) > fit(a, b);
}

std::optional<ColumnPairs> SetCall::ReadPairs(PairOrder order) const {
  if (arguments.empty()) return PairByName();
  if (!std::ranges::all_of(arguments, AsColumn)) return std::nullopt;
  ColumnPairs pairs;
  // The last of an odd number of columns has no partner and is left out, so a single column gives
  // an empty list of pairs.
  for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const TQValue& a = arguments[i];
    const TQValue& b = arguments[i + 1];
    const std::optional<ColumnPair> pair = order == PairOrder::Either && AreReversed(a, b) ? Pair(b, a) : Pair(a, b);
    if (!pair) return std::nullopt;
    pairs.push_back(*pair);
  }
  return pairs;
}

}  // namespace tq
