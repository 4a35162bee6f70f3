#pragma once

#include <memory>
#include <vector>

#include "corekit/process_slot.h"
#include "corekit/success.h"

namespace tq {

// The slot of a service that every start creates anew. An application that is started over may still be using the old
// one, so that is kept until the stop.
template <class T>
class ServiceSlot {
 public:
  T* Get() const { return current_.Get(); }
  // Leaves the object that it replaces to the caller.
  void Set(T* service) { current_.Set(service); }

  TQSuccess Start() {
    if (Get()) {
      if (!replaced_.Get()) replaced_.Reset(std::make_unique<Services>());
      replaced_.Get()->emplace_back(Get());
    }
    Set(new T);
    return TQSuccess::If(Get() != nullptr);
  }

  void Stop() {
    current_.Reset();
    replaced_.Reset();
  }

 private:
  using Services = std::vector<std::unique_ptr<T>>;

  TQProcessSlot<T> current_;
  TQProcessSlot<Services> replaced_;
};

}  // namespace tq
