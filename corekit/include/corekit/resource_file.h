#pragma once

#include <cstdint>
#include <string>

#include "corekit/directory.h"
#include "corekit/first.h"
#include "corekit/module_holder.h"
#include "corekit/string.h"

class TQListLPVoid;

// The texts of one component in one language: the file <base name>.strings, whose form os/string_table.h describes.
//
// Every resource file is on the process's list, and the library's stop deletes those that are still there. For one
// thread at a time.
class TQ_EXPORT TQResourceFile : public TQFirst {
 public:
  enum class State : int32_t { Failed = -1, Open = 0, Closed = 4 };

  // Names no file, and starts out failed.
  TQResourceFile();
  TQResourceFile(const TQDirectory& directory, const TQString& base_name);
  TQResourceFile(DirectoryId directory, const TQString& base_name);
  TQResourceFile(const TQResourceFile&) = delete;
  TQResourceFile& operator=(const TQResourceFile&) = delete;
  ~TQResourceFile() override;

  // Only a closed file opens. One that is missing or damaged becomes failed, and the reason is traced.
  virtual TQSuccess Open();
  // Closing a file that is not open is a failure, and it becomes failed.
  virtual TQSuccess Close();
  // From failed back to closed. Fails in any other state.
  TQSuccess Reset();

  State GetState() const { return state_; }
  const TQModuleHolder* GetModule() const { return &module_; }
  // Why the last Open failed, in one line that names the file.
  const std::string& GetProblem() const { return problem_; }

 private:
  TQDirectory directory_;
  TQString base_name_;
  TQModuleHolder module_;
  State state_ = State::Closed;
  std::string problem_;
};

// Opens a file of the current language's directory or, when that lacks it, of the same folder below each plug-in folder
// (os::GetPluginFolders), for the caller to own. When that fails it tells the user why, and gives null.
TQ_EXPORT TQResourceFile* TQ_OpenResourceFile(const TQString& base_name);
// The same, and says why it failed, in one line that names the file and every folder searched. Without the box, that
// line is all: the caller reports it.
TQ_EXPORT TQResourceFile* TQ_OpenResourceFile(const TQString& base_name, std::string& reason, bool show_box);

// Opens a component's resource file in the current language, and makes the TQMessageCatalogue that reads from it. The
// caller owns both. The base name has 1 to 6 characters, and gets the language's suffix. A missing file shows two
// boxes.
TQ_EXPORT TQSuccess TQLoadComponent(const TQString& base_name, TQResourceFile*& resource_file, TQFirst*& component);
// Deletes both and clears the pointers.
TQ_EXPORT void TQUnloadComponent(TQResourceFile*& resource_file, TQFirst*& component);

// Keeps a component loaded by TQLoadComponent while it lives, so that its texts in the current language are found
// before the shipped ones. When it cannot be loaded the user has been told why, and it is not loaded.
class TQLoadedComponent {
 public:
  explicit TQLoadedComponent(const TQString& base_name) { TQLoadComponent(base_name, resource_file_, component_); }
  TQLoadedComponent(const TQLoadedComponent&) = delete;
  TQLoadedComponent& operator=(const TQLoadedComponent&) = delete;
  ~TQLoadedComponent() { TQUnloadComponent(resource_file_, component_); }

  bool IsLoaded() const { return component_ != nullptr; }

 private:
  TQResourceFile* resource_file_ = nullptr;
  TQFirst* component_ = nullptr;
};
// Loads a component that stays until the library stops. A missing file shows one box.
TQ_EXPORT TQSuccess TQOpenComponentResources(const TQString& base_name);

// A component can only be found by its name, so these two fail.
inline TQSuccess TQLoadComponent(int32_t, TQResourceFile*&, TQFirst*&) { return TQSuccess::Failure(); }
inline TQSuccess TQOpenComponentResources() { return TQSuccess::Failure(); }

// Part of the library's start and stop. A second start forgets the files that were listed, without deleting them.
TQ_EXPORT void TQResourceFilesStart();
TQ_EXPORT void TQResourceFilesStop();

// The live resource files, oldest first; null unless the library is started. The setter leaves the list that it
// replaces to the caller.
TQ_EXPORT TQListLPVoid* TQGetResourceFileList();
TQ_EXPORT void TQSetResourceFileList(TQListLPVoid* list);
// While this is set, a resource file that is deleted stays on the list.
TQ_EXPORT bool TQGetResourceReleasing();
TQ_EXPORT void TQSetResourceReleasing(bool releasing);
