#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "os/export.h"

// The kernel's own small pattern language, over single bytes:
//
//   .  any character     [a-z] [^a-z]  a class     * + ?  repeat what precedes     ^ $  anchors, when first and last
//   \b \e \f \n \r \s \t \x41 \101 \^A  escapes; before anything else, a backslash makes it a literal
//
// It has habits that callers and their files rely on. "(", ")" and "|" are literals. ".*" and ".+" stop at the first
// place where the rest matches. "?" never gives its character back. A range adds what lies above its smaller end, so
// z-a is b to z. A match starts on a character, so "$" and "a.*$" do not match "ab"; the exceptions are a lone
// "[...]*$", and anchors alone on an empty text.

enum class TQCompileResult : uint16_t {
  Compiled = 0,
  NoPattern = 1,  // empty, or begins with a repetition
  NoTable = 2,
  BadPattern = 3,  // too long, an open class, or a misplaced repetition
};

// Compiles into a table of the given number of entries.
TQ_EXPORT TQCompileResult TQCompileExpression(const char* pattern, uint16_t* table, size_t size);

// The end of the leftmost match of a compiled table, or null. Where it starts goes to match_start, unless that is null.
TQ_EXPORT const char* TQMatchExpression(const char* text, size_t length, const uint16_t* table,
                                        const char** match_start);

// A compiled pattern. One that did not compile matches nothing. Several threads may match with it at once.
class TQ_EXPORT TQRegExp {
 public:
  enum class Status : uint16_t { Compiled = 0, NoTable = 1, BadPattern = 2, NoPattern = 3 };

  explicit TQRegExp(const char* pattern) { Compile(pattern); }

  TQCompileResult Compile(const char* pattern);
  Status GetStatus() const { return status_; }

  // The leftmost match, as a part of the text.
  std::optional<std::string_view> Match(std::string_view text) const;

 private:
  static constexpr size_t kTableSize = 256;

  std::array<uint16_t, kTableSize> table_{};
  Status status_ = Status::NoPattern;
};
