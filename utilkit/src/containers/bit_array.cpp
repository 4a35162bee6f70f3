/*
 * Packs bits into 32-bit words, the first bit of the array being the top bit of the first word,
 * and inserts, removes, compares and archives runs of them. ReadPiece and WritePiece handle up to
 * 32 bits at any offset; CopyRun strings such pieces together, and FillRun repeats a pattern
 * through CopyRun. The inserting methods end in InsertRepeated, which opens a gap and then fills
 * it. SetSize is the central step for growing: it sizes the words, updates the capacity, which is
 * counted in bits, and clears the unused bits of the last word.
 */
#include "utilkit/bit_array.h"

#include <algorithm>

#include "corekit/memory_buffer.h"
#include "corekit/object_archive.h"

TQ_DEFINE_CREATABLE_CLASS(TQArrayBit, TQFirst);

namespace {

constexpr int32_t kWordBits = TQArrayBit::kBitsPerWord;
constexpr uint16_t kFullForm = 0;
constexpr uint16_t kCompactForm = 1;

// Takes 64 bits so that adding 31 to a size near INT32_MAX cannot overflow. 0 bits need no word,
// 32 need one and 33 need two.
int32_t CountWords(int64_t bits) { return static_cast<int32_t>((bits + kWordBits - 1) / kWordBits); }

int32_t RoundUpToWords(int64_t bits) {
  // Capped because INT32_MAX bits round up to 2^31, which no longer fits an int32_t.
  return static_cast<int32_t>(std::min<int64_t>(int64_t{CountWords(bits)} * kWordBits, INT32_MAX));
}

// A piece is a run of 1 to 32 bits, held in the top bits of a word. In a buffer it may lie across two words.

uint32_t TopBits(int32_t width) { return UINT32_MAX << (kWordBits - width); }

// Bits of the value above the width fall off. Value 5 with width 3 gives 0xA0000000. The width
// must be 1 to 32, as shifting a 32-bit word by 32 is undefined.
uint32_t PieceOfValue(uint32_t value, int32_t width) { return value << (kWordBits - width); }

uint32_t ReadPiece(const uint32_t* words, int32_t offset, int32_t width) {
  const uint32_t* word = words + offset / kWordBits;
  const int32_t skipped = offset % kWordBits;
  uint32_t piece = word[0] << skipped;
  // The second word is touched only when the run reaches into it, so a run ending in the last word
  // reads nothing behind it. The condition also implies that skipped is at least 1, which keeps
  // the shift below 32. Offset 30 with width 4 takes two bits from each word.
  if (skipped + width > kWordBits) piece |= word[1] >> (kWordBits - skipped);
  return piece & TopBits(width);
}

void WritePiece(uint32_t* words, int32_t offset, int32_t width, uint32_t piece) {
  uint32_t* word = words + offset / kWordBits;
  const int32_t skipped = offset % kWordBits;
  const uint32_t mask = TopBits(width);
  // The piece is merged in without a mask of its own, so its bits below the width must be zero, as
  // ReadPiece leaves them.
  word[0] = (word[0] & ~(mask >> skipped)) | piece >> skipped;
  if (skipped + width > kWordBits) {
    word[1] = (word[1] & ~(mask << (kWordBits - skipped))) | piece << (kWordBits - skipped);
  }
}

void CopyRun(const uint32_t* source, int32_t from, uint32_t* target, int32_t to, int32_t count) {
  // Runs that overlap in one buffer are copied from the far end when they move up, so that no bit
  // is overwritten before it is read. 40 bits then go as 32 at 8 followed by 8 at 0. Overlap is
  // recognised only if both runs are given with the same base pointer. A count of zero or less
  // copies nothing.
  const bool backwards = source == target && to > from;
  for (int32_t left = count; left > 0; left -= kWordBits) {
    const int32_t width = std::min(left, kWordBits);
    const int32_t at = backwards ? left - width : count - left;
    WritePiece(target, to + at, width, ReadPiece(source, from + at, width));
  }
}

// Lays down the pattern once and then keeps doubling it, so that even a narrow one is written a word at a time.
void FillRun(uint32_t* words, int32_t offset, int32_t count, const uint32_t* pattern, int32_t width) {
  // Until the last step the filled part is a whole number of patterns, so copying it from the
  // start keeps the rhythm. Width 3 and count 10 fill 3, 6 and then 10 bits.
  int32_t filled = std::min(width, count);
  CopyRun(pattern, 0, words, offset, filled);
  while (filled < count) {
    const int32_t more = std::min(filled, count - filled);
    CopyRun(words, offset, words, offset + filled, more);
    filled += more;
  }
}

}  // namespace

