#include "commands.h"

#include "application.h"
#include "document.h"
#include "frames.h"
#include "printing.h"
#include "text.h"

namespace tq::host {

void RunColumn(Arguments arguments) {
  const Application application;
  Document document(arguments[0], Document::Mode::Change);
  DefineColumn(document.GetStore(), ToKernel(arguments[1]), ToKernel(arguments[2]), ParseColumnType(arguments[3]),
               ToKernel(arguments[4]));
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

}  // namespace tq::host
