/*
 * Keeps the latest errors of the process in a list with the newest at the head, and sets up and
 * takes down what error handling needs. The registry owns its records, while their constructor and
 * destructor enter and remove them. Methods call each other with the mutex held, so it must let
 * its holder lock it again.
 */
#include "corekit/error_registry.h"

#include "corekit/console.h"
#include "corekit/process_slot.h"

namespace {

constexpr int32_t kRecordsKept = 20;

TQProcessSlot<TQErrorRegistry> process_registry;
TQProcessSlot<TQString> default_text;

}  // namespace

TQErrorRegistry::~TQErrorRegistry() { DeleteAll(); }

TQPosition TQErrorRegistry::AddRecord(TQError* record) {
  const std::scoped_lock lock(mutex_);
  // Records enter at the head, so the tail is the oldest. With a maximum of 20, the 21st error
  // deletes the first.
  if (!IsEmpty() && GetCount() >= maximum_) DeleteRecord(static_cast<TQError*>(GetTail()));
  if (TQFirst* owner = record->GetOwner()) owner->had_error_ = true;
  return AddHead(record);
}

void TQErrorRegistry::RemoveRecord(TQError* record) {
  const std::scoped_lock lock(mutex_);
  if (TQPosition position = Find(record)) RemoveAt(position);
}

// Unlinked before it is deleted, so the list never holds a dead record. The destructor's own
// RemoveRecord then finds nothing to do. Null is harmless, as when FindByOwner has no match.
void TQErrorRegistry::DeleteRecord(TQError* record) {
  RemoveRecord(record);
  delete record;
}

TQError* TQErrorRegistry::GetLast() const {
  const std::scoped_lock lock(mutex_);
  return IsEmpty() ? nullptr : static_cast<TQError*>(GetHead());
}

void TQErrorRegistry::DeleteLast() {
  const std::scoped_lock lock(mutex_);
  DeleteRecord(GetLast());
}

void TQErrorRegistry::DeleteAll() {
  const std::scoped_lock lock(mutex_);
  while (!IsEmpty()) DeleteLast();
}

TQError* TQErrorRegistry::FindByOwner(const TQFirst* owner) const {
  const std::scoped_lock lock(mutex_);
  for (void* element : *this) {
    auto* record = static_cast<TQError*>(element);
    if (record->GetOwner() == owner) return record;
  }
  return nullptr;
}

void TQErrorRegistry::DeleteByOwner(const TQFirst* owner) {
  const std::scoped_lock lock(mutex_);
  DeleteRecord(FindByOwner(owner));
}

int32_t TQErrorRegistry::GetCodeByOwner(const TQFirst* owner) const {
  const std::scoped_lock lock(mutex_);
  const TQError* record = FindByOwner(owner);
  return record ? record->GetCode() : kNoError;
}

TQErrorRegistry* TQGetErrorRegistry() { return process_registry.Get(); }

void TQSetErrorRegistry(std::unique_ptr<TQErrorRegistry> registry) { process_registry.Reset(std::move(registry)); }

const TQString* TQGetDefaultErrorText() { return default_text.Get(); }

TQSuccess TQStartErrors() {
  TQSetErrorRegistry(std::make_unique<TQErrorRegistry>(kRecordsKept));
  // Starting again replaces the registry but keeps this text.
  if (!default_text.Get()) default_text.Reset(std::make_unique<TQString>("Unknown Error"));
  TQSetConsole(std::make_unique<TQConsole>());
  return TQSuccess::If(TQGetErrorRegistry() && TQGetConsole());
}

void TQStopErrors() {
  default_text.Reset();
  process_registry.Reset();
}
