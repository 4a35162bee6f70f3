/*
 * Finds and opens the string table files of the current language and makes message catalogues from
 * them. The component functions first add the language code to the base name. TQ_OpenResourceFile
 * then looks in the language's folder and the matching plug-in folders, and CreateCatalogue builds
 * on the module of the opened file. TQLoadComponent hands the file and its catalogue to the caller
 * as a pair, which TQUnloadComponent deletes again.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "corekit/diagnostics.h"
#include "corekit/directory.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "corekit/trace.h"
#include "os/environment.h"
#include "os/file_system.h"
#include "os/path.h"
#include "os/string_table.h"

namespace {

namespace fs = std::filesystem;

constexpr TQTraceChannel kLoadTrace{TraceModule::Debug, 0, 0};

// The language's own folder, and then the folder in each plug-in folder that lies where it lies among the kernel's.
std::vector<std::string> ListTextFolders(const TQDirectory& directory) {
  const std::string own = tq::os::NormalizeSeparators(directory.GetFileDescriptor().FullPath().View());
  fs::path below = fs::path(own).lexically_relative(tq::os::GetLibraryFolder());
  // With the library folder /k, a language folder /k/language/en gives "language/en", so a plug-in
  // folder /p is searched at /p/language/en. A language folder outside /k has no such place, and
  // "language" is used instead.
  if (below.empty() || *below.begin() == "..") below = "language";
  std::vector<std::string> folders{own};
  for (const std::string& plugins : tq::os::GetPluginFolders()) folders.push_back(fs::path(plugins) / below);
  return folders;
}

// The file in the first folder that has it, else in the language's own, which then fails to open.
std::unique_ptr<TQResourceFile> PlaceResourceFile(const TQDirectory& directory, const TQString& base_name,
                                                  std::string& reason) {
  const std::string file_name = std::string(base_name.View()).append(tq::os::kStringTableExtension);
  const std::vector<std::string> folders = ListTextFolders(directory);
  // The language's own folder is first in the list, so its file wins over one of the same name in
  // a plug-in folder.
  const auto found = std::ranges::find_if(
      folders, [&](const std::string& folder) { return tq::os::Exists(tq::os::JoinPath(folder, file_name)); });
  if (found == folders.end()) {
    // Filled in when no folder has the file. The caller takes a reason that is still empty as a
    // sign to ask the file for its problem.
    reason = file_name + " is in none of the folders " + folders.front();
    for (const std::string& folder : std::span(folders).subspan(1)) reason.append(", ").append(folder);
  } else if (found != folders.begin()) {
    const std::unique_ptr<TQDirectory> plugin(TQFileManager().CreateDirectoryFromPath(TQString(*found), false));
    // If no directory object could be made for the plug-in folder, the language's own is used
    // below.
    if (plugin) return std::make_unique<TQResourceFile>(*plugin, base_name);
  }
  return std::make_unique<TQResourceFile>(directory, base_name);
}

std::optional<TQString> GetFileName(TQString base_name) {
  // The code is added to this function's own copy, so the caller's name stays unchanged.
  if (base_name.IsEmpty() || !TQ_AddLanguageCode(base_name)) return std::nullopt;
  return base_name;
}

TQMessageCatalogue* CreateCatalogue(const TQResourceFile& file) {
  return TQCreateComponent(file.GetModule(), file.GetModule());
}

}  // namespace

TQResourceFile* TQ_OpenResourceFile(const TQString& base_name) {
  std::string reason;
  return TQ_OpenResourceFile(base_name, reason, /*show_box=*/true);
}

TQResourceFile* TQ_OpenResourceFile(const TQString& base_name, std::string& reason, bool show_box) {
  // An old text left in here would pass for the reason of this failure further down.
  reason.clear();
  const TQDirectory* directory = TQGetCurrLangDirectory();
  if (!directory) {
    kLoadTrace.Trace("Cannot find Language Directory!\n ");
    reason = "the current language has no folder of texts";
    return nullptr;
  }
  auto file = PlaceResourceFile(*directory, base_name, reason);
  // From here on the caller owns the file. One that fails to open is deleted when this function
  // returns.
  if (file && file->Open().IsSuccess()) return file.release();
  if (reason.empty() && file) reason = file->GetProblem();

  kLoadTrace.Trace(file ? "Cannot Open Resource File: " : "Cannot find Resource File: ");
  kLoadTrace.Trace(base_name);
  kLoadTrace.Trace("\n");
  if (show_box) {
    TQShowInstallationFault("Missing or Corrupted Resource", "A resource component is missing or is corrupted.\n\n",
                            "\n\nFile Information:\n\tFile Name: " + base_name + "\n\tReason: " + TQString(reason));
  }
  return nullptr;
}

TQSuccess TQLoadComponent(const TQString& base_name, TQResourceFile*& resource_file, TQFirst*& component) {
  const auto file_name = GetFileName(base_name);
  if (!file_name) return TQSuccess::Failure();
  resource_file = TQ_OpenResourceFile(*file_name);
  if (!resource_file) {
    // When the language has no folder, TQ_OpenResourceFile returns before it shows a box, and this
    // is the one that tells the user.
    TQShowInstallationFault("Initialization Error - Program terminating", "A component is missing. ");
    return TQSuccess::Failure();
  }
  component = CreateCatalogue(*resource_file);
  // If no catalogue was made, resource_file is still set, and the caller has to release it with
  // TQUnloadComponent.
  return TQSuccess::If(component != nullptr);
}

void TQUnloadComponent(TQResourceFile*& resource_file, TQFirst*& component) {
  // The catalogue goes first, as it was made from the file's module. Both pointers are null
  // afterwards, so a second call does nothing.
  delete std::exchange(component, nullptr);
  delete std::exchange(resource_file, nullptr);
}

TQSuccess TQOpenComponentResources(const TQString& base_name) {
  const auto file_name = GetFileName(base_name);
  const TQResourceFile* file = file_name ? TQ_OpenResourceFile(*file_name) : nullptr;
  TQMessageCatalogue* catalogue = file ? CreateCatalogue(*file) : nullptr;
  // Success takes more than a catalogue: it must also have a message table for the current
  // language.
  return TQSuccess::If(catalogue && catalogue->GetMessageTable(TQGetCurrLangId()));
}
