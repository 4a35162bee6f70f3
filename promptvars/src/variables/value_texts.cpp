/*
 * Trims, splits and unquotes the texts from which variables get their names and values.
 */
#include "variables/value_texts.h"

#include <algorithm>

#include "os/trim.h"

namespace tq {

std::string_view TrimBlanks(std::string_view text) { return os::Trim(text, kBlanks); }

TQString TrimName(TQString name) {
  name.Trim();
  return name;
}

// Blanks at the two outer ends stay: " a ; b " gives " a" and "b ". A text without a separator,
// even an empty one, gives one part.
std::vector<std::string_view> SplitValues(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t end = text.find(kValueSeparator); end != text.npos; end = text.find(kValueSeparator)) {
    parts.push_back(os::TrimRight(text.substr(0, end), kBlanks));
    text = os::TrimLeft(text.substr(end + 1), kBlanks);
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
