#pragma once

#include <array>
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "corekit/format_arguments.h"
#include "corekit/number_text.h"
#include "corekit/sub_string.h"
#include "corekit/success.h"
#include "corekit/text_view.h"
#include "os/export.h"

class TQRegExp;
class TQStringPattern;

// The kernel's text: code page 1252, NUL-terminated, and cut at kMaxLength by whatever would make it longer. It holds
// NULs only where it was given a length. Counts and positions beyond the text are clipped, and a null C text is empty.
//
// Copies share their characters until one of them changes, and may belong to different threads. An empty string
// allocates nothing. Pointers into the text last until the next change. A text argument may lie in the string itself.
class TQ_EXPORT TQString {
 public:
  static constexpr uint16_t kMaxLength = UINT16_MAX;
  static constexpr int32_t kNotFound = -1;

  constexpr TQString() = default;
  TQString(const TQString& other) : block_(other.Share()) {}
  TQString(TQString&& other) noexcept : block_(std::exchange(other.block_, &empty_.block)) {}
  TQString(const char* text);
  TQString(const char* text, size_t length);
  explicit TQString(std::string_view text);
  TQString(const TQSubString& text) : TQString(text.View()) {}
  // Empty when the character is NUL.
  TQString(char c, size_t count);
  // With room to grow: a string never reserves more than it is asked for.
  explicit TQString(size_t capacity, const char* text = nullptr);
  // Would be taken for a capacity, and for a character and a count.
  template <std::same_as<char> Char>
  TQString(Char) = delete;
  TQString(size_t, char) = delete;

  ~TQString() {
    if (HasBlock()) Release(block_);
  }

  TQString& operator=(const TQString& other) { return *this = TQString(other); }
  TQString& operator=(TQString&& other) noexcept {
    TQString taken(std::move(other));
    std::swap(block_, taken.block_);
    return *this;
  }
  TQString& operator=(const char* text);
  TQString& operator=(std::string_view text);
  TQString& operator=(char c) { return *this = std::string_view(&c, 1); }
  // Beware: a substring of this very string leaves it unchanged.
  TQString& operator=(const TQSubString& text);
  void Set(const char* text) { *this = text; }
  void Empty() { *this = TQString(); }
  void Destroy() { Empty(); }

  // For a password, or a text that holds one: from now on its characters lie in memory that core dumps leave out, and
  // are wiped when the last copy lets them go. So are those of the blocks that the string moves to as it changes, and
  // of texts that are joined or appended from it; a part cut out of it is not marked. An empty string has nothing to
  // mark. Moves the text, unless another string shares it: then it stays where it is, and is only wiped.
  void MarkSecret();
  bool IsSecret() const { return block_->secrecy != Secrecy::None; }

  // Reading.

  operator const char*() const { return Text(); }
  std::string_view View() const { return {Text(), GetLength()}; }
  uint16_t GetLength() const { return block_->length; }
  uint16_t GetCapacity() const { return block_->capacity; }
  bool IsEmpty() const { return GetLength() == 0; }
  // NUL at and beyond the end.
  char GetAt(size_t position) const { return position < GetLength() ? Text()[position] : '\0'; }
  char operator[](size_t position) const { return GetAt(position); }

  // Writing straight into the text. Each buffer has room for the count asked for, up to kMaxLength, and a NUL. Finish
  // writing before the string is copied.

  char* GetBuffer(size_t min_capacity);
  // Characters beyond the old length start as NULs.
  char* GetBufferSetLength(size_t length);
  // Drops the text.
  char* GetEmptyBuffer(size_t min_capacity);
  // Sets the length: to the one given, at most the capacity, or up to the first NUL.
  void ReleaseBuffer(size_t length);
  void ReleaseBuffer();

  // Joining.

  TQString& operator+=(TQTextView text);
  TQString& operator+=(char c) { return *this += std::string_view(&c, 1); }
  // Becomes both texts joined, in its own block only while that keeps room to spare beyond them.
  void Concat(TQTextView first, TQTextView second);

  // Parts: as a new string, written into an existing one, or as a window on this one.

