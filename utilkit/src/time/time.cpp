/*
 * Makes TQTime creatable by the archive and stores its one value.
 */
#include "utilkit/time.h"

#include "corekit/object_archive.h"

TQ_DEFINE_CREATABLE_CLASS(TQTime, TQFirst);

void TQTime::Restore(TQArchiveReader& reader) { reader >> value_; }

void TQTime::Save(TQArchiveWriter& writer) const { writer << value_; }
