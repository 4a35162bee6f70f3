/*
 * Enters each error in the registry when it is made, strikes it out when it is destroyed, and
 * finds its text by module, language and code.
 */
#include "corekit/error.h"

#include "corekit/error_registry.h"
#include "corekit/message_catalogue.h"

TQError::TQError(TQFirst* owner, int32_t code, int32_t module) : owner_(owner), code_(code), module_(module) {
  if (TQErrorRegistry* registry = TQGetErrorRegistry()) registry->AddRecord(this);
}

TQError::~TQError() {
  if (TQErrorRegistry* registry = TQGetErrorRegistry()) registry->RemoveRecord(this);
}

TQString TQError::GetText(int32_t language) const {
  TQCatalogueManager* catalogues = TQGetCatalogueManager();
  TQMessageTable* table = catalogues && module_ != kNoModule ? catalogues->GetMessageTable(module_, language) : nullptr;
  if (!table) return {};
  TQString text = table->GetText(code_, MessageSource::Second);
  // The table is on loan, so it goes back once the text has been read.
  catalogues->ReleaseMessageTable(module_, table);
  return text;
}
