/*
 * Keeps values in a fixed array, where Push, Pop and Reserve all find their slot at count_.
 */
#include "tqldb/stack.h"

#include "tqldb/instruction.h"

bool _TQStack::HasRoomForCalls(int32_t count) const {
  return !unwinding_ && count_ < kCapacity && count <= _TQInstruction::kMaxCallDepth - call_depth_;
}

TQSuccess _TQStack::Push(const TQValue& value) {
  TQValue* slot = nullptr;
  if (!Reserve(slot)) return TQSuccess::Failure();
  *slot = value;
  return TQSuccess::Ok();
}

TQSuccess _TQStack::Pop(TQValue*& value) {
  if (count_ == 0) return TQSuccess::Failure();
  --count_;
  // With the count lowered, the free slot is the popped one, so its value lasts only until that
  // slot is filled again.
  return GetFreeSlot(value);
}

TQSuccess _TQStack::Reserve(TQValue*& slot) {
  if (!GetFreeSlot(slot)) return TQSuccess::Failure();
  ++count_;
  return TQSuccess::Ok();
}

TQSuccess _TQStack::GetFreeSlot(TQValue*& slot) {
  if (count_ == kCapacity) return TQSuccess::Failure();
  slot = &values_[static_cast<size_t>(count_)];
  return TQSuccess::Ok();
}
