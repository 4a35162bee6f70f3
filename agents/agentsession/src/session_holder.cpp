#include "session_holder.h"

#include <algorithm>

#include "agentbus/bus.h"
#include "cfgregistry/configuration.h"
#include "promptvars/variable_server.h"

namespace tq {
namespace {

TQUserSession* LogOn(const TQLogon& logon, const TQBusClient* client) {
  const TQLogon resumption{{}, {}, {1, 0, 0}, logon.existing_session};
  TQUserMessage request(client, logon.existing_session ? resumption : logon);
  return TQBus_SendMessage(request.SetCreate()).IsSuccess() ? request.GetObjectAs<TQUserSession>() : nullptr;
}

TQSuccess LogOff(TQUserSession& user, const TQBusClient* client) {
  TQUserMessage request(client);
  return TQBus_SendMessage(request.SetRelease(&user));
}

TQString InCapitals(TQString text) {
  text.MakeUpper();
  return text;
}

void Publish(const TQUserSession& user) {
  TQVariableServer* server = TQVariableServer::GetProcessServer();
  if (!server) return;
  const TQString name = user.GetUserName(), password = user.GetPassword();
  const std::pair<TQString, TQString> variables[] = {{"TQUSER", name},
                                                     {"TQPASS", password},
                                                     {"TQUSER_UPPER", InCapitals(name)},
                                                     {"TQPASS_UPPER", InCapitals(password)}};
  for (const auto& [key, value] : variables) {
    TQStdVariable variable(VariableState::Locked);
    variable.AddValue(value);
    server->Remove(key);
    server->Add(key, variable);
  }
}

}  // namespace

TQSuccess SessionHolder::Open(const TQLogon& logon, TQBusClient* client, TQUserContext*& opened) {
  TQUserSession* user = LogOn(logon, client);
  if (!user) return TQSuccess::Failure(kTQUserNotLoggedOn);

  // Whatever can fail comes before the variables, the settings and the client are touched.
  const SessionKind kind = user->GetKind();
  const bool is_known_kind = kind == SessionKind::Online || kind == SessionKind::Offline;
  Managers managers;
  const TQSuccess result = is_known_kind ? managers.Obtain(client) : TQSuccess::Failure(kTQSessionNotOpened);
  if (!result) {
    if (user != logon.existing_session) LogOff(*user, client);
    return result;
  }

  Publish(*user);
  ConfigUserInitialisations(user->GetUserName());
  Session& session =
      *sessions_.emplace_back(kind == SessionKind::Online ? std::make_unique<OnlineSession>(*user, managers)
                                                          : std::make_unique<Session>(*user, managers));
  if (client) {
    client->SetWord2(&session).SetLanguageId(session.GetLanguageId());
    session.GetManagers().SetUp(*client);
  }
  opened = &session;
  return TQSuccess::Ok();
}

TQSuccess SessionHolder::Close(const TQFirst* session, TQBusClient* client) {
  const auto is_it = [session](const std::unique_ptr<Session>& each) { return each.get() == session; };
  const auto found = std::ranges::find_if(sessions_, is_it);
  if (found == sessions_.end()) return TQSuccess::Failure();
  Session& closing = **found;

  // The managers give their lists back to the client's session, and the client may have opened another since.
  TQBusClient own_client(client);
  closing.GetManagers().TearDown(own_client.SetWord2(&closing));
  if (const TQSuccess result = closing.GetManagers().GiveBack(client); !result) return result;
  if (!LogOff(closing.GetUserSession(), client)) return TQSuccess::Failure(kTQUserNotLoggedOff);

  if (client && client->GetWord2() == &closing) client->SetWord2(nullptr);
  std::erase_if(sessions_, is_it);
  return TQSuccess::Ok();
}

}  // namespace tq
