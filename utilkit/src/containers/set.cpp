/*
 * Supplies the members of TQSet that work on whole sets, and instantiates the template for its
 * three key types. A set is archived as its underlying Map.
 */
#include "utilkit/set.h"

#include <algorithm>

#include "corekit/container_forms.h"

template <class Key, class Traits>
bool TQSet<Key, Traits>::HasAll(const TQSet* other) const {
  // A null set counts as empty and gives true.
  return !other || std::ranges::all_of(*other, [this](const Key& key) { return Lookup(key); });
}

template <class Key, class Traits>
TQSet<Key, Traits>& TQSet<Key, Traits>::operator+=(const TQSet* other) {
  if (!other) return *this;
  for (const Key& key : *other) Add(key);
  return *this;
}

template <class Key, class Traits>
TQSuccess TQSet<Key, Traits>::Intersect(const TQSet& other) {
  for (const_iterator next = begin(); next != end();) {
    // The key is copied and the iterator moved on before RemoveKey takes the entry away. {1, 2, 3}
    // intersected with {2} loses 1 and 3.
    const Key key = *next++;
    if (!other.Lookup(key)) RemoveKey(key);
  }
  return TQSuccess::Ok();
}

template <class Key, class Traits>
void TQSet<Key, Traits>::Restore(TQArchiveReader& archive) {
  TQRestoreMap<Map>(archive, *this);
}

template <class Key, class Traits>
void TQSet<Key, Traits>::Save(TQArchiveWriter& archive) const {
  TQSaveMap<Map>(archive, *this);
}

template class TQSet<TQString, TQTextKey>;
template class TQSet<TQFirst*, TQShiftedKey>;
template class TQSet<uint32_t, TQPlainKey>;

TQ_DEFINE_CREATABLE_CLASS(TQSetTQString, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQSetLPTQFirst, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQSetULong, TQFirst);
