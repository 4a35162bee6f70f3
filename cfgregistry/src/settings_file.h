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

// The form in which names that differ only in case are equal.
std::string FoldCase(std::string_view name);

// The entry of a table with that name, or its end.
toml::table::const_iterator FindEntry(const toml::table& table, std::string_view name);

// "path:line: reason", about something that was read from a file.
Error ErrorAt(const toml::source_region& where, std::string_view reason);

// One TOML file. Tables are sections, and everything else is a value.
class SettingsFile {
 public:
  SettingsFile() = default;
  // Throws an Error unless the text is TOML, with names that fit the code page and differ in more than case.
  SettingsFile(const std::string& path, std::string text);
  // toml++ forgets where things stand in the text when it copies them.
  SettingsFile(SettingsFile&&) = default;
  SettingsFile& operator=(SettingsFile&&) = default;

  const std::string& GetText() const { return text_; }
  const toml::table& GetRoot() const { return root_; }

  // Both are null when there is none.
  const toml::table* FindSection(PathView path) const;
  const toml::node* FindValue(PathView path, std::string_view name) const;
  // In the order of the text.
  std::vector<std::string> ListNames(PathView path, EntryKind kind) const;

 private:
  std::string text_;
  toml::table root_;
};

}  // namespace tq::config
