#pragma once

#include <memory>

#include "corekit/first.h"

namespace tq {

// Null when the class cannot be created by name, or is not a T.
template <class T>
std::unique_ptr<T> CreateObject(const TQClassRecord* record) {
  std::unique_ptr<TQFirst> object(record ? record->CreateObject() : nullptr);
  return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
}

}  // namespace tq
