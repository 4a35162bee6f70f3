#include "paneshell/host_interface.h"

void C3PaneHostInterfaceImpl::BeginWork() { scopes_.emplace_back(); }

void C3PaneHostInterfaceImpl::EndWork() {
  if (!scopes_.empty()) scopes_.pop_back();
}
