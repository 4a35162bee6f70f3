#pragma once

#include "corekit/list.h"
#include "corekit/string.h"
#include "utilkit/dictionary.h"

// Texts by name, walked in the order in which they were stored. It owns its texts, so change it only through the
// operations here.
class TQ_EXPORT TQNamedStringMap : public TQDictionaryLPVoid {
 public:
  ~TQNamedStringMap() override { RemoveAll(); }

  // A key that is stored again gets the new value, and comes once more in the walk.
  void SetAt(const TQString& key, const TQString& value);
  // Leaves the value alone when the key is absent.
  bool Lookup(const TQString& key, TQString& value) const;
  bool RemoveKey(const TQString& key);
  void RemoveAll();

  TQPosition GetStartPosition() const { return order_.GetHeadPosition(); }
  void GetNextAssoc(TQPosition& position, TQString& key, TQString& value) const;

  // A hook for diagnostics.
  void Trace() const {}

 private:
  TQListTQString order_;
};
