#pragma once

#include <cstdint>
#include <type_traits>

#include "os/export.h"

// Free-form text: into the application's trace file, or to stderr once TQSetDebugToTrace has turned that off.
TQ_EXPORT void TQDebugOutput(const char* text);
// Always to stderr.
TQ_EXPORT void TQDebugOutputIf(bool quiet, const char* text);
TQ_EXPORT bool TQSetDebugToTrace(bool on);

// Asks whether to continue, and traps into the debugger if not.
TQ_EXPORT void TQAssertFailed(const char* expression, const char* file, uint16_t line);

// Tells the user that the installation is broken. The box's text is the problem, what to do about it, and the details.
TQ_EXPORT void TQShowInstallationFault(const char* title, const char* problem, const char* details = "");

// Traces a failed system call on kTQFaultTrace.
TQ_EXPORT void TQReportSystemError(int32_t error, const char* file, int32_t line);

// These pass the result of a system call through, and report it if it means failure.
template <class T>
T TQCheckWinResult(T result, std::type_identity_t<T> failure, int32_t error, const char* file, int32_t line) {
  if (result == failure) TQReportSystemError(error, file, line);
  return result;
}

inline int32_t TQCheckWinSuccess(int32_t result, int32_t success, int32_t error, const char* file, int32_t line) {
  if (result != success) TQReportSystemError(error, file, line);
  return result;
}

// For a call whose result is its error value.
inline int32_t TQCheckWinStatus(int32_t result, int32_t success, const char* file, int32_t line) {
  return TQCheckWinSuccess(result, success, result, file, line);
}
