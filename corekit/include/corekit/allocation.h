#pragma once

#include <cstddef>
#include <cstdint>

#include "os/export.h"

// Raw memory. Every allocator here answers null when there is none left, and every release ignores null.

// The counted pair, for string blocks and container nodes.
TQ_EXPORT void* TQAlloc(size_t size);
TQ_EXPORT void TQFree(void* block);

// Statistics only: calls made by two threads at the same moment may count as one.
TQ_EXPORT int32_t TQGetAllocCount();
TQ_EXPORT int32_t TQGetFreeCount();

// The C library's allocator, uncounted.
TQ_EXPORT void* TQMalloc(size_t size);
TQ_EXPORT void* TQCalloc(size_t count, size_t size);
TQ_EXPORT void* TQRealloc(void* block, size_t size);
TQ_EXPORT void TQFreeBlock(void* block);

// Ends the process with a line on stderr. For operations that have no way to report an allocation that failed.
[[noreturn]] TQ_EXPORT void TQOutOfMemory();

// The context that goes with TQFirst's placement new. Always 0.
constexpr int32_t TQGetPlacementContext() { return 0; }
