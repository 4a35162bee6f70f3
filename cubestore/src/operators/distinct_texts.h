#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "columns/text_hash.h"
#include "corekit/string.h"
#include "os/large_memory.h"

// Numbers for the distinct texts among many, such as the cells of a column. Not for threads to share. Both throw
// std::bad_alloc when memory runs out.
namespace tq {

// Each distinct text gets the count of those found before it. A text's first characters are kept in its slot, so that
// most look-ups compare two words and follow no pointer; only a longer text is compared with the string itself.
class DistinctTexts {
 public:
  uint32_t FindOrAdd(std::string_view text);

  // By number.
  std::span<const TQString> GetStrings() const { return strings_; }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  static constexpr size_t kFirstSlots = 64;

  struct Slot {
    std::array<uint64_t, 2> start{};  // the first characters, and zeros after the end
    uint32_t size = 0;
    uint32_t number = kFree;
  };

  static size_t Hash(const std::array<uint64_t, 2>& start, uint32_t size);
  void Grow();

  std::vector<Slot> slots_;
  std::vector<TQString> strings_;
};

// The same numbers, found first by where a string keeps its characters. Strings that share them are equal, and a
// stored column's texts that repeat mostly do, so that most look-ups hash an address that lies beside the string, and
// need not fetch the characters from wherever they are.
class SharedTexts {
 public:
  static size_t Hash(const TQString& text) { return HashAddress(text); }

  // Asks for the slot of the text of that hash, which a look-up is about to need.
  void Fetch(size_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }

  uint32_t FindOrAdd(const TQString& text, size_t hash) {
    const char* characters = text;
    for (size_t at = hash;; ++at) {
      const Slot& slot = slots_[at & (slots_.size() - 1)];
      if (slot.characters == characters) return slot.number;
      if (!slot.characters) return Add(text, at);
    }
  }

  // By number.
  std::span<const TQString> GetStrings() const { return distinct_.GetStrings(); }

 private:
  static constexpr size_t kFirstSlots = 64;

  // A slot is free while it has no characters.
  struct Slot {
    const char* characters = nullptr;
    uint32_t number = 0;
  };

  static size_t HashAddress(const char* characters) {
    const uint64_t bits = reinterpret_cast<uintptr_t>(characters) * kGoldenRatio;
    return bits ^ bits >> 29;
  }

  // Into the free slot at that place, where the search for the text has ended.
  uint32_t Add(const TQString& text, size_t at);
  void Grow();

  DistinctTexts distinct_;
  os::LargeVector<Slot> slots_ = os::LargeVector<Slot>(kFirstSlots);
  size_t count_ = 0;
};

}  // namespace tq
