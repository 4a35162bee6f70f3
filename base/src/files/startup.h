#pragma once

// What TQBaseStart and TQBaseStop call, besides TQFilesStart and TQFilesStop of corekit/file_manager.h. Starting over a
// running application deletes nothing that it may still use, and stopping what was never started does nothing.
namespace tq {

void StartDynamicLibraries();
void StopDynamicLibraries();

void StartFileTypes();
void StopFileTypes();

}  // namespace tq
