/*
 * Trims blanks and splits value texts into views of the caller's text, which must outlive them.
 */
#include "variables/value_texts.h"

#include <algorithm>

namespace tq {
namespace {

std::string_view TrimFront(std::string_view text) {
  // A text of blanks alone gives npos, which min turns into the size, so substr returns an empty
  // view instead of throwing.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// Without a non-blank, npos + 1 wraps to 0 and the result is empty.
std::string_view TrimBack(std::string_view text) { return text.substr(0, text.find_last_not_of(kBlanks) + 1); }

}  // namespace

std::string_view TrimBlanks(std::string_view text) { return TrimBack(TrimFront(text)); }

TQString TrimName(TQString name) {
  name.Trim();
  return name;
}

std::vector<std::string_view> SplitValues(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t end = text.find(kValueSeparator); end != text.npos; end = text.find(kValueSeparator)) {
    parts.push_back(TrimBack(text.substr(0, end)));
    text = TrimFront(text.substr(end + 1));
  }
  parts.push_back(text);
  return parts;
}

TQString Undouble(std::string_view inside) {
  TQString text(inside);
  text.Replace("''", "'");
  return text;
}

}  // namespace tq