  TQString Left(size_t count) const { return GetLeft(count); }
  TQString Right(size_t count) const { return GetRight(count); }
  TQString Mid(size_t start, size_t count = kMaxLength) const { return GetMid(start, count); }
  void Left(TQString& out, size_t count) const { out = GetLeft(count).View(); }
  void Right(TQString& out, size_t count) const { out = GetRight(count).View(); }
  void Mid(TQString& out, size_t start, size_t count = kMaxLength) const { out = GetMid(start, count).View(); }
  TQSubString GetLeft(size_t count) const { return GetMid(0, count); }
  TQSubString GetRight(size_t count) const { return GetMid(count < GetLength() ? GetLength() - count : 0); }
  TQSubString GetMid(size_t start, size_t count = kMaxLength) const;

  // Searching for an index, or kNotFound.

  int32_t Find(char c) const;
  int32_t ReverseFind(char c) const;
  // As in C, these two stop at a NUL, and an empty text is found at once.
  int32_t Find(TQTextView text) const;
  int32_t FindOneOf(TQTextView characters) const;

  // Searching for a substring, which is null when there is none: from the start, from a position, or from the end of
  // an earlier match. An empty text is never found. To a pattern, the text starts where the search does.

  TQSubString FindMatch(TQTextView text) const { return FindFrom(GetStart(), text); }
  TQSubString FindMatch(const TQRegExp& pattern) const { return FindFrom(GetStart(), pattern); }
  TQSubString FindMatch(const TQString& text, const TQStringPattern& searcher) const {
    return FindFrom(GetStart(), text, searcher);
  }
  TQSubString FindFrom(const TQStringPosition& from, TQTextView text) const;
  TQSubString FindFrom(const TQStringPosition& from, const TQRegExp& pattern) const;
  TQSubString FindFrom(const TQStringPosition& from, const TQString& text, const TQStringPattern& searcher) const;
  TQSubString FindAfter(const TQSubString& previous, TQTextView text) const {
    return FindFrom(previous.GetEnd(), text);
  }
  TQSubString FindAfter(const TQSubString& previous, const TQRegExp& pattern) const {
    return FindFrom(previous.GetEnd(), pattern);
  }
  TQSubString FindAfter(const TQSubString& previous, const TQString& text, const TQStringPattern& searcher) const {
    return FindFrom(previous.GetEnd(), text, searcher);
  }

  // What lies between the first "open" and the next "close", each of which is a text or a TQRegExp.
  TQSubString FindBetween(const auto& open, const auto& close) const { return FindBetween(GetStart(), open, close); }
  TQSubString FindBetween(const TQSubString& previous, const auto& open, const auto& close) const {
    return FindBetween(previous.GetEnd(), open, close);
  }
  TQSubString FindBetween(const TQStringPosition& from, const auto& open, const auto& close) const {
    const TQSubString opening = FindFrom(from, open);
    return {*this, opening.GetEnd(), FindAfter(opening, close).GetStart()};
  }

  // Walking with a position. A seek moves it to the next occurrence at or after it, or else to the end.

  TQStringPosition GetStart() const { return {this, Text()}; }
  TQStringPosition GetEnd() const { return {this, Text() + GetLength()}; }
  void InitPosition(TQStringPosition& position) const { position = GetStart(); }
  bool SeekChar(TQStringPosition& position, char c) const;
  // Searches like Find. A string does not find itself.
  bool SeekText(TQStringPosition& position, TQTextView text) const;
  // Searches like FindFrom.
  bool SeekText(TQStringPosition& position, const TQSubString& text) const;
  bool SeekMatch(TQStringPosition& position, const TQRegExp& pattern) const;

  // Walking with an index, which every one of these clamps to the length.

