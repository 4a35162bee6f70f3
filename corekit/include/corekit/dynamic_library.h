#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "corekit/first.h"
#include "corekit/string.h"
#include "os/library.h"

// A loaded module, and what last went wrong with it.
class TQ_EXPORT TQLibraryHandle : public TQFirst {
 public:
  // The system's error number, or 0 when nothing has failed yet.
  int32_t GetLastError() const { return error_.code.value(); }
  // The reason in one line, which names the file: the loader's words, such as the dependency that is missing, or the
  // folders in which it was looked for.
  TQString GetLastErrorText() const;

 private:
  friend class TQDynamicLibrary;

  tq::os::Library module_;
  tq::os::LoaderError error_;
};

// A library that is loaded at run time. The names "x" and "x.dll" both mean libx.so. A bare name is looked for in the
// program directory, then in the plug-in folders (os::GetPluginFolders), and then left to the system's search. A
// relative path starts from the program directory.
//
// The object enters the process's list, and TQBaseStop deletes whatever is still on that list. So create it with new,
// or be done with it before the stop.
class TQ_EXPORT TQDynamicLibrary : public TQFirst {
 public:
  TQDynamicLibrary(const TQString& name, bool load_now);
  ~TQDynamicLibrary() override;

  // Succeeds at once when the library is loaded already. Nothing is shown or traced; the handle has the reason.
  virtual TQSuccess Load();
  // Fails when the library is not loaded. The code stays mapped, so its static objects are not constructed again.
  virtual TQSuccess Free();

  bool IsLoaded() const { return handle_.module_.IsLoaded(); }
  const TQString& GetName() const { return name_; }
  // Where it was found; empty while it is not loaded.
  const std::string& GetPath() const { return handle_.module_.GetPath(); }
  const TQLibraryHandle& GetHandle() const { return handle_; }

  // Null unless the library is loaded and itself exports the name, with C linkage. "_Name@4" means "Name".
  void* GetProcAddress(const TQString& name);
  // An ordinal is another name for one of the agents' entry points: 1 CreateAgentRegistration, 2 InitDynamicAgent or
  // else CreateAgentRegistrations, 3 GetDynamicProcessMessage, 4 ReleaseDynamicAgent. So it finds nothing that the
  // name would not, and 2 may find the wrong one of its two: whoever knows the name should ask by name alone.
  void* GetProcAddress(uint16_t ordinal);

  // GetProcAddress for a caller who knows the function's type.
  template <class Function>
  Function* GetFunction(const TQString& name) {
    return reinterpret_cast<Function*>(GetProcAddress(name));
  }

 private:
  TQString name_;
  TQLibraryHandle handle_;
};

// The library objects that are alive. Any thread may add and remove.
class TQ_EXPORT TQDynamicLibraryList : public TQFirst {
 public:
  // Deletes the libraries, the newest first.
  ~TQDynamicLibraryList() override;

  TQSuccess AddLibrary(TQDynamicLibrary* library);
  // Succeeds also for a library that is not on the list.
  TQSuccess RemoveLibrary(TQDynamicLibrary* library);
  // The newest, or null.
  TQDynamicLibrary* GetHead() const;

 private:
  mutable std::mutex mutex_;
  std::vector<TQDynamicLibrary*> libraries_;
};

TQ_EXPORT TQDynamicLibraryList* TQCreateDynamicLibraryList();
// Null while the library is not started.
TQ_EXPORT TQDynamicLibraryList* TQGetDynamicLibraryList();
TQ_EXPORT void TQSetDynamicLibraryList(TQDynamicLibraryList* list);
