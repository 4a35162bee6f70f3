#include "corekit/dynamic_library.h"

#include <array>
#include <string>

#include "corekit/process_slot.h"
#include "file_names/directories.h"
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

tq::os::LoaderError MissingEntryPoint(const TQString& library, std::string_view entry_point) {
  return {make_error_code(std::errc::function_not_supported),
          std::string(library.View()).append(": no entry point ").append(entry_point)};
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
  } else if (tq::os::LoaderError error = handle_.module_.Load(name_.View(), program_directory->View())) {
    handle_.error_ = std::move(error);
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
  if (!address && IsLoaded()) handle_.error_ = MissingEntryPoint(name_, name.View());
  return address;
}

void* TQDynamicLibrary::GetProcAddress(uint16_t ordinal) {
  for (const NumberedEntryPoint& entry_point : kNumberedEntryPoints) {
    if (entry_point.ordinal != ordinal) continue;
    if (void* address = handle_.module_.FindEntryPoint(entry_point.name)) return address;
  }
  if (IsLoaded()) handle_.error_ = MissingEntryPoint(name_, std::to_string(ordinal));
  return nullptr;
}

TQDynamicLibraryList::~TQDynamicLibraryList() {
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
  std::erase(libraries_, library);
  return TQSuccess::Ok();
}

TQDynamicLibrary* TQDynamicLibraryList::GetHead() const {
  const std::scoped_lock lock(mutex_);
  return libraries_.empty() ? nullptr : libraries_.back();
}

TQDynamicLibraryList* TQCreateDynamicLibraryList() { return new TQDynamicLibraryList; }

TQDynamicLibraryList* TQGetDynamicLibraryList() { return process_list.Get(); }

void TQSetDynamicLibraryList(TQDynamicLibraryList* list) { process_list.Set(list); }

namespace tq {

void StartDynamicLibraries() {
  if (!process_list.Get()) process_list.Set(TQCreateDynamicLibraryList());
}

void StopDynamicLibraries() {
  // The list stays in its slot meanwhile, so that a library which another one deletes can still leave it.
  delete process_list.Get();
  process_list.Set(nullptr);
}

}  // namespace tq
