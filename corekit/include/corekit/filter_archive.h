/*
 * Wraps one archive in another of the same direction, so that a derived class can change some
 * operations and inherit the rest. Each typed operator goes through a private Forward template,
 * which calls the same operator on the wrapped archive and then copies that archive's state into
 * the filter. The reading and the writing class mirror each other and share no data.
 */
#pragma once

#include <memory>

#include "corekit/archive.h"

// Archives that pass every operation on to another one, and then take its state; raw bytes only give its result, so a
// caller who reads or writes them checks that. Unless that archive is borrowed, they delete it.

class TQ_EXPORT TQFilterInArchive : public TQInArchive {
 public:
  // The pointer must not be null, borrowed or not, since it is dereferenced at once. A borrowed
  // archive has to outlive the filter. Its state is not taken here, so an earlier failure shows
  // only after the first forwarded value.
  TQFilterInArchive(TQInArchive* source, bool borrowed) : source_(*source), owned_(borrowed ? nullptr : source) {}

  void Fail() override;

  TQInArchive& operator>>(TQDirectory& directory) override { return Forward(directory); }
  TQInArchive& operator>>(TQFileDescriptor& descriptor) override { return Forward(descriptor); }
  TQInArchive& operator>>(TQMemoryBuffer& buffer) override { return Forward(buffer); }
  TQInArchive& operator>>(TQString& text) override { return Forward(text); }
  TQInArchive& operator>>(double& value) override { return Forward(value); }
  TQInArchive& operator>>(float& value) override { return Forward(value); }
  TQInArchive& operator>>(int32_t& value) override { return Forward(value); }
  TQInArchive& operator>>(uint32_t& value) override { return Forward(value); }
  TQInArchive& operator>>(int16_t& value) override { return Forward(value); }
  TQInArchive& operator>>(uint16_t& value) override { return Forward(value); }
  TQInArchive& operator>>(char& value) override { return Forward(value); }
  TQSuccess Read(void* buffer, uint32_t count) override;

 private:
  template <class T>
  TQInArchive& Forward(T& value) {
    // T is the caller's exact type, so an int16_t reaches the source's int16_t overload and keeps
    // its width.
    source_ >> value;
    TQArchive::SetState(source_.GetState());
    // Returning the filter, not the source, keeps the rest of a chain such as "a >> b >> c"
    // passing through the overrides.
    return *this;
  }

  TQInArchive& source_;
  std::unique_ptr<TQInArchive> owned_;
};

// The using declaration keeps the base's other operator<< overloads visible, which the overrides
// would otherwise hide.
class TQ_EXPORT TQFilterOutArchive : public TQOutArchive {
 public:
  TQFilterOutArchive(TQOutArchive* target, bool borrowed) : target_(*target), owned_(borrowed ? nullptr : target) {}

  void Fail() override;

  using TQOutArchive::operator<<;
  TQOutArchive& operator<<(const TQDirectory& directory) override { return Forward(directory); }
  TQOutArchive& operator<<(const TQFileDescriptor& descriptor) override { return Forward(descriptor); }
  TQOutArchive& operator<<(const TQMemoryBuffer& buffer) override { return Forward(buffer); }
  TQOutArchive& operator<<(const TQString& text) override { return Forward(text); }
  TQOutArchive& operator<<(double value) override { return Forward(value); }
  TQOutArchive& operator<<(float value) override { return Forward(value); }
  TQOutArchive& operator<<(int32_t value) override { return Forward(value); }
  TQOutArchive& operator<<(uint32_t value) override { return Forward(value); }
  TQOutArchive& operator<<(int16_t value) override { return Forward(value); }
  TQOutArchive& operator<<(uint16_t value) override { return Forward(value); }
  TQOutArchive& operator<<(char value) override { return Forward(value); }
  TQSuccess Write(const void* data, uint32_t count) override;

 private:
  template <class T>
  TQOutArchive& Forward(const T& value) {
    target_ << value;
    // Copied after the write, so that a failure caused by this very value is seen.
    TQArchive::SetState(target_.GetState());
    return *this;
  }

  TQOutArchive& target_;
  // Serves deletion alone and is null for a borrowed target; calls go through the reference.
  std::unique_ptr<TQOutArchive> owned_;
};
