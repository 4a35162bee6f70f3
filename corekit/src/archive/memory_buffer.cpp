/*
 * Keeps a growable block of bytes and a current position, which is used wherever no address is
 * given. Write and Fill turn addresses into offsets, have MakeRoom extend the size, and only then
 * store; MakeRoom rounds the growth and SetSize obtains the memory. Growing can move the block, so
 * addresses into it must be taken anew afterwards.
 */
#include "corekit/memory_buffer.h"

#include <algorithm>
#include <cstring>
#include <functional>

TQMemoryBuffer::TQMemoryBuffer(uint32_t size, uint32_t grow_step) : grow_step_(grow_step) { SetSize(size); }

TQMemoryBuffer::TQMemoryBuffer(const TQMemoryBuffer& other) : TQFirst(other) { *this = other; }

TQMemoryBuffer& TQMemoryBuffer::operator=(const TQMemoryBuffer& other) {
  if (this == &other) return *this;
  Empty();
  grow_step_ = other.grow_step_;
  if (!Write(other.data_, other.size_)) TQOutOfMemory();
  return *this;
}

TQMemoryBuffer::~TQMemoryBuffer() { TQFreeBlock(data_); }

void TQMemoryBuffer::SetCurrent(const char* at) {
  position_ = at ? static_cast<uint32_t>(std::min<uint64_t>(OffsetOf(at), size_)) : 0;
}

TQSuccess TQMemoryBuffer::Write(const void* source, uint32_t length, const char* at) {
  if (length == 0) return TQSuccess::Ok();
  const auto* bytes = static_cast<const char*>(source);
  // The source may lie in this very block, which MakeRoom can move, so it is remembered as an
  // offset. The function objects are used because a plain comparison of pointers into unrelated
  // blocks has no specified result.
  const bool from_own_block = std::less_equal<>()(data_, bytes) && std::less<>()(bytes, GetEnd());
  const uint64_t source_offset = from_own_block ? OffsetOf(bytes) : 0;
  const uint64_t offset = OffsetOf(at);

  if (!MakeRoom(offset, length)) return TQSuccess::Failure();
  std::memmove(data_ + offset, from_own_block ? data_ + source_offset : bytes, length);
  return TQSuccess::Ok();
}

TQSuccess TQMemoryBuffer::Fill(char value, uint32_t length, const char* at) {
  const uint64_t offset = OffsetOf(at);
  if (!MakeRoom(offset, length)) return TQSuccess::Failure();
  std::fill_n(data_ + offset, length, value);
  return TQSuccess::Ok();
}

TQSuccess TQMemoryBuffer::Reserve(uint32_t length) { return MakeRoom(position_, length); }

char* TQMemoryBuffer::Read(char* destination, uint32_t length, const char* from) const {
  BytesFrom(from, length).copy(destination, length);
  return destination;
}

int TQMemoryBuffer::Compare(const char* data, uint32_t length, const char* from) const {
  const std::string_view own = BytesFrom(from, length);
  // Near the end fewer than length bytes may be left; then only those are compared.
  return std::clamp(own.compare({data, own.size()}), -1, 1);
}

TQSuccess TQMemoryBuffer::SetSize(uint32_t size) {
  if (size == 0) {
    Empty();
    return TQSuccess::Ok();
  }
  if (size > capacity_) {
    // Capacity at least doubles: from 100, a size of 101 takes 200 bytes and a size of 500 takes
    // 500.
    const auto capacity = static_cast<uint32_t>(std::clamp<uint64_t>(2 * uint64_t{capacity_}, size, UINT32_MAX));
    void* block = TQRealloc(data_, capacity);
    if (!block) return TQSuccess::Failure();
    data_ = static_cast<char*>(block);
    capacity_ = capacity;
  }
  // This is needed even without a new block, since shrinking leaves old bytes behind the size.
  if (size > size_) std::memset(data_ + size_, 0, size - size_);
  size_ = size;
  if (position_ > size_) position_ = 0;
  return TQSuccess::Ok();
}

void TQMemoryBuffer::Empty() {
  TQFreeBlock(data_);
  data_ = nullptr;
  size_ = capacity_ = position_ = 0;
}

// An address in front of the block gives an offset far beyond it.
uint64_t TQMemoryBuffer::OffsetOf(const char* at) const {
  return at && data_ ? static_cast<uint64_t>(at - data_) : position_;
}

std::string_view TQMemoryBuffer::BytesFrom(const char* from, uint32_t length) const {
  return View().substr(std::min<uint64_t>(OffsetOf(from), size_), length);
}

TQSuccess TQMemoryBuffer::MakeRoom(uint64_t offset, uint32_t length) {
  if (offset > UINT32_MAX) return TQSuccess::Failure();
  if (offset + length <= size_) return TQSuccess::Ok();

  // The missing part is rounded, not the total: with size 10 and step 8, writing 5 bytes at offset
  // 8 lacks 3, so the size becomes 18.
  uint64_t missing = offset + length - size_;
  // The first block is exactly as large as asked for.
  if (data_ && grow_step_ > 1) missing = (missing + grow_step_ - 1) / grow_step_ * grow_step_;
  if (size_ + missing > UINT32_MAX) return TQSuccess::Failure();
  return SetSize(static_cast<uint32_t>(size_ + missing));
}
