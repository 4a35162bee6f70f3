#pragma once

#include <memory>
#include <mutex>

#include "corekit/error.h"
#include "corekit/list.h"

// The most recent error records, newest first. It owns them. Its own operations may be called from any thread; those
// of the list beneath it may not.
class TQ_EXPORT TQErrorRegistry : public TQListLPVoid {
 public:
  explicit TQErrorRegistry(int32_t maximum) : maximum_(maximum) {}
  ~TQErrorRegistry() override;

  // Deletes the oldest record first when the registry is full.
  TQPosition AddRecord(TQError* record);
  // Gives up the record without deleting it.
  void RemoveRecord(TQError* record);
  void DeleteRecord(TQError* record);

  // The newest record; null, and nothing to delete, when there is none.
  TQError* GetLast() const;
  void DeleteLast();
  void DeleteAll();

  // These concern the owner's newest record. Without one: null, nothing to delete, and TQFirst::kNoError.
  TQError* FindByOwner(const TQFirst* owner) const;
  void DeleteByOwner(const TQFirst* owner);
  int32_t GetCodeByOwner(const TQFirst* owner) const;

 private:
  // Recursive, because a record that is being deleted comes back to remove itself.
  mutable std::recursive_mutex mutex_;
  int32_t maximum_;
};

// Replaces the process's registry, and deletes the one before it.
TQ_EXPORT void TQSetErrorRegistry(std::unique_ptr<TQErrorRegistry> registry);

// Part of starting and stopping the base library. Starting also makes the console, which stopping leaves.
TQ_EXPORT TQSuccess TQStartErrors();
TQ_EXPORT void TQStopErrors();
