#pragma once

#include "utilkit/dictionary.h"

class TQDirectory;

// The lines "key=value" of a text file. Each key leads to a TQString that the map owns.
class TQ_EXPORT TQKeyFileMap : public TQDictionaryLPVoid {
 public:
  TQKeyFileMap() = default;
  ~TQKeyFileMap() override;

  // Nothing is trimmed, and the last line with a key wins. A missing file leaves the map empty, and succeeds too.
  TQSuccess Load(const TQDirectory& directory, const TQString& name);
  void Clear();
};
