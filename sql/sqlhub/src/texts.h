#pragma once

#include <cstdint>
#include <string>

#include "corekit/string.h"
#include "utilkit/library_texts.h"

namespace tq {

// The numbers in sqlhub.strings.
enum class Text : uint16_t {
  // The outcome of a connection test.
  TestPassed = 22914,
  TestPassedWithWarning = 22915,
  Details = 22916,
  TestFailed = 22917,
  TestTitle = 22919,
  TestAdvice = 22924,

  // The status bar, and why a driver cannot be used.
  Disconnecting = 22929,
  DriverNotLoaded = 22931,
  DriverIncomplete = 22932,

  // What trace lines begin with.
  ConnectionPrefix = 22940,
  CursorPrefix = 22942,
  ManagerPrefix = 22944,

  // The manager's trace lines.
  GetNetworkLayer = 22945,
  GetConnection = 22946,
  GetCursor = 22947,
  ReleaseNetworkLayer = 22948,
  ReleaseConnection = 22949,
  ReleaseCursor = 22950,
  GetParameterFile = 22951,
  CleanupTimer = 22952,

  // A connection's trace lines.
  OptionValue = 22953,
  ConnectFailed = 22954,
  Connected = 22955,
  Connect = 22956,
  Disconnect = 22957,
  Transaction = 22958,
  GetConnectionError = 22959,
  SetConnectionOption = 22960,
  GetConnectionOption = 22961,
  GetInfo = 22962,

  // A cursor's trace lines.
  Open = 22963,
  Close = 22964,
  Free = 22965,
  Break = 22966,
  Fetch = 22967,
  Exec = 22968,
  ExecDirect = 22969,
  ExecTables = 22970,
  ExecColumns = 22971,
  BindParameter = 22972,
  Prepare = 22973,
  NumResultCols = 22974,
  BindCol = 22975,
  DescribeCol = 22976,
  GetData = 22977,
  ColAttributes = 22978,
  RowCount = 22979,
  SetCursorOption = 22980,
  GetCursorOption = 22981,
  MoreResults = 22982,
  SetPos = 22983,
  GetRdbmsDate = 22984,
  GetCursorError = 22985,
  ExecProcedureColumns = 22986,
  ExecProcedures = 22987,
  ExecPrimaryKeys = 22988,
  ExecForeignKeys = 22989,
};

inline constexpr TQLibraryTexts<Text> kTexts{"sqlhub"};

inline TQString LoadText(Text text) { return kTexts.Load(text); }
inline std::string LoadWindowText(Text text) { return kTexts.LoadForWindow(text); }

}  // namespace tq
