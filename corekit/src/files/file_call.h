#pragma once

#include <cstdint>
#include <system_error>

#include "corekit/diagnostics.h"
#include "corekit/success.h"

namespace tq {

// A trace names the call that failed by a fixed number, which stands where other traces have their source line.
enum class FileCall : int32_t {
  OpenRead = 354,
  OpenWrite = 392,
  OpenReadWrite = 445,
  Close = 469,
  Read = 489,
  GetSize = 528,
  Write = 550,
  Seek = 571,
  SeekFromStart = 590,
  SeekFromEnd = 609,
  CanRead = 646,
  CanWrite = 651,
  IsWritable = 657,
  Move = 828,
  Rename = 857,
  MakeDirectory = 937,
  List = 1036,
  EmptyDirectory = 1138,
  RemoveDirectory = 1147,
  SetSize = 1168,
};

// A success when there is no error; otherwise the error is traced.
inline TQSuccess CheckCall(FileCall call, std::error_code error) {
  if (error) TQReportSystemError(error.value(), "wfiles", static_cast<int32_t>(call));
  return TQSuccess::If(!error);
}

}  // namespace tq