  void InitIndex(uint16_t& index) const { index = 0; }
  void ClampIndex(uint16_t& index) const { SetIndex(index, index); }
  bool IsIndexAtEnd(uint16_t& index) const { return AdvanceIndex(index, 0) == GetLength(); }
  // Returns the index.
  uint16_t AdvanceIndex(uint16_t& index, size_t count) const;
  // Returns the length.
  uint16_t SetIndex(uint16_t& index, size_t position) const;
  // Moves the index to the occurrence, if there is one. A string does not find itself.
  int32_t FindFromIndex(uint16_t& index, TQTextView text) const;
  int32_t FindFromIndex(uint16_t& index, char c) const { return FindFromIndex(index, std::string_view(&c, 1)); }
  // Moves the index one past the start of the occurrence, or else to the end.
  int32_t FindNextFromIndex(uint16_t& index, TQTextView text) const;
  int32_t FindNextFromIndex(uint16_t& index, char c) const { return FindNextFromIndex(index, std::string_view(&c, 1)); }

  // Editing.

  // Does nothing for a NUL, or at or beyond the end.
  void SetAt(size_t position, char c);
  // Returns the new length.
  uint16_t ReduceLength(size_t length);
  // Inserts the first count characters. Does nothing for a position beyond the end.
  void Insert(TQTextView text, size_t position, size_t count = kMaxLength);
  // Remove every occurrence.
  TQString& operator-=(TQTextView text);
  TQString& operator-=(char c) { return *this -= std::string_view(&c, 1); }

  // Replaces every occurrence; what was put in is not searched again. Does nothing when "what" is empty, or when
  // either argument is this string.
  void Replace(TQTextView what, TQTextView with);
  // Beware: with a substring on either side, the first argument is a TQRegExp pattern.
  void Replace(const TQSubString& pattern, TQTextView with) { ReplaceMatches(pattern, with); }
  void Replace(TQTextView pattern, const TQSubString& with) { ReplaceMatches(pattern, with); }
  void Replace(const TQSubString& pattern, const TQSubString& with) { ReplaceMatches(pattern, with); }
  // Overwrites every occurrence with as much of "with" as fits in it. The exceptions are those of Replace.
  void ReplaceInPlace(TQTextView what, TQTextView with);
  // Does nothing when either is NUL.
  void ReplaceChar(char from, char to);

  void MakeUpper();
  void MakeLower();
  // Makes a capital of an a to z that comes first or follows a space.
  void MakeCapitalized();
  // Removes spaces, and only those, from both ends.
  void Trim();

  // Becomes the first "width" characters of a text, or of its own, filled up on the named side by repeating "fill",
  // or with spaces when that is empty. An empty substring, unlike any other empty text, changes nothing.
  void LeftPad(TQTextView text, size_t width, TQTextView fill);
  void LeftPad(const TQSubString& text, size_t width, TQTextView fill);
  void LeftPad(size_t width, TQTextView fill) { LeftPad(*this, width, fill); }
  void RightPad(TQTextView text, size_t width, TQTextView fill);
  void RightPad(const TQSubString& text, size_t width, TQTextView fill);
  void RightPad(size_t width, TQTextView fill) { RightPad(*this, width, fill); }

  // Comparing, with -1, 0 or 1 as the result.

  // Beware: these two compare bytes, but the third, and so every operator with a C text, follows the alphabet.
  int Compare(const TQString& other) const;
  int Compare(const TQSubString& other) const;
  int Compare(const char* other) const;
  // By the alphabet. The first stops at a NUL.
  int CompareNoCase(TQTextView other) const;
  int CompareCollateNoCase(TQTextView other) const;
  // Whether both have that many characters and those are equal. Copies of one string always are.
  bool NEqual(TQTextView other, size_t count) const;

  // Numbers, as in corekit/number_text.h.

  void SetNumber(int32_t value);
  void SetNumber(uint32_t value);
  void SetNumber(double value);
  void AppendNumber(int32_t value);
  void AppendNumber(uint32_t value);
  void AppendNumber(double value);
  TQSuccess GetNumber(auto& number) const { return TQTextToNumber(number, Text()); }

  // Becomes the formatted text. This is not printf:
  //
  //   %s %b  a C text or a string          %d  a double, like "%.15g"     %x  this string as it was
  //   %c     the character pointed at      %f  a float, like "%f"         %%  a percent sign
  //   %l %u  a 32-bit integer, signed or unsigned
  //
  // Strings, doubles and floats may be passed by pointer. "%3c" repeats the character. "%5.2l" right-aligns a number's
  // integer part in 5 places, losing leading digits if need be, and cuts or fills its decimals to 2, without rounding.
  // Any other directive, or one whose argument is missing or of the wrong kind, is copied as it stands.
  template <class... Arguments>
  void Sprintf(const char* format, const Arguments&... arguments) {
    VSprintf(format, std::array<TQPrintArgument, sizeof...(Arguments)>{TQPrintArgument(arguments)...});
  }
  void VSprintf(const char* format, TQPrintArguments arguments);

