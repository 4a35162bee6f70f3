#include "utilkit/date_time.h"

#include "corekit/object_archive.h"
#include "time/older_form.h"
#include "utilkit/time_zone.h"

TQ_DEFINE_CREATABLE_CLASS(TQDateTime, TQFirst);

TQDateTime::TQDateTime(const TQVornDate& date) : TQDateTime(TQVornDateTime(date, 0, 0, 0, TQTimeZone::GetGMT())) {}

void TQDateTime::Restore(TQArchiveReader& reader) {
  const auto first_word = reader.ReadValue<int32_t>();
  if (first_word == tq::kDateTimeMarker) {
    reader >> value_;
    return;
  }
  value_.SetDayNumber(static_cast<uint32_t>(first_word));
  value_.SetSeconds(reader.ReadValue<uint32_t>() -
                    static_cast<uint32_t>(tq::GetLegacyZoneOffset(tq::OlderFormReader::DateTime)));
}

void TQDateTime::Save(TQArchiveWriter& writer) const { writer << tq::kDateTimeMarker << value_; }

TQDateTime& TQDateTime::AddDays(int32_t days) {
  value_.AddDays(days);
  return *this;
}

TQDateTime& TQDateTime::SubtractDays(int32_t days) {
  value_.SubtractDays(days);
  return *this;
}

TQDateTime& TQDateTime::AddHours(int32_t hours) {
  value_.AddHours(hours);
  return *this;
}

TQDateTime& TQDateTime::SubtractHours(int32_t hours) {
  value_.SubtractHours(hours);
  return *this;
}

TQDateTime& TQDateTime::AddSeconds(uint32_t seconds) {
  value_.AddSeconds(seconds);
  return *this;
}

TQDateTime& TQDateTime::SubtractSeconds(uint32_t seconds) {
  value_.SubtractSeconds(seconds);
  return *this;
}