TQSuccess TQArrayBit::SetSize(int32_t size, int32_t grow_by, bool) {
  // The words are sized first, so that on failure the size, capacity and step stay as they were.
  if (size < 0 || !words_.SetSize(CountWords(size))) return TQSuccess::Failure();
  // A step below -1 keeps the present one. -1 and 0 give the least step of 32 bits, and 33 gives
  // 64.
  if (grow_by >= -1) grow_by_ = std::max(RoundUpToWords(grow_by), kWordBits);
  // With the capacity forgotten, the next growth counts as a first allocation again.
  if (size == 0) capacity_ = 0;
  GrowCapacity(size);
  size_ = size;
  ClearUnusedBits();
  return TQSuccess::Ok();
}

void TQArrayBit::FreeExtra() {
  words_.FreeExtra();
  capacity_ = RoundUpToWords(size_);
}

TQSuccess TQArrayBit::SetAtGrow(int32_t index, int32_t bit) {
  // INT32_MAX is refused because the size it needs, one more, would overflow.
  if (index < 0 || index == INT32_MAX || (index >= size_ && !SetSize(index + 1))) return TQSuccess::Failure();
  SetAt(index, bit);
  return TQSuccess::Ok();
}

// Both ends count, so 3 to 7 sets five bits. The pattern is repeated over a longer range and cut
// off in a shorter one.
void TQArrayBit::SetBits(int32_t from, int32_t to, uint32_t value, int32_t width) {
  // A single bit takes the lowest bit of the value. With value 1 and width 8 it would otherwise
  // get the pattern's first bit, which is 0.
  if (from == to) width = 1;
  const uint32_t pattern = PieceOfValue(value, width);
  FillRun(words_.begin(), from, to - from + 1, &pattern, width);
}

TQSuccess TQArrayBit::InsertBits(int32_t index, const TQArrayBit* other) {
  const TQArray<uint32_t> words = other->words_;  // the other array may be this one
  return InsertBits(index, words.begin(), other->size_, 1);
}

TQSuccess TQArrayBit::InsertBits(int32_t index, const uint32_t* words, int32_t width, int32_t count) {
  // A negative count inserts nothing and succeeds. The product is taken in 64 bits, so that
  // OpenGap can refuse one that is too large.
  return InsertRepeated(index, int64_t{width} * std::max(count, 0), words, width);
}

TQSuccess TQArrayBit::InsertValue(int32_t index, uint32_t value, int32_t width, int32_t count) {
  if (width < 1 || width > kWordBits) return TQSuccess::Failure();
  const uint32_t pattern = PieceOfValue(value, width);
  return InsertBits(index, &pattern, width, count);
}

TQSuccess TQArrayBit::InsertRange(int32_t from, int32_t to, const uint32_t* words, int32_t width) {
  // Here the end does not count: 10 to 14 inserts four bits. An end before the start gives a
  // negative count, which OpenGap refuses.
  return InsertRepeated(from, int64_t{to} - from, words, width);
}

void TQArrayBit::RemoveAt(int32_t index, int32_t count) {
  // The bits behind the removed run move down before the array shrinks. The run must lie within
  // the array. The capacity stays as it is.
  CopyRun(words_.begin(), index + count, words_.begin(), index, size_ - index - count);
  size_ -= count;
  words_.SetSize(CountWords(size_));
  ClearUnusedBits();
}

bool TQArrayBit::TestBits(int32_t index, uint32_t value, int32_t width) const {
  // The value must fit the width, or the answer is false. The run has to lie inside the array.
  return ReadPiece(words_.begin(), index, width) >> (kWordBits - width) == value;
}

bool TQArrayBit::TestBits(int32_t index, const uint32_t* words, int32_t count) const {
  // Written as a subtraction because index + count could overflow. An empty run matches at any
  // index up to the size.
  return index >= 0 && count >= 0 && count <= size_ - index &&
         CompareBits(index, words_.begin(), count, 0, words, count);
}

bool TQArrayBit::TestBits(int32_t index, const TQArrayBit* other) const {
  return TestBits(index, other->words_.begin(), other->size_);
}

void TQArrayBit::CopyBits(int32_t source_offset, const uint32_t* source, int32_t source_count, int32_t target_offset,
                          uint32_t* target, int32_t target_count) {
  // The shorter count decides; what lies behind it in the target is left alone.
  CopyRun(source, source_offset, target, target_offset, std::min(source_count, target_count));
}

bool TQArrayBit::CompareBits(int32_t first_offset, const uint32_t* first, int32_t first_count, int32_t second_offset,
                             const uint32_t* second, int32_t second_count) {
  if (first_count != second_count) return false;
  for (int32_t left = first_count; left > 0; left -= kWordBits) {
    const int32_t width = std::min(left, kWordBits);
    const int32_t at = first_count - left;
    if (ReadPiece(first, first_offset + at, width) != ReadPiece(second, second_offset + at, width)) return false;
  }
  return true;
}

