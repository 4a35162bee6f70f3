#include "utilkit/thread_values.h"

#include <atomic>
#include <memory>

#include "corekit/process_slot.h"
#include "utilkit/thread.h"

namespace {

std::atomic<bool> threads_flag;
std::atomic<bool> locks_flag;
TQProcessSlot<TQThreadList> thread_list;
std::atomic<uint32_t> main_thread_id;
TQProcessSlot<TQThreadValueMap> default_value_map;

}  // namespace

TQSuccess TQThreadValueMap::SetValue(intptr_t value) {
  const std::lock_guard lock(guard_);
  values_[TQGetCurrentThreadId()] = value;
  return TQSuccess::Ok();
}

intptr_t TQThreadValueMap::GetValue() const {
  const std::lock_guard lock(guard_);
  const auto entry = values_.find(TQGetCurrentThreadId());
  return entry == values_.end() ? 0 : entry->second;
}

TQSuccess TQThreadValueMap::RemoveValue() { return RemoveValueOf(TQGetCurrentThreadId()); }

TQSuccess TQThreadValueMap::RemoveValueOf(uint32_t thread_id) {
  const std::lock_guard lock(guard_);
  values_.erase(thread_id);
  return TQSuccess::Ok();
}

TQThreadValueMap* TQThreadList::CreateValueMap() {
  auto map = std::make_unique<TQThreadValueMap>();
  return Add(map.get()).IsSuccess() ? map.release() : nullptr;
}

TQSuccess TQThreadList::Add(TQThreadValueMap* map) {
  if (!map) return TQSuccess::Failure();
  const std::lock_guard lock(guard_);
  maps_.push_back(map);
  return TQSuccess::Ok();
}

TQSuccess TQThreadList::Remove(TQThreadValueMap* map) {
  const std::lock_guard lock(guard_);
  std::erase(maps_, map);
  return TQSuccess::Ok();
}

TQSuccess TQThreadList::RemoveCurrentThread() {
  const std::lock_guard lock(guard_);
  for (TQThreadValueMap* map : maps_) map->RemoveValue();
  return TQSuccess::Ok();
}

TQSuccess TQThreadList::RemoveThread(uint32_t thread_id) {
  const std::lock_guard lock(guard_);
  for (TQThreadValueMap* map : maps_) map->RemoveValueOf(thread_id);
  return TQSuccess::Ok();
}

TQSuccess TQInitThreads() {
  threads_flag = true;
  locks_flag = true;
  if (!thread_list.Get()) thread_list.Reset(std::make_unique<TQThreadList>());
  main_thread_id = TQGetCurrentThreadId();
  if (!default_value_map.Get()) default_value_map.Set(thread_list.Get()->CreateValueMap());
  return TQSuccess::Ok();
}

TQSuccess TQTermThreads() {
  if (TQThreadList* list = thread_list.Get()) list->Remove(default_value_map.Get());
  default_value_map.Reset();
  thread_list.Reset();
  threads_flag = false;
  locks_flag = false;
  return TQSuccess::Ok();
}

bool TQIsMainThread() { return TQGetCurrentThreadId() == main_thread_id; }

bool TQGetThreadsFlag() { return threads_flag; }
void TQSetThreadsFlag(bool has_threads) { threads_flag = has_threads; }
bool TQGetLocksFlag() { return locks_flag; }
void TQSetLocksFlag(bool has_locks) { locks_flag = has_locks; }
TQThreadList* TQGetThreadList() { return thread_list.Get(); }
void TQSetThreadList(TQThreadList* list) { thread_list.Set(list); }
uint32_t TQGetMainThreadId() { return main_thread_id; }
void TQSetMainThreadId(uint32_t id) { main_thread_id = id; }
TQThreadValueMap* TQGetDefaultValueMap() { return default_value_map.Get(); }
void TQSetDefaultValueMap(TQThreadValueMap* map) { default_value_map.Set(map); }
