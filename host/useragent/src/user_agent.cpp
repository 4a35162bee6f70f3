// The example host's "USER" agent. The operating system has checked who runs the program, so that user is logged on, by
// name or without one, and nobody else is. A password is not checked, only kept for the variable TQPASS.

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <list>
#include <string>

#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "agentbus/session_messages.h"
#include "agentbus/user_session.h"
#include "os/code_page.h"

namespace {

// An account goes by its number when it has no name, as in many containers, or one that the code page cannot hold.
TQString GetAccountName() {
  constexpr size_t kEntrySize = 16384;
  std::array<char, kEntrySize> buffer;
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    const tq::os::CodePageText name = tq::os::FromUtf8(found->pw_name);
    if (name.IsComplete()) return TQString(name.text);
  }
  return TQString(std::to_string(geteuid()));
}

class LocalUser : public TQUserSession {
 public:
  LocalUser(const TQString& name, const TQString& password) : name_(name), password_(password) {}

  uint32_t GetUserId() const override { return geteuid(); }
  TQString GetUserName() const override { return name_; }
  TQString GetPassword() const override { return password_; }

  // A user session that is handed in again serves several sessions, and ends with the last.
  void AddUse() { ++uses_; }
  bool EndLastUse() { return --uses_ == 0; }

 private:
  TQString name_;
  TQString password_;
  int uses_ = 0;
};

class UserAgent : public TQAgentRegistration {
 public:
  explicit UserAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId(kTQUserAgent));
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    auto* request = dynamic_cast<TQUserMessage*>(&message);
    if (request && message.GetCommand() == BusCommand::Create) {
      return TQSuccess::If(request->SetObject(LogOn(request->GetLogon())) != nullptr);
    }
    if (request && message.GetCommand() == BusCommand::Release) return LogOff(request->GetObject());
    return TQSuccess::Failure();
  }

 private:
  using Users = std::list<LocalUser>;

  Users::iterator Find(const TQFirst* session) {
    return std::ranges::find_if(users_, [session](const LocalUser& user) { return &user == session; });
  }

  Users::iterator Admit(const TQLogon& logon) {
    const TQString name = GetAccountName();
    if (!logon.user_name.IsEmpty() && logon.user_name != name) return users_.end();
    return users_.emplace(users_.end(), name, logon.password);
  }

  LocalUser* LogOn(const TQLogon& logon) {
    const auto user = logon.existing_session ? Find(logon.existing_session) : Admit(logon);
    if (user == users_.end()) return nullptr;
    user->AddUse();
    return &*user;
  }

  TQSuccess LogOff(const TQFirst* session) {
    const auto user = Find(session);
    if (user == users_.end()) return TQSuccess::Failure();
    if (user->EndLastUse()) users_.erase(user);
    return TQSuccess::Ok();
  }

  Users users_;
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new UserAgent(line); }
