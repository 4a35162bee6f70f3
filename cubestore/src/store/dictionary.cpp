/*
 * Fills a function dictionary with the built-in functions first and then with those that user
 * libraries register. BuildFunctionDictionary drives the work: it goes through the library files
 * in the user folder, then the libraries named in the configuration, loads each and looks for its
 * OnInit. EnterUserFunctions runs that OnInit while a local list is set to take its registrations,
 * and turns the records into dictionary entries. Those entries hold addresses inside the library,
 * so the library object passes to the caller's dictionary and has to stay loaded for as long as
 * the functions are used.
 */
#include "store/dictionary.h"

#include <memory>
#include <utility>
#include <vector>

#include "cfgregistry/configuration.h"
#include "corekit/dynamic_library.h"
#include "corekit/file_finder.h"
#include "corekit/file_manager.h"
#include "functions/builtin.h"
#include "operators/set_operators.h"
#include "os/debugging.h"
#include "tqldb/user_library.h"
#include "utilkit/dictionary.h"
#include "utilkit/object_array.h"

namespace tq {
namespace {

bool MayLoadUserLibraries() {
  // Loading is allowed unless the setting read below puts 0 here.
  uint32_t allowed = 1;
  TQPrfUser_GetApplicationSection().GetSubSection("Options").GetSubSection("General").GetLongValue("LoadUserLibs",
                                                                                                   allowed);
  return allowed != 0;
}

// The libraries that plug-ins name in their drop-ins, each with its drop-in: "Function Libraries" of
// [Configuration.Formulas], found as any plug-in is.
std::vector<std::pair<TQString, TQSettingSource>> ListNamedLibraries() {
  TQListTQString names;
  std::vector<TQSettingSource> sources;
  TQCfg_GetRootSection().GetSubSection("Formulas").GetListStringSources("Function Libraries", names, sources);
  std::vector<std::pair<TQString, TQSettingSource>> libraries;
  auto source = sources.begin();
  // The two lists run in step: the source at position i belongs to the name at position i.
  for (const TQString& name : names) libraries.emplace_back(name, *source++);
  return libraries;
}

// A named library that cannot serve is said so in one line: the user meant it to be there.
void RefuseLibrary(const TQSettingSource& source, const TQString& name, const TQDynamicLibrary& library) {
  tq::os::WriteDebugText(source.file + ": the function library \"" + std::string(name.View()) +
                         "\" is left out: " + std::string(library.GetHandle().GetLastErrorText().View()) + '\n');
}

std::vector<TQString> ListUserLibraries() {
  const TQFileManager* manager = TQGetFileManager();
  const std::unique_ptr<TQDirectory> directory(manager ? manager->CreateDirectory(DirectoryId::UserLibraries)
                                                       : nullptr);
  // With no file manager or no such folder there are simply no user libraries, which is not an
  // error.
  if (!directory) return {};
  TQFileFinder finder(*directory);
  finder.AddFileKind(FileKind::Library);
  TQListLPTQFirst files;
  finder.ListFiles(files);
  std::vector<TQString> paths;
  // Adds an empty string and has GetPath fill it in place, so the paths outlive the file list
  // destroyed below.
  for (const TQFirst* file : files) static_cast<const TQFileDescriptor*>(file)->GetPath(paths.emplace_back());
  manager->DestroyFileList(files);
  return paths;
}

// Of "double NAME(double)". Empty when the declaration has no such form.
TQString FunctionName(TQString declaration) {
  // Outer blanks go first, since a leading one could be taken for the blank before the name. "
  // double Twice (double)" gives "Twice ", and the second Trim leaves "Twice".
  declaration.Trim();
  TQString name = declaration.FindBetween(" ", "(");
  name.Trim();
  return name;
}

void EnterUserFunctions(TQFunctionDictionary& functions, decltype(OnInit)& on_init) {
  // The array deletes its records when this function ends, so nothing may keep a pointer to one.
  TQArrayLPTQFirst registrations(/*owns_objects=*/true);
  TQUserLib_UseRegistrationList(&registrations);
  on_init();
  // Must come before the array goes out of scope, or a later registration would go to a destroyed
  // list.
  TQUserLib_UseRegistrationList(nullptr);
  for (const TQFirst* record : registrations) {
    const auto& registration = static_cast<const TQFunctionRegistration&>(*record);
    const TQString name = FunctionName(registration.name);
    if (name.IsEmpty()) continue;
    // The bare name is the key, while the descriptor gets the whole declaration.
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
  const auto enter = [&](std::unique_ptr<TQDynamicLibrary> library, decltype(OnInit)& on_init) {
    EnterUserFunctions(functions, on_init);
    const TQString path(library->GetPath());
    // A path that is already kept retains its first library object; the second is destroyed when
    // this lambda returns.
    if (TQFirst* kept = nullptr; !libraries.Lookup(path, kept)) libraries.SetAt(path, library.release());
  };
  for (const TQString& path : ListUserLibraries()) {
    auto library = std::make_unique<TQDynamicLibrary>(path, /*load_now=*/true);
    // A file without OnInit is passed over silently and its library object destroyed, unlike a
    // named library, which is reported below.
    if (auto* on_init = library->GetFunction<decltype(OnInit)>("OnInit")) enter(std::move(library), *on_init);
  }
  for (const auto& [name, source] : ListNamedLibraries()) {
    auto library = std::make_unique<TQDynamicLibrary>(name, /*load_now=*/true);
    if (auto* on_init = library->GetFunction<decltype(OnInit)>("OnInit")) {
      enter(std::move(library), *on_init);
    } else {
      RefuseLibrary(source, name, *library);
    }
  }
  return TQSuccess::Ok();
}

}  // namespace tq
