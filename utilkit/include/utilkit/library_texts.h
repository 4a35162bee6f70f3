#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "corekit/string.h"
#include "utilkit/resource_string.h"

// The numbered texts that a library ships as data/language/<library>.strings, named by an enumeration of its own. A
// text is found as TQLoadResourceString finds it: in the components that are loaded, the latest first, else in the
// library's own file. A missing text is empty. Windows take theirs as std::string, in the same code page. Any thread
// may use it.
//
//   enum class Text : uint16_t { Title = 15400, NotFound };
//   inline constexpr TQLibraryTexts<Text> kTexts{"valuelist"};
//   kTexts.Format(Text::NotFound, name);
template <class Id>
requires std::is_same_v<std::underlying_type_t<Id>, uint16_t>
class TQLibraryTexts {
 public:
  explicit constexpr TQLibraryTexts(const char* library) : library_(library) {}

  TQString Load(Id id) const { return TQLoadResourceString(static_cast<uint16_t>(id), library_); }
  // The text as the format of TQString::Sprintf, filled with the arguments.
  TQString Format(Id id, const auto&... arguments) const {
    TQString text;
    text.Sprintf(Load(id), arguments...);
    return text;
  }

  std::string LoadForWindow(Id id) const { return std::string(Load(id).View()); }
  std::string FormatForWindow(Id id, const auto&... arguments) const {
    return std::string(Format(id, arguments...).View());
  }

 private:
  const char* library_;
};
