#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "corekit/first.h"

class TQTimer;

// Knows the running timers by their ids. Any thread may use it.
class TQ_EXPORT TQTimerManager : public TQFirst {
 public:
  // Deletes every timer that is still running, so whoever owns a timer stops it first.
  ~TQTimerManager() override;

  virtual TQSuccess SetTimer(uint32_t id, TQTimer* timer);
  // Null for an unknown id.
  virtual TQTimer* GetTimer(uint32_t id) const;
  // Fails for an unknown timer, but not for an unknown id.
  virtual TQSuccess RemoveTimer(TQTimer* timer);
  virtual TQSuccess RemoveTimer(uint32_t id);

 private:
  mutable std::mutex guard_;
  std::map<uint32_t, TQTimer*> timers_;
};

// Timers run between these two calls. A manager that exists already is kept, and its timers with it.
TQ_EXPORT TQSuccess TQCreateTimerManager();
TQ_EXPORT TQSuccess TQDestroyTimerManager();

// The process's manager, or null. The setter deletes nothing.
TQ_EXPORT TQTimerManager* TQGetTimerManager();
TQ_EXPORT void TQSetTimerManager(TQTimerManager* manager);
