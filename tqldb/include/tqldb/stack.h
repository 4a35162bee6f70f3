#pragma once

#include <array>
#include <cstdint>

#include "corekit/first.h"
#include "tqldb/value.h"

// Where the calls of a formula leave their results.
class TQ_EXPORT TQStack : public TQFirst {
 public:
  // Push and Reserve fail when the stack is full, and Pop when it is empty. Nothing changes then.
  virtual TQSuccess Push(const TQValue& value) = 0;
  // The value stays in its slot until the next Push or Reserve, so a Reserve straight after a Pop undoes it.
  virtual TQSuccess Pop(TQValue*& value) = 0;
  // Takes the next slot, with whatever it last held, for the caller to fill.
  virtual TQSuccess Reserve(TQValue*& slot) = 0;
};

// A document's stack. It never allocates, and serves one thread at a time.
class TQ_EXPORT _TQStack final : public TQStack {
 public:
  static constexpr int32_t kCapacity = 300;

  void Init() { count_ = 0; }
  int32_t GetCount() const { return count_; }
  // Whether so many more calls can run within each other.
  bool HasRoomForCalls(int32_t count) const;
  // Drops the values above the first `count`.
  void Truncate(int32_t count) {
    if (count >= 0 && count < count_) count_ = count;
  }

  TQSuccess Push(const TQValue& value) override;
  TQSuccess Pop(TQValue*& value) override;
  TQSuccess Reserve(TQValue*& slot) override;
  // The slot that Reserve would take.
  TQSuccess GetFreeSlot(TQValue*& slot);

 private:
  friend class _TQInstruction;

  int32_t count_ = 0;
  int32_t call_depth_ = 0;
  bool unwinding_ = false;  // the calls went too deep, and have not all returned yet
  std::array<TQValue, kCapacity> values_;
};
