/*
 * Gives the root class its error-free defaults and its type test.
 */
#include "corekit/first.h"

TQ_DEFINE_CLASS_RECORD(TQFirst, nullptr, nullptr);

TQClassRegistrar::TQClassRegistrar(TQClassRecord&) {}
TQFirst::~TQFirst() = default;
void TQFirst::ResetError() {}
int32_t TQFirst::GetErrorCode() const { return kNoError; }
TQError* TQFirst::GetErrorObject() const { return nullptr; }

// Climbs from the object's own class through its bases; a null record never matches.
bool TQFirst::IsKindOf(const TQClassRecord* record) const {
  for (const TQClassRecord* own = GetRuntimeClass(); own; own = own->base) {
    if (own == record) return true;
  }
  return false;
}
