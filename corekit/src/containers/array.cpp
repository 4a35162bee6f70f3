#include "corekit/array.h"

#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQArrayTQString, TQFirst);
TQ_DEFINE_CLASS(TQArrayLPVoid, TQFirst);

void TQArrayTQString::Restore(TQArchiveReader& archive) {
  RemoveAll();
  TQRestoreSequence<TQString>(archive, [this](TQString text) { Add(std::move(text)); });
}

void TQArrayTQString::Save(TQArchiveWriter& archive) const { TQSaveSequence(archive, *this); }
