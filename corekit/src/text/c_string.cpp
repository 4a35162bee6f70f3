#include "corekit/c_string.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "corekit/text_view.h"
#include "os/code_page.h"
#include "os/trim.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\r";

std::span<char> Characters(char* text) { return {text, TQStrLen(text)}; }

char* Translate(char* text, char (*translate)(char)) {
  for (char& c : Characters(text)) c = translate(c);
  return text;
}

// The text may lie in the buffer.
char* Store(char* buffer, std::string_view text) {
  if (!buffer) return nullptr;
  TQMemMove(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return buffer;
}

// How many spaces the text lacks to be that wide.
size_t Shortfall(const char* text, int32_t width) {
  return std::max<ptrdiff_t>(width - std::ssize(TQTextView(text)), 0);
}

void Indent(char* text, size_t count) { Store(text, std::string(count, ' ') + text); }

}  // namespace

void* TQMemMove(void* to, const void* from, size_t length) { return length ? std::memmove(to, from, length) : to; }
void* TQMemSet(void* block, char fill, size_t length) { return length ? std::memset(block, fill, length) : block; }

int TQMemCompare(const void* a, const void* b, size_t length) {
  return length ? std::clamp(std::memcmp(a, b, length), -1, 1) : 0;
}

const void* TQMemChr(const void* block, char c, size_t length) {
  return length ? std::memchr(block, c, length) : nullptr;
}

size_t TQStrLen(const char* text) { return TQTextView(text).size(); }
char* TQStrCpy(char* to, const char* from) { return Store(to, TQTextView(from)); }

char* TQStrCat(char* to, const char* from) {
  TQStrCpy(to + TQStrLen(to), from);
  return to;
}

int TQStrCmp(const char* a, const char* b) { return tq::os::Collate(TQTextView(a), TQTextView(b)); }
int TQStrICmp(const char* a, const char* b) { return tq::os::CollateNoCase(TQTextView(a), TQTextView(b)); }
char* TQStrUpr(char* text) { return Translate(text, tq::os::ToUpper); }
char* TQStrLwr(char* text) { return Translate(text, tq::os::ToLower); }

char* TQStrNCpy(char* to, const char* from, size_t count) { return std::strncpy(to, from, count); }
char* TQStrNCat(char* to, const char* from, size_t count) { return std::strncat(to, from, count); }
int TQStrNCmp(const char* a, const char* b, size_t count) { return std::strncmp(a, b, count); }
const char* TQStrChr(const char* text, char c) { return std::strchr(text, c); }
const char* TQStrRChr(const char* text, char c) { return std::strrchr(text, c); }
const char* TQStrStr(const char* text, const char* sought) { return std::strstr(text, sought); }
const char* TQStrPBrk(const char* text, const char* characters) { return std::strpbrk(text, characters); }

char* TQStrTok(char* text, const char* delimiters) {
  thread_local char* rest = nullptr;
  if (text) rest = text;
  if (!rest) return nullptr;
  char* token = rest + std::strspn(rest, delimiters);
  rest = std::strpbrk(token, delimiters);
  if (rest) *rest++ = '\0';
  return *token ? token : nullptr;
}

char* TQStrRev(char* text) {
  std::ranges::reverse(Characters(text));
  return text;
}

char* TQStrJoin(char* out, std::initializer_list<const char*> texts) {
  std::string joined;
  for (const char* text : texts) {
    if (!text) break;
    joined += text;
  }
  return Store(out, joined);
}

void TQStrTrimLeft(char* text) { Store(text, tq::os::TrimLeft(text, tq::os::kWhiteSpace)); }
void TQStrTrimRight(char* text) { Store(text, tq::os::TrimRight(text, tq::os::kWhiteSpace)); }

void TQStrTrimRightSpaces(char* text) {
  if (*text) Store(text + 1, tq::os::TrimRight(text + 1, " "));
}

void TQStrTrimSpaces(char* text) { Store(text, tq::os::Trim(text, " ")); }

const char* TQStrRemoveBlanks(char* text) {
  char* const end = text + TQStrLen(text);
  *std::remove_if(text, end, [](char c) { return kBlanks.find(c) != kBlanks.npos; }) = '\0';
  return end;
}

char* TQStrSetWidth(char* text, int32_t width) {
  TQMemSet(text + TQStrLen(text), ' ', Shortfall(text, width));
  text[std::max(width, 0)] = '\0';
  return text;
}

void TQStrFill(char* buffer, char c, int32_t count) { *std::fill_n(buffer, count, c) = '\0'; }

void TQStrAlignLeft(char* text, int32_t width) {
  TQStrTrimLeft(text);
  TQStrSetWidth(text, width);
}

void TQStrAlignRight(char* text, int32_t width) {
  TQStrTrimRight(text);
  Indent(text, Shortfall(text, width));
}

void TQStrCenter(char* text, int32_t width) {
  Store(text, tq::os::Trim(text, tq::os::kWhiteSpace));
  Indent(text, Shortfall(text, width) / 2);
  TQStrSetWidth(text, width);
}

void TQStrUpperAscii(char* text) { Translate(text, MakeCharUpper); }

const char* TQStrSplitAt(const char* text, char separator, char* head, size_t head_size) {
  const TQTextView whole(text);
  const size_t at = whole.find(separator);
  if (head_size > 0) Store(head, whole.substr(0, std::min(at, head_size - 1)));
  return at == whole.npos ? nullptr : text + at + 1;
}
