/*
 * Casts integers to truth values, dates and times by taking them as the target's own number, and
 * hands other operands to RefuseCast; only the cast to double relies on the value's own
 * conversion.
 */
#include "functions/builtin.h"

namespace tq {
namespace {

// Unlike any other function, a cast makes an error of an empty operand.
TQValue RefuseCast(const TQValue& first, const TQValue& second) {
  if (first.IsError()) return first;
  if (second.IsError()) return second;
  return first.IsEmpty() || second.IsEmpty() ? ValueError::Unspecified : ValueError::Invalid;
}

TQValue CastToDouble(const TQValue& a) { return static_cast<double>(a); }

template <class Target>
TQValue CastWord(const TQValue& a) {
  // For bool, 0 gives false and any other integer true.
  return a.IsInteger() ? static_cast<Target>(a.AsULong()) : RefuseCast(a, a);
}

TQValue CastToDateTime(const TQValue& time, const TQValue& date) {
  // The time is the first argument, yet the date is checked first, so its error wins.
  if (!time.IsInteger() || !date.IsInteger()) return RefuseCast(date, time);
  return TQBasicVornDateTime(TQBasicVornDate(date.AsULong()), TQBasicVornTime(time.AsULong()));
}

constexpr Builtin kFunctions[] = {
    Scalar<CastToDouble>("CAST_DOUBLE"),
    Scalar<CastWord<bool>>("CAST_BOOLEAN"),
    Scalar<CastWord<TQBasicVornDate>>("CAST_DATE"),
    Scalar<CastWord<TQBasicVornTime>>("CAST_TIME"),
    Scalar<CastToDateTime>("CAST_DATE_TIME"),
};

}  // namespace

std::span<const Builtin> CastFunctions() { return kFunctions; }

}  // namespace tq
