/*
 * Tells the process about its surroundings: environment variables, arguments, the folder of this
 * library, and the user's and plug-in folders. A user folder is located through a table of rules,
 * made absolute and created when asked for; the plug-in list uses the data rule too but creates
 * nothing. Plug-in folders come from TQ_PLUGIN_PATH first and the user's own prefix last, and the
 * list is built again only when one of the two changes.
 */
#include "os/environment.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "os/debugging.h"
#include "os/file_system.h"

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

// Resolves "." and ".." in the text alone, without following links; where the current folder
// cannot be told, the path comes back as given.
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

// The first root that is set wins. For the data rule, TQ_HOME=/t gives /t/data, else
// XDG_DATA_HOME=/d gives /d/tqkernel, else it is .local/share/tqkernel below the home folder.
fs::path Locate(const FolderRule& rule) {
  if (const auto root = GetEnvironmentVariable("TQ_HOME")) return fs::path(*root) / rule.below_tq_home;
  // The conventions ask that a relative path be ignored.
  const auto xdg_root = GetEnvironmentVariable(rule.xdg_variable);
  if (xdg_root && xdg_root->starts_with('/')) return fs::path(*xdg_root) / "tqkernel";
  return HomeFolder() / rule.below_home;
}

void CreatePrivateFolders(const fs::path& folder) {
  // Ends the recursion at the first ancestor that exists, or at the root. Parents come first
  // because mkdir makes only one level.
  if (access(folder.c_str(), F_OK) == 0 || !folder.has_relative_path()) return;
  CreatePrivateFolders(folder.parent_path());
  mkdir(folder.c_str(), S_IRWXU);
}

// Where a prefix keeps its plug-ins, as an installation of the kernel keeps its own.
constexpr std::string_view kPrefixLibraryFolder = "lib/tqkernel";

// What the plug-in list was made from; GetPluginFolders compares it to tell whether its list still
// holds.
struct PluginVariables {
  bool operator==(const PluginVariables&) const = default;

  std::string plugin_path;
  std::string own_prefix;
};

// A folder that is listed already, the kernel's own among them, is not searched twice.
void AddPluginFolder(const fs::path& prefix, std::vector<std::string>& folders) {
  std::error_code error;
  // Links are resolved as far as the path exists, so two spellings of one folder compare equal
  // below.
  const std::string folder = fs::weakly_canonical(prefix / kPrefixLibraryFolder, error);
  if (error || folder == fs::weakly_canonical(GetLibraryFolder(), error)) return;
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
}

// The refusals come in the order of the variable.
std::vector<std::string> ListPluginFolders(std::string_view plugin_path, const fs::path& own_prefix) {
  std::vector<std::string> folders;
  // The start may equal the size once, for the empty entry after a trailing colon: "/a:" gives
  // "/a" at 0 and "" at 3. An empty variable has no entries at all.
  for (size_t start = 0; !plugin_path.empty() && start <= plugin_path.size();) {
    const size_t end = std::min(plugin_path.find(':', start), plugin_path.size());
    const std::string_view entry = plugin_path.substr(start, end - start);
    start = end + 1;
    const std::string quoted = "TQ_PLUGIN_PATH: the entry \"" + std::string(entry) + '"';
    if (entry.empty()) {
      WriteDebugText("TQ_PLUGIN_PATH: an empty entry is not searched, as the current folder would be\n");
    } else if (!entry.starts_with('/')) {
      WriteDebugText(quoted + " is not searched: only an absolute path is\n");
    } else if (!IsFolder(entry)) {
      WriteDebugText(quoted + " is not searched: there is no such folder\n");
    } else {
      AddPluginFolder(entry, folders);
    }
  }
  if (IsFolder(own_prefix.native())) AddPluginFolder(own_prefix, folders);
  return folders;
}

std::string FindLibraryFolder() {
  Dl_info self{};
  // dladdr names the loaded module that holds an address, and this table lies in the library
  // itself.
  dladdr(&kFolderRules, &self);
  return Absolute(self.dli_fname).parent_path();
}

// The loader's path may be relative, so it is resolved at load, before the host can change its directory.
[[maybe_unused]] const std::string& library_folder_at_load = GetLibraryFolder();

}  // namespace

std::optional<std::string> GetEnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as not set, so an empty TQ_HOME falls through to the next
  // rule.
  if (!value || !*value) return std::nullopt;
  return value;
}

uint32_t GetProcessId() { return static_cast<uint32_t>(getpid()); }

std::vector<std::string> GetProcessArguments() {
  std::vector<std::string> arguments;
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  // The kernel ends each argument with a zero byte, so empty arguments are kept and no extra one
  // appears at the end.
  for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

const std::string& GetLibraryFolder() {
  static const std::string folder = FindLibraryFolder();
  return folder;
}

std::vector<std::string> GetPluginFolders() {
  static std::mutex mutex;
  static std::optional<PluginVariables> listed_for;
  static std::vector<std::string> folders;
  const PluginVariables variables{
      GetEnvironmentVariable("TQ_PLUGIN_PATH").value_or(""),
      Absolute(Locate(kFolderRules[static_cast<size_t>(UserFolder::Data)]) / "plugins"),
  };

  const std::scoped_lock lock(mutex);
  // True on the first call as well, since an empty optional equals no value. Refused entries are
  // thus reported once per change of the variables, and a folder created later goes unnoticed
  // until then.
  if (listed_for != variables) {
    folders = ListPluginFolders(variables.plugin_path, variables.own_prefix);
    listed_for = variables;
  }
  // The copy is made while the lock is still held, as another thread may be about to replace the
  // list.
  return folders;
}

std::string GetUserFolder(UserFolder purpose) {
  const fs::path folder = Absolute(Locate(kFolderRules[static_cast<size_t>(purpose)]));
  CreatePrivateFolders(folder);
  return folder;
}

}  // namespace tq::os
