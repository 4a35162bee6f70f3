#include "corekit/sub_string.h"

#include <algorithm>
#include <string>

#include "corekit/string.h"

void TQStringPosition::Set(const TQString* string, const char* at) {
  string_ = string;
  offset_ = string && at ? std::clamp<ptrdiff_t>(at - string->View().data(), 0, string->GetLength()) : 0;
}

TQStringPosition::operator const char*() const { return string_ ? string_->View().data() + GetOffset() : nullptr; }

char TQStringPosition::operator*() const { return string_ ? string_->GetAt(offset_) : '\0'; }

uint16_t TQStringPosition::GetOffset() const { return string_ ? std::min(offset_, string_->GetLength()) : 0; }

TQSuccess TQStringPosition::SetOffset(size_t offset) {
  if (!string_ || offset > string_->GetLength()) return TQSuccess::Failure();
  offset_ = static_cast<uint16_t>(offset);
  return TQSuccess::Ok();
}

void TQStringPosition::ToEnd() {
  if (string_) offset_ = string_->GetLength();
}

TQStringPosition& TQStringPosition::operator++() {
  SetOffset(GetOffset() + 1);
  return *this;
}

TQStringPosition& TQStringPosition::operator--() {
  if (GetOffset() > 0) offset_ = GetOffset() - 1;
  return *this;
}

TQSubString::TQSubString(const TQString& string) : string_(&string), length_(string.GetLength()) {}

TQSubString::TQSubString(const TQString& string, const char* from, const char* to) {
  if (from && to) Set(string, {&string, from}, {&string, to});
}

TQSubString::TQSubString(const TQString& string, const TQStringPosition& from, const TQStringPosition& to) {
  // A position in a copy of the string will do.
  if (!from.string_ || !to.string_) return;
  const char* text = string;
  const auto in_string = [&](const TQStringPosition& at) {
    return text + std::min(at.GetOffset(), string.GetLength());
  };
  *this = TQSubString(string, in_string(from), in_string(to));
}

TQSuccess TQSubString::Set(const TQStringPosition& from, const TQStringPosition& to) {
  return string_ ? Set(*string_, from, to) : TQSuccess::Failure();
}

TQSuccess TQSubString::Set(const TQString& string, const TQStringPosition& from, const TQStringPosition& to) {
  SetNull();
  if (from.string_ != &string || to.string_ != &string || to.GetOffset() < from.GetOffset()) {
    return TQSuccess::Failure();
  }
  *this = string.GetMid(from.GetOffset(), to.GetOffset() - from.GetOffset());
  return TQSuccess::Ok();
}

TQStringPosition TQSubString::GetStart() const { return {string_, View().data()}; }

TQStringPosition TQSubString::GetEnd() const {
  const std::string_view covered = View();
  return {string_, covered.data() + covered.size()};
}

std::string_view TQSubString::View() const {
  return string_ ? string_->View().substr(std::min(start_, string_->GetLength()), length_) : "";
}

void TQSubString::Replace(TQTextView text) {
  if (IsNull()) return;
  std::string replaced(string_->View());
  replaced.replace(GetStart().GetOffset(), length_, text.substr(0, TQString::kMaxLength));
  // Constant strings can be searched too, which is why the window holds its string as one.
  const_cast<TQString&>(*string_) = replaced;
}

TQSubString& TQSubString::operator=(const TQString& text) {
  Replace(text);
  return *this;
}

TQSubString& TQSubString::operator=(const char* text) {
  Replace(text);
  return *this;
}

TQSubString TQString::GetMid(size_t start, size_t count) const {
  TQSubString part(*this);
  part.start_ = std::min<size_t>(start, GetLength());
  part.length_ = std::min<size_t>(count, GetLength() - part.start_);
  return part;
}
