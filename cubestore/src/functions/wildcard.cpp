#include "functions/wildcard.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace tq {
namespace {

constexpr char kStar = '*';

// A star that is reached early in the text can go on wherever it could when reached later. So each star is tried once,
// from the earliest place, and no pattern takes exponential time.
class WildcardMatcher {
 public:
  WildcardMatcher(const TQString& text, const TQString& pattern) : text_(text), pattern_(pattern) {
    for (size_t at = 0; at < text.GetLength(); ++at) {
      if (text[at] == kStar) stars_in_text_.push_back(at);
    }
  }

  bool Matches() {
    if (Walk(0, 0) == Outcome::Matched) return true;
    // Trying one star adds only later ones.
    for (const auto& [after_star, earliest] : searches_) {
      if (Search(after_star, earliest)) return true;
    }
    return false;
  }

 private:
  enum class Outcome { Matched, Failed, Stopped };

  struct NextStar {
    size_t position;  // in the pattern
    size_t distance;  // the characters of text that the way to it takes
  };

  // Stops at a star that has to search, and notes it.
  Outcome Walk(size_t position, size_t at) {
    for (;; ++position, ++at) {
      if (pattern_[position] == '\\') ++position;
      const char wanted = pattern_[position];
      if (wanted == text_[at]) {
        if (wanted == '\0') return Outcome::Matched;
      } else if (wanted == kStar) {
        if (pattern_[position + 1] == '\0') return Outcome::Matched;
        size_t& earliest = searches_.try_emplace(position + 1, at).first->second;
        earliest = std::min(earliest, at);
        stopped_at_ = position;
        return Outcome::Stopped;
      } else if (wanted != '?' || text_[at] == '\0') {
        return Outcome::Failed;
      }
    }
  }

  // The star that a walk from this place in the pattern meets first.
  std::optional<NextStar> FindNextStar(size_t position) const {
    for (size_t distance = 0;; ++position, ++distance) {
      if (pattern_[position] == '\\') ++position;
      if (pattern_[position] == '\0') return std::nullopt;
      if (pattern_[position] == kStar) return NextStar{position, distance};
    }
  }

  // Tries the places, from the earliest on, where the text has the character after the star.
  bool Search(size_t after_star, size_t earliest) {
    const std::optional<NextStar> next = FindNextStar(after_star);
    for (size_t at = earliest; text_[at] != '\0'; ++at) {
      if (text_[at] != pattern_[after_star]) continue;
      const Outcome outcome = Walk(after_star, at);
      if (outcome == Outcome::Matched) return true;
      // A walk from a later place meets that star later, which adds nothing. Only where the text has a star of its own
      // just there does it go on, as over any other character.
      if (outcome == Outcome::Stopped && next && stopped_at_ == next->position) {
        return SearchWhereTheTextHasAStar(after_star, at + 1, next->distance);
      }
    }
    return false;
  }

  bool SearchWhereTheTextHasAStar(size_t after_star, size_t earliest, size_t distance) {
    for (auto star = std::ranges::lower_bound(stars_in_text_, earliest + distance); star != stars_in_text_.end();
         ++star) {
      const size_t at = *star - distance;
      if (text_[at] == pattern_[after_star] && Walk(after_star, at) == Outcome::Matched) return true;
    }
    return false;
  }

  const TQString& text_;
  const TQString& pattern_;
  std::vector<size_t> stars_in_text_;
  std::map<size_t, size_t> searches_;  // from the place after a star to the earliest place in the text
  size_t stopped_at_ = 0;              // the star of the last walk that stopped
};

}  // namespace

bool MatchesWildcards(const TQString& text, const TQString& pattern) {
  return WildcardMatcher(text, pattern).Matches();
}

}  // namespace tq
