#pragma once

#include <cstdint>

#include "corekit/console.h"
#include "corekit/string.h"

// Writes to the console's error channel; without a console, nowhere.
TQ_EXPORT void TQConsoleWriteError(TQConsole* console, const char* text);

// The same for the process's console, with the directives of TQString::Sprintf.
template <class... Arguments>
void TQErrorPrintf(const char* format, const Arguments&... arguments) {
  TQString text;
  text.Sprintf(format, arguments...);
  TQConsoleWriteError(TQGetConsole(), text);
}

// Makes the console's text say where a message comes from, and returns that text.
TQ_EXPORT TQString& TQFormatSourceMessage(TQConsole& console, const char* text, const char* file, uint32_t line);
