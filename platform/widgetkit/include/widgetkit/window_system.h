#pragma once

#include <memory>
#include <string>

#include "os/export.h"

namespace tq::widgets {

class Backend;

// A process is headless until its host creates one of these. While it lives and is open, dialogs and message boxes
// (those of the os layer too) appear on the user's display, and the os layer's event loop is the toolkit's.
//
// Create it on the main thread. A host that runs blind creates none.
class TQ_EXPORT WindowSystem {
 public:
  explicit WindowSystem(const std::string& application_name);
  ~WindowSystem();

  // False when there is no display or the toolkit is not installed. The process then stays headless.
  bool IsOpen() const { return backend_ != nullptr; }
  // Why it is not open.
  const std::string& GetError() const { return error_; }

 private:
  std::unique_ptr<Backend> backend_;
  Backend* previous_ = nullptr;
  std::string error_;
};

}  // namespace tq::widgets
