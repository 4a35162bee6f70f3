#pragma once

#include <cstdint>
#include <string_view>

#include "corekit/first.h"

// A growable block of bytes with a current position. New bytes are zero.
//
// An address given to an operation points into the block; null stands for the current position. Growing may move the
// block. Nothing but SetCurrent moves the position, so a writer that appends advances it itself.
class TQ_EXPORT TQMemoryBuffer : public TQFirst {
 public:
  // With a grow step above 1, a block that is too small grows by a multiple of it.
  explicit TQMemoryBuffer(uint32_t size = 0, uint32_t grow_step = 0);
  // A copy starts at its beginning.
  TQMemoryBuffer(const TQMemoryBuffer& other);
  TQMemoryBuffer& operator=(const TQMemoryBuffer& other);
  ~TQMemoryBuffer() override;

  // All three are null while there is no block.
  char* GetData() const { return data_; }
  char* GetEnd() const { return data_ + size_; }
  char* GetCurrent() const { return data_ + position_; }
  // Null means the start; an address past the end means the end.
  void SetCurrent(const char* at);

  uint32_t GetSize() const { return size_; }
  std::string_view View() const { return {data_, size_}; }
  uint32_t GetGrowStep() const { return grow_step_; }
  void SetGrowStep(uint32_t step) { grow_step_ = step; }

  // These grow the block as needed. They fail, changing nothing, when it cannot grow.
  TQSuccess Write(const void* source, uint32_t length, const char* at = nullptr);
  TQSuccess Fill(char value, uint32_t length, const char* at = nullptr);
  TQSuccess Reserve(uint32_t length);

  // These stop at the end of the block.
  char* Read(char* destination, uint32_t length, const char* from = nullptr) const;
  int Compare(const char* data, uint32_t length, const char* from = nullptr) const;

  // Keeps the contents. A position that no longer lies in the block goes back to the start.
  TQSuccess SetSize(uint32_t size);
  void Empty();

 private:
  uint64_t OffsetOf(const char* at) const;
  std::string_view BytesFrom(const char* from, uint32_t length) const;
  TQSuccess MakeRoom(uint64_t offset, uint32_t length);

  char* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;  // doubles, so that appending stays linear whatever the grow step
  uint32_t position_ = 0;
  uint32_t grow_step_ = 0;
};
