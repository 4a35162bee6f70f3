#include "support/recorded_trace.h"

#include "corekit/file_descriptor.h"
#include "corekit/log_window.h"
#include "support/sandbox.h"

namespace tq::test {

RecordedTrace::RecordedTrace(TraceModule module) : path_(SandboxPath("recorded-trace")) {
  WriteFile(path_, "");
  TQSetTraceEnabled(true);
  TQCreateTraceManager(TQGetLogApplicationNumber());
  TQTraceManager& manager = *TQGetTraceManager();
  manager.SetTraceFile({"recorded-trace", FileKind::None, {TQString(SandboxPath()), TQString(path_)}});
  for (uint16_t type = 0; manager.SetLevelMask(module, type, UINT32_MAX).IsSuccess(); ++type) continue;
}

RecordedTrace::~RecordedTrace() { TQSetTraceEnabled(false); }

std::string RecordedTrace::Text() const {
  std::string text = ReadFile(path_);
  std::erase(text, '\r');
  return text;
}

}  // namespace tq::test
