#include "corekit/scramble.h"

#include <algorithm>
#include <array>
#include <string>

#include "corekit/memory_buffer.h"
#include "corekit/string.h"
#include "os/environment.h"
#include "os/secret_memory.h"

namespace {

// Files that exist were written under this key: it must never change.
constexpr char kDefaultKey[] = "q7Vk#2mZ";

// Escaping may double the length.
constexpr size_t kMaxEscapedBytes = TQString::kMaxLength / 2;

// A byte from "first" to "last" is written as the marker, and then as origin + step * byte.
struct EscapeRule {
  char marker;
  int first;
  int last;
  int origin;
  int step;
};

constexpr std::array<EscapeRule, 3> kEscapeRules{{
    {'x', 0, 39, 48, 1},
    {'y', 120, 189, 238, -1},
    {'z', 190, 255, 303, -1},
}};

// A setting of eight characters is the key as it stands. A longer one is folded in, so that all of it counts.
std::array<uint8_t, kTQCipherBlockSize> GetKey() {
  constexpr uint8_t kFoldFactor = 31;
  std::array<uint8_t, kTQCipherBlockSize> key{};
  size_t position = 0;
  for (const char c : tq::os::GetEnvironmentVariable("TQ_SCRAMBLE_KEY").value_or(kDefaultKey)) {
    uint8_t& byte = key[position++ % key.size()];
    byte = static_cast<uint8_t>(byte * kFoldFactor + c);
  }
  return key;
}

TQSuccess Crypt(std::string& bytes, uint16_t rounds, TQCipherDirection direction) {
  if (bytes.size() % kTQCipherBlockSize != 0) return TQSuccess::Failure(kTQScramblePartialBlock);
  if (bytes.size() > TQString::kMaxLength) return TQSuccess::Failure(kTQScrambleDataTooLong);
  TQDesSetKey(GetKey().data());
  const TQSuccess result = TQDesCrypt(bytes.data(), bytes.size(), bytes.data(), rounds, direction);
  TQDesClearKey();
  return result;
}

TQSuccess Store(std::string_view bytes, TQMemoryBuffer& out) {
  if (!out.SetSize(static_cast<uint32_t>(bytes.size()))) return TQSuccess::Failure(kTQScrambleNoRoom);
  std::ranges::copy(bytes, out.GetData());
  return TQSuccess::Ok();
}

TQSuccess Escape(std::string_view bytes, TQString& out) {
  if (bytes.size() > kMaxEscapedBytes) return TQSuccess::Failure(kTQScrambleTooLongToEscape);
  std::string text;
  for (const uint8_t byte : bytes) {
    const auto rule =
        std::ranges::find_if(kEscapeRules, [byte](const EscapeRule& r) { return byte >= r.first && byte <= r.last; });
    if (rule == kEscapeRules.end()) {
      text += static_cast<char>(byte);
    } else {
      text += {rule->marker, static_cast<char>(rule->origin + rule->step * byte)};
    }
  }
  out = text;
  return TQSuccess::Ok();
}

std::string Unescape(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    const auto rule = std::ranges::find(kEscapeRules, text[at], &EscapeRule::marker);
    if (rule == kEscapeRules.end()) {
      bytes += text[at];
    } else if (++at < text.size()) {
      bytes += static_cast<char>((text[at] - rule->origin) * rule->step);
    }
  }
  return bytes;
}

}  // namespace

TQSuccess TQEncryptString(const TQString& text, TQMemoryBuffer& out, uint16_t rounds) {
  if (!text.IsEmpty() && text.GetLength() < kTQCipherBlockSize) return TQSuccess::Failure(kTQScrambleTextTooShort);
  return TQEncryptStringPadded(text, out, rounds);
}

TQSuccess TQEncryptStringPadded(const TQString& text, TQMemoryBuffer& out, uint16_t rounds) {
  if (text.IsEmpty()) return TQSuccess::Ok();
  // Sized once, so that the clear text has no copy but the one that the cipher overwrites.
  std::string bytes((text.GetLength() + kTQCipherBlockSize - 1) / kTQCipherBlockSize * kTQCipherBlockSize, '\0');
  text.View().copy(bytes.data(), bytes.size());
  const TQSuccess result = Crypt(bytes, rounds, TQCipherDirection::Encrypt);
  return result.IsSuccess() ? Store(bytes, out) : result;
}

TQSuccess TQDecryptString(const TQMemoryBuffer& in, TQString& out, uint16_t rounds) {
  if (in.GetSize() == 0) return TQSuccess::Ok();
  std::string bytes(in.View());
  const TQSuccess result = Crypt(bytes, rounds, TQCipherDirection::Decrypt);
  if (result.IsSuccess()) {
    out = bytes.c_str();
    out.MarkSecret();
  }
  tq::os::WipeBytes(bytes.data(), bytes.size());
  return result;
}

TQSuccess TQEncryptToText(const TQString& text, TQString& out, uint16_t rounds) {
  TQMemoryBuffer encrypted;
  const TQSuccess result = TQEncryptStringPadded(text, encrypted, rounds);
  return result.IsSuccess() ? TQEscapeBuffer(encrypted, out) : result;
}

TQSuccess TQDecryptFromText(const TQString& text, TQString& out, uint16_t rounds) {
  if (text.IsEmpty()) return TQUnescapeToText(text, out);
  TQMemoryBuffer encrypted;
  const TQSuccess result = TQUnescapeText(text, encrypted);
  return result.IsSuccess() ? TQDecryptString(encrypted, out, rounds) : result;
}

TQSuccess TQEscapeBuffer(const TQMemoryBuffer& in, TQString& out) { return Escape(in.View(), out); }
TQSuccess TQEscapeText(const TQString& in, TQString& out) { return Escape(in.View(), out); }
TQSuccess TQUnescapeText(const TQString& in, TQMemoryBuffer& out) { return Store(Unescape(in.View()), out); }

TQSuccess TQUnescapeToText(const TQString& in, TQString& out) {
  out = Unescape(in.View());
  return TQSuccess::Ok();
}
