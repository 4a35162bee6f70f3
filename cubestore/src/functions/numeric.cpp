/*
 * Supplies arithmetic, rounding, logarithms, powers and number formatting for formulas. Functions
 * on TQValues convert or test their operands themselves and hand what they cannot use to PassOn or
 * PassOnUnconverted, while those that take Real, Whole or Number receive operands already
 * unpacked. The four basic operations also have kernels for typed cells. Results outside the
 * domain or range come back as ValueError values, in some functions by way of errno, which has to
 * be cleared just before the computation.
 */
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "functions/builtin.h"
#include "functions/formats.h"
#include "tqldb/calculation.h"

namespace tq {
namespace {

// 170! is about 7.3e306; 171! exceeds the largest double.
constexpr double kLargestFactorial = 170;
// A decimal number of up to 15 significant digits survives conversion to a double and back.
constexpr int kSignificantDigits = 15;

// A double, and no other number.
struct Real {
  static bool Accepts(const TQValue& operand) { return operand.GetType() == ValueType::Double; }
  // Reads the payload without converting it, so Accepts has to hold first.
  explicit Real(const TQValue& operand) : value(operand.AsDouble()) {}

  double value;
};

std::optional<double> ToDouble(const TQValue& a) {
  double number = 0;
  return a.GetDouble(number).IsSuccess() ? std::optional(number) : std::nullopt;
}

// Arithmetic.

template <TQValue& (TQValue::*update)(const TQValue&)>
TQValue Update(const TQValue& a, const TQValue& b) {
  // The operator changes its left side in place, so it works on a copy.
  TQValue result = a;
  (result.*update)(b);
  return result;
}

template <class Operation>
struct Calculation {
  auto operator()(TQNumber auto a, TQNumber auto b) const { return TQCalculate<Operation>(a, b); }
};

struct Quotient {
  std::optional<double> operator()(TQNumber auto a, TQNumber auto b) const {
    // The cast keeps integers from dividing as integers: 7 and 2 give 3.5.
    return b == 0 ? std::nullopt : std::optional(static_cast<double>(a) / b);
  }
};

// Both sides become doubles first, to agree with Quotient. An operand that does not convert goes
// into the division as it is, and the operator of TQValue settles the outcome.
TQValue Divide(const TQValue& a, const TQValue& b) {
  const auto widen = [](const TQValue& operand) {
    const std::optional<double> number = ToDouble(operand);
    return number ? *number : operand;
  };
  return widen(a) /= widen(b);
}

TQValue Remainder(const TQValue& a, const TQValue& b) {
  // A zero divisor is treated like an operand that is not a number, which also keeps it away from
  // the integer divisions below.
  if (!a.IsNumber() || !b.IsNumber() || static_cast<double>(b) == 0) return PassOn(b, a);
  // One double is enough to get here. The result takes the sign of the dividend: -7.5 and 2 give
  // -1.5.
  if (!a.IsInteger() || !b.IsInteger()) return std::fmod(static_cast<double>(a), static_cast<double>(b));
  if (a.GetType() == ValueType::ULong || b.GetType() == ValueType::ULong) return a.AsULong() % b.AsULong();
  // In 32 bits, -2147483648 % -1 would overflow; widened to 64 bits it gives 0.
  return static_cast<int32_t>(int64_t{a.AsLong()} % b.AsLong());
}

TQValue Absolute(const TQValue& a) {
  if (!a.IsNumber()) return PassOn(a);
  if (!a.IsInteger()) return std::abs(a.AsDouble());
  // Subtracting by way of TQValue leaves -2147483648, which has no positive counterpart in 32
  // bits, to that operator.
  return static_cast<double>(a) < 0 ? TQValue() - a : a;
}

// Never 0: a signed zero counts as negative.
TQValue Sign(const TQValue& a) {
  if (!a.IsNumber()) return PassOn(a);
  // An unsigned 0 gives 1, while a Long 0 and a NaN give -1.
  return a.GetType() == ValueType::ULong || static_cast<double>(a) > 0 ? 1 : -1;
}

// Rounding.

template <double (*round)(double)>
TQValue ToIntegral(const TQValue& a) {
  if (!a.IsNumber()) return PassOn(a);
  // Integers pass through unchanged and keep their type, even those a double could not hold
  // exactly.
  return a.IsInteger() ? a : round(a.AsDouble());
}

TQValue Round(const TQValue& x, const TQValue& decimals) {
  const std::optional<double> number = ToDouble(x);
  int32_t count = 0;
  if (!number || !decimals.GetLong(count)) return PassOnUnconverted(x, number.has_value(), decimals);
  // A negative count acts as 0. Halves go up, not away from zero: with no decimals 2.5 gives 3 and
  // -2.5 gives -2. A huge count makes the scale infinite, and the number is then returned as it
  // is.
  const double scale = std::pow(10.0, std::max(count, 0));
  // A number that overflows here has no digits that far down.
  return std::isfinite(*number * scale) ? std::floor(*number * scale + 0.5) / scale : *number;
}

// Cuts the digits that the user sees, so that 0.29 stays 0.29 although the double lies just below it.
TQValue Truncate(Real x, Whole decimals) {
  // Infinity and NaN are written without an exponent, so the search for 'e' below would find
  // nothing.
  if (!std::isfinite(x.value)) return ValueError::WrongOperand;
  char text[32];  // "d.dddddddddddddde+dd"
  char* const end =
      std::to_chars(text, std::end(text), std::abs(x.value), std::chars_format::scientific, kSignificantDigits - 1).ptr;
  char* const mark = std::find(text, end, 'e');
  int exponent = 0;
  // from_chars does not accept a leading plus, so it is stepped over; a minus is read as part of
  // the number.
  std::from_chars(mark[1] == '+' ? mark + 2 : mark + 1, end, exponent);

  // Digits to keep, counted from the first significant one. 0.29 is written as
  // 2.90000000000000e-01, so two decimals keep -1 + 1 + 2 = 2 digits. A negative count cuts before
  // the point: 1234 with -2 also keeps 2 and gives 1200.
  const int64_t kept_digits = int64_t{exponent} + 1 + decimals.value;
  if (kept_digits <= 0) return 0.0;
  // The extra 1 steps over the decimal point. From 15 digits on nothing is cut, but the number has
  // still been rounded to 15 digits.
  if (kept_digits < kSignificantDigits) std::fill(text + kept_digits + 1, mark, '0');
  double magnitude = 0;
  // Rounding to 15 digits can carry the largest doubles past the range: 1.7976931348623157e308
  // becomes 1.79769313486232e308, which no longer fits.
  if (std::from_chars(text, end, magnitude).ec != std::errc()) return ValueError::WrongOperand;
  // The text was made from the absolute value, so the sign is put back here.
  return std::copysign(magnitude, x.value);
}

// Functions of whatever converts to a number.

template <auto function>
TQValue Converting(const TQValue& a) {
  const std::optional<double> number = ToDouble(a);
  return number ? function(*number) : PassOn(a);
}

// With errno cleared before the result was computed.
TQValue Checked(double result) {
  // A domain error, such as a negative base with a fractional exponent, is Invalid; a range error
  // falls through to Overflow.
  if (errno != 0 && errno != ERANGE) return ValueError::Invalid;
  return errno == 0 && std::isfinite(result) ? TQValue(result) : ValueError::Overflow;
}

// These wrappers have a single signature each, so they can be template arguments, which the
// overloaded std functions cannot be without a cast.
double Identity(double x) { return x; }
double Cosine(double x) { return std::cos(x); }
double Sine(double x) { return std::sin(x); }
double Ceiling(double x) { return std::ceil(x); }
double Floor(double x) { return std::floor(x); }

TQValue Exponential(double x) {
  // The library sets errno on failure but does not reset it on success, so an older error would
  // spoil the result.
  errno = 0;
  return Checked(std::exp(x));
}

TQValue Power(const TQValue& x, const TQValue& y) {
  const std::optional<double> base = ToDouble(x);
  const std::optional<double> exponent = ToDouble(y);
  if (!base || !exponent) return PassOnUnconverted(x, base.has_value(), y);
  errno = 0;
  return Checked(std::pow(*base, *exponent));
}

TQValue Factorial(double x) {
  // NaN ends here too, since it differs from itself.
  if (x < 0 || x != std::floor(x)) return ValueError::Invalid;
  // Also bounds the loop below, and stops infinity, which passes the test above.
  if (x > kLargestFactorial) return ValueError::Overflow;
  double product = 1;
  for (; x > 1; --x) product *= x;
  return product;
}

TQValue IsNull(const TQValue& a) { return a.IsEmpty(); }

// An empty value or an error is returned as it is instead of being answered with false.
TQValue IsNumber(const TQValue& a) { return a.IsEmptyOrError() ? a : ToDouble(a).has_value(); }

// Functions of doubles only.

TQValue Tangent(Real x) { return std::isinf(x.value) ? TQValue(ValueError::Overflow) : std::tan(x.value); }

TQValue SquareRoot(Real x) { return x.value < 0 ? TQValue(ValueError::OutOfDomain) : std::sqrt(x.value); }

TQValue NaturalLogarithm(Real x) { return x.value <= 0 ? TQValue(ValueError::OutOfDomain) : std::log(x.value); }

TQValue CommonLogarithm(Real x) {
  // Zero is kept apart from the negative numbers, as its logarithm tends to minus infinity.
  if (x.value <= 0) return x.value < 0 ? ValueError::OutOfDomain : ValueError::Overflow;
  return std::log10(x.value);
}

TQValue Logarithm(Real x, Number base) {
  // A base of 1 is ruled out because its logarithm is 0 and would be the divisor. For example, 8
  // with base 2 gives 3.
  const bool is_base = base.value > 0 && base.value != 1;
  if (is_base && x.value > 0) return std::log(x.value) / std::log(base.value);
  return is_base && x.value < 0 ? ValueError::OutOfDomain : ValueError::Overflow;
}

TQValue FormatNumber(const TQValue& x, const TQValue& pattern) {
  if (!pattern.IsString()) return PassOn(pattern);
  if (!x.IsNumber()) return PassOn(x);
  return Formatted([&](const TQNumberFormatter& formatter, TQString& text) {
    const auto number = static_cast<double>(x);
    // An empty pattern selects the formatter's own default form, and nothing is compiled.
    if (pattern.AsText().IsEmpty()) return formatter.NumberToString(number, text);
    return formatter.NumberToString(number, text, CompilePattern(formatter, pattern.AsText()));
  });
}

// ROUND and POWER are entered with Order::FirstFirst, in keeping with their bodies, which report
// the first operand ahead of the second. Remainder and FormatNumber look at the second one first.
constexpr Builtin kFunctions[] = {
    Scalar<Update<(&TQValue::operator+=)>, FailsOn::Error>("ADD", Calculation<std::plus<>>()),
    Scalar<Update<(&TQValue::operator-=)>, FailsOn::Error>("SUB", Calculation<std::minus<>>()),
    Scalar<Divide, FailsOn::Error>("DIVIDE", Quotient()),
    Scalar<Update<(&TQValue::operator*=)>, FailsOn::Error>("MULTIPLY", Calculation<std::multiplies<>>()),
    Scalar<Absolute>("ABS"),
    Scalar<Remainder>("MOD"),
    Scalar<Sign>("SIGN"),
    Scalar<ToIntegral<Ceiling>>("CEIL"),
    Scalar<ToIntegral<Floor>>("FLOOR"),
    Strict<Truncate>("TRUNCATE"),
    Scalar<Round, FailsOn::EmptyOrError, Order::FirstFirst>("ROUND"),
    Scalar<Converting<Cosine>>("COS"),
    Scalar<Converting<Exponential>>("EXP"),
    Scalar<Converting<Factorial>>("FACT"),
    Strict<NaturalLogarithm>("LN"),
    Strict<Logarithm>("LOG"),
    Strict<CommonLogarithm>("LOG10"),
    Scalar<Power, FailsOn::EmptyOrError, Order::FirstFirst>("POWER"),
    Scalar<Converting<Sine>>("SIN"),
    Strict<SquareRoot>("SQRT"),
    Strict<Tangent>("TAN"),
    Scalar<Converting<Identity>>("TO_NUMBER"),
    Scalar<FormatNumber>("FORMAT_NUMBER"),
    Scalar<IsNull>("IS_NULL", FalseUnlessMarked()),
    Scalar<IsNumber>("IS_NUMBER"),
};

}  // namespace

std::span<const Builtin> NumericFunctions() { return kFunctions; }

}  // namespace tq
