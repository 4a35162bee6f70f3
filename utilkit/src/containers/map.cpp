/*
 * Registers the map classes and archives three of them through the shared map templates.
 */
#include "utilkit/map.h"

#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQMapLPTQFirstLPTQFirst, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQMapUShortLPTQFirst, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQMapUShortUShort, TQFirst);
TQ_DEFINE_CLASS(TQMapLPVoidLPVoid, TQFirst);
TQ_DEFINE_CLASS(TQMapULongULong, TQFirst);

// Each pair of methods must use the matching templates, since TQRestoreMap reads back what
// TQSaveMap wrote. The classes that have such a pair here are the ones defined as creatable.
void TQMapLPTQFirstLPTQFirst::Restore(TQArchiveReader& archive) { TQRestoreMap(archive, *this); }
void TQMapLPTQFirstLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveMap(archive, *this); }

void TQMapUShortLPTQFirst::Restore(TQArchiveReader& archive) { TQRestoreMap(archive, *this); }
void TQMapUShortLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveMap(archive, *this); }

void TQMapUShortUShort::Restore(TQArchiveReader& archive) { TQRestoreMap(archive, *this); }
void TQMapUShortUShort::Save(TQArchiveWriter& archive) const { TQSaveMap(archive, *this); }
