/*
 * Keeps named texts in the order in which they were set: the dictionary base holds a heap copy of
 * each text, and order_ the keys. Setting a key again replaces its text but lists the key once
 * more, so a walk meets it twice, both times with the later text.
 */
#include "repodefs/named_string_map.h"

#include <utility>

namespace {

TQString* AsText(void* value) { return static_cast<TQString*>(value); }

}  // namespace

void TQNamedStringMap::SetAt(const TQString& key, const TQString& value) {
  delete AsText(std::exchange((*this)[key], new TQString(value)));
  order_.AddTail(key);
}

bool TQNamedStringMap::Lookup(const TQString& key, TQString& value) const {
  void* const* stored = Find(key);
  if (stored) value = *AsText(*stored);
  return stored != nullptr;
}

bool TQNamedStringMap::RemoveKey(const TQString& key) {
  void* const* stored = Find(key);
  if (!stored) return false;
  for (TQPosition next = order_.GetHeadPosition(); next;) {
    const TQPosition position = next;
    // GetNext has already moved on, so removing this position does not break the walk, which goes
    // on to find repeats of the key.
    if (order_.GetNext(next) == key) order_.RemoveAt(position);
  }
  delete AsText(*stored);
  return TQDictionaryLPVoid::RemoveKey(key);
}

void TQNamedStringMap::RemoveAll() {
  for (const auto& [key, value] : *this) delete AsText(value);
  TQDictionaryLPVoid::RemoveAll();
  order_.RemoveAll();
}

void TQNamedStringMap::GetNextAssoc(TQPosition& position, TQString& key, TQString& value) const {
  key = order_.GetNext(position);
  Lookup(key, value);
}
