#pragma once

#include <string_view>

#include "corekit/array.h"
#include "utilkit/format.h"
#include "utilkit/locale.h"

// The families of item codes, and how the settings spell them.
namespace tq {

constexpr bool IsBetween(FormatCode code, FormatCode first, FormatCode last) { return code >= first && code <= last; }
constexpr bool IsKnown(FormatCode code) { return IsBetween(code, FormatCode::AmPm, FormatCode::Nothing); }
constexpr bool IsHour(FormatCode code) { return IsBetween(code, FormatCode::PaddedHour24, FormatCode::Hour12); }
constexpr bool IsExponent(FormatCode code) {
  return IsBetween(code, FormatCode::SignedExponent, FormatCode::LowerExponent);
}
constexpr bool IsBlank(FormatCode code) { return code == FormatCode::Space || code == FormatCode::Tab; }

constexpr FormatCode To12Hours(FormatCode code) {
  return code == FormatCode::PaddedHour24 ? FormatCode::PaddedHour12
         : code == FormatCode::Hour24     ? FormatCode::Hour12
                                          : code;
}

class CodePatterns {
 public:
  explicit CodePatterns(const TQLocale& settings) : patterns_(*settings.GetCodePatterns()) {}

  // Empty for a number that is no code.
  std::string_view operator[](FormatCode code) const {
    return IsKnown(code) ? patterns_[static_cast<int32_t>(code)].View() : std::string_view();
  }

  // What an item means within a number. Where "." divides dates and thousands alike, the compiler takes it for the
  // date separator, and only here does it turn out to be the other.
  FormatCode ToNumberCode(FormatCode code) const {
    if (IsBetween(code, FormatCode::Sign, FormatCode::Tab) || (*this)[code].empty()) return code;
    for (auto i = static_cast<int32_t>(FormatCode::Sign); i <= static_cast<int32_t>(FormatCode::Tab); ++i) {
      if (patterns_[i] == (*this)[code]) return static_cast<FormatCode>(i);
    }
    return code;
  }

 private:
  const TQArrayTQString& patterns_;
};

}  // namespace tq
