/*
 * Defines the list classes, and saves and restores the lists of objects and of strings as
 * sequences in an archive.
 */
#include "corekit/list.h"

#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQListLPTQFirst, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQListTQString, TQFirst);
TQ_DEFINE_CLASS(TQListLPVoid, TQFirst);
TQ_DEFINE_CLASS(TQListUShort, TQFirst);

void TQListLPTQFirst::Restore(TQArchiveReader& archive) {
  // Adds at the tail, so the order read is kept and items already in the list stay before them.
  TQRestoreSequence<TQFirst*>(archive, [this](TQFirst* object) { AddTail(object); });
}

void TQListLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveSequence(archive, *this); }

void TQListTQString::Restore(TQArchiveReader& archive) {
  TQRestoreSequence<TQString>(archive, [this](TQString text) { AddTail(std::move(text)); });
}

void TQListTQString::Save(TQArchiveWriter& archive) const { TQSaveSequence(archive, *this); }