  // Whether the text matches the format. Each directive takes the text up to the literal that follows it, or else all
  // the rest, and stores it: %b in a TQString, %s in a buffer, %c in a char, and %d %f %l %u in a double, float,
  // int32_t and uint32_t. A width limits %s and %b, and makes any other directive skip its field. A target that is
  // missing or of the wrong type, or an array that is too small, is a mismatch; text behind the format's last literal
  // is not. Fields before a mismatch stay stored.
  template <class... Targets>
  bool Sscanf(const char* format, Targets&&... targets) const {
    return VSscanf(format, std::array<TQScanArgument, sizeof...(Targets)>{TQScanArgument(targets)...});
  }
  bool VSscanf(const char* format, TQScanArguments targets) const;

 private:
  // A secret's characters are wiped when its block goes. A block made for a secret lies in pages that core dumps leave
  // out; one that was marked while other strings shared it stays where it was.
  enum class Secrecy : uint8_t { None, Wiped, LeftOutOfDumps };

  // Followed by capacity + 1 characters.
  struct Block {
    uint16_t capacity = 0;
    uint16_t length = 0;
    std::atomic<uint8_t> references = 1;
    Secrecy secrecy = Secrecy::None;
  };

  // Stands in for the block of every string without one. It alone has no capacity, and it is never written or counted.
  struct EmptyBlock {
    Block block;
    char terminator = '\0';
  };

  static void Release(Block* block);

  bool HasBlock() const { return block_->capacity != 0; }
  char* Text() const { return reinterpret_cast<char*>(block_) + sizeof(Block); }
  Block* Share() const;
  bool IsShared() const;
  bool IsItself(TQTextView text) const;
  void Reallocate(size_t capacity, std::string_view first, std::string_view second = {}, bool is_secret = false);
  static Block* AllocateBlock(size_t capacity, bool is_secret);
  static void FreeBlock(Block* block);
  void SetLength(size_t length);
  void ReplaceMatches(TQTextView pattern, TQTextView with);

  static EmptyBlock empty_;
  Block* block_ = &empty_.block;
};

TQ_EXPORT TQString operator+(const TQString& first, const TQString& second);
TQ_EXPORT TQString operator+(const TQString& first, const char* second);
TQ_EXPORT TQString operator+(const char* first, const TQString& second);
TQ_EXPORT TQString operator+(const TQString& first, char second);
TQ_EXPORT TQString operator+(char first, const TQString& second);

inline bool operator==(const TQString& a, const TQString& b) { return a.View() == b.View(); }
inline bool operator==(const TQString& a, const TQSubString& b) { return a.View() == b.View(); }
inline bool operator==(const TQString& a, std::string_view b) { return a.View() == b; }
TQ_EXPORT bool operator==(const TQString& a, const char* b);
inline std::strong_ordering operator<=>(const TQString& a, const TQString& b) { return a.View() <=> b.View(); }
inline std::strong_ordering operator<=>(const TQString& a, const char* b) { return a.Compare(b) <=> 0; }
// Unless these are spelled out, std::ranges::less and its kin see the conversion to a pointer, and compare addresses.
inline bool operator<(const TQString& a, const TQString& b) { return a.View() < b.View(); }
inline bool operator>(const TQString& a, const TQString& b) { return b < a; }

// Cuts the text at the matches of a TQRegExp pattern, and joins the parts with single spaces, each begun with a capital
// from the process's upper-case table. An empty match cuts nothing, and a text without a cut stays as it is.
TQ_EXPORT void TQCapitalizeWords(const TQString& separator_pattern, TQString& text);

template <>
struct std::hash<TQString> {
  size_t operator()(const TQString& text) const noexcept { return std::hash<std::string_view>()(text.View()); }
};
