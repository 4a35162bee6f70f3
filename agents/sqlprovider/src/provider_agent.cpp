// The implementation of the "DP" agent, which the bus makes. It keeps no state: a provider belongs to its borrower.

#include <memory>

#include "agentbus/entry_points.h"
#include "providermsgs/provider_message.h"
#include "sql_provider.h"

using tq::providers::SqlProvider;

namespace {

// Clearing the provider first means that each failure below leaves the borrower a null pointer,
// not an old one.
TQSuccess Lend(TQProviderMessage& request) {
  request.SetProvider(nullptr);
  if (!request.GetClient() || !request.GetNode()) return TQSuccess::Failure();
  auto provider = std::make_unique<SqlProvider>(*request.GetClient(), request.GetNode());
  if (!provider->Accept(request.GetKind())) return TQSuccess::Failure();
  // Create skips the stream and lends an empty provider, while Open must find a readable one in
  // the node.
  if (request.GetCommand() == BusCommand::Open && !provider->ReadFromNode()) return TQSuccess::Failure();
  // Ownership passes to the borrower here; until this line, a failure deletes the provider.
  request.SetProvider(provider.release());
  return TQSuccess::Ok();
}

TQSuccess TakeBack(TQProviderMessage& request) {
  // The cast gives null for a provider of another class, which then stays in the request
  // untouched. Otherwise this pointer owns the provider again and deletes it on return, even if
  // writing fails.
  const std::unique_ptr<SqlProvider> provider(dynamic_cast<SqlProvider*>(request.GetProvider()));
  if (!provider) return TQSuccess::Failure();
  request.SetProvider(nullptr);
  return provider->WriteToNode();
}

TQSuccess ProcessProviderMessage(TQBusMessage& message, TQDynamicAgentRegistration&) {
  auto* request = dynamic_cast<TQProviderMessage*>(&message);
  if (!request) return TQSuccess::Failure();
  const BusCommand command = request->GetCommand();
  if (command == BusCommand::Create || command == BusCommand::Open) return Lend(*request);
  return command == BusCommand::Close ? TakeBack(*request) : TQSuccess::Failure();
}

}  // namespace

bool InitDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }

TQProcessFunction* GetDynamicProcessMessage(uint16_t) { return ProcessProviderMessage; }

bool ReleaseDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }
