/*
 * Changes one value or adds one section in a TOML text and tries to keep the rest of it, comments
 * included. EditText makes the change on a copy of the parsed table, then builds candidate texts
 * from the source positions of the nodes, and takes the first that parses to the same table. If
 * none does, it writes the whole table out anew, without the comments. The positions hold only for
 * the text that the file was parsed from.
 */
#include "settings_edit.h"

#include <algorithm>
#include <sstream>

#include "os/code_page.h"

namespace tq::config {
namespace {

std::string Format(const toml::node& node) {
  std::ostringstream text;
  // Another locale could group the digits of a number, which changes the TOML.
  text.imbue(std::locale::classic());
  text << toml::toml_formatter(node, toml::format_flags::allow_unicode_strings);
  return text.str();
}

std::string FormatKey(const std::string& key) {
  constexpr std::string_view kBareCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
  // Unquoted, a key such as a.b would mean the key b in a table a.
  const bool bare = !key.empty() && key.find_first_not_of(kBareCharacters) == std::string::npos;
  return bare ? key : Format(toml::value<std::string>(key));
}

// The key for a name, spelt as the table has it already.
std::string KeyFor(const toml::table& table, std::string_view name) {
  // Names ignore case but TOML keys do not, so a new spelling would add a second key.
  const auto entry = FindEntry(table, name);
  return entry == table.end() ? os::ToUtf8(name) : std::string(entry->first.str());
}

// Lines count from 1. The end of the text when there is no such line.
size_t OffsetOfLine(std::string_view text, size_t line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  size_t offset = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (; line > 1; --line) offset = std::min(text.find('\n', offset), text.size() - 1) + 1;
  return offset;
}

// Columns count characters, not bytes.
size_t OffsetOf(std::string_view text, toml::source_position position) {
  // The later bytes of a UTF-8 character have the form 10xxxxxx, so "é" moves the offset by two
  // bytes but one column.
  const auto continues_character = [](char byte) { return (byte & 0xC0) == 0x80; };
  size_t offset = OffsetOfLine(text, position.line);
  for (size_t column = 1; column < position.column && offset < text.size(); ++column) {
    ++offset;
    while (offset < text.size() && continues_character(text[offset])) ++offset;
  }
  return offset;
}

std::string ReplaceValue(std::string text, const toml::node& old_value, const toml::node& value) {
  const size_t begin = OffsetOf(text, old_value.source().begin);
  const size_t end = OffsetOf(text, old_value.source().end);
  return text.replace(begin, end - begin, Format(value));
}

// After the section's last value, or else after its header.
std::string InsertLine(std::string text, const toml::table& section, std::string_view line) {
  size_t last_line = section.source().begin.line;
  for (const auto& [key, node] : section) {
    // Sub-tables are skipped, as a line after them would belong to the sub-section. The end line
    // counts because a list may span several lines.
    if (!node.is_table()) last_line = std::max<size_t>(last_line, node.source().end.line);
  }
  return text.insert(OffsetOfLine(text, last_line + 1), line);
}

bool Means(const std::string& text, const toml::table& wanted) {
  try {
    return toml::parse(text) == wanted;
  } catch (const toml::parse_error&) {
    return false;
  }
}

}  // namespace

std::optional<std::string> EditText(const SettingsFile& file, PathView section,
                                    const std::optional<Assignment>& assignment) {
  toml::table wanted = file.GetRoot();
  toml::table* table = &wanted;
  std::string header;
  for (const std::string& name : section) {
    const std::string key = KeyFor(*table, name);
    // Adds an empty table only where the key is free; a plain value under that key gives null
    // here.
    table = table->emplace<toml::table>(key).first->second.as_table();
    if (!table) return std::nullopt;
    header += (header.empty() ? "" : ".") + FormatKey(key);
  }

  std::string text = file.GetText();
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  std::vector<std::string> candidates;
  std::string line;
  if (assignment) {
    const std::string key = KeyFor(*table, assignment->name);
    if ((*table)[key].is_table()) return std::nullopt;
    table->insert_or_assign(key, assignment->value);
    line = FormatKey(key) + " = " + Format(assignment->value) + '\n';
    if (const toml::node* old_value = file.FindValue(section, assignment->name)) {
      candidates.push_back(ReplaceValue(text, *old_value, assignment->value));
    } else if (const toml::table* old_section = file.FindSection(section)) {
      candidates.push_back(InsertLine(text, *old_section, line));
    }
  }
  // Layers::Write sees the unchanged text and leaves the disk alone.
  if (wanted == file.GetRoot()) return file.GetText();
  // If the section has a header already, the second one is a parse error and this candidate drops
  // out.
  candidates.push_back(text + (text.empty() ? "[" : "\n[") + header + "]\n" + line);

  // TOML has many ways to spell a table, so an edit counts only when the parser agrees with what it was meant to say.
  const auto edit =
      std::ranges::find_if(candidates, [&](const std::string& candidate) { return Means(candidate, wanted); });
  return edit != candidates.end() ? *edit : Format(wanted) + '\n';
}

}  // namespace tq::config
