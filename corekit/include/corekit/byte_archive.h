#pragma once

#include "corekit/archive.h"

// The bases of every medium. They know the byte form of each value and keep the state, so that a medium only has to
// move bytes.

class TQ_EXPORT TQByteInArchive : public TQInArchive {
 public:
  using TQInArchive::operator>>;
  // A buffer that is cut short is left as it was; a text that is cut short is left empty.
  TQInArchive& operator>>(TQMemoryBuffer& buffer) override;
  TQInArchive& operator>>(TQString& text) override;
  TQInArchive& operator>>(double& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(float& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(int32_t& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(uint32_t& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(int16_t& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(uint16_t& value) override { return ReadPlain(value); }
  TQInArchive& operator>>(char& value) override { return ReadPlain(value); }
  TQSuccess Read(void* buffer, uint32_t count) final;

 protected:
  // False unless all of the bytes arrived. The count is never 0.
  virtual bool ReadBytes(void* buffer, uint32_t count) = 0;

  // Reads a stored buffer to the current position, which stays. Answers the number of bytes put there.
  uint32_t ReadBuffer(TQMemoryBuffer& buffer);

 private:
  template <class T>
  TQInArchive& ReadPlain(T& value) {
    if (!ReadBytes(&value, sizeof value)) Fail();
    return *this;
  }
};

class TQ_EXPORT TQByteOutArchive : public TQOutArchive {
 public:
  using TQOutArchive::operator<<;
  TQOutArchive& operator<<(const TQMemoryBuffer& buffer) override;
  TQOutArchive& operator<<(const TQString& text) override;
  TQOutArchive& operator<<(double value) override { return WritePlain(value); }
  TQOutArchive& operator<<(float value) override { return WritePlain(value); }
  TQOutArchive& operator<<(int32_t value) override { return WritePlain(value); }
  TQOutArchive& operator<<(uint32_t value) override { return WritePlain(value); }
  TQOutArchive& operator<<(int16_t value) override { return WritePlain(value); }
  TQOutArchive& operator<<(uint16_t value) override { return WritePlain(value); }
  TQOutArchive& operator<<(char value) override { return WritePlain(value); }
  TQSuccess Write(const void* data, uint32_t count) override;

 protected:
  // False unless all of the bytes were taken. The count is never 0.
  virtual bool WriteBytes(const void* data, uint32_t count) = 0;

 private:
  template <class T>
  TQOutArchive& WritePlain(T value) {
    if (!WriteBytes(&value, sizeof value)) Fail();
    return *this;
  }
};
