#include "corekit/class_record.h"

#include <atomic>

#include "corekit/archive.h"
#include "corekit/string.h"

namespace {

// Atomic, because one thread may load an agent while another reads an archive. The loader lets only one library
// initialise at a time.
constinit std::atomic<TQClassRecord*> newest_record = nullptr;

}  // namespace

TQClassRegistrar::TQClassRegistrar(TQClassRecord& record) {
  record.next = newest_record;
  newest_record = &record;
}

TQClassRecord* TQClassRecord::Find(const TQString& name) {
  TQClassRecord* record = newest_record;
  while (record && name.View() != record->class_name) record = record->next;
  return record;
}

TQClassRecord* TQClassRecord::Load(TQInArchive& archive) { return Find(archive.ReadValue<TQString>()); }

void TQClassRecord::Store(TQOutArchive& archive) const { archive << class_name; }
