#include <algorithm>
#include <iterator>
#include <map>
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

// Positions from which something is known to fail, as ranges that neither overlap nor touch.
class DeadEnds {
 public:
  // The range that holds the position, or an empty one.
  Range Find(size_t position) const {
    const auto after = ranges_.upper_bound(position);
    if (after == ranges_.begin()) return {};
    const auto& [start, end] = *std::prev(after);
    return position < end ? Range{start, end} : Range();
  }

  void Add(Range range) {
    auto next = ranges_.lower_bound(range.start);
    if (next != ranges_.begin() && std::prev(next)->second >= range.start) --next;
    while (next != ranges_.end() && next->first <= range.end) {
      range = {std::min(range.start, next->first), std::max(range.end, next->second)};
      next = ranges_.erase(next);
    }
    ranges_.emplace(range.start, range.end);
  }

 private:
  std::map<size_t, size_t> ranges_;  // from start to end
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

    // Had it failed before from one of the positions that it runs over, it would fail from the rest of them too.
    DeadEnds& dead_ends = run_dead_ends_[element - table_];
    size_t last = from;
    while (!dead_ends.Find(last).Contains(last) && Accepts(element, last)) ++last;
    const bool joins_dead_end = dead_ends.Find(last).Contains(last);
    for (size_t at = joins_dead_end ? last : last + 1; at > from;) {
      if (const auto end = MatchHere(rest, --at)) return end;
    }
    dead_ends.Add({from, last + 1});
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
  // For each entry of the table, the positions from which the search that starts there last failed, and those from
  // which a run of it failed. Without them, a pattern such as a*a*a*a*b takes exponential time; with only the last
  // run's, .*=*.*=*.*=*b still does, on a text that has a few = apart.
  std::vector<Range> dead_ends_;
  std::map<size_t, DeadEnds> run_dead_ends_;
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
