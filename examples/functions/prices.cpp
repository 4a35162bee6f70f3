// examples/functions/prices.cpp
#include <agentbus/application.h>
#include <agentbus/bus.h>
#include <cubestore/formula.h>
#include <cubestore/store.h>
#include <resrequest/resource_message.h>

#include <iostream>

// Fills a frame with net prices, and prints the column that GROSS computes from them.
bool PrintGrossPrices(TQLDB& store) {
  // The function comes from a library that the plug-in's drop-in names.
  if (!store.HasFunction("GROSS")) {
    std::cerr << "There is no function GROSS: "
                 "TQ_PLUGIN_PATH should list the prefix that grossfunctions is installed in\n";
    return false;
  }
  TQColumnSpec spec;
  spec.name = "net";
  spec.type = ColumnType::Double;
  TQFrame* prices = nullptr;
  TQColumn* net = nullptr;
  if (!store.CreateFrame("prices", prices) || !prices->CreateColumn(spec, net)) return false;
  const double cells[] = {200, 50};
  const TQRowBuffer buffers[] = {{net, BufferType::Double, cells}};
  if (!prices->AppendRows({2, buffers})) return false;

  TQColumnSpec computed(ColumnType::Double, StorageKind::OnTheFly);
  computed.name = "gross";
  TQColumn* gross = nullptr;
  TQFormula* formula = nullptr;
  if (!prices->CreateColumn(computed, gross) || !gross->NewFormula(formula)) return false;
  if (!formula->SetText("GROSS(prices/net[],10)")) return false;

  int32_t row = 0;
  for (double price = 0; gross->GetDouble(row, price).IsSuccess(); ++row) std::cout << price << '\n';
  return row == 2;
}

int main() {
  TQBusClient* client = TQBus_StartApplication(/*application_number=*/1, /*start_bus=*/true);
  if (!client) return 1;

  // The store loads the function libraries when it makes its first document.
  TQResourceMessageForAgent request(client, "LDB");
  bool printed = false;
  if (TQBus_SendMessage(request.SetCreate(nullptr)).IsSuccess()) {
    auto* store = static_cast<TQLDB*>(request.GetResource());
    printed = PrintGrossPrices(*store);
    TQBus_SendMessage(request.SetRelease(store));
  }

  TQBus_StopApplication(client);
  return printed ? 0 : 1;
}
