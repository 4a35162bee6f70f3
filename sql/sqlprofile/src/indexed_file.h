#pragma once

#include <optional>
#include <vector>

#include "corekit/file_kind.h"
#include "corekit/string.h"

class TQFile;
class TQTextFile;

namespace tq {

// A section of a file, or a label's part of a section. As in TQConfigFile, the names that are asked for are patterns,
// and the first match answers.
struct Block {
  struct Field {
    TQString name;
    TQString value;
  };

  // An empty block without a name when there is none.
  const Block& Part(const TQString& pattern) const;
  std::optional<TQString> Find(const TQString& pattern) const;
  TQString Text(const TQString& pattern) const { return Find(pattern).value_or(""); }

  TQString name;
  std::vector<Field> fields;  // those before the first part
  std::vector<Block> parts;
};

// The whole of a sectioned file, read in one pass: its parts are the sections, and theirs the labels.
Block IndexFile(TQTextFile& file);
// The file is open for reading, and stays so.
Block IndexFile(TQFile& file);
// Nothing when the file does not open.
std::optional<Block> IndexDriverData(DirectoryId directory, const TQString& base_name);

}  // namespace tq
