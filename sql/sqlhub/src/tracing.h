#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "corekit/trace.h"
#include "texts.h"

namespace tq {

inline constexpr TQTraceChannel kManagerTrace{TraceModule::SqlHub, 2, 0};
inline constexpr TQTraceChannel kLoadTrace{TraceModule::SqlHub, 3, 0};

// Writes a line of the manager's, if those are wanted.
void TraceManagerLine(Text text, const TQString& detail = {});

// Whether the configuration asks for the notification icon, and for login texts in the trace.
bool IsDiagnosticMode();

// The bits of a connection's trace mask.
enum class TraceLevel : uint32_t { Results = 1 << 0, Entries = 1 << 3 };

// Where a connection and its cursors trace, and how much. Any thread may use it.
class ConnectionTrace {
 public:
  ConnectionTrace() { SetModule(TraceModule::SqlHub); }

  // Takes the module's levels as they are now.
  void SetModule(TraceModule module);

  bool IsOn(TraceLevel level) const { return (mask_ & static_cast<uint32_t>(level)) != 0; }
  // The line names the driver's handle and the object that holds it.
  void Write(Text prefix, const void* handle, const void* object, const std::string& message) const;

 private:
  std::atomic<TraceModule> module_;
  std::atomic<uint32_t> mask_;
};

}  // namespace tq
