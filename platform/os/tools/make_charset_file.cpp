// Writes charset.dat during the build: for each code page named on the command line, the characters of its 256 bytes
// and then its question mark, all as little-endian 16-bit numbers.

#include <unicode/ucnv.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

namespace {

constexpr int kByteCount = 256;
// A byte that stands for nothing gets a private character, so that it translates to itself where it can.
constexpr UChar kFirstPrivateCharacter = 0xE000;

void Append(std::string& bytes, uint16_t value) {
  bytes += static_cast<char>(value % kByteCount);
  bytes += static_cast<char>(value / kByteCount);
}

UChar Decode(UConverter* converter, uint8_t byte) {
  UChar character = 0;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_toUChars(converter, &character, 1, reinterpret_cast<const char*>(&byte), 1, &status);
  return U_SUCCESS(status) ? character : static_cast<UChar>(kFirstPrivateCharacter + byte);
}

bool AppendRecord(std::string& bytes, const char* code_page) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUConverterPointer converter(ucnv_open(code_page, &status));
  ucnv_setToUCallBack(converter.getAlias(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return false;

  uint8_t question_mark = '?';
  for (int byte = 0; byte < kByteCount; ++byte) {
    const UChar character = Decode(converter.getAlias(), static_cast<uint8_t>(byte));
    if (character == u'?') question_mark = static_cast<uint8_t>(byte);
    Append(bytes, character);
  }
  Append(bytes, question_mark);
  return true;
}

int Fail(const std::string& message) {
  std::cerr << message << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: make_charset_file FILE CODE_PAGE...");
  std::string bytes;
  for (const std::string code_page : std::span(argv + 2, argv + argc)) {
    if (!AppendRecord(bytes, code_page.c_str())) return Fail("unknown code page " + code_page);
  }
  std::ofstream file(argv[1], std::ios::binary);
  return file << bytes << std::flush ? EXIT_SUCCESS : Fail(std::string("cannot write ") + argv[1]);
}
