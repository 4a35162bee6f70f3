#pragma once

#include <cstdint>

#include "corekit/file_descriptor.h"
#include "corekit/success.h"
#include "os/file.h"

class TQListTQString;

// Files and directories by name. None of these shows a message; most trace the system call that failed.

TQ_EXPORT bool TQFileCanRead(const TQFileDescriptor& file);
TQ_EXPORT bool TQFileCanWrite(const TQFileDescriptor& file);
TQ_EXPORT bool TQFileIsWritable(const TQFileDescriptor& file);
// Whether it could be opened for reading, which a directory cannot.
TQ_EXPORT bool TQFileExists(const TQFileDescriptor& file);

TQ_EXPORT TQSuccess TQFileDelete(const TQFileDescriptor& file);

// These three lose nothing when they fail, and they fail when the two descriptors name one file.
// Replaces the destination.
TQ_EXPORT TQSuccess TQFileCopy(const TQFileDescriptor& destination, const TQFileDescriptor& source);
// Never overwrites within a volume. Between volumes it is a copy and a delete.
TQ_EXPORT TQSuccess TQFileMove(const TQFileDescriptor& destination, const TQFileDescriptor& source);
// Never overwrites. Mind the order: here the source comes first.
TQ_EXPORT TQSuccess TQFileRename(const TQFileDescriptor& source, const TQFileDescriptor& destination);

// Compares the times of the last write, in whole seconds. True when either cannot be read.
TQ_EXPORT bool TQFileIsNewer(const TQFileDescriptor& file, const TQFileDescriptor& other);

// In UTC.
TQ_EXPORT bool TQGetFileWriteTime(const tq::os::File& file, TQFileTimeRecord& time);
TQ_EXPORT TQSuccess TQFileGetWriteTime(const TQFileDescriptor& file, TQFileTimeRecord& time);
// In local time.
TQ_EXPORT TQSuccess TQFileGetCreationTime(const TQFileDescriptor& file, TQFileTimeRecord& time);
TQ_EXPORT TQSuccess TQFileGetModificationTime(const TQFileDescriptor& file, TQFileTimeRecord& time);
TQ_EXPORT TQSuccess TQFileGetAccessTime(const TQFileDescriptor& file, TQFileTimeRecord& time);

TQ_EXPORT bool TQIsDirectory(const char* path);
TQ_EXPORT bool TQIsDirectory(const TQFileDescriptor& file);
inline bool TQIsDirectoryPath(const TQFileDescriptor& file) { return TQIsDirectory(file); }
TQ_EXPORT TQSuccess TQMakeDirectory(const char* path);

// Replaces the names with those of the entries that match, sorted, "." and ".." among them. The pattern has "*" and
// "?", ignores case, and takes everything when it is "*.*", empty or null. An empty or null path does nothing. Cutting
// keeps what stands before a name's first ".", and drops a name of which that leaves nothing.
TQ_EXPORT void TQListDirectory(const char* path, const char* pattern, bool cut_at_dot, TQListTQString& names);
// Deletes the files that match, and then the directory, which fails when anything is left in it.
TQ_EXPORT TQSuccess TQRemoveDirectory(const char* path, const char* pattern);

// Of the volume that holds the path, or would hold it. On failure the answers are 12 and true.
TQ_EXPORT TQSuccess TQGetVolumeInformation(const TQString& path, uint16_t& max_name_length, bool& case_sensitive);

// Splits at the last separator; without one the directory is ".". Each buffer needs room for the path's length plus
// two.
TQ_EXPORT void TQSplitPath(const char* path, char* name, char* directory);

inline bool TQIsLineEnd(const char* text) { return *text == '\r' || *text == '\n'; }
