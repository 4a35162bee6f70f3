/*
 * Turns an agent's error code into text by asking that agent for its message table over the bus.
 * Any failure on the way gives an empty text, and each public method then falls back to a text of
 * its own.
 */
#include "agentbus/bus_error.h"

#include "agentbus/agent_context.h"
#include "agentbus/bus.h"
#include "corekit/bus_client.h"
#include "corekit/message_catalogue.h"

namespace {

TQString AskAgentForText(uint32_t agent_number, int32_t code, const TQBusClient* client) {
  TQBusMessage request(client, agent_number);
  if (!TQBus_SendMessage(request.SetGetContext())) return {};
  // A missing reply and one of another type both become null here, and so end in the empty text.
  auto* context = dynamic_cast<TQAgentContext*>(request.GetReply());
  TQMessageTable* table = context ? context->GetMessageTable(client) : nullptr;
  if (!table) return {};
  TQString text = table->GetText(code, MessageSource::Second);
  context->ReleaseMessageTable(table);
  return text;
}

}  // namespace

TQString TQBusError::GetText(int32_t language) const {
  TQBusClient speaker;
  const TQString text = AskAgentForText(GetAgentNumber(), GetCode(), &speaker.SetLanguageId(language));
  return text.IsEmpty() ? TQError::GetText(language) : text;
}

TQString TQBusError::GetMessage(const TQBusClient* client) const {
  const TQString text = AskAgentForText(GetAgentNumber(), GetCode(), client);
  return text.IsEmpty() ? TQString("Cannot access to error messages.") : text;
}
