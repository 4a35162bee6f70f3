#pragma once

#include <cstdint>
#include <span>

#include "os/export.h"

// What a host puts behind C3PaneWnd::PassThrough. An accessor names one of the host's interfaces, and an operation one
// of that interface's calls; what they do is between the host and its own windows.
class TQ_EXPORT C3PanePassThroughTarget {
 public:
  virtual ~C3PanePassThroughTarget() = default;

  virtual intptr_t Call(int32_t accessor, int32_t operation, std::span<const intptr_t> arguments) = 0;
};
