/*
 * Reports faults to developers and users. Debug text goes to the temporary trace file or to the
 * system's debug output, as a process-wide flag says; failed assertions and installation faults
 * open message boxes, and system errors go to the fault trace channel.
 */
#include "corekit/diagnostics.h"

#include <atomic>

#include "corekit/string.h"
#include "corekit/trace.h"
#include "diagnostics/trace_files.h"
#include "os/debugging.h"
#include "os/message_box.h"

namespace {

constexpr TQTraceChannel kDebugText{TraceModule::Debug, 0, 1};

std::atomic<bool> debug_to_trace = true;

}  // namespace

void TQDebugOutput(const char* text) {
  if (debug_to_trace) {
    // Goes straight to the file without asking a channel, so debug text is recorded whatever the
    // level masks say.
    tq::AppendToTempTrace(tq::FormatTraceRecord(TQTraceManager::kDefaultCode | tq::kTraceLine, kDebugText, text));
  } else {
    TQDebugOutputIf(/*quiet=*/false, text);
  }
}

void TQDebugOutputIf(bool quiet, const char* text) {
  if (!quiet) tq::os::WriteDebugText(TQTextView(text));
}

// The assignment yields the new value, so the caller gets `on` back and not the earlier setting.
bool TQSetDebugToTrace(bool on) { return debug_to_trace = on; }

void TQAssertFailed(const char* expression, const char* file, uint16_t line) {
  TQString text;
  text.Sprintf("TQ Assertion Failed For \n\"%s\"\nin File: \"%s\"\nat line %u.\nDo you want to continue?", expression,
               file, uint32_t{line});
  const tq::os::MessageBox box{"TQ DEBUG ASSERTION FAILED!", std::string(text), tq::os::MessageBox::Buttons::YesNo};
  // A false answer stops in the debugger; otherwise the program goes on after the failed
  // assertion.
  if (!tq::os::ShowMessageBox(box)) tq::os::BreakIntoDebugger();
}

void TQShowInstallationFault(const char* title, const char* problem, const char* details) {
  constexpr const char* kAdvice =
      "Try to run the installation kit again. \nIf the problem persists, please contact your vendor.";
  tq::os::ShowMessageBox(
      {.title = title, .text = std::string(problem) + kAdvice + details, .icon = tq::os::MessageBox::Icon::Error});
}

void TQReportSystemError(int32_t error, const char* file, int32_t line) {
  if (!kTQFaultTrace.IsOn()) return;
  TQString text;
  // The line is cut to 16 bits, so 70000 would be shown as 4464.
  text.Sprintf("File \"%s\" at line %u (Explicit Windows Error Value: %l)", file, uint32_t{static_cast<uint16_t>(line)},
               error);
  kTQFaultTrace.Trace(text);
}
