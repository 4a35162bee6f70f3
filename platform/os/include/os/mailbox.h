#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "os/event_loop.h"
#include "os/export.h"

// Short messages between the processes of one user. A dead or stuck receiver delays a sender for a bounded time only.
namespace tq::os {

struct ProcessMessage {
  // Of name and text together.
  static constexpr size_t kMaxLength = 4000;

  std::string name;
  uint32_t first = 0;
  uint32_t second = 0;
  std::string text = {};
};

using MailboxAddress = std::string;

// Receives messages, through the event loop, for as long as it lives.
class TQ_EXPORT Mailbox {
 public:
  // The sender's process id comes from the system, not from the message.
  using Handler = std::function<void(const ProcessMessage& message, uint32_t sender)>;

  // The kind is a plain word by which others find the mailbox; several may share it. Null on failure.
  static std::unique_ptr<Mailbox> Open(std::string_view kind, Handler handler);
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;
  ~Mailbox();

  const MailboxAddress& GetAddress() const { return address_; }

 private:
  Mailbox(MailboxAddress address, int socket, EventId watch);

  MailboxAddress address_;
  int socket_;
  EventId watch_;
};

// An open mailbox of this kind, in any process.
TQ_EXPORT std::optional<MailboxAddress> FindMailbox(std::string_view kind);

// Never waits. False when the mailbox is gone or full, or the message too long.
TQ_EXPORT bool PostMessage(const MailboxAddress& address, const ProcessMessage& message);

// Posts to every mailbox, this process's too, then waits at most `patience` for the other processes to handle the
// message. Receivers that cannot be reached are passed over: it fails only when the message is too long or the
// mailboxes cannot be listed.
TQ_EXPORT bool BroadcastMessage(const ProcessMessage& message, Milliseconds patience = {});

}  // namespace tq::os
