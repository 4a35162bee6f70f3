/*
 * Links this process to a separate log window by messages, and lets that window's presence switch
 * tracing on and off. Registering looks for the window and announces the application if its number
 * is known; a window that starts later arrives through TQOnLogWindowStarted and gets the same
 * announcement. The registration is plain shared state without a lock, while the application
 * number is atomic.
 */
#include "corekit/log_window.h"

#include <atomic>
#include <optional>
#include <utility>

#include "corekit/trace.h"
#include "diagnostics/trace_files.h"

namespace {

struct Registration {
  std::optional<TQLogWindow> window;
  int32_t cookie = 0;
  bool is_registered = false;
};

constinit Registration registration;
std::atomic<uint16_t> application = kTQUnknownApplication;

void SetWindow(std::optional<TQLogWindow> window) {
  // Window and trace flag change together here, so a lost window also ends tracing.
  TQSetTraceEnabled(window.has_value());
  registration.window = std::move(window);
}

bool PostToWindow(const char* message) {
  // Callers have to check that there is a window first.
  return tq::os::PostMessage(*registration.window, {message, application, static_cast<uint32_t>(registration.cookie)});
}

bool AnnounceIfKnown() { return application == kTQUnknownApplication || TQAnnounceApplication(application); }

}  // namespace

int32_t TQRegisterWithLogWindow(int32_t cookie) {
  registration.is_registered = true;
  registration.cookie = cookie;
  if (registration.window) return cookie;

  const auto window = tq::os::FindMailbox(kTQLogWindowClass);
  // The cookie stays stored, so a window that starts later can still be told of this application.
  if (!window) return 0;
  SetWindow(window);
  return AnnounceIfKnown();
}

bool TQIsRegisteredWithLogWindow() { return registration.is_registered; }

void TQUnregisterFromLogWindow(int32_t cookie) {
  if (cookie != registration.cookie || !registration.window || application == 0) return;
  PostToWindow(TQLogMessage::kUnregisterApplication);
  registration = {};
}

void TQOnLogWindowStarted(const TQLogWindow& window) {
  SetWindow(window);
  if (TQCreateTraceManager(application).IsSuccess()) AnnounceIfKnown();
}

void TQOnLogWindowEnded(const TQLogWindow& window) {
  // The end of some other window must not cut the link to the one in use.
  if (registration.window == window) SetWindow(std::nullopt);
}

bool TQAnnounceApplication(uint16_t application_number) {
  if (!registration.window || registration.cookie == 0) return false;
  application = application_number;
  const bool posted = PostToWindow(TQLogMessage::kRegisterApplication);
  // A failed post is taken to mean that the window is gone.
  if (!posted) SetWindow(std::nullopt);
  // Makes the next record empty the temporary file, so the trace begins anew with this
  // announcement.
  tq::RestartTempTrace();
  return posted;
}

bool TQRequestLogWindowUpdate() {
  const bool posted = tq::os::BroadcastMessage({TQLogMessage::kUpdate});
  if (!posted) SetWindow(std::nullopt);
  return posted;
}

uint16_t TQGetLogApplicationNumber() { return application; }

void TQSetLogApplicationNumber(uint16_t application_number) { application = application_number; }
