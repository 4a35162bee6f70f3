#include "corekit/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "corekit/c_string.h"
#include "corekit/string.h"
#include "os/decimal.h"
#include "os/trim.h"
#include "text/number_format.h"

namespace {

constexpr int kFloatDigits = 6;
constexpr int kDoubleDigits = 15;
constexpr double kCapitalExponentFrom = 1e20;

TQSuccess CopyOut(const std::string& text, char* buffer, size_t buffer_size) {
  return TQSuccess::If(text.size() < buffer_size && TQStrCpy(buffer, text.c_str()));
}

template <std::integral Integer>
TQSuccess Parse(Integer& number, const char* text) {
  using Limits = std::numeric_limits<Integer>;
  const double value = TQTextToDouble(text);
  if (!text || value > Limits::max() || (Limits::is_signed && value < Limits::min())) return TQSuccess::Failure();
  number = static_cast<Integer>(static_cast<int64_t>(std::max(value, static_cast<double>(INT64_MIN))));
  return TQSuccess::Ok();
}

template <std::floating_point Real>
TQSuccess Parse(Real& number, const char* text) {
  if (text) number = static_cast<Real>(TQTextToDouble(text));
  return TQSuccess::If(text != nullptr);
}

template <class Word>
Word ReadBigEndian(const char* bytes) {
  Word word = 0;
  for (const uint8_t byte : std::string_view(bytes, sizeof(Word))) word = static_cast<Word>(word << 8 | byte);
  return word;
}

}  // namespace

std::string tq::FormatNumber(float value) { return os::FormatFixed(value, kFloatDigits); }

std::string tq::FormatNumber(double value) {
  std::string text = os::FormatGeneral(value, kDoubleDigits);
  if (std::abs(value) >= kCapitalExponentFrom) TQStrUpperAscii(text.data());
  return text;
}

TQSuccess TQNumberToText(char* buffer, int32_t value, size_t buffer_size) {
  return CopyOut(tq::FormatNumber(value), buffer, buffer_size);
}

TQSuccess TQNumberToText(char* buffer, uint32_t value, size_t buffer_size) {
  return CopyOut(tq::FormatNumber(value), buffer, buffer_size);
}

TQSuccess TQNumberToText(char* buffer, float value, size_t buffer_size) {
  return CopyOut(tq::FormatNumber(value), buffer, buffer_size);
}

TQSuccess TQNumberToText(char* buffer, double value, size_t buffer_size) {
  return CopyOut(tq::FormatNumber(value), buffer, buffer_size);
}

double TQTextToDouble(const char* text) { return tq::os::ParseDecimal(TQTextView(text)).value; }

TQSuccess TQTextToNumber(int8_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(uint8_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(int16_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(uint16_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(int32_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(uint32_t& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(float& number, const char* text) { return Parse(number, text); }
TQSuccess TQTextToNumber(double& number, const char* text) { return Parse(number, text); }

int32_t TQAtol(const char* text) {
  std::string_view digits = tq::os::TrimLeft(TQTextView(text), tq::os::kWhiteSpace);
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  uint32_t value = 0;
  for (const char digit : digits.substr(0, digits.find_first_not_of("0123456789"))) value = value * 10 + (digit - '0');
  return static_cast<int32_t>(negative ? -value : value);
}

char* TQItoa(int32_t value, char* buffer) { return TQStrCpy(buffer, tq::FormatNumber(value).c_str()); }

char* TQFloatToText(float value, char* buffer) {
  return TQStrCpy(buffer, tq::os::FormatGeneral(value, kFloatDigits).c_str());
}

double TQFloor(double value) { return std::floor(value); }

double TQReadDoubleReversed(const char* bytes) { return std::bit_cast<double>(ReadBigEndian<uint64_t>(bytes)); }
int32_t TQReadLongReversed(const char* bytes) { return static_cast<int32_t>(ReadBigEndian<uint32_t>(bytes)); }
uint16_t TQReadShortBigEndian(const char* bytes) { return ReadBigEndian<uint16_t>(bytes); }

void TQString::SetNumber(int32_t value) { *this = tq::FormatNumber(value); }
void TQString::SetNumber(uint32_t value) { *this = tq::FormatNumber(value); }
void TQString::SetNumber(double value) { *this = tq::FormatNumber(value); }
void TQString::AppendNumber(int32_t value) { *this += tq::FormatNumber(value); }
void TQString::AppendNumber(uint32_t value) { *this += tq::FormatNumber(value); }
void TQString::AppendNumber(double value) { *this += tq::FormatNumber(value); }
