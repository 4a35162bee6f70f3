/*
 * Frees what a record owns; the dictionary's untyped values are cast back to TQString for that.
 */
#include "repodefs/repository_record.h"

TQRepositoryRecord::~TQRepositoryRecord() {
  for (TQFirst* object : first_objects_) delete object;
  for (TQFirst* object : third_objects_) delete object;
  for (const auto& [name, text] : texts_) delete static_cast<TQString*>(text);
}
