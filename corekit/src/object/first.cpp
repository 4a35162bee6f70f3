/*
 * Ties an object to the errors that the registry holds under it as owner, and tells whether its
 * class is, or descends from, a given one.
 */
#include "corekit/first.h"

#include "corekit/error_registry.h"

TQ_DEFINE_CLASS_RECORD(TQFirst, nullptr, nullptr);

TQFirst::~TQFirst() {
  // Both flags must be set for the registry to be searched; otherwise destruction costs no lookup.
  if (!errors_attached_ || !had_error_) return;
  while (TQFirst::GetErrorObject()) TQFirst::ResetError();
}

void TQFirst::ResetError() {
  if (TQErrorRegistry* registry = TQGetErrorRegistry()) registry->DeleteByOwner(this);
}

int32_t TQFirst::GetErrorCode() const {
  const TQErrorRegistry* registry = TQGetErrorRegistry();
  // No registry reads the same as no error.
  return registry ? registry->GetCodeByOwner(this) : kNoError;
}

TQError* TQFirst::GetErrorObject() const {
  const TQErrorRegistry* registry = TQGetErrorRegistry();
  return registry ? registry->FindByOwner(this) : nullptr;
}

bool TQFirst::IsKindOf(const TQClassRecord* record) const {
  // The walk starts at the object's own class, so that one counts as well, and ends at the class
  // without a base.
  for (const TQClassRecord* own = GetRuntimeClass(); own; own = own->base) {
    if (own == record) return true;
  }
  return false;
}
