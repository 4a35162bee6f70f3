/*
 * Instantiates the value arrays of the plain number types and registers their classes.
 * TQArrayULong also gets comparing, appending and ascending sorting.
 */
#include "utilkit/value_array.h"

#include <algorithm>

#include "containers/value_array_form.h"

template class TQValueArray<uint32_t>;
template class TQValueArray<int32_t>;
template class TQValueArray<uint16_t>;
template class TQValueArray<uint8_t>;
template class TQValueArray<double>;

TQ_DEFINE_CREATABLE_CLASS(TQArrayULong, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArraySLong, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayUShort, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayUByte, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayDouble, TQFirst);

bool TQArrayULong::operator==(const TQArrayULong& other) const { return std::ranges::equal(*this, other); }

TQArrayULong& TQArrayULong::operator+=(const TQArrayULong& other) {
  InsertAt(GetSize(), other);
  return *this;
}

void TQArrayULong::Sort() { std::ranges::sort(*this); }

int TQArrayULong::Compare(const void* first, const void* second) {
  const uint32_t a = *static_cast<const uint32_t*>(first);
  const uint32_t b = *static_cast<const uint32_t*>(second);
  // Gives 1, 0 or -1, as qsort expects. A plain difference would not do: 3000000000 - 1 turns
  // negative as an int.
  return (a > b) - (a < b);
}
