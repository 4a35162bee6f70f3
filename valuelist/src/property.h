#pragma once

#include <cstdint>
#include <optional>

#include "containerstore/node.h"

// One 16-bit number in a stream of its own, at the top of a list's container.
class TQLovProperty {
 public:
  explicit constexpr TQLovProperty(const char* name) : name_(name) {}

  // A missing stream leaves the value as it is. So does one that cannot be read, which is a failure.
  template <class T>
  TQSuccess Read(const TQContainerNode& container, T& value) const {
    std::optional<uint16_t> stored;
    const TQSuccess result = ReadNumber(container, stored);
    if (stored) value = static_cast<T>(*stored);
    return result;
  }

  // The caller commits.
  TQSuccess Write(TQContainerNode& container, auto value) const {
    return WriteNumber(container, static_cast<uint16_t>(value));
  }

 private:
  TQSuccess ReadNumber(const TQContainerNode& container, std::optional<uint16_t>& number) const;
  TQSuccess WriteNumber(TQContainerNode& container, uint16_t number) const;

  const char* name_;
};

namespace tq::lov {

inline constexpr TQLovProperty kProviderType("LOV_DP_TYPE");
inline constexpr TQLovProperty kQualification("LOV_QUALIF");
inline constexpr TQLovProperty kShowMode("LOV_SHOWMODE");

}  // namespace tq::lov
