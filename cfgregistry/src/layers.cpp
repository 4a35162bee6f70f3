#include "layers.h"

#include <algorithm>
#include <set>

#include "os/debugging.h"
#include "os/environment.h"
#include "os/file_lock.h"
#include "os/file_system.h"
#include "os/path.h"

namespace tq::config {
namespace {

// A write takes milliseconds, so whoever holds the lock for longer than this is stuck.
constexpr std::chrono::seconds kLockPatience(10);

std::string GetDefaultsFolder() {
  return os::GetEnvironmentVariable("TQ_DEFAULTS").value_or(os::JoinPath(os::GetLibraryFolder(), "config"));
}

std::string GetUserFilePath() { return os::JoinPath(os::GetUserFolder(os::UserFolder::Config), "settings.toml"); }

void Check(std::error_code error, const std::string& path) {
  if (error) throw Error(path + ": " + error.message());
}

// A missing file is an empty one. One that cannot be read is not, or the next write would wipe it out.
std::string ReadText(const std::string& path) {
  auto [text, error] = os::ReadWholeFile(path);
  if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) Check(error, path);
  return text;
}

struct DropIn {
  std::string name;
  std::string path;
  Origin origin;
  std::string base_folder;
};

// The TOML files of a folder, which need not exist.
void ListDropIns(const std::string& folder, Origin origin, const std::string& base_folder, std::vector<DropIn>& files) {
  const auto [names, error] = os::ListFolder(folder);
  if (origin == Origin::Kernel) Check(error, folder);
  for (const std::string& name : names) {
    if (!name.starts_with('.') && name.ends_with(".toml")) {
      files.push_back({name, os::JoinPath(folder, name), origin, base_folder});
    }
  }
}

// The kernel's and those of each plug-in folder, in the order of their names; of two with one name, the kernel's
// first, then in the order of the folders.
std::vector<DropIn> ListDropIns() {
  std::vector<DropIn> files;
  ListDropIns(GetDefaultsFolder(), Origin::Kernel, os::GetLibraryFolder(), files);
  for (const std::string& folder : os::GetPluginFolders()) {
    ListDropIns(os::JoinPath(folder, "config"), Origin::Plugin, folder, files);
  }
  std::ranges::stable_sort(files, {}, &DropIn::name);
  return files;
}

}  // namespace

Layers::Layers() {
  for (const DropIn& file : ListDropIns()) {
    try {
      files_.emplace_back(file.path, ReadText(file.path), file.origin, file.base_folder);
    } catch (const Error& error) {
      // The kernel's own agents still start.
      if (file.origin == Origin::Kernel) throw;
      os::WriteDebugText(std::string(error.what()) + " (this plug-in's settings are left out)\n");
    }
  }
  files_.emplace_back();
  RefreshUserFile();
}

void Layers::RefreshUserFile() {
  const std::string path = GetUserFilePath();
  // A killed writer's copy of the file would otherwise wait for the next write.
  os::RemoveAbandonedDraft(path);
  std::string text = ReadText(path);
  if (text != files_.back().GetText() || files_.back().GetPath().empty()) {
    files_.back() = SettingsFile(path, std::move(text), Origin::User, os::GetLibraryFolder());
  }
}

bool Layers::HasSection(const Overlay& overlay) const {
  return std::ranges::any_of(overlay, [this](const Path& path) {
    return std::ranges::any_of(files_, [&](const SettingsFile& file) { return file.FindSection(path) != nullptr; });
  });
}

std::vector<std::string> Layers::ListNames(const Overlay& overlay, EntryKind kind) const {
  std::vector<std::string> names;
  std::set<std::string> seen;
  const Overlay weakest_first(overlay.rbegin(), overlay.rend());
  for (const SettingsFile& file : files_) {
    for (const Path& path : weakest_first) {
      for (std::string& name : file.ListNames(path, kind)) {
        if (kind == EntryKind::Value && name.ends_with(kAdditionMark)) name.resize(name.size() - kAdditionMark.size());
        if (seen.insert(FoldCase(name)).second) names.push_back(std::move(name));
      }
    }
  }
  return names;
}

std::vector<Definition> Layers::FindValue(const Overlay& overlay, std::string_view name, bool is_list) const {
  std::vector<Definition> definitions;
  std::vector<Definition> additions;
  for (const Path& path : overlay) {
    // Those of a weaker section come first.
    std::vector<Definition> added_here;
    for (const SettingsFile& file : is_list ? std::span(files_) : std::span<const SettingsFile>()) {
      if (const toml::node* added = file.FindValue(path, name, /*addition=*/true)) added_here.push_back({added, &file});
    }
    additions.insert(additions.begin(), added_here.begin(), added_here.end());

    if (const toml::node* own = files_.back().FindValue(path, name)) {
      definitions.push_back({own, &files_.back()});
    } else {
      for (const SettingsFile& file : std::span(files_).first(files_.size() - 1)) {
        if (const toml::node* shipped = file.FindValue(path, name)) definitions.push_back({shipped, &file});
      }
    }
    if (!definitions.empty()) break;
  }
  definitions.insert(definitions.end(), additions.begin(), additions.end());
  return definitions;
}

void Layers::Write(PathView section, const std::optional<Assignment>& assignment) {
  const std::string path = GetUserFilePath();
  const std::string lock_path = path + ".lock";
  os::FileLock lock;
  Check(lock.Acquire(lock_path, kLockPatience), lock_path);

  RefreshUserFile();
  std::optional<std::string> text = EditText(files_.back(), section, assignment);
  if (!text) throw Error(path + ": a value and a section cannot have the same name");
  if (*text == files_.back().GetText()) return;

  SettingsFile edited(path, std::move(*text));
  Check(os::ReplaceFile(path, edited.GetText(), os::Audience::Owner), path);
  files_.back() = std::move(edited);
}

}  // namespace tq::config
