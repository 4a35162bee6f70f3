/*
 * Reads the times of files, breaks them into calendar fields, and tells which of two files was
 * written later. The descriptor queries for creation, modification and access go through
 * GetLocalTime, which shifts the moment to the zone's local time. The write time is read from an
 * open system file and broken up unshifted, so for one file it can differ from the modification
 * time by the zone's offset.
 */
#include <chrono>
#include <optional>

#include "corekit/file_handle.h"
#include "corekit/file_operations.h"
#include "os/file_system.h"
#include "os/zone.h"

namespace {

namespace chrono = std::chrono;
using tq::os::FileStatus;

// The time since 1970, as the clock that is wanted shows it.
TQFileTimeRecord ToRecord(chrono::seconds time) {
  // Rounding down, not toward zero, keeps the clock between 0 and 86399 seconds before 1970 too:
  // -1 gives day -1 and 23:59:59.
  const auto days = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{chrono::sys_days(days)};
  const chrono::hh_mm_ss clock(time - days);
  return {.second = static_cast<uint16_t>(clock.seconds().count()),
          .minute = static_cast<uint16_t>(clock.minutes().count()),
          .hour = static_cast<uint16_t>(clock.hours().count()),
          .day = static_cast<uint16_t>(static_cast<unsigned>(date.day())),
          .month = static_cast<uint16_t>(static_cast<unsigned>(date.month())),
          .year = static_cast<uint16_t>(static_cast<int>(date.year()))};
}

TQSuccess GetLocalTime(const TQFileDescriptor& file, int64_t FileStatus::*which, TQFileTimeRecord& time) {
  const auto [status, error] = tq::os::GetFileStatus(file.FullPath().View());
  // A failed query leaves the caller's record as it was.
  if (error) return TQSuccess::Failure();
  const chrono::sys_seconds moment{chrono::seconds(status.*which)};
  time = ToRecord(tq::os::GetZone().ToLocalTime(moment).time_since_epoch());
  return TQSuccess::Ok();
}

std::optional<int64_t> FindWriteTime(const TQFileDescriptor& file) {
  const auto [status, error] = tq::os::GetFileStatus(file.FullPath().View());
  return !error && TQFileExists(file) ? std::optional(status.modified) : std::nullopt;
}

}  // namespace

bool TQFileIsNewer(const TQFileDescriptor& file, const TQFileDescriptor& other) {
  const std::optional<int64_t> time = FindWriteTime(file);
  const std::optional<int64_t> other_time = FindWriteTime(other);
  // A missing time on either side makes the answer true, while two equal times make it false.
  return !time || !other_time || *time > *other_time;
}

bool TQGetFileWriteTime(const tq::os::File& file, TQFileTimeRecord& time) {
  const auto [status, error] = file.GetStatus();
  if (!error) time = ToRecord(chrono::seconds(status.modified));
  return !error;
}

TQSuccess TQFileGetWriteTime(const TQFileDescriptor& file, TQFileTimeRecord& time) {
  TQFileHandle handle(file);
  // The handle has to be open before its system file is asked for a status, which the order around
  // && ensures.
  return TQSuccess::If(TQFileOpenRead(handle).IsSuccess() && TQGetFileWriteTime(handle.GetSystemFile(), time));
}

TQSuccess TQFileGetCreationTime(const TQFileDescriptor& file, TQFileTimeRecord& time) {
  return GetLocalTime(file, &FileStatus::created, time);
}

TQSuccess TQFileGetModificationTime(const TQFileDescriptor& file, TQFileTimeRecord& time) {
  return GetLocalTime(file, &FileStatus::modified, time);
}

TQSuccess TQFileGetAccessTime(const TQFileDescriptor& file, TQFileTimeRecord& time) {
  return GetLocalTime(file, &FileStatus::accessed, time);
}
