#include "functions/wildcard.h"

#include <algorithm>
#include <map>

namespace tq {
namespace {

// A star that is reached early in the text can go on wherever it could when reached later. So each star is tried once,
// from the earliest place, and no pattern takes exponential time.
class WildcardMatcher {
 public:
  WildcardMatcher(const TQString& text, const TQString& pattern) : text_(text), pattern_(pattern) {}

  bool Matches() {
    if (MatchesWithoutSearch(0, 0)) return true;
    // Trying one star adds only later ones.
    for (const auto& [after_star, earliest] : searches_) {
      for (size_t at = earliest; text_[at] != '\0'; ++at) {
        if (text_[at] == pattern_[after_star] && MatchesWithoutSearch(after_star, at)) return true;
      }
    }
    return false;
  }

 private:
  // Stops at a star that has to search, and notes it.
  bool MatchesWithoutSearch(size_t position, size_t at) {
    for (;; ++position, ++at) {
      if (pattern_[position] == '\\') ++position;
      const char wanted = pattern_[position];
      if (wanted == text_[at]) {
        if (wanted == '\0') return true;
      } else if (wanted == '*') {
        if (pattern_[position + 1] == '\0') return true;
        size_t& earliest = searches_.try_emplace(position + 1, at).first->second;
        earliest = std::min(earliest, at);
        return false;
      } else if (wanted != '?' || text_[at] == '\0') {
        return false;
      }
    }
  }

  const TQString& text_;
  const TQString& pattern_;
  std::map<size_t, size_t> searches_;  // from the place after a star to the earliest place in the text
};

}  // namespace

bool MatchesWildcards(const TQString& text, const TQString& pattern) {
  return WildcardMatcher(text, pattern).Matches();
}

}  // namespace tq
