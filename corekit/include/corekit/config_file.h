#pragma once

#include <cstdint>

#include "corekit/text_file.h"

class TQListTQString;

// Reads sectioned text:
//
//   ; a comment, only if the ";" comes first on its line
//   [section]
//   field = a value, which runs to the end of the line, blanks included
//   (label)
//   field = a value in the label's block
//
// Every operation reads on from the current line, unless it is told to rewind. A search for a label ends at the next
// section, and one for a field at the next section or label; that header has then been read, and is not seen again.
// The names that are searched for are patterns, in the language of TQRegExp.
class TQ_EXPORT TQConfigFile : public TQTextFile {
 public:
  TQConfigFile(TQFile* file, uint16_t buffer_size);

  // These move to the line after the header.
  TQSuccess SeekSection(const TQString& section, bool rewind);
  TQSuccess SeekSectionLabel(const TQString& section, const TQString& label, bool rewind);
  TQSuccess SeekLabel(const TQString& label);

  TQSuccess GetFieldValue(const TQString& section, const TQString& label, const TQString& field, TQString& value,
                          bool rewind);
  TQSuccess GetFieldValue(const TQString& section, const TQString& field, TQString& value, bool rewind);
  TQSuccess GetValue(const TQString& label, const TQString& field, TQString& value);
  TQSuccess GetValue(const TQString& field, TQString& value);

  // These append to the list, and fail only when the section or the label is not found. A header that is never closed
  // has no name, and nor has a line without "=".
  TQSuccess GetSectionList(TQListTQString& names, bool rewind);
  TQSuccess GetLabelList(const TQString& section, TQListTQString& names, bool rewind);
  TQSuccess GetFieldList(const TQString& section, const TQString& label, TQListTQString& names, bool rewind);
  TQSuccess GetFieldList(const TQString& section, TQListTQString& names, bool rewind);
  // Every line of the block that is neither empty nor a comment, as it stands.
  TQSuccess GetBlockLines(const TQString& section, const TQString& label, TQListTQString& lines, bool rewind);
};
