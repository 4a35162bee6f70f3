#pragma once

#include <cstdint>

#include "corekit/map.h"

// Maps by number or by address. Three of them can be stored: a count, then each key and value in walk order. Restore
// adds to what is there.

class TQ_EXPORT TQMapLPTQFirstLPTQFirst : public TQMap<TQFirst*, TQFirst*, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQMapUShortLPTQFirst : public TQMap<uint16_t, TQFirst*, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQMapUShortUShort : public TQMap<uint16_t, uint16_t, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQMapLPVoidLPVoid : public TQMap<void*, void*, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};

class TQ_EXPORT TQMapULongULong : public TQMap<uint32_t, uint32_t, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQMap::TQMap;
};
