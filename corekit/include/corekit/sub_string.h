#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "corekit/success.h"
#include "corekit/text_view.h"
#include "os/export.h"

// Places and windows in a TQString. Neither owns anything: the string must outlive them and must not be moved. When
// it gets shorter, they are clipped to what is left.

// A place in a string, from its first character to its end. A detached position belongs to no string.
class TQ_EXPORT TQStringPosition {
 public:
  TQStringPosition() = default;
  // The pointer is one into the string's text.
  TQStringPosition(const TQString* string, const char* at) { Set(string, at); }
  void Set(const TQString* string, const char* at);

  // The text from here on; null when detached.
  operator const char*() const;
  // NUL at the end.
  char operator*() const;

  uint16_t GetOffset() const;
  explicit operator uint16_t() const { return GetOffset(); }
  // Fails, and stays where it is, for an offset beyond the length.
  TQSuccess SetOffset(size_t offset);
  void ToStart() { offset_ = 0; }
  void ToEnd();

  // Steps stop at either end. Unusually, the postfix forms give the moved position too.
  TQStringPosition& operator++();
  TQStringPosition& operator--();
  TQStringPosition& operator++(int) { return ++*this; }
  TQStringPosition& operator--(int) { return --*this; }

  friend bool operator==(const TQStringPosition& a, const TQStringPosition& b) {
    return a.string_ == b.string_ && a.GetOffset() == b.GetOffset();
  }

 private:
  friend class TQSubString;

  const TQString* string_ = nullptr;
  uint16_t offset_ = 0;
};

// A window on a string. A null substring has no string; it is how a search says "not found".
class TQ_EXPORT TQSubString {
 public:
  TQSubString() = default;
  explicit TQSubString(const TQString& string);
  // Null when "to" lies before "from". The pointers are ones into the string's text.
  TQSubString(const TQString& string, const char* from, const char* to);
  TQSubString(const TQString& string, const TQStringPosition& from, const TQStringPosition& to);

  // Both positions must belong to the string, and be in order. Otherwise this fails and becomes null.
  TQSuccess Set(const TQStringPosition& from, const TQStringPosition& to);
  TQSuccess Set(const TQString& string, const TQStringPosition& from, const TQStringPosition& to);
  void SetNull() { *this = TQSubString(); }

  bool IsNull() const { return !string_; }
  bool IsEmpty() const { return length_ == 0; }
  uint16_t GetLength() const { return length_; }
  uint16_t GetStartOffset() const { return start_; }
  // 0 for an empty substring, wherever it lies.
  uint16_t GetEndOffset() const { return IsEmpty() ? 0 : start_ + length_; }
  TQStringPosition GetStart() const;
  // Just behind the last character.
  TQStringPosition GetEnd() const;
  std::string_view View() const;

  // Replaces the covered characters in the string itself, which therefore must not be a constant. The window keeps
  // its start and its length. Nothing happens to a null substring.
  void Replace(TQTextView text);
  // Assigning a text is Replace; assigning another substring only copies the window.
  TQSubString& operator=(const TQString& text);
  TQSubString& operator=(const char* text);

  bool IsSameText(const TQSubString& other) const { return View() == other.View(); }
  friend bool operator==(const TQSubString& a, const TQSubString& b) { return a.IsSameText(b); }

 private:
  friend class TQString;

  const TQString* string_ = nullptr;
  uint16_t start_ = 0;
  uint16_t length_ = 0;
};
