#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "os/export.h"

// Raw memory and NUL-terminated texts. Whatever writes trusts its buffer to hold the result.

// Memory. A length of 0 goes with any pointer.

// The blocks may overlap.
TQ_EXPORT void* TQMemMove(void* to, const void* from, size_t length);
inline void TQMemMove16(void* to, const void* from, uint16_t length) { TQMemMove(to, from, length); }
TQ_EXPORT void* TQMemSet(void* block, char fill, size_t length);
// -1, 0 or 1, by unsigned bytes.
TQ_EXPORT int TQMemCompare(const void* a, const void* b, size_t length);
TQ_EXPORT const void* TQMemChr(const void* block, char c, size_t length);

// Texts in code page 1252. To these, a null text is an empty one, and a null buffer is left alone.

TQ_EXPORT size_t TQStrLen(const char* text);
TQ_EXPORT char* TQStrCpy(char* to, const char* from);
TQ_EXPORT char* TQStrCat(char* to, const char* from);
// -1, 0 or 1, by the alphabet.
TQ_EXPORT int TQStrCmp(const char* a, const char* b);
TQ_EXPORT int TQStrICmp(const char* a, const char* b);
TQ_EXPORT char* TQStrUpr(char* text);
TQ_EXPORT char* TQStrLwr(char* text);

// Like their namesakes in C. TQStrTok keeps its place for each thread.

TQ_EXPORT char* TQStrNCpy(char* to, const char* from, size_t count);
TQ_EXPORT char* TQStrNCat(char* to, const char* from, size_t count);
TQ_EXPORT int TQStrNCmp(const char* a, const char* b, size_t count);
TQ_EXPORT const char* TQStrChr(const char* text, char c);
TQ_EXPORT const char* TQStrRChr(const char* text, char c);
TQ_EXPORT const char* TQStrStr(const char* text, const char* sought);
TQ_EXPORT const char* TQStrPBrk(const char* text, const char* characters);
TQ_EXPORT char* TQStrTok(char* text, const char* delimiters);
TQ_EXPORT char* TQStrRev(char* text);

// Shaping in place. A negative width or count is 0.

// Joins the texts, up to the first that is null. A null buffer gives null.
TQ_EXPORT char* TQStrJoin(char* out, std::initializer_list<const char*> texts);
template <class... Texts>
char* TQStrJoin(char* out, const char* first, const Texts&... others) {
  return TQStrJoin(out, {first, others...});
}

// Any white space.
TQ_EXPORT void TQStrTrimLeft(char* text);
TQ_EXPORT void TQStrTrimRight(char* text);
// Spaces only. The first of these always keeps the first character.
TQ_EXPORT void TQStrTrimRightSpaces(char* text);
TQ_EXPORT void TQStrTrimSpaces(char* text);
// Removes every space, tab and line end. Returns where the text ended before.
TQ_EXPORT const char* TQStrRemoveBlanks(char* text);

// Cuts, or fills with spaces.
TQ_EXPORT char* TQStrSetWidth(char* text, int32_t width);
TQ_EXPORT void TQStrFill(char* buffer, char c, int32_t count);
// Each first trims the side that it aligns to. TQStrAlignRight alone does not cut a longer text.
TQ_EXPORT void TQStrAlignLeft(char* text, int32_t width);
TQ_EXPORT void TQStrAlignRight(char* text, int32_t width);
TQ_EXPORT void TQStrCenter(char* text, int32_t width);

TQ_EXPORT void TQStrUpperAscii(char* text);

// Copies as much as fits of what precedes the first separator into head, which may be null. Returns what follows the
// separator, or null when there is none.
TQ_EXPORT const char* TQStrSplitAt(const char* text, char separator, char* head, size_t head_size);

// Characters, each of which is one byte in this code page.

constexpr char MakeCharUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool TQIsLeadByte(const char*) { return false; }
constexpr int32_t TQCharSize(const char*) { return 1; }
constexpr const char* TQCharNext(const char* at) { return at + 1; }
constexpr const char* TQCharPrev(const char* at) { return at - 1; }
// These move the caller's pointer.
constexpr const char* TQCharNext(const char** at) { return ++*at; }
constexpr const char* TQCharPrev(const char** at) { return --*at; }
