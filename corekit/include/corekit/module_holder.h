#pragma once

#include <memory>
#include <utility>

#include "corekit/first.h"

namespace tq::os {
class StringTable;
}

// A loaded resource module, which stays loaded while a handle to it exists.
using TQModuleHandle = std::shared_ptr<const tq::os::StringTable>;

// Where a resource file shows its module to the catalogues that read from it.
class TQ_EXPORT TQModuleHolder : public TQFirst {
 public:
  const TQModuleHandle& GetHandle() const { return handle_; }
  void SetHandle(TQModuleHandle handle) { handle_ = std::move(handle); }

 private:
  TQModuleHandle handle_;
};
