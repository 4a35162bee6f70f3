#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "corekit/first.h"

class TQString;

// An 8-bit character set, as charset.dat holds it.
struct TQCharsetRecord {
  static constexpr size_t kByteCount = 256;

  bool operator==(const TQCharsetRecord&) const = default;

  // The character that each byte stands for.
  std::array<uint16_t, kByteCount> codes;
  // Its low byte stands in for characters that the set lacks.
  uint16_t replacement;
};

// Translates a text byte by byte.
class TQ_EXPORT TQCharsetTable : public TQFirst {
 public:
  static constexpr int32_t kNoId = -1;

  // Changes nothing.
  TQCharsetTable();
  // Gives each source byte the target byte of the same character. Characters that the target lacks take, in order, the
  // target's bytes that nothing else needs, so that no two bytes merge. Without both records it changes nothing.
  TQCharsetTable(const TQCharsetRecord* source, const TQCharsetRecord* target, int32_t id = kNoId);

  int32_t GetId() const { return id_; }
  uint8_t GetAt(uint8_t byte) const { return static_cast<uint8_t>(entries_[byte]); }
  void SetAt(uint8_t byte, uint8_t value) { entries_[byte] = static_cast<char>(value); }
  // The 256 entries and a zero.
  const char* GetTable() const { return entries_.data(); }

  // The two may be the same string.
  void Convert(TQString& out, const TQString& in) const;

 private:
  std::array<char, TQCharsetRecord::kByteCount + 1> entries_{};
  int32_t id_ = kNoId;
};

// Null unless the library is started. They change a to z and A to Z; the upper-case table also makes plain capitals of
// the five commonest accented letters of French. A setter leaves the table that it replaces to the caller.
TQ_EXPORT TQCharsetTable* TQGetUpperCaseTable();
TQ_EXPORT TQCharsetTable* TQGetLowerCaseTable();
TQ_EXPORT void TQSetUpperCaseTable(TQCharsetTable* table);
TQ_EXPORT void TQSetLowerCaseTable(TQCharsetTable* table);
