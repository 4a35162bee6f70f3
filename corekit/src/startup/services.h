#pragma once

#include <cstdint>

#include "corekit/success.h"

// The steps of TQBaseStart and TQBaseStop that are no business of a host's. Starting over a running application
// deletes nothing that it may still use, and stopping what was never started does nothing.
namespace tq {

void StartComponents();
void StopComponents();

void StopLanguage();

TQSuccess StartTracing(uint16_t application_id);
void StopTracing();

TQSuccess StartCharsetManager();
void StopCharsetManager();

TQSuccess StartCaseTables();
void StopCaseTables();

void StartDynamicLibraries();
void StopDynamicLibraries();

void StartFileTypes();
void StopFileTypes();

TQSuccess StartCatalogues();
void StopCatalogues();

}  // namespace tq
