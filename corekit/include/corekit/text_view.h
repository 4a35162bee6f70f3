#pragma once

#include <string>
#include <string_view>

#include "os/export.h"

class TQString;
class TQSubString;

// A parameter that takes any kind of text without copying it. A null C text and a null substring are empty.
class TQ_EXPORT TQTextView : public std::string_view {
 public:
  constexpr TQTextView(const char* text) : std::string_view(text ? text : "") {}
  constexpr TQTextView(std::string_view text) : std::string_view(text) {}
  TQTextView(const std::string& text) : std::string_view(text) {}
  TQTextView(const TQString& text);
  TQTextView(const TQSubString& text);

  // What a C function would see of it.
  constexpr std::string_view UpToNul() const { return substr(0, find('\0')); }

  // The TQString that was passed, or null for any other kind of text.
  constexpr const TQString* GetSource() const { return source_; }

 private:
  const TQString* source_ = nullptr;
};
