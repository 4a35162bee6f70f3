#pragma once

#include "corekit/first.h"
#include "corekit/hash_map.h"

// A hash map that is also one of the kernel's objects: the base of the registered maps.
template <class Key, class Value, class Traits>
class TQMap : public TQFirst, public TQHashMap<Key, Value, Traits> {
 public:
  using TQHashMap<Key, Value, Traits>::TQHashMap;
};

using TQMapULongToPtr = TQHashMap<uint32_t, void*, TQShiftedKey>;

// Stored as a count, then each key and object in walk order. Restore adds to what is there.
class TQ_EXPORT TQMapULongLPTQFirst : public TQMap<uint32_t, TQFirst*, TQPlainKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQMapULongLPVoid : public TQMap<uint32_t, void*, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};

class TQ_EXPORT TQMapLPVoidULong : public TQMap<const void*, uint32_t, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};
