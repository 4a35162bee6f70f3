/*
 * Deletes and archives an array of object pointers.
 */
#include "utilkit/object_array.h"

#include <vector>

#include "containers/delete_objects.h"
#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQArrayLPTQFirst, TQFirst);

bool TQArrayLPTQFirst::DeleteAll() {
  // False means there was no buffer; objects that are not owned still give true.
  if (!begin()) return false;
  std::vector<TQFirst*> owned;
  if (owns_objects_) owned.assign(begin(), end());
  // Emptied first, so that destructors find no dead pointers.
  RemoveAll();
  tq::DeleteEachOnce(owned, this);
  return true;
}

void TQArrayLPTQFirst::Restore(TQArchiveReader& archive) {
  RemoveAll();
  TQRestoreSequence<TQFirst*>(archive, [this](TQFirst* object) { Add(object); });
}

void TQArrayLPTQFirst::Save(TQArchiveWriter& archive) const { TQSaveSequence(archive, *this); }
