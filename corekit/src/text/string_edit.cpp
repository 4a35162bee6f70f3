// TQString's edits.

#include <algorithm>
#include <span>
#include <string>

#include "corekit/c_string.h"
#include "corekit/regexp.h"
#include "corekit/string.h"
#include "os/code_page.h"
#include "os/trim.h"

namespace {

std::span<char> Characters(TQString& string) { return {string.GetBuffer(0), string.GetLength()}; }

// Replaces what "find" gives for the text that is still to be searched, until it gives nothing.
void ReplaceEach(TQString& string, const auto& find, std::string_view with) {
  std::string_view rest = string.View();
  std::optional<std::string_view> match = find(rest);
  if (!match) return;

  std::string replaced;
  for (; match && replaced.size() < TQString::kMaxLength; match = find(rest)) {
    const size_t start = match->data() - rest.data();
    replaced.append(rest, 0, start).append(with);
    rest.remove_prefix(start + match->size());
    if (!match->empty()) continue;
    // An empty match would be found again in the same place.
    if (rest.empty()) break;
    replaced += rest[0];
    rest.remove_prefix(1);
  }
  string = replaced.append(rest);
}

void ReplaceLiteral(TQString& string, std::string_view what, std::string_view with) {
  const auto find = [what](std::string_view text) -> std::optional<std::string_view> {
    const size_t at = text.find(what);
    if (at == text.npos) return std::nullopt;
    return text.substr(at, what.size());
  };
  if (!what.empty()) ReplaceEach(string, find, with);
}

enum class Side { Left, Right };

std::string Pad(Side side, std::string_view text, size_t width, std::string_view fill) {
  width = std::min<size_t>(width, TQString::kMaxLength);
  text = text.substr(0, width);
  if (fill.empty()) fill = " ";
  std::string padded(width - text.size(), '\0');
  for (size_t i = 0; i < padded.size(); ++i) padded[i] = fill[i % fill.size()];
  return padded.insert(side == Side::Left ? padded.size() : 0, text);
}

}  // namespace

// The object, or a pointer to its own text; a copy that happens to share the block is another string.
bool TQString::IsItself(TQTextView text) const {
  if (text.GetSource()) return text.GetSource() == this;
  return text.data() == Text() && text.size() == GetLength() && !IsShared();
}

void TQString::Insert(TQTextView text, size_t position, size_t count) {
  if (position <= GetLength()) GetMid(position, 0).Replace(text.substr(0, count));
}

TQString& TQString::operator-=(TQTextView text) {
  ReplaceLiteral(*this, text, "");
  return *this;
}

void TQString::Replace(TQTextView what, TQTextView with) {
  if (!IsItself(what) && !IsItself(with)) ReplaceLiteral(*this, what, with);
}

void TQString::ReplaceMatches(TQTextView pattern, TQTextView with) {
  const TQRegExp compiled(std::string(pattern).c_str());
  const auto find = [&compiled](std::string_view text) { return compiled.Match(text); };
  ReplaceEach(*this, find, with);
}

void TQString::ReplaceInPlace(TQTextView what, TQTextView with) {
  if (IsItself(what) || IsItself(with)) return;
  std::string overwritten(what);
  with.copy(overwritten.data(), overwritten.size());
  ReplaceLiteral(*this, what, overwritten);
}

void TQString::ReplaceChar(char from, char to) {
  if (from != '\0' && to != '\0') std::ranges::replace(Characters(*this), from, to);
}

void TQString::MakeUpper() {
  for (char& c : Characters(*this)) c = tq::os::ToUpper(c);
}

void TQString::MakeLower() {
  for (char& c : Characters(*this)) c = tq::os::ToLower(c);
}

void TQString::MakeCapitalized() {
  char previous = ' ';
  for (char& c : Characters(*this)) {
    if (previous == ' ') c = MakeCharUpper(c);
    previous = c;
  }
}

void TQString::Trim() {
  const std::string_view trimmed = tq::os::Trim(View(), " ");
  if (trimmed.size() < GetLength()) *this = trimmed;
}

void TQString::LeftPad(TQTextView text, size_t width, TQTextView fill) { *this = Pad(Side::Left, text, width, fill); }
void TQString::RightPad(TQTextView text, size_t width, TQTextView fill) { *this = Pad(Side::Right, text, width, fill); }

void TQString::LeftPad(const TQSubString& text, size_t width, TQTextView fill) {
  if (!text.IsEmpty()) LeftPad(text.View(), width, fill);
}

void TQString::RightPad(const TQSubString& text, size_t width, TQTextView fill) {
  if (!text.IsEmpty()) RightPad(text.View(), width, fill);
}
