#pragma once

#include <cstdint>

#include "corekit/list.h"

// The process's arguments, which TQApplicationParameters::ParseOptions consumes. They are for one thread at a time.

// Replaces the arguments by the words of the text. Blanks, tabs and line feeds separate words; a word that begins with
// " or ' is what lies between that quote and the next of its kind. A null text stands for the arguments that the
// process was started with, byte for byte. Only a `skip_first` of exactly 1 drops the first word, the program.
TQ_EXPORT void TQSetCommandLine(int32_t skip_first, const char* text = nullptr);

// Deletes the arguments. False when there were none.
TQ_EXPORT bool TQReleaseArgs();

// Null until TQSetCommandLine. The setter deletes nothing.
TQ_EXPORT TQListTQString* Get_pCommandLineArgs();
TQ_EXPORT void Set_pCommandLineArgs(TQListTQString* arguments);
