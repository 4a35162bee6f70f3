/*
 * Runs each command as one pass over a document or the stored connections, with the guards and
 * kernel parts it needs held as locals. Those end in reverse order, so a Document hands its store
 * back while the Application still lives. Commands that change a document work on its store, and
 * the file is written by the closing Save, so an exception before that leaves it alone.
 */
#include "commands.h"

#include "application.h"
#include "connections.h"
#include "document.h"
#include "frames.h"
#include "os/secret_memory.h"
#include "printing.h"
#include "query.h"
#include "text.h"

namespace tq::host {

// A command that may descramble a stored password, or read one, leaves no core dump behind: the libraries beneath keep
// copies of a password that the host cannot wipe.
void RunQuery(Arguments arguments) {
  // Comes first so that it is destroyed last, after the session and the application have ended.
  const os::NoCoreDumps no_core_dumps;
  const Application application;
  const Session session;
  Document document(arguments[0], Document::Mode::ChangeOrCreate);
  // The document is already open here, so one that cannot be opened or locked ends the command
  // before a connection is looked up.
  Query query(ToKernel(arguments[3], "the query"));
  query.Run(FindConnection(ToKernel(arguments[2], "the connection")), document.GetStore(),
            ToKernel(arguments[1], "the frame's name"));
  document.Save();
}

void RunColumn(Arguments arguments) {
  const Application application;
  Document document(arguments[0], Document::Mode::Change);
  const ComputedColumn column{ToKernel(arguments[2], "the column's name"), ParseColumnType(arguments[3]),
                              ToKernel(arguments[4], "the formula")};
  DefineColumn(document.GetStore(), ToKernel(arguments[1], "the frame's name"), column);
  document.Save();
}

void RunFrame(Arguments arguments) {
  const Application application;
  Document document(arguments[0], Document::Mode::Change);
  DefineFrame(document.GetStore(), ToKernel(arguments[1], "the frame's name"), ToKernel(arguments[2], "the formula"));
  document.Save();
}

void RunShow(Arguments arguments) {
  const Application application;
  const Document document(arguments[0], Document::Mode::Read);
  // The file alone lists its frames; with a second argument, that one frame is printed.
  if (arguments.size() == 1) {
    PrintFrameList(document.GetStore(), GetOutputLayout());
  } else {
    PrintFrame(GetFrame(document.GetStore(), ToKernel(arguments[1], "the frame's name")), GetOutputLayout());
  }
}

void RunConnect(Arguments arguments) {
  // Needed here because the connect string, or the prompt that storing it may bring, can hold a
  // password.
  const os::NoCoreDumps no_core_dumps;
  const Application application;
  const Session session;
  StoreConnection(ToKernel(arguments[0], "the connection's name"), ToKernel(arguments[1], "the connect string"));
}

void RunConnections(Arguments) {
  const os::NoCoreDumps no_core_dumps;
  const Application application;
  const Windows windows(Windows::Need::Required, GetProgramName() + " connect stores a connection");
  const Session session;
  ShowConnectionList();
}

}  // namespace tq::host
