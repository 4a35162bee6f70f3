#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "corekit/array.h"
#include "utilkit/value_array.h"

// The distinct strings of the indexed string columns that share it, in the order in which they came. A string's index
// never changes. Strings that differ only in case are distinct.
class TQ_EXPORT TQDomain : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  // The text's index. It is added when it is absent.
  uint32_t FindOrAdd(std::string_view text);
  // Fails for an index that no string has.
  TQSuccess GetString(uint32_t index, TQString& text) const;
  // Good until a string is added.
  std::span<const TQString> GetStrings() const { return strings_.Span(); }
  uint32_t Count() const { return static_cast<uint32_t>(strings_.GetSize()); }
  void Clear();

  // For each index, the string's place in the alphabet, ignoring case; no two strings share one. They are worked out
  // when they are asked for, and good until a string is added.
  std::span<const uint32_t> GetRanks() const {
    if (!sorted_) SortRanks();
    return ranks_.Span();
  }
  void SortRanks() const;

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  // An open-addressed table over the strings.
  struct Slot {
    static constexpr uint32_t kFree = UINT32_MAX;

    uint32_t index = kFree;
    uint32_t hash = 0;
  };

  Slot& FindSlot(std::string_view text, uint32_t hash);
  void GrowTable();

  TQArrayTQString strings_;
  tq::os::LargeVector<Slot> table_;
  uint32_t found_index_ = 0;  // kept only because it is stored
  mutable TQArrayULong ranks_;
  // The first is stored, and every look-up clears it. The second spares a sort when the look-up added nothing.
  mutable bool sorted_ = false;
  mutable bool ranks_are_current_ = false;
};
