/*
 * Each error enters itself in the registry when constructed and leaves it when destroyed, if there
 * is a registry then.
 */
#include "corekit/error.h"

#include "corekit/error_registry.h"

TQError::TQError(TQFirst* owner, int32_t code, int32_t module) : owner_(owner), code_(code), module_(module) {
  if (TQErrorRegistry* registry = TQGetErrorRegistry()) registry->AddRecord(this);
}

TQError::~TQError() {
  if (TQErrorRegistry* registry = TQGetErrorRegistry()) registry->RemoveRecord(this);
}

TQString TQError::GetText(int32_t) const { return {}; }
