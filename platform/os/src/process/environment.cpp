#include "os/environment.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tq::os {
namespace {

namespace fs = std::filesystem;

struct FolderRule {
  const char* below_tq_home;
  const char* xdg_variable;
  const char* below_home;
};

// In the order of UserFolder.
constexpr std::array<FolderRule, 5> kFolderRules{{
    {"config", "XDG_CONFIG_HOME", ".config/tqkernel"},
    {"data", "XDG_DATA_HOME", ".local/share/tqkernel"},
    {"state", "XDG_STATE_HOME", ".local/state/tqkernel"},
    {"cache", "XDG_CACHE_HOME", ".cache/tqkernel"},
    {"run", "XDG_RUNTIME_DIR", ".cache/tqkernel/run"},
}};

fs::path Absolute(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal();
}

fs::path HomeFolder() {
  if (const auto home = GetEnvironmentVariable("HOME")) return *home;
  const passwd* user = getpwuid(geteuid());
  return user ? user->pw_dir : "/";
}

fs::path Locate(const FolderRule& rule) {
  if (const auto root = GetEnvironmentVariable("TQ_HOME")) return fs::path(*root) / rule.below_tq_home;
  // The conventions ask that a relative path be ignored.
  const auto xdg_root = GetEnvironmentVariable(rule.xdg_variable);
  if (xdg_root && xdg_root->starts_with('/')) return fs::path(*xdg_root) / "tqkernel";
  return HomeFolder() / rule.below_home;
}

void CreatePrivateFolders(const fs::path& folder) {
  if (access(folder.c_str(), F_OK) == 0 || !folder.has_relative_path()) return;
  CreatePrivateFolders(folder.parent_path());
  mkdir(folder.c_str(), S_IRWXU);
}

std::string FindLibraryFolder() {
  Dl_info self{};
  dladdr(&kFolderRules, &self);
  return Absolute(self.dli_fname).parent_path();
}

// The loader's path may be relative, so it is resolved at load, before the host can change its directory.
[[maybe_unused]] const std::string& library_folder_at_load = GetLibraryFolder();

}  // namespace

std::optional<std::string> GetEnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return value;
}

uint32_t GetProcessId() { return static_cast<uint32_t>(getpid()); }

std::vector<std::string> GetProcessArguments() {
  std::vector<std::string> arguments;
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

const std::string& GetLibraryFolder() {
  static const std::string folder = FindLibraryFolder();
  return folder;
}

std::string GetUserFolder(UserFolder purpose) {
  const fs::path folder = Absolute(Locate(kFolderRules[static_cast<size_t>(purpose)]));
  CreatePrivateFolders(folder);
  return folder;
}

}  // namespace tq::os
