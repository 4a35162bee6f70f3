/*
 * Sends short texts to other processes and hands those that arrive to one callback. The callback
 * gets no text as an argument: Receive parks it in a thread-local pointer, and
 * TQBus_GetBroadcastText reads it from there, so that call belongs on the same thread while the
 * callback runs.
 */
#include "agentbus/broadcast.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "os/environment.h"
#include "os/mailbox.h"

namespace {

constexpr const char* kMessageName = "BROADCAST_KELVANE_REGISTER_STRING";
constexpr const char* kMailboxKind = "BROADCAST_KELVANE_ENTRY";
constexpr size_t kMaxTextLength = 255;
constexpr std::chrono::seconds kPatience(2);

const void* host_instance = nullptr;
std::atomic<TQBroadcastCallback> current_callback = nullptr;
thread_local const TQString* current_text = nullptr;

void Receive(const tq::os::ProcessMessage& message, uint32_t sender) {
  // Read once, so that the check and the call below use the same callback even if
  // TQBus_InitBroadcast replaces it meanwhile.
  const TQBroadcastCallback callback = current_callback;
  if (message.name != kMessageName || sender == tq::os::GetProcessId() || !callback) return;
  const TQString text(message.text.substr(0, kMaxTextLength));
  // A callback that shows a dialog runs the event loop, and may be called again from within it.
  const TQString* outer_text = std::exchange(current_text, &text);
  callback(0);
  current_text = outer_text;
}

}  // namespace

const void* TQBus_SetBroadcastInstance(const void* instance) { return host_instance = instance; }

TQSuccess TQBus_InitBroadcast(TQBroadcastCallback callback) {
  // Closed when the process ends, which removes its socket.
  static std::unique_ptr<tq::os::Mailbox> mailbox;

  // A further call still replaces the callback, although it returns failure because the mailbox is
  // open already.
  current_callback = callback;
  if (mailbox) return TQSuccess::Failure();
  mailbox = tq::os::Mailbox::Open(kMailboxKind, Receive);
  return TQSuccess::If(mailbox != nullptr);
}

TQSuccess TQBus_Broadcast(const TQString& text) {
  if (text.IsEmpty()) return TQSuccess::Failure();
  const tq::os::ProcessMessage message{.name = kMessageName,
                                       .text = std::string(text.View().substr(0, kMaxTextLength))};
  return TQSuccess::If(tq::os::BroadcastMessage(message, kPatience));
}

void TQBus_GetBroadcastText(TQString& text) {
  // Outside a callback the pointer is null, and the caller's text stays as it was.
  if (current_text) text = *current_text;
}

int16_t TQBus_CompareUniverseBroadcast(const TQString& text) {
  // Zero means that either of the two known texts matches, whatever its case.
  if (text.CompareNoCase(kTQNewUniverseBroadcast) == 0) return 0;
  return static_cast<int16_t>(text.CompareNoCase(kTQModifiedUniverseBroadcast));
}

void TQBus_DefaultBroadcastHandler(int32_t) {
  TQString text;
  TQBus_GetBroadcastText(text);
  TQBus_CompareUniverseBroadcast(text);
}

void TQBus_IgnoreBroadcast(int32_t) {}
