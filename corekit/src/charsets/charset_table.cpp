/*
 * Maps the 256 bytes of one character set to those of another. The constructor starts from the
 * identity, matches bytes whose codes are equal in both records, and then hands the target bytes
 * left over to the source bytes without a match. Convert applies the finished table to a string.
 */
#include "corekit/charset_table.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "corekit/string.h"
#include "corekit/trace.h"

namespace {

constexpr size_t kByteCount = TQCharsetRecord::kByteCount;

// Searches round from `start`, which decides the match where the set holds a code more than once.
std::optional<uint8_t> FindCode(const TQCharsetRecord& record, uint16_t code, uint8_t start) {
  for (size_t step = 0; step < kByteCount; ++step) {
    // The cast wraps past 255: from a start of 250, the step of 6 looks at byte 0.
    const auto byte = static_cast<uint8_t>(start + step);
    if (record.codes[byte] == code) return byte;
  }
  return std::nullopt;
}

}  // namespace

TQCharsetTable::TQCharsetTable() {
  for (size_t byte = 0; byte < kByteCount; ++byte) entries_[byte] = static_cast<char>(byte);
}

TQCharsetTable::TQCharsetTable(const TQCharsetRecord* source, const TQCharsetRecord* target, int32_t id)
    : TQCharsetTable() {
  id_ = id;
  if (!source || !target) {
    kTQFaultTrace.Trace("Invalid Parameters in TQCharsetTable constructor!\n");
    return;
  }

  std::bitset<kByteCount> used;
  std::vector<uint8_t> unmatched;
  uint8_t last_match = 0;
  for (size_t byte = 0; byte < kByteCount; ++byte) {
    if (const auto match = FindCode(*target, source->codes[byte], last_match)) {
      // The next search begins at this match, so a code held twice resolves to the nearest one
      // going round from here.
      last_match = *match;
      used.set(*match);
      entries_[byte] = static_cast<char>(*match);
    } else {
      unmatched.push_back(static_cast<uint8_t>(byte));
      entries_[byte] = static_cast<char>(target->replacement);
    }
  }

  // Pairs both lists in rising order: if 0x80 and 0x81 found no match and 0x90 and 0xA0 are
  // unused, 0x80 becomes 0x90 and 0x81 becomes 0xA0.
  auto next = unmatched.begin();
  for (size_t spare = 0; spare < kByteCount && next != unmatched.end(); ++spare) {
    if (!used[spare]) entries_[*next++] = static_cast<char>(spare);
  }
}

void TQCharsetTable::Convert(TQString& out, const TQString& in) const {
  out = in;
  const size_t length = out.GetLength();
  if (length == 0) return;
  char* text = out.GetBuffer(length);
  // Without the cast, a byte above 0x7F would give a negative index where char is signed.
  std::transform(text, text + length, text, [this](char c) { return entries_[static_cast<uint8_t>(c)]; });
}
