/*
 * Converts values to C++ numbers, texts, dates and times. Shared helpers return an optional that
 * has no content when the type or the text does not convert. The Get methods report that as a
 * failure, while the conversion operators put a substitute in its place, such as 0, the nearest
 * limit or an empty text. Texts for dates and times depend on the global number formatter.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "number_parser.h"
#include "tqldb/value.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace {

// GetBoolean accepts exactly these two spellings, letter case included, so changing them changes
// both what is written for a boolean and what is read as one.
constexpr const char* kTrueText = "True";
constexpr const char* kFalseText = "False";
constexpr const char* kErrorText = "#ERROR";

// Leaves the target alone on failure, so a default that the caller put there survives. GetText is
// the exception, as it then stores the error text itself.
template <class T>
TQSuccess Deliver(const std::optional<T>& value, T& target) {
  if (value) target = *value;
  return TQSuccess::If(value.has_value());
}

// The value is computed before the condition is looked at, so the casts in GetDate, GetTime and
// GetDateTime run for values of every type.
template <class T>
TQSuccess DeliverIf(bool converts, const T& value, T& target) {
  return Deliver(converts ? std::optional(value) : std::nullopt, target);
}

template <class Integer>
std::optional<Integer> Truncate(double number) {
  const double whole = std::trunc(number);
  // The fraction is gone before the range is checked, so for uint32_t -0.5 becomes 0 and
  // 4294967295.9 fits, while -1 and 4294967296 do not. NaN fails both comparisons. The limits of
  // 32-bit integers are exact as doubles; the upper limit of a 64-bit type would be rounded.
  const bool fits = whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max();
  return fits ? std::optional(static_cast<Integer>(whole)) : std::nullopt;
}

template <class Integer>
std::optional<Integer> ToInteger(const TQValue& value) {
  switch (value.GetType()) {
    case ValueType::Boolean:
    case ValueType::Long:
    case ValueType::ULong:
    case ValueType::Date:
      // The stored word is reinterpreted without a range check: the unsigned 3000000000 gives
      // -1294967296 as int32_t, and the long -1 gives 4294967295 as uint32_t.
      return static_cast<Integer>(value.AsULong());
    case ValueType::Time:
      return static_cast<Integer>(value.AsTime().GetSeconds());
    case ValueType::Double:
      return Truncate<Integer>(value.AsDouble());
    case ValueType::String: {
      Integer number = 0;
      return value.AsText().GetNumber(number).IsSuccess() ? std::optional(number) : std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

template <class Integer>
Integer ToNearestInteger(const TQValue& value) {
  if (const std::optional<Integer> number = ToInteger<Integer>(value)) return *number;
  // Only a double outside the range still has a nearest integer: 1e10 gives the upper limit, and
  // -5.0 as uint32_t gives 0. NaN, empty values, errors and texts that do not parse give 0.
  if (value.GetType() != ValueType::Double || std::isnan(value.AsDouble())) return 0;
  return value.AsDouble() < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

std::optional<double> ToDouble(const TQValue& value) {
  switch (value.GetType()) {
    case ValueType::Boolean:
    case ValueType::Long:
      return value.AsLong();
    case ValueType::ULong:
    case ValueType::Date:
      return value.AsULong();
    case ValueType::Time:
      return value.AsTime().GetSeconds();
    case ValueType::Double:
      return value.AsDouble();
    case ValueType::String:
      return tq::ParseNumber(value.AsText().View());
    default:
      return std::nullopt;
  }
}

TQString NumberText(auto number) {
  TQString text;
  text.SetNumber(number);
  return text;
}

// Expects a date, a time or a date-time; any other type would end up in the last branch and be
// read as a date-time. Has no result when there is no formatter or the formatter fails.
std::optional<TQString> CalendarText(const TQValue& value) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  if (!formatter) return std::nullopt;
  TQString text;
  TQSuccess status;
  if (value.GetType() == ValueType::Date) {
    status = formatter->DateToString(TQVornDate(value.AsDate()), text);
  } else if (value.GetType() == ValueType::Time) {
    status = formatter->TimeToString(TQVornTime(value.AsTime()), text, TQTimeZone::GetCurrent());
  } else {
    status = formatter->DateTimeToString(TQVornDateTime(value.AsDateTime()), text, TQTimeZone::GetGMT());
  }
  return status.IsSuccess() ? std::optional(text) : std::nullopt;
}

std::optional<TQString> ToText(const TQValue& value) {
  switch (value.GetType()) {
    case ValueType::Empty:
      return "#EMPTY";
    case ValueType::Boolean:
      return value.IsTrue() ? kTrueText : kFalseText;
    case ValueType::String:
      return value.AsText();
    case ValueType::Long:
      return NumberText(value.AsLong());
    case ValueType::ULong:
      return NumberText(value.AsULong());
    case ValueType::Double:
      return NumberText(value.AsDouble());
    case ValueType::Date:
    case ValueType::Time:
    case ValueType::DateTime:
      return CalendarText(value);
    // Errors and characters land here. The text operator deals with both before it calls this
    // function, whereas GetText reports a failure for them.
    default:
      return std::nullopt;
  }
}

const char* ErrorText(ValueError error) {
  switch (error) {
    case ValueError::DivideByZero:
      return "#DIVIDE BY ZERO";
    case ValueError::Invalid:
      return "#INVALID";
    case ValueError::Overflow:
      return "#OVERFLOW";
    default:
      return kErrorText;
  }
}

}  // namespace

TQValue::operator int32_t() const { return ToNearestInteger<int32_t>(*this); }

TQValue::operator uint32_t() const { return ToNearestInteger<uint32_t>(*this); }

// Texts are read by TQTextToDouble here but by tq::ParseNumber in GetDouble, so a change in how
// texts become doubles has to consider both.
double TQValue::ConvertToDouble() const { return IsString() ? TQTextToDouble(text_) : ToDouble(*this).value_or(0); }

TQValue::operator TQString() const {
  if (IsError()) return ErrorText(static_cast<ValueError>(AsLong()));
  if (type_ == ValueType::Character) return {AsChar(), size_t{1}};
  return ToText(*this).value_or(TQString());
}

TQSuccess TQValue::GetLong(int32_t& number) const { return Deliver(ToInteger<int32_t>(*this), number); }

TQSuccess TQValue::GetULong(uint32_t& number) const { return Deliver(ToInteger<uint32_t>(*this), number); }

TQSuccess TQValue::GetDouble(double& number) const { return Deliver(ToDouble(*this), number); }

// The word is not reduced to 0 or 1 for numbers: a long 5 delivers 5, so callers should compare
// with 0, as Connect does. A double is truncated, and one beyond the range of int32_t, such as
// 1e10, fails.
TQSuccess TQValue::GetBoolean(int32_t& word) const {
  if (type_ == ValueType::Boolean || IsNumber()) return GetLong(word);
  if (!IsString()) return TQSuccess::Failure();
  const bool is_true = text_.View() == kTrueText;
  return DeliverIf<int32_t>(is_true || text_.View() == kFalseText, is_true, word);
}

TQSuccess TQValue::GetDate(TQBasicVornDate& date) const {
  return DeliverIf(HasDate(), static_cast<TQBasicVornDate>(*this), date);
}

// A date-time is refused here, and the target then stays as it was.
TQSuccess TQValue::GetTime(TQBasicVornTime& time) const {
  return DeliverIf(type_ == ValueType::Time, static_cast<TQBasicVornTime>(*this), time);
}

TQSuccess TQValue::GetDateTime(TQBasicVornDateTime& date_time) const {
  return DeliverIf(type_ == ValueType::DateTime, static_cast<TQBasicVornDateTime>(*this), date_time);
}

TQSuccess TQValue::GetText(TQString& text) const {
  const TQSuccess status = Deliver(ToText(*this), text);
  if (!status) text = kErrorText;
  return status;
}
