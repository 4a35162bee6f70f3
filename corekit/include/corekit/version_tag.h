/*
 * Carries a tag, a label and a number as one value that goes through archives. The two stream
 * operators must name the fields in the same order, or a reader would take one field for another.
 */
#pragma once

#include <utility>

#include "corekit/archive.h"
#include "corekit/string.h"

// Heads an object stream and tells its reader which layout follows, for example ("v1.04", "LDB v1.04", 1.04).
class TQ_EXPORT TQVersionTag : public TQFirst {
 public:
  // These values say that no version is known yet; reading from an archive overwrites all three.
  TQVersionTag() : TQVersionTag("UNK-TAG", "UNK-LABEL", -1.0) {}
  TQVersionTag(TQString tag, TQString label, double number)
      : tag_(std::move(tag)), label_(std::move(label)), number_(number) {}

  const TQString& GetTag() const { return tag_; }
  const TQString& GetLabel() const { return label_; }
  double GetNumber() const { return number_; }

  friend TQOutArchive& operator<<(TQOutArchive& archive, const TQVersionTag& version) {
    return archive << version.tag_ << version.label_ << version.number_;
  }
  friend TQInArchive& operator>>(TQInArchive& archive, TQVersionTag& version) {
    return archive >> version.tag_ >> version.label_ >> version.number_;
  }

 private:
  TQString tag_;
  TQString label_;
  double number_;
};
