#pragma once

#include <cstdint>

#include "corekit/map.h"

// Maps by text. Case matters in a key.

class TQ_EXPORT TQDictionaryLPTQFirst : public TQMap<TQString, TQFirst*, TQTextKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;

  // Empties the dictionary and deletes each of its objects once. Nothing else here deletes them.
  TQSuccess DeleteAll();

  // A count, then each key and object in walk order. Restore adds to what is there.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQDictionaryULong : public TQMap<TQString, uint32_t, TQTextKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};

class TQ_EXPORT TQDictionaryLPVoid : public TQMap<TQString, void*, TQTextKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};
