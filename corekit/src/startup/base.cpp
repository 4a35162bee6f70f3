#include "corekit/base.h"

#include <optional>

#include "corekit/console.h"
#include "corekit/error_registry.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/resource_file.h"
#include "os/message_box.h"
#include "startup/services.h"

namespace {

std::optional<uint16_t> running_application;
bool has_stopped = false;
const void* instance_handle = &instance_handle;

bool MayStart(uint16_t application_id) {
  return !running_application || running_application == kTQDiagnosticApplication ||
         application_id == kTQDiagnosticApplication;
}

}  // namespace

TQSuccess TQBaseStart(uint16_t application_id, int32_t /*flag*/) {
  if (!MayStart(application_id)) {
    tq::os::ShowMessageBox({"Error", "Another Velmora application is running.\nPlease close it and try again."});
    return TQSuccess::Failure();
  }
  running_application = application_id;

  tq::StartComponents();
  if (!TQStartErrors() || !TQFilesStart(application_id) || !TQCreateCurrLang() || !tq::StartTracing(application_id) ||
      !tq::StartCharsetManager() || !tq::StartCaseTables()) {
    return TQSuccess::Failure();
  }
  tq::StartDynamicLibraries();
  tq::StartFileTypes();
  if (!tq::StartCatalogues()) return TQSuccess::Failure();
  TQResourceFilesStart();
  return TQSuccess::Ok();
}

void TQBaseStop() {
  TQResourceFilesStop();
  tq::StopFileTypes();
  tq::StopDynamicLibraries();
  tq::StopCaseTables();
  tq::StopCharsetManager();
  tq::StopTracing();
  tq::StopLanguage();
  TQSetConsole(nullptr);
  TQFilesStop();
  tq::StopCatalogues();
  tq::StopComponents();
  TQStopErrors();
  has_stopped = true;
  running_application.reset();
}

bool TQHasBaseStopped() { return has_stopped; }

const void* TQGetInstanceHandle() { return instance_handle; }

void TQSetInstanceHandle(const void* handle) { instance_handle = handle; }
