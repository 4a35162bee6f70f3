/*
 * Writes error text to a console, ignoring a null one, and formats source messages into the
 * console's own text buffer.
 */
#include "corekit/console_output.h"

void TQConsoleWriteError(TQConsole* console, const char* text) {
  if (console) *console << TQString(text);
}

TQString& TQFormatSourceMessage(TQConsole& console, const char* text, const char* file, uint32_t line) {
  console.GetText().Sprintf("%s from File %s at line %u \n", text, file, line);
  return console.GetText();
}
