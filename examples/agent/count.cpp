// examples/agent/count.cpp
#include <agentbus/application.h>
#include <agentbus/bus.h>
#include <agentbus/param_message.h>
#include <corekit/error.h>
#include <corekit/language.h>

#include <iostream>

// Asks the counter twice for a number, and then for something that it does not serve.
int main() {
  TQBusClient* client = TQBus_StartApplication(/*application_number=*/1, /*start_bus=*/true);
  if (!client) return 1;

  TQBusParamMessage request(client, "COUNTER");
  for (BusCommand command : {BusCommand::Create, BusCommand::Create, BusCommand::Save}) {
    if (TQBus_SendMessage(request.SetCommand(command)).IsSuccess()) {
      std::cout << request.GetParameter(0) << '\n';
    } else if (const TQError* error = request.GetErrorObject()) {
      std::cout << error->GetText(TQGetCurrLangId()).View() << '\n';
    }
  }

  TQBus_StopApplication(client);
  return 0;
}
