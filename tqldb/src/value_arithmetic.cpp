/*
 * Implements the arithmetic and logical operators of values. Errors pass through, with the left
 * one winning, empty operands follow each operator's own rule, and numbers go to Combine, which
 * picks the type to calculate in. The in-place forms of minus, times and divide go through Update
 * and also calculate with texts that parse as numbers, which their plain forms do not; += simply
 * reuses +.
 */
#include <cmath>
#include <functional>
#include <optional>

#include "number_parser.h"
#include "tqldb/calculation.h"
#include "tqldb/value.h"

namespace {

// The helpers up to Divide take numbers only.

template <class Operation>
TQValue Combine(const TQValue& a, const TQValue& b) {
  // One double makes both operands doubles, and two longs stay signed. Any other pair of integers
  // is taken as unsigned, so a long -1 beside an unsigned 2 enters the calculation as 4294967295.
  if (!a.IsInteger() || !b.IsInteger()) return TQCalculate<Operation>(static_cast<double>(a), static_cast<double>(b));
  const bool is_signed = a.GetType() == ValueType::Long && b.GetType() == ValueType::Long;
  if (is_signed) return TQCalculate<Operation>(a.AsLong(), b.AsLong());
  return TQCalculate<Operation>(a.AsULong(), b.AsULong());
}

TQValue Negate(const TQValue& number) {
  return number.IsInteger() ? Combine<std::minus<>>(0, number) : TQValue(-number.AsDouble());
}

// The minuend may also be empty.
TQValue Subtract(const TQValue& a, const TQValue& b) { return a.IsEmpty() ? Negate(b) : Combine<std::minus<>>(a, b); }

// The dividend may also be empty.
TQValue Divide(const TQValue& a, const TQValue& b) {
  // Tested first, so empty / 0 is an error while empty / 5 stays empty. It also keeps a zero
  // divisor away from the integer division below, where it would be undefined behavior.
  if (static_cast<double>(b) == 0) return ValueError::DivideByZero;
  if (a.IsEmpty()) return {};
  if (a.GetType() != ValueType::Long || b.GetType() != ValueType::Long) return Combine<std::divides<>>(a, b);
  // The quotient is cut toward zero, so -7 / 2 gives -3. Dividing in 64 bits keeps the one
  // quotient that does not fit in 32 bits from overflowing.
  return static_cast<int32_t>(int64_t{a.AsLong()} / b.AsLong());  // the lowest long over -1 wraps
}

// A number as it is, and a text as the double that it stands for.
std::optional<TQValue> ToNumber(const TQValue& value) {
  if (value.IsNumber()) return value;
  if (!value.IsString()) return std::nullopt;
  return tq::ParseNumber(value.AsText().View());
}

// A number beside a numeric text adds up: 1 + "2" gives the double 3. Two texts are joined even if
// both are numeric, so "1" + "2" gives "12", and a text that does not parse is joined as well.
TQValue AddWithText(const TQValue& a, const TQValue& b) {
  if (a.IsNumber() || b.IsNumber()) {
    const std::optional<TQValue> left = ToNumber(a);
    const std::optional<TQValue> right = ToNumber(b);
    if (left && right) return Combine<std::plus<>>(*left, *right);
  }
  return static_cast<TQString>(a) + static_cast<TQString>(b);
}

// What an empty operand does to an in-place operator.
enum class EmptyOperand { IsSkipped, Absorbs };

// The checks go from left to right, so a left text that is no number gives Invalid even when the
// right operand is an error. With IsSkipped an empty left operand reaches the operation, which
// must accept it: empty -= 5 goes to Subtract and gives -5.
template <auto operation>
TQValue Update(const TQValue& a, const TQValue& b, EmptyOperand empty_operand) {
  if (a.IsNumber() && b.IsNumber()) [[likely]]
    return operation(a, b);
  if (a.IsError()) return a;
  const std::optional<TQValue> left = a.IsEmpty() ? a : ToNumber(a);
  if (!left && a.IsString()) return ValueError::Invalid;
  if (b.IsError()) return b;
  if (!left) return ValueError::Invalid;
  // Comes before the right operand is parsed or used, so empty /= 0 stays empty, whereas the plain
  // empty / 0 is a division by zero.
  if (a.IsEmpty() && empty_operand == EmptyOperand::Absorbs) return a;
  if (b.IsEmpty()) return empty_operand == EmptyOperand::Absorbs ? TQValue() : a;
  const std::optional<TQValue> right = ToNumber(b);
  return right ? operation(*left, *right) : ValueError::Invalid;
}

// There is no short cut: both operands must convert, so False && empty gives empty and not False.
// An error on either side outranks an empty value. A double is truncated on the way, so 0.5 counts
// as false.
template <class Operation>
TQValue Connect(const TQValue& a, const TQValue& b) {
  int32_t left = 0;
  int32_t right = 0;
  if (a.GetBoolean(left).IsSuccess() && b.GetBoolean(right).IsSuccess()) return Operation()(left != 0, right != 0);
  if (a.IsError()) return a;
  if (b.IsError()) return b;
  if (a.IsEmpty()) return a;
  return b.IsEmpty() ? b : ValueError::Invalid;
}

}  // namespace

