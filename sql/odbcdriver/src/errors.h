#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "corekit/string.h"

namespace tq::odbc {

struct Diagnostic {
  TQString state;
  TQString text;
  int32_t number = 0;
};

using Diagnostics = std::deque<Diagnostic>;

// Thrown by whatever fails in this library. The entry points catch it, and keep the diagnostics for the caller.
struct Error {
  Diagnostics diagnostics;
};

// What the driver has to say itself.
struct Problem {
  const char* state;
  uint16_t text_id;
};

inline constexpr Problem kNotConnected{"08003", 23100};
inline constexpr Problem kAlreadyConnected{"08002", 23101};
inline constexpr Problem kNoDatabaseNamed{"08001", 23102};
inline constexpr Problem kSeparatorInValue{"08001", 23103};
inline constexpr Problem kCursorNotOpen{"24000", 23104};
inline constexpr Problem kBadArgument{"HY024", 23105};
inline constexpr Problem kNotSupported{"HYC00", 23106};
inline constexpr Problem kInTransaction{"HY011", 23107};
inline constexpr Problem kNoMemory{"HY001", 23108};
inline constexpr Problem kNoSuchColumn{"07009", 23109};
inline constexpr Problem kNoSuchRow{"HY107", 23110};
inline constexpr Problem kOutsideCodePage{"22021", 23111};
inline constexpr Problem kNotANumber{"22018", 23112};
inline constexpr Problem kNumberDoesNotFit{"22003", 23113};
inline constexpr Problem kNotADate{"22007", 23114};
inline constexpr Problem kTextTooLong{"22001", 23115};
inline constexpr Problem kNulInText{"22024", 23116};
inline constexpr Problem kCannotQuote{"22025", 23117};
inline constexpr Problem kUnexplained{"HY000", 23118};
inline constexpr Problem kArchiveFailed{"HY000", 23119};
inline constexpr Problem kCancelled{"HY008", 23120};

TQString LoadText(uint16_t id);

// The detail takes the place of "%s" in the problem's text.
Diagnostic Describe(const Problem& problem, std::string_view detail = {});
[[noreturn]] void Fail(const Problem& problem, std::string_view detail = {});

inline void Require(bool condition, const Problem& problem) {
  if (!condition) Fail(problem);
}

}  // namespace tq::odbc
