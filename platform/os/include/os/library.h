#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "os/export.h"

namespace tq::os {

struct LoaderError {
  explicit operator bool() const { return static_cast<bool>(code); }

  std::error_code code;
  std::string text;  // in the loader's own words
};

// A library that is loaded at run time.
//
// Unloading is logical: this object lets go, and the code stays mapped. Class records, and objects whose virtual
// functions live in a library, can therefore outlast it; its static objects are constructed once only.
class TQ_EXPORT Library {
 public:
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { Unload(); }

  // "x" and "x.dll" both mean libx.so, while a name with ".so" is taken as it stands. A bare name is looked for in each
  // folder in turn, and then left to the system's search; a relative path starts from the first folder. The error
  // names the file and every folder searched or, when the file is there, the file and the loader's reason.
  LoaderError Load(std::string_view name, std::span<const std::string> folders);
  LoaderError Load(std::string_view name, const std::string& folder) { return Load(name, std::span(&folder, 1)); }
  void Unload();
  bool IsLoaded() const { return handle_ != nullptr; }
  // Where the loaded library lies; empty when none is loaded.
  const std::string& GetPath() const { return path_; }

  // Null unless the library itself exports the name; what its dependencies export does not count. The decorated
  // "_Name@4" means "Name".
  void* FindEntryPoint(std::string_view name) const;

 private:
  void* handle_ = nullptr;
  std::string path_;
};

}  // namespace tq::os
