#include "utilkit/date.h"

#include "corekit/object_archive.h"

TQ_DEFINE_CREATABLE_CLASS(TQDate, TQFirst);

void TQDate::Restore(TQArchiveReader& reader) { reader >> value_; }

void TQDate::Save(TQArchiveWriter& writer) const { writer << value_; }

TQDate TQDate::GetPreviousWeekDay(uint16_t weekday) const {
  TQVornDate previous;
  return TQDate(value_.GetPreviousWeekDay(previous, weekday));
}
