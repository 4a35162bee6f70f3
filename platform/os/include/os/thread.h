#pragma once

#include <cstdint>

#include "os/export.h"

// What the standard library's threads lack.
namespace tq::os {

enum class ThreadPriority : int32_t { Low = 1, Normal = 2, High = 3 };

// The number by which the system schedules the calling thread. It may be given to another once this one has ended.
TQ_EXPORT int32_t GetSystemThreadId();

// Normal is the priority of the process's first thread. This is only a wish: most users may lower a priority, but not
// raise it, not even back to where it was.
TQ_EXPORT void SetThreadPriority(int32_t system_thread_id, ThreadPriority priority);

}  // namespace tq::os
