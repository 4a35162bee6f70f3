#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "containerstore/error.h"
#include "containerstore/node.h"
#include "containerstore/stream.h"
#include "containerstore/transaction.h"

// A container is one file that holds a tree of named nodes, and in them named streams of bytes.
//
// Changes reach the file only when they are committed, all of them or none. Whatever is read has been checked against
// a checksum, so a damaged file gives errors and never wrong data.
//
// Nodes, streams, readers and writers are handed out as smart pointers, which may be dropped in any order. The
// container stays open as long as one of them is left; the last one to go commits it and closes it. A container and
// everything that it has handed out is for one thread at a time.
//
// Whenever an operation answers null or a failure, ContainerLastError says why.

class TQBusClient;
class TQFileDescriptor;

enum class ContainerMode : int32_t {
  ReadWrite = 0,  // an existing file; an empty one is an empty container
  Create = 1,     // a new file that only its owner can read; it refuses one that exists and is not empty. A missing
                  // file appears only with the first commit, whole; a writer killed before that leaves nothing that
                  // the next open does not remove.
  ReadOnly = 2,   // shows the file as it was when it was opened, whatever a writer commits meanwhile
  Replace = 3,    // a file, new or not, written afresh: it starts as an empty container, and the old content stays in
                  // place, whole, until the first commit of a change puts the new content in its stead. A missing
                  // file appears only then, as with Create.
};

enum class ContainerAccess : int32_t { ReadOnly = 2, ReadWrite = 3 };

// Answers the top-level node. A file has one writer at a time: the next one, in this process or another, waits for it
// to close the file, and gets ContainerErrorCode::CannotWrite once the patience has run out. A writer on the caller's
// own thread is not waited for. A file or folder that cannot be written also gets CannotWrite, and its error names
// which it is and why. Readers never wait, and nobody waits for them.
TQ_EXPORT TQContainerNodePtr ContainerOpenFile(const TQFileDescriptor& file, ContainerMode mode);

// How long an open for writing waits for another writer, for the whole process: five seconds unless it is set.
// Answers the patience that was set before.
TQ_EXPORT std::chrono::milliseconds ContainerSetWriterPatience(std::chrono::milliseconds patience);

// Opens an existing file for writing where that is possible, and else for reading: when another writer keeps it past
// the patience, or when it cannot be written. Every client has the rights of the process.
TQ_EXPORT TQContainerNodePtr ContainerOpenFileForClient(const TQBusClient* client, const TQFileDescriptor& file);

// A container without a file, whose content ends with it.
TQ_EXPORT TQContainerNodePtr ContainerOpenInMemory();

// Commits and closes the container of a top-level node now, and empties the pointer. Whatever else is left of the
// container fails from here on. To leave it open for those who share it, drop the pointer instead.
TQ_EXPORT TQSuccess ContainerCloseTop(TQContainerNodePtr& top);

// These give back early what the end of the pointer's scope would.
inline void ContainerReleaseChild(TQContainerNodePtr& child) { child.reset(); }
inline void ContainerReleaseStream(TQContainerStreamPtr& stream) { stream.reset(); }

// Null for a top-level node.
TQ_EXPORT TQContainerNodePtr ContainerParent(const TQContainerNode& node);

// The file that holds the node, valid as long as the node is; null for a container in memory.
TQ_EXPORT const TQFileDescriptor* ContainerGetFile(const TQContainerNode& node);

TQ_EXPORT ContainerAccess ContainerGetAccess(const TQContainerNode& node);
