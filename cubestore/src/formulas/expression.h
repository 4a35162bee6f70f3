#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tqldb/instruction.h"

class _TQColumn;

namespace tq {

class ColumnFrame;

// A formula that the store writes for itself, for _TQFormula::Define. It holds frames and columns, not their names, so
// a name like "Sum(x)" or "2019" can neither break it nor change its meaning.
//
//   Expression::Cell(price, Expression::Call("MOD", {Expression::Call("PUSH_CURRENT_INDEX"), Expression::Number(3)}))
//
// has the text "sales/price[MOD(PUSH_CURRENT_INDEX(),3)]". With a name that a text cannot hold, it has none.
class TQ_EXPORT Expression {
 public:
  static Expression Call(const char* function, std::vector<Expression> arguments = {});
  // frame/column[] and frame/column[row], where the row is a call or a cell.
  static Expression Cell(const _TQColumn& column);
  static Expression Cell(const _TQColumn& column, Expression row);

  // These are arguments only.
  static Expression Number(int32_t number);
  static Expression Frame(const ColumnFrame& frame);
  static Expression Column(const _TQColumn& column);

  // The same tree without a text, or with something after it that a compiler does not read.
  Expression WithoutText() &&;
  Expression FollowedBy(const char* text) &&;

  // Empty when it has none.
  TQString GetText() const;
  // Null when it is no call, or a function is unknown.
  std::unique_ptr<_TQInstruction> Build(TQDictionaryProvider& provider) const;

 private:
  Expression() = default;
  Expression(TQValue value, std::optional<std::string> text) : value_(std::move(value)), text_(std::move(text)) {}

  const char* function_ = nullptr;  // of a call
  std::vector<Expression> arguments_;
  TQValue value_;  // of any other
  std::optional<std::string> text_;
};

}  // namespace tq