TQValue TQValue::operator+(const TQValue& other) const {
  if (IsNumber() && other.IsNumber()) [[likely]]
    return Combine<std::plus<>>(*this, other);
  if (IsError()) return *this;
  if (other.IsError()) return other;
  const auto can_be_added = [](const TQValue& value) {
    return value.IsEmpty() || value.IsString() || value.IsNumber();
  };
  // Must precede the tests for empty operands, or empty + a boolean would hand back the boolean.
  if (!can_be_added(*this) || !can_be_added(other)) return ValueError::Invalid;
  if (IsEmpty()) return other;
  return other.IsEmpty() ? *this : AddWithText(*this, other);
}

TQValue TQValue::operator-(const TQValue& other) const {
  // An empty right operand returns the left one whatever its type, so even a text comes through
  // unchanged.
  if (IsError() || other.IsEmpty()) return *this;
  if (other.IsError()) return other;
  return (IsEmpty() || IsNumber()) && other.IsNumber() ? Subtract(*this, other) : ValueError::WrongOperand;
}

TQValue TQValue::operator*(const TQValue& other) const {
  if (IsError()) return *this;
  if (other.IsError()) return other;
  if (IsEmpty() || other.IsEmpty()) return {};
  return IsNumber() && other.IsNumber() ? Combine<std::multiplies<>>(*this, other) : ValueError::WrongOperand;
}

TQValue TQValue::operator/(const TQValue& other) const {
  if (IsError()) return *this;
  if (other.IsEmptyOrError()) return other;
  return (IsEmpty() || IsNumber()) && other.IsNumber() ? Divide(*this, other) : ValueError::Invalid;
}

TQValue& TQValue::operator+=(const TQValue& other) { return *this = *this + other; }

TQValue& TQValue::operator-=(const TQValue& other) {
  return *this = Update<Subtract>(*this, other, EmptyOperand::IsSkipped);
}

TQValue& TQValue::operator*=(const TQValue& other) {
  return *this = Update<Combine<std::multiplies<>>>(*this, other, EmptyOperand::Absorbs);
}

TQValue& TQValue::operator/=(const TQValue& other) {
  return *this = Update<Divide>(*this, other, EmptyOperand::Absorbs);
}

void TQValue::Sqrt() {
  const bool is_double = type_ == ValueType::Double;
  if (IsError() || (is_double && AsDouble() < 0)) {
    SetError(ValueError::WrongOperand);
  } else if (is_double) {
    *this = std::sqrt(AsDouble());
  }
}

TQValue TQValue::operator&&(const TQValue& other) const { return Connect<std::logical_and<>>(*this, other); }

TQValue TQValue::operator||(const TQValue& other) const { return Connect<std::logical_or<>>(*this, other); }
