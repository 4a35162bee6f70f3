#pragma once

#include <array>
#include <cstdint>

#include "agentbus/agent_ids.h"
#include "agentbus/message.h"

class TQUserSession;

inline constexpr char kTQSessionAgent[] = "SESSION";
inline constexpr char kTQUserAgent[] = "USER";

inline uint32_t TQGetSessionAgentNumber() { return TQBus_GetAgentId(kTQSessionAgent); }

// The codes of the TQBusError that a failed TQSessionMessage carries.
enum TQSessionError : uint16_t {
  kTQUserNotLoggedOn = 26800,
  kTQSessionNotOpened = 26802,  // also stands for the next two, which never reach the sender
  kTQNoUniverseManager = 26803,
  kTQNoProcedureManager = 26804,
  kTQUniverseManagerNotReleased = 26805,
  kTQProcedureManagerNotReleased = 26806,
  kTQUserNotLoggedOff = 26807,
};

// Who is to be logged on: a name and a password, or else a user session that is open already.
struct TQLogon {
  TQString user_name{};
  TQString password{};
  std::array<int32_t, 3> options{};  // the "USER" agent decides what they mean
  TQUserSession* existing_session = nullptr;
};

// A host's request to the "SESSION" agent, with the application's client as its data:
//
//   TQSessionMessage request(client, {.user_name = "ann", .password = "secret"});
//   if (!TQBus_SendMessage(request.SetCreate())) return;
//   ...
//   TQBus_SendMessage(request.SetRelease(client->GetWord2()));
//
// Create brings back a TQUserContext, which the agent owns, and makes it the client's. It locks the user's name and
// password into the process's variables TQUSER, TQPASS, TQUSER_UPPER and TQPASS_UPPER, where they stay even after the
// session. A Create that fails changes nothing; a Release that fails can be sent again.
class TQ_EXPORT TQSessionMessage : public TQBusObjectMessage {
 public:
  explicit TQSessionMessage(TQBusData data, const TQLogon& logon = {})
      : TQBusObjectMessage(data, kTQSessionAgent), logon_(logon) {}

  const TQLogon& GetLogon() const { return logon_; }

 private:
  TQLogon logon_;
};

// The "SESSION" agent's request to the "USER" agent, which a host must serve. Create brings back a TQUserSession as the
// object, or fails for a user who is refused; Release logs that user off.
class TQ_EXPORT TQUserMessage : public TQBusObjectMessage {
 public:
  explicit TQUserMessage(TQBusData data, const TQLogon& logon = {})
      : TQBusObjectMessage(data, kTQUserAgent), logon_(logon) {}

  const TQLogon& GetLogon() const { return logon_; }

  // For the agent to say more than its result does. The kernel does not read it.
  TQSuccess GetStatus() const { return status_; }
  void SetStatus(TQSuccess status) { status_ = status; }

 private:
  TQLogon logon_;
  TQSuccess status_;
};
