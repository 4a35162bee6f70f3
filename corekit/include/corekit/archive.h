#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQDirectory;
class TQFileDescriptor;
class TQMemoryBuffer;
class TQString;

// An archive is a stream of typed values with nothing between them, so a reader must ask for exactly what the writer
// wrote. Numbers are little-endian; a string is a 16-bit length and its bytes; a memory buffer is a 32-bit size and
// all of its bytes.
//
// The typed operations report through the state. A failure stays and later operations still run, so it is enough to
// ask HasFailed after a group of values, and before acting on any of them.
class TQ_EXPORT TQArchive : public TQFirst {
 public:
  static constexpr int32_t kGood = 0;
  static constexpr int32_t kFailed = -1;

  TQArchive() = default;
  TQArchive(const TQArchive&) = delete;
  TQArchive& operator=(const TQArchive&) = delete;

  virtual void SetState(int32_t state) { state_ = state; }
  int32_t GetState() const { return state_; }
  bool HasFailed() const { return state_ != kGood; }

  // Marks the stream as bad: in this archive, and in every one beneath it.
  virtual void Fail() { SetState(kFailed); }

 private:
  int32_t state_ = kGood;
};

class TQ_EXPORT TQInArchive : public TQArchive {
 public:
  virtual TQInArchive& operator>>(TQDirectory& directory);
  virtual TQInArchive& operator>>(TQFileDescriptor& descriptor);
  // Puts the bytes at the buffer's current position.
  virtual TQInArchive& operator>>(TQMemoryBuffer& buffer) = 0;
  virtual TQInArchive& operator>>(TQString& text) = 0;
  virtual TQInArchive& operator>>(double& value) = 0;
  virtual TQInArchive& operator>>(float& value) = 0;
  virtual TQInArchive& operator>>(int32_t& value) = 0;
  virtual TQInArchive& operator>>(uint32_t& value) = 0;
  virtual TQInArchive& operator>>(int16_t& value) = 0;
  virtual TQInArchive& operator>>(uint16_t& value) = 0;
  virtual TQInArchive& operator>>(char& value) = 0;
  // Exactly count bytes. A count of 0 always succeeds.
  virtual TQSuccess Read(void* buffer, uint32_t count) = 0;
  virtual TQSuccess Reserved(int32_t) { return TQSuccess::Failure(); }

  template <class T>
  T ReadValue() {
    T value{};
    *this >> value;
    return value;
  }

  // The 32-bit count in front of a sequence. A negative one fails the archive; a failed archive gives 0. The data may
  // still end early, so a count must never size an allocation: grow as the elements arrive.
  int32_t ReadCount();
};

class TQ_EXPORT TQOutArchive : public TQArchive {
 public:
  virtual TQOutArchive& operator<<(const TQDirectory& directory);
  virtual TQOutArchive& operator<<(const TQFileDescriptor& descriptor);
  virtual TQOutArchive& operator<<(const TQMemoryBuffer& buffer) = 0;
  virtual TQOutArchive& operator<<(const TQString& text) = 0;
  virtual TQOutArchive& operator<<(double value) = 0;
  virtual TQOutArchive& operator<<(float value) = 0;
  virtual TQOutArchive& operator<<(int32_t value) = 0;
  virtual TQOutArchive& operator<<(uint32_t value) = 0;
  virtual TQOutArchive& operator<<(int16_t value) = 0;
  virtual TQOutArchive& operator<<(uint16_t value) = 0;
  virtual TQOutArchive& operator<<(char value) = 0;
  // Exactly count bytes. A count of 0 always succeeds.
  virtual TQSuccess Write(const void* data, uint32_t count) = 0;
  virtual TQSuccess Reserved(int32_t) { return TQSuccess::Failure(); }

  TQOutArchive& operator<<(const char* text);

  // These have no stored form, and would otherwise turn into one that the reader does not expect.
  TQOutArchive& operator<<(bool) = delete;
  TQOutArchive& operator<<(int8_t) = delete;
  TQOutArchive& operator<<(uint8_t) = delete;
  TQOutArchive& operator<<(int64_t) = delete;
  TQOutArchive& operator<<(uint64_t) = delete;
};
