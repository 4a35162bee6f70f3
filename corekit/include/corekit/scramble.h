#pragma once

#include <cstddef>
#include <cstdint>

#include "corekit/success.h"
#include "os/export.h"

class TQMemoryBuffer;
class TQString;

// Keeps stored passwords and connect strings from casual eyes. The cipher is a weakened variant of DES, fixed by the
// files that exist: it is no protection against an attacker.

// The error codes of the failures here.
enum TQScrambleError : uint16_t {
  kTQScrambleNoKey = 0x2000,
  kTQScrambleBadRounds = 0x2001,  // not 1 to 16
  kTQScrambleTextTooShort = 0x2002,
  kTQScramblePartialBlock = 0x2003,
  kTQScrambleDataTooLong = 0x2004,
  kTQScrambleNoRoom = 0x200A,  // the output buffer could not grow
  kTQScrambleTooLongToEscape = 0x200B,
};

// The cipher itself, with a key that belongs to the calling thread.

inline constexpr size_t kTQCipherBlockSize = 8;

enum class TQCipherDirection { Decrypt = 0, Encrypt = 1 };

TQ_EXPORT void TQDesSetKey(const uint8_t key[kTQCipherBlockSize]);
// Transforms the whole blocks, and copies what is left over. "in" and "out" may be the same.
TQ_EXPORT TQSuccess TQDesCrypt(const void* in, size_t count, void* out, uint16_t rounds, TQCipherDirection direction);
TQ_EXPORT void TQDesClearKey();

// Texts, filled up with NULs to whole blocks, under the installation's key: the environment variable TQ_SCRAMBLE_KEY,
// or a fixed default. What was stored under one key cannot be read under another. A failure leaves "out" as it was,
// and so does an empty input, which succeeds.

// Refuses a text of 1 to 7 characters, which the padded form takes. Both refuse one of more than 65528.
TQ_EXPORT TQSuccess TQEncryptString(const TQString& text, TQMemoryBuffer& out, uint16_t rounds);
TQ_EXPORT TQSuccess TQEncryptStringPadded(const TQString& text, TQMemoryBuffer& out, uint16_t rounds);
// The text ends at its first NUL.
TQ_EXPORT TQSuccess TQDecryptString(const TQMemoryBuffer& in, TQString& out, uint16_t rounds);
inline TQSuccess TQDecryptStringPadded(const TQMemoryBuffer& in, TQString& out, uint16_t rounds) {
  return TQDecryptString(in, out, rounds);
}

// The padded form, escaped. Here and below, an empty input gives an empty output.
TQ_EXPORT TQSuccess TQEncryptToText(const TQString& text, TQString& out, uint16_t rounds);
TQ_EXPORT TQSuccess TQDecryptFromText(const TQString& text, TQString& out, uint16_t rounds);

// Up to 32767 bytes as printable characters, one or two for each, and back.
TQ_EXPORT TQSuccess TQEscapeBuffer(const TQMemoryBuffer& in, TQString& out);
TQ_EXPORT TQSuccess TQEscapeText(const TQString& in, TQString& out);
TQ_EXPORT TQSuccess TQUnescapeText(const TQString& in, TQMemoryBuffer& out);
TQ_EXPORT TQSuccess TQUnescapeToText(const TQString& in, TQString& out);
