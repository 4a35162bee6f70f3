#pragma once

#include <cstdint>
#include <span>

#include "corekit/array.h"

// Bits are packed into 32-bit words, the first bit of a word being its most significant one. A run of bits reads as a
// number in the same way. Where a bit is given as a number, only its lowest bit counts.

// One bit of a buffer, to be read and assigned like a variable. It is good until the buffer's size changes.
class TQBitRef {
 public:
  static constexpr int32_t kBitsPerWord = 32;

  static constexpr uint32_t WordOf(uint32_t index) { return index / kBitsPerWord; }
  static constexpr uint32_t MaskOf(uint32_t index) { return 1u << (kBitsPerWord - 1 - index % kBitsPerWord); }

  TQBitRef(uint32_t* words, int32_t index) : word_(words[WordOf(index)]), mask_(MaskOf(index)) {}
  TQBitRef(const TQBitRef&) = default;

  operator bool() const { return (word_ & mask_) != 0; }
  TQBitRef& operator=(int32_t bit) {
    word_ = (bit & 1) != 0 ? word_ | mask_ : word_ & ~mask_;
    return *this;
  }
  TQBitRef& operator=(const TQBitRef& other) { return *this = static_cast<bool>(other); }

 private:
  uint32_t& word_;
  uint32_t mask_;
};

// A growable array of bits. New bits are 0, and so are the unused bits of the last word. Indexes are not checked
// unless an operation says so.
//
// An operation that grows the array fails, changing nothing, on a negative argument or when there is not enough
// memory.
class TQ_EXPORT TQArrayBit : public TQFirst {
  TQ_DECLARE_CLASS();

  static constexpr int32_t kBitsPerWord = TQBitRef::kBitsPerWord;

  int32_t GetSize() const { return size_; }
  int32_t GetUpperBound() const { return size_ - 1; }

  // The step by which the capacity grows becomes `grow_by`, in whole words; below -1 it stays as it is. Beware: unlike
  // in the other arrays, -1 resets it to one word, and so does every other operation that grows or empties the array.
  TQSuccess SetSize(int32_t size, int32_t grow_by = -1, bool /*initialise*/ = true);
  void RemoveAll() { SetSize(0); }
  void FreeExtra();

  bool GetAt(int32_t index) const { return (GetWord(index) & TQBitRef::MaskOf(index)) != 0; }
  // False for an index outside the array.
  bool GetBit(int32_t index) const { return index >= 0 && index < size_ && GetAt(index); }
  bool operator[](int32_t index) const { return GetAt(index); }
  TQBitRef operator[](int32_t index) { return {words_.begin(), index}; }
  void SetAt(int32_t index, int32_t bit) { (*this)[index] = bit; }
  TQSuccess SetAtGrow(int32_t index, int32_t bit);

  // Answers the new bit's index.
  int32_t Add(int32_t bit) {
    if (size_ % kBitsPerWord == 0) AddWord();
    grow_by_ = kBitsPerWord;
    SetAt(size_, bit);
    return size_++;
  }

  // The word that holds the bit.
  uint32_t GetWord(int32_t index) const { return words_[TQBitRef::WordOf(index)]; }
  // All of the words in use, until the size next changes.
  std::span<const uint32_t> Span() const { return words_.Span(); }

  // Fills the bits from `from` to `to`, both included, by repeating the lowest `width` bits of the value, 1 to 32. A
  // range of just one bit takes the value's lowest, whatever the width.
  void SetBits(int32_t from, int32_t to, uint32_t value, int32_t width);

  // An index past the end grows the array up to it. `words` must not lie in this array.
  TQSuccess InsertBits(int32_t index, const TQArrayBit* other);
  // Inserts `count` times the first `width` bits of the words, or the lowest `width` bits of the value.
  TQSuccess InsertBits(int32_t index, const uint32_t* words, int32_t width, int32_t count);
  TQSuccess InsertValue(int32_t index, uint32_t value, int32_t width, int32_t count);
  // Inserts to - from bits at `from`, repeating the first `width` bits of the words.
  TQSuccess InsertRange(int32_t from, int32_t to, const uint32_t* words, int32_t width);

  void RemoveAt(int32_t index, int32_t count = 1);

  // Whether the `width` bits at the index, 1 to 32, read as the value.
  bool TestBits(int32_t index, uint32_t value, int32_t width) const;
  // Whether the bits at the index are the given ones. False for a run that does not lie within the array.
  bool TestBits(int32_t index, const uint32_t* words, int32_t count) const;
  bool TestBits(int32_t index, const TQArrayBit* other) const;

  // For any buffers of words. Within one buffer, the runs of a copy may overlap; it ends with the shorter of them.
  static void CopyBits(int32_t source_offset, const uint32_t* source, int32_t source_count, int32_t target_offset,
                       uint32_t* target, int32_t target_count);
  static bool CompareBits(int32_t first_offset, const uint32_t* first, int32_t first_count, int32_t second_offset,
                          const uint32_t* second, int32_t second_count);

  // The size, the capacity and the step; then the words, or just one bit when all are alike. Restore replaces what is
  // there, and leaves the array empty when the archive fails.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  void AddWord();
  void GrowCapacity(int32_t size);
  void ClearUnusedBits();
  bool OpenGap(int32_t index, int64_t count);
  TQSuccess InsertRepeated(int32_t index, int64_t count, const uint32_t* pattern, int32_t width);
  bool AreAllBits(bool bit) const;
  bool ReadCompactForm(TQArchiveReader& archive, int32_t size);
  bool ReadFullForm(TQArchiveReader& archive, int32_t size);

  TQArray<uint32_t> words_;
  int32_t size_ = 0;
  // These two are kept only because they are stored: the words grow geometrically.
  int32_t capacity_ = 0;
  int32_t grow_by_ = kBitsPerWord;
};
