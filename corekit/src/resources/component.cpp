#include <memory>
#include <optional>
#include <utility>

#include "corekit/diagnostics.h"
#include "corekit/language.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "corekit/trace.h"

namespace {

constexpr TQTraceChannel kLoadTrace{TraceModule::Debug, 0, 0};

std::optional<TQString> GetFileName(TQString base_name) {
  if (base_name.IsEmpty() || !TQ_AddLanguageCode(base_name)) return std::nullopt;
  return base_name;
}

TQMessageCatalogue* CreateCatalogue(const TQResourceFile& file) {
  return TQCreateComponent(file.GetModule(), file.GetModule());
}

}  // namespace

TQResourceFile* TQ_OpenResourceFile(const TQString& base_name) {
  const TQDirectory* directory = TQGetCurrLangDirectory();
  if (!directory) {
    kLoadTrace.Trace("Cannot find Language Directory!\n ");
    return nullptr;
  }
  auto file = std::make_unique<TQResourceFile>(*directory, base_name);
  if (file && file->Open().IsSuccess()) return file.release();

  kLoadTrace.Trace(file ? "Cannot Open Resource File: " : "Cannot find Resource File: ");
  kLoadTrace.Trace(base_name);
  kLoadTrace.Trace("\n");
  TQShowInstallationFault("Missing or Corrupted Resource", "A resource component is missing or is corrupted.\n\n",
                          "\n\nFile Information:\n\tFile Name: " + base_name);
  return nullptr;
}

TQSuccess TQLoadComponent(const TQString& base_name, TQResourceFile*& resource_file, TQFirst*& component) {
  const auto file_name = GetFileName(base_name);
  if (!file_name) return TQSuccess::Failure();
  resource_file = TQ_OpenResourceFile(*file_name);
  if (!resource_file) {
    TQShowInstallationFault("Initialization Error - Program terminating", "A component is missing. ");
    return TQSuccess::Failure();
  }
  component = CreateCatalogue(*resource_file);
  return TQSuccess::If(component != nullptr);
}

void TQUnloadComponent(TQResourceFile*& resource_file, TQFirst*& component) {
  delete std::exchange(component, nullptr);
  delete std::exchange(resource_file, nullptr);
}

TQSuccess TQOpenComponentResources(const TQString& base_name) {
  const auto file_name = GetFileName(base_name);
  const TQResourceFile* file = file_name ? TQ_OpenResourceFile(*file_name) : nullptr;
  TQMessageCatalogue* catalogue = file ? CreateCatalogue(*file) : nullptr;
  return TQSuccess::If(catalogue && catalogue->GetMessageTable(TQGetCurrLangId()));
}
