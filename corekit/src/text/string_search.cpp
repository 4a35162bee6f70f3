// TQString's searches.

#include <algorithm>

#include "corekit/regexp.h"
#include "corekit/string.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

int32_t ToIndex(size_t offset) { return offset == kNone ? TQString::kNotFound : static_cast<int32_t>(offset); }

size_t FindNonEmpty(std::string_view text, std::string_view sought, size_t from) {
  return sought.empty() ? kNone : text.find(sought, from);
}

// The text from a position on, which may be one in a copy of the string.
std::string_view Rest(const TQString& string, const TQStringPosition& from) {
  return string.GetMid(from.GetOffset()).View();
}

bool IsDetached(const TQStringPosition& position) { return position == TQStringPosition(); }

bool MoveTo(const TQSubString& found, const TQString& string, TQStringPosition& position) {
  position = found.IsNull() ? string.GetEnd() : found.GetStart();
  return !found.IsNull();
}

}  // namespace

int32_t TQString::Find(char c) const { return ToIndex(View().find(c)); }
int32_t TQString::ReverseFind(char c) const { return ToIndex(View().rfind(c)); }
int32_t TQString::Find(TQTextView text) const { return ToIndex(TQTextView(Text()).find(text.UpToNul())); }

int32_t TQString::FindOneOf(TQTextView characters) const {
  return ToIndex(TQTextView(Text()).find_first_of(characters.UpToNul()));
}

TQSubString TQString::FindFrom(const TQStringPosition& from, TQTextView text) const {
  const size_t at = IsDetached(from) ? kNone : FindNonEmpty(View(), text, from.GetOffset());
  return at == kNone ? TQSubString() : GetMid(at, text.size());
}

TQSubString TQString::FindFrom(const TQStringPosition& from, const TQRegExp& pattern) const {
  const auto match = IsDetached(from) ? std::nullopt : pattern.Match(Rest(*this, from));
  return match ? GetMid(match->data() - Text(), match->size()) : TQSubString();
}

bool TQString::SeekChar(TQStringPosition& position, char c) const {
  return MoveTo(FindFrom(position, std::string_view(&c, 1)), *this, position);
}

bool TQString::SeekText(TQStringPosition& position, TQTextView text) const {
  const std::string_view rest = TQTextView(Rest(*this, position)).UpToNul();
  const size_t at = IsDetached(position) || rest.empty() || IsItself(text) ? kNone : rest.find(text.UpToNul());
  return MoveTo(at == kNone ? TQSubString() : GetMid(position.GetOffset() + at), *this, position);
}

bool TQString::SeekText(TQStringPosition& position, const TQSubString& text) const {
  return MoveTo(FindFrom(position, text), *this, position);
}

bool TQString::SeekMatch(TQStringPosition& position, const TQRegExp& pattern) const {
  return MoveTo(position == GetEnd() ? TQSubString() : FindFrom(position, pattern), *this, position);
}

uint16_t TQString::AdvanceIndex(uint16_t& index, size_t count) const {
  SetIndex(index, index + std::min<size_t>(count, kMaxLength));
  return index;
}

uint16_t TQString::SetIndex(uint16_t& index, size_t position) const {
  index = std::min<size_t>(position, GetLength());
  return GetLength();
}

int32_t TQString::FindFromIndex(uint16_t& index, TQTextView text) const {
  ClampIndex(index);
  const size_t at = IsItself(text) ? kNone : FindNonEmpty(View(), text, index);
  if (at != kNone) SetIndex(index, at);
  return ToIndex(at);
}

int32_t TQString::FindNextFromIndex(uint16_t& index, TQTextView text) const {
  const size_t at = FindNonEmpty(View(), text, index);
  SetIndex(index, at == kNone ? GetLength() : at + 1);
  return ToIndex(at);
}
