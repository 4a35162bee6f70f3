#include "corekit/config_file.h"

#include <optional>
#include <string_view>

#include "corekit/list.h"
#include "corekit/regexp.h"
#include "os/trim.h"

namespace {

// From the outermost to the innermost. The walk over the items of one level ends at the first line of an outer one.
enum class Level { Section, Label, Field };

struct Syntax {
  Level level;
  std::string_view opener;
  char closer;
  // What a search puts around the name. In a pattern, parentheses are plain characters.
  const char* pattern_prefix;
  const char* pattern_suffix;
};

constexpr Syntax kSection{Level::Section, "[", ']', "^[ \t]*[[][ \t]*", "[ \t]*\\x5d"};
constexpr Syntax kLabel{Level::Label, "(", ')', "^[ \t]*([ \t]*", "[ \t]*)"};
constexpr Syntax kField{Level::Field, "", '=', "^[ \t]*", "[ \t]*=[ \t]*"};

std::string_view TrimBlanks(std::string_view text) { return tq::os::Trim(text, " \t"); }

Level LevelOf(const TQString& line) {
  const std::string_view text = TrimBlanks(line.View());
  return text.starts_with(kSection.opener) ? Level::Section
         : text.starts_with(kLabel.opener) ? Level::Label
                                           : Level::Field;
}

// Empty when the line is not such an item, or not a complete one.
std::string_view NameIn(const TQString& line, const Syntax& syntax) {
  if (LevelOf(line) != syntax.level) return {};
  const std::string_view rest = TrimBlanks(line.View()).substr(syntax.opener.size());
  const size_t end = rest.find(syntax.closer);
  return end == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(0, end));
}

bool ReadPastComments(TQTextFile& file, TQString& line) {
  while (file.ReadString(line).IsSuccess()) {
    if (!line.View().starts_with(';')) return true;
  }
  return false;
}

bool ReadWithin(TQTextFile& file, Level level, TQString& line) {
  return ReadPastComments(file, line) && LevelOf(line) >= level;
}

// Gives what follows the item on its line.
std::optional<TQString> Seek(TQTextFile& file, const Syntax& syntax, const TQString& name) {
  const TQRegExp pattern(syntax.pattern_prefix + name + syntax.pattern_suffix);
  for (TQString line; ReadPastComments(file, line);) {
    // Every prefix is anchored, so a match's length is also where it ends.
    if (const auto match = pattern.Match(line.View())) return line.Mid(match->size());
    if (LevelOf(line) < syntax.level) break;
  }
  return std::nullopt;
}

TQSuccess ListNames(TQTextFile& file, const Syntax& syntax, TQListTQString& names) {
  for (TQString line; ReadWithin(file, syntax.level, line);) {
    const std::string_view name = NameIn(line, syntax);
    if (!name.empty()) names.AddTail(TQString(name));
  }
  return TQSuccess::Ok();
}

}  // namespace

TQConfigFile::TQConfigFile(TQFile* file, uint16_t buffer_size) : TQTextFile(file, buffer_size) { Rewind(); }

TQSuccess TQConfigFile::SeekSection(const TQString& section, bool rewind) {
  if (rewind) Rewind();
  return TQSuccess::If(Seek(*this, kSection, section).has_value());
}

TQSuccess TQConfigFile::SeekSectionLabel(const TQString& section, const TQString& label, bool rewind) {
  return SeekSection(section, rewind).IsSuccess() ? SeekLabel(label) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::SeekLabel(const TQString& label) {
  return TQSuccess::If(Seek(*this, kLabel, label).has_value());
}

TQSuccess TQConfigFile::GetFieldValue(const TQString& section, const TQString& label, const TQString& field,
                                      TQString& value, bool rewind) {
  return SeekSectionLabel(section, label, rewind).IsSuccess() ? GetValue(field, value) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetFieldValue(const TQString& section, const TQString& field, TQString& value, bool rewind) {
  return SeekSection(section, rewind).IsSuccess() ? GetValue(field, value) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetValue(const TQString& label, const TQString& field, TQString& value) {
  return SeekLabel(label).IsSuccess() ? GetValue(field, value) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetValue(const TQString& field, TQString& value) {
  const std::optional<TQString> found = Seek(*this, kField, field);
  if (found) value = *found;
  return TQSuccess::If(found.has_value());
}

TQSuccess TQConfigFile::GetSectionList(TQListTQString& names, bool rewind) {
  if (rewind) Rewind();
  return ListNames(*this, kSection, names);
}

TQSuccess TQConfigFile::GetLabelList(const TQString& section, TQListTQString& names, bool rewind) {
  return SeekSection(section, rewind).IsSuccess() ? ListNames(*this, kLabel, names) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetFieldList(const TQString& section, const TQString& label, TQListTQString& names,
                                     bool rewind) {
  return SeekSectionLabel(section, label, rewind).IsSuccess() ? ListNames(*this, kField, names) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetFieldList(const TQString& section, TQListTQString& names, bool rewind) {
  return SeekSection(section, rewind).IsSuccess() ? ListNames(*this, kField, names) : TQSuccess::Failure();
}

TQSuccess TQConfigFile::GetBlockLines(const TQString& section, const TQString& label, TQListTQString& lines,
                                      bool rewind) {
  if (!SeekSectionLabel(section, label, rewind)) return TQSuccess::Failure();
  for (TQString line; ReadWithin(*this, Level::Field, line);) {
    if (!line.IsEmpty()) lines.AddTail(line);
  }
  return TQSuccess::Ok();
}
