// examples/agent/count.cpp
#include <agentbus/application.h>
#include <agentbus/bus.h>
#include <agentbus/param_message.h>
#include <corekit/error.h>
#include <corekit/language.h>

#include <iostream>

// Asks the counter twice for a number, and then for something that it does not serve.
bool Count(TQBusClient* client) {
  TQBusParamMessage request(client, "COUNTER");
  // The agent's number comes from the plug-in's drop-in, and the agent from its library.
  if (!TQBus_GetBus()->IsRegistered(request.GetAgentNumber())) {
    std::cerr << "There is no agent COUNTER: TQ_PLUGIN_PATH should list the prefix that counteragent is installed in\n";
    return false;
  }
  for (BusCommand command : {BusCommand::Create, BusCommand::Create, BusCommand::Save}) {
    if (TQBus_SendMessage(request.SetCommand(command)).IsSuccess()) {
      std::cout << request.GetParameter(0) << '\n';
    } else if (const TQError* error = request.GetErrorObject()) {
      std::cout << error->GetText(TQGetCurrLangId()).View() << '\n';
    }
  }
  return true;
}

int main() {
  TQBusClient* client = TQBus_StartApplication(/*application_number=*/1, /*start_bus=*/true);
  if (!client) return 1;

  const bool counted = Count(client);

  TQBus_StopApplication(client);
  return counted ? 0 : 1;
}
