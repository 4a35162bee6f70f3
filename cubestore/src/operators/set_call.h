#pragma once

#include <optional>
#include <span>

#include "frames/frame_object.h"
#include "operators/key_codes.h"
#include "tqldb/instruction.h"

namespace tq {

inline constexpr TQSuccess kWrongArgument = TQFailure(ValueError::WrongArgument);
// More than a frame or the memory can hold.
inline constexpr TQSuccess kTooManyRows = TQFailure(ValueError::Overflow);

// Null for any other argument, and for a column that has been removed.
_TQColumn* AsColumn(const TQValue& argument);

// A frame that a set operator reads: one that the formula names, or the temporary result of a nested set operator.
class Operand {
 public:
  // How surely a column that a formula names is meant to be one of this operand's.
  enum class Claim { None, Namesake, Certain };

  static bool IsOne(const TQValue& argument);
  // Whether the argument is that frame, or a set operator that has it among its operands at any depth.
  static bool IsDerivedFrom(const TQValue& argument, const _TQFrame* frame);

  Operand() = default;
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;
  ~Operand();

  TQSuccess Evaluate(const TQValue& argument, const _TQFrame& owner, const char* temporary_name);
  bool IsTemporary() const { return temporary_; }
  // A temporary frame goes with this object, unless it is handed to the frame that reads it.
  void HandTo(_TQFrame& owner);

  const _TQFrame& operator*() const { return *frame_; }
  const _TQFrame* operator->() const { return frame_; }
  TQRows GetRows() const { return TQRows::Range(0, frame_->GetRowCount()); }

  // The column to read for an argument, or null. A formula cannot name a temporary frame, so there it is the namesake.
  _TQColumn* FindColumn(const TQValue& argument) const;
  Claim GetClaim(const TQValue& argument) const;

 private:
  const TQValue* argument_ = nullptr;
  const _TQFrame* owner_ = nullptr;
  _TQFrame* frame_ = nullptr;
  bool temporary_ = false;
};

// One call of a set operator, with its operands evaluated.
struct SetCall {
  // Each column of the first operand that has a namesake in the second.
  ColumnPairs PairByName() const;
  // Nothing unless both are columns to read.
  std::optional<ColumnPair> Pair(const TQValue& of_first, const TQValue& of_second) const;
  // Whether two columns fit the operands better the other way round.
  bool AreReversed(const TQValue& a, const TQValue& b) const;
  // By name when there are no further arguments, or else those, two by two.
  enum class PairOrder { AsWritten, Either };
  std::optional<ColumnPairs> ReadPairs(PairOrder order) const;

  _TQFrame& owner;
  // Those after the operands.
  std::span<const TQValue> arguments;
  Operand first{};
  // Unused by an operator with one operand.
  Operand second{};
};

}  // namespace tq
