#pragma once

#include "utilkit/basic_date_time.h"
#include "utilkit/value_array.h"
#include "utilkit/vorn_date.h"
#include "utilkit/vorn_time.h"

class TQ_EXPORT TQArrayTQBasicVornDate : public TQValueArray<TQBasicVornDate> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQArrayTQBasicVornTime : public TQValueArray<TQBasicVornTime> {
  TQ_DECLARE_CLASS();
};

// A marker goes before the count. The older form, which has no marker, is read too.
class TQ_EXPORT TQArrayTQBasicVornDateTime : public TQValueArray<TQBasicVornDateTime> {
  TQ_DECLARE_CLASS();

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

// These two are stored like the arrays of their basic types.

class TQ_EXPORT TQArrayTQVornDate : public TQValueArray<TQVornDate> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQArrayTQVornTime : public TQValueArray<TQVornTime> {
  TQ_DECLARE_CLASS();
};
