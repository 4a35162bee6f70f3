#include <algorithm>
#include <vector>

#include "corekit/regexp.h"
#include "patterns/regexp_codes.h"

namespace tq::regexp {
namespace {

using Code = const uint16_t*;

// Positions from "start" up to, but without, "end".
struct Range {
  bool Contains(size_t position) const { return position >= start && position < end; }

  size_t start = 0;
  size_t end = 0;
};

Code AfterElement(Code element) { return element + (*element == kClass ? kClassSize : 1); }

bool IsOnlyAnchors(Code code) {
  while (*code == kStartAnchor || *code == kEndAnchor) ++code;
  return *code == kEnd;
}

bool IsClassRunToEnd(Code code) {
  return code[0] == kZeroOrMore && code[1] == kClass && *AfterElement(code + 1) == kEndAnchor;
}

class Matcher {
 public:
  Matcher(Code table, std::string_view text) : table_(table), text_(text) {}

  // The leftmost match from a position on. Matches start on a character, with two exceptions at the end of the text.
  std::optional<Range> Search(Code code, size_t from) {
    const size_t size = text_.size();
    if (from == size) return IsOnlyAnchors(code) ? std::optional(Range{size, size}) : std::nullopt;

    for (size_t start = from; start < size && !DeadEnd(code).Contains(start); ++start) {
      if (const auto end = MatchHere(code, start)) return Range{start, *end};
    }
    if (IsClassRunToEnd(code)) return Range{size, size};
    SetDeadEnd(code, {from, size});
    return std::nullopt;
  }

 private:
  // Where the match ends.
  std::optional<size_t> MatchHere(Code code, size_t at) {
    for (; *code != kEnd; code = AfterElement(code)) {
      switch (*code) {
        case kStartAnchor:
          if (at != 0) return std::nullopt;
          break;
        case kEndAnchor:
          if (at != text_.size()) return std::nullopt;
          break;
        case kZeroOrOne:
          if (Accepts(++code, at)) ++at;
          break;
        case kZeroOrMore:
          return MatchRun(code + 1, at);
        case kOneOrMore:
          return Accepts(code + 1, at) ? MatchRun(code + 1, at + 1) : std::nullopt;
        default:
          if (!Accepts(code, at++)) return std::nullopt;
      }
    }
    return at;
  }

  // Any number of the element, and then the rest of the pattern.
  std::optional<size_t> MatchRun(Code element, size_t from) {
    const Code rest = AfterElement(element);
    if (*element == kAnyCharacter) {
      if (*rest == kEnd) return text_.size();
      const auto match = Search(rest, from);
      return match ? std::optional(match->end) : std::nullopt;
    }

    const Range dead_end = DeadEnd(element);
    size_t last = from;
    while (!dead_end.Contains(last) && Accepts(element, last)) ++last;
    const bool joins_dead_end = dead_end.Contains(last);
    for (size_t at = joins_dead_end ? last : last + 1; at > from;) {
      if (const auto end = MatchHere(rest, --at)) return end;
    }
    SetDeadEnd(element, joins_dead_end ? Range{std::min(from, dead_end.start), dead_end.end} : Range{from, last + 1});
    return std::nullopt;
  }

  bool Accepts(Code element, size_t at) const {
    if (at == text_.size()) return false;
    const uint8_t byte = text_[at];
    if (*element == kClass) return element[1 + byte / kBitsPerEntry] >> byte % kBitsPerEntry & 1;
    return *element == kAnyCharacter || *element == byte;
  }

  Range DeadEnd(Code code) const {
    const size_t index = code - table_;
    return index < dead_ends_.size() ? dead_ends_[index] : Range();
  }

  void SetDeadEnd(Code code, Range range) {
    const size_t index = code - table_;
    if (index >= dead_ends_.size()) dead_ends_.resize(index + 1);
    dead_ends_[index] = range;
  }

  Code table_;
  std::string_view text_;
  // For each entry of the table, the positions from which the search or the run that starts there last failed. Without
  // them, a pattern such as a*a*a*a*b takes exponential time.
  std::vector<Range> dead_ends_;
};

std::optional<std::string_view> Match(Code table, std::string_view text) {
  const auto range = Matcher(table, text).Search(table, 0);
  if (!range) return std::nullopt;
  return text.substr(range->start, range->end - range->start);
}

}  // namespace
}  // namespace tq::regexp

const char* TQMatchExpression(const char* text, size_t length, const uint16_t* table, const char** match_start) {
  const auto match = text && table ? tq::regexp::Match(table, {text, length}) : std::nullopt;
  if (!match) return nullptr;
  if (match_start) *match_start = match->data();
  return match->data() + match->size();
}

std::optional<std::string_view> TQRegExp::Match(std::string_view text) const {
  return status_ == Status::Compiled ? tq::regexp::Match(table_.data(), text) : std::nullopt;
}
