/*
 * Keeps the process-wide table from event ids to timers, through which a late callback learns that
 * its timer is gone, because GetTimer then returns null. The member functions that read or change
 * the table take guard_, and the manager itself sits in a process slot that the free functions
 * fill and empty.
 */
#include "utilkit/timer_manager.h"

#include <algorithm>
#include <memory>

#include "corekit/process_slot.h"
#include "utilkit/timer.h"

namespace {

TQProcessSlot<TQTimerManager> timer_manager;

}  // namespace

// One at a time, because deleting a timer may stop or delete others.
TQTimerManager::~TQTimerManager() {
  while (!timers_.empty()) {
    TQTimer* timer = timers_.begin()->second;
    // The timer may stand under several ids. They go before the delete, so the loop cannot meet
    // the same pointer again.
    std::erase_if(timers_, [timer](const auto& entry) { return entry.second == timer; });
    delete timer;
  }
}

TQSuccess TQTimerManager::SetTimer(uint32_t id, TQTimer* timer) {
  const std::lock_guard lock(guard_);
  timers_[id] = timer;
  return TQSuccess::Ok();
}

TQTimer* TQTimerManager::GetTimer(uint32_t id) const {
  const std::lock_guard lock(guard_);
  const auto entry = timers_.find(id);
  return entry == timers_.end() ? nullptr : entry->second;
}

// Fails for a timer that is not in the table, whereas removal by id succeeds either way.
TQSuccess TQTimerManager::RemoveTimer(TQTimer* timer) {
  const std::lock_guard lock(guard_);
  const auto found = std::ranges::find_if(timers_, [timer](const auto& entry) { return entry.second == timer; });
  if (found == timers_.end()) return TQSuccess::Failure();
  timers_.erase(found);
  return TQSuccess::Ok();
}

TQSuccess TQTimerManager::RemoveTimer(uint32_t id) {
  const std::lock_guard lock(guard_);
  timers_.erase(id);
  return TQSuccess::Ok();
}

TQSuccess TQCreateTimerManager() {
  // A repeated call keeps the manager that is there, along with its timers.
  if (!timer_manager.Get()) timer_manager.Reset(std::make_unique<TQTimerManager>());
  return TQSuccess::If(timer_manager.Get() != nullptr);
}

// The slot is cleared last, so that the timers that go with the manager can still sign off.
TQSuccess TQDestroyTimerManager() {
  delete timer_manager.Get();
  timer_manager.Set(nullptr);
  return TQSuccess::Ok();
}

TQTimerManager* TQGetTimerManager() { return timer_manager.Get(); }
void TQSetTimerManager(TQTimerManager* manager) { timer_manager.Set(manager); }
