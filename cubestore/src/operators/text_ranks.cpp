/*
 * Gives each text a number by its place in the sort order, so that texts can be compared as
 * integers. RankTexts hands TextCodes to the radix sort, which asks for one code per text and
 * level and returns groups of equal texts.
 */
#include "operators/text_ranks.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "operators/radix_sort.h"
#include "os/check.h"
#include "os/code_page.h"

namespace tq {
namespace {

// A code is three characters and then how many of them are there, so a text comes before those that it is the start of.
class TextCodes final : public SortCodes {
 public:
  TextCodes(std::span<const TQString> texts, TextOrder order) : texts_(texts), order_(order) {}

  // A text of three characters still has level 1, where its code is 0 and comes before that of any
  // longer text.
  bool HasLevel(size_t level, uint32_t item) const override { return texts_[item].GetLength() >= level * kCharacters; }

  void Gather(size_t level, std::span<const uint32_t> items, std::span<uint32_t> codes) const override {
    TQ_CHECK(items.size() <= codes.size());
    const size_t offset = level * kCharacters;
    std::ranges::transform(items, codes.begin(), [&](uint32_t item) {
      TQ_CHECK(item < texts_.size() && HasLevel(level, item), "a text as long as the level");
      return Encode(texts_[item].View().substr(offset, kCharacters));
    });
  }

 private:
  static constexpr size_t kCharacters = sizeof(uint32_t) - 1;

  uint32_t Encode(std::string_view characters) const {
    auto code = static_cast<uint32_t>(characters.size());
    int shift = kCharacters * CHAR_BIT;
    for (const char c : characters) {
      // Without the cast, a negative char would spread its sign over the other bytes. By bytes,
      // "AB" becomes 0x41420002 and "ABC" 0x41424303.
      const uint32_t weight = order_ == TextOrder::Bytes ? static_cast<uint8_t>(c) : os::CollationWeight(c);
      code |= weight << shift;
      shift -= CHAR_BIT;
    }
    return code;
  }

  std::span<const TQString> texts_;
  TextOrder order_;
};

}  // namespace

std::vector<uint32_t> RankTexts(std::span<const TQString> texts, TextOrder order) {
  std::vector<uint32_t> ranks(texts.size());
  uint32_t rank = 0;
  RadixSort(TextCodes(texts, order), texts.size()).ForEachGroup([&](std::span<const uint32_t> equal_texts) {
    // Equal texts share a rank and no rank is skipped: "b", "a", "b" get 1, 0, 1.
    for (const uint32_t text : equal_texts) ranks[text] = rank;
    ++rank;
  });
  return ranks;
}

}  // namespace tq
