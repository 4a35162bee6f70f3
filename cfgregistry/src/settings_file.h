#pragma once

#include <toml++/toml.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tq::config {

// Its text is for people, and starts with the path of the file.
class Error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The names that lead to a section. Like every name at this interface they are code page 1252, and ignore case.
using PathView = std::span<const std::string>;

enum class EntryKind { Section, Value };

// What a list's name ends in where a file adds to the list, rather than giving the whole of it.
inline constexpr std::string_view kAdditionMark = "+";

// The form in which names that differ only in case are equal.
std::string FoldCase(std::string_view name);

// The entry of a table with that name, or its end.
toml::table::const_iterator FindEntry(const toml::table& table, std::string_view name);

// "path:line: reason", about something that was read from a file.
Error ErrorAt(const toml::source_region& where, std::string_view reason);

// Who gave a file: the kernel's shipped defaults, a plug-in's drop-in, or the user.
enum class Origin { Kernel, Plugin, User };

// One TOML file. Tables are sections, and everything else is a value.
class SettingsFile {
 public:
  SettingsFile() = default;
  // Throws an Error unless the text is TOML, with names that fit the code page and differ in more than case. A
  // relative directory in the file starts at the base folder.
  SettingsFile(const std::string& path, std::string text, Origin origin = Origin::User, std::string base_folder = {});
  // toml++ forgets where things stand in the text when it copies them.
  SettingsFile(SettingsFile&&) = default;
  SettingsFile& operator=(SettingsFile&&) = default;

  const std::string& GetText() const { return text_; }
  const toml::table& GetRoot() const { return root_; }
  const std::string& GetPath() const { return path_; }
  Origin GetOrigin() const { return origin_; }
  const std::string& GetBaseFolder() const { return base_folder_; }

  // Both are null when there is none. An addition is the value whose name has the mark of one after the name.
  const toml::table* FindSection(PathView path) const;
  const toml::node* FindValue(PathView path, std::string_view name, bool addition = false) const;
  // In the order of the text.
  std::vector<std::string> ListNames(PathView path, EntryKind kind) const;

 private:
  std::string path_;
  std::string text_;
  toml::table root_;
  Origin origin_ = Origin::User;
  std::string base_folder_;
};

}  // namespace tq::config
