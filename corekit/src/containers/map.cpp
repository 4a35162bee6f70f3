/*
 * Defines the map classes, and lets the map from numbers to objects pass through archives by the
 * shared map helpers.
 */
#include "corekit/map.h"

#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQMapULongLPTQFirst, TQFirst);
TQ_DEFINE_CLASS(TQMapULongLPVoid, TQFirst);
TQ_DEFINE_CLASS(TQMapLPVoidULong, TQFirst);

void TQMapULongLPTQFirst::Restore(TQArchiveReader& archive) { TQRestoreMap(archive, *this); }

void TQMapULongLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveMap(archive, *this); }
