/*
 * Reads an .ini file once, in the constructor, and keeps the pairs of the wanted section in file
 * order; lookups then search that list without touching the file again.
 */
#include "time/profile_section.h"

#include <string_view>

#include "corekit/number_text.h"
#include "os/file_system.h"
#include "os/lines.h"
#include "os/trim.h"

namespace tq {
namespace {

std::string_view Trimmed(std::string_view text) { return os::Trim(text, " \t\r"); }

// The size check leaves a lone quotation mark as it is.
std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

ProfileSection::ProfileSection(const std::string& path, const char* section) {
  const auto [text, error] = os::ReadWholeFile(path);
  // What a failing disk gives is no part of the file.
  failed_ = error && error != std::errc::no_such_file_or_directory;
  bool in_section = false;
  os::ForEachLine(text, [&](std::string_view whole_line) {
    const std::string_view line = Trimmed(whole_line);
    // Every header decides afresh, so a section that appears twice is gathered from both places.
    // Without a "]" the rest of the line is the name.
    if (line.starts_with('[')) {
      in_section = TQString(section).CompareNoCase(Trimmed(line.substr(1, line.find(']') - 1))) == 0;
    } else if (const size_t sign = line.find('='); in_section && sign != std::string_view::npos) {
      // The first "=" splits the line, so a value may contain more of them. Blanks inside the
      // quotes survive, because trimming comes first.
      entries_.emplace_back(Trimmed(line.substr(0, sign)), Unquoted(Trimmed(line.substr(sign + 1))));
    }
  });
}

TQString ProfileSection::GetText(const TQString& key, const char* fallback) const {
  for (const auto& [name, value] : entries_) {
    if (name.CompareNoCase(key) == 0) return value;
  }
  // A key that is present with an empty value gives the empty text, not the fallback.
  return fallback;
}

int32_t ProfileSection::GetNumber(const TQString& key, const char* fallback) const {
  return TQAtol(GetText(key, fallback));
}

}  // namespace tq
