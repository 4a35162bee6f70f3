/*
 * Reads numbered texts from a UTF-8 file into a table in the code page, and shares each table
 * among those who ask for the same path. A file is parsed line by line, and the first faulty line
 * rejects it as a whole. A list of weak references, guarded by one mutex, lets a later load reuse
 * a table that is still held and lets a number be looked up across all of them.
 */
#include "os/string_table.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <utility>
#include <vector>

#include "os/code_page.h"
#include "os/file_system.h"
#include "os/trim.h"

namespace tq::os {
namespace {

using Texts = std::map<uint16_t, std::string>;

// The reference is weak, so a table lives as long as somebody outside the list holds it.
struct LoadedTable {
  std::string path;
  std::weak_ptr<const StringTable> table;
};

std::mutex loaded_mutex;
// The latest first.
constinit std::vector<LoadedTable> loaded_tables;

std::string_view TrimBlanks(std::string_view text) { return Trim(text, " \t\r"); }

std::optional<std::string> Unescape(std::string_view text) {
  constexpr std::string_view kEscapes = "nrt\"\\";
  constexpr std::string_view kMeanings = "\n\r\t\"\\";
  // Quotes keep blanks at the ends of a text, which the caller trims before this step. A single
  // quote character is no pair and stays.
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    // A backslash at the very end has nothing to escape and counts as unknown, too.
    const size_t escape = ++i < text.size() ? kEscapes.find(text[i]) : std::string_view::npos;
    if (escape == std::string_view::npos) return std::nullopt;
    plain += kMeanings[escape];
  }
  return plain;
}

// What is wrong with the line, or null.
const char* ParseLine(std::string_view line, Texts& texts) {
  line = TrimBlanks(line);
  if (line.empty() || line.starts_with('#')) return nullptr;

  uint16_t id = 0;
  // The type of the number sets its range: 65536 is an error here, as is a sign. After an error
  // the end still points into the line, so the next step may cut there.
  const auto [id_end, error] = std::from_chars(line.data(), line.data() + line.size(), id);
  line = TrimBlanks(line.substr(id_end - line.data()));
  if (error != std::errc() || !line.starts_with('=')) return "expected a number up to 65535 and '='";

  const auto utf8 = Unescape(TrimBlanks(line.substr(1)));
  if (!utf8) return "unknown escape";
  CodePageText converted = FromUtf8(*utf8);
  if (!converted.IsComplete()) return "a character is not in code page 1252";
  // The first text under a number stays in place, and emplace reports the second.
  return texts.emplace(id, std::move(converted.text)).second ? nullptr : "the number is used twice";
}

// What is wrong with the file, or nothing.
std::optional<std::string> ParseFile(const std::string& path, Texts& texts) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const auto [bytes, error] = ReadWholeFile(path);
  if (error) return path + ": cannot be read: " + error.message();
  std::string_view rest = bytes;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  for (int number = 1; !rest.empty(); ++number) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may lack its line feed: for "2=b" the line has 3 characters, and removing 4
    // would go past the end.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (const char* problem = ParseLine(line, texts)) return path + ':' + std::to_string(number) + ": " + problem;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const StringTable> StringTable::Load(const std::string& path, std::string* problem) {
  // Held while the file is parsed, so that two threads asking for the same path get the same
  // table.
  const std::lock_guard lock(loaded_mutex);
  std::erase_if(loaded_tables, [](const LoadedTable& loaded) { return loaded.table.expired(); });
  for (const LoadedTable& loaded : loaded_tables) {
    // Holders let go of a table without the mutex, so it may still expire after the clean-up
    // above.
    if (auto table = loaded.table.lock(); table && loaded.path == path) return table;
  }

  const auto table = std::make_shared<StringTable>();
  if (const auto fault = ParseFile(path, table->texts_)) {
    if (problem) *problem = *fault;
    return nullptr;
  }
  loaded_tables.insert(loaded_tables.begin(), {path, table});
  return table;
}

// The table loaded last wins when several have the number. The result is a copy and outlives the
// table.
std::optional<std::string> StringTable::FindInAny(uint16_t id) {
  const std::lock_guard lock(loaded_mutex);
  for (const LoadedTable& loaded : loaded_tables) {
    const auto table = loaded.table.lock();
    if (auto text = table ? table->Find(id) : std::nullopt) return text;
  }
  return std::nullopt;
}

std::optional<std::string> StringTable::Find(uint16_t id) const {
  const auto found = texts_.find(id);
  if (found == texts_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tq::os
