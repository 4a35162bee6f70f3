/*
 * Turns a loaded driver library into a table of typed function pointers. Constructing EntryPoints
 * looks up every name once, and an export that is absent simply leaves a null pointer. The three
 * Can functions then tell whether the driver has enough for a layer, a connection or a cursor, and
 * CallDriver makes a call that tolerates a missing pointer. Code that calls a pointer directly has
 * to know that one of those checks has passed.
 */
#pragma once

#include "corekit/dynamic_library.h"
#include "sqlhub/driver.h"

namespace tq {

// The pointer's type comes from the declaration in sqlhub/driver.h and its value from the export
// of the same name. TQ_ENTRY_POINT(Connect), for example, declares the member Connect and looks up
// "SQLHUBWrapper_Connect".
#define TQ_ENTRY_POINT(name) \
  decltype(&SQLHUBWrapper_##name) name = library.GetFunction<decltype(SQLHUBWrapper_##name)>("SQLHUBWrapper_" #name)

// What a driver exports, looked up once for its layer and all of that layer's connections and cursors. What it lacks is
// null.
struct EntryPoints {
  // Keeps a reference only, so the library must stay loaded for as long as the table is used.
  explicit EntryPoints(TQDynamicLibrary& driver) : library(driver) {}

  bool CanLoad() const { return CreateNetworkLayer && InitNetworkLayer && FreeNetworkLayer && DeleteNetworkLayer; }
  bool CanConnect() const { return CreateConnection && Connect && Disconnect && DeleteConnection; }
  // Covers just the minimum. A driver without BreakCursor or CursorPrepare still passes, and those
  // pointers have to be tested where they are used.
  bool CanOpenCursor() const { return CreateCursor && OpenCursor && CloseCursor && FetchCursor && DeleteCursor; }

  // Must stay ahead of the entry points: members are initialized in the order of declaration, and
  // each initializer below reads this one.
  TQDynamicLibrary& library;

  TQ_ENTRY_POINT(CreateNetworkLayer);
  TQ_ENTRY_POINT(InitNetworkLayer);
  TQ_ENTRY_POINT(FreeNetworkLayer);
  TQ_ENTRY_POINT(DeleteNetworkLayer);

  TQ_ENTRY_POINT(CreateConnection);
  TQ_ENTRY_POINT(Connect);
  TQ_ENTRY_POINT(Disconnect);
  TQ_ENTRY_POINT(DeleteConnection);
  TQ_ENTRY_POINT(GetConnectionError);
  TQ_ENTRY_POINT(TransactionConnection);
  TQ_ENTRY_POINT(SetLoginConnection);
  TQ_ENTRY_POINT(GetLoginConnection);
  TQ_ENTRY_POINT(SetParamConnection);
  TQ_ENTRY_POINT(GetParamConnection);
  TQ_ENTRY_POINT(SaveConnection);
  TQ_ENTRY_POINT(LoadConnection);
  TQ_ENTRY_POINT(SetUpConnection);
  TQ_ENTRY_POINT(SetOption1Connection);
  TQ_ENTRY_POINT(GetOption1Connection);
  TQ_ENTRY_POINT(SetOption2Connection);
  TQ_ENTRY_POINT(GetOption2Connection);
  TQ_ENTRY_POINT(GetInfoConnection);
  TQ_ENTRY_POINT(FillVarServerConnection);
  TQ_ENTRY_POINT(QuoteValue);

  TQ_ENTRY_POINT(CreateCursor);
  TQ_ENTRY_POINT(OpenCursor);
  TQ_ENTRY_POINT(CloseCursor);
  TQ_ENTRY_POINT(FetchCursor);
  TQ_ENTRY_POINT(DeleteCursor);
  TQ_ENTRY_POINT(FreeCursor);
  TQ_ENTRY_POINT(BreakCursor);
  TQ_ENTRY_POINT(GetCursorError);
  TQ_ENTRY_POINT(ExecDirectCursor);
  TQ_ENTRY_POINT(CursorPrepare);
  TQ_ENTRY_POINT(ExecCursor);
  TQ_ENTRY_POINT(CursorBindParameter);
  TQ_ENTRY_POINT(CursorRowCount);
  TQ_ENTRY_POINT(CursorMoreResults);
  TQ_ENTRY_POINT(CursorNumResultCols);
  TQ_ENTRY_POINT(CursorDescribeCol);
  TQ_ENTRY_POINT(CursorColAttributes1);
  TQ_ENTRY_POINT(CursorColAttributes2);
  TQ_ENTRY_POINT(CursorBindCol);
  TQ_ENTRY_POINT(CursorSetPos);
  TQ_ENTRY_POINT(CursorGetData);
  TQ_ENTRY_POINT(CursorSetOption1);
  TQ_ENTRY_POINT(CursorGetOption1);
  TQ_ENTRY_POINT(CursorSetOption2);
  TQ_ENTRY_POINT(CursorGetOption2);
  TQ_ENTRY_POINT(CursorExecTables);
  TQ_ENTRY_POINT(CursorExecColumns);
  TQ_ENTRY_POINT(CursorExecProcedures);
  TQ_ENTRY_POINT(CursorExecProcedureColumns);
  TQ_ENTRY_POINT(CursorExecPrimaryKeys);
  TQ_ENTRY_POINT(CursorExecForeignKeys);
  TQ_ENTRY_POINT(CursorGetRDBMSDate);
};

#undef TQ_ENTRY_POINT

// Fails without a call when the entry point or the handle is missing.
TQSuccess CallDriver(auto* entry_point, auto* handle, auto&... arguments) {
  // The handle goes first and the rest follow as lvalues, so the driver can write results into the
  // caller's variables.
  return entry_point && handle ? entry_point(handle, arguments...) : TQSuccess::Failure();
}

}  // namespace tq
