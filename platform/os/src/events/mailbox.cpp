#include "os/mailbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "events/descriptor.h"
#include "os/environment.h"

// A mailbox is a listening socket named <kind>@<unique number> in the user's runtime folder. Each message travels on a
// connection of its own, which the receiver closes once it has handled the message.
namespace tq::os {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kKindEnd = '@';
// A sender writes as soon as it has connected.
constexpr Milliseconds kReceivePatience{1000};

// Followed by the name and then the text.
struct Header {
  uint32_t first;
  uint32_t second;
  uint32_t name_length;
};

std::optional<std::string> Pack(const ProcessMessage& message) {
  if (message.name.size() + message.text.size() > ProcessMessage::kMaxLength) return std::nullopt;
  const Header header{message.first, message.second, static_cast<uint32_t>(message.name.size())};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + message.name + message.text;
}

std::optional<ProcessMessage> Unpack(std::string_view packet) {
  Header header;
  if (packet.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, packet.data(), sizeof header);
  packet.remove_prefix(sizeof header);
  if (header.name_length > packet.size()) return std::nullopt;
  return ProcessMessage{std::string(packet.substr(0, header.name_length)), header.first, header.second,
                        std::string(packet.substr(header.name_length))};
}

Descriptor OpenSocket() { return Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)); }

// Calls bind or connect, and gives its error number. A socket's path is limited to about a hundred bytes, so the
// folder is reached through a descriptor.
int Attach(decltype(connect) operation, const Descriptor& socket, const std::filesystem::path& path) {
  const Descriptor folder(open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  const std::string short_path = "/proc/self/fd/" + std::to_string(folder.Get()) + '/' + path.filename().string();
  sockaddr_un address{AF_UNIX, {}};
  if (short_path.size() >= sizeof address.sun_path) return ENAMETOOLONG;
  short_path.copy(address.sun_path, short_path.size());
  return operation(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
}

// The process at the other end, provided that it is this user's.
std::optional<uint32_t> GetPeer(const Descriptor& connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connection.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  if (peer.uid != geteuid()) return std::nullopt;
  return static_cast<uint32_t>(peer.pid);
}

Descriptor Connect(const MailboxAddress& address) {
  Descriptor connection = OpenSocket();
  const int error = Attach(connect, connection, address);
  // Its owner ended without removing it.
  if (std::error_code ignored; error == ECONNREFUSED && std::filesystem::is_socket(address, ignored)) {
    unlink(address.c_str());
  }
  return error == 0 && GetPeer(connection) ? std::move(connection) : Descriptor();
}

Descriptor Send(const MailboxAddress& address, const std::string& packet) {
  Descriptor connection = Connect(address);
  const bool sent = connection && send(connection.Get(), packet.data(), packet.size(), MSG_NOSIGNAL) >= 0;
  return sent ? std::move(connection) : Descriptor();
}

// Until something arrives or the other end closes.
void Await(const Descriptor& connection, Clock::time_point deadline) {
  pollfd events{connection.Get(), POLLIN, 0};
  Milliseconds left;
  do {
    left = std::max(std::chrono::ceil<Milliseconds>(deadline - Clock::now()), Milliseconds::zero());
  } while (poll(&events, 1, static_cast<int>(left.count())) < 0 && errno == EINTR);
}

void Receive(int socket, const Mailbox::Handler& handler) {
  const Descriptor connection(accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
  const auto sender = GetPeer(connection);
  if (!sender) return;
  Await(connection, Clock::now() + kReceivePatience);
  std::array<char, sizeof(Header) + ProcessMessage::kMaxLength> packet;
  const ssize_t size = recv(connection.Get(), packet.data(), packet.size(), 0);
  if (size <= 0) return;
  if (const auto message = Unpack({packet.data(), static_cast<size_t>(size)})) handler(*message, *sender);
}

// Of one kind, or of all.
std::optional<std::vector<MailboxAddress>> ListMailboxes(std::optional<std::string_view> kind = std::nullopt) {
  std::vector<MailboxAddress> addresses;
  std::error_code error;
  std::filesystem::directory_iterator entry(GetUserFolder(UserFolder::Runtime), error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    const size_t kind_end = name.rfind(kKindEnd);
    if (kind_end != std::string::npos && (!kind || *kind == name.substr(0, kind_end))) {
      addresses.push_back(entry->path());
    }
  }
  if (error) return std::nullopt;
  return addresses;
}

}  // namespace

std::unique_ptr<Mailbox> Mailbox::Open(std::string_view kind, Handler handler) {
  const std::string folder = GetUserFolder(UserFolder::Runtime) + '/';
  const std::string number = std::to_string(GetProcessId()) + '-' + std::to_string(std::random_device()());
  MailboxAddress address = folder + std::string(kind) + kKindEnd + number;

  // It gets its real name only when it listens, or a sender could take it for one left behind.
  const std::string draft = folder + number;
  Descriptor socket = OpenSocket();
  if (Attach(bind, socket, draft) != 0) return nullptr;
  if (listen(socket.Get(), SOMAXCONN) != 0 || rename(draft.c_str(), address.c_str()) != 0) {
    unlink(draft.c_str());
    return nullptr;
  }
  const EventId watch = WatchDescriptor(
      socket.Get(), [listener = socket.Get(), handler = std::move(handler)] { Receive(listener, handler); });
  std::unique_ptr<Mailbox> mailbox(new Mailbox(std::move(address), socket.Release(), watch));
  return watch == kNoEvent ? nullptr : std::move(mailbox);
}

Mailbox::Mailbox(MailboxAddress address, int socket, EventId watch)
    : address_(std::move(address)), socket_(socket), watch_(watch) {}

Mailbox::~Mailbox() {
  CancelEvent(watch_);
  unlink(address_.c_str());
  close(socket_);
}

std::optional<MailboxAddress> FindMailbox(std::string_view kind) {
  for (const MailboxAddress& address : ListMailboxes(kind).value_or(std::vector<MailboxAddress>())) {
    if (Connect(address)) return address;
  }
  return std::nullopt;
}

bool PostMessage(const MailboxAddress& address, const ProcessMessage& message) {
  const auto packet = Pack(message);
  return packet && Send(address, *packet);
}

bool BroadcastMessage(const ProcessMessage& message, Milliseconds patience) {
  const auto packet = Pack(message);
  const auto addresses = ListMailboxes();
  if (!packet || !addresses) return false;

  std::vector<Descriptor> awaited;
  for (const MailboxAddress& address : *addresses) {
    Descriptor connection = Send(address, *packet);
    if (connection && GetPeer(connection) != GetProcessId()) awaited.push_back(std::move(connection));
  }
  const Clock::time_point deadline = Clock::now() + patience;
  for (const Descriptor& connection : awaited) Await(connection, deadline);
  return true;
}

}  // namespace tq::os
