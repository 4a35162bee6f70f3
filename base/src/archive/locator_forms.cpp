/*
 * Directories and file descriptors pass through an archive without a trace: nothing is read,
 * written or changed.
 */
#include "corekit/archive.h"

TQInArchive& TQInArchive::operator>>(TQDirectory&) { return *this; }
TQInArchive& TQInArchive::operator>>(TQFileDescriptor&) { return *this; }
TQOutArchive& TQOutArchive::operator<<(const TQDirectory&) { return *this; }
TQOutArchive& TQOutArchive::operator<<(const TQFileDescriptor&) { return *this; }
