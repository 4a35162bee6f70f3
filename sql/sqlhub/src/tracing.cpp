/*
 * Puts trace lines together and passes them on to the trace manager or the manager's own channel.
 * The mask in a ConnectionTrace is a snapshot taken by SetModule, so a later change of levels
 * shows only after another SetModule.
 */
#include "tracing.h"

#include <cinttypes>
#include <cstdio>

#include "sqlprofile/trace_settings.h"

namespace tq {
namespace {

constexpr uint16_t kConnectionTraceType = 1;
constexpr uint32_t kDiagnosticLevel = 7043;

}  // namespace

void TraceManagerLine(Text text, const TQString& detail) {
  if (kManagerTrace.IsOn()) kManagerTrace.Trace(LoadText(Text::ManagerPrefix) + LoadText(text) + detail);
}

bool IsDiagnosticMode() {
  uint32_t level = 0;
  return TQSqlProfile_GetTraceLevel(level).IsSuccess() && level == kDiagnosticLevel;
}

void ConnectionTrace::SetModule(TraceModule module) {
  const TQTraceManager* manager = TQGetTraceManager();
  module_ = module;
  // Without a trace manager the mask is 0, so IsOn denies each level.
  mask_ = manager ? manager->GetLevelMask(module, kConnectionTraceType) : 0;
}

void ConnectionTrace::Write(Text prefix, const void* handle, const void* object, const std::string& message) const {
  TQTraceManager* manager = TQGetTraceManager();
  if (!manager || !manager->GetEnabled()) return;

  // Room for two addresses of 16 digits with their 0X, a comma, a space and the closing zero: 39
  // bytes.
  char addresses[sizeof "0X0123456789ABCDEF,0X0123456789ABCDEF "];
  std::snprintf(addresses, sizeof addresses, "%-#8" PRIXPTR ",%-#8" PRIXPTR " ", reinterpret_cast<uintptr_t>(handle),
                reinterpret_cast<uintptr_t>(object));
  const std::string line = std::string(LoadText(prefix).View()) + addresses + message + "\r\n";
  manager->TraceMessage(module_, kConnectionTraceType, 0, line.c_str());
}

}  // namespace tq
