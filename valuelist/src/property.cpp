/*
 * Stores a single number per stream, behind a version tag that reader and writer build alike. A
 * missing stream reads as success without a number. Writing reads first and leaves an equal number
 * untouched.
 */
#include "property.h"

#include <utility>

#include "containerstore/stream.h"
#include "corekit/object_archive.h"

namespace {

TQVersionTag MakeVersionTag() { return {"V1.1", "LOV Format V1.1", 1.1}; }

}  // namespace

TQSuccess TQLovProperty::ReadNumber(const TQContainerNode& container, std::optional<uint16_t>& number) const {
  const TQContainerStreamPtr stream = container.NodeOpenStream(name_);
  if (!stream) return TQSuccess::Ok();
  const std::unique_ptr<TQInArchive> reader = stream->StreamGetReader();
  if (!reader) return TQSuccess::Failure();

  TQArchiveReader archive(reader.get(), MakeVersionTag());
  const auto stored = archive.ReadValue<uint16_t>();
  if (archive.HasFailed()) return TQSuccess::Failure();
  // Set only after the check, so that a stream cut short gives the caller no half-read number.
  number = stored;
  return TQSuccess::Ok();
}

TQSuccess TQLovProperty::WriteNumber(TQContainerNode& container, uint16_t number) const {
  // Committing a change, however small, takes as long as saving the whole list.
  std::optional<uint16_t> stored;
  // An empty optional differs from any number, so a first 0 is written. An unreadable stream is
  // written anew.
  if (ReadNumber(container, stored).IsSuccess() && stored == number) return TQSuccess::Ok();

  const TQContainerStreamPtr stream = container.NodeOpenOrCreateStream(name_);
  std::unique_ptr<TQOutArchive> writer = stream ? stream->StreamGetWriter() : nullptr;
  if (!writer) return TQSuccess::Failure();
  TQArchiveWriter(writer.get(), MakeVersionTag()) << number;
  return stream->StreamReleaseWriter(std::move(writer));
}
