/*
 * Loads libraries at run time, finds their entry points by name or by number, and keeps a list of
 * the library objects. A TQDynamicLibrary enters the list when constructed and leaves it when
 * destroyed, provided that a list is in the slot. StartDynamicLibraries puts one there, and
 * StopDynamicLibraries deletes it together with the libraries still on it, so those must have been
 * created with new. Failures to load, free or find something are kept in the handle's error_,
 * whose text GetLastErrorText returns.
 */
#include "corekit/dynamic_library.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "corekit/process_slot.h"
#include "file_names/directories.h"
#include "os/environment.h"
#include "startup/services.h"

namespace {

struct NumberedEntryPoint {
  uint16_t ordinal;
  const char* name;
};

// Factory libraries and implementation libraries each count their own entry points, and meet at 2.
constexpr auto kNumberedEntryPoints = std::to_array<NumberedEntryPoint>({
    {1, "CreateAgentRegistration"},
    {2, "InitDynamicAgent"},
    {2, "CreateAgentRegistrations"},
    {3, "GetDynamicProcessMessage"},
    {4, "ReleaseDynamicAgent"},
});

TQProcessSlot<TQDynamicLibraryList> process_list;

// In the words of the headers, which do not decorate a name as "_Name@4".
tq::os::LoaderError MissingEntryPoint(const tq::os::Library& library, std::string_view entry_point) {
  const size_t at = entry_point.find('@');
  // In "_Name@4" the @ is at 5, so the four characters from 1 on remain. A name that lacks the
  // underscore or the @ stays whole.
  if (entry_point.starts_with('_') && at != std::string_view::npos) entry_point = entry_point.substr(1, at - 1);
  return {make_error_code(std::errc::function_not_supported),
          library.GetPath() + ": no entry point " + std::string(entry_point)};
}

}  // namespace

TQString TQLibraryHandle::GetLastErrorText() const { return TQString(error_.text); }

TQDynamicLibrary::TQDynamicLibrary(const TQString& name, bool load_now) : name_(name) {
  if (TQDynamicLibraryList* list = process_list.Get()) list->AddLibrary(this);
  if (load_now) TQDynamicLibrary::Load();
}

TQDynamicLibrary::~TQDynamicLibrary() {
  if (TQDynamicLibraryList* list = process_list.Get()) list->RemoveLibrary(this);
}

TQSuccess TQDynamicLibrary::Load() {
  if (IsLoaded()) return TQSuccess::Ok();
  const TQString* program_directory = tq::FindRegisteredDirectory(DirectoryId::Program);
  if (!program_directory) {
    handle_.error_ = {make_error_code(std::errc::no_such_file_or_directory), "the program directory is not registered"};
  } else {
    std::vector<std::string> folders{std::string(program_directory->View())};
    std::ranges::move(tq::os::GetPluginFolders(), std::back_inserter(folders));
    // The error tests true on failure. After a success, error_ is not cleared here.
    if (tq::os::LoaderError error = handle_.module_.Load(name_.View(), folders)) handle_.error_ = std::move(error);
  }
  return TQSuccess::If(IsLoaded());
}

TQSuccess TQDynamicLibrary::Free() {
  if (!IsLoaded()) {
    handle_.error_ = {make_error_code(std::errc::invalid_argument), std::string(name_.View()) + ": not loaded"};
    return TQSuccess::Failure();
  }
  handle_.module_.Unload();
  return TQSuccess::Ok();
}

void* TQDynamicLibrary::GetProcAddress(const TQString& name) {
  void* address = handle_.module_.FindEntryPoint(name.View());
  // If the library is not loaded, the caller gets null and error_ keeps its earlier content.
  if (!address && IsLoaded()) handle_.error_ = MissingEntryPoint(handle_.module_, name.View());
  return address;
}

void* TQDynamicLibrary::GetProcAddress(uint16_t ordinal) {
  for (const NumberedEntryPoint& entry_point : kNumberedEntryPoints) {
    // The number is turned into names from the table. For 2 this tries InitDynamicAgent first and
    // goes on to CreateAgentRegistrations if the library has no such entry point.
    if (entry_point.ordinal != ordinal) continue;
    if (void* address = handle_.module_.FindEntryPoint(entry_point.name)) return address;
  }
  if (IsLoaded()) handle_.error_ = MissingEntryPoint(handle_.module_, std::to_string(ordinal));
  return nullptr;
}

TQDynamicLibraryList::~TQDynamicLibraryList() {
  // The head is fetched anew each time, because deleting one library may take others off the list.
  // The mutex is not held during the delete, since the library's destructor locks it again through
  // RemoveLibrary.
  while (TQDynamicLibrary* library = GetHead()) {
    RemoveLibrary(library);
    delete library;
  }
}

TQSuccess TQDynamicLibraryList::AddLibrary(TQDynamicLibrary* library) {
  const std::scoped_lock lock(mutex_);
  libraries_.push_back(library);
  return TQSuccess::Ok();
}

TQSuccess TQDynamicLibraryList::RemoveLibrary(TQDynamicLibrary* library) {
  const std::scoped_lock lock(mutex_);
  // A library that is no longer on the list is no error; nothing is erased then.
  std::erase(libraries_, library);
  return TQSuccess::Ok();
}

TQDynamicLibrary* TQDynamicLibraryList::GetHead() const {
  const std::scoped_lock lock(mutex_);
  // The head is the library added last, so the list's destructor deletes the newest first.
  return libraries_.empty() ? nullptr : libraries_.back();
}

TQDynamicLibraryList* TQCreateDynamicLibraryList() { return new TQDynamicLibraryList; }

TQDynamicLibraryList* TQGetDynamicLibraryList() { return process_list.Get(); }

void TQSetDynamicLibraryList(TQDynamicLibraryList* list) { process_list.Set(list); }

namespace tq {

void StartDynamicLibraries() {
  // A list that was set earlier is kept, with the libraries already on it.
  if (!process_list.Get()) process_list.Set(TQCreateDynamicLibraryList());
}

void StopDynamicLibraries() {
  // The list stays in its slot meanwhile, so that a library which another one deletes can still leave it.
  delete process_list.Get();
  // Without this, libraries destroyed later would still reach for the deleted list.
  process_list.Set(nullptr);
}

}  // namespace tq
