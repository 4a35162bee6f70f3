/*
 * Compares values of mixed types and destroys the text or object that a value holds. Less-than,
 * and equality beyond the simplest types, go through Compare, which leaves types without a common
 * order unordered, so both answer false for them. IsSameAs is stricter and demands equal types.
 */
#include "tqldb/value.h"

#include <compare>

namespace {

// Of two proper values.
std::partial_ordering Compare(const TQValue& a, const TQValue& b) {
  using enum ValueType;
  const ValueType left = a.GetType();
  const ValueType right = b.GetType();
  if (left == Long && right == Long) return a.AsLong() <=> b.AsLong();
  // A long beside an unsigned long is compared as unsigned: -1 becomes 4294967295 and is greater
  // than 1.
  if (a.IsInteger() && b.IsInteger()) return a.AsULong() <=> b.AsULong();
  if (a.IsNumber() && b.IsNumber()) return static_cast<double>(a) <=> static_cast<double>(b);
  if (left == String && right == String) return a.AsText().CompareCollateNoCase(b.AsText()) <=> 0;
  if (left == right && (left == Time || left == DateTime)) return a.AsDateTime() <=> b.AsDateTime();
  if ((left == Date || left == DateTime) && (right == Date || right == DateTime)) return a.AsDate() <=> b.AsDate();
  return std::partial_ordering::unordered;
}

}  // namespace

// Call it only for a value that holds a text or an object. The type stays as it was, so the caller
// must give the value new content before it is used or destroyed again.
void TQValue::DestroyShared() {
  if (IsString()) {
    std::destroy_at(&text_);
  } else {
    std::destroy_at(&object_);
  }
}

bool TQValue::operator==(const TQValue& other) const {
  if (type_ <= ValueType::Character) return type_ == other.type_ && bits_ == other.bits_;
  return std::is_eq(Compare(*this, other));
}

// Sorts proper values first, then empty ones, then errors by their code.
bool TQValue::operator<(const TQValue& other) const {
  if (other.IsEmpty()) return !IsEmptyOrError();
  if (other.IsError()) return !IsError() || AsLong() < other.AsLong();
  return std::is_lt(Compare(*this, other));
}

bool TQValue::IsSameAs(const TQValue& other) const {
  if (type_ != other.type_) return false;
  if (IsString()) return text_ == other.text_;
  return IsPlain() ? bits_ == other.bits_ : GetObject() == other.GetObject();
}
