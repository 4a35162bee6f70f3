#pragma once

#include <cstdint>
#include <string_view>

#include "os/export.h"
#include "os/mailbox.h"

// The link to the log window: a separate program that shows the trace files of the running applications. It is a
// mailbox of the kind below. Gaining the window turns tracing on and losing it turns tracing off. The link belongs to
// the host's main thread.

using TQLogWindow = tq::os::MailboxAddress;
inline constexpr std::string_view kTQLogWindowClass = "TQLogWindowClassName";

// The names of the link's messages.
struct TQLogMessage {
  // From the log window, to hosts that have opened a mailbox.
  static constexpr char kGeneral[] = "TQDBWIN";
  static constexpr char kWindowStarted[] = "RegisterTQDBWIN";
  static constexpr char kWindowEnded[] = "UnregisterTQDBWIN";
  static constexpr char kRegisterAgain[] = "ForceRegisterTQDBWIN";
  // To the log window, with the application's number and its cookie.
  static constexpr char kRegisterApplication[] = "RegisterTQAppl";
  static constexpr char kUnregisterApplication[] = "UnregisterTQAppl";
  // To everybody.
  static constexpr char kUpdate[] = "UpdateFromTQDBWIN";
};

// Looks for the log window and announces the application to it. The cookie is any value but 0 by which the host
// wants to be known. Gives 0 when there is no log window, or it could not be reached.
TQ_EXPORT int32_t TQRegisterWithLogWindow(int32_t cookie);
TQ_EXPORT bool TQIsRegisteredWithLogWindow();
// Does nothing unless the cookie is the one registered.
TQ_EXPORT void TQUnregisterFromLogWindow(int32_t cookie);

// For a host that has heard from the log window.
TQ_EXPORT void TQOnLogWindowStarted(const TQLogWindow& window);
TQ_EXPORT void TQOnLogWindowEnded(const TQLogWindow& window);

// Needs a log window and a cookie. The application's trace file then starts afresh.
TQ_EXPORT bool TQAnnounceApplication(uint16_t application_number);
TQ_EXPORT bool TQRequestLogWindowUpdate();

inline constexpr uint16_t kTQUnknownApplication = 0xFFFF;
TQ_EXPORT uint16_t TQGetLogApplicationNumber();
TQ_EXPORT void TQSetLogApplicationNumber(uint16_t application_number);
