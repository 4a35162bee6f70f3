/*
 * Turns a TQIndentCharacter that is written as a single char into the spaces of the current level.
 */
#include "corekit/indent_archive.h"

#include <algorithm>
#include <string>

char TQIndentCharacter = '\t';

void TQIndentOutArchive::Indent() {
  // The level can be negative, and then gives no spaces.
  level_ += kStep;
  indentation_ = std::string(std::max(level_, 0), ' ').c_str();
}

int16_t TQIndentOutArchive::Unindent() {
  level_ -= kStep;
  if (level_ >= 0) indentation_.ReduceLength(level_);
  return static_cast<int16_t>(level_);
}

TQOutArchive& TQIndentOutArchive::operator<<(char value) {
  return value == TQIndentCharacter ? *this << indentation_ : TQFilterOutArchive::operator<<(value);
}
