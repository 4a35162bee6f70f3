#include "os/library.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <filesystem>
#include <utility>

#include "files/system_call.h"
#include "os/file_system.h"

namespace tq::os {
namespace {

namespace fs = std::filesystem;

fs::path ToFileName(std::string_view name) {
  fs::path path = NativePath(name);
  const std::string file = path.filename();
  if (file.ends_with(".so") || file.find(".so.") != std::string::npos) return path;
  const std::string stem = strcasecmp(path.extension().c_str(), ".dll") == 0 ? path.stem().native() : file;
  return path.replace_filename("lib" + stem + ".so");
}

std::string Undecorate(std::string_view name) {
  const size_t at = name.find('@');
  return std::string(name.starts_with('_') && at != std::string_view::npos ? name.substr(1, at - 1) : name);
}

bool LiesIn(void* library, const void* address) {
  link_map* own = nullptr;
  void* holder = nullptr;
  Dl_info unused{};
  return dlinfo(library, RTLD_DI_LINKMAP, &own) == 0 && dladdr1(address, &unused, &holder, RTLD_DL_LINKMAP) != 0 &&
         holder == own;
}

}  // namespace

LoaderError Library::Load(std::string_view name, std::string_view folder) {
  Unload();
  const fs::path file = ToFileName(name);
  const std::string path = file.is_absolute() ? file.native() : JoinPath(folder, file.native());
  const bool exists = Exists(path);

  // Binding everything now turns a missing symbol into an error here, instead of an abort in the middle of some call.
  handle_ = dlopen(exists || file.has_parent_path() ? path.c_str() : file.c_str(), RTLD_NOW | RTLD_NODELETE);
  if (handle_) return {};
  return {make_error_code(exists ? std::errc::executable_format_error : std::errc::no_such_file_or_directory),
          dlerror()};
}

void Library::Unload() {
  if (handle_) dlclose(std::exchange(handle_, nullptr));
}

void* Library::FindEntryPoint(std::string_view name) const {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, Undecorate(name).c_str());
  return address && LiesIn(handle_, address) ? address : nullptr;
}

}  // namespace tq::os
