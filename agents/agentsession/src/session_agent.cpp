#include "agentbus/agent_registration.h"
#include "agentbus/bus_error.h"
#include "agentbus/entry_points.h"
#include "agentbus/session_messages.h"
#include "session_holder.h"

namespace {

class SessionAgent : public TQAgentRegistration {
 public:
  explicit SessionAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQGetSessionAgentNumber());
    SetModule("sessio");
  }

  TQSuccess Init() override {
    if (!TQAgentRegistration::Init() || !GetContext()->CreateResource(GetModule())) return TQSuccess::Failure();
    return GetContext()->CreateCatalogue();
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    if (message.GetCommand() == BusCommand::GetContext) return ReplyWithContext(message);
    auto* request = dynamic_cast<TQSessionMessage*>(&message);
    if (request && message.GetCommand() == BusCommand::Create) return Open(*request);
    if (request && message.GetCommand() == BusCommand::Release) return Close(*request);
    return TQSuccess::Failure();
  }

 private:
  TQSuccess Open(TQSessionMessage& request) {
    TQUserContext* session = nullptr;
    const TQSuccess result = sessions_.Open(request.GetLogon(), request.GetClient(), session);
    request.SetObject(session);
    if (result.IsSuccess()) return result;
    // Hosts only tell a user who was refused from everything else.
    return Fail(request, result.GetErrorCode() == kTQUserNotLoggedOn ? kTQUserNotLoggedOn : kTQSessionNotOpened);
  }

  TQSuccess Close(TQSessionMessage& request) {
    const TQSuccess result = sessions_.Close(request.GetObject(), request.GetClient());
    return result.GetErrorCode() == 0 ? result : Fail(request, result.GetErrorCode());
  }

  TQSuccess Fail(TQSessionMessage& request, int32_t code) const {
    TQRecordError<TQBusError>(&request, code, GetAgentNumber());
    return TQSuccess::Failure();
  }

  tq::SessionHolder sessions_;
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new SessionAgent(line); }
