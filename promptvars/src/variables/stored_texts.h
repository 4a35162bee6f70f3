#pragma once

#include "corekit/archive.h"
#include "corekit/list.h"
#include "corekit/string.h"

namespace tq {

// Whether a variable of this name holds a password, which is never shown.
bool IsPasswordName(const TQString& name);

enum class TextForm { Plain, Scrambled };

// How the values and the answer of a variable of this name are stored.
TextForm GetTextForm(const TQString& name);

void WriteText(TQOutArchive& archive, const TQString& text, TextForm form);
TQString ReadText(TQInArchive& archive, TextForm form);

// A count, then the texts. Reading replaces what the list holds.
void WriteTexts(TQOutArchive& archive, const TQListTQString& texts, TextForm form);
void ReadTexts(TQInArchive& archive, TQListTQString& texts, TextForm form);

}  // namespace tq
