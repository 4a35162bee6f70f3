/*
 * Reads a sectioned text file in one pass into a tree of blocks: the root holds the [sections], a
 * section its (labels), and both of these hold name=value fields. Lookups then go through the
 * names in file order, matching each against a pattern, without touching the file again.
 */
#include "indexed_file.h"

#include <algorithm>
#include <memory>

#include "corekit/file_manager.h"
#include "corekit/regexp.h"
#include "corekit/text_file.h"
#include "text.h"

namespace tq {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& items, const TQString& pattern) {
  // A literal closes the pattern, because "$" does not match behind a repetition.
  const TQRegExp whole_name('^' + pattern + '=');
  // The names get the same closing '=', so the pattern SQL finds "SQL=" but not "SQL Syntax=".
  const auto found = std::ranges::find_if(
      items, [&](const Named& item) { return !item.name.IsEmpty() && whole_name.Match((item.name + '=').View()); });
  return found == items.end() ? nullptr : &*found;
}

// A header that is never closed has no name, but still ends the block before it.
Block& AddPart(Block& parent, std::string_view header, char closer) {
  const size_t end = header.find(closer);
  Block& part = parent.parts.emplace_back();
  if (end != std::string_view::npos) part.name = Trimmed(header.substr(1, end - 1));
  return part;
}

void AddField(Block& block, std::string_view line) {
  const auto [name, value] = SplitAt(line, '=');
  // A line without '=' or without a name is dropped.
  if (value && !name.empty()) block.fields.push_back({TQString(Trimmed(name)), TQString(TrimmedLeft(*value))});
}

}  // namespace

const Block& Block::Part(const TQString& pattern) const {
  // One static block serves all misses, so the reference stays valid and chained calls to Part and
  // Find need no check.
  static const Block kNone;
  const Block* part = FindNamed(parts, pattern);
  return part ? *part : kNone;
}

std::optional<TQString> Block::Find(const TQString& pattern) const {
  const Field* field = FindNamed(fields, pattern);
  return field ? std::optional(field->value) : std::nullopt;
}

Block IndexFile(TQTextFile& file) {
  Block root;
  Block* section = &root.parts.emplace_back();  // for what precedes the first header
  Block* current = section;
  file.Rewind();
  for (TQString line; file.ReadString(line).IsSuccess();) {
    const std::string_view text = TrimmedLeft(line.View());
    if (text.starts_with('[')) {
      // Adding a part may move its siblings in the vector, so both pointers are set anew here. A
      // new label moves only labels, and section stays valid.
      current = section = &AddPart(root, text, ']');
    } else if (text.starts_with('(')) {
      current = &AddPart(*section, text, ')');
    } else if (!line.View().starts_with(';')) {
      AddField(*current, text);
    }
  }
  return root;
}

Block IndexFile(TQFile& file) {
  TQTextFile text(&file, kReadBufferSize);
  return IndexFile(text);
}

std::optional<Block> IndexDriverData(DirectoryId directory, const TQString& base_name) {
  const std::unique_ptr<TQFile> file(TQFileManager().CreateReadFile(directory, base_name, FileKind::DriverData));
  if (!file || !file->Open()) return std::nullopt;
  return IndexFile(*file);
}

}  // namespace tq