void TQArrayBit::Restore(TQArchiveReader& archive) {
  RemoveAll();
  const int32_t size = archive.ReadCount();
  const auto capacity = archive.ReadValue<int32_t>();
  const auto grow_by = archive.ReadValue<int32_t>();
  // The stored capacity serves only as this check; the array works out its own in SetSize.
  if (capacity < size) archive.Fail();
  if (archive.HasFailed()) return;
  if (size == 0) {
    SetSize(0, grow_by);
    return;
  }

  const auto form = archive.ReadValue<uint16_t>();
  const bool read =
      form == kCompactForm ? ReadCompactForm(archive, size) : form == kFullForm && ReadFullForm(archive, size);
  if (!read) archive.Fail();
}

// The order must match Restore: size, capacity and step, then for a non-empty array the form and
// its content.
void TQArrayBit::Save(TQArchiveWriter& archive) const {
  archive << size_ << capacity_ << grow_by_;
  if (size_ == 0) return;
  if (AreAllBits(GetAt(0))) {
    archive << kCompactForm << uint16_t{GetAt(0)};
    return;
  }

  TQMemoryBuffer block;
  if (!block.Write(words_.begin(), Span().size_bytes())) archive.Fail();
  archive << kFullForm << block;
}

// For Add, when the last word is full.
void TQArrayBit::AddWord() {
  words_.Add(0);
  // Grows by just one word, without the step: a full array of 64 bits goes to 96.
  capacity_ = std::max(capacity_, RoundUpToWords(int64_t{size_} + 1));
}

// The first allocation is as small as it can be. Later ones take a step, unless that is not enough.
void TQArrayBit::GrowCapacity(int32_t size) {
  if (size <= capacity_) return;
  // With capacity 64 and a step of 128, size 70 gives 192, while size 300 gives 320.
  const int64_t one_step_more = capacity_ == 0 ? 0 : int64_t{capacity_} + grow_by_;
  capacity_ = RoundUpToWords(std::max<int64_t>(size, one_step_more));
}

void TQArrayBit::ClearUnusedBits() {
  // With size 40 the last word keeps its top 8 bits. When the size is a multiple of 32, zero
  // included, there is nothing to clear.
  if (const int32_t used = size_ % kWordBits) words_[words_.GetUpperBound()] &= TopBits(used);
}

bool TQArrayBit::OpenGap(int32_t index, int64_t count) {
  const int32_t old_size = size_;
  // An index past the end stretches the array: size 10, index 20 and count 5 give 25, and no bits
  // are moved. At index 4 the size becomes 15 and six bits move from 4 to 9. The gap keeps its old
  // bits until the caller fills it.
  const int64_t new_size = std::max(index, old_size) + count;
  if (index < 0 || count < 0 || new_size > INT32_MAX || !SetSize(static_cast<int32_t>(new_size))) return false;
  CopyRun(words_.begin(), index, words_.begin(), static_cast<int32_t>(index + count), old_size - index);
  return true;
}

TQSuccess TQArrayBit::InsertRepeated(int32_t index, int64_t count, const uint32_t* pattern, int32_t width) {
  if (count == 0) return TQSuccess::Ok();
  // A width below 1 would keep FillRun from ever advancing.
  if (width < 1 || !OpenGap(index, count)) return TQSuccess::Failure();
  FillRun(words_.begin(), index, static_cast<int32_t>(count), pattern, width);
  return TQSuccess::Ok();
}

// The first word counts whole even in a shorter array, so fewer than 32 ones are stored in the full form.
bool TQArrayBit::AreAllBits(bool bit) const {
  // There must be at least one word, which Save ensures. 40 ones pass as 0xFFFFFFFF and
  // 0xFF000000.
  const uint32_t expected = bit ? UINT32_MAX : 0;
  const int32_t whole_words = size_ / kWordBits;
  const int32_t rest = size_ % kWordBits;
  return words_[0] == expected && std::count(words_.begin(), words_.begin() + whole_words, expected) == whole_words &&
         (rest == 0 || words_[whole_words] == (expected & TopBits(rest)));
}

bool TQArrayBit::ReadCompactForm(TQArchiveReader& archive, int32_t size) {
  const auto bit = archive.ReadValue<uint16_t>();
  if (archive.HasFailed() || bit > 1 || !SetSize(size)) return false;
  if (bit == 1) std::ranges::fill(words_, UINT32_MAX);
  ClearUnusedBits();
  return true;
}

// The block is read first, so that a damaged size allocates nothing. One that is too long is harmless.
bool TQArrayBit::ReadFullForm(TQArchiveReader& archive, int32_t size) {
  TQMemoryBuffer block;
  archive >> block;
  const uint32_t needed = CountWords(size) * sizeof(uint32_t);
  if (archive.HasFailed() || block.GetSize() < needed || !SetSize(size)) return false;
  block.Read(reinterpret_cast<char*>(words_.begin()), needed, block.GetData());
  // The stored block may have bits set behind the size.
  ClearUnusedBits();
  return true;
}
