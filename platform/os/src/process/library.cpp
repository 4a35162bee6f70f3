#include "os/library.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <algorithm>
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

std::string LoadedPath(void* library) {
  link_map* map = nullptr;
  return dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map->l_name ? fs::path(map->l_name).lexically_normal() : "";
}

// The file and the folders, for a library that none of them has: "libx.so is not in /a, /b, nor on the system's path".
std::string DescribeSearch(const fs::path& file, std::span<const std::string> folders) {
  std::string text = file.native() + " is not in ";
  for (const std::string& folder : folders) text.append(folder).append(", ");
  return text.append("nor on the system's library path");
}

}  // namespace

LoaderError Library::Load(std::string_view name, std::span<const std::string> folders) {
  Unload();
  const fs::path file = ToFileName(name);
  std::string path;
  if (file.is_absolute()) {
    path = file.native();
  } else if (file.has_parent_path()) {
    path = JoinPath(folders.empty() ? "" : folders.front(), file.native());
  } else {
    const auto folder =
        std::ranges::find_if(folders, [&](const std::string& f) { return Exists(JoinPath(f, file.native())); });
    if (folder != folders.end()) path = JoinPath(*folder, file.native());
  }

  // Binding everything now turns a missing symbol into an error here, instead of an abort in the middle of some call.
  constexpr int kMode = RTLD_NOW | RTLD_NODELETE;
  if (path.empty()) {
    handle_ = dlopen(file.c_str(), kMode);
    if (!handle_) return {make_error_code(std::errc::no_such_file_or_directory), DescribeSearch(file, folders)};
  } else {
    handle_ = dlopen(path.c_str(), kMode);
    if (!handle_) {
      // The loader names a library that this one needs, but not this one.
      std::string reason = dlerror();
      if (!reason.starts_with(path)) reason = path + ": " + reason;
      return {make_error_code(Exists(path) ? std::errc::executable_format_error : std::errc::no_such_file_or_directory),
              std::move(reason)};
    }
  }
  path_ = LoadedPath(handle_);
  return {};
}

void Library::Unload() {
  if (handle_) dlclose(std::exchange(handle_, nullptr));
  path_.clear();
}

void* Library::FindEntryPoint(std::string_view name) const {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, Undecorate(name).c_str());
  return address && LiesIn(handle_, address) ? address : nullptr;
}

}  // namespace tq::os
