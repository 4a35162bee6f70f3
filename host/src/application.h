#pragma once

#include "corekit/bus_client.h"

namespace tq::host {

// The kernel and its bus run while this lives.
class Application {
 public:
  // Throws a CommandError that says what kept the kernel from starting.
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // What the running application sends its messages as.
  static TQBusClient& GetClient();
};

}  // namespace tq::host
