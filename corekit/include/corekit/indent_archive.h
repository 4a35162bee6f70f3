#pragma once

#include "corekit/filter_archive.h"
#include "corekit/string.h"

// The character that stands for "the indentation goes here". A tab, unless the host changes it.
TQ_EXPORT extern char TQIndentCharacter;

// Writes its indentation, as a string of blanks, in place of the indent character. It borrows the target.
class TQ_EXPORT TQIndentOutArchive : public TQFilterOutArchive {
 public:
  explicit TQIndentOutArchive(TQOutArchive* target) : TQFilterOutArchive(target, /*borrowed=*/true) {}

  void Indent();
  // Answers the new level: the length of the indentation, until the level drops below 0, where the indentation stays
  // as it is and the answer is negative.
  int16_t Unindent();

  using TQFilterOutArchive::operator<<;
  TQOutArchive& operator<<(char value) override;

 private:
  static constexpr int kStep = 2;

  int level_ = 1;
  TQString indentation_ = " ";
};
