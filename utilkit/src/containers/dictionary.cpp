/*
 * Registers the dictionary classes, and gives the one that holds objects its deletion and its
 * archiving.
 */
#include "utilkit/dictionary.h"

#include <vector>

#include "containers/delete_objects.h"
#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQDictionaryLPTQFirst, TQFirst);
TQ_DEFINE_CLASS(TQDictionaryULong, TQFirst);
TQ_DEFINE_CLASS(TQDictionaryLPVoid, TQFirst);

TQSuccess TQDictionaryLPTQFirst::DeleteAll() {
  std::vector<TQFirst*> objects;
  for (const auto& [key, object] : *this) objects.push_back(object);
  // Emptied before the first destructor runs, so that none finds dead pointers here.
  RemoveAll();
  tq::DeleteEachOnce(objects, this);
  return TQSuccess::Ok();
}

void TQDictionaryLPTQFirst::Restore(TQArchiveReader& archive) { TQRestoreMap(archive, *this); }
void TQDictionaryLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveMap(archive, *this); }
