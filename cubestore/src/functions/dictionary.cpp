/*
 * Fills the function dictionary: first the set operators, then the built-in families, and then, if
 * a setting allows it, the functions of user libraries. A user library hands over its functions by
 * registering them while its OnInit runs. Their descriptors hold addresses inside that library, so
 * the libraries collected by BuildFunctionDictionary have to stay loaded for as long as the
 * functions may be called.
 */
#include "functions/dictionary.h"

#include <memory>
#include <vector>

#include "cfgregistry/configuration.h"
#include "corekit/dynamic_library.h"
#include "corekit/file_finder.h"
#include "corekit/file_manager.h"
#include "functions/builtin.h"
#include "operators/set_operators.h"
#include "tqldb/user_library.h"
#include "utilkit/dictionary.h"
#include "utilkit/object_array.h"

namespace tq {
namespace {

bool MayLoadUserLibraries() {
  // Loading is allowed unless the setting supplies a 0.
  uint32_t allowed = 1;
  TQPrfUser_GetApplicationSection().GetSubSection("Options").GetSubSection("General").GetLongValue("LoadUserLibs",
                                                                                                   allowed);
  return allowed != 0;
}

std::vector<TQString> ListUserLibraries() {
  const TQFileManager* manager = TQGetFileManager();
  const std::unique_ptr<TQDirectory> directory(manager ? manager->CreateDirectory(DirectoryId::UserLibraries)
                                                       : nullptr);
  // Also covers a missing file manager, so manager can be used without a test from here on.
  if (!directory) return {};
  TQFileFinder finder(*directory);
  finder.AddFileKind(FileKind::Library);
  TQListLPTQFirst files;
  finder.ListFiles(files);
  std::vector<TQString> paths;
  for (const TQFirst* file : files) static_cast<const TQFileDescriptor*>(file)->GetPath(paths.emplace_back());
  // Has to come after the loop, which reads the path out of each descriptor in the list.
  manager->DestroyFileList(files);
  return paths;
}

// Of "double NAME(double)". Empty when the declaration has no such form.
TQString FunctionName(TQString declaration) {
  // A leading space would otherwise be taken for the one that follows the return type. " double
  // Area (double)" gives "Area".
  declaration.Trim();
  TQString name = declaration.FindBetween(" ", "(");
  name.Trim();
  return name;
}

void EnterUserFunctions(TQFunctionDictionary& functions, decltype(OnInit)& on_init) {
  TQArrayLPTQFirst registrations(/*owns_objects=*/true);
  // Registrations made by on_init land in this local list, so it has to be withdrawn before the
  // function returns.
  TQUserLib_UseRegistrationList(&registrations);
  on_init();
  TQUserLib_UseRegistrationList(nullptr);
  for (const TQFirst* record : registrations) {
    const auto& registration = static_cast<const TQFunctionRegistration&>(*record);
    const TQString name = FunctionName(registration.name);
    // A declaration that yields no name is skipped; the library's other functions are still
    // entered.
    if (name.IsEmpty()) continue;
    functions.EnterFunction(name, std::make_unique<TQFunctionDescriptor>(registration.address, registration.name));
  }
}

}  // namespace

void EnterBuiltinFunctions(TQFunctionDictionary& functions) {
  // The order of entry shows in the walk that ForEachFunction makes.
  EnterSetOperators(functions);
  for (const auto family : kFamilies) {
    for (const Builtin& function : family()) {
      functions.EnterFunction(function.name, std::make_unique<TQFunctionDescriptor>(function.evaluator, function.pure));
    }
  }
}

TQSuccess BuildFunctionDictionary(TQFunctionDictionary& functions, TQDictionaryLPTQFirst& libraries) {
  EnterBuiltinFunctions(functions);
  if (!MayLoadUserLibraries()) return TQSuccess::Ok();
  for (const TQString& path : ListUserLibraries()) {
    auto library = std::make_unique<TQDynamicLibrary>(path, /*load_now=*/true);
    auto* on_init = library->GetFunction<decltype(OnInit)>("OnInit");
    // A library without OnInit is released at the end of this iteration.
    if (!on_init) continue;
    EnterUserFunctions(functions, *on_init);
    // The map takes ownership only of a library whose path is new to it. For a path it already
    // holds, the earlier entry stays and this object is destroyed.
    if (TQFirst* kept = nullptr; !libraries.Lookup(path, kept)) libraries.SetAt(path, library.release());
  }
  return TQSuccess::Ok();
}

}  // namespace tq
