/*
 * Sets a thread's niceness relative to that of the process: from 0, Low gives 5 and High gives -5.
 * Linux applies PRIO_PROCESS with a thread id to that thread alone.
 */
#include "os/thread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tq::os {

int32_t GetSystemThreadId() { return gettid(); }

void SetThreadPriority(int32_t system_thread_id, ThreadPriority priority) {
  constexpr int kNicenessStep = 5;
  int niceness = getpriority(PRIO_PROCESS, getpid());
  if (priority == ThreadPriority::Low) niceness += kNicenessStep;
  if (priority == ThreadPriority::High) niceness -= kNicenessStep;
  setpriority(PRIO_PROCESS, system_thread_id, niceness);
}

}  // namespace tq::os
