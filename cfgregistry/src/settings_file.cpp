/*
 * Parses one TOML file and answers look-ups by code page 1252 names, converting to and from the
 * UTF-8 of the text. The constructor parses first and then checks the names, so within a section a
 * name leads to one entry at most, whatever its case. FindValue and ListNames both start from
 * FindSection, which walks down from the root, and a section that is not there gives null or an
 * empty list, not an error.
 */
#include "settings_file.h"

#include <algorithm>
#include <set>

#include "os/code_page.h"

namespace tq::config {
namespace {

// toml++ keeps a table sorted by name.
std::vector<toml::key> ListKeysInTextOrder(const toml::table& table) {
  std::vector<toml::key> keys;
  for (const auto& [key, node] : table) keys.push_back(key);
  // Sorting by place in the source lets CheckNames blame the later of two equal names, and lets
  // ListNames follow the text.
  std::ranges::sort(keys, [](const toml::key& a, const toml::key& b) { return a.source().begin < b.source().begin; });
  return keys;
}

void CheckNames(const toml::table& table) {
  // Each table gets a set of its own, so a name may recur in different sections. "Size" and "SIZE"
  // in one section both fold to "size", and the second is refused.
  std::set<std::string> seen;
  for (const toml::key& key : ListKeysInTextOrder(table)) {
    const std::string quoted = "the name \"" + std::string(key.str()) + '"';
    const os::CodePageText name = os::FromUtf8(key.str());
    if (!name.IsComplete()) throw ErrorAt(key.source(), quoted + " has a character that code page 1252 lacks");
    if (!seen.insert(FoldCase(name.text)).second) throw ErrorAt(key.source(), quoted + " is there twice");
    if (const toml::table* section = table[key].as_table()) CheckNames(*section);
  }
}

}  // namespace

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  std::ranges::transform(folded, folded.begin(), os::ToLower);
  return folded;
}

toml::table::const_iterator FindEntry(const toml::table& table, std::string_view name) {
  // The exact spelling is tried first with the table's own search. Only if that fails are the
  // entries compared one by one without case.
  auto entry = table.find(os::ToUtf8(name));
  if (entry != table.end()) return entry;
  for (entry = table.begin(); entry != table.end(); ++entry) {
    if (os::CollateNoCase(os::FromUtf8(entry->first.str()).text, name) == 0) break;
  }
  return entry;
}

Error ErrorAt(const toml::source_region& where, std::string_view reason) {
  return Error((where.path ? *where.path : "") + ':' + std::to_string(where.begin.line) + ": " + std::string(reason));
}

SettingsFile::SettingsFile(const std::string& path, std::string text, Origin origin, std::string base_folder)
    : path_(path), text_(std::move(text)), origin_(origin), base_folder_(std::move(base_folder)) {
  try {
    // Parses the member, as the parameter has been moved from by now.
    root_ = toml::parse(text_, std::string_view(path));
  } catch (const toml::parse_error& error) {
    throw ErrorAt(error.source(), error.description());
  }
  CheckNames(root_);
}

const toml::table* SettingsFile::FindSection(PathView path) const {
  // An empty path gives the root itself.
  const toml::table* table = &root_;
  for (const std::string& name : path) {
    const auto entry = FindEntry(*table, name);
    if (entry == table->end() || !entry->second.is_table()) return nullptr;
    table = entry->second.as_table();
  }
  return table;
}

const toml::node* SettingsFile::FindValue(PathView path, std::string_view name, bool addition) const {
  const toml::table* section = FindSection(path);
  if (!section) return nullptr;
  // For an addition, "lines" is looked up as "lines+".
  const auto entry = FindEntry(*section, addition ? std::string(name).append(kAdditionMark) : std::string(name));
  return entry == section->end() || entry->second.is_table() ? nullptr : &entry->second;
}

std::vector<std::string> SettingsFile::ListNames(PathView path, EntryKind kind) const {
  const toml::table* section = FindSection(path);
  if (!section) return {};
  std::vector<std::string> names;
  for (const toml::key& key : ListKeysInTextOrder(*section)) {
    if ((*section)[key].is_table() == (kind == EntryKind::Section)) names.push_back(os::FromUtf8(key.str()).text);
  }
  return names;
}

}  // namespace tq::config
