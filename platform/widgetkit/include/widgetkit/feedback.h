#pragma once

#include <string>

#include "os/export.h"

// How long work shows. Any thread may use these, with any lock held: they never run the event loop or wait for it.
namespace tq::widgets {

// Shows the busy pointer while it lives. Scopes nest, and a dialog or message box that opens within one has the normal
// pointer for as long as it is up.
class TQ_EXPORT BusyScope {
 public:
  BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope();
};

// For the status bars of the application's windows. An empty text clears them.
TQ_EXPORT void ShowStatusText(const std::string& text);

}  // namespace tq::widgets
