#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "corekit/string.h"
#include "utilkit/library_texts.h"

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

// The numbers in odbcdriver.strings.
enum class Text : uint16_t {
  // What the driver has to say itself, in the order of the problems below.
  NotConnected = 23100,
  AlreadyConnected,
  NoDatabaseNamed,
  SeparatorInValue,
  CursorNotOpen,
  BadArgument,
  NotSupported,
  InTransaction,
  NoMemory,
  NoSuchColumn,
  NoSuchRow,
  OutsideCodePage,
  NotANumber,
  NumberDoesNotFit,
  NotADate,
  TextTooLong,
  NulInText,
  CannotQuote,
  Unexplained,
  ArchiveFailed,
  Cancelled,
  // How a query could do without a character that the code page lacks: with a function that makes it, or without.
  ReplaceAdvice,
  CodePointOnly,

  // Where a value could not be converted, before the reason.
  InCell = 23123,
  InColumn = 23129,

  // The set-up dialog.
  NameTaken = 23130,
};

inline constexpr TQLibraryTexts<Text> kTexts{"odbcdriver"};

// What the driver has to say itself.
struct Problem {
  const char* state;
  Text text;
};

inline constexpr Problem kNotConnected{"08003", Text::NotConnected};
inline constexpr Problem kAlreadyConnected{"08002", Text::AlreadyConnected};
inline constexpr Problem kNoDatabaseNamed{"08001", Text::NoDatabaseNamed};
inline constexpr Problem kSeparatorInValue{"08001", Text::SeparatorInValue};
inline constexpr Problem kCursorNotOpen{"24000", Text::CursorNotOpen};
inline constexpr Problem kBadArgument{"HY024", Text::BadArgument};
inline constexpr Problem kNotSupported{"HYC00", Text::NotSupported};
inline constexpr Problem kInTransaction{"HY011", Text::InTransaction};
inline constexpr Problem kNoMemory{"HY001", Text::NoMemory};
inline constexpr Problem kNoSuchColumn{"07009", Text::NoSuchColumn};
inline constexpr Problem kNoSuchRow{"HY107", Text::NoSuchRow};
inline constexpr Problem kOutsideCodePage{"22021", Text::OutsideCodePage};
inline constexpr Problem kNotANumber{"22018", Text::NotANumber};
inline constexpr Problem kNumberDoesNotFit{"22003", Text::NumberDoesNotFit};
inline constexpr Problem kNotADate{"22007", Text::NotADate};
inline constexpr Problem kTextTooLong{"22001", Text::TextTooLong};
inline constexpr Problem kNulInText{"22024", Text::NulInText};
inline constexpr Problem kCannotQuote{"22025", Text::CannotQuote};
inline constexpr Problem kUnexplained{"HY000", Text::Unexplained};
inline constexpr Problem kArchiveFailed{"HY000", Text::ArchiveFailed};
inline constexpr Problem kCancelled{"HY008", Text::Cancelled};

// The detail takes the place of "%s" in the problem's text.
Diagnostic Describe(const Problem& problem, std::string_view detail = {});
[[noreturn]] void Fail(const Problem& problem, std::string_view detail = {});

inline void Require(bool condition, const Problem& problem) {
  if (!condition) Fail(problem);
}

}  // namespace tq::odbc
