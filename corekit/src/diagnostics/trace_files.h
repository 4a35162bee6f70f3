#pragma once

#include <cstdint>
#include <string>

#include "corekit/trace.h"

// How trace records look, and how they reach their files. Any thread may write.
namespace tq {

// The low bits of a record's code.
inline constexpr uint32_t kTraceBegin = 1;
inline constexpr uint32_t kTraceLine = 2;
inline constexpr uint32_t kTraceMessage = 3;

// "<code> <module> <type> <level> <seconds since 1970> <text>", with CR LF for every line end.
std::string FormatTraceRecord(uint32_t code, const TQTraceChannel& channel, const char* text);

void AppendToOwnTrace(TQFile& file, const std::string& record);

// To the file of the running application that the log window reads.
void AppendToTempTrace(const std::string& record);
// Has the next record empty that file first.
void RestartTempTrace();

}  // namespace tq
