/*
 * Decides which file names a kind of system accepts. Only systems with short names restrict
 * anything in TQIsValidFileName, while TQCheckShortFileName applies its own stricter rule to a
 * text and tidies it in place.
 */
#include "corekit/file_name_rules.h"

#include <string_view>

#include "corekit/string.h"
#include "os/trim.h"

namespace {

constexpr int32_t kLongNameLength = 256;
constexpr int32_t kShortNameLength = 8;
constexpr int32_t kShortExtensionLength = 3;

constexpr std::string_view kRefusedInShortNames = "#{([|])}$*%!:;? ";

bool IsShortNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

SystemKind TQGetSystemKind() { return SystemKind::Workstation; }

int32_t TQGetMaxFileNameLength(SystemKind system) {
  return system == SystemKind::ShortNames || system == SystemKind::EarlyWorkstation ? kShortNameLength
                                                                                    : kLongNameLength;
}

bool TQIsValidFileName(const TQString& name, SystemKind system) {
  return system != SystemKind::ShortNames ||
         (name.GetLength() <= kShortNameLength && name.FindOneOf(kRefusedInShortNames) == TQString::kNotFound);
}

// Writes over its own input, which works because the write position never passes the character
// being read. White space is dropped, so "ab cd.txt" becomes "abcd.txt". After a failure the text
// may be partly changed.
bool TQCheckShortFileName(char* name, bool extension_allowed) {
  char* kept = name;
  int32_t room = kShortNameLength;
  for (const char c : TQTextView(name)) {
    if (tq::os::kWhiteSpace.find(c) != std::string_view::npos) continue;
    // One "." at most, and not in front. It starts a new count of three characters.
    if (c == '.' && extension_allowed && kept != name) {
      extension_allowed = false;
      room = kShortExtensionLength;
    } else if (!IsShortNameCharacter(c) || --room < 0) {
      return false;
    }
    *kept++ = c;
  }
  // Nothing was left after dropping white space.
  if (kept == name) return false;
  *kept = '\0';
  return true;
}
