#include "commands.h"

#include "application.h"
#include "connections.h"
#include "document.h"
#include "frames.h"
#include "printing.h"
#include "query.h"
#include "text.h"

namespace tq::host {

void RunQuery(Arguments arguments) {
  const Application application;
  const Session session;
  Document document(arguments[0], Document::Mode::ChangeOrCreate);
  Query query(ToKernel(arguments[3]));
  query.Run(FindConnection(ToKernel(arguments[2])), document.GetStore(), ToKernel(arguments[1]));
  document.Save();
}

void RunColumn(Arguments arguments) {
  const Application application;
  Document document(arguments[0], Document::Mode::Change);
  const ComputedColumn column{ToKernel(arguments[2]), ParseColumnType(arguments[3]), ToKernel(arguments[4])};
  DefineColumn(document.GetStore(), ToKernel(arguments[1]), column);
  document.Save();
}

void RunFrame(Arguments arguments) {
  const Application application;
  Document document(arguments[0], Document::Mode::Change);
  DefineFrame(document.GetStore(), ToKernel(arguments[1]), ToKernel(arguments[2]));
  document.Save();
}

void RunShow(Arguments arguments) {
  const Application application;
  const Document document(arguments[0], Document::Mode::Read);
  if (arguments.size() == 1) {
    PrintFrameList(document.GetStore(), GetOutputLayout());
  } else {
    PrintFrame(GetFrame(document.GetStore(), ToKernel(arguments[1])), GetOutputLayout());
  }
}

void RunConnect(Arguments arguments) {
  const Application application;
  const Session session;
  StoreConnection(ToKernel(arguments[0]), ToKernel(arguments[1]));
}

void RunConnections(Arguments) {
  const Application application;
  const Windows windows;
  const Session session;
  ShowConnectionList();
}

}  // namespace tq::host
