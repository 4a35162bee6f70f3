#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "corekit/first.h"

// One value for each thread. Any thread may use the map, and gets and sets its own value.
class TQ_EXPORT TQThreadValueMap : public TQFirst {
 public:
  virtual TQSuccess SetValue(intptr_t value);
  // 0 when the thread has none.
  virtual intptr_t GetValue() const;
  virtual TQSuccess RemoveValue();

  TQSuccess RemoveValueOf(uint32_t thread_id);

 private:
  mutable std::mutex guard_;
  std::unordered_map<uint32_t, intptr_t> values_;
};

// The value maps that a thread's entries are removed from when it goes. Any thread may use the list. It owns no map:
// Remove a map before deleting it.
class TQ_EXPORT TQThreadList : public TQFirst {
 public:
  // A new map that is in the list already. The caller owns it.
  virtual TQThreadValueMap* CreateValueMap();
  // Fails for null.
  virtual TQSuccess Add(TQThreadValueMap* map);
  virtual TQSuccess Remove(TQThreadValueMap* map);
  virtual TQSuccess RemoveCurrentThread();

  TQSuccess RemoveThread(uint32_t thread_id);

 private:
  // Taken before a map's own lock, never after it.
  std::mutex guard_;
  std::vector<TQThreadValueMap*> maps_;
};

// A host calls the first from its main thread before it makes any other, and the second once they are all gone. In
// between there is a thread list and a default value map; a second TQInitThreads keeps both. Threads and locks work
// without them.
TQ_EXPORT TQSuccess TQInitThreads();
TQ_EXPORT TQSuccess TQTermThreads();

// Whether the caller is the thread that called TQInitThreads.
TQ_EXPORT bool TQIsMainThread();

// What TQInitThreads sets up. The setters delete nothing.
TQ_EXPORT bool TQGetThreadsFlag();
TQ_EXPORT void TQSetThreadsFlag(bool has_threads);
TQ_EXPORT bool TQGetLocksFlag();
TQ_EXPORT void TQSetLocksFlag(bool has_locks);
TQ_EXPORT TQThreadList* TQGetThreadList();
TQ_EXPORT void TQSetThreadList(TQThreadList* list);
TQ_EXPORT uint32_t TQGetMainThreadId();
TQ_EXPORT void TQSetMainThreadId(uint32_t id);
TQ_EXPORT TQThreadValueMap* TQGetDefaultValueMap();
TQ_EXPORT void TQSetDefaultValueMap(TQThreadValueMap* map);
